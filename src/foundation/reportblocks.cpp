#include "foundation/reportblocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <cmath>

#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "platform/codepage.h"
#include "platform/safesave.h"

namespace havrion {

namespace {

// The part of a stored path after its last folder separator ("/" or "\").
QString fileNamePart(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString programLogoCell(const ReportHeaderData &data, const QLatin1StringView fontEnd, const QLatin1StringView tdEnd)
{
    return QStringLiteral("<TD align=\"center\" WIDTH=\"50%\"><IMG SRC=\"") +
           XmlEscape(data.logosAddress + reportwords::ProgramLogoFile) +
           QStringLiteral("\" WIDTH=\"150\" HEIGHT=\"37\"><br><font face=\"Arial\" size =\"1\"><b>") +
           XmlEscape(data.siteText) + QStringLiteral("</b>") + fontEnd + tdEnd;
}

QString consultantCells(const ReportHeaderData &data)
{
    QString logoText;
    if (!data.KonsulentLogoFilNavn.isEmpty()) {
        const QString address = data.LoadLogoInReportsFromServer
                                    ? data.logosAddress + fileNamePart(data.KonsulentLogoFilNavn)
                                    : data.KonsulentLogoFilNavn;
        logoText =
            QStringLiteral("<img src=\"") + XmlEscape(address) + QStringLiteral("\" width=\"170\" height=\"40\"><br>");
    }
    QString cells = programLogoCell(data, QLatin1StringView("</font>"), QLatin1StringView("</TD>")) +
                    QStringLiteral("<td align=\"center\" Width=\"50%\"><Font size=\"1\">") + logoText;
    if (!data.KonsulentNavn.isEmpty())
        cells += foundationtexts::Voedingsspecialist + QStringLiteral(": ") + XmlEscape(data.KonsulentNavn) +
                 QStringLiteral("<br>");
    if (!data.ConsultantMobile.isEmpty())
        cells += foundationtexts::MobileNumber + QStringLiteral(": ") + XmlEscape(data.ConsultantMobile);
    if (!data.ConsultantMail.isEmpty())
        cells += QStringLiteral(", ") + foundationtexts::Email + QStringLiteral(": ") + XmlEscape(data.ConsultantMail) +
                 QStringLiteral("<br>");
    if (!data.FirmaInfoTekst.isEmpty())
        cells += XmlEscape(data.FirmaInfoTekst);
    return cells + QStringLiteral("</font></td>");
}

QString shopCells(const ReportHeaderData &data)
{
    QString logoText;
    const int width = LogoWidthForHeight(data.KonsulentLogoFilNavn, 40, data.Imagesdirectory, data.Logosdirectory);
    if (width >= 1)
        logoText = QStringLiteral("<img src=\"") +
                   XmlEscape(data.logosAddress + fileNamePart(data.KonsulentLogoFilNavn)) +
                   QStringLiteral("\" width=\"") + QString::number(width) + QStringLiteral("\" height=\"40\"><br>");
    return QStringLiteral("<td align=\"center\" Width=\"50%\">") + logoText + foundationtexts::Consultant +
           QStringLiteral(": ") + XmlEscape(data.ShopAdvisorName) +
           QStringLiteral("<br><font face=\"Arial\" size =\"1\"><b> ") + foundationtexts::Email + QStringLiteral(" ") +
           XmlEscape(data.ShopAdvisorMail) + QStringLiteral(", mob ") + XmlEscape(data.ShopAdvisorMobile) +
           QStringLiteral("</b></FONT></td>") +
           programLogoCell(data, QLatin1StringView("</FONT>"), QLatin1StringView("</TD>"));
}

}  // namespace

void AddHtmlLine(QString &text, const QString &line)
{
    text += line;
    text += QStringLiteral("\n\r");
}

QString HtmlStartAnchor() { return QStringLiteral("<a name=\"startanker\">"); }

QString HtmlHeadWithStyle() { return HTMLPageHead; }

QString HtmlDocumentHeader()
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                          "\"http://www.w3.org/TR/html4/strict.dtd\">"
                          "<html><head><title>") +
           foundationtexts::ProductName + QStringLiteral(" ") + LowerFirst(foundationtexts::Rantsoen) +
           QStringLiteral("</title>"
                          "<meta name=\"generator\" content=\"Havrion\" >"
                          "<meta name=\"author\" content=\"Havrion\" >"
                          "<meta name=\"copyright\" content=\"Havrion\" >"
                          "<meta name=\"keywords\" content=\"Horse Nutrition Feed Ration\">"
                          "<meta name=\"description\" content=\"Havrion\">"
                          "<meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\">"
                          "<meta http-equiv=\"content-type\" content=\"application/xhtml+xml; charset=iso-8859-1\">"
                          "<meta http-equiv=\"content-style-type\" content=\"text/css\">"
                          "<meta http-equiv=\"expires\" content=\"0\">"
                          "<style type=\"text/css\">"
                          "body { background:#ffffff;margin:10px;padding:0;font-family: verdana, tahoma; "
                          "font-size: 1.1em; }"
                          ".tittel { border-bottom: 2px solid #cccccc;padding-bottom:5px; }"
                          ".konklusjon { border-top: 2px solid #cccccc;padding-top:5px; }"
                          "h2 { line-height:1em; margin:0;padding:0; }"
                          "h3 { line-height:1em; margin:0;padding:0; }"
                          "#rasjon td.left,th.left { text-align:left; }"
                          "#rasjon td.right,th.right { text-align:right; }"
                          "#rasjon td.center,th.center { text-align:center; }"
                          "#rasjon th.ra,td.ra { width: 300px; }"
                          "#rasjon td.rb,th.rb { width: 20px; }"
                          "#rasjon td.rc,th.rc { width: 20px; }"
                          "#naering td.left,th.left { text-align:left; }"
                          "#naering td.right,th.right { text-align:right; }"
                          "#naering td.center,th.center { text-align:center; }"
                          "#naering th.na,td.na { width:43%; }"
                          "#naering td.nb,th.nb { width:19%; }"
                          "#naering td.nc,th.nc { width:19%; }"
                          "#naering td.nd,th.nd { width:19%; }"
                          "#footer td { font-family: arial; font-size: 0.8em; width:50%; text-align:center; }"
                          "</style></head>");
}

