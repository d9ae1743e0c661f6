// The stable's reports: horses, feed amounts, feeding board per meal, rations and
// treatments ahead, and their numbered report files.

#include <QDir>
#include <QLocale>
#include <QTime>
#include <stdexcept>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hestmaaltid.h"
#include "horses/hesttekster.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "horses/stall.h"

namespace havrion {

namespace {

QString shortDate(const QDate &date) { return ShownDate(date); }

// Names typed by users (horses, owners, feeds) go through here before they enter a table cell;
// fixed texts and ready-made markup must not, or their tags would show as text.
QString esc(const QString &text) { return XmlEscape(text); }

// The horses of the stable in list order, found by name; names without a horse are skipped.
QList<THest *> horsesOf(const TStall &stall)
{
    // The lookup goes by name, so the order of Hesteliste() decides the order of the rows in each
    // table built from this list.
    QList<THest *> horses;
    for (const QString &name : stall.Hesteliste())
        if (THest *horse = stall.HestObjektFraNavn(name))
            horses.append(horse);
    return horses;
}

// Head, title bar and the date line; anchorBreaks is "<br>" or "<br><br>".
QString pageStart(const QString &left, const QString &right, const QString &dateLine, const QString &anchorBreaks)
{
    // The font and bold tags opened with the date line are not closed here, and the body stays
    // open too, so the caller appends its tables to the returned text and finishes with pageEnd.
    QString h;
    AddHtmlLine(h, HtmlHeadWithStyle());
    AddHtmlLine(h, HtmlTitleBarWithRule(left, right));
    AddHtmlLine(h, QStringLiteral("<font face=\"Arial\" size =\"2\"><b>") + dateLine);
    AddHtmlLine(h, anchorBreaks + HtmlStartAnchor());
    return h;
}

QString createdLine() { return horsetexts::AanmaakDatum + QLatin1Char(' ') + shortDate(clock().today()); }

// Closes the body and the document, so every table and note must be added before this call.
void pageEnd(QString &h)
{
    AddHtmlLine(h, ReportHeaderBlock(false));
    AddHtmlLine(h, QStringLiteral("</body></html>"));
}

// Supplement feeds are given in grams without decimals, where kgDecimals has no effect; other
// feeds are given in kilograms with kgDecimals decimals. A supplement of 0.05 kg is shown as 50 g,
// while 0.05 kg of another feed with 3 decimals is shown as 0.050 kg.
QString amountCell(const TFor &feed, double kg, int kgDecimals)
{
    if (IsSupplementFeed(feed))
        return QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(4, 0, kg * 1000.0) +
               QStringLiteral(" g </td>");
    return QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(5, kgDecimals, kg) +
           QStringLiteral(" kg </td>");
}

// Keeps the column in place when a horse has no amount of a feed; without a cell the later amounts
// in the row would move under the wrong heading.
const QString NoAmountCell = QStringLiteral("<td align=\"center\">-</td>");

// The distinct feed names of the horses' feeds that pass the test, in order of first appearance.
template <typename Pred>
QStringList feedNames(const QList<THest *> &horses, Pred pass)
{
    // Feeds count as the same when their names match, so two horses with their own feed object of
    // one name share a column. Horse one with A and B and horse two with B and C give A, B, C.
    QStringList names;
    for (THest *horse : horses)
        for (TFor *feed : horse->ForListe()->Liste())
            if (pass(*feed) && !names.contains(feed->Fornavn()))
                names.append(feed->Fornavn());
    return names;
}

// A table of one amount per horse and feed name (the rations and the undistributed feeds).
void horseFeedTable(QString &h, const QString &firstHeading, const QStringList &names, const QList<THest *> &rows,
                    const std::function<double(const TFor &)> &amount)
{
    // The same names list drives the headings and the cells of each row, which keeps them aligned.
    // The caller chooses the figure through amount, for example the allotted or the undistributed
    // kilograms.
    AddHtmlLine(h, QStringLiteral("<hr><br>"));
    AddHtmlLine(h, HtmlTableBegin());
    AddHtmlLine(h, QStringLiteral("<tr bgcolor=\"#FF9966\" height=\"25\">"));
    AddHtmlLine(h, QStringLiteral("<th align=\"left\">") + firstHeading + QStringLiteral("</th>"));
    for (const QString &name : names)
        AddHtmlLine(h, QStringLiteral("<th align=\"center\">") + esc(name) + QStringLiteral("</th>"));
    AddHtmlLine(h, HtmlRowEnd());
    for (THest *horse : rows) {
        AddHtmlLine(h, QStringLiteral("<tr bgcolor= \"#FFFFFF\" >"));
        AddHtmlLine(h, QStringLiteral("<td>") + esc(horse->Navn()) + QStringLiteral("</td>"));
        for (const QString &name : names) {
            // Null when this horse does not eat the feed, since names is gathered over several
            // horses.
            const TFor *feed = horse->ForListe()->FinnForNodeFraNavn(name);
            const double kg = feed ? amount(*feed) : 0.0;
            // The feed is dereferenced only when kg is above 0, which cannot happen for a null
            // feed because its kg was set to 0. Keep the null test and this comparison together.
            AddHtmlLine(h, kg > 0.0 ? amountCell(*feed, kg, 3) : NoAmountCell);
        }
        AddHtmlLine(h, QStringLiteral("</tr>"));
    }
    AddHtmlLine(h, HtmlTableEnd());
    AddHtmlLine(h, QStringLiteral("<br><br>"));
}

// "hh:nn" of a meal time line (seconds after midnight).
QString clockTime(const QString &line)
{
    // A text that is not a whole number counts as 0 and gives 00:00. A line of 27000 gives 07:30,
    // and since QTime wraps at midnight, 86400 gives 00:00 again.
    bool ok = false;
    const int seconds = line.trimmed().toInt(&ok);
    return QTime(0, 0).addSecs(ok ? seconds : 0).toString(QStringLiteral("HH:mm"));
}

}  // namespace

QString TStall::StallInfoAsHTML() const
{
    QString h = pageStart(stallNavn(), horsetexts::OverzichtPaarden, createdLine(), QStringLiteral("<br>"));
    AddHtmlLine(h, HtmlTableBegin());
    AddHtmlLine(h, HtmlHeaderRowBegin());
    AddHtmlLine(h, QStringLiteral("<th align=\"left\">") + horsetexts::Eigenaar + QStringLiteral("</th>"));
    // These headings and the values in the row loop below are two separate lists in the same
    // order, so a column added to one must be added to the other. The currency is escaped because
    // it is a shown setting and not a fixed text.
    for (const QString &text :
         {horsetexts::InformatieEigenaar, horsetexts::Geboren, horsetexts::LichGewicht + QStringLiteral(" kg"),
          foundationtexts::Rantsoen,
          feedxmltexts::Voederkosten + QLatin1Char(' ') + esc(ShownCurrency()) + feedxmltexts::PerDag})
        AddHtmlLine(h, QStringLiteral("<th>") + text + QStringLiteral("</th>"));
    AddHtmlLine(h, HtmlRowEnd());
    for (THest *horse : horsesOf(*this)) {
        AddHtmlLine(h, QStringLiteral("<tr bgColor=\"#FFFFFF\">"));
        AddHtmlLine(h, QStringLiteral("<td>") + esc(horse->Navn()) + QStringLiteral("</td>"));
        // A ration price of exactly 0 is shown as not calculated instead of as a cost of 0.00.
        const double cost = horse->ForListe()->RasjonsPris();
        // Only the owner's name is free text and needs escaping; the rest are dates, figures or a
        // fixed text. The ration column holds the date the horse's feed list was last changed.
        for (const QString &value :
             {esc(horse->EierNavn()), shortDate(horse->Fodselsdato()),
              FloatToFixedPadded(5, 0, horse->Vekt()).trimmed(), shortDate(horse->ForListe()->EndretDato().date()),
              cost == 0.0 ? feedxmltexts::NietBerekend : FloatToFixedPadded(6, 2, cost).trimmed()})
            AddHtmlLine(h, QStringLiteral("<td align=\"center\">") + value + QStringLiteral("</td>"));
        AddHtmlLine(h, QStringLiteral("</tr>"));
    }
    AddHtmlLine(h, HtmlTableEnd());
    pageEnd(h);
    return h;
}

QString TStall::ForBehovASHTML() const
{
    // Computed aside: showing the report changes no feed of the stable or its horses.
    const std::vector<ForbehovLinje> need = StallensForbehov();
    QString h = pageStart(horsetexts::VoederHoeveelheid, stallNavn(), createdLine(), QStringLiteral("<br>"));
    AddHtmlLine(h, QStringLiteral("<br>") + HtmlTableBegin());
    AddHtmlLine(h, QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">"));
    AddHtmlLine(h, QStringLiteral("<td align=\"left\">  <font size=\"2\" face=\"Arial\"><b>") + feedtexts::Voedernaam +
                       QStringLiteral("</font> </td>"));
    for (const QString &unit : {horsetexts::KgDag, horsetexts::KgWeek, horsetexts::KgMaand})
        AddHtmlLine(h, QStringLiteral("<td align=\"center\"><font size=\"2\" face=\"Arial\"><b>") + unit +
                           QStringLiteral("</font> </td>"));
    AddHtmlLine(h, QStringLiteral("</tr>"));
    for (const ForbehovLinje &line : need) {
        // Feeds that are not selected and pasture feeds get no row, so the report lists only part
        // of what StallensForbehov returns.
        if (!line.valgt || IsPastureFeed(*line.feed))
            continue;
        AddHtmlLine(h, QStringLiteral("<tr bgColor=\"#FFFFFF\">"));
        AddHtmlLine(h, QStringLiteral("<td align=\"left\">  <font face=\"Arial\" size=\"2\">") +
                           esc(line.feed->Fornavn()) + QStringLiteral("</font></td>"));
        // The daily need times 1, 7 and 30, in the order of the unit headings; a month counts as
        // 30 days. A need of 2.5 kg a day gives 2.5, 17.5 and 75.0.
        for (int factor : {1, 7, 30})
            AddHtmlLine(h, QStringLiteral("<td align=\"center\"><font face=\"Arial\" size=\"2\">") +
                               FloatToFixedPadded(6, 1, line.kg * factor) + QStringLiteral("</font></td>"));
        AddHtmlLine(h, QStringLiteral("</tr>"));
    }
    AddHtmlLine(h, HtmlTableEnd());
    pageEnd(h);
    return h;
}

