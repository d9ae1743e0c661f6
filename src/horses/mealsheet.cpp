/*
 * Divides a feed's amount for the day over the meals and keeps three things in step: the meal
 * amounts as numbers, their texts and the undistributed rest. The rules are written against
 * MealSplitFeed; ForMealSplit applies them to a TFor, and the overloads near the end do that
 * wrapping for callers that hold a TFor. HestMealSheet gives the sheet access to a horse's feeds,
 * meal times and chart. FillMealSheet comes before editing, because it brings the meal count in
 * line with the stable and reads the numbers from the texts. Amounts are kilograms throughout and
 * are turned into grams just for showing.
 */
#include "horses/mealsheet.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/hestmaaltid.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"

namespace havrion {

namespace {

// The amounts live in arrays of kMaxMeals, so a count has to pass through here before it bounds a
// loop over them. A negative count becomes 0.
int clampMeals(int meals) { return std::clamp(meals, 0, kMaxMeals); }

// Meals are counted from 0: with 3 meals, 0 to 2 are valid.
bool validMeal(int meals, int meal) { return meal >= 0 && meal < clampMeals(meals); }

// Adds up the meals within the count; an amount stored beyond it is left out.
double sumOfMeals(const MealSplitFeed &feed, int meals)
{
    double sum = 0.0;
    for (int i = 0; i < clampMeals(meals); ++i)
        sum += feed.amounts()[size_t(i)];
    return sum;
}

// Writes the texts of the given meals from the numbers; the numbers keep their full
// precision.
void writeTexts(MealSplitFeed &feed, int meals, int from, int to)
{
    // Missing lines are filled with "0" so that the index below exists. Lines beyond the meal
    // count are kept.
    QStringList lines = feed.mealTexts();
    while (lines.size() < clampMeals(meals))
        lines.append(QStringLiteral("0"));
    // `to` is included, and the range is cut off at the meal count.
    for (int i = from; i <= to && i < clampMeals(meals); ++i)
        lines[i] = MealAmountText(feed.amounts()[size_t(i)]);
    feed.setMealTexts(lines);
}

// The meal sheet of a horse of the first model: its feed list in list order, its own meals
// and meal times, its stable's meal count.
class HestMealSheet final : public MealSheetSource {
public:
    explicit HestMealSheet(THest &horse) : m_horse(&horse) {}

