#include "foundation/webaddresses.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <optional>
#include <vector>

#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "platform/inifile.h"
#include "platform/knownfolders.h"

namespace havrion {
namespace {

std::optional<WebServiceSettings> g_settings;
quint8 g_serverChoice = ProductionServer;
QString g_userServerRoot;

const QString kServers = QStringLiteral("Servers");
const QString kToken = QStringLiteral("Token");
const QString kTransfer = QStringLiteral("Transfer");

bool isRootAddress(const QString &root)
{
    return root.startsWith(QLatin1String("http://")) || root.startsWith(QLatin1String("https://"));
}

QString number(qint64 n) { return QString::number(n); }

// The token of a number; empty when the number does not fit the token.
QString numberToken(qint64 userNumber, int kind)
{
    return UserNumberFitsToken(userNumber) ? BuildUrlToken(number(userNumber), kind) : QString();
}

// Active root + path + number + "/" + kind-4 token of the number + end; empty
// when the number does not fit the token.
QString numberAndTokenAddress(const QString &path, qint64 userNumber, const QString &end)
{
    const QString token = numberToken(userNumber, 4);
    if (token.isEmpty())
        return {};
    return GetActiveServerURL() + path + number(userNumber) + QLatin1Char('/') + token + end;
}

// The numbers of the table, between commas, semicolons and blanks (space, tab, line
// breaks, vertical tab, form feed), empty items left out. Split by hand: a regular
// expression is compiled for this one use at every start.
QStringList tableItems(const QString &text)
{
    const auto separator = [](QChar c) {
        switch (c.unicode()) {
        case ',':
        case ';':
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r': return true;
        default: return false;
        }
    };
    QStringList items;
    qsizetype begin = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separator(text.at(i))) {
            if (begin >= 0)
                items.append(text.mid(begin, i - begin));
            begin = -1;
        } else if (begin < 0) {
            begin = i;
        }
    }
    return items;
}

}  // namespace

bool WebServiceSettings::tokenMaterialValid() const
{
    if (key23.isEmpty() || key4.isEmpty() || table.size() != TableSize || alphabet.size() != 16)
        return false;
    return QSet<QChar>(alphabet.begin(), alphabet.end()).size() == 16;
}

