#pragma once
// A stand-in for the maker's web service: a small HTTP/1.1 server on 127.0.0.1
// that answers from fixture replies and records every request it was asked.
//
// It runs in the test's own thread; the program's HTTP client blocks in a local
// event loop, which also serves this server's sockets.
//
//     test::FakeWebService web;                       // listens on a free port
//     web.setReply("/feedanalysis/getall/", {200, "<list/>"});
//     web.setReply("/use_log/add/*", {200, "17"});    // "*" at the end: any path with that start
//     web.setReply("/slow", {200, "late", 3000});     // answer after 3 s
//     web.setReply("/drip", {200, "abc", 0, "text/plain", 2000});  // one byte every 2 s
//     HttpReply r = client.get(web.rootUrl() + "feedanalysis/getall/");
//     web.requests().last().formFields["version"];   // what the program sent
//
//     test::UseFakeWebService use(web);   // the program's feed server is now the stand-in
//
// A responder (setResponder) can compute replies from the request, for example
// from the token in the path. A path with no reply gets 404 Not Found. Every reply closes its connection.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>
#include <optional>

#include "foundation/webaddresses.h"

class QTcpSocket;

namespace havrion::test {

class FakeWebService : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        int delayMs = 0;  // wait this long before answering
        QByteArray contentType = "text/plain; charset=utf-8";
        int trickleMs = 0;           // above 0: the body goes out one byte per this many ms
        bool announceLength = true;  // false: no Content-Length, the body ends with the connection
    };

    struct Request {
        QString method;                        // "GET", "POST"
        QString path;                          // decoded path, without the query
        QUrlQuery query;                       // the query of the address
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        QMap<QString, QByteArray> formFields;  // multipart parts by name (files too)
        QMap<QString, QString> fileNames;      // multipart file parts: name -> file name
    };

    explicit FakeWebService(QObject *parent = nullptr);
    ~FakeWebService() override;

    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>/": use as a server root.
    QString rootUrl() const;

    // The reply for a path (without query); a path ending in "*" matches every
    // path that starts with the text before it. Exact paths win over prefixes,
    // longer prefixes over shorter ones.
    void setReply(const QString &path, const Reply &reply);
    void clearReplies() { m_replies.clear(); }
    // Asked first for every request; no value falls back to the replies above.
    using Responder = std::function<std::optional<Reply>(const Request &)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }

    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // A port on 127.0.0.1 where nothing listens (for the off-line case).
    static quint16 closedPort();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Reply replyFor(const QString &path) const;
    static void parseMultipart(Request &request);

    QTcpServer m_server;
    QMap<QString, Reply> m_replies;
    Responder m_responder;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

// While it lives, the program's web-service settings point at the stand-in:
// the production root is web.rootUrl(), the resource root web.rootUrl() + "res/",
// and the production server is the choice in force. The settings, the server
// choice and the user's root are restored afterwards.
class UseFakeWebService {
public:
    explicit UseFakeWebService(const FakeWebService &web);
    ~UseFakeWebService();
    UseFakeWebService(const UseFakeWebService &) = delete;
    UseFakeWebService &operator=(const UseFakeWebService &) = delete;

private:
    WebServiceSettings m_saved;
    quint8 m_choice;
    QString m_userRoot;
};

}  // namespace havrion::test