    // The horse is held by a QPointer that becomes null when the horse is deleted. The other
    // methods use it without a test, so this must be asked first.
    bool alive() const override { return !m_horse.isNull(); }
    QString horseName() const override { return m_horse->Navn(); }
    int feedCount() const override { return m_horse->ForListe()->AntallFor(); }
    // The returned object belongs to this source and is replaced when another feed is asked for,
    // so the pointer must not be kept across calls. Null means there is no feed in that row.
    MealSplitFeed *feed(int row) override
    {
        TFor *feed = m_horse->ForListe()->GetFor(row);
        if (!feed)
            return nullptr;
        // Asking for the same feed again returns the same adapter, so pointers from repeated calls
        // for one row stay valid.
        if (!m_feed || m_for != feed) {
            m_feed = std::make_unique<ForMealSplit>(*feed);
            m_for = feed;
        }
        return m_feed.get();
    }
    bool fill(bool shopMode) override { return FillMealSheet(*m_horse, shopMode); }
    int mealCount() const override { return MealCount(*m_horse); }
    QString mealHours() const override
    {
        // The hours end their lines with a carriage return.
        return LabelText(m_horse->MealHours()).trimmed();
    }
    QList<QStringList> mealTimeRows() const override
    {
        return MealTimeRows(m_horse->HestNoMeals(), m_horse->HFTider());
    }
    QString starchStatus() const override { return m_horse->MealStarchStatus(); }
    bool drawMealChart(QImage &image) const override { return m_horse->DrawMealchart(image); }
    Result<QString> writeFeedingBoard(bool shopMode) override { return m_horse->LagForTavleAsHTMLFil(shopMode); }
    bool paintMealChartPage(QPainter &painter, int width, int height) const override
    {
        return m_horse->PaintMealchartPage(painter, width, height);
    }
    // The feeds' setters tell the horse themselves.
    void amountsChanged() override {}
    bool canOpenStableMealTimes() const override { return qobject_cast<TStall *>(m_horse->parent()) != nullptr; }
    void openStableMealTimes(UserMessages &messages) override
    {
        auto *stall = qobject_cast<TStall *>(m_horse->parent());
        if (!stall)
            return;
        // After the click is done: the windows closed here include the sheet's own.
        QPointer<TStall> owner(stall);
        // With the stable as context the call is dropped if the stable is gone by then. `messages`
        // is captured by address and has to live until the timer has fired.
        QTimer::singleShot(0, stall, [owner, told = &messages] {
            if (!owner)
                return;
            for (int i = 0; i < owner->AntallHester(); ++i) {
                THest *horse = owner->StallensHestObjekt(i);
                if (horse && horse->frmHestChildAktiv()) {
                    // Saved before its window closes; an error is shown, and the window is closed
                    // all the same.
                    if (const Outcome saved = horse->LagrehestiStallen(); !saved)
                        told->error(saved.error());
                    CloseWindows(*horse);
                }
            }
            if (QObject *shown = OpenWindow(*owner))
                if (auto *meals = shown->findChild<QObject *>(QStringLiteral("nfNoMeals")))
                    QMetaObject::invokeMethod(meals, "setFocus");
        });
    }

private:
    QPointer<THest> m_horse;
    std::unique_ptr<ForMealSplit> m_feed;  // the feed last asked for
    const TFor *m_for = nullptr;
};

}  // namespace

QString ForMealSplit::name() const { return m_feed.Fornavn(); }
double ForMealSplit::dayKg() const { return m_feed.TildeltKg(); }
bool ForMealSplit::supplement() const { return IsSupplementFeed(m_feed); }
bool ForMealSplit::concentrate() const { return IForKlasse(KraftforKategorier, m_feed.Fortype()); }
QStringList ForMealSplit::mealTexts() const { return m_feed.Fordeling(); }
void ForMealSplit::setMealTexts(const QStringList &texts)
{
    // Setting the texts reads them back into the numbers (a comma becoming a point); the
    // numbers keep their full precision instead. The same texts change nothing.
    if (texts == m_feed.Fordeling())
        return;
    // The numbers are taken before the texts are set and put back after. Otherwise an even share
    // of 0.3333 kg would come back from its text as 0.33 and the meals would no longer add up to
    // the day.
    const auto numbers = m_feed.ForFordeling();
    m_feed.SetFordeling(texts);
    m_feed.SetForFordeling(numbers);
}
std::array<double, kMaxMeals> ForMealSplit::amounts() const { return m_feed.ForFordeling(); }
void ForMealSplit::setAmounts(const std::array<double, kMaxMeals> &amounts) { m_feed.SetForFordeling(amounts); }
double ForMealSplit::undistributed() const { return m_feed.Ufordelt(); }
void ForMealSplit::setUndistributed(double kg) { m_feed.SetUfordelt(kg); }
void ForMealSplit::setSelected(bool selected) { m_feed.SetValgt(selected); }

std::unique_ptr<MealSheetSource> MealSheetOf(THest &horse) { return std::make_unique<HestMealSheet>(horse); }

int MealCount(const THest &horse) { return clampMeals(horse.HestNoMeals()); }

// Empty means the count is accepted; kMaxMeals itself still is.
QString MealCountRefusal(int meals)
{
    if (meals <= kMaxMeals)
        return {};
    return horsetexts::TeVeelMaaltijden.arg(meals).arg(kMaxMeals);
}

QString MealAmountText(double kg) { return FloatToFixedPadded(5, 2, kg); }

double MealDisplayFactor(const MealSplitFeed &feed) { return feed.supplement() ? 1000.0 : 1.0; }

// Steps of 5 g, 100 g and 250 g. The supplement test comes first, so a feed that is also a
// concentrate gets the finer step.
double MealSpinnerStep(const MealSplitFeed &feed)
{
    if (feed.supplement())
        return 0.005;
    if (feed.concentrate())
        return 0.1;
    return 0.25;
}

double UndistributedKg(const MealSplitFeed &feed, int meals)
{
    // Meals that add up to more than the day leave a rest of 0, not a negative one.
    return std::max(0.0, feed.dayKg() - sumOfMeals(feed, meals));
}

// Takes the texts as the source and replaces the numbers by what they say. A text that cannot be
// read counts as 0, and meals beyond the count become 0. With 5 kg for the day, texts of 2.00 and
// 1.50 and a third meal without a text, the third becomes "0" and the rest is 1.5 kg.
void FillMealSplit(MealSplitFeed &feed, int meals)
{
    const int n = clampMeals(meals);
    QStringList lines = feed.mealTexts();
    while (lines.size() < n)
        lines.append(QStringLiteral("0"));
    feed.setMealTexts(lines);
    std::array<double, kMaxMeals> amounts{};
    for (int i = 0; i < n; ++i) {
        double kg = 0.0;
        if (TryTextToFloat(lines[i], kg))
            amounts[size_t(i)] = kg;
    }
    feed.setAmounts(amounts);
    feed.setUndistributed(UndistributedKg(feed, n));
}

namespace {

// True when no feed of the horse has an amount in any of its meals.
bool NothingSplitOverMeals(const THest &horse)
{
    for (const TFor *feed : horse.ForListe()->Liste())
        if (MealTextsHoldAnAmount(feed->Fordeling()))
            return false;
    return true;
}

}  // namespace

bool MealTextsHoldAnAmount(const QStringList &texts)
{
    for (const QString &line : texts) {
        double kg = 0.0;
        // A decimal comma is turned into a point first, so that "1,5" is read as an amount.
        QString point = line;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        if (TryTextToFloat(point, kg) && kg != 0.0)
            return true;
    }
    return false;
}

// Prepares all feeds of the horse for the sheet. It returns false, with nothing changed, when the
// stable has no meals set; in shop mode the stable is not consulted at all.
bool FillMealSheet(THest &horse, bool shopMode)
{
    const auto *stall = qobject_cast<const TStall *>(horse.parent());
    // A horse without meals of its own follows the stable's; while nothing is split over its
    // meals, writing the stable's meal times and a "0" for each meal into it only spells out
    // what it already followed. Shown on an unchanged horse, that is no edit to ask about.
    bool onlySpelledOut = false;
    if (!shopMode) {
        if (stall && stall->StallNoMeals() == 0)
            return false;
        if (stall && horse.HestNoMeals() != stall->StallNoMeals()) {
            // Must be worked out before the synchronisation, which changes the very meals and
            // texts it looks at.
            onlySpelledOut = horse.HestNoMeals() == 0 && NothingSplitOverMeals(horse) && !horse.IsModified();
            horse.SynkForFordelingsliste();
        }
    }
    // Read after the synchronisation, so that the feeds are filled for the new count.
    const int meals = MealCount(horse);
    for (TFor *feed : horse.ForListe()->Liste()) {
        ForMealSplit split(*feed);
        FillMealSplit(split, meals);
    }
    // Comes after the feeds are filled, so that the "0" texts written there belong to the new
    // starting state as well.
    if (onlySpelledOut)
        horse.TakeStartChecksum();
    return true;
}

// Scales the split when the day's amount changes, keeping the proportions. From 4 kg to 6 kg,
// meals of 1.00 and 2.00 become 1.50 and 3.00, and the undistributed part grows from 1 to 1.5 kg.
QStringList MealTextsForNewDay(const QStringList &texts, double before, double after)
{
    QList<double> kilos;
    double sum = 0.0;
    for (const QString &text : texts) {
        double kg = 0.0;
        QString point = text;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        // Unreadable and negative texts count as 0. The negated comparison also catches a value
        // that is not a number.
        if (!TryTextToFloat(point, kg) || !(kg > 0.0))
            kg = 0.0;
        kilos.append(kg);
        sum += kg;
    }
    // Nothing is split yet, so there are no proportions to keep, and dividing by the sum is
    // avoided.
    if (!(sum > 0.0))
        return texts;
    const double day = std::max(0.0, after);
    // Each meal's share of the old day; a split beyond the old day shares out what it held.
    const double whole = before > sum ? before : sum;
    QStringList result = texts;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // A meal without an amount keeps its text exactly as it was.
        if (kilos[i] == 0.0)
            continue;
        // Rounded down to the hundredth the text keeps (the small margin keeps 2.25 from
        // becoming 2.24 through the binary form of the factor).
        const double share = std::floor(kilos[i] / whole * day * 100.0 + 1e-7) / 100.0;
        result[i] = MealAmountText(share);
    }
    return result;
}

