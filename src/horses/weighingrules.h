#pragma once
// What the weighings page of the horse window shows and allows: the one body-weight range
// every typed weight must keep, the weight chart's series and axes, the maintenance
// correction track bar, the chest-girth help and where the chart picture is written.
// The page only draws what these rules give.

#include <QDate>
#include <QImage>
#include <QList>
#include <QRect>
#include <QPair>
#include <QString>
#include <memory>

#include "foundation/nationaltables.h"
#include "foundation/reportblocks.h"

#include "platform/result.h"

namespace havrion {

class THest;

// Lowest and highest body weight (kg) a grown horse may be given: the expected adult weight.
inline constexpr double MinBodyWeightKg = 50;
inline constexpr double MaxBodyWeightKg = 1600;
// The message for a body weight outside MinBodyWeightKg .. MaxBodyWeightKg, or empty.
QString BodyWeightProblem(double kg);

// Lowest weight (kg) of a weighing. A weighing is of a horse of any age, a newborn foal
// too: the program itself gives a foal a tenth of its expected adult weight at birth, and
// the foals of the smallest breeds weigh from about 4 kg. The bound lies below any horse,
// so that only a weight no horse can have (zero, negative, a slip below a kilo or two) is
// refused; the upper bound is the adult one.
inline constexpr double MinWeighingKg = 2;
// The message for a weighing outside MinWeighingKg .. MaxBodyWeightKg, or empty.
QString WeighingProblem(double kg);

// What the weighings page reads and writes of a horse, whichever model generation it
// belongs to: its dated weighings in list order and the few horse values the page, the
// chart and the chest-girth help use. Every change goes into the horse as a stored change.
class WeighingsSource {
public:
    virtual ~WeighingsSource() = default;
    // False once the horse is gone.
    virtual bool alive() const = 0;
    virtual QString horseName() const = 0;

    // ---- The weighings --------------------------------------------------------------------
    virtual int count() const = 0;
    virtual QDate date(int index) const = 0;
    virtual double weight(int index) const = 0;
    virtual void setDate(int index, const QDate &date) = 0;
    virtual void setWeight(int index, double kg) = 0;
    // A new weighing at the index (kept inside 0 .. count).
    virtual void insert(int index, const QDate &date, double kg) = 0;
    // False when there is no weighing at the index.
    virtual bool remove(int index) = 0;
    // Whether the horse's weighings can be put in date order; sortByDate does it.
    virtual bool canSort() const = 0;
    virtual void sortByDate() = 0;

    // ---- The horse ---------------------------------------------------------------------------
    virtual bool young() const = 0;
    virtual bool male() const = 0;
    // The breed name the breed-weight list is searched for.
    virtual QString breedName() const = 0;
    // The line of the breed-weight list the page selects as it is shown, given the list's
    // lines (one per breed of the national table, in its order); -1 selects none.
    virtual int breedWeightLineOnShow(const QStringList &lines) const = 0;
    // The maintenance correction as a fraction (0.12 for 12 %).
    virtual double maintenanceFactor() const = 0;
    virtual void setMaintenanceFactor(double factor) = 0;
    // A young horse's weight of today follows the weighings; its value.
    virtual void updateTodaysYoungWeight() = 0;
    virtual double todaysYoungWeight() const = 0;
    // The growth curve of a young horse.
    virtual QDate birthDate() const = 0;
    virtual int ageInMonths(const QDate &today) const = 0;
    virtual double expectedAdultWeight() const = 0;
    virtual double theoreticalWeight(const QDate &day) const = 0;
    // Days after the last weighing at which the chart repeats it.
    virtual int chartTailDays() const = 0;

    // ---- The chest-girth help ------------------------------------------------------------------
    // The horse's girth estimated for a weight; kept in the horse and given back (cm).
    virtual int estimateChestGirth(double kg) = 0;
    virtual void setChestGirth(int cm) = 0;
    virtual double conditionFactor() const = 0;
    virtual void setConditionFactor(double factor) = 0;
    // The body weight of the horse's girth, condition, age and blood type.
    virtual double bodyWeightFromChestGirth() const = 0;
    // The expected adult weight a young horse takes when the breed-weight list's item is
    // chosen, as the edit shows it; empty when the choice gives none.
    virtual QString adultWeightOfBreedItem(int index) const = 0;

