#pragma once
// The feed comparison of the feed-list window: chosen nutrients of chosen feeds side by
// side in an HTML table, per kilo of feed or per kilo of dry matter, and the lists the
// user chooses them from.

#include <QList>
#include <QString>
#include <QStringList>

namespace havrion {

class TFor;
class TForListe;

// The line of the nutrient list that is the calcium/phosphorus ratio.
inline constexpr int CaPLine = 6;

// The feed names offered, in order: the generic roughages in the program's roughage order,
// the generic concentrates sorted, the generic vitamins and minerals sorted, then the own
// and branded feeds together, sorted. Rebuilds the roughage order from the list.
QStringList ComparisonFeedNames(const TForListe &list);
// The 33 nutrient lines: the 24 national nutrient names (line 1 the list's protein text),
// then the 9 extra nutrients of the user's language.
QStringList ComparisonNutrientLines(const TForListe &list);
// The same lines with that protein text on line 1 (a list of any model).
QStringList ComparisonNutrientLines(const QString &proteinText);
// The unit of an extra nutrient 0 to 8.
QString ExtraNutrientUnit(int number);

// The comparison page: a heading row ("Ca/P" for line 6), then one row per chosen name
// that names a feed of the list (list order), each with its dry matter and the chosen
// lines' values and units. Per kilo of dry matter copies of the feeds are converted; the
// list is not touched. The page is UTF-8.
QString CompareFeedsAsHTML(const TForListe &list, const QStringList &feedNames, const QList<int> &lines, bool perKgDM);
// One feed's row of the comparison: its name, its dry matter and a cell per chosen line.
struct ComparisonRow {
    QString name;
    double dryMatter = 0.0;
    QStringList cells;
};
// The row of a feed of a list on the chosen lines; per kilo of dry matter a copy of the feed
// is converted, the feed keeps its values.
ComparisonRow ComparisonRowOf(const TFor &feed, const QList<int> &lines, bool perKgDM);
// The text of a cell: the value of that line (the Ca/P ratio on line 6) with its unit.
QString ComparisonCellText(int line, double value);
// The comparison page of the rows (a heading row first, "Ca/P" for line 6); nutrientLines
// gives the headings of the chosen lines. The page is UTF-8.
QString ComparisonTableAsHTML(const QStringList &nutrientLines, const QList<int> &lines,
                              const QList<ComparisonRow> &rows, bool perKgDM);
// "Selectie niet gecomplementeerd.  Selecteer voeder of nütrient", or empty when at least
// one feed and one nutrient are chosen.
QString ComparisonSelectionMessage(int feeds, int nutrients);
// The caption of the toggle: the other view, first letter raised.
QString ComparisonToggleCaption(bool showsPerKgDM);

}  // namespace havrion