// Sets the day's amount, rescales the meals and works out the rest anew. Three meals of 1 kg on a
// day cut from 3 to 1 kg become 0.33 each, and the 0.01 lost to rounding down shows up as
// undistributed.
void SetDayKg(TFor &feed, double kg)
{
    // Read before the new amount is set, since the scaling needs the old one.
    const double before = feed.TildeltKg();
    feed.SetTildeltKg(kg);
    // An unchanged day leaves the split alone; rewriting it would round amounts that are finer
    // than the texts.
    if (before != kg)
        feed.SetFordeling(MealTextsForNewDay(feed.Fordeling(), before, kg));
    double given = 0.0;
    for (double meal : feed.ForFordeling())
        given += meal;
    feed.SetUfordelt(std::max(0.0, kg - given));
}

// Sets one meal and lets the rest take up the difference; the other meals are not touched. With 5
// kg for the day and meals of 2, 2 and 0, asking 3 kg for the third gives it 1 kg and leaves no
// rest. A negative amount becomes 0.
void SetMealAmount(MealSplitFeed &feed, int meals, int meal, double kg)
{
    if (!validMeal(meals, meal))
        return;
    std::array<double, kMaxMeals> amounts = feed.amounts();
    // A reference into the local array, so the correction below changes the array that is then
    // stored again.
    double &amount = amounts[size_t(meal)];
    amount = std::max(0.0, kg);
    // Stored before summing, because sumOfMeals reads the amounts from the feed.
    feed.setAmounts(amounts);
    const double sum = sumOfMeals(feed, meals);
    if (sum > feed.dayKg()) {
        // The meal gets what the other meals leave of the day, and no less than nothing.
        amount = std::max(0.0, feed.dayKg() - (sum - amount));
        feed.setAmounts(amounts);
        feed.setUndistributed(0.0);
    } else {
        feed.setUndistributed(feed.dayKg() - sum);
    }
    writeTexts(feed, meals, meal, meal);
}

