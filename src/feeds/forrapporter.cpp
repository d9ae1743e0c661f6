/*
 * Turns a feed or a feed list into finished text: HTML pages and tables, lines of XML, or plain
 * listings. Each report reads its figures from the TFor or TForListe it is given, builds table
 * rows through the small cell helpers and returns the text, except the XML form, which appends to
 * the caller's lines. Nothing is kept between calls. The national tables and the country in force
 * decide the names, the units and, on the two feed pages, which nutrients get a row, so one feed
 * can give different pages under different settings.
 */
#include "feeds/forrapporter.h"

#include <QLocale>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/feedconstants.h"
#include "foundation/htmlfragments.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"

namespace havrion {

namespace {

// Opens a row and no more: the code that uses it must add one cell for each column of its table
// and close the row with HtmlRowEnd().
const QString RowBegin = QStringLiteral("<tr bgcolor=\"#FFFFFF\">");
const QString EmptyCell = QStringLiteral("<td> </td>");
// The separators are whole rows, already closed. Separator3 fits the three-column mixture table
// and Separator4 the four-column complete page; a table that gains a column needs a separator with
// one more cell.
const QString Separator3 = QStringLiteral("<tr bgcolor=\"#0FFFFF\"><td> </td><td> </td><td> </td></tr>");
const QString Separator4 = QStringLiteral("<tr bgcolor=\"#0FFFFF\"><td> </td><td> </td><td> </td><td> </td></tr>");

// Positions in the analysis values. The loops over the standard nutrients run from 0 to 23 and add
// extra rows after 7 and, on the complete page, after 23. Indexes 24 and 32 lie beyond the loop
// and are read on their own.
constexpr int SodiumIndex = 7;
constexpr int LastStandardIndex = 23;
constexpr int BiotinIndex = 24;
constexpr int VitaminCIndex = 32;

QString leftCell(const QString &content)
{
    return QStringLiteral("<td Align=\"left\">") + content + QStringLiteral("</td>");
}
QString centerCell(const QString &content)
{
    return QStringLiteral("<td Align=\"center\">") + content + QStringLiteral("</td>");
}

// Without preferences the country comes from the national tables, so a report can be built before
// or without them.
int country() { return HasPreferences() ? preferences().GSpraakNr() : nationalTables().iniGSpraaknr; }

QString today() { return ShownDate(clock().today()); }

// Decimals of a standard nutrient's value: none for vitamins A and D.
// A figure the feed does not have, in grey.
const QString UnknownColour = QStringLiteral("<font color=\"grey\">");
// Fetched at each call, not copied into a constant here: the order in which constants of different
// source files are initialised is not fixed, so a copy could be taken before the text exists.
QString UnknownText() { return feedtexts::Onbekend; }

// Counts in whole numbers at indexes 15 and 16 and with two decimals elsewhere. It knows the
// standard indexes only; the rows of the extra nutrients choose their decimals themselves.
int valueDecimals(int index) { return index == 15 || index == 16 ? 0 : 2; }

// This and the name and unit helpers below escape their text, so callers put the result into a
// cell as it is. Escaping it a second time would show the entities as text.
QString nationalName(int index) { return XmlEscape(NationalNutrientName(index)); }
QString perKgUnit(int index) { return XmlEscape(NationalNutrientUnit(index)) + QStringLiteral("/kg"); }
QString displayName(const char *name) { return XmlEscape(GlobalNutrientOrganizer().GetName(QLatin1String(name))); }

// Takes the extra nutrient's own number, counted from 0, and not its analysis index: the complete
// page pairs number 0 with index 24 and number 8 with index 32.
QString extraName(int number) { return XmlEscape(ExtraNutrientName(country(), number)); }

bool showInRation(int index)
{
    // An index outside the table counts as not shown, so a table with fewer entries than the 24
    // standard nutrients hides the rest and is never read past its end.
    return index >= 0 && index < int(nationalTables().UseNutrientInRation.size()) &&
           nationalTables().UseNutrientInRation[index];
}

// Page head, caption with the feed's name and today's date, and the colour legend.
QString feedPageStart(const TFor &feed)
{
    return QString(HTMLPageHead) + TagCaptionLine(feed.Fornavn(), today()) + SourceLegendAsHTML(feed);
}

QString dryMatterRow(const TFor &feed, int emptyCells)
{
    // The row starts with two filled cells, and emptyCells tops it up to the table's width: 1 on
    // the three-column short page, 2 on the four-column complete page.
    QString row =
        RowBegin + leftCell(feedxmltexts::PercentDryMatter) + centerCell(FloatToFixedText(2, 0, feed.TorrStoff()));
    for (int i = 0; i < emptyCells; ++i)
        row += EmptyCell;
    return row + HtmlRowEnd();
}

}  // namespace

QString FontColor(const TFor &feed, int index)
{
    // The source flag is asked for only when the feed belongs to the own-feed class. An analysed
    // value leaves the switch and ends in black, the same as a value of any other feed.
    if (IForKlasse(EgetforKategorier, feed.Fortype())) {
        switch (feed.GetNutrAn(index)) {
        case TNutrientAnalyse::Analysed: break;
        case TNutrientAnalyse::Templated: return QStringLiteral("<font color=\"grey\">");
        case TNutrientAnalyse::Userdefined: return QStringLiteral("<font color=\"green\">");
        }
    }
    return QStringLiteral("<font color=\"black\">");
}

QString SourceLegendAsHTML(const TFor &feed)
{
    return IForKlasse(EgetforKategorier, feed.Fortype()) ? AnalysisSourceLegendHtml(TFeedSource::ownersource)
                                                         : QString();
}

// Walks the standard nutrients in index order and writes name, value and unit for those the
// national tables show. The feed must have its analysis values, as Analyser() is dereferenced at
// once.
QString GetAnalyserAsHTML(const TFor &feed)
{
    const TAnalyseArray &values = *feed.Analyser();
    QString html = feedPageStart(feed);
    html += HtmlTableBegin() + HtmlHeaderRowBegin() + QStringLiteral("<th width=\"60%\" align=\"left\">") +
            feedxmltexts::Nutrient + QStringLiteral("</th>") +
            QStringLiteral("<th width=\"20%\" align=\"center\"> </th>") +
            QStringLiteral("<th width=\"20%\" align=\"center\"> </th>") + HtmlRowEnd();
    html += dryMatterRow(feed, 1);
    for (int i = 0; i <= LastStandardIndex; ++i) {
        if (!showInRation(i))
            continue;
        // Being unknown goes before the source colour: the row turns grey and the figure is
        // replaced by the word for unknown, so that a stored number is not taken for a real one.
        const bool unknown = NutrientUnknown(feed, i);
        const QString colour = unknown ? UnknownColour : FontColor(feed, i);
        html += RowBegin + leftCell(colour + nationalName(i)) +
                centerCell(colour +
                           (unknown ? UnknownText() : FloatToFixedText(3, valueDecimals(i), values.GetAnalyse(i)))) +
                (i == CalciumPhosphorusIndex ? EmptyCell : centerCell(colour + perKgUnit(i))) + HtmlRowEnd();
        // These two are fetched by name and have no turn of their own in this loop. They come
        // after the ration check, so they appear only when the nutrient at index 7 is shown, and
        // they take over the colour of its row.
        if (i == SodiumIndex)
            for (const char *name : {"Potassium", "Chlor"})
                html += RowBegin + leftCell(colour + displayName(name)) +
                        centerCell(colour + FloatToFixedText(3, 2, feed.GetNutrientValue(QLatin1String(name)))) +
                        centerCell(colour + QStringLiteral("g/kg")) + HtmlRowEnd();
    }
    return html + HtmlTableEnd();
}

// Works like the short page but adds a dry matter column and two groups of extra nutrients:
// numbers 1 to 4 above the standard ones, and numbers 0 and 8 at the very end. Every row has four
// cells, so a value that cannot be given still needs an empty cell.
QString GetAnalyserCompleteAsHTML(const TFor &feed)
{
    const TAnalyseArray &values = *feed.Analyser();
    const double dm = feed.TorrStoff();
    // Dry matter is a percentage, so a content of 44 per kilo of feed at 88 percent dry matter is
    // 44 * 100 / 88 = 50 per kilo of dry matter. Call it only when dm is above 0, as the rows
    // below do; otherwise it would divide by zero.
    const auto perDM = [dm](double value) { return value * 100.0 / dm; };

    QString html = feedPageStart(feed);
    html += HtmlTableBegin() + HtmlHeaderRowBegin() + QStringLiteral("<th width=\"55%\" align=\"left\">") +
            feedxmltexts::Nutrient + QStringLiteral("</th>") + QStringLiteral("<th width=\"15%\" align=\"center\">") +
            feedxmltexts::PerKgVoeder + QStringLiteral("</th>") +
            QStringLiteral("<th width=\"15%\" align=\"center\">") + feedxmltexts::PerKgDrogeStof +
            QStringLiteral("</th>") + QStringLiteral("<th width=\"20%\" align=\"center\"> </th>") + HtmlRowEnd();
    html += dryMatterRow(feed, 2);
    html += Separator4;

    // Fibre, starch, fat and sugar.
    for (int k = 1; k <= 4; ++k) {
        if (!nationalTables().UseExtraNutrient[k])
            continue;
        // k is the extra nutrient's number, which picks its switch and its name. Its value and
        // source flag sit at the analysis index, counted on from FirstExtraNutrient.
        const int index = FirstExtraNutrient + k;
        const QString colour = FontColor(feed, index);
        const double value = values.GetAnalyse(index);
        html += RowBegin + leftCell(colour + extraName(k)) + centerCell(colour + FloatToFixedText(3, 0, value)) +
                (dm > 0 ? centerCell(colour + FloatToFixedPadded(8, 0, perDM(value))) : EmptyCell) +
                centerCell(colour + QStringLiteral("g/kg")) + HtmlRowEnd();
    }
    html += Separator4;

    for (int i = 0; i <= LastStandardIndex; ++i) {
        if (!showInRation(i))
            continue;
        const bool unknown = NutrientUnknown(feed, i);
        const QString colour = unknown ? UnknownColour : FontColor(feed, i);
        const int decimals = valueDecimals(i);
        const double value = values.GetAnalyse(i);
        // The cell stays empty when there is no dry matter to divide by. An unknown value repeats
        // its text here. The calcium-phosphorus figure is shown unconverted, because a ratio of
        // two contents is the same per kilo of feed and per kilo of dry matter; for that reason it
        // has no unit either.
        QString perDMCell = EmptyCell;
        if (unknown)
            perDMCell = centerCell(colour + UnknownText());
        else if (dm > 0)
            perDMCell =
                centerCell(colour + (i == CalciumPhosphorusIndex ? FloatToFixedText(2, decimals, value)
                                                                 : FloatToFixedText(3, decimals, perDM(value))));
        html += RowBegin + leftCell(colour + nationalName(i)) +
                centerCell(colour + (unknown ? UnknownText() : FloatToFixedText(3, decimals, value))) + perDMCell +
                (i == CalciumPhosphorusIndex ? EmptyCell : centerCell(colour + perKgUnit(i))) + HtmlRowEnd();
        if (i == SodiumIndex)
            for (const char *name : {"Potassium", "Chlor"}) {
                // Read once, as both columns need it. The dry matter column has one decimal here,
                // against two for the feed itself.
                const double v = feed.GetNutrientValue(QLatin1String(name));
                html += RowBegin + leftCell(colour + displayName(name)) +
                        centerCell(colour + FloatToFixedText(3, 2, v)) +
                        (dm > 0 ? centerCell(colour + FloatToFixedPadded(8, 1, perDM(v))) : EmptyCell) +
                        centerCell(colour + QStringLiteral("g/kg")) + HtmlRowEnd();
            }
        // The pairs join an extra nutrient's number, used for its name, with its analysis index,
        // used for its value. Both rows depend on index 23 being shown in the ration and take its
        // colour; UseExtraNutrient is not asked here.
        if (i == LastStandardIndex)
            for (const auto &[number, index] : {std::pair{0, BiotinIndex}, std::pair{8, VitaminCIndex}}) {
                const double v = values.GetAnalyse(index);
                html += QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td Align=\"left\">") + colour + extraName(number) +
                        QStringLiteral("</td>") + centerCell(colour + FloatToFixedText(3, 1, v)) +
                        (dm > 0 ? centerCell(colour + FloatToFixedText(3, 1, perDM(v))) : EmptyCell) +
                        centerCell(colour + QStringLiteral("mg/kg")) + HtmlRowEnd();
            }
    }
    return html + HtmlTableEnd();
}