QString TStall::StallForTavleAsHTML() const
{
    QString h = pageStart(horsetexts::MaaltijdMenu, stallNavn(), createdLine(), QStringLiteral("<br><br>"));
    const QList<THest *> horses = horsesOf(*this);
    if (horses.isEmpty())
        return h;
    // The columns: the stable's feeds its horses eat, in list order, then the horses'
    // feeds the stable's list lacks. Worked out aside; no feed is added or selected.
    QStringList selected;
    // The outer loop runs over the stable's feeds, so its list order decides the columns, not the
    // order of the horses. With hay and oats in the stable's list, a first horse eating oats and
    // bran and a second eating hay, the columns become hay, oats, bran.
    for (const TFor *feed : ForListe()->Liste())
        for (THest *horse : horses)
            if (horse->ForListe()->FinnForNodeFraNavn(feed->Fornavn()) && !selected.contains(feed->Fornavn())) {
                selected.append(feed->Fornavn());
                // One horse that eats the feed is enough to give it a column, so the other horses
                // need not be searched.
                break;
            }
    for (THest *horse : horses)
        for (const TFor *feed : horse->ForListe()->Liste())
            if (!ForListe()->FinnForNodeFraNavn(feed->Fornavn()) && !selected.contains(feed->Fornavn()))
                selected.append(feed->Fornavn());
    // One table per meal, all with the same columns; i is both the index into the meal times and
    // the index into each feed's split.
    for (int i = 0; i < StallNoMeals(); ++i) {

        AddHtmlLine(h, HtmlTableBegin());
        AddHtmlLine(h, HtmlHeaderRowBegin());
        // The number of meals and the list of times are separate values, so the index is checked
        // first; a meal without a time gets a heading without one.
        AddHtmlLine(h, QStringLiteral("<th align=\"center\">") + horsetexts::Voedering + QLatin1Char(' ') +
                           (i < SFTider().size() ? clockTime(SFTider()[i]) : QString()) + QStringLiteral("</th>"));
        for (const QString &name : selected)
            AddHtmlLine(h, QStringLiteral("<th align=\"center\">") + esc(name) + QStringLiteral("</th>"));
        AddHtmlLine(h, HtmlRowEnd());
        for (THest *horse : horses) {
            AddHtmlLine(h, QStringLiteral("<tr bgcolor=#FFFFFF>"));
            AddHtmlLine(h, QStringLiteral("<td>") + esc(horse->Navn()) + QStringLiteral("</td>"));
            for (const QString &name : selected) {
                const TFor *feed = horse->ForListe()->FinnForNodeFraNavn(name);
                if (!feed) {
                    AddHtmlLine(h, NoAmountCell);
                    continue;
                }
                // The split holds one text per meal, in kilograms, and entry i belongs to the meal
                // of this table.
                const QStringList split = feed->Fordeling();
                if (i >= split.size())
                    continue;
                bool ok = false;
                // The split is read with the C locale, so "1.5" is one and a half whatever number
                // format the user's system has.
                const double kg = QLocale::c().toDouble(split[i].trimmed(), &ok);
                // The text "0" and a text that is no number both give the dash; "1.5" gives 1.50
                // kg, or 1500 g for a supplement.
                AddHtmlLine(h, split[i] == QLatin1String("0") || !ok ? NoAmountCell : amountCell(*feed, kg, 2));
            }
            AddHtmlLine(h, QStringLiteral("</tr>"));
        }
        AddHtmlLine(h, HtmlTableEnd());
        AddHtmlLine(h, QStringLiteral("<br><br>"));
    }

    // A feed gets a column here as soon as one horse has some of it not yet divided over the
    // meals. Horses without such a remainder are left out of the rows, and a listed horse gets a
    // dash for feeds it has fully divided.
    const QStringList undistributed = feedNames(horses, [](const TFor &f) { return f.IkkefordeltMengde() > 0.0; });
    if (!undistributed.isEmpty()) {
        QList<THest *> rows;
        for (THest *horse : horses)
            if (horse->ForListe()->UfordeltForFinnes())
                rows.append(horse);
        horseFeedTable(h, horsetexts::NietToegekend, undistributed, rows,
                       [](const TFor &f) { return f.IkkefordeltMengde(); });
    }
    pageEnd(h);
    return h;
}