Outcome LoadWebServiceSettings(const QString &fileName, WebServiceSettings &settings)
{
    const IniFile ini(fileName);
    QStringList faults;
    if (!ini.exists()) {
        faults << foundationtexts::InstellingenNietTeLezen;
    } else {
        const auto root = [&](const QString &key, QString &target) {
            if (!ini.valueExists(kServers, key))
                return;
            QString value = ini.readString(kServers, key);
            if (!value.isEmpty() && !value.endsWith(QLatin1Char('/')))
                value += QLatin1Char('/');
            if (!value.isEmpty() && !isRootAddress(value))
                faults << foundationtexts::GeenHttpAdres.arg(kServers, key);
            else
                target = value;
        };
        root(QStringLiteral("ProductionRoot"), settings.productionRoot);
        root(QStringLiteral("DevelopmentRoot"), settings.developmentRoot);
        root(QStringLiteral("CloudRoot"), settings.cloudRoot);
        root(QStringLiteral("ResourceRoot"), settings.resourceRoot);
        root(QStringLiteral("WebRoot"), settings.webRoot);
        settings.cloudName = ini.readString(kServers, QStringLiteral("CloudName"), settings.cloudName);
        settings.key23 = ini.readString(kToken, QStringLiteral("Key23"), settings.key23);
        settings.key4 = ini.readString(kToken, QStringLiteral("Key4"), settings.key4);
        settings.alphabet = ini.readString(kToken, QStringLiteral("Alphabet"), settings.alphabet);
        if (ini.valueExists(kToken, QStringLiteral("Table"))) {
            QList<quint16> table;
            bool tableOk = true;
            const QStringList items = tableItems(ini.readString(kToken, QStringLiteral("Table")));
            for (const QString &item : items) {
                bool ok = false;
                const uint value = item.toUInt(&ok);
                if (!ok || value > 0xFFFF) {
                    tableOk = false;
                    break;
                }
                table << quint16(value);
            }
            if (tableOk && table.size() == WebServiceSettings::TableSize)
                settings.table = table;
            else
                faults << foundationtexts::TabelGetallen.arg(kToken).arg(WebServiceSettings::TableSize);
        }
        if (ini.valueExists(kTransfer, QStringLiteral("TimeoutSeconds"))) {
            const int seconds = ini.readInteger(kTransfer, QStringLiteral("TimeoutSeconds"), 0);
            if (seconds > 0 && seconds <= 3600)
                settings.timeoutSeconds = seconds;
            else
                faults << foundationtexts::SecondenVanTot.arg(kTransfer, QStringLiteral("TimeoutSeconds")).arg(3600);
        }
        if (ini.valueExists(kTransfer, QStringLiteral("DeadlineSeconds"))) {
            const int seconds = ini.readInteger(kTransfer, QStringLiteral("DeadlineSeconds"), 0);
            if (seconds > 0 && seconds <= 86400)
                settings.deadlineSeconds = seconds;
            else
                faults << foundationtexts::SecondenVanTot.arg(kTransfer, QStringLiteral("DeadlineSeconds")).arg(86400);
        }
        const auto limit = [&](const QString &key, int &target) {
            if (!ini.valueExists(kTransfer, key))
                return;
            // At most 2 GB, so the limit in bytes stays far inside a 64-bit number.
            const int kilobytes = ini.readInteger(kTransfer, key, 0);
            if (kilobytes > 0 && kilobytes <= 2 * 1024 * 1024)
                target = kilobytes;
            else
                faults << foundationtexts::KilobytesVanTot.arg(kTransfer, key).arg(2 * 1024 * 1024);
        };
        limit(QStringLiteral("MaxFeedReplyKB"), settings.maxFeedReplyKB);
        limit(QStringLiteral("MaxListReplyKB"), settings.maxListReplyKB);
        limit(QStringLiteral("MaxPictureReplyKB"), settings.maxPictureReplyKB);
        if (!settings.tokenMaterialValid())
            faults << foundationtexts::SleutelsNodig.arg(kToken).arg(WebServiceSettings::TableSize);
    }
    if (faults.isEmpty())
        return {};
    return Fail(foundationtexts::WebserviceInstellingen.arg(QDir::toNativeSeparators(fileName),
                                                            faults.join(QStringLiteral("; "))));
}

QString WebServiceSettingsFileName()
{
    const QString name = QStringLiteral("WebService.ini");
    const QString folder = CommonResourcesFolder();
    const QString found = findFileIgnoringCase(folder, name);
    return found.isEmpty() ? folder + name : found;
}

Outcome LoadWebServiceSettingsOnce()
{
    if (g_settings)
        return {};
    WebServiceSettings settings;
    Outcome read = LoadWebServiceSettings(WebServiceSettingsFileName(), settings);
    g_settings = settings;
    return read;
}

const WebServiceSettings &webServiceSettings()
{
    if (!g_settings)
        (void)LoadWebServiceSettingsOnce();  // the start reads them first and tells a fault
    return *g_settings;
}

void setWebServiceSettings(const WebServiceSettings &settings) { g_settings = settings; }

void ForgetWebServiceSettings() { g_settings.reset(); }

quint8 ServerChoice() { return g_serverChoice; }

void SetServerChoice(quint8 choice)
{
    g_serverChoice = choice <= quint8(UserSelectedServer) ? choice : quint8(ProductionServer);
}

QString UserServerRootURL() { return g_userServerRoot; }

void SetUserServerRootURL(const QString &root) { g_userServerRoot = root; }