// Adds an equal share of the rest to what the meals already hold. A rest of 1 kg over three meals
// adds 0.333... to each number while the texts show two decimals, so the numbers still add up to
// the day.
void DistributeEvenly(MealSplitFeed &feed, int meals)
{
    const int n = clampMeals(meals);
    // Without meals there is nothing to divide by, and the rest stays undistributed.
    if (n == 0)
        return;
    const double share = feed.undistributed() / n;
    std::array<double, kMaxMeals> amounts = feed.amounts();
    for (int i = 0; i < n; ++i)
        amounts[size_t(i)] += share;
    feed.setAmounts(amounts);
    feed.setUndistributed(0.0);
    writeTexts(feed, n, 0, n - 1);
}

// Adds the whole rest to one meal on top of what it has. A meal outside the count changes nothing,
// so the rest is not lost.
void GiveRest(MealSplitFeed &feed, int meals, int meal)
{
    if (!validMeal(meals, meal))
        return;
    std::array<double, kMaxMeals> amounts = feed.amounts();
    amounts[size_t(meal)] += feed.undistributed();
    feed.setAmounts(amounts);
    feed.setUndistributed(0.0);
    writeTexts(feed, meals, meal, meal);
}

// Empties the meals within the count and makes the whole day undistributed again, which is the
// state CanDistributeEvenly asks for.
void ResetMeals(MealSplitFeed &feed, int meals)
{
    const int n = clampMeals(meals);
    QStringList lines = feed.mealTexts();
    while (lines.size() < n)
        lines.append(QStringLiteral("0"));
    for (int i = 0; i < n; ++i)
        lines[i] = QStringLiteral("0");
    feed.setMealTexts(lines);
    std::array<double, kMaxMeals> amounts = feed.amounts();
    for (int i = 0; i < n; ++i)
        amounts[size_t(i)] = 0.0;
    feed.setAmounts(amounts);
    feed.setUndistributed(feed.dayKg());
}

// Moves one step between the rest and a meal, so their sum stays the same in either direction. The
// feed is marked as selected even when the step moves nothing.
void StepMeal(MealSplitFeed &feed, int meals, int meal, bool up)
{
    if (!validMeal(meals, meal))
        return;
    feed.setSelected(true);
    const double step = MealSpinnerStep(feed);
    std::array<double, kMaxMeals> amounts = feed.amounts();
    double &amount = amounts[size_t(meal)];
    double rest = feed.undistributed();
    if (up) {
        // A rest no larger than the step is given in full: with a step of 0.25 and a rest of 0.2
        // the meal gains 0.2. The rest then becomes exactly 0, with no tiny remainder from the
        // subtraction.
        if (rest - step > 0.0) {
            amount += step;
            rest -= step;
        } else {
            amount += rest;
            rest = 0.0;
        }
    } else {
        // The same downwards: a meal of 0.1 with a step of 0.25 goes to 0 and returns its 0.1 to
        // the rest.
        if (amount - step > 0.0) {
            amount -= step;
            rest += step;
        } else {
            rest += amount;
            amount = 0.0;
        }
    }
    feed.setAmounts(amounts);
    feed.setUndistributed(rest);
    writeTexts(feed, meals, meal, meal);
}