QString GetFeedPricesAsHTML(const TForListe &list)
{
    QString html = QString(HTMLPageHead) + TagCaptionLine(list.ForlisteNavn(), today());
    html += HtmlTableBegin() + HtmlHeaderRowBegin() + QStringLiteral("<th width=\"60%\" align=\"left\">") +
            feedtexts::Voedernaam + QStringLiteral("</th>") + QStringLiteral("<th width=\"40%\" align=\"center\">") +
            XmlEscape(CurrencySymbol(country())) + QStringLiteral("/kg") + QStringLiteral("</th>") + HtmlRowEnd();
    // Feeds come in the list's own order and none is left out, so a feed with price 0 still has
    // its row.
    for (const TFor *feed : list.Liste())
        html += RowBegin + leftCell(XmlEscape(feed->Fornavn())) + centerCell(FloatToFixedPadded(8, 2, feed->Pris())) +
                HtmlRowEnd();
    return html + HtmlTableEnd();
}

// Asks the list for the content per kilo of the whole mixture, nutrient by nutrient, under the
// names in OldAnalysisNames. A change in the order of those names would put figures beside the
// wrong nutrient, since the shown name comes from the same index.
QString GetFeedMixAnalysisAsHTML(const TForListe &list)
{
    QString html = HtmlTableBegin() + HtmlHeaderRowBegin() + QStringLiteral("<th width=\"60%\" align=\"left\">") +
                   feedxmltexts::Nutrient + QStringLiteral("</th>") +
                   QStringLiteral("<th width=\"20%\" align=\"center\"> </th>") +
                   QStringLiteral("<th width=\"20%\" align=\"center\"> </th>") + HtmlRowEnd();
    html += RowBegin + leftCell(feedtexts::DrogeStof) +
            centerCell(FloatToFixedPadded(8, 2, list.BlandingsTorrstoff())) +
            QStringLiteral("<td Align=\"center\">%</td>") + HtmlRowEnd();
    // Here all 24 standard nutrients get a row; the ration switch that filters the feed pages is
    // not asked.
    for (int i = 0; i <= LastStandardIndex; ++i)
        html += RowBegin + leftCell(nationalName(i)) +
                centerCell(FloatToFixedPadded(8, 2, list.InnholdPrKilo(QLatin1String(OldAnalysisNames[i])))) +
                centerCell(perKgUnit(i)) + HtmlRowEnd();
    html += Separator3;
    // Starts at number 0 and covers all the extra nutrients that are switched on, unlike the
    // complete feed page, which lists 1 to 4 first and 0 and 8 last.
    for (int k = 0; k < ExtraNutrientCount; ++k) {
        if (!nationalTables().UseExtraNutrient[k])
            continue;
        html += RowBegin + leftCell(extraName(k)) +
                centerCell(FloatToFixedPadded(
                    8, 2, list.InnholdPrKilo(QLatin1String(OldAnalysisNames[FirstExtraNutrient + k])))) +
                QStringLiteral("<td Align=\"center\">g/kg</td>") + HtmlRowEnd();
    }
    return html + Separator3 + HtmlTableEnd();
}

