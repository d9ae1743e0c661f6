#pragma once
// The meal sheet: how each feed's kilos of the day are split over the horse's meals.
// A feed keeps its split as texts (TFor::Fordeling, saved with the horse) and, while the
// sheet is in use, as numbers (TFor::ForFordeling) with the kilos not yet given in
// any meal (TFor::Ufordelt). The rules below change the numbers and write the texts;
// the numbers keep their full precision until the sheet is filled again from the texts.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "foundation/reportblocks.h"

class QImage;
class QPainter;

namespace havrion {

class TFor;
class THest;
class UserMessages;

// The most meals a horse can have: a feed holds the kilos of ten meals.
constexpr int kMaxMeals = 10;

// One feed of the sheet, whichever model generation its horse belongs to: its name, its
// kilos of the day, whether it is weighed in grams or stepped as a concentrate, its stored
// meal texts and the working numbers of the sheet.
class MealSplitFeed {
public:
    virtual ~MealSplitFeed() = default;
    virtual QString name() const = 0;
    virtual double dayKg() const = 0;
    virtual bool supplement() const = 0;   // shown and typed in grams
    virtual bool concentrate() const = 0;  // stepped by 0.1 kg
    virtual QStringList mealTexts() const = 0;
    // Stores the texts; the working numbers stay as they are.
    virtual void setMealTexts(const QStringList &texts) = 0;
    virtual std::array<double, kMaxMeals> amounts() const = 0;
    virtual void setAmounts(const std::array<double, kMaxMeals> &amounts) = 0;
    virtual double undistributed() const = 0;
    virtual void setUndistributed(double kg) = 0;
    virtual void setSelected(bool selected) = 0;
};

// A feed of the first model's feed list on the sheet.
class ForMealSplit final : public MealSplitFeed {
public:
    explicit ForMealSplit(TFor &feed) : m_feed(feed) {}
    QString name() const override;
    double dayKg() const override;
    bool supplement() const override;
    bool concentrate() const override;
    QStringList mealTexts() const override;
    void setMealTexts(const QStringList &texts) override;
    std::array<double, kMaxMeals> amounts() const override;
    void setAmounts(const std::array<double, kMaxMeals> &amounts) override;
    double undistributed() const override;
    void setUndistributed(double kg) override;
    void setSelected(bool selected) override;

private:
    TFor &m_feed;
};

// What the meal sheet reads and writes of a horse, whichever model generation it belongs
// to: its feeds in the sheet's row order, its meals and meal times, the meal chart.
class MealSheetSource {
public:
    virtual ~MealSheetSource() = default;
    // False once the horse is gone.
    virtual bool alive() const = 0;
    virtual QString horseName() const = 0;
    virtual int feedCount() const = 0;
    // The feed of a row; nullptr outside the rows.
    virtual MealSplitFeed *feed(int row) = 0;
    // The sheet's fill step (see FillMealSheet); false when the sheet stays as it is.
    virtual bool fill(bool shopMode) = 0;
    virtual int mealCount() const = 0;
    // The meal times, one a line.
    virtual QString mealHours() const = 0;
    // The meal times as the rows of the meal-times table (MealTimeRows).
    virtual QList<QStringList> mealTimeRows() const { return {}; }
    virtual QString starchStatus() const = 0;
    // The meal chart drawn into the picture, written as the feeding board, drawn on a page.
    virtual bool drawMealChart(QImage &image) const = 0;
    // The reason when the board could not be written (shows nothing).
    virtual Result<QString> writeFeedingBoard(bool shopMode) = 0;
    virtual bool paintMealChartPage(QPainter &painter, int width, int height) const = 0;
    // An amount of the sheet changed: the horse is told.
    virtual void amountsChanged() = 0;
    // Whether the sheet can lead to the stable's meal times; the way there (the horse
    // windows of the stable saved and closed, the stable window opened on its meal count;
    // a horse that could not be saved is told through `messages`, which outlives the step).
    virtual bool canOpenStableMealTimes() const = 0;
    virtual void openStableMealTimes(UserMessages &messages) = 0;
};

// The meal sheet of a horse of the first model: its feed list in list order.
std::unique_ptr<MealSheetSource> MealSheetOf(THest &horse);

// The meal count the sheet works with: the horse's, never below 0 or above kMaxMeals.
int MealCount(const THest &horse);
// The message for a horse file with more meals than kMaxMeals; empty when the count is
// allowed.
QString MealCountRefusal(int meals);

// A meal's kilos as stored: two decimals, padded to width 5.
QString MealAmountText(double kg);
// Supplements are shown and typed in grams (1000), every other feed in kilos (1).
double MealDisplayFactor(const MealSplitFeed &feed);
double MealDisplayFactor(const TFor &feed);
// One spinner step in kilos: 0.005 for supplements, 0.1 for concentrates, 0.25 for the rest.
double MealSpinnerStep(const MealSplitFeed &feed);
double MealSpinnerStep(const TFor &feed);

// The kilos of the day not given in meals 0 .. meals-1; never below 0.
double UndistributedKg(const MealSplitFeed &feed, int meals);
double UndistributedKg(const TFor &feed, int meals);

// Fills the feed's sheet for the meal count: a missing meal text becomes "0", a comma
// becomes a point, the numbers are read from the texts (0 for a text that is no number)
// and the rest of the day is undistributed.
void FillMealSplit(MealSplitFeed &feed, int meals);
void FillMealSplit(TFor &feed, int meals);

// True when a meal text holds an amount other than 0 (a comma read as a point; a text that
// is no number holds none): something of the day is split over the meals.
bool MealTextsHoldAnAmount(const QStringList &texts);

// The sheet's fill step for the whole horse: outside shop mode nothing happens (false)
// when the horse's stable has no meals, and a horse whose meal count differs from its
// stable's takes the stable's meals and times, every feed wholly undistributed. Then
// every feed is filled (FillMealSplit).
bool FillMealSheet(THest &horse, bool shopMode);

// The meal texts once the day's kilos went from `before` to `after`: every meal keeps its
// share of the day, rounded down to the stored two decimals, so the meals never give more
// than the day. A split that held more than the old day already is brought within the new
// one the same way. A text that is no number, and a meal of 0, stay as they are.
QStringList MealTextsForNewDay(const QStringList &texts, double before, double after);
// The day's kilos of a feed of the first model; its meal split follows (MealTextsForNewDay)
// and the undistributed kilos are what the meals leave of the new day.
void SetDayKg(TFor &feed, double kg);

// A typed amount (kilos) for one meal: never below 0; when the meals would hold more
// than the day's amount the meal gets only what is left of it.
void SetMealAmount(MealSplitFeed &feed, int meals, int meal, double kg);
void SetMealAmount(TFor &feed, int meals, int meal, double kg);
// The undistributed kilos split evenly over the meals.
void DistributeEvenly(MealSplitFeed &feed, int meals);
void DistributeEvenly(TFor &feed, int meals);
// The undistributed kilos given to one meal.
void GiveRest(MealSplitFeed &feed, int meals, int meal);
void GiveRest(TFor &feed, int meals, int meal);
// Every meal 0 ("0"), the whole day undistributed.
void ResetMeals(MealSplitFeed &feed, int meals);
void ResetMeals(TFor &feed, int meals);
// One spinner step between the meal and the undistributed kilos: up moves at most the
// undistributed kilos into the meal, down at most the meal's kilos out of it. The feed
// becomes chosen.
void StepMeal(MealSplitFeed &feed, int meals, int meal, bool up);
void StepMeal(TFor &feed, int meals, int meal, bool up);

// Button states for the feed of the active row: "distribute evenly" only while the whole
// day is undistributed, "give the rest" while anything is.
bool CanDistributeEvenly(const MealSplitFeed &feed);
bool CanGiveRest(const MealSplitFeed &feed);
bool CanDistributeEvenly(const TFor &feed);
bool CanGiveRest(const TFor &feed);

// The table texts: the undistributed amount (grams without decimals for supplements,
// else kilos with three) and its unit ("    g" or "   kg").
QString UndistributedText(const MealSplitFeed &feed);
QString MealUnitText(const MealSplitFeed &feed);
QString UndistributedText(const TFor &feed);
QString MealUnitText(const TFor &feed);
// A meal's heading ("Voedering 1" for meal 0).
QString MealHeading(int meal);
// The meal amount shown in a cell (grams for supplements).
double MealCellValue(const MealSplitFeed &feed, int meal);
double MealCellValue(const TFor &feed, int meal);
// The address of the help on starch: the national resource page on extra nutrients of
// the language in force, at its starch anchor.
QString StarchHelpAddress();

// The warning under the meal table for the horse's meal starch status; empty when none.
QString StarchWarningText(const QString &starchStatus);

}  // namespace havrion