QString HtmlDocumentEnd() { return TagPageEnd(); }
QString HtmlTableBegin() { return TagFramedTableBegin(); }
QString HtmlHeaderRowBegin() { return TagHeaderRowBegin(); }
QString HtmlRowEnd() { return TagRowEnd(); }
QString HtmlTableEnd() { return TagFramedTableEnd(); }

QString HtmlTitleBar(const QString &left, const QString &right)
{
    return CaptionRow(left, right) + QStringLiteral("</table>");
}

QString HtmlTitleBarWithRule(const QString &left, const QString &right) { return TagCaptionLine(left, right); }

int LogoWidthForHeight(const QString &fileName, int height, const QString &imagesDirectory,
                       const QString &logosDirectory)
{
    const QString name = fileNamePart(fileName);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return 0;
    for (const QString &folder : {imagesDirectory, logosDirectory}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        QImageReader reader(path);
        QSize size = reader.size();
        if (!size.isValid())
            size = reader.read().size();
        if (size.height() <= 0)
            return 0;
        // Halves go to the even neighbour (the default rounding mode).
        return static_cast<int>(std::nearbyint(double(height) * size.width() / size.height()));
    }
    return 0;
}

int LogoWidthForHeight(const QString &fileName, int height)
{
    return LogoWidthForHeight(fileName, height, TPreferences::Imagesdirectory(), TPreferences::Logosdirectory());
}

QString LocalCopyOfLogo(const QString &address, const QString &logosAddress, const QString &logosDirectory)
{
    if (logosAddress.isEmpty() || logosDirectory.isEmpty() || !address.startsWith(logosAddress))
        return {};
    const QString name = address.mid(logosAddress.size());
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('#')))
        return {};
    const QString path = QDir(logosDirectory).filePath(name);
    return QFileInfo(path).isFile() ? path : QString();
}