QString GetFeedMixRecipeAsHTML(const TForListe &list)
{
    // The same total serves the heading and each feed's share, so the percentages refer to the
    // kilos shown above them.
    const double total = list.KiloFormiddelTotalt();
    QString html = TagCaptionLine(list.ForlisteNavn(), today()) + QStringLiteral("<br>") + feedxmltexts::Voederkosten +
                   FloatToFixedPadded(8, nationalTables().CurrencyDecimals, list.RasjonsPris()) +
                   XmlEscape(CurrencySymbol(country())) + QStringLiteral("/kg") + QStringLiteral("<br>") +
                   QStringLiteral("<hr>");
    html += HtmlTableBegin() + HtmlHeaderRowBegin() + QStringLiteral("<th width=\"40%\" align=\"left\">") +
            feedtexts::Voedermix + FloatToFixedPadded(7, 2, total) + QStringLiteral(" kg") + QStringLiteral("</th>") +
            QStringLiteral("<th width=\"15%\" align=\"center\">%</th>") +
            QStringLiteral("<th width=\"15%\" align=\"center\">kg</th>") + HtmlRowEnd();
    for (const TFor *feed : list.Liste()) {
        // Written as a negated comparison so that a value that is not a number is skipped too,
        // along with zero and negative kilos.
        if (!(feed->TildeltKg() > 0))
            continue;
        // With 2 kg in a mixture of 8 kg the share is 2 * 100 / 8 = 25 percent. A total of 0 gives
        // 0 instead of a division by zero.
        html += RowBegin + leftCell(XmlEscape(feed->Fornavn())) +
                centerCell(FloatToFixedPadded(8, 2, total != 0 ? feed->TildeltKg() * 100.0 / total : 0.0)) +
                centerCell(FloatToFixedPadded(8, 2, feed->TildeltKg())) + HtmlRowEnd();
    }
    return html + HtmlTableEnd();
}

