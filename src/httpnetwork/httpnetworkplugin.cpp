// The HTTP client's network layer over Qt Network: a library of its own, loaded the first
// time the client sends a request (platform/httpnetwork.h), so that the program's start
// does not load Qt Network and the libraries it needs. It links Qt only.

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "platform/httpnetwork.h"

namespace havrion {
namespace {

// Makes Qt's asynchronous requests blocking: exchange runs a local event loop until the reply has
// finished. Timeouts and oversized replies abort the reply, which also makes it finish, so all of
// them leave through the same exit.
class QtHttpNetwork final : public HttpNetwork {
public:
    // Without this the manager would follow the proxy set for the whole application.
    QtHttpNetwork() { m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }

    void setProxy(const HttpProxySettings &proxy) override
    {
        if (proxy.server.trimmed().isEmpty()) {
            m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
            return;
        }
        // A port out of range becomes 0 instead of wrapping around: a plain cast would turn 65616
        // into 80.
        const quint16 port = proxy.port > 0 && proxy.port <= 65535 ? quint16(proxy.port) : quint16(0);
        m_manager.setProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, proxy.server.trimmed(), port, proxy.userName, proxy.password));
    }

    HttpExchangeResult exchange(const HttpExchange &x) override
    {
        HttpExchangeResult result;
        QNetworkRequest request{QUrl(x.url, QUrl::StrictMode)};
        // Redirects are followed, except from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QPointer<QNetworkReply> reply;
        if (x.post) {
            auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const HttpWirePart &p : x.parts) {
                QHttpPart part;
                if (!p.contentType.isEmpty())
                    part.setHeader(QNetworkRequest::ContentTypeHeader, p.contentType);
                part.setRawHeader("Content-Disposition", p.disposition);
                part.setBody(p.body);
                multi->append(part);
            }
            reply = m_manager.post(request, multi);
            // The parts must live until the upload is done, so the reply owns them and they are
            // deleted together.
            multi->setParent(reply);
        } else {
            reply = m_manager.get(request);
        }

        const qint64 limit = x.replyLimit;
        QEventLoop loop;
        // The idle timer restarts with each progress signal and the deadline does not. With 30
        // seconds idle and a deadline of 120, a transfer that moves every 20 seconds is still
        // ended at 120.
        QTimer idle;
        idle.setSingleShot(true);
        idle.setInterval(x.idleMs);
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);  // a deadline must never end a request early
        deadline.setInterval(x.deadlineMs);
        QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
            // The flag is set before the abort, so the result tells a timeout from an ordinary
            // network error.
            result.idleTimedOut = true;
            if (reply)
                reply->abort();
        });
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            result.pastDeadline = true;
            if (reply)
                reply->abort();
        });
        // A reply that announces or brings more than its kind may hold is ended at once.
        QObject::connect(reply, &QNetworkReply::downloadProgress, &idle, [&](qint64 received, qint64 total) {
            idle.start();
            // The total is -1 while the length is unknown; then only the received bytes can exceed
            // the limit.
            if ((received > limit || total > limit) && !result.tooLarge) {
                result.tooLarge = true;
                if (reply)
                    reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::uploadProgress, &idle, [&idle](qint64, qint64) { idle.start(); });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        idle.start();
        deadline.start();
        // A reply that finished before the connections were made sends no further signal, and the
        // loop would wait for a timer. User input is held back so that it cannot start other work
        // during the wait.
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        idle.stop();
        deadline.stop();

        // Without an HTTP answer the attribute is empty and the status becomes 0.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        if (reply->isOpen() && !result.tooLarge)
            result.body = reply->readAll();
        // Checks what was really read, and drops it so that the caller gets no oversized body.
        if (result.body.size() > limit) {
            result.tooLarge = true;
            result.body.clear();
        }
        // Qt also counts statuses such as 404 as errors, so this can be true beside a valid status
        // and body.
        result.networkError = reply->error() != QNetworkReply::NoError;
        result.errorString = reply->errorString();
        // Deleted from the event loop, after the error text and attributes have been copied.
        reply->deleteLater();
        return result;
    }

private:
    QNetworkAccessManager m_manager;
};

}  // namespace

class HttpNetworkPlugin : public QObject, public HttpNetworkMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HavrionHttpNetworkMaker_iid FILE "httpnetworkplugin.json")
    Q_INTERFACES(havrion::HttpNetworkMaker)
public:
    // Each call gives a separate network with its own proxy setting; the plugin keeps no pointer
    // to it.
    HttpNetwork *newNetwork() override { return new QtHttpNetwork; }
};

}  // namespace havrion

#include "httpnetworkplugin.moc"
