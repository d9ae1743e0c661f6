#pragma once
// The one HTTP client of the program. Nothing else talks to the network.
//
// Every request blocks its caller: a local event loop runs until the reply is
// complete, so windows keep painting while user input waits. A request fails
// when the host cannot be reached, when nothing arrives for the transfer
// timeout, when the whole exchange takes longer than the deadline, when the
// reply grows beyond the size limit of its kind, or when the server answers
// with a status of 400 or more; the reply then carries a text for the user that
// names the address.
//
// The network work itself is done by a library loaded on the first request
// (httpnetwork.h): a client that sends nothing does not load Qt Network.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <thread>

#include "platform/httpnetwork.h"

namespace havrion {

// One part of a multipart form: a text field, or a file when fileName is set.
struct HttpFormField {
    QString name;
    QByteArray value;
    QString fileName;        // empty: a plain form field
    QByteArray contentType;  // for files; empty gives application/octet-stream

    static HttpFormField text(const QString &name, const QString &value)
    {
        return {name, value.toUtf8(), QString(), QByteArray()};
    }
    static HttpFormField file(const QString &name, const QString &fileName, const QByteArray &data,
                              const QByteArray &contentType = QByteArray())
    {
        return {name, data, fileName, contentType};
    }
};

// What a request expects back; each kind has its own size limit.
enum class HttpReplyKind { Feed, List, Picture };

struct HttpReply {
    bool ok = false;
    int status = 0;         // HTTP status, 0 when no reply came
    QByteArray body;        // the reply body (also kept for error statuses; empty when too large)
    QString error;          // text for the user when !ok
    bool timedOut = false;  // the transfer timeout or the deadline ended the request
    bool tooLarge = false;  // the reply went beyond the size limit of its kind

    QString text() const { return QString::fromUtf8(body); }
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutSeconds = 20;
    static constexpr int DefaultDeadlineSeconds = 300;
    static constexpr qint64 DefaultFeedReplyLimit = 8LL * 1024 * 1024;
    static constexpr qint64 DefaultListReplyLimit = 64LL * 1024 * 1024;
    static constexpr qint64 DefaultPictureReplyLimit = 32LL * 1024 * 1024;
    static qint64 defaultReplyLimit(HttpReplyKind kind);

    // A client over the program's network library (HttpNetworkLibrary).
    explicit HttpClient(QObject *parent = nullptr);
    // A client over the given library load, which outlives it.
    explicit HttpClient(const HttpNetworkLoad &library, QObject *parent = nullptr);
    ~HttpClient() override;

    // Time without any progress after which a request is given up, in milliseconds.
    void setTimeout(int milliseconds);
    int timeout() const { return m_timeoutMs; }
    // Time a whole request may take, progress or not, in milliseconds (0 or less: the default).
    void setDeadline(int milliseconds);
    int deadline() const { return m_deadlineMs; }
    // Whether the requests share a time budget (an HttpBudget lives).
    bool hasBudget() const { return m_budgetLeftMs >= 0; }
    // Largest reply body of a kind in bytes (0 or less: the default of the kind).
    void setReplyLimit(HttpReplyKind kind, qint64 bytes);
    qint64 replyLimit(HttpReplyKind kind) const;

    void setProxy(const HttpProxySettings &proxy);
    const HttpProxySettings &proxy() const { return m_proxy; }

    HttpReply get(const QString &url, HttpReplyKind kind = HttpReplyKind::List);
    // POST of a multipart/form-data body made of the given fields and files.
    HttpReply postForm(const QString &url, const QList<HttpFormField> &fields,
                       HttpReplyKind kind = HttpReplyKind::List);

    // The Content-Disposition value of a form part: names as quoted strings, '"' and
    // '\' escaped, line breaks and other control characters percent-encoded, UTF-8.
    static QByteArray formDisposition(const HttpFormField &field);

    // Starts loading the network library on a thread of its own, for a caller that knows a
    // request will follow (the start, when a server is configured); the first request waits
    // for it. Without this call the first request loads the library itself.
    // Given the address of that first request, the thread first tries its server straight
    // (serverconnection.h): when the server plainly refuses, the library is not loaded and
    // the first request, if it goes to that server without a proxy, fails at once as the
    // network layer would have failed it. Later requests go the ordinary way.
    void prepareNetwork(const QString &firstUrl = QString());
    // Whether the client has made its network layer (its first request through the library).
    bool hasNetworkLayer() const { return m_network != nullptr; }

private:
    friend class HttpBudget;
    HttpReply run(HttpExchange exchange, HttpReplyKind kind);
    // The network layer, made on first use, or the reason when the library cannot be loaded.
    Result<HttpNetwork *> network();

    const HttpNetworkLoad *m_library = nullptr;  // null: the program's
    std::unique_ptr<HttpNetwork> m_network;
    std::thread m_preparing;
    // The server (scheme, host and port) that refused the preparation's connection; written
    // by the preparing thread, read after it is joined.
    QString m_refusedServer;
    HttpProxySettings m_proxy;
    int m_timeoutMs = DefaultTimeoutSeconds * 1000;
    int m_deadlineMs = DefaultDeadlineSeconds * 1000;
    // What is left of a shared budget in milliseconds; negative: no budget.
    qint64 m_budgetLeftMs = -1;
    qint64 m_limits[3] = {DefaultFeedReplyLimit, DefaultListReplyLimit, DefaultPictureReplyLimit};
};

// A time budget the client's requests share while it lives: it counts the time the requests
// wait on the network, not the time between them (a box the user reads meanwhile). A request
// ends when what is left is used up, and once it is spent a request fails at once, unsent. A
// budget made inside another gets what is left of that one at most, and what it uses is
// used of that one too.
class HttpBudget {
public:
    HttpBudget(HttpClient &client, int milliseconds);
    ~HttpBudget();
    HttpBudget(const HttpBudget &) = delete;
    HttpBudget &operator=(const HttpBudget &) = delete;

    bool spent() const { return m_client.m_budgetLeftMs == 0; }

private:
    HttpClient &m_client;
    qint64 m_before;   // what was left of the budget around this one (negative: none)
    qint64 m_granted;  // what this one began with
};

// The program's one client (created on first use, owned by the application object).
HttpClient &vendrelHttp();

}  // namespace havrion