ReportHeaderData ReportHeaderDataOf(const TPreferences &prefs, bool shopMode)
{
    ReportHeaderData data;
    data.shopMode = shopMode;
    data.KonsulentLogoFilNavn = prefs.KonsulentLogoFilNavn();
    data.LoadLogoInReportsFromServer = prefs.LoadLogoInReportsFromServer();
    data.KonsulentNavn = prefs.KonsulentNavn();
    data.ConsultantMobile = prefs.ConsultantMobile();
    data.ConsultantMail = prefs.ConsultantMail();
    data.FirmaInfoTekst = prefs.FirmaInfoTekst();
    data.ShopAdvisorName = prefs.ShopAdvisorName();
    data.ShopAdvisorMail = prefs.ShopAdvisorMail();
    data.ShopAdvisorMobile = prefs.ShopAdvisorMobile();
    data.Imagesdirectory = TPreferences::Imagesdirectory();
    data.Logosdirectory = TPreferences::Logosdirectory();
    data.logosAddress = prefs.VendrelLogosResourceURL(QString());
    data.siteText = QUrl(webServiceSettings().webRoot).host();
    return data;
}

QString ReportHeaderBlock(bool shopMode)
{
    return ReportHeaderBlock(ReportHeaderDataOf(preferencesOrDefaults(), shopMode));
}

// The closing rule is the table's last row: a rule right after a table falls into the empty
// paragraph that ends the table, which a report view draws as a stub at the right edge.
QString ReportHeaderBlock(const ReportHeaderData &data)
{
    return QStringLiteral("<hr><Table Width=\"100%\" Border=\"0\"><tr>") +
           (data.shopMode ? shopCells(data) : consultantCells(data)) +
           QStringLiteral("</tr><tr><td colspan=\"2\"><hr></td></tr></Table><br>");
}

QString LanguageCodeOfCountry(int country)
{
    switch (country) {
    case 31: return QStringLiteral("nl");
    case 33: return QStringLiteral("fr");
    case 34: return QStringLiteral("es");
    case 45: return QStringLiteral("da");
    case 46: return QStringLiteral("sv");
    case 47: return QStringLiteral("nb");
    case 49: return QStringLiteral("de");
    default: return QStringLiteral("en");
    }
}

QByteArray ReportFileBytes(const QString &html)
{
    QByteArray bytes;
    bytes.reserve(html.size());
    for (auto it = html.cbegin(); it != html.cend(); ++it) {
        char32_t code = it->unicode();
        if (it->isHighSurrogate() && it + 1 != html.cend() && (it + 1)->isLowSurrogate()) {
            code = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        } else if (it->isSurrogate()) {
            code = QChar::ReplacementCharacter;
        }
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            bytes += char(code);
        else
            bytes += "&#" + QByteArray::number(quint32(code)) + ';';
    }
    return bytes;
}

Failure ReportNotWritten(const QString &why)
{
    return Fail(why.isEmpty() ? foundationtexts::RapportNietGeschreven : why);
}

Result<QString> WriteReportFile(const QString &fileName, const QString &html)
{
    if (fileName.isEmpty())
        return ReportNotWritten(foundationtexts::RapportGeenMap);
    // A report goes into its object's folder, which a new object does not have yet (made
    // only then: making a path tries every folder of it).
    const QFileInfo file(fileName);
    if (!QFileInfo(file.absolutePath()).isDir())
        QDir().mkpath(file.absolutePath());
    const Outcome saved = SaveFileBytes(fileName, ReportFileBytes(html), SaveKind::Regenerated);
    if (!saved)
        return ReportNotWritten(
            foundationtexts::RapportNietGeschrevenIn.arg(QDir::toNativeSeparators(fileName), saved.error()));
    return fileName;
}

Result<QString> ReadReportFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(foundationtexts::KanBestandNietOpenen.arg(QDir::toNativeSeparators(fileName), file.errorString()));
    // The writers keep to the characters ISO-8859-1 and Windows-1252 share; an older page
    // may hold the Windows-only ones (the euro sign), which the code page reads right too.
    return fromWindows1252(file.readAll());
}

}  // namespace havrion
