#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/mealsheet.h"
#include "horses/stall.h"
#include "horses_xml/horsescreenrules.h"
#include "support/horseinstable.h"

namespace havrion {
namespace {

// Feed categories: 1 hay, 3 concentrate, 4 supplement.
TFor *addFeed(THest &horse, const QString &name, int category, double kg, const QStringList &split = {})
{
    auto *feed = new TFor;
    feed->SetFornavn(name);
    feed->SetFortype(category);
    feed->SetTildeltKg(kg);
    feed->SetFordeling(split);
    horse.ForListe()->Add(feed);
    return feed;
}

class MealSheetTest : public test::HorseInStableTest {
protected:
    MealSheetTest() : HorseInStableTest(QDateTime(QDate(2026, 12, 14), QTime(10, 0)), QStringLiteral("Blesen")) {}
};

TEST_F(MealSheetTest, FillingReadsTheTextsAndLeavesTheRestUndistributed)
{
    struct Case {
        const char *what;
        QStringList split;
        int meals;
        double kg;
        QStringList texts;
        std::array<double, 3> numbers;
        double undistributed;
    };
    const Case cases[] = {
        {"missing meals become 0", {}, 3, 4.0, {"0", "0", "0"}, {0, 0, 0}, 4.0},
        {"comma and no number", {"1,5", "x"}, 3, 4.0, {"1.5", "x", "0"}, {1.5, 0, 0}, 2.5},
        {"more given than the day", {"3", "3"}, 2, 4.0, {"3", "3"}, {3, 3, 0}, 0.0},
        {"texts past the meal count are kept, not counted", {"1", "1", "1"}, 2, 4.0, {"1", "1", "1"}, {1, 1, 0}, 2.0},
    };
    for (const Case &c : cases) {
        TFor feed;
        feed.SetTildeltKg(c.kg);
        feed.SetFordeling(c.split);
        FillMealSplit(feed, c.meals);
        EXPECT_EQ(feed.Fordeling(), c.texts) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(feed.ForFordeling()[size_t(i)], c.numbers[size_t(i)]) << c.what << " meal " << i;
        EXPECT_DOUBLE_EQ(feed.Ufordelt(), c.undistributed) << c.what;
    }
}

TEST_F(MealSheetTest, FourKilosOverThreeMealsKeepTheExactThirdUntilFilledAgain)
{
    TFor *hay = addFeed(*m_horse, QStringLiteral("Hooi"), 1, 4.0);
    FillMealSplit(*hay, 3);
    ASSERT_TRUE(CanDistributeEvenly(*hay));
    DistributeEvenly(*hay, 3);
    EXPECT_EQ(hay->Fordeling(), QStringList({"  1.33", "  1.33", "  1.33"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(hay->ForFordeling()[size_t(i)], 4.0 / 3.0);
    EXPECT_EQ(hay->Ufordelt(), 0.0);
    EXPECT_FALSE(CanGiveRest(*hay));
    // Filled again from the texts: what the texts hold, the rest undistributed.
    FillMealSplit(*hay, 3);
    EXPECT_DOUBLE_EQ(hay->ForFordeling()[0], 1.33);
    EXPECT_NEAR(hay->Ufordelt(), 0.01, 1e-9);
}

TEST_F(MealSheetTest, TypedAmountsAreHeldToTheDayAndNeverBelowZero)
{
    struct Case {
        const char *what;
        double daily;
        QStringList before;
        int meal;
        double typed;
        double stored;
        double undistributed;
    };
    const Case cases[] = {
        {"3 kg typed into a 2 kg feed", 2.0, {"0", "0"}, 0, 3.0, 2.0, 0.0},
        {"within the day", 2.0, {"0", "0.5"}, 0, 1.0, 1.0, 0.5},
        {"what the other meal leaves", 2.0, {"0", "1.5"}, 0, 1.0, 0.5, 0.0},
        {"negative typed", 2.0, {"0", "0.5"}, 0, -1.0, 0.0, 1.5},
        {"day lowered below the other meals", 1.0, {"0", "1.5"}, 0, 0.5, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        TFor feed;
        feed.SetTildeltKg(c.daily);
        feed.SetFordeling(c.before);
        FillMealSplit(feed, 2);
        SetMealAmount(feed, 2, c.meal, c.typed);
        EXPECT_DOUBLE_EQ(feed.ForFordeling()[size_t(c.meal)], c.stored) << c.what;
        EXPECT_DOUBLE_EQ(feed.Ufordelt(), c.undistributed) << c.what;
        EXPECT_EQ(TextToFloat(feed.Fordeling()[c.meal]), c.stored) << c.what;
        EXPECT_GE(feed.ForFordeling()[size_t(c.meal)], 0.0) << c.what;
    }
}

TEST_F(MealSheetTest, SupplementsAreShownInGramsAndStoredToTenGrams)
{
    TFor *mineral = addFeed(*m_horse, QStringLiteral("Mineralen"), 4, 0.05);
    FillMealSplit(*mineral, 2);
    EXPECT_EQ(UndistributedText(*mineral), QStringLiteral("    50"));
    EXPECT_EQ(MealUnitText(*mineral), QStringLiteral("    g"));
    SetMealAmount(*mineral, 2, 1, 34.0 / MealDisplayFactor(*mineral));
    EXPECT_DOUBLE_EQ(MealCellValue(*mineral, 1), 34.0);
    EXPECT_EQ(mineral->Fordeling()[1], QStringLiteral("  0.03"));

    TFor *hay = addFeed(*m_horse, QStringLiteral("Hooi"), 1, 7.5);
    FillMealSplit(*hay, 2);
    EXPECT_EQ(UndistributedText(*hay), QStringLiteral("   7,500"));
    EXPECT_EQ(MealUnitText(*hay), QStringLiteral("   kg"));
    EXPECT_EQ(MealHeading(0), QStringLiteral("Voedering 1"));
}

TEST_F(MealSheetTest, TheRestGoesToOneMealAndResetUndistributesTheDay)
{
    TFor *hay = addFeed(*m_horse, QStringLiteral("Hooi"), 1, 5.0, {"1", "0", "0"});
    FillMealSplit(*hay, 3);
    EXPECT_FALSE(CanDistributeEvenly(*hay));
    EXPECT_TRUE(CanGiveRest(*hay));
    GiveRest(*hay, 3, 2);
    EXPECT_DOUBLE_EQ(hay->ForFordeling()[2], 4.0);
    EXPECT_EQ(hay->Ufordelt(), 0.0);
    EXPECT_EQ(hay->Fordeling(), QStringList({"1", "0", "  4.00"}));

    ResetMeals(*hay, 3);
    EXPECT_EQ(hay->Fordeling(), QStringList({"0", "0", "0"}));
    EXPECT_EQ(hay->Ufordelt(), 5.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hay->ForFordeling()[size_t(i)], 0.0);
    EXPECT_TRUE(CanDistributeEvenly(*hay));
}

TEST_F(MealSheetTest, SpinnerStepsMoveAtMostWhatThereIs)
{
    struct Case {
        const char *what;
        int category;
        double daily;
        QStringList before;
        bool up;
        double meal;
        double undistributed;
    };
    const Case cases[] = {
        {"0.1 kg left, step 0.25: exactly 0.1 moves", 1, 1.0, {"0.9", "0"}, true, 1.0, 0.0},
        {"hay up by a step", 1, 1.0, {"0.5", "0"}, true, 0.75, 0.25},
        {"concentrate up by 0.1", 3, 1.0, {"0", "0"}, true, 0.1, 0.9},
        {"supplement up by 5 g", 4, 0.05, {"0", "0"}, true, 0.005, 0.045},
        {"down by a step", 1, 1.0, {"0.5", "0"}, false, 0.25, 0.75},
        {"down from less than a step", 1, 1.0, {"0.1", "0"}, false, 0.0, 1.0},
        {"down from nothing", 1, 1.0, {"0", "0"}, false, 0.0, 1.0},
    };
    for (const Case &c : cases) {
        TFor feed;
        feed.SetFortype(c.category);
        feed.SetTildeltKg(c.daily);
        feed.SetFordeling(c.before);
        FillMealSplit(feed, 2);
        StepMeal(feed, 2, 0, c.up);
        EXPECT_NEAR(feed.ForFordeling()[0], c.meal, 1e-12) << c.what;
        EXPECT_NEAR(feed.Ufordelt(), c.undistributed, 1e-12) << c.what;
        EXPECT_TRUE(feed.Valgt()) << c.what;
    }
    // The exact case: 0.1 kg undistributed, all of it and no more.
    TFor feed;
    feed.SetFortype(1);
    feed.SetTildeltKg(0.1);
    FillMealSplit(feed, 1);
    StepMeal(feed, 1, 0, true);
    EXPECT_EQ(feed.ForFordeling()[0], 0.1);
    EXPECT_EQ(feed.Ufordelt(), 0.0);
    EXPECT_EQ(feed.Fordeling(), QStringList({"  0.10"}));
}

TEST_F(MealSheetTest, MealsOutsideTheSheetAreLeftAlone)
{
    TFor feed;
    feed.SetTildeltKg(2.0);
    FillMealSplit(feed, 2);
    for (const int meal : {-1, 2, kMaxMeals}) {
        SetMealAmount(feed, 2, meal, 1.0);
        GiveRest(feed, 2, meal);
        StepMeal(feed, 2, meal, true);
    }
    EXPECT_EQ(feed.Ufordelt(), 2.0);
    EXPECT_EQ(feed.Fordeling(), QStringList({"0", "0"}));
    DistributeEvenly(feed, 0);  // no meals: nothing to divide by
    EXPECT_EQ(feed.Ufordelt(), 2.0);
}

TEST_F(MealSheetTest, TheSheetFollowsTheStableOutsideShopMode)
{
    TStall stall;
    stall.SetStallNoMeals(2);
    stall.SetSFTider({QStringLiteral("25200"), QStringLiteral("61200")});
    THest *horse = stall.AddHest(new THest);
    TFor *hay = addFeed(*horse, QStringLiteral("Hooi"), 1, 4.0, {"1", "1", "2"});
    horse->SetHestNoMeals(3);
    // The stable's meal count changed: every feed is wholly undistributed again.
    ASSERT_TRUE(FillMealSheet(*horse, false));
    EXPECT_EQ(horse->HestNoMeals(), 2);
    EXPECT_EQ(hay->Fordeling(), QStringList({"0", "0"}));
    EXPECT_EQ(hay->Ufordelt(), 4.0);
    // In shop mode the horse keeps its own meals.
    horse->SetHestNoMeals(3);
    hay->SetFordeling({"1", "1", "1"});
    ASSERT_TRUE(FillMealSheet(*horse, true));
    EXPECT_EQ(horse->HestNoMeals(), 3);
    EXPECT_EQ(hay->Ufordelt(), 1.0);
    // A stable without meals: nothing is filled.
    stall.SetStallNoMeals(0);
    EXPECT_FALSE(FillMealSheet(*horse, false));
    EXPECT_EQ(horse->HestNoMeals(), 3);
}

TEST_F(MealSheetTest, TheStarchWarningNamesTheMeals)
{
    EXPECT_EQ(StarchWarningText(QString()), QString());
    EXPECT_EQ(StarchWarningText(QStringLiteral("2, 3")),
              QStringLiteral("Waarschuwing: Te veel zetmeel in rantsoen no. 2, 3"));
}

TEST_F(MealSheetTest, AHorseFileWithMoreThanTenMealsIsRefusedOnLoad)
{
    const QString dir = test::testRoot() + QStringLiteral("/mealsheet_load");
    QDir().mkpath(dir);
    for (const int meals : {10, 11, 25}) {
        THest horse;
        horse.SetNavn(QStringLiteral("Blesen"));
        horse.SetHestNoMeals(meals);
        const QString file = dir + QStringLiteral("/%1.hvr").arg(meals);
        EXPECT_TRUE(horse.WriteToFile(file));
        QString error;
        Result<std::unique_ptr<THest>> readRead = LoadHorseFile(file);
        error = readRead.error();
        std::unique_ptr<THest> read = readRead.take();
        if (meals <= kMaxMeals) {
            ASSERT_TRUE(read) << error.toStdString();
            EXPECT_EQ(read->HestNoMeals(), meals);
        } else {
            EXPECT_FALSE(read) << meals;
            EXPECT_TRUE(error.contains(MealCountRefusal(meals))) << error.toStdString();
            EXPECT_TRUE(error.contains(file)) << error.toStdString();
        }
    }
    // The reader shows nothing itself: the caller decides what the user sees.
    EXPECT_TRUE(m_messages.records.empty());
}

// ---- The split follows the day's kilos ------------------------------------------------------

struct DayChangeCase {
    const char *what;
    QStringList texts;
    double before, after;
    std::vector<double> meals;  // the kilos of the meals afterwards
    double undistributed;
};

class MealSplitFollowsTheDay : public ::testing::TestWithParam<DayChangeCase> {
protected:
    static std::vector<double> kilosOf(const QStringList &texts)
    {
        std::vector<double> kilos;
        for (const QString &text : texts)
            kilos.push_back(TextToFloat(text));
        return kilos;
    }
    static void expectMeals(const QStringList &texts, const DayChangeCase &c, const char *model)
    {
        const std::vector<double> kilos = kilosOf(texts);
        ASSERT_EQ(kilos.size(), c.meals.size()) << c.what << " (" << model << ")";
        double given = 0.0;
        for (size_t i = 0; i < kilos.size(); ++i) {
            EXPECT_NEAR(kilos[i], c.meals[i], 1e-9) << c.what << " (" << model << ") meal " << i;
            given += kilos[i];
        }
        EXPECT_LE(given, c.after + 1e-9) << c.what << " (" << model << "): the meals give more than the day";
    }
};

// Both horse models: a feed of the first model's list and an entry of the second model's
// keyed list.
TEST_P(MealSplitFollowsTheDay, EveryMealKeepsItsShareAndTheMealsNeverExceedTheDay)
{
    const DayChangeCase &c = GetParam();
    TFor feed;
    feed.SetTildeltKg(c.before);
    feed.SetFordeling(c.texts);
    SetDayKg(feed, c.after);
    EXPECT_DOUBLE_EQ(feed.TildeltKg(), c.after) << c.what;
    expectMeals(feed.Fordeling(), c, "first model");
    EXPECT_NEAR(feed.Ufordelt(), c.undistributed, 1e-9) << c.what;

    TFeedInfo info(c.before, 1.0);
    info.SetMeals(c.texts);
    SetAllocatedKilo(info, c.after);
    EXPECT_DOUBLE_EQ(info.Kilo(), c.after) << c.what;
    expectMeals(info.Meals(), c, "second model");
    EXPECT_FALSE(info.Meals().join(QString()).contains(QLatin1Char(','))) << c.what << ": stored with a point";
    EXPECT_NEAR(info.NotYetFed, c.undistributed, 1e-9) << c.what;
}

const DayChangeCase kDayChanges[] = {
    {"9.5 kg over four meals, the day cut to 9", {"2.38", "2.38", "2.38", "2.38"}, 9.5, 9.0, {2.25, 2.25, 2.25, 2.25}, 0.0},
    {"a half-given day doubled keeps the rest undistributed", {"1", "1", "0", "0"}, 4.0, 8.0, {2, 2, 0, 0}, 4.0},
    {"no kilos left: no meal", {"2", "2"}, 4.0, 0.0, {0, 0}, 0.0},
    {"a split beyond the old day shares out the new one", {"3", "3"}, 4.0, 5.0, {2.5, 2.5}, 0.0},
    {"thirds are rounded down to the stored hundredth", {"1.33", "1.33", "1.33"}, 4.0, 5.0, {1.66, 1.66, 1.66}, 0.02},
    {"a text that is no number and a meal of 0 stay", {"x", "0", "2"}, 4.0, 2.0, {0, 0, 1}, 1.0},
    {"the same day leaves the split", {"1", "2"}, 4.0, 4.0, {1, 2}, 1.0},
    {"no split: nothing to follow", {}, 4.0, 3.0, {}, 3.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MealSplitFollowsTheDay, ::testing::ValuesIn(kDayChanges));

}  // namespace
}  // namespace havrion