QString TStall::HorseRationsAsHTML() const
{
    QString h = pageStart(horsetexts::Samenvatting, stallNavn(), createdLine(), QStringLiteral("<br>"));
    const QList<THest *> horses = horsesOf(*this);
    if (horses.isEmpty())
        return h;
    // The test accepts every feed, so the columns are all feeds of all horses, including those
    // with an allotted amount of 0, which show a dash.
    const QStringList names = feedNames(horses, [](const TFor &) { return true; });
    if (!names.isEmpty())
        horseFeedTable(h, feedtexts::Voedernaam, names, horses, [](const TFor &f) { return f.TildeltKg(); });
    pageEnd(h);
    return h;
}

QString TStall::HorseTreatmentsAsHTML() const
{
    // The period comes from the preferences and is added to today's date: 14 days on 1 March gives
    // 15 March as the date in the title line and in the note for an empty list.
    const int days = preferencesOrDefaults().ForwardReportingDays();
    const QString until = shortDate(clock().today().addDays(days));
    QString h = pageStart(stallNavn(), horsetexts::LijstVanBehandelingen,
                          horsetexts::GeplandTot + QLatin1Char(' ') + until, QStringLiteral("<br>"));
    AddHtmlLine(h, HtmlTableBegin());
    AddHtmlLine(h, HtmlHeaderRowBegin());
    AddHtmlLine(h, QStringLiteral("<th align=\"left\">") + horsetexts::Eigenaar + QStringLiteral("</th>"));
    for (const QString &text : {horsetexts::Beslaan, horsetexts::Ontwormen, horsetexts::Vaccinatie,
                                horsetexts::Dierenarts, horsetexts::EigenBehandeling, horsetexts::Quarantaine})
        AddHtmlLine(h, QStringLiteral("<th>") + text + QStringLiteral("</th>"));
    AddHtmlLine(h, HtmlRowEnd());
    // Counts the horses actually listed, because the stable may have horses while none of them has
    // anything planned.
    int rows = 0;
    for (THest *horse : horsesOf(*this)) {
        QString worming, shoeing, vaccination, startBan, veterinary, own;
        // Fills the six texts by position, with worming before shoeing, while the columns below
        // start with shoeing. All six are plain strings, so a swapped argument would compile and
        // put dates under the wrong heading.
        if (!HasFutureActivities(*horse, worming, shoeing, vaccination, startBan, veterinary, own))
            continue;
        ++rows;
        AddHtmlLine(h, QStringLiteral("<tr bgColor=\"#FFFFFF\">"));
        AddHtmlLine(h, QStringLiteral("<td>") + esc(horse->Navn()) + QStringLiteral("</td>"));
        // Dates (several joined by line breaks) or "-": markup of our own.
        for (const QString &text : {shoeing, worming, vaccination, veterinary, own, startBan})
            AddHtmlLine(h, QStringLiteral("<td align=\"center\">") + text + QStringLiteral("</td>"));
        AddHtmlLine(h, QStringLiteral("</tr>"));
    }
    AddHtmlLine(h, HtmlTableEnd());
    // With no horse listed the table has only its heading row, so a line states the stable's name,
    // 0 and the end date.
    if (rows == 0)
        AddHtmlLine(h, QStringLiteral("<br>") + esc(stallNavn()) + QStringLiteral(": 0 ") + horsetexts::GeplandTot +
                           QLatin1Char(' ') + until + QStringLiteral("<br>"));
    pageEnd(h);
    return h;
}