    // ---- Outputs -------------------------------------------------------------------------------
    // The horse's folder, empty when it has none.
    virtual QString folder() const = 0;
    // Writes the weight report; the page written.
    virtual Result<QString> writeWeightReport() = 0;
    // Whether the weighings can be mailed from the page.
    virtual bool canMail() const = 0;
};

// The weighings of a horse of the first model.
std::unique_ptr<WeighingsSource> WeighingsOf(THest &horse);

// One point of a chart series: a day and a weight in kg.
using WeightPoint = QPair<QDate, double>;

// The weight chart of a horse on a given day.
struct WeightChart {
    bool shown = false;            // an adult needs two weighings, a young horse one
    QString caption;               // the group box's caption
    QString title;                 // the chart's title: the horse's name
    double leftMax = 0;            // left axis: 0 .. leftMax kg
    QDate bottomMax;               // bottom axis ends on this day
    bool young = false;            // the band and today's theoretical weight are drawn
    QList<WeightPoint> weighings;  // in list order, the last repeated chartTailDays later
    int markedWeighings = 0;       // the first points of weighings drawn with a circle: the
                                   // weighings themselves; the repeated last point is line only
    QDate bottomMin;               // bottom axis starts on this day
    QString dateFormat;            // bottom axis labels (QDateTime format)
    int dateTicks = 5;             // bottom axis labels, evenly spread from bottomMin to bottomMax
    QList<WeightPoint> bandLow;    // 0.95 x theoretical weight, one point a day
    QList<WeightPoint> bandHigh;   // 1.05 x theoretical weight
    WeightPoint todayTheoretical;  // young horse: today's theoretical weight
};
WeightChart WeightChartOf(const WeighingsSource &horse, const QDate &today);

// The date labels of a chart's bottom axis running from the start of first to the end of
// last: months ("MM.yy") when the labels lie a month or more apart, else days
// ("dd-MM-yyyy"), and never more labels than days, so that no two labels read the same.
struct DateAxisLabels {
    QString format;
    int ticks = 5;
};
DateAxisLabels DateAxisLabelsOf(const QDate &first, const QDate &last);
WeightChart WeightChartOf(const THest &horse, const QDate &today);
// The last day of a young horse's theoretical band (exclusive): 16 months after birth
// while the horse is younger than 15 whole months, else 36 months after birth.
QDate GrowthBandEnd(const QDate &birth, int monthsOld);
// Left axis maximum of a young horse's chart: Round(expected adult weight x 4 / 35) x 10.
double YoungChartLeftMax(double expectedAdultKg);

// Where Enter leads in the weighings grid (column 0 the date, column 1 the weight; `rows`
// weighings): from a date to the weight of the same row, from a weight to the date of the
// next row, and from the last row's weight back to the first row's date.
QPair<int, int> WeighingEnterCell(int row, int column, int rows);
// The list index a new weighing goes to: 0 in an empty list, else right after the
// weighing of the active grid row (row r shows weighing r - 1), at most the end.
int NewWeighingIndex(int count, int activeRow);
// The weight a new weighing starts with: a young horse's weight of today, else 0.
double NewWeighingKg(const WeighingsSource &horse);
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
// Whether the weight help offers the breed choice (the combo box with its label): only when
// the national breed table names at least one breed. A national file without breeds leaves
// the table empty or with one nameless entry, and an empty choice helps nobody.
bool BreedChoiceShown(const QList<BreedWeightRec> &breeds);

// The chart picture's file name without extension: horse folder + name + "_Lich.gewicht";
// empty when the horse has no folder.
QString WeightGraphBaseName(const WeighingsSource &horse);
QString WeightGraphBaseName(const THest &horse);
// Writes the chart picture as base + ".bmp" and base + ".jpg" (the picture the weight
// report and the weighing and requirement mails attach), making the folder when missing.
// False with the reason when a file could not be written; neither replaces its old file then.
Outcome WriteWeightGraphPictures(const QImage &chart, const QString &base);

// ---- Chest-girth picture ------------------------------------------------------------

// The picture of the chest-girth help: a horse from the side with the tape, in red, where
// the chest girth is measured, just behind the withers and the front legs.
inline constexpr int GirthPictureWidth = 200;
inline constexpr int GirthPictureHeight = 150;
QImage GirthPicture();
// Where the tape lies in that picture (its middle line runs from top to bottom of the box).
QRect GirthTapeRect();

}  // namespace havrion
