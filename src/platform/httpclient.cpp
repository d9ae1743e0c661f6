#include "platform/httpclient.h"
#include "platform/platformtexts.h"
#include "platform/serverconnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace havrion {

HttpClient::HttpClient(QObject *parent) : QObject(parent) {}

HttpClient::HttpClient(const HttpNetworkLoad &library, QObject *parent) : QObject(parent), m_library(&library) {}

HttpClient::~HttpClient()
{
    if (m_preparing.joinable())
        m_preparing.join();
}

namespace {

// How long the preparation waits for a server's verdict before it loads the library all the
// same: a refusal from a server far away comes back within this; a silent one is left to the
// request's own time limits.
constexpr int kServerTrialMs = 250;

// A request's server as the network layer connects to it: scheme, host and port.
QString serverOf(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return scheme + QStringLiteral("://") + address.host().toLower() + QLatin1Char(':') +
           QString::number(address.port(scheme == QLatin1String("https") ? 443 : 80));
}

}  // namespace

void HttpClient::prepareNetwork(const QString &firstUrl)
{
    if (m_network || m_library || m_preparing.joinable())
        return;
    const QUrl address(firstUrl, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    const bool tried = address.isValid() && !address.host().isEmpty() &&
                       (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    const QString server = tried ? serverOf(address) : QString();
    const QByteArray host = tried ? address.host(QUrl::FullyEncoded).toLatin1() : QByteArray();
    const int port = address.port(scheme == QLatin1String("https") ? 443 : 80);
    // The folders are found here: Qt's program path may only be asked for on this thread.
    m_preparing = std::thread([this, folders = HttpNetworkLibraryFolders(), server, host, port] {
        if (!host.isEmpty() && TryServerConnection(host, port, kServerTrialMs) == ServerConnection::Refused) {
            m_refusedServer = server;
            return;
        }
        static_cast<void>(HttpNetworkLibrary(folders));
    });
}

Result<HttpNetwork *> HttpClient::network()
{
    if (m_preparing.joinable())
        m_preparing.join();
    if (!m_network) {
        const HttpNetworkLoad &library = m_library ? *m_library : HttpNetworkLibrary();
        if (!library)
            return Fail(library.error());
        m_network.reset((*library)->newNetwork());
        m_network->setProxy(m_proxy);
    }
    return m_network.get();
}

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
    if (m_network)
        m_network->setProxy(proxy);
}

HttpReply HttpClient::get(const QString &url, HttpReplyKind kind)
{
    HttpExchange exchange;
    exchange.url = url;
    return run(std::move(exchange), kind);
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
    HttpExchange exchange;
    exchange.url = url;
    exchange.post = true;
    exchange.parts.reserve(fields.size());
    for (const HttpFormField &field : fields) {
        HttpWirePart part;
        if (!field.fileName.isEmpty())
            part.contentType = field.contentType.isEmpty() ? QByteArray("application/octet-stream") : field.contentType;
        part.disposition = formDisposition(field);
        part.body = field.value;
        exchange.parts.append(part);
    }
    return run(std::move(exchange), kind);
}

HttpReply HttpClient::run(HttpExchange exchange, HttpReplyKind kind)
{
    HttpReply result;
    const QString &url = exchange.url;
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (url.isEmpty() || !address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty()) {
        result.error = platformtexts::GeenGeldigWebadres.arg(url);
        return result;
    }

    // The deadline of this request: the client's own, or what is left of a shared budget
    // when that is less. A spent budget sends nothing.
    int deadlineMs = m_deadlineMs;
    const bool budgeted = m_budgetLeftMs >= 0;
    if (budgeted) {
        if (m_budgetLeftMs == 0) {
            result.timedOut = true;
            result.error = platformtexts::TijdVerstreken.arg(url);
            return result;
        }
        deadlineMs = int(std::min<qint64>(deadlineMs, m_budgetLeftMs));
    }
    const bool budgetEndsIt = budgeted && deadlineMs == m_budgetLeftMs;
    // The time the request waits from here on is used of the budget, and only that time.
    QElapsedTimer waited;
    waited.start();
    const auto spend = qScopeGuard([&] {
        if (m_budgetLeftMs >= 0)
            m_budgetLeftMs = std::max<qint64>(0, m_budgetLeftMs - waited.elapsed());
    });

    // The first request after the preparation, to the server that refused it and without a
    // proxy (which might reach it), fails as the network layer would fail it.
    if (m_preparing.joinable())
        m_preparing.join();
    if (const QString refused = std::exchange(m_refusedServer, QString());
        !refused.isEmpty() && refused == serverOf(address) && m_proxy.server.trimmed().isEmpty()) {
        result.error = platformtexts::KanNietBereiken.arg(url, platformtexts::VerbindingGeweigerd);
        return result;
    }
    const Result<HttpNetwork *> net = network();
    if (!net) {
        result.error = platformtexts::NetwerkbibliotheekNietGeladen.arg(url, net.error());
        return result;
    }
    const qint64 limit = replyLimit(kind);
    exchange.replyLimit = limit;
    exchange.idleMs = m_timeoutMs;
    exchange.deadlineMs = deadlineMs;
    HttpExchangeResult seen = (*net)->exchange(exchange);
    // Ended by the budget's end: the budget is spent, however the clocks round.
    if (seen.pastDeadline && budgetEndsIt)
        m_budgetLeftMs = 0;

    result.status = seen.status;
    result.timedOut = seen.idleTimedOut || seen.pastDeadline;
    result.tooLarge = seen.tooLarge;
    result.body = std::move(seen.body);
    if (result.tooLarge) {
        result.body.clear();
        result.error = platformtexts::AntwoordTeGroot.arg(url).arg(limit);
    } else if (seen.pastDeadline) {
        result.error = platformtexts::GeenVolledigAntwoord.arg(url).arg((deadlineMs + 999) / 1000);
    } else if (result.timedOut) {
        result.error = platformtexts::GeenAntwoordBinnen.arg(url).arg((m_timeoutMs + 999) / 1000);
    } else if (result.status >= 400) {
        result.error = platformtexts::ServerAntwoordde.arg(result.status).arg(seen.reason, url).simplified();
    } else if (seen.networkError) {
        result.error = platformtexts::KanNietBereiken.arg(url, seen.errorString);
    } else if (result.status == 0) {
        result.error = platformtexts::GeenGeldigAntwoord.arg(url);
    } else {
        result.ok = true;
    }
    return result;
}

HttpClient &vendrelHttp()
{
    static QPointer<HttpClient> client;
    if (!client)
        client = new HttpClient(QCoreApplication::instance());
    return *client;
}

HttpBudget::HttpBudget(HttpClient &client, int milliseconds) : m_client(client), m_before(client.m_budgetLeftMs)
{
    const qint64 mine = std::max(0, milliseconds);
    m_granted = m_before < 0 || mine < m_before ? mine : m_before;
    m_client.m_budgetLeftMs = m_granted;
}

HttpBudget::~HttpBudget()
{
    const qint64 used = m_granted - m_client.m_budgetLeftMs;
    m_client.m_budgetLeftMs = m_before < 0 ? -1 : std::max<qint64>(0, m_before - used);
}

}  // namespace havrion
