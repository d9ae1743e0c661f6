#pragma once
// The one HTTP client of the program. Nothing else talks to the network.
//
// Every request blocks its caller: a local event loop runs until the reply is
// complete, so windows keep painting while user input waits. A request fails
// when the host cannot be reached, when nothing arrives for the transfer
// timeout, or when the server answers with a status of 400 or more; the reply
// then carries a text for the user that names the address.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace havrion {

// Proxy in force for every request; an empty server means a direct connection.
struct HttpProxySettings {
    QString server;
    int port = 0;
    QString userName;
    QString password;
};

// One part of a multipart form: a text field, or a file when fileName is set.
struct HttpFormField {
    QString name;
    QByteArray value;
    QString fileName;      // empty: a plain form field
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

struct HttpReply {
    bool ok = false;
    int status = 0;       // HTTP status, 0 when no reply came
    QByteArray body;      // the reply body (also kept for error statuses)
    QString error;        // text for the user when !ok
    bool timedOut = false;

    QString text() const { return QString::fromUtf8(body); }
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutSeconds = 20;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // Time without any progress after which a request is given up, in milliseconds.
    void setTimeout(int milliseconds);
    int timeout() const { return m_timeoutMs; }

    void setProxy(const HttpProxySettings &proxy);
    const HttpProxySettings &proxy() const { return m_proxy; }

    HttpReply get(const QString &url);
    // POST of a multipart/form-data body made of the given fields and files.
    HttpReply postForm(const QString &url, const QList<HttpFormField> &fields);

private:
    HttpReply run(const QString &url, const std::function<QNetworkReply *(const QNetworkRequest &)> &send);

    QNetworkAccessManager *m_manager;
    HttpProxySettings m_proxy;
    int m_timeoutMs = DefaultTimeoutSeconds * 1000;
};

// The program's one client (created on first use, owned by the application object).
HttpClient &vendrelHttp();

}  // namespace havrion
