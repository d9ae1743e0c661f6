#pragma once
// The rules of the horse window's feeding pages: amounts as the allocation table shows and
// takes them (grams for supplements), the spinner steps, the ration profile (price,
// roughage verdict, diet pie), the dry-matter check with its bar, the nutrient ratios, and
// the pasture intake and its adjustment. The windows only show what these return.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace havrion {

class TFor;
class TForListe;
class THest;

// ---- Amounts in the allocation table ---------------------------------------------------

// Supplement feeds are shown and typed in grams, every other feed in kilos.
bool MengdeIGram(const TFor &feed);
// The amount as the cell shows it: grams (kilos x 1000) for supplements, else kilos.
double MengdeICelle(const TFor &feed);
// The unit cell: "  g" for supplements, " kg" otherwise.
QString MengdeEnhet(const TFor &feed);
// Stores a typed cell value: grams / 1000 for supplements, kilos otherwise. A value below 0
// or beyond the cell's "####.##" mask (10000 or more) is refused: nothing changes (false).
bool LagreMengdeFraCelle(TFor &feed, double typed);
// One spinner step: 0.005 kg for supplements, 0.1 kg for concentrates, 0.25 kg for others.
double SpinnerSteg(const TFor &feed);
// The amount after a step: up adds it; down subtracts it when the rest stays above 0,
// else 0. Results are kept to whole grams, so repeated steps do not drift.
double SpinnerNyMengde(double kg, double step, bool up);
// A spinner step on a feed of the horse's list: the feed is selected, stepped, and the
// list's date of change set to now.
void SpinnerStep(TForListe &list, TFor &feed, bool up);

// ---- Ration profile ----------------------------------------------------------------------

struct DietPieSlice {
    QString label;
    double percent = 0;
    QColor colour;
};

struct RationProfile {
    // The feeds add up to more than 0 kg: the profile box is shown.
    bool visible = false;
    // The selected feeds hold dry matter: price, verdict and pie below are valid (without
    // it the window keeps what it showed last).
    bool hasDryMatter = false;
    QString priceText;
    QString verdict;
    bool verdictWarning = false;  // red bold; otherwise black regular
    std::vector<DietPieSlice> slices;
};
// The verdict on roughage dry matter R against the horse's minimum and maximum.
QString RoughageVerdict(double roughageDM, double minRoughage, double maxIntake, bool *warning = nullptr);
// The pie's slices from the dry matter of the ration parts (kg); none for a total of 0.
std::vector<DietPieSlice> DietPieSlices(double totalDM, double roughageDM, double concentrateDM, double supplementDM,
                                        int languageNo);
// The profile of the horse's ration as it stands (no recalculation).
RationProfile BeregnRationProfile(const THest &horse);

// ---- Dry-matter check ---------------------------------------------------------------------

struct DMBarSegment {
    double from = 0;  // kg per 100 kg body weight
    double to = 0;
    QColor colour;
};

struct DMAllocation {
    double v = 0;           // kg dry matter per 100 kg body weight
    double m = 0;           // maximum intake per 100 kg body weight
    double r = 0;           // minimum roughage dry matter, kg
    double totalDM = 0;     // kg
    double roughageDM = 0;  // kg
    QString status;
    QString advice;
    QString text;  // the three lines of the label
    std::vector<DMBarSegment> bar;
};
// The bar: green up to m and red beyond when v > m; otherwise one bar, red below 1,
// yellow between 1 and 1.5, green at exactly 1 and from 1.5 on.
std::vector<DMBarSegment> DMBarSegments(double v, double m);
// The check from the ration's figures; a weight of 0 or less gives v = m = 0.
DMAllocation BeregnDMAllocation(double totalDM, double roughageDM, double weight, double maxIntake, double minRoughage);
DMAllocation BeregnDMAllocation(const THest &horse);
// Draws the bar with its scale into the picture (white first); scale lines run to
// lineBottom pixels.
void DrawDMAllocation(QImage &image, const DMAllocation &check, int lineBottom);

// ---- Nutrient ratios ------------------------------------------------------------------------

// The ratio lines of the ration result (protein/energy, Ca/P, Ca/nutrient 5 and the three
// lines over nutrient 9 when their divisor is above 0).
QStringList NutrientRatioLines(const THest &horse);

// ---- Training energy bar ------------------------------------------------------------------

// The energy coverage of the training page: the ration's energy against the requirement in
// per cent, split into the roughage's share (green) and the rest (yellow).
struct TrainingEnergyBar {
    bool drawn = false;        // a requirement above 0: otherwise the picture stays empty
    double roughageShare = 0;  // q: roughage dry matter in % of the total (0 without dry matter)
    double greenTo = 0;        // % of the requirement: ration energy x q / requirement
    double yellowTo = 0;       // % of the requirement: ration energy x 100 / requirement
    bool over = false;         // 126 % or more: one red bar to 126 %
    QString label;             // "Behoefte: 1.50 * <maintenance>"
    QString hint;              // the legend of the colours
};
// From the energy requirement and the ration's energy, the ration's roughage and total dry
// matter (kg) and the training amount (multiple of maintenance added for work).
TrainingEnergyBar BeregnTrainingEnergyBar(double requirement, double rationEnergy, double roughageDM, double totalDM,
                                          double trainingAmount);
TrainingEnergyBar BeregnTrainingEnergyBar(const THest &horse);
// Draws the bar (white first; p per cent lies at p x width / 125 pixels) with the red line
// at 100 %, which runs to lineBottom pixels.
void DrawTrainingEnergyBar(QImage &image, const TrainingEnergyBar &bar, int lineBottom);

// ---- Pasture ----------------------------------------------------------------------------------

// 1.0 plenty, 0.7 average, 0.5 little grass.
double BeiteFaktorForValg(int item);
// The abundance item of a factor: 0 at 1, 1 above 0.5, 2 otherwise.
int BeiteValgForFaktor(double factor);
// Fresh weight (kg) of a dry-matter intake (kg) of a grass of dmPercent; 0 without dry matter.
double BeiteFerskvekt(double dmIntake, double dmPercent);

struct PastureIntake {
    QString dmText;     // lblDMInntak
    QString freshText;  // lblFerskvektInntak
};
// The intake labels; the last selected pasture feed of the shown list (may be nullptr)
// takes the fresh weight as its amount.
PastureIntake ShowPastureIntake(const THest &horse, TForListe *shownList);
// Sets the first selected pasture feed of a grazing horse to its pasture intake, cut back
// so that roughage + pasture + 0.7 x concentrate dry matter stays within the maximum intake.
void JusterBeiteInntak(THest &horse);

// ---- Roughage amount --------------------------------------------------------------------------

// The suggested kilos of a roughage: x = minimum roughage DM x 1.1 x 100 / dmPercent, rounded
// up to the next whole or half kilo (7.3 -> 7.5, 7.6 -> 8, 7.0 -> 7.5); 0 without dry matter.
double ForeslaattGrovforMengde(double minRoughageDM, double dmPercent);

}  // namespace havrion
