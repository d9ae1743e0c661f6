/*
 * Holds HTTP proxy settings and moves them between an XML file, a readable text and an HttpClient.
 * Two sets live here for the whole process: a default one and an optional user one.
 * ReadUserProxySettings only reads the file; its result takes effect once it is passed to
 * SetUserProxyParams, and reaches a client when ApplyProxySettings is called for it. The usage log
 * is also posted from here, over the client the caller supplies.
 */
#include "foundation/proxyparams.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStringDecoder>

#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "platform/codepage.h"
#include "platform/httpclient.h"
#include "platform/safesave.h"

namespace havrion {
namespace {

const QString kRoot = QStringLiteral("proxyparams");
const QString kCrLf = QStringLiteral("\r\n");

// Null means there are no user settings and the defaults apply.
std::unique_ptr<TProxyParams> g_userParams;

// The file's text: UTF-8 as its first line declares; files written by older
// versions in Windows-1252 are read in that code page.
QString decodeSettingsFile(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of keeping it
    // for a next call. A file ending in a lone E9 byte is thus read as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder does its work when its result is converted to QString, so this must be a
    // QString, not auto, before hasError is asked.
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

}  // namespace

TProxyParams::TProxyParams(const QString &APassword, int APort, const QString &AServer, const QString &AUserName)
    : FServerName(AServer), FPort(APort), FUsername(AUserName), FPassword(APassword)
{}

Result<Reported<std::unique_ptr<TProxyParams>>> TProxyParams::CreateFromFile(const QString &XmlFilename)
{
    Reported<std::unique_ptr<TProxyParams>> made;
    made.value = std::make_unique<TProxyParams>();
    bool portRefused = false;
    // The two kinds of failure part here. A refused port fails the whole call, while a missing or
    // malformed file still yields an object with its initial values, plus the error as a notice.
    if (const Outcome read = made.value->readFile(XmlFilename, portRefused); !read) {
        if (portRefused)
            return Fail(read.error());
        made.notices.error(read.error());
    }
    return made;
}

Outcome TProxyParams::LoadfromFile(const QString &FileName)
{
    bool portRefused = false;
    return readFile(FileName, portRefused);
}

Outcome TProxyParams::readFile(const QString &FileName, bool &portRefused)
{
    portRefused = false;
    QFile file(FileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return Fail(foundationtexts::FileNotFound + FileName);
    QDomDocument document;
    const bool parsed = bool(document.setContent(decodeSettingsFile(file.readAll())));
    const QDomElement root = document.documentElement();
    if (!parsed || root.isNull() || root.tagName() != kRoot)
        return Fail(FileName + QStringLiteral(" is not a valid ") + kRoot + QStringLiteral("-file"));
    // A missing element gives empty text, which toInt rejects, so a file without a port is refused
    // just like one with port 70000.
    const QString portText = root.firstChildElement(QStringLiteral("proxyport")).text().trimmed();
    bool ok = false;
    const int port = portText.toInt(&ok);
    if (!ok || port < 0 || port > 65535) {
        portRefused = true;
        return Fail(foundationtexts::ProxypoortOngeldig.arg(QDir::toNativeSeparators(FileName), portText));
    }
    // The fields are set only after every check has passed, so a failed read leaves the object as
    // it was. A missing server, user or password element becomes an empty string.
    FServerName = root.firstChildElement(QStringLiteral("proxyserver")).text();
    FUsername = root.firstChildElement(QStringLiteral("proxyusername")).text();
    FPassword = root.firstChildElement(QStringLiteral("proxypassword")).text();
    FPort = port;
    return {};
}

QString TProxyParams::GetAsXml() const
{
    const QString indent = QStringLiteral("  ");
    QStringList lines;
    // The root and element names must stay the same as those readFile looks up, or saved files can
    // no longer be read back.
    lines << QString(XMLHeaderLine) << XmlStartTag(kRoot);
    lines << indent + XmlElement(QStringLiteral("proxyserver"), FServerName);
    lines << indent + XmlElement(QStringLiteral("proxyport"), QString::number(FPort));
    lines << indent + XmlElement(QStringLiteral("proxyusername"), FUsername);
    lines << indent + XmlElement(QStringLiteral("proxypassword"), FPassword);
    // The two empty strings make the joined text end in two line breaks after the closing tag.
    lines << XmlEndTag(kRoot) << QString() << QString();
    return lines.join(kCrLf);
}

Outcome TProxyParams::SaveToFile(const QString &Filename) const
{
    const QByteArray bytes = GetAsXml().toUtf8();
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The temporary file is made private before the password is written into it.
    const Outcome saved = SaveFileBytes(Filename, bytes, SaveKind::UserData, ownerOnly);
    // The rights are set once more on the file under its final name. If that fails the result is
    // an error although the settings have been written, and the message then gives the rights as
    // the reason, since saved holds no error.
    if (saved && QFile::setPermissions(Filename, ownerOnly))
        return {};
    return Fail(foundationtexts::KanBestandNietSchrijven.arg(
        QDir::toNativeSeparators(Filename), saved ? foundationtexts::RechtenNietBeperkt : saved.error()));
}

QString TProxyParams::GetSettings() const
{
    QStringList lines;
    lines << QStringLiteral("Current Proxy settings for Havrion HTTP communication...") << QString();
    // The text is put into questions on screen, so it tells only whether a password is set; the
    // eight stars do not follow its length.
    if (!FPassword.isEmpty())
        lines << QStringLiteral("Proxy Password = ********  [Password if Proxy requires authentication]");
    else
        lines << QStringLiteral("Password not set  [Password if Proxy requires authentication]");
    lines << QStringLiteral("Proxy port   = ") + QString::number(FPort) +
                 QStringLiteral("  [Port the HTTP Proxy listens on]");
    lines << QStringLiteral("Proxy server = ") + FServerName + QStringLiteral("  [DNS name of the Proxy server]");
    lines << QStringLiteral("Proxy username = ") + FUsername +
                 QStringLiteral("[Username if Proxy requires authentication]");
    return lines.join(kCrLf);
}

// The values follow the field order of HttpProxySettings, which differs from the constructor's
// password-first order.
HttpProxySettings TProxyParams::httpProxy() const { return {FServerName, FPort, FUsername, FPassword}; }

void TProxyParams::SetIdHttpParameters(HttpClient &AHttp) const { AHttp.setProxy(httpProxy()); }

TProxyParams &DefaultProxyParams()
{
    // Made on the first call and shared from then on: a change through the returned reference is
    // seen by later callers.
    static TProxyParams params;
    return params;
}

// The object stays owned here, so the pointer must not be kept across a call of
// SetUserProxyParams, which destroys the old set.
TProxyParams *UserProxyParams() { return g_userParams.get(); }

void SetUserProxyParams(std::unique_ptr<TProxyParams> params) { g_userParams = std::move(params); }

QString UserProxySettingsFileName()
{
    return TPreferences::UserMyDocumentsFolder() + QStringLiteral("UserProxySettings.xml");
}

Result<Reported<std::unique_ptr<TProxyParams>>> ReadUserProxySettings()
{
    const QString fileName = UserProxySettingsFileName();
    // No file is a normal case: the call succeeds with a null pointer and no notices, so callers
    // must test the pointer before using it.
    if (!QFile::exists(fileName))
        return Reported<std::unique_ptr<TProxyParams>>();
    return TProxyParams::CreateFromFile(fileName);
}

QString UserProxySettingsQuestion(const TProxyParams &params)
{
    return QStringLiteral("Havrion has found User-defined Proxy settings for a Fire wall:\n\n") + params.GetSettings() +
           QStringLiteral("\n\nClick \"Yes\" to use these settings. Click \"No\" to use default settings\n"
                          "You can change Proxy settings later from the Havrion preference screen");
}

// One set is used as a whole: an empty field in the user settings is not filled in from the
// defaults.
void ApplyProxySettings(HttpClient &http)
{
    (UserProxyParams() ? *UserProxyParams() : DefaultProxyParams()).SetIdHttpParameters(http);
}

Result<std::optional<int>> PostUsageLog(HttpClient &http, qint64 userNumber, const QString &version)
{
    const QString url = UseLogURL(userNumber);
    HttpReply reply;
    // An empty address stands for a user number that is too long. Nothing is sent then, and the
    // untouched reply, relied on not to be ok, takes the same error path as a failed post.
    if (url.isEmpty())
        reply.error = UserNumberTooLongText(userNumber);
    else
        reply = http.postForm(url, {HttpFormField::text(QStringLiteral("version"), version)});
    if (!reply.ok)
        return Fail(QStringLiteral("Error encountered during POST: ") + reply.error);
    bool ok = false;
    const int value = reply.text().trimmed().toInt(&ok);
    // An answer that is no whole number is still a success, with an empty value: " 12 " gives 12,
    // "done" gives nothing.
    return ok ? std::optional<int>(value) : std::optional<int>();
}

QString DownloadAnalysisList(HttpClient &) { return {}; }

}  // namespace havrion
