#pragma once
// Common pieces of the program's HTML reports (ration, status, stable,
// feed-list and treatment reports, shop print-outs).
//
// Report writers build a page as one text, as a rule in this order: page head,
// header block, title bar, tables (begin, header row, rows, end), page end, and
// write it with WriteReportFile.
//
// Markup and data: the table pieces and page heads are fixed markup. Every
// text argument of a title bar is data and is HTML-escaped here; so are all
// values the header block takes from the preferences. AddHtmlLine appends
// markup as given: escape data with XmlEscape (textroutines.h) before adding it.

#include <QLatin1StringView>
#include <QString>

#include "foundation/htmlfragments.h"
#include "platform/result.h"

namespace havrion {

class TPreferences;

// Words of the report pieces (this build's language resources).
namespace reportwords {
// The program logo's file name on the resource server.
inline constexpr QLatin1StringView ProgramLogoFile{"havrion_logo.gif"};
}  // namespace reportwords

// Appends the line (markup), a line feed and a carriage return, in that order.
void AddHtmlLine(QString &text, const QString &line);

QString HtmlStartAnchor();
// Page head with the small style sheet; ends with the opening body tag.
QString HtmlHeadWithStyle();
// HTML 4.01 document head with the report style sheet (ration table in an
// element with id rasjon, nutrient tables in naering, footer in footer).
QString HtmlDocumentHeader();
QString HtmlDocumentEnd();
QString HtmlTableBegin();
QString HtmlHeaderRowBegin();
QString HtmlRowEnd();
QString HtmlTableEnd();
// Full-width line, bold left and right texts. left and right are data (escaped).
QString HtmlTitleBar(const QString &left, const QString &right);
// As HtmlTitleBar, over a 2-pixel rule. left and right are data (escaped).
QString HtmlTitleBarWithRule(const QString &left, const QString &right);

// The values the report header block reads from the preferences, named as
// the preferences name them.
struct ReportHeaderData {
    bool shopMode = false;
    QString KonsulentLogoFilNavn;  // consultant logo (local path) or, in shop mode, the shop logo's file name
    bool LoadLogoInReportsFromServer = false;
    QString KonsulentNavn;
    QString ConsultantMobile;
    QString ConsultantMail;
    QString FirmaInfoTekst;
    QString ShopAdvisorName;
    QString ShopAdvisorMail;
    QString ShopAdvisorMobile;
    QString Imagesdirectory;  // local picture folders searched for the shop logo
    QString Logosdirectory;
    QString logosAddress;  // the resource server's logos address; a file name is appended
    QString siteText;      // the product web site's host name, shown under the program logo
};

// The width of a picture shown at the given height, keeping its proportions,
// rounded half to even. The picture is looked for by its file name in the
// images folder, then in the logos folder; 0 when not found or unreadable.
int LogoWidthForHeight(const QString &fileName, int height, const QString &imagesDirectory,
                       const QString &logosDirectory);

// LogoWidthForHeight in the picture folders of the preferences.
int LogoWidthForHeight(const QString &fileName, int height);

// The program's own viewer fetches nothing from the web. A picture a report takes from
// the resource server's logos address (logosAddress + a file name) is shown from the logos
// folder when that folder holds a file of that name; the path of that file, or empty
// (another address, a name with a folder in it, or no such file).
QString LocalCopyOfLogo(const QString &address, const QString &logosAddress, const QString &logosDirectory);

// The header values of the preferences; shopMode is the run's shop-mode flag.
ReportHeaderData ReportHeaderDataOf(const TPreferences &prefs, bool shopMode);

// The header block with the program logo and the consultant's (or, in shop
// mode, the shop's) contact data, between two rules.
QString ReportHeaderBlock(const ReportHeaderData &data);
// The header block of the preferences in force.
QString ReportHeaderBlock(bool shopMode);

// Two-letter language code of a country number (also used for the national web pages).
QString LanguageCodeOfCountry(int country);

// Every report writer gives back a Result<QString>: the path of the page (or picture) it
// wrote, or the reason for the user when it failed. A writer that fails shows nothing; the
// caller that asked for the report shows the reason. No report writer throws.

// A failed report, with the reason the caller shows; it shows nothing itself. An empty
// reason gives a general one.
Failure ReportNotWritten(const QString &why);

// Writes a report page in the code page its head declares (iso-8859-1): see
// ReportFileBytes. The page is rebuilt whenever it is shown, so it replaces the old
// page atomically but is not synced to disk. An empty file name (no folder for the
// report) or a failed write gives the reason, with the path and the system's reason; it
// shows nothing (the window that asked for the report does).
Result<QString> WriteReportFile(const QString &fileName, const QString &html);
// A report page read back in the code page the report writers use: what WriteReportFile
// wrote comes back as it was given. A file that cannot be read gives the reason with its
// path.
Result<QString> ReadReportFile(const QString &fileName);
// The bytes of a report file: characters U+0000-U+007F and U+00A0-U+00FF as
// single bytes (the same in ISO-8859-1 and Windows-1252), every other
// character as a numeric character reference, so that the page shows the
// same in browsers and in the program's own viewer.
QByteArray ReportFileBytes(const QString &html);

}  // namespace havrion
