#include "horses/rasjonsrapport.h"

#include <cmath>

#include "feeds/feedtexts.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/rasjonsgrafikk.h"
#include "horses/rationview.h"

namespace havrion {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kRule = QStringLiteral("<br><hr size=\"2\" noshade>");
const QString kBreak = QStringLiteral("<P CLASS=\"breakhere\">");

QString esc(const QString &text) { return XmlEscape(text); }

// The grey mark after a figure that rests on figures the feeds do not have.
QString unknownMark() { return QStringLiteral(" <font color=\"grey\">") + UnknownValueMark() + QStringLiteral("</font>"); }

// The mark for the nutrient (by its key) when its sum rests on unknown figures.
QString unknownMarkOf(const RationReportData &d, const QString &key)
{
    return d.restsOnUnknown(key) ? unknownMark() : QString();
}

// A comment's note naming the feeds whose figure of the nutrient is unknown, in grey on a
// line of its own; empty when the sum rests on none.
QString unknownNote(const QStringList &feeds)
{
    if (feeds.isEmpty())
        return {};
    return QStringLiteral("<br><font color=\"grey\">") + esc(UnknownFeedsNote(feeds)) + QStringLiteral("</font>");
}

QString standardKey(int index) { return QLatin1String(OldAnalysisNames[size_t(index)]); }

// A deviation the report shows (red, starred): a sum that rests on unknown figures deviates
// only when it is known to be too much, as the ration page's nutrient list shows it.
bool shownDeviating(const RationReportData &d, int i)
{
    return NutrientLineShadeOf(d.avvik[size_t(i)], d.restsOnUnknown(standardKey(i)), d.resultat[size_t(i)],
                               d.behov[size_t(i)]) == NutrientLineShade::Deviates;
}

// Sodium short of its requirement, known to be short (not resting on unknown figures).
bool tooLittleSalt(const RationReportData &d)
{
    return d.avvik[7] && d.balanse[7] < 0.0 && !d.restsOnUnknown(standardKey(7));
}

// The line that names the nutrients resting on unknown figures.
QString unknownValuesLine(const RationReportData &d)
{
    return QStringLiteral("<p><font color=\"grey\">") + esc(d.unknownValuesText) + QStringLiteral("</font></p>");
}

// A block built as a line list: every line ends with CR LF.
class LineList {
public:
    LineList &operator<<(const QString &line)
    {
        m_text += line;
        m_text += kCrLf;
        return *this;
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

QString trimmedPadded(int width, int decimals, double value)
{
    return FloatToFixedPadded(width, decimals, value).trimmed();
}

// Cell attributes of a row in the colour.
QString cellAttributes(bool red)
{
    return QStringLiteral(" Align=\"center\"><font color=") +
           (red ? QStringLiteral("\"red\"") : QStringLiteral("\"black\"")) + QLatin1Char('>');
}

QString cell(const QString &o, const QString &text)
{
    return QStringLiteral("<td") + o + text + QStringLiteral("</td>");
}

// A header cell of the report's tables. Its words never break: the column is at least as
// wide as its heading, also in a narrow report view that would otherwise break a word
// anywhere to keep the column's share of the width.
QString headerCell(const QString &attributes, const QString &text)
{
    return QStringLiteral("<th ") + attributes + QStringLiteral(" style=\"white-space:nowrap\">") + text +
           QStringLiteral("</th>");
}

const QString kEmptyLastCell = QStringLiteral("<td>&nbsp;</td></tr>");

// The nutrient row without its last cell (as separate lines).
QStringList nutrientRowLines(const RationReportData &d, int i)
{
    const bool red = shownDeviating(d, i);
    const QString o = cellAttributes(red);
    const int p = (i == 0 || i == 1) ? 3 : 2;
    const QString r = FloatToFixedText(p, 1, d.behov[size_t(i)]);
    const QString in = FloatToFixedText(p, 1, d.resultat[size_t(i)]);
    const QString balance = FloatToFixedText(p, 1, TextToFloat(in) - TextToFloat(r));
    return {QStringLiteral("<tr bgcolor=\"#FFFFFF\">"),
            QStringLiteral("<td Align=\"left\"><font color=") +
                (red ? QStringLiteral("\"red\"") : QStringLiteral("\"black\"")) + QLatin1Char('>') +
                esc(d.names[size_t(i)]) + (red ? QStringLiteral("*") : QString()) + QStringLiteral("</td>"),
            cell(o, esc(d.units[size_t(i)])),
            cell(o, r),
            cell(o, in + unknownMarkOf(d, standardKey(i))),
            cell(o, balance)};
}

// The share of the requirement, with the intake's mark when the intake rests on unknown figures.
QString percentageCell(const QString &o, double requirement, double intake, const QString &mark)
{
    if (requirement == 0.0)
        return kEmptyLastCell;
    return QStringLiteral("<td") + o + FloatToFixedText(2, 0, intake / requirement * 100.0) + mark +
           QStringLiteral("</td></tr>");
}

// Steps shared by both nutrient tables: anchor, title bar and header row.
QStringList nutrientTableHead(bool commentColumn)
{
    QStringList lines{
        QStringLiteral("<a name=\"StartShow\"></a>"),
        HtmlTitleBar(horsetexts::RequirementOf + QLatin1Char(' ') + LowerFirst(horsetexts::Nutrients), QString()),
        HtmlTableBegin() + HtmlHeaderRowBegin(),
        // 22 % rather than 21 %: with the unit's 10 % and four columns of 17 % the header
        // cells then share the whole width of the table, which they otherwise fall 1 % short of.
        headerCell(QStringLiteral("width=\"22%\" align=\"left\""), feedxmltexts::Nutrient),
        headerCell(QStringLiteral("width=\"10%\" align=\"center\""), horsetexts::Eenheid)};
    const QString column = QStringLiteral("width=\"17%\" align=\"center\"");
    for (const QString &word : {horsetexts::Behoefte, horsetexts::Opname, horsetexts::Balance})
        lines << headerCell(column, word);
    lines << headerCell(column, commentColumn ? horsetexts::Comment : QStringLiteral("%"));
    lines << HtmlRowEnd();
    return lines;
}

bool anyDeviation(const RationReportData &d)
{
    for (int i = 0; i < 24; ++i)
        if (shownDeviating(d, i))
            return true;
    return false;
}

// The nutrient table lines (steps 5 to 7 of the sheet), for the sheet or the extended sheet.
QStringList nutrientTableLines(const RationReportData &d, bool extended)
{
    const bool comments = extended && !d.showPercentageDeviation;
    QStringList lines = nutrientTableHead(comments);
    for (int i = 0; i < 24; ++i) {
        if (!d.useInRation[size_t(i)] || i == 6)
            continue;
        lines << nutrientRowLines(d, i);
        const QString o = cellAttributes(shownDeviating(d, i));
        if (!comments) {
            lines << percentageCell(o, d.behov[size_t(i)], d.resultat[size_t(i)], unknownMarkOf(d, standardKey(i)));
        } else {
            QString comment = horsetexts::Ok;
            if (d.avvik[size_t(i)])
                comment = d.resultat[size_t(i)] > d.behov[size_t(i)] ? horsetexts::TeVeel : horsetexts::TeWeinig;
            // Too little of a sum that rests on unknown figures is not known to be too little.
            if (d.restsOnUnknown(standardKey(i)) && comment != horsetexts::TeVeel)
                comment = feedtexts::OnbekendeWaarden;
            lines << QStringLiteral("<td") + o + comment + QStringLiteral("</td></tr>");
        }
        if (i == 7) {
            lines << InsertNutrientLineInForplanTable(d, QStringLiteral("Potassium"), extended);
            lines << InsertNutrientLineInForplanTable(d, QStringLiteral("Chlor"), extended);
        }
    }
    lines << HtmlTableEnd();
    if (anyDeviation(d)) {
        lines << (extended ? QStringLiteral("<font color=\"red\" face=\"Arial\" size =\"2\">")
                           : QStringLiteral("<font color=\"red\" font face=\"Arial\" size =\"2\">")) +
                     horsetexts::OutsideOptimum + QStringLiteral("</font><br>");
    }
    return lines;
}

}  // namespace

double DCABBalance(double sodium, double potassium, double chlor, double sulphur)
{
    return (sodium / 23.0 + potassium / 39.1 - (chlor / 35.5 + sulphur / 16.0)) * 1000.0;
}

double DCABBalance(const RationReportData &d)
{
    return DCABBalance(d.amount(QStringLiteral("Sodium")), d.amount(QStringLiteral("Potassium")),
                       d.amount(QStringLiteral("Chlor")), d.amount(QStringLiteral("Sulphur")));
}

int StarchMeals(double starchGrams, double weight)
{
    if (weight <= 0.0)
        return 0;
    return RoundHalfEven(starchGrams / (1.5 * weight) + 0.5);
}

QString FeedAllocationTableHTML(const RationReportData &d)
{
    QString right = QStringLiteral(" ");
    if (d.rasjonsPris != 0.0)
        right += UpperFirst(feedxmltexts::Voederkosten) + QStringLiteral(": ") +
                 FloatToFixedPadded(6, 2, d.rasjonsPris) + QLatin1Char(' ') + d.currencySymbol + feedxmltexts::PerDag;
    LineList lines;
    lines << HtmlTitleBar(foundationtexts::Rantsoen, right) << HtmlTableBegin() << HtmlHeaderRowBegin()
          << headerCell(QStringLiteral("width=\"70%\" colspan=\"3\" align=\"center\""), horsetexts::FeedsAndConditions)
          << headerCell(QStringLiteral("width=\"30%\" align=\"center\""),
                        feedxmltexts::Voederkosten + QStringLiteral("/kg"))
          << HtmlRowEnd();
    for (const RationFeedLine &feed : d.feeds) {
        lines << QStringLiteral("<tr bgcolor=#FFFFFF>")
              << QStringLiteral("<td>") + esc(feed.name) + QStringLiteral("</td>");
        if (feed.supplement) {
            lines << QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(5, 0, feed.kg * 1000.0) +
                         QStringLiteral("</td>")
                  << QStringLiteral("<td align=\"center\"> g </td>");
        } else {
            lines << QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(5, 2, feed.kg) +
                         QStringLiteral("</td>")
                  << QStringLiteral("<td align=\"center\"> kg </td>");
        }
        lines << QStringLiteral("<td align=\"center\">") + FloatToFixedPadded(6, 2, feed.pricePerKg) +
                     QStringLiteral("</td>")
              << QStringLiteral("</tr>");
    }
    if (tooLittleSalt(d))
        lines << QStringLiteral("<tr bgcolor=#FFFFFF><td colSpan=4>") + horsetexts::TooLittleSalt +
                     QStringLiteral("</td></tr>");
    lines << HtmlTableEnd();
    return lines.text();
}

QString InsertNutrientLineInForplanTable(const RationReportData &d, const QString &NutrientName, bool IsExtended)
{
    double nrc = 0.0, upper = 0.0;
    QString name;
    if (NutrientName == QLatin1String("Potassium")) {
        nrc = d.nrcPotassium;
        upper = 100.0 * nrc;
        name = d.potassiumName;
    } else if (NutrientName == QLatin1String("Chlor")) {
        nrc = d.nrcChlor;
        upper = 4.0 * nrc;
        name = d.chlorName;
    } else {
        return {};
    }
    const double r = TextToFloat(FloatToFixedText(3, 1, nrc));
    const double a = d.amount(NutrientName);
    const double balance = TextToFloat(FloatToFixedText(3, 1, a - nrc));
    const bool red = !(a > 0.8 * r) || a >= upper;
    const QString o = cellAttributes(red);
    QString row = QStringLiteral("<tr bgcolor=\"#FFFFFF\">") + QStringLiteral("<td Align=\"left\"><font color=") +
                  (red ? QStringLiteral("\"red\"") : QStringLiteral("\"black\"")) + QLatin1Char('>') + esc(name) +
                  (red ? QStringLiteral("*") : QString()) + QStringLiteral("</td>") + cell(o, QStringLiteral("g")) +
                  cell(o, FloatToFixedText(3, 1, r)) + cell(o, FloatToFixedText(3, 1, a) + unknownMarkOf(d, NutrientName)) +
                  cell(o, FloatToFixedText(3, 1, balance));
    if (r == 0.0)
        row += kEmptyLastCell;
    else if (!IsExtended || d.showPercentageDeviation)
        row += QStringLiteral("<td") + o + FloatToFixedText(2, 0, a / r * 100.0) + unknownMarkOf(d, NutrientName) +
               QStringLiteral("</td></tr>");
    else
        row += QStringLiteral("<td") + o +
               (red && balance > 0.0         ? horsetexts::TeVeel
                : d.restsOnUnknown(NutrientName) ? feedtexts::OnbekendeWaarden
                : red                        ? horsetexts::TeWeinig
                                             : horsetexts::Ok) +
               QStringLiteral("</td></tr>");
    return row;
}

QString NutrientAmountsTableAsHtml(const RationReportData &d)
{
    LineList lines;
    for (const QString &line : nutrientTableLines(d, true))
        lines << line;
    lines << kBreak;
    return lines.text();
}

QString NutrientHelpComment(const QStringList &lines, const QString &key)
{
    qsizetype at = 0;
    while (at < lines.size() && !lines[at].contains(key))
        ++at;
    if (at >= lines.size())
        return {};
    QString comment;
    for (++at; at < lines.size(); ++at) {
        const QString &line = lines[at];
        if (line.isEmpty() || line.startsWith(QLatin1Char('+')) || line.startsWith(QLatin1Char('-')))
            break;
        if (line == QLatin1String("#"))
            continue;
        comment += QLatin1Char(' ') + (line.startsWith(QLatin1Char('#')) ? line.mid(1) : line);
    }
    return comment;
}

QString NutrientCommentsHTML(const RationReportData &d)
{
    if (!anyDeviation(d) || !d.helpFileFound)
        return {};
    QString page;
    for (int k = 0; k < 10; ++k)
        AddHtmlLine(page, QStringLiteral("<br>"));
    AddHtmlLine(page, QStringLiteral("<font face=\"Arial\" size=\"4\">"));
    AddHtmlLine(page, esc(d.horseName) + QStringLiteral(":  ") + horsetexts::Comment + QLatin1Char(' ') +
                          LowerFirst(foundationtexts::Rantsoen) + QLatin1Char(' ') + esc(d.todayText));
    AddHtmlLine(page, QStringLiteral("</font>"));
    AddHtmlLine(page, HtmlTableBegin() + HtmlHeaderRowBegin());
    AddHtmlLine(page, headerCell(QStringLiteral("width=\"20%\" align=\"left\""), feedxmltexts::Nutrient));
    AddHtmlLine(page, headerCell(QStringLiteral("width=\"80%\" align=\"left\""), horsetexts::Comment));
    AddHtmlLine(page, HtmlRowEnd());
    for (int i = 0; i < 24; ++i) {
        if (!d.avvik[size_t(i)])
            continue;
        const bool tooLittle = d.behov[size_t(i)] >= d.resultat[size_t(i)];
        // No advice on too little of a sum that rests on unknown figures.
        if (tooLittle && d.restsOnUnknown(standardKey(i)))
            continue;
        const QString key = (tooLittle ? QStringLiteral("-") : QStringLiteral("+")) + d.names[size_t(i)];
        AddHtmlLine(page, QStringLiteral("<tr bgcolor=\"#FFFFFF\">"));
        AddHtmlLine(page, QStringLiteral("<td Align=\"left\">") +
                              (tooLittle ? horsetexts::TeWeinig : horsetexts::TeVeel) + QLatin1Char(' ') +
                              esc(d.names[size_t(i)]) + QStringLiteral("</td>"));
        AddHtmlLine(page, QStringLiteral("<td Align=\"left\">") + esc(NutrientHelpComment(d.helpFileLines, key)) +
                              QStringLiteral("</td></tr>"));
    }
    AddHtmlLine(page, HtmlTableEnd());
    return page;
}

namespace {

// Page head and title bar of both ration sheets.
QString sheetStart(const RationReportData &d)
{
    QString page;
    AddHtmlLine(page, HtmlHeadWithStyle());
    AddHtmlLine(
        page, HtmlTitleBarWithRule(foundationtexts::Rantsoen + QLatin1Char(' ') + d.changedDateTimeText, d.horseName));
    return page;
}

// The nutrient comments when asked for, and the page end.
void finishSheet(QString &page, const RationReportData &d, bool NutrientErrorTextIncluded)
{
    if (NutrientErrorTextIncluded)
        page += NutrientCommentsHTML(d);
    AddHtmlLine(page, HtmlDocumentEnd());
}

}  // namespace

QString ForplanAsHTML(const RationReportData &d, bool NutrientErrorTextIncluded)
{
    QString page = sheetStart(d);
    AddHtmlLine(page, FeedAllocationTableHTML(d));
    AddHtmlLine(page, kRule);
    AddHtmlLine(page, HtmlTitleBar(horsetexts::GegevensOver, QStringLiteral(" ")));
    AddHtmlLine(page, d.statusHtml);
    AddHtmlLine(page, kRule);
    for (const QString &line : nutrientTableLines(d, false))
        AddHtmlLine(page, line);
    AddHtmlLine(page, QStringLiteral("<br>"));
    AddHtmlLine(page, d.headerBlock);
    AddHtmlLine(page, kBreak);
    finishSheet(page, d, NutrientErrorTextIncluded);
    return page;
}

QString ForplanExtendedAsHTML(const RationReportData &d, bool NutrientErrorTextIncluded)
{
    QString page = sheetStart(d);
    if (!d.consultantMessageHtml.isEmpty()) {
        AddHtmlLine(page, d.consultantMessageHtml);
        AddHtmlLine(page, QStringLiteral("<br>"));
    }
    const QString br = QStringLiteral("<br>");
    for (const QString &piece : {br, FeedAllocationTableHTML(d), br, NutrientAmountsTableAsHtml(d)})
        AddHtmlLine(page, piece);
    if (!d.unknownValuesText.isEmpty())
        AddHtmlLine(page, unknownValuesLine(d));
    for (const QString &piece :
         {br, RationIngredientsInfoHTML(d), br, HtmlTitleBar(horsetexts::GegevensOver, QStringLiteral(" ")),
          d.statusHtml, br, d.headerBlock, kBreak})
        AddHtmlLine(page, piece);
    finishSheet(page, d, NutrientErrorTextIncluded);
    return page;
}

namespace {

const QString &kBodyWeight = horsetexts::LichGewicht;
const QString kContentOk = QStringLiteral("Inhoud OK");
const QString &kRatio = horsetexts::Verhouding;

// Nutrient 6 is the calcium to phosphorus ratio itself, and every national table names it so
// ("Ca/P verhouding", "Ca/P ratio"): its name stands without a second ratio word.
QString caPRatioName(const RationReportData &d) { return esc(d.names[6]); }

double perKg(const RationReportData &d, double value) { return d.vekt > 0.0 ? value / d.vekt : 0.0; }

// " (value unit/kg body weight).<BR>"
QString perKgNote(const RationReportData &d, double value, const QString &unit)
{
    return QStringLiteral(" (") + trimmedPadded(6, unit == QLatin1String("mg") ? 2 : 1, perKg(d, value)) +
           QLatin1Char(' ') + unit + QStringLiteral("/kg ") + LowerFirst(kBodyWeight) + QStringLiteral(").<BR>");
}

enum class CommentStyle { Black, BlackShortfall, Red };

QString commentCell(CommentStyle style, const QString &text)
{
    switch (style) {
    case CommentStyle::Red:
        return QStringLiteral("<td align=\"left\" ><font color=\"red\">") + text + QStringLiteral("</td>");
    case CommentStyle::BlackShortfall:
        return QStringLiteral("<td align=\"left\" ><font color=\"black\">") + text + QStringLiteral("</td>");
    case CommentStyle::Black: break;
    }
    return QStringLiteral("<td align=\"left\">") + text + QStringLiteral("</td>");
}

QString gramsAmount(double grams) { return QString::number(RoundHalfEven(grams / 10.0) * 10) + QStringLiteral(" g"); }

QString fibreComment(const RationReportData &d, double fibre, const QString &unknown)
{
    const double limit =
        (d.kategori == TDyreKategori::Vedlikehold || (d.kategori == TDyreKategori::Drektig && d.pregnancyMonth <= 8))
            ? 3.5
            : 4.0;
    const double roughagePerKg = perKg(d, d.roughageFibre);
    const double totalPerKg = perKg(d, fibre);
    const QString suffix = QStringLiteral(" g/kg ") + LowerFirst(kBodyWeight) + QStringLiteral(").<BR>");
    // Too little of a sum that rests on unknown figures is not known to be too little.
    if (roughagePerKg < 3.0 && !d.roughageFibreUnknownFeeds.isEmpty())
        return commentCell(CommentStyle::Black, esc(UnknownFeedsNote(d.roughageFibreUnknownFeeds)));
    if (roughagePerKg < 3.0)
        return commentCell(CommentStyle::BlackShortfall,
                           QStringLiteral("Te weinig Ruwe Celstof vanuit ruwvoer") + QStringLiteral(" (") +
                               trimmedPadded(6, 1, roughagePerKg) + suffix +
                               QStringLiteral("het rantsoen moet voorzien in tenminste 3 gram ruwe cesltof per kg "
                                              "lichaamsgewicht uit hooi en ander ruwvoer. Geef meer ruwvoer!"));
    if (totalPerKg >= limit)
        return commentCell(CommentStyle::Black, QStringLiteral("Voldoende") + QLatin1Char(' ') +
                                                    perKgNote(d, fibre, QStringLiteral("g")) +
                                                    QStringLiteral("het totale ruwe celstof gehalte is OK.") + unknown);
    if (!unknown.isEmpty())
        return commentCell(CommentStyle::Black, esc(UnknownFeedsNote(d.unknownFeeds.value(QStringLiteral("Fibre")))));
    QString advice = QStringLiteral(
        "Het rantsoen van dit paard moet meer dan 4 gram ruwe celstof per kg lichaamsgewicht bevatten. De "
        "voorziening van ruwe celstof vanuit ruwvoer is OK (> 3g). Geef een rantsoen met meer ruwe celstof-rijke "
        "voeders");
    if (limit != 4.0)
        advice.replace(advice.indexOf(QLatin1Char('4')), 1, QStringLiteral("3.5"));
    return commentCell(CommentStyle::BlackShortfall, horsetexts::TeWeinig + QStringLiteral(".") + QStringLiteral(" (") +
                                                         trimmedPadded(6, 1, totalPerKg) + suffix + advice);
}

QString starchComment(const RationReportData &d, double starch, const QString &unknown)
{
    const int meals = StarchMeals(starch, d.vekt);
    const QString mealAdvice = meals > 1 ? QStringLiteral("Geef het concentraat en graan in tenminste") +
                                               QLatin1Char(' ') + QString::number(meals) + QLatin1Char(' ') +
                                               LowerFirst(QStringLiteral("Maaltijden"))
                                         : QString();
    const QString note = perKgNote(d, starch, QStringLiteral("g"));
    const double starchPerKg = perKg(d, starch);
    if (starchPerKg >= 5.0)
        return commentCell(
            CommentStyle::Red,
            QStringLiteral("Zeer hoog gehalte van") + QLatin1Char(' ') + note +
                QStringLiteral("Het rantsoen bevat hoeveelheden zetmeel welke gezondheidsproblemen kunnen veroorzaken "
                               "(>5g/kg lich.gewicht). Als het rantsoen in porties verdeeld wordt, mag elke portie bij "
                               "voorkeur niet meer dan 1.5g zetmeel/kg lichaamsgewicht bevatten") +
                QLatin1Char(' ') + mealAdvice + unknown);
    const QString level =
        starchPerKg >= 3.0 ? QStringLiteral("Een hoog gehalte van") : QStringLiteral("Een gemiddeld gehalte van");
    return commentCell(
        CommentStyle::Black,
        level + QLatin1Char(' ') + note +
            QStringLiteral("De hoeveelheid zetmeel is binnen de geadviseerde norm (<5g/kg lich.gewicht)") +
            QLatin1Char(' ') + mealAdvice + unknown);
}

QString fatComment(const RationReportData &d, double fat, const QString &unknown)
{
    const QString note = perKgNote(d, fat, QStringLiteral("g"));
    if (perKg(d, fat) >= 1.5)
        return commentCell(CommentStyle::Red,
                           horsetexts::TeVeel + QLatin1Char(' ') + note +
                               QStringLiteral("Het rantsoen bevat hoge gehalten aan  vet/olie (>1 g/kg lich.gewicht), "
                                              "meer dan de darm verteren kan. Verminder de portie plantaardige olie of "
                                              "ander vetrijk ingredient in het rantsoen") +
                               unknown);
    return commentCell(CommentStyle::Black,
                       kContentOk + QLatin1Char(' ') + note +
                           QStringLiteral("Het gehalte aan vet/olie in het rantsoen ligt binnen de geadviseerde "
                                          "hoeveelheden (<1 g/kg lich.gewicht), en het zal in de vertering niet tot "
                                          "hinder leiden van de overige nütrienten.") +
                           unknown);
}

QString vitaminComment(double amount, const QString &text, const QString &unknown)
{
    if (amount != 0.0)
        return commentCell(CommentStyle::Black, kContentOk + QLatin1Char(' ') + QStringLiteral("<br>") + text + unknown);
    return commentCell(CommentStyle::Black,
                       QStringLiteral("Havrion heeft onvoldoende informatie over dit nütrient in het rantsoen"));
}

QString ratioPart(const QString &a, const QString &b, double value)
{
    return esc(a) + QLatin1Char('/') + esc(b) + QLatin1Char(' ') + kRatio + QStringLiteral(" = ") +
           FloatToFixedText(2, 1, value) + QStringLiteral("<br>");
}

QString ratioLine(const RationReportData &d)
{
    const auto &res = d.resultat;
    QString q;
    if (res[0] > 0.0)
        q += esc(d.names[1]) + QLatin1Char('/') + LowerFirst(QStringLiteral("Energie")) + QStringLiteral(" = ") +
             FloatToFixedText(3, 1, res[1] / res[0]) + QStringLiteral(" g/") + esc(d.units[0]) + QStringLiteral("<br>");
    const QString caP = caPRatioName(d) + QStringLiteral(" = ") + FloatToFixedText(2, 1, d.balanse[6]);
    if (d.avvik[6]) {
        const QString advice =
            res[6] < 1.2
                ? QStringLiteral(
                      "Tussen 1.2 and 1.8 is optimaal. Geef meer Calcium. houd Fosfor tussen normale waarden")
                : QStringLiteral(
                      "Tussen 1.2 en 1.8 is optimaal. Geef minder Calcium. Houd Fosfor tussen normale waarden");
        q += QStringLiteral("<font color=\"red\">") + caP + QStringLiteral(" -  ") + advice +
             QStringLiteral("<font color=\"black\">") + QStringLiteral("<br>");
    } else {
        q += caP + QStringLiteral("<br>");
    }
    if (res[5] > 0.0)
        q += ratioPart(d.names[3], d.names[5], res[3] / res[5]);
    if (res[9] > 0.0) {
        q += ratioPart(d.names[11], d.names[9], res[11] / res[9]);
        q += ratioPart(d.names[10], d.names[9], res[10] / res[9]);
        q += ratioPart(d.names[8], d.names[9], res[8] / res[9]);
    }
    if (d.useExtra[5] || d.useExtra[6] || d.useExtra[7]) {
        const double dcab = DCABBalance(d);
        const QString s = dcab >= 0.0 ? QStringLiteral("+") : QString();
        const double dm = d.amount(QStringLiteral("Total_DM"));
        q += QStringLiteral("<a href=\"") + esc(d.helpUrlBase) + QStringLiteral("#DCAB\">") +
             QStringLiteral("Kation-Anion balans (KAB) in het rantsoen") + QStringLiteral("</a>") +
             QStringLiteral(" = ") + s + FloatToFixedText(2, 0, dcab).trimmed() + QStringLiteral(" mEq/") +
             LowerFirst(QStringLiteral("Dag ")) + QStringLiteral(" ( ") + s +
             FloatToFixedText(2, 1, perKg(d, dcab)).trimmed() + QStringLiteral(" mEq/kg ") + LowerFirst(kBodyWeight) +
             QStringLiteral(".   ") + s + FloatToFixedText(2, 0, dm > 0.0 ? dcab / dm : 0.0).trimmed() +
             QStringLiteral(" mEq/kg ") + LowerFirst(feedtexts::DrogeStof) + QLatin1Char(')');
    }
    return q;
}

}  // namespace

QString RationIngredientsInfoHTML(const RationReportData &d)
{
    LineList lines;
    lines << HtmlTitleBar(QStringLiteral("Rantsoen componenten"), QStringLiteral(" ")) << HtmlTableBegin()
          << HtmlHeaderRowBegin()
          << headerCell(QStringLiteral("width=\"22%\" colspan=\"2\" align=\"left\""), QStringLiteral("Bestanddeel"))
          << headerCell(QStringLiteral("width=\"67%\" align=\"left\""), QStringLiteral("Opmerkingen"))
          << headerCell(QStringLiteral("width=\"11%\" align=\"left\""), horsetexts::Help) << HtmlRowEnd();
    struct Extra {
        int number;
        const char *key;
        const char *anchor;
    };
    static const Extra extras[] = {{1, "Fibre", "#fiber"}, {2, "Starch", "#Starch"}, {4, "Sugar", "#Sugar"},
                                   {3, "Fat", "#fat"},     {0, "Biotin", "#biotin"}, {8, "Vitamin_C", "#VitaminC"}};
    for (const Extra &e : extras) {
        if (!d.useExtra[size_t(e.number)])
            continue;
        const QString name = esc(d.extraNames[size_t(e.number)]);
        const double value = d.amount(QLatin1String(e.key));
        const QString note = unknownNote(d.unknownFeeds.value(QLatin1String(e.key)));
        const bool mg = e.number == 0 || e.number == 8;
        lines << QStringLiteral("<tr bgcolor=#FFFFFF>")
              << (e.number == 2 ? QStringLiteral("<td align=\"left\">") : QStringLiteral("<td>")) + name +
                     QStringLiteral("</td>")
              << QStringLiteral("<td align=\"center\">") +
                     (mg ? FloatToFixedPadded(5, 0, value) + QStringLiteral(" mg") : gramsAmount(value)) +
                     unknownMarkOf(d, QLatin1String(e.key)) + QStringLiteral("</td>");
        switch (e.number) {
        case 1: lines << fibreComment(d, value, note); break;
        case 2: lines << starchComment(d, value, note); break;
        case 4:
            lines << commentCell(CommentStyle::Black,
                                 kContentOk + QLatin1Char(' ') + perKgNote(d, value, QStringLiteral("g")) +
                                     QStringLiteral("het paard heeft een grote capaciteit om suikers te verteren. Wel "
                                                    "dien je het suikeraabod te beperken bij paarden die gevoelig zijn "
                                                    "voor hoefbevangenheid, insulineresistentie") +
                                     note);
            break;
        case 3: lines << fatComment(d, value, note); break;
        case 0:
            lines << vitaminComment(value, QStringLiteral("Het paard verkrijgt normaliter voldoende Biotine vanuit de "
                                                          "dikke darm bacterien. Het is nog steeds gewoongoed om "
                                                          "vitaminen toe te voegen aan commerciele voeders"),
                                    note);
            break;
        default:
            lines << vitaminComment(value, QStringLiteral("Behoefte niet vastgesteld. Het paard produceeert normaliter "
                                                          "voldoende hoeveelheid Vitamine C. Het is nog steeds "
                                                          "gewoongoed om vitaminen toe te voegen aan commerciele "
                                                          "voeders."),
                                    note);
            break;
        }
        lines << QStringLiteral("<td><a href=\"") + esc(d.helpUrlBase) + QLatin1String(e.anchor) +
                     QStringLiteral("\">") + name + QStringLiteral("</a>") + QStringLiteral("</td></tr>");
    }
    lines << QStringLiteral("<tr bgcolor=#FFFFFF><td colSpan=4>") + ratioLine(d) + QStringLiteral("</td></tr>")
          << HtmlTableEnd();
    return lines.text();
}

// The short ration page. Its ration and nutrient tables pad their cells, so that a name, an
// amount and its unit, and the column headings, do not run into each other; the conclusion
// line ends with a line break of its own before the nutrient heading.
QString RationSimpleAsHTML(const RationReportData &d)
{
    const QString tableStyle = QStringLiteral(
        " cellpadding=\"0\" cellspacing=\"0\" border=\"0\" style=\"width:100%;max-width:1000px;border:solid 0px "
        "#cccccc;padding:10px; margin-bottom: 0px;\">");
    QString page = HtmlDocumentHeader() + QStringLiteral("<body>") + QStringLiteral("<table id=\"overskrift\"") +
                   tableStyle + QStringLiteral("<tr>") + QStringLiteral("<td class=\"tittel\"><h2>") +
                   esc(d.horseName) + QStringLiteral("</h2></td>") + QStringLiteral("</tr><tr>") +
                   QStringLiteral("<td colspan=\"3\" class=\"konklusjon\"><h5>") + esc(d.simpleStatusText) +
                   QStringLiteral("</h5></td>") + QStringLiteral("</tr>") + QStringLiteral("</table>");
    page += QStringLiteral("<br><h3>") + foundationtexts::Rantsoen + QLatin1Char(' ') + esc(d.changedDateText) +
            QStringLiteral("</h3><hr>") +
            QStringLiteral("<table id=\"rasjon\" cellpadding=\"4\" cellspacing=\"1\" border=\"0\" "
                           "style=\"width:450px;max-width:450px !important;border:solid 0px #cccccc;padding:10px; "
                           "margin-bottom: 0px;\">");
    for (const RationFeedLine &feed : d.feeds) {
        const QString amount = feed.supplement ? trimmedPadded(4, 0, feed.kg * 1000.0) : trimmedPadded(5, 1, feed.kg);
        page += QStringLiteral("<tr><td class=\"ra left\">") + esc(feed.name) +
                QStringLiteral("</td><td class=\"rb right\">") + amount +
                QStringLiteral("</td><td class=\"rc left\">") +
                (feed.supplement ? QStringLiteral("g") : QStringLiteral("kg")) + QStringLiteral("</td></tr>");
    }
    page += QStringLiteral("</table>");
    if (!d.unknownValuesText.isEmpty())
        page += unknownValuesLine(d);

    QString c;
    if (tooLittleSalt(d))
        c += horsetexts::TooLittleSalt + QStringLiteral(" - ");
    c += caPRatioName(d) + QLatin1Char(' ') + FloatToFixedPadded(3, 1, d.balanse[6]) +
         (d.avvik[6] ? QStringLiteral("*") : QString()) + QStringLiteral(" - ");
    if (d.resultat[0] > 0.0)
        c += esc(d.names[1]) + QLatin1Char(' ') + FloatToFixedPadded(6, 2, d.resultat[1] / d.resultat[0]) +
             QStringLiteral(" g/") + esc(d.units[0]) + QStringLiteral(" -  ");
    if (d.resultat[9] > 0.0)
        c += esc(d.names[11]) + QLatin1Char('/') + esc(d.names[9]) + QLatin1Char(' ') + LowerFirst(kRatio) +
             QLatin1Char(' ') + FloatToFixedPadded(6, 2, d.resultat[11] / d.resultat[9]);
    page += QStringLiteral("<table id=\"konklusjon\"") + tableStyle +
            QStringLiteral("<tr><td colspan=\"3\" class=\"konklusjon\"><h6>") + c +
            QStringLiteral("</h6></td></tr></table>") + QStringLiteral("<br>");

    page += QStringLiteral("<h3>") + horsetexts::RequirementOf + QLatin1Char(' ') + LowerFirst(horsetexts::Nutrients) +
            QStringLiteral("</h3><hr>") +
            QStringLiteral("<table id=\"naering\" cellpadding=\"4\" cellspacing=\"1\" border=\"0\" "
                           "style=\"max-width:1000px;width:100%;border:solid 0px #CCCCCC;padding:20px;\">") +
            QStringLiteral("<tr><th class=\"na left\">") + QStringLiteral(" </th>") +
            QStringLiteral("<th class=\"nb right\">") + horsetexts::Behoefte +
            QStringLiteral("</th><th class=\"nc right\">") + horsetexts::Opname +
            QStringLiteral("</th><th class=\"nd right\">") + QStringLiteral("%") + QStringLiteral("</th></tr>");
    for (int i : {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 15, 16, 17}) {
        const double behov = d.behov[size_t(i)];
        const double res = d.resultat[size_t(i)];
        // An intake resting on unknown figures carries the mark, and so does its share.
        const QString mark = unknownMarkOf(d, standardKey(i));
        page += QStringLiteral("<tr><td class=\"na left\">") + esc(d.names[size_t(i)]) + QStringLiteral("  (") +
                esc(d.units[size_t(i)]) + QStringLiteral(")") + QStringLiteral("</td>") +
                QStringLiteral("<td class=\"nb right\">") + FloatToFixedText(2, 0, behov) + QStringLiteral("</td>") +
                QStringLiteral("<td class=\"nc right\">") + FloatToFixedText(2, 0, res) + mark +
                QStringLiteral("</td>") + QStringLiteral("<td class=\"nd right\">") +
                (behov > 0.0 ? FloatToFixedText(2, 0, res / behov * 100.0) + mark : QString()) +
                QStringLiteral("</td>") + QStringLiteral("<td class=\"ne right\">") + QStringLiteral(" ") +
                QStringLiteral("</td></tr>");
    }
    page += QStringLiteral("</table>") + QStringLiteral("<br><br>") + d.headerBlock + QStringLiteral("</body></html>");
    return page;
}

}  // namespace havrion