// The numbers 0 to 4 match the titles in StableInfoFileName, so a new report must be added in
// both. Any other number gives an empty text.
QString TStall::StallReportAsHTML(int FileNo) const
{
    switch (FileNo) {
    case 0: return StallInfoAsHTML();
    case 1: return ForBehovASHTML();
    case 2: return StallForTavleAsHTML();
    case 3: return HorseRationsAsHTML();
    case 4: return HorseTreatmentsAsHTML();
    default: return {};
    }
}

QString TStall::StableInfoFileName(int InfoFileNo) const
{
    // The position in this array is the report number used by StallReportAsHTML; changing the
    // order would store a report under another report's title.
    static const QString titles[] = {horsetexts::Info, horsetexts::VoederHoeveelheid, horsetexts::MaaltijdMenu,
                                     horsetexts::Samenvatting, horsetexts::Behandelingen};
    const QString title = InfoFileNo >= 0 && InfoFileNo <= 4 ? QString(titles[InfoFileNo]) : horsetexts::Other;
    QString date = shortDate(clock().today());
    // Dots and slashes are taken out of the shown date, as a slash would be read as a folder
    // separator: 01.03.2024 becomes 01032024.
    date.remove(QLatin1Char('.'));
    date.remove(QLatin1Char('/'));
    // The number is raised by 30 and written with two digits, so reports 0 to 4 start with 30 to
    // 34. The name depends only on number, title, stable name and day, so storing a report twice
    // on one day leads to the same path.
    return QStringLiteral("%1").arg(InfoFileNo + 30, 2, 10, QLatin1Char('0')) + title + QLatin1Char('_') + stallNavn() +
           QLatin1Char('_') + date + QStringLiteral(".htm");
}

QString TStall::PathStableInfoFileName(int InfoFileNo) const
{
    // The name is joined on without a separator, so StallDirNavn() has to end with one. Without a
    // folder the path stays empty, since a bare file name would point into the current directory.
    const QString dir = StallDirNavn();
    return dir.isEmpty() ? QString() : dir + StableInfoFileName(InfoFileNo);
}

Result<QString> TStall::Store_StallInfoFileAsHTML(int FileNo)
{
    const QString path = PathStableInfoFileName(FileNo);
    // Checked before the page is built, so a stable without a folder gets a reason naming the
    // stable and no report is worked out.
    if (path.isEmpty())
        return ReportNotWritten(horsetexts::StalrapportZonderMap.arg(stallNavn()));
    const QString page = StallReportAsHTML(FileNo);
    // An empty page is handed on empty; adding the line end to it would make it look like a page
    // with content.
    return WriteReportFile(path, page.isEmpty() ? QString() : page + QStringLiteral("\r\n"));
}

}  // namespace havrion