// Lines already in the caller's list stay in front, so the header should be asked for only when
// the list is still empty: an XML declaration must come first in its document.
void FeedlistAsVendrelXML(const TForListe &list, bool addHeader, QStringList &lines)
{
    if (addHeader)
        lines << QString(XMLHeaderLine);
    lines << QStringLiteral("<FeedList> ");
    for (const TFor *feed : list.Liste())
        lines << feed->TforAsTFeedXML(false);
    lines << QStringLiteral("</FeedList> ");
}

QString GetFornummerinfo(const TForListe &list)
{
    constexpr int MaxListed = 20;
    QStringList numbered;
    for (const TFor *feed : list.Liste()) {
        // The limit works on the order of the list, before sorting: the first 20 different entries
        // are kept, which need not be the 20 lowest numbers.
        if (feed->Fornummer() == 0 || numbered.size() >= MaxListed)
            continue;
        const QString entry = QString::number(feed->Fornummer()) + QStringLiteral(" = ") + feed->Fornavn();
        // A sorted list that ignores an entry it already holds (compared without case).
        if (!numbered.contains(entry, Qt::CaseInsensitive))
            numbered << entry;
    }
    // Entries are compared as text, not as numbers, so "10 = ..." comes before "9 = ...".
    std::sort(numbered.begin(), numbered.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList lines;
    lines << list.ForlisteNavn() << numbered;
    // Counts the list's name as well as the entries, which is why 1 is taken off below: a name and
    // 3 entries make 4 lines and are reported as 3.
    const int listed = int(lines.size());
    lines << QStringLiteral("#Totalfeeds in list = ") + QString::number(list.AntallFor());
    lines << QStringLiteral("Number of feeds with fornummer <> 0 ") +
                 (listed > MaxListed ? QStringLiteral("> 21") : QStringLiteral("= ") + QString::number(listed - 1));
    return lines.join(QStringLiteral("\r\n"));
}

QString ReportTemplatefeeds(const TForListe &list)
{
    QStringList lines;
    for (const TFor *feed : list.Liste()) {
        if (feed->Fornummer() == 0)
            continue;
        // Puts the number that belongs to the feed's template beside the number stored in the
        // feed, so that a difference between the two can be seen on one line.
        const TFeedTemplate feedTemplate = feed->Feed().FeedTemplate();
        lines << feed->Feed().FeedName() + QStringLiteral("  FeedTemplate = ") + FeedTemplateToText(feedTemplate) +
                     QStringLiteral("  FFeed-Fornummer = ") + QString::number(TemplatePictureNumber(feedTemplate)) +
                     QStringLiteral("  TFor-Fornummer = ") + QString::number(feed->Fornummer());
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace havrion
