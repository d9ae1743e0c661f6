#include "horses/mealsheet.h"

#include <algorithm>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hestmaaltid.h"
#include "horses/stall.h"

namespace havrion {

namespace {

int clampMeals(int meals) { return std::clamp(meals, 0, kMaxMeals); }

bool validMeal(int meals, int meal) { return meal >= 0 && meal < clampMeals(meals); }

double &slot(TFor &feed, int meal) { return feed.IntForFordeling[size_t(meal)]; }

double sumOfMeals(const TFor &feed, int meals)
{
    double sum = 0.0;
    for (int i = 0; i < clampMeals(meals); ++i)
        sum += feed.IntForFordeling[size_t(i)];
    return sum;
}

// Writes the texts of the given meals from the numbers. Setting the texts reads them
// back into the numbers; the numbers keep their full precision instead.
void writeTexts(TFor &feed, int meals, int from, int to)
{
    QStringList lines = feed.Fordeling();
    while (lines.size() < clampMeals(meals))
        lines.append(QStringLiteral("0"));
    for (int i = from; i <= to && i < clampMeals(meals); ++i)
        lines[i] = MealAmountText(feed.IntForFordeling[size_t(i)]);
    const auto numbers = feed.IntForFordeling;
    feed.SetFordeling(lines);
    feed.IntForFordeling = numbers;
}

}  // namespace

int MealCount(const THest &horse) { return clampMeals(horse.HestNoMeals()); }

QString MealCountRefusal(int meals)
{
    if (meals <= kMaxMeals)
        return {};
    return QString(mealsheetwords::TeVeelMaaltijden).arg(meals).arg(kMaxMeals);
}

QString MealAmountText(double kg) { return FloatToFixedPadded(5, 2, kg); }

double MealDisplayFactor(const TFor &feed) { return IsSupplementFeed(feed) ? 1000.0 : 1.0; }

double MealSpinnerStep(const TFor &feed)
{
    if (IsSupplementFeed(feed))
        return 0.005;
    if (IForKlasse(KraftforKategorier, feed.Fortype()))
        return 0.1;
    return 0.25;
}

double UndistributedKg(const TFor &feed, int meals) { return std::max(0.0, feed.TildeltKg() - sumOfMeals(feed, meals)); }

void FillMealSplit(TFor &feed, int meals)
{
    const int n = clampMeals(meals);
    QStringList lines = feed.Fordeling();
    while (lines.size() < n)
        lines.append(QStringLiteral("0"));
    feed.SetFordeling(lines);  // a comma becomes a point
    feed.IntForFordeling.fill(0.0);
    for (int i = 0; i < n; ++i) {
        double kg = 0.0;
        if (TryTextToFloat(lines[i], kg))
            slot(feed, i) = kg;
    }
    feed.Ufordelt = UndistributedKg(feed, n);
}

bool FillMealSheet(THest &horse, bool shopMode)
{
    const auto *stall = qobject_cast<const TStall *>(horse.parent());
    if (!shopMode) {
        if (stall && stall->StallNoMeals() == 0)
            return false;
        if (stall && horse.HestNoMeals() != stall->StallNoMeals())
            horse.SynkForFordelingsliste();
    }
    const int meals = MealCount(horse);
    for (TFor *feed : horse.ForListe()->Liste())
        FillMealSplit(*feed, meals);
    return true;
}

void SetMealAmount(TFor &feed, int meals, int meal, double kg)
{
    if (!validMeal(meals, meal))
        return;
    double &amount = slot(feed, meal);
    amount = std::max(0.0, kg);
    const double sum = sumOfMeals(feed, meals);
    if (sum > feed.TildeltKg()) {
        // The meal gets what the other meals leave of the day, and no less than nothing.
        amount = std::max(0.0, feed.TildeltKg() - (sum - amount));
        feed.Ufordelt = 0.0;
    } else {
        feed.Ufordelt = feed.TildeltKg() - sum;
    }
    writeTexts(feed, meals, meal, meal);
}

void DistributeEvenly(TFor &feed, int meals)
{
    const int n = clampMeals(meals);
    if (n == 0)
        return;
    const double share = feed.Ufordelt / n;
    for (int i = 0; i < n; ++i)
        slot(feed, i) += share;
    feed.Ufordelt = 0.0;
    writeTexts(feed, n, 0, n - 1);
}

void GiveRest(TFor &feed, int meals, int meal)
{
    if (!validMeal(meals, meal))
        return;
    slot(feed, meal) += feed.Ufordelt;
    feed.Ufordelt = 0.0;
    writeTexts(feed, meals, meal, meal);
}

void ResetMeals(TFor &feed, int meals)
{
    const int n = clampMeals(meals);
    QStringList lines = feed.Fordeling();
    while (lines.size() < n)
        lines.append(QStringLiteral("0"));
    for (int i = 0; i < n; ++i)
        lines[i] = QStringLiteral("0");
    feed.SetFordeling(lines);
    for (int i = 0; i < n; ++i)
        slot(feed, i) = 0.0;
    feed.Ufordelt = feed.TildeltKg();
}

void StepMeal(TFor &feed, int meals, int meal, bool up)
{
    if (!validMeal(meals, meal))
        return;
    feed.SetValgt(true);
    const double step = MealSpinnerStep(feed);
    double &amount = slot(feed, meal);
    if (up) {
        if (feed.Ufordelt - step > 0.0) {
            amount += step;
            feed.Ufordelt -= step;
        } else {
            amount += feed.Ufordelt;
            feed.Ufordelt = 0.0;
        }
    } else {
        if (amount - step > 0.0) {
            amount -= step;
            feed.Ufordelt += step;
        } else {
            feed.Ufordelt += amount;
            amount = 0.0;
        }
    }
    writeTexts(feed, meals, meal, meal);
}

bool CanDistributeEvenly(const TFor &feed) { return feed.Ufordelt == feed.TildeltKg() && feed.Ufordelt > 0.0; }

bool CanGiveRest(const TFor &feed) { return feed.Ufordelt > 0.0; }

QString UndistributedText(const TFor &feed)
{
    if (IsSupplementFeed(feed))
        return FloatToFixedPadded(5, 0, feed.Ufordelt * 1000.0);
    return FloatToFixedPadded(7, 3, feed.Ufordelt);
}

QString MealUnitText(const TFor &feed)
{
    return IsSupplementFeed(feed) ? QStringLiteral("    g") : QStringLiteral("   kg");
}

QString MealHeading(int meal) { return QString(mealsheetwords::Voedering) + QLatin1Char(' ') + QString::number(meal + 1); }

double MealCellValue(const TFor &feed, int meal)
{
    if (meal < 0 || meal >= kMaxMeals)
        return 0.0;
    return feed.IntForFordeling[size_t(meal)] * MealDisplayFactor(feed);
}

QString StarchHelpAddress()
{
    const TPreferences &prefs = preferencesOrDefaults();
    return prefs.VendrelNationalResourceURL(QString::number(prefs.GSpraakNr) + QStringLiteral("extranutrients.html")) +
           QStringLiteral("#starch");
}

QString StarchWarningText(const QString &starchStatus)
{
    if (starchStatus.isEmpty())
        return {};
    return QString(mealsheetwords::TeVeelZetmeel) + QLatin1Char(' ') + starchStatus;
}

}  // namespace havrion
