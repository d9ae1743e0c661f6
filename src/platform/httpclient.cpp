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
#include <algorithm>

namespace havrion {

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    // No proxy unless the settings name one; never pick one up from the environment.
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds > 0 ? milliseconds : DefaultTimeoutSeconds * 1000;
}

void HttpClient::setDeadline(int milliseconds)
{
    m_deadlineMs = milliseconds > 0 ? milliseconds : DefaultDeadlineSeconds * 1000;
}

qint64 HttpClient::defaultReplyLimit(HttpReplyKind kind)
{
    switch (kind) {
    case HttpReplyKind::Feed: return DefaultFeedReplyLimit;
    case HttpReplyKind::List: return DefaultListReplyLimit;
    case HttpReplyKind::Picture: return DefaultPictureReplyLimit;
    }
    return DefaultListReplyLimit;
}

void HttpClient::setReplyLimit(HttpReplyKind kind, qint64 bytes)
{
    m_limits[int(kind)] = bytes > 0 ? bytes : defaultReplyLimit(kind);
}

qint64 HttpClient::replyLimit(HttpReplyKind kind) const { return m_limits[int(kind)]; }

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

HttpReply HttpClient::get(const QString &url, HttpReplyKind kind)
{
    return run(url, kind, [this](const QNetworkRequest &request) { return m_manager->get(request); });
}

namespace {

// A quoted string of a header parameter. A line break would end the header (and let a
// name add headers of its own), so control characters are percent-encoded as browsers do.
QByteArray quotedParameter(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            out += '%';
            out += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

QByteArray HttpClient::formDisposition(const HttpFormField &field)
{
    QByteArray disposition = "form-data; name=" + quotedParameter(field.name);
    if (!field.fileName.isEmpty())
        disposition += "; filename=" + quotedParameter(field.fileName);
    return disposition;
}

HttpReply HttpClient::postForm(const QString &url, const QList<HttpFormField> &fields, HttpReplyKind kind)
{
    return run(url, kind, [this, &fields](const QNetworkRequest &request) {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const HttpFormField &field : fields) {
            QHttpPart part;
            if (!field.fileName.isEmpty())
                part.setHeader(QNetworkRequest::ContentTypeHeader, field.contentType.isEmpty()
                                                                       ? QByteArray("application/octet-stream")
                                                                       : field.contentType);
            part.setRawHeader("Content-Disposition", formDisposition(field));
            part.setBody(field.value);
            multi->append(part);
        }
        QNetworkReply *reply = m_manager->post(request, multi);
        multi->setParent(reply);
        return reply;
    });
}

HttpReply HttpClient::run(const QString &url, HttpReplyKind kind,
                          const std::function<QNetworkReply *(const QNetworkRequest &)> &send)
{
    HttpReply result;
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (url.isEmpty() || !address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty()) {
        result.error = QStringLiteral("Not a valid web address: \"%1\"").arg(url);
        return result;
    }

    // The deadline of this request: the client's own, or what is left of a shared budget
    // when that ends earlier. A spent budget sends nothing.
    int deadlineMs = m_deadlineMs;
    if (!m_budget.isForever()) {
        const qint64 left = m_budget.remainingTime();
        if (left <= 0) {
            result.timedOut = true;
            result.error = QStringLiteral("No answer from %1: the time for the server's answers is spent").arg(url);
            return result;
        }
        deadlineMs = int(std::min<qint64>(deadlineMs, left));
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QPointer<QNetworkReply> reply = send(request);

    const qint64 limit = replyLimit(kind);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(m_timeoutMs);
    bool pastDeadline = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);  // a deadline must never end a request early
    deadline.setInterval(deadlineMs);
    connect(&idle, &QTimer::timeout, &loop, [&] {
        result.timedOut = true;
        if (reply)
            reply->abort();
    });
    connect(&deadline, &QTimer::timeout, &loop, [&] {
        result.timedOut = true;
        pastDeadline = true;
        if (reply)
            reply->abort();
    });
    auto progress = [&idle](qint64, qint64) { idle.start(); };
    // A reply that announces or brings more than its kind may hold is ended at once.
    connect(reply, &QNetworkReply::downloadProgress, &idle, [&](qint64 received, qint64 total) {
        idle.start();
        if ((received > limit || total > limit) && !result.tooLarge) {
            result.tooLarge = true;
            if (reply)
                reply->abort();
        }
    });
    connect(reply, &QNetworkReply::uploadProgress, &idle, progress);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start();
    deadline.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();
    deadline.stop();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen() && !result.tooLarge)
        result.body = reply->readAll();
    if (result.body.size() > limit) {
        result.tooLarge = true;
        result.body.clear();
    }
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (result.tooLarge) {
        result.error = QStringLiteral("The reply from %1 is larger than %2 bytes and was not used").arg(url).arg(limit);
    } else if (pastDeadline) {
        result.error =
            QStringLiteral("No complete answer from %1 within %2 seconds").arg(url).arg((deadlineMs + 999) / 1000);
    } else if (result.timedOut) {
        result.error = QStringLiteral("No answer from %1 within %2 seconds").arg(url).arg((m_timeoutMs + 999) / 1000);
    } else if (result.status >= 400) {
        result.error =
            QStringLiteral("The server answered %1 %2 for %3").arg(result.status).arg(reason, url).simplified();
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

HttpBudget::HttpBudget(HttpClient &client, int milliseconds) : m_client(client), m_before(client.m_budget)
{
    const QDeadlineTimer mine(std::max(0, milliseconds));
    m_client.m_budget = m_before.isForever() || mine < m_before ? mine : m_before;
}

HttpBudget::~HttpBudget() { m_client.m_budget = m_before; }

}  // namespace havrion
