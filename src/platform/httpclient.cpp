#include "platform/httpclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace havrion {

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    // No proxy unless the settings name one; never pick one up from the environment.
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeout(int milliseconds) { m_timeoutMs = milliseconds > 0 ? milliseconds : DefaultTimeoutSeconds * 1000; }

void HttpClient::setProxy(const HttpProxySettings &proxy)
{
    m_proxy = proxy;
    if (proxy.server.trimmed().isEmpty()) {
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    const quint16 port = proxy.port > 0 && proxy.port <= 65535 ? quint16(proxy.port) : quint16(0);
    m_manager->setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, proxy.server.trimmed(), port, proxy.userName, proxy.password));
}

HttpReply HttpClient::get(const QString &url)
{
    return run(url, [this](const QNetworkRequest &request) { return m_manager->get(request); });
}

HttpReply HttpClient::postForm(const QString &url, const QList<HttpFormField> &fields)
{
    return run(url, [this, &fields](const QNetworkRequest &request) {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const HttpFormField &field : fields) {
            QHttpPart part;
            QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(field.name);
            if (!field.fileName.isEmpty()) {
                disposition += QStringLiteral("; filename=\"%1\"").arg(field.fileName);
                part.setHeader(QNetworkRequest::ContentTypeHeader,
                               field.contentType.isEmpty() ? QByteArray("application/octet-stream") : field.contentType);
            }
            part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
            part.setBody(field.value);
            multi->append(part);
        }
        QNetworkReply *reply = m_manager->post(request, multi);
        multi->setParent(reply);
        return reply;
    });
}

HttpReply HttpClient::run(const QString &url, const std::function<QNetworkReply *(const QNetworkRequest &)> &send)
{
    HttpReply result;
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (url.isEmpty() || !address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty()) {
        result.error = QStringLiteral("Not a valid web address: \"%1\"").arg(url);
        return result;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QPointer<QNetworkReply> reply = send(request);

    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(m_timeoutMs);
    connect(&idle, &QTimer::timeout, &loop, [&] {
        result.timedOut = true;
        if (reply)
            reply->abort();
    });
    auto progress = [&idle](qint64, qint64) { idle.start(); };
    connect(reply, &QNetworkReply::downloadProgress, &idle, progress);
    connect(reply, &QNetworkReply::uploadProgress, &idle, progress);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        result.body = reply->readAll();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (result.timedOut) {
        result.error = QStringLiteral("No answer from %1 within %2 seconds").arg(url).arg((m_timeoutMs + 999) / 1000);
    } else if (result.status >= 400) {
        result.error = QStringLiteral("The server answered %1 %2 for %3").arg(result.status).arg(reason, url).simplified();
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = QStringLiteral("Could not reach %1: %2").arg(url, reply->errorString());
    } else if (result.status == 0) {
        result.error = QStringLiteral("No valid reply from %1").arg(url);
    } else {
        result.ok = true;
    }
    reply->deleteLater();
    return result;
}

HttpClient &vendrelHttp()
{
    static QPointer<HttpClient> client;
    if (!client)
        client = new HttpClient(QCoreApplication::instance());
    return *client;
}

}  // namespace havrion