// Offered while nothing has been given out. The exact comparison works because ResetMeals stores
// the day's own value as the rest, and subtracting a sum of 0 leaves it unchanged.
bool CanDistributeEvenly(const MealSplitFeed &feed)
{
    return feed.undistributed() == feed.dayKg() && feed.undistributed() > 0.0;
}

bool CanGiveRest(const MealSplitFeed &feed) { return feed.undistributed() > 0.0; }

QString UndistributedText(const MealSplitFeed &feed)
{
    if (feed.supplement())
        return FloatToFixedPadded(5, 0, feed.undistributed() * 1000.0);
    return FloatToFixedPadded(7, 3, feed.undistributed());
}

QString MealUnitText(const MealSplitFeed &feed)
{
    return feed.supplement() ? QStringLiteral("    g") : QStringLiteral("   kg");
}

QString MealHeading(int meal) { return horsetexts::Voedering + QLatin1Char(' ') + QString::number(meal + 1); }

// The stored kilograms in the unit shown: 0.05 kg of a supplement gives 50. A meal outside the
// array gives 0.
double MealCellValue(const MealSplitFeed &feed, int meal)
{
    if (meal < 0 || meal >= kMaxMeals)
        return 0.0;
    return feed.amounts()[size_t(meal)] * MealDisplayFactor(feed);
}

// ---- The same rules on a feed of the first model's feed list ----------------------------------

double MealDisplayFactor(const TFor &feed) { return MealDisplayFactor(ForMealSplit(const_cast<TFor &>(feed))); }
// ForMealSplit takes a changeable feed, hence the cast here and in the other reading overloads.
// The rule receives it as a const MealSplitFeed and so can call just its reading methods.
double MealSpinnerStep(const TFor &feed) { return MealSpinnerStep(ForMealSplit(const_cast<TFor &>(feed))); }
double UndistributedKg(const TFor &feed, int meals)
{
    return UndistributedKg(ForMealSplit(const_cast<TFor &>(feed)), meals);
}
// The adapter passes its setters on to the feed, so there is nothing to copy back after the rule
// has run.
void FillMealSplit(TFor &feed, int meals)
{
    ForMealSplit split(feed);
    FillMealSplit(split, meals);
}
void SetMealAmount(TFor &feed, int meals, int meal, double kg)
{
    ForMealSplit split(feed);
    SetMealAmount(split, meals, meal, kg);
}
void DistributeEvenly(TFor &feed, int meals)
{
    ForMealSplit split(feed);
    DistributeEvenly(split, meals);
}
void GiveRest(TFor &feed, int meals, int meal)
{
    ForMealSplit split(feed);
    GiveRest(split, meals, meal);
}
void ResetMeals(TFor &feed, int meals)
{
    ForMealSplit split(feed);
    ResetMeals(split, meals);
}
void StepMeal(TFor &feed, int meals, int meal, bool up)
{
    ForMealSplit split(feed);
    StepMeal(split, meals, meal, up);
}
bool CanDistributeEvenly(const TFor &feed) { return CanDistributeEvenly(ForMealSplit(const_cast<TFor &>(feed))); }
bool CanGiveRest(const TFor &feed) { return CanGiveRest(ForMealSplit(const_cast<TFor &>(feed))); }
QString UndistributedText(const TFor &feed) { return UndistributedText(ForMealSplit(const_cast<TFor &>(feed))); }
QString MealUnitText(const TFor &feed) { return MealUnitText(ForMealSplit(const_cast<TFor &>(feed))); }
double MealCellValue(const TFor &feed, int meal) { return MealCellValue(ForMealSplit(const_cast<TFor &>(feed)), meal); }

// The page name begins with the language number, so language 2 asks for "2extranutrients.html".
// The anchor is added after the address has been built and is not part of the page name.
QString StarchHelpAddress()
{
    const TPreferences &prefs = preferencesOrDefaults();
    return prefs.VendrelNationalResourceURL(QString::number(prefs.GSpraakNr()) +
                                            QStringLiteral("extranutrients.html")) +
           QStringLiteral("#starch");
}

// An empty status means there is nothing to warn about, so the heading is not shown alone.
QString StarchWarningText(const QString &starchStatus)
{
    if (starchStatus.isEmpty())
        return {};
    return horsetexts::TeVeelZetmeel + QLatin1Char(' ') + starchStatus;
}

}  // namespace havrion
