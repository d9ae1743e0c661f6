#include "feeds/feedcomparison.h"

#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"

namespace havrion {

QStringList ComparisonFeedNames(const TForListe &list)
{
    list.GenerateGenericRoughageOrderList();
    QStringList names = RoughageOrderList();
    QStringList part;
    list.GenerateGenericFeedList(KraftforKategorier, part);
    names += part;
    list.GenerateGenericFeedList(TilskuddsforKategorier, part);
    names += part;
    QStringList own;
    for (const TFor *feed : list.Liste())
        if (feed->Brand() != GenericBrand)
            own.append(feed->Fornavn());
    own.sort();
    return names + own;
}

QStringList ComparisonNutrientLines(const TForListe &list) { return ComparisonNutrientLines(list.ProteinInfoStreng()); }

QStringList ComparisonNutrientLines(const QString &proteinText)
{
    QStringList lines;
    for (int i = 0; i < kStandardNutrientCount; ++i)
        lines.append(i == 1 ? proteinText : NationalNutrientName(i));
    const int language = ShownCountry();
    for (int i = 0; i < kExtraNutrientCount; ++i)
        lines.append(ExtraNutrientName(language, i));
    return lines;
}

QString ExtraNutrientUnit(int number)
{
    static const char *const units[kExtraNutrientCount] = {"mg", "g", "g", "g", "g", "g", "g", "g", "mg"};
    return number >= 0 && number < kExtraNutrientCount ? QString::fromLatin1(units[number]) : QString();
}

namespace {
QString td(const QString &content, const char *align = nullptr)
{
    const QString start =
        align ? QStringLiteral("<td align=\"%1\">").arg(QLatin1String(align)) : QStringLiteral("<td>");
    return start + content + QStringLiteral("</td>");
}

}  // namespace

QString ComparisonCellText(int line, double value)
{
    if (line >= kStandardNutrientCount)
        return FloatToFixedText(3, 1, value) + ExtraNutrientUnit(line - kStandardNutrientCount);
    const QString text = FloatToFixedText(3, NationalNutrientPrecision(line), value);
    if (line == CaPLine)
        return text;
    return text + QLatin1Char(' ') + NationalNutrientUnit(line);
}

QString ComparisonTableAsHTML(const QStringList &nutrientLines, const QList<int> &lines,
                              const QList<ComparisonRow> &rows, bool perKgDM)
{
    const QString unit = perKgDM ? feedxmltexts::PerKgDrogeStof : feedxmltexts::PerKgVoeder;
    // The page is written and read as UTF-8.
    QString head = QString(HTMLPageHead);
    head.replace(QStringLiteral("charset=iso-8859-1"), QStringLiteral("charset=utf-8"));
    QString html =
        head + feedtexts::VoederAnalyse + QLatin1Char(' ') + unit + QStringLiteral("<br>") + HtmlTableBegin();
    html += QStringLiteral("<tr bgcolor=\"#CCFFCC\" align=\"center\">") + td(UpperFirst(feedtexts::VoederS), "left") +
            QStringLiteral(" <td>") + feedtexts::DS + QStringLiteral(" %</td>  ");
    for (int line : lines)
        html +=
            line == CaPLine ? QStringLiteral("<td>Ca/P</td>") : td(nutrientLines.value(line).toHtmlEscaped(), "center");
    html += QStringLiteral("</tr>");
    for (const ComparisonRow &row : rows) {
        html += QStringLiteral("<tr bgcolor=\"#FFFFFF\" align=\"left\">") + td(row.name.toHtmlEscaped()) +
                td(FloatToFixedText(3, 1, row.dryMatter), "center");
        for (const QString &cell : row.cells)
            html += td(cell.toHtmlEscaped(), "center");
        html += QStringLiteral("</tr>");
    }
    return html + HtmlTableEnd();
}

ComparisonRow ComparisonRowOf(const TFor &feed, const QList<int> &lines, bool perKgDM)
{
    // Per kilo of dry matter a copy is converted, so the list's feeds keep their values
    // to the last bit.
    const std::unique_ptr<TFor> copy(feed.Autokopier(nullptr));
    if (perKgDM)
        copy->PrKiloTilTs();
    const QStringList keys = copy->GetAnalysesNames();
    ComparisonRow row{copy->Fornavn(), copy->TorrStoff(), {}};
    for (int line : lines)
        row.cells << ComparisonCellText(line, copy->GetNutrientValue(keys.value(line)));
    return row;
}

QString CompareFeedsAsHTML(const TForListe &list, const QStringList &feedNames, const QList<int> &lines, bool perKgDM)
{
    QList<ComparisonRow> rows;
    for (const TFor *listFeed : list.Liste())
        if (feedNames.contains(listFeed->Fornavn()))
            rows << ComparisonRowOf(*listFeed, lines, perKgDM);
    return ComparisonTableAsHTML(ComparisonNutrientLines(list), lines, rows, perKgDM);
}

QString ComparisonSelectionMessage(int feeds, int nutrients)
{
    if (feeds > 0 && nutrients > 0)
        return QString();
    return feedtexts::SelectieNietGecomplementeerd + QStringLiteral(".  ") + feedtexts::SelecteerVoederOfNutrient;
}

QString ComparisonToggleCaption(bool showsPerKgDM)
{
    return UpperFirst(showsPerKgDM ? feedxmltexts::PerKgVoeder : feedxmltexts::PerKgDrogeStof);
}

}  // namespace havrion