void SetServerChoiceFromSavedRoot(const QString &savedRoot)
{
    g_userServerRoot = savedRoot;
    g_serverChoice = ServerChoiceOfURL(savedRoot);
}

QString ServerChoiceName()
{
    switch (g_serverChoice) {
    case DevelopmentServer: return QStringLiteral("Devel");
    case CloudServer: return webServiceSettings().cloudName;
    case UserSelectedServer: return QStringLiteral("UserSelectedServer");
    default: return QStringLiteral("Vendrel");
    }
}

quint8 ServerChoiceOfURL(const QString &address)
{
    if (address.isEmpty())
        return ProductionServer;
    const WebServiceSettings &s = webServiceSettings();
    if (address == s.developmentRoot)
        return DevelopmentServer;
    if (address == s.productionRoot)
        return ProductionServer;
    if (address == s.cloudRoot)
        return CloudServer;
    if (address == g_userServerRoot)
        return UserSelectedServer;
    return ProductionServer;
}

QString GetActiveServerURL()
{
    switch (g_serverChoice) {
    case DevelopmentServer: return DevelopmentServerURL();
    case CloudServer: return CloudServerURL();
    case UserSelectedServer: return g_userServerRoot;
    default: return ProductionServerURL();
    }
}

QString ProductionServerURL() { return webServiceSettings().productionRoot; }
QString DevelopmentServerURL() { return webServiceSettings().developmentRoot; }
QString CloudServerURL() { return webServiceSettings().cloudRoot; }

bool ServerRootConfigured(const QString &root)
{
    const QString host = QUrl(root.trimmed()).host().toLower();
    return !host.isEmpty() && host != QLatin1String("invalid") && !host.endsWith(QLatin1String(".invalid")) &&
           !host.endsWith(QLatin1String(".invalid."));
}

bool ServerConfigured() { return ServerRootConfigured(GetActiveServerURL()); }

QString FeedAnalysisListURL() { return GetActiveServerURL() + QStringLiteral("feedanalysis/getall/"); }

QString FeedAnalysisDownloadURL(qint64 userNumber)
{
    return numberAndTokenAddress(QStringLiteral("feedanalysis/download/"), userNumber, QStringLiteral("/"));
}

QString UseLogURL(qint64 userNumber)
{
    return numberAndTokenAddress(QStringLiteral("use_log/add/"), userNumber, QStringLiteral("/"));
}

QString UserFeedListURL(qint64 userNumber, const QString &version)
{
    const QString token = numberToken(userNumber, 2);
    if (token.isEmpty())
        return {};
    return GetActiveServerURL() + QStringLiteral("feed/userlist/") + token + QStringLiteral("/?version=") + version;
}

QString Get_URL_DownloadVendrelFeed(qint64 userNumber, const QString &feedNumber)
{
    QString text;
    AppendRandomChars(text, 3);
    text += number(userNumber) + QLatin1Char(':') + feedNumber;
    if (text.size() % 2 != 0) {
        text.clear();
        AppendRandomChars(text, 3);
        text += number(userNumber) + QStringLiteral(":0") + feedNumber;
    }
    const QString token = BuildUrlToken(text, 3);
    if (token.isEmpty())
        return {};
    return GetActiveServerURL() + QStringLiteral("feed/userget/") + token + QLatin1Char('/');
}

QString BrandListURL() { return GetActiveServerURL() + QStringLiteral("feedcompany/brandlist/"); }

QString MyPageURL(qint64 userNumber)
{
    return numberAndTokenAddress(QStringLiteral("my_page/"), userNumber, QString());
}

QString VendrelGeneralResourceURL(const QString &file)
{
    return webServiceSettings().resourceRoot + QStringLiteral("general/") + file;
}

QString VendrelNationalResourceURL(int country, const QString &file)
{
    return webServiceSettings().resourceRoot + QString::number(country) + QLatin1Char('/') + file;
}

