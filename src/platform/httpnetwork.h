#pragma once
// The HTTP client's network work. Qt Network, with the Kerberos, proxy and resolver
// libraries it needs, costs every start some 10,000 relocations, and most runs make no
// request at all (a program without a configured server works off-line). So the part of
// the client that talks to Qt Network lives in a small library of our own
// (libhavrion_httpnetwork.so, a Qt plugin beside the program), loaded the first time the
// client sends a request. The client (httpclient.h) keeps its rules: it checks the address,
// shares the time budget, and turns what the network layer saw into its reply and the
// user's text. When the library cannot be loaded, a request fails with the reason.
//
// This header is shared by the client and the library; the library links Qt only.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include "platform/result.h"

namespace havrion {

// Proxy in force for every request; an empty server means a direct connection.
struct HttpProxySettings {
    QString server;
    int port = 0;
    QString userName;
    QString password;
};

// One part of a multipart/form-data body as it is sent.
struct HttpWirePart {
    QByteArray contentType;  // empty: no Content-Type header
    QByteArray disposition;  // the Content-Disposition value
    QByteArray body;
};

// One request as the network layer sends it; the client has checked the address.
struct HttpExchange {
    QString url;
    bool post = false;          // false: GET
    QList<HttpWirePart> parts;  // the form of a POST
    qint64 replyLimit = 0;      // a reply announcing or bringing more is ended
    int idleMs = 0;             // a request without progress for this long is ended
    int deadlineMs = 0;         // a request that takes longer than this is ended
};

// What the network layer saw; the client decides what it means.
struct HttpExchangeResult {
    int status = 0;   // HTTP status, 0 when no reply came
    QString reason;   // the status line's reason phrase
    QByteArray body;  // empty when the reply was too large
    bool idleTimedOut = false;
    bool pastDeadline = false;
    bool tooLarge = false;
    bool networkError = false;  // the network layer reports an error
    QString errorString;        // its text
};

// The network layer of one client. Made, used and deleted on the client's thread.
class HttpNetwork {
public:
    virtual ~HttpNetwork() = default;
    // Never a proxy from the environment: the settings' proxy, or a direct connection.
    virtual void setProxy(const HttpProxySettings &proxy) = 0;
    // Sends the request and waits for its end in a local event loop (no user input).
    virtual HttpExchangeResult exchange(const HttpExchange &request) = 0;
};

// What the library offers: network layers for the clients.
class HttpNetworkMaker {
public:
    virtual ~HttpNetworkMaker() = default;
    // A new network layer; the caller owns it.
    virtual HttpNetwork *newNetwork() = 0;
};

// The library's file name, without folder.
QString HttpNetworkLibraryName();

// The folders the program looks in for the library, in order: the installed library
// folder beside the program's own, then the build tree's (only for a program that runs
// from the build tree).
QStringList HttpNetworkLibraryFolders();

// A loaded library's maker (never null), or why there is none.
using HttpNetworkLoad = Result<HttpNetworkMaker *>;

// Loads the library from the first of the folders that holds it. Not kept: each call
// loads anew.
HttpNetworkLoad LoadHttpNetwork(const QStringList &folders);

// The library from the program's folders, loaded on the first call; later calls give the
// same answer. Only the application's thread may ask for the program's folders (Qt keeps
// the program's path unguarded): another thread passes the folders it was given.
const HttpNetworkLoad &HttpNetworkLibrary();
const HttpNetworkLoad &HttpNetworkLibrary(const QStringList &folders);

}  // namespace havrion

#define HavrionHttpNetworkMaker_iid "org.havrion.HttpNetworkMaker/1"
Q_DECLARE_INTERFACE(havrion::HttpNetworkMaker, HavrionHttpNetworkMaker_iid)
