#pragma once
// What the weighings page of the horse window shows and allows: the one body-weight range
// every typed weight must keep, the weight chart's series and axes, the maintenance
// correction track bar, the chest-girth help and where the chart picture is written.
// The page only draws what these rules give.

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

namespace havrion {

class THest;

namespace WeighingTexts {
inline const QString Datum = QStringLiteral("Datum");
inline const QString GeenGegevensOmTeWissen = QStringLiteral("Geen gegevens om te wissen");
inline const QString Borstomvang = QStringLiteral("Borstomvang");
inline const QString ToonRapport = QStringLiteral("Toon rapport");
inline const QString VerbergRapport = QStringLiteral("Verberg rapport");
inline const QString CurveLichaamsgewicht = QStringLiteral("Curve voor lichaamsgewicht");
inline const QString Groeicurve =
          QStringLiteral("Groeicurve. Rode cirkels: waargenomen lichaamsgewicht. Oranje driehoek: theoretische gewicht ");
inline const QString GraphicsMustBeVisible = QStringLiteral("Graphics must be visible to make Graphics file");
inline const QString Vekthjelp = QStringLiteral(" Vekthjelp ");
}  // namespace WeighingTexts

// Lowest and highest body weight (kg) a horse may be given, wherever it is typed.
inline constexpr double MinBodyWeightKg = 50;
inline constexpr double MaxBodyWeightKg = 1600;
// The message for a body weight outside MinBodyWeightKg .. MaxBodyWeightKg, or empty.
QString BodyWeightProblem(double kg);

// One point of a chart series: a day and a weight in kg.
using WeightPoint = QPair<QDate, double>;

// The weight chart of a horse on a given day.
struct WeightChart {
    bool shown = false;  // an adult needs two weighings, a young horse one
    QString caption;     // the group box's caption
    QString title;       // the chart's title: the horse's name
    double leftMax = 0;  // left axis: 0 .. leftMax kg
    QDate bottomMax;     // bottom axis ends on this day
    bool young = false;  // the band and today's theoretical weight are drawn
    QList<WeightPoint> weighings;  // in list order, the last repeated two days later
    QList<WeightPoint> bandLow;    // 0.95 x theoretical weight, one point a day
    QList<WeightPoint> bandHigh;   // 1.05 x theoretical weight
    WeightPoint todayTheoretical;  // young horse: today's theoretical weight
};
WeightChart WeightChartOf(const THest &horse, const QDate &today);
// The last day of a young horse's theoretical band (exclusive): 16 months after birth
// while the horse is younger than 15 whole months, else 36 months after birth.
QDate GrowthBandEnd(const QDate &birth, int monthsOld);
// Left axis maximum of a young horse's chart: Round(expected adult weight x 4 / 35) x 10.
double YoungChartLeftMax(double expectedAdultKg);

// The list index a new weighing goes to: 0 in an empty list, else right after the
// weighing of the active grid row (row r shows weighing r - 1), at most the end.
int NewWeighingIndex(int count, int activeRow);
// The weight a new weighing starts with: a young horse's weight of today, else 0.
double NewWeighingKg(const THest &horse);

// Maintenance correction: the track bar (-50 .. 50 %) and VedlikeholdsTurbo (a fraction).
inline constexpr int TurboMin = -50;
inline constexpr int TurboMax = 50;
int TurboPosition(double vedlikeholdsTurbo);
double TurboFraction(int position);
QString TurboText(int position);  // "12%"
// One spinner step from the position, kept inside the range.
int TurboStep(int position, bool up);
// The track bar's selection: from the position to 0 below 0, from 0 to the position above.
QPair<int, int> TurboSelection(int position);

// Chest girth help.
inline constexpr int MinChestGirthCm = 64;
inline constexpr int MaxChestGirthCm = 360;
// The message for a girth outside 64 .. 360 cm, or empty.
QString ChestGirthProblem(int cm);
// The body-condition factor of the condition list's index; other indexes keep `current`.
double HoldFaktorOfCondition(int index, double current);
// The breed-weight list's index for the breed name: the last item containing it, -1
// when none or when the name is empty.
int BreedWeightIndex(const QStringList &items, const QString &breedName);

// The chart picture's file name without extension: horse folder + name + "_Lich.gewicht";
// empty when the horse has no folder.
QString WeightGraphBaseName(const THest &horse);
// Writes the chart picture as base + ".bmp" and base + ".jpg" (the picture the weight
// report and the weighing and requirement mails attach). False with the reason when a
// file could not be written; neither replaces its old file then.
bool WriteWeightGraphPictures(const QImage &chart, const QString &base, QString *error = nullptr);

}  // namespace havrion