QString Vendrel_havrion_data_resourceURL(const QString &file)
{
    return webServiceSettings().resourceRoot + QStringLiteral("havrion_data/resources/") + file;
}

QString VendrelImagesResourceURL(const QString &file)
{
    return webServiceSettings().resourceRoot + QStringLiteral("images/") + file;
}

QString VendrelLogosResourceURL(const QString &file)
{
    return webServiceSettings().resourceRoot + QStringLiteral("images/logos/") + file;
}

static QString sitePage(const QString &lang, const QString &page)
{
    return webServiceSettings().webRoot + QStringLiteral("index.php/") + lang + page;
}

QString NationalWebPage(const QString &lang) { return sitePage(lang, QStringLiteral("/")); }
QString VendrelArticlesURL(const QString &lang, const QString &articlePath)
{
    return NationalWebPage(lang) + QStringLiteral("links/") + articlePath;
}
QString URLUpdate(const QString &lang) { return VendrelArticlesURL(lang, QStringLiteral("324-new-version")); }
QString JoomlaTreatmentInfo(const QString &lang)
{
    return NationalWebPage(lang) + QStringLiteral("manual/treatments/");
}
QString LocalInfofilePath(const QString &lang) { return sitePage(lang, QStringLiteral("/manual")); }
QString AboutFilePath(const QString &lang) { return sitePage(lang, QStringLiteral("/about")); }
QString NormsFilePath(const QString &lang) { return sitePage(lang, QStringLiteral("/articles/norms/")); }
QString DigestionFilePath(const QString &lang) { return sitePage(lang, QStringLiteral("/articles/digestion/")); }
QString ProgramfunctionFilePath(const QString &lang) { return sitePage(lang, QStringLiteral("/program/versions/")); }
QString TopicOfTheMonthURL(const QString &lang)
{
    return sitePage(lang, QStringLiteral("/articles/topic-of-the-month"));
}

bool UserNumberFitsToken(qint64 userNumber) { return number(userNumber).size() <= MaxTokenNumberLength; }

QString UserNumberTooLongText(qint64 userNumber)
{
    return foundationtexts::GebruikersnummerTeLang.arg(userNumber).arg(MaxTokenNumberLength);
}

QString ScrambleText(const QString &text, const QString &key)
{
    const WebServiceSettings &s = webServiceSettings();
    if (!s.tokenMaterialValid())
        return {};
    const qsizetype n = text.size();
    std::vector<quint16> c(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        c[size_t(i)] = quint16(text[i].unicode() ^ s.table[int(i % WebServiceSettings::TableSize)] ^
                               key[i % key.size()].unicode());
    for (qsizetype i = 1; i < n; ++i)
        c[size_t(i)] ^= c[size_t(i - 1)];
    QString out;
    out.reserve(n * 2);
    const auto put = [&](quint16 value) {
        const int low = value & 0xFF;
        out += s.alphabet[low >> 4];
        out += s.alphabet[low & 0x0F];
    };
    for (qsizetype j = 1; j <= n / 2; ++j) {
        put(c[size_t(2 * j - 1)]);
        put(c[size_t(2 * j - 2)]);
    }
    return out;
}

QString BuildUrlToken(const QString &text, int kind)
{
    const WebServiceSettings &s = webServiceSettings();
    switch (kind) {
    case 2:
    case 4: {
        if (text.size() > MaxTokenNumberLength)
            return {};
        QString padded;
        AppendRandomChars(padded, 4);
        padded += QString(MaxTokenNumberLength - text.size(), QLatin1Char('0')) + text;
        return ScrambleText(padded, kind == 2 ? s.key23 : s.key4);
    }
    case 3: return ScrambleText(text, s.key23);
    default: return {};
    }
}

void AppendRandomChars(QString &text, int count)
{
    for (int i = 0; i < count; ++i)
        text += QChar(ushort(QRandomGenerator::global()->bounded(127)));
}

}  // namespace havrion
