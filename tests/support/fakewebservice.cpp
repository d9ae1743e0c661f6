#include "support/fakewebservice.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace havrion::test {
namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The value of a parameter such as boundary="x" or name=x inside a header value. A
// quoted value may hold ";" and backslash escapes ("a\\"b" is a"b).
QByteArray headerParameter(const QByteArray &value, const QByteArray &name)
{
    qsizetype i = value.indexOf(';');
    while (i >= 0 && i < value.size()) {
        ++i;  // past ";"
        while (i < value.size() && value[i] == ' ')
            ++i;
        const qsizetype eq = value.indexOf('=', i);
        if (eq < 0)
            return {};
        const QByteArray key = value.mid(i, eq - i).trimmed().toLower();
        i = eq + 1;
        QByteArray v;
        if (i < value.size() && value[i] == '"') {
            for (++i; i < value.size() && value[i] != '"'; ++i) {
                if (value[i] == '\\' && i + 1 < value.size())
                    ++i;
                v += value[i];
            }
            i = value.indexOf(';', i);
        } else {
            const qsizetype end = value.indexOf(';', i);
            v = value.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end;
        }
        if (key == name)
            return v;
    }
    return {};
}

}  // namespace

FakeWebService::FakeWebService(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeWebService::onNewConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeWebService::~FakeWebService()
{
    m_server.close();
    for (QTcpSocket *socket : m_buffers.keys())
        socket->abort();
}

QString FakeWebService::rootUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }

void FakeWebService::setReply(const QString &path, const Reply &reply) { m_replies.insert(path, reply); }

quint16 FakeWebService::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeWebService::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

FakeWebService::Reply FakeWebService::replyFor(const QString &path) const
{
    if (m_replies.contains(path))
        return m_replies.value(path);
    int best = -1;
    Reply found{404, "Not Found", 0, "text/plain"};
    for (auto it = m_replies.cbegin(); it != m_replies.cend(); ++it) {
        const QString &key = it.key();
        if (!key.endsWith(QLatin1Char('*')))
            continue;
        const QString prefix = key.chopped(1);
        if (path.startsWith(prefix) && prefix.size() > best) {
            best = int(prefix.size());
            found = it.value();
        }
    }
    return found;
}

void FakeWebService::onReadyRead(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket))
        return;
    QByteArray &data = m_buffers[socket];
    data += socket->readAll();
    const int headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = QString::fromLatin1(first.value(0));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (data.size() < headerEnd + 4 + length)
        return;  // wait for the rest of the body
    request.body = data.mid(headerEnd + 4, length);
    // A request through a proxy names the whole address, a direct one only the path.
    const QString targetText = QString::fromLatin1(first.value(1));
    const QUrl target(targetText.startsWith(QLatin1Char('/')) ? QStringLiteral("http://127.0.0.1") + targetText
                                                              : targetText);
    request.path = target.path();
    request.query = QUrlQuery(target);
    parseMultipart(request);
    m_requests.append(request);
    m_buffers.remove(socket);
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    std::optional<Reply> computed;
    if (m_responder)
        computed = m_responder(request);
    const Reply reply = computed ? *computed : replyFor(request.path);
    QPointer<QTcpSocket> guarded(socket);
    auto answer = [guarded, reply] {
        if (!guarded || guarded->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
        out += "Content-Type: " + reply.contentType + "\r\n";
        if (reply.announceLength)
            out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (reply.trickleMs <= 0) {
            out += reply.body;
            guarded->write(out);
            guarded->disconnectFromHost();
            return;
        }
        // One byte per tick; the timer belongs to the socket and stops with it or at the
        // end of the body.
        guarded->write(out);
        auto *drip = new QTimer(guarded);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(drip, &QTimer::timeout, guarded, [guarded, drip, sent, body = reply.body] {
            if (!guarded || guarded->state() != QAbstractSocket::ConnectedState || *sent >= body.size()) {
                drip->stop();
                if (guarded)
                    guarded->disconnectFromHost();
                return;
            }
            guarded->write(body.mid((*sent)++, 1));
        });
        drip->start(reply.trickleMs);
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, this, answer);
    else
        answer();
}

void FakeWebService::parseMultipart(Request &request)
{
    const QByteArray type = request.headers.value("content-type");
    if (!type.toLower().startsWith("multipart/form-data"))
        return;
    const QByteArray boundary = headerParameter(type, "boundary");
    if (boundary.isEmpty())
        return;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (request.body.mid(pos, 2) == "--")
            break;  // closing delimiter
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(pos, next - pos);
        pos = next + 2;
        const qsizetype split = part.indexOf("\r\n\r\n");
        if (split < 0)
            continue;
        QByteArray disposition;
        for (const QByteArray &line : part.left(split).split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-disposition")
                disposition = line.mid(colon + 1).trimmed();
        }
        const QString name = QString::fromUtf8(headerParameter(disposition, "name"));
        request.formFields.insert(name, part.mid(split + 4));
        const QByteArray fileName = headerParameter(disposition, "filename");
        if (!fileName.isEmpty())
            request.fileNames.insert(name, QString::fromUtf8(fileName));
    }
}

UseFakeWebService::UseFakeWebService(const FakeWebService &web)
    : m_saved(webServiceSettings()), m_choice(ServerChoice()), m_userRoot(UserServerRootURL())
{
    WebServiceSettings settings = m_saved;
    settings.productionRoot = web.rootUrl();
    settings.resourceRoot = web.rootUrl() + QStringLiteral("res/");
    setWebServiceSettings(settings);
    SetServerChoice(ProductionServer);
}

UseFakeWebService::~UseFakeWebService()
{
    setWebServiceSettings(m_saved);
    SetServerChoice(m_choice);
    SetUserServerRootURL(m_userRoot);
}

}  // namespace havrion::test
