#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "feeds_xml/feedlist.h"
#include "foundation/countries.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/stable.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

using test::CollectionScope;

// The horse "Bella" in the stable "Stall" with the horses "Appel" and "Appel1" beside it.
class HorseScreenRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stable = std::make_unique<TStable>("Stall");
        horse = new THorse("Bella");
        stable->AddHorse(horse);
        stable->AddHorse(new THorse("Appel"));
        stable->AddHorse(new THorse("Appel1"));
    }
    test::LocaleScope locale{QLocale::c()};
    test::ScriptedMessages messages;
    std::unique_ptr<TStable> stable;
    THorse *horse = nullptr;
};

struct NameCase {
    const char *typed;
    const char *name;
};

class HorseScreenNameTest : public HorseScreenRulesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HorseScreenNameTest, TypedNameBecomesTheHorsesName)
{
    EXPECT_EQ(HorseScreenName(*horse, QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().name));
    EXPECT_TRUE(messages.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, HorseScreenNameTest,
                         ::testing::Values(NameCase{"Bella", "Bella"}, NameCase{"  Zwerver ", "Zwerver"},
                                           NameCase{"St.Bernard", "St Bernard"},
                                           // A clash gives the stable's first free variant.
                                           NameCase{"Appel", "Appel2"}, NameCase{" Appel1", "Appel11"},
                                           NameCase{"Appel.", "Appel "}));

TEST_F(HorseScreenRulesTest, WithoutAStableATakenNameIsNotLookedUp)
{
    THorse loose("Los");
    EXPECT_EQ(HorseScreenName(loose, "Appel"), "Appel");
}

TEST_F(HorseScreenRulesTest, RowsFollowTheListsSortedOrderNotTheKeysOrTheAddingOrder)
{
    CollectionScope feeds{{3, TFeedType::concentrate}, {5, TFeedType::vitminmix}, {7, TFeedType::hay}};
    EnsureGlobalFeedCollection().GetFeed(3)->SetFeedName("Krachtvoer");
    EnsureGlobalFeedCollection().GetFeed(5)->SetFeedName("Mineralen");
    EnsureGlobalFeedCollection().GetFeed(7)->SetFeedName("Hooi");
    TFeedList &list = horse->FeedList();
    list.Add(5, std::make_unique<TFeedInfo>(0.05, 2.4));
    list.Add(7, std::make_unique<TFeedInfo>(8, 0.18));
    list.Add(3, std::make_unique<TFeedInfo>(1.5, 0));
    list.Add(9, std::make_unique<TFeedInfo>(1, 1));  // not in the collection: no row

    const QList<HorseFeedRow> rows = HorseFeedRows(list);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "Hooi");
    EXPECT_EQ(rows[1].name, "Krachtvoer");
    EXPECT_EQ(rows[2].name, "Mineralen");
    EXPECT_FALSE(rows[0].grams);
    EXPECT_TRUE(rows[2].grams);

    EXPECT_EQ(RationAmountText(rows[0]), "   8.0 kg  Hooi");
    EXPECT_EQ(RationAmountText(rows[2]), "  50.0  g  Mineralen");
    EXPECT_EQ(RationDayPriceText(rows[0]), "   1.44");
    EXPECT_EQ(RationDayPriceText(rows[1]), "      0");
    EXPECT_EQ(RationDayPriceText(rows[2]), "   0.12");

    EXPECT_DOUBLE_EQ(AllocationShownAmount(rows[2]), 50);
    EXPECT_EQ(AllocationUnit(rows[2]), "  g");
    EXPECT_EQ(AllocationUnit(rows[0]), " kg");
    EXPECT_DOUBLE_EQ(AllocationKilos(rows[2], 80), 0.08);
    EXPECT_DOUBLE_EQ(AllocationKilos(rows[0], 6.5), 6.5);
    EXPECT_DOUBLE_EQ(AllocationKilos(rows[0], -2), 0);
}

TEST_F(HorseScreenRulesTest, PagesFollowTheHorsesFeedsAndCategory)
{
    CollectionScope feeds{{1, TFeedType::hay}};
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    HorseScreenTabs v = HorseScreenTabsFor(*horse);
    EXPECT_TRUE(v.tabs.FeedsAndfeeding);
    EXPECT_FALSE(v.tabs.AllocateFeed);
    EXPECT_FALSE(v.tabs.Forplan);
    EXPECT_FALSE(v.tabs.Trening);

    horse->FeedList().Add(1, std::make_unique<TFeedInfo>(0, 0));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acPregnant; });
    v = HorseScreenTabsFor(*horse);
    EXPECT_TRUE(v.tabs.AllocateFeed);
    EXPECT_FALSE(v.tabs.Forplan);
    EXPECT_TRUE(v.tabs.Trening);

    horse->FeedList().GetInfo(1)->SetKilo(7);
    v = HorseScreenTabsFor(*horse);
    EXPECT_TRUE(v.tabs.Forplan);
    EXPECT_TRUE(v.tabs.NutrientGraphics);
    EXPECT_TRUE(v.tabs.MealSheet);  // the stable has meals
    stable->SetNumberOfMeals(0);
    EXPECT_FALSE(HorseScreenTabsFor(*horse).tabs.MealSheet);
    stable->SetNumberOfMeals(2);
    horse->FeedList().GetInfo(1)->SetKilo(0);
    EXPECT_FALSE(HorseScreenTabsFor(*horse).tabs.MealSheet);
    horse->FeedList().GetInfo(1)->SetKilo(7);

    horse->SetNyopprettet(true);
    v = HorseScreenTabsFor(*horse);
    EXPECT_FALSE(v.tabs.FeedsAndfeeding);
    EXPECT_FALSE(v.tabs.Requirements);
}

// The ration page's price line: the day's feed costs and, for a ration that costs anything,
// the costs per week and per month; a ration that costs nothing gives no line.
struct PriceLineCase {
    double kilo;
    double price;
    bool costly;
    const char *costs;  // what follows the day's price
};

class HorseScreenPriceLineTest : public HorseScreenRulesTest, public ::testing::WithParamInterface<PriceLineCase> {};

TEST_P(HorseScreenPriceLineTest, CarriesTheWeekAndTheMonth)
{
    const PriceLineCase c = GetParam();
    CollectionScope feeds{{7, TFeedType::hay}};
    horse->FeedList().Add(7, std::make_unique<TFeedInfo>(c.kilo, c.price));
    const RationPriceLine line = HorseScreenPriceLine(*horse, 31);
    EXPECT_EQ(line.costly, c.costly);
    if (!c.costly) {
        EXPECT_TRUE(line.text.isEmpty()) << line.text.toStdString();
        return;
    }
    const QString currency = CurrencySymbol(31);
    EXPECT_EQ(line.text, horse->FeedList().RationPriceInfo() + QString::fromUtf8(c.costs).arg(currency));
}

INSTANTIATE_TEST_SUITE_P(Prices, HorseScreenPriceLineTest,
                         ::testing::Values(PriceLineCase{8, 0.25, true, ".  (14.00 %1/week,  60.00 %1/maand)"},
                                           PriceLineCase{1.5, 0.35, true, ".  (3.67 %1/week,  15.75 %1/maand)"},
                                           PriceLineCase{8, 0, false, ""}, PriceLineCase{0, 0.4, false, ""}));

TEST_F(HorseScreenRulesTest, TheGrowthGroupShowsTheLastWeightGain)
{
    const struct {
        double gain;
        const char *text;
    } cases[] = {{0.75, "0.75"}, {1.5, "1.50"}, {0, "0.00"}};
    for (const auto &c : cases) {
        horse->EditData([&](TAnimalData &data) { data.LastWeightGain = c.gain; });
        EXPECT_EQ(HorseScreenLastGainText(*horse), QString::fromLatin1(c.text)) << c.gain;
    }
}

TEST_F(HorseScreenRulesTest, TheChestGirthIsShownInWholeCentimetresWhenAboveZero)
{
    const struct {
        double girth;
        std::optional<int> shown;
    } cases[] = {{181, 181}, {180.6, 181}, {150.2, 150}, {0, std::nullopt}, {-4, std::nullopt}};
    for (const auto &c : cases) {
        horse->EditData([&](TAnimalData &data) { data.ChestGirth = c.girth; });
        EXPECT_EQ(HorseScreenChestGirth(*horse), c.shown) << c.girth;
    }
}

TEST_F(HorseScreenRulesTest, TheAgeFieldShowsMonthsForAYoungHorseAndYearsForAnyOther)
{
    test::FixedToday fixed;
    const QDate today = fixed.today();
    const struct {
        TAnimalCategory category;
        QDate birth;
        int age;
    } cases[] = {{TAnimalCategory::acYoung, today.addMonths(-3), 3},
                 {TAnimalCategory::acYoung, today.addMonths(-3).addDays(1), 2},
                 {TAnimalCategory::acYoung, QDate(), 0},
                 {TAnimalCategory::acMaintenance, today.addYears(-9), 9},
                 {TAnimalCategory::acMaintenance, QDate(), 0}};
    for (const auto &c : cases) {
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = c.category; });
        horse->EditData([&](TAnimalData &data) { data.BirthDate = c.birth; });
        EXPECT_EQ(HorseScreenAge(*horse), c.age) << c.birth.toString().toStdString();
    }
}

struct PastureCase {
    const char *name;
    int hours;
    double hayKilo;
    bool grazes;
};

class PastureAdjustmentTest : public HorseScreenRulesTest, public ::testing::WithParamInterface<PastureCase> {};

TEST_P(PastureAdjustmentTest, TheGrassFillsWhatTheOtherFeedsLeaveOfTheMaximumIntake)
{
    test::FixedToday today;
    CollectionScope feeds{{1, TFeedType::pasture}, {2, TFeedType::hay}, {3, TFeedType::concentrate}};
    EnsureGlobalFeedCollection().GetFeed(1)->SetDryMatter(20);
    EnsureGlobalFeedCollection().GetFeed(2)->SetDryMatter(88);
    EnsureGlobalFeedCollection().GetFeed(3)->SetDryMatter(88);
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = today.today().addYears(-10); });
    horse->EditData([&](TAnimalData &data) { data.HoursOnPasture = GetParam().hours; });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(today.today(), 500); });
    horse->FeedList().Add(1, std::make_unique<TFeedInfo>(3, 0));
    horse->FeedList().Add(2, std::make_unique<TFeedInfo>(GetParam().hayKilo, 0));
    horse->FeedList().Add(3, std::make_unique<TFeedInfo>(2, 0));

    EXPECT_EQ(AdjustPastureKilos(*horse), GetParam().grazes);
    if (!GetParam().grazes) {
        EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(1), 3);
        return;
    }
    const double room = horse->MaxDMIntake() - GetParam().hayKilo * 0.88 - 0.7 * 2 * 0.88;
    const double dm = std::min(horse->PastureDMIntake(), std::max(0.0, room));
    EXPECT_GT(horse->PastureDMIntake(), 0);
    EXPECT_NEAR(horse->FeedList().GetKilo(1), dm * 100 / 20, 1e-9);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(2), GetParam().hayKilo);
}

INSTANTIATE_TEST_SUITE_P(Pasture, PastureAdjustmentTest,
                         ::testing::Values(PastureCase{"notGrazing", 0, 2, false}, PastureCase{"littleHay", 8, 1, true},
                                           PastureCase{"hayFillsTheMaximum", 8, 30, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PastureQualityTest, ItemsGiveTheirFactorAndNoItemKeepsIt)
{
    EXPECT_DOUBLE_EQ(PastureQualityFactor(0, 0.3), 1.0);
    EXPECT_DOUBLE_EQ(PastureQualityFactor(1, 0.3), 0.7);
    EXPECT_DOUBLE_EQ(PastureQualityFactor(2, 0.3), 0.5);
    EXPECT_DOUBLE_EQ(PastureQualityFactor(-1, 0.3), 0.3);
}

// The body condition's choices read from thin to fat, and so do their factors.
struct ConditionCase {
    int item;
    const char *text;
    double factor;
};

class BodyConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(BodyConditionTest, EachChoiceGivesTheFactorOfItsText)
{
    const ConditionCase &c = GetParam();
    const QStringList items = BodyConditionItems();
    ASSERT_EQ(items.size(), 3);
    if (c.item >= 0 && c.item < items.size()) {
        EXPECT_EQ(items.at(c.item), QString::fromUtf8(c.text));
    }
    EXPECT_DOUBLE_EQ(BodyConditionFactorOf(c.item, 0.9), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Condition, BodyConditionTest,
                         ::testing::Values(ConditionCase{0, "Thin", 0.95}, ConditionCase{1, "Average", 1.0},
                                           ConditionCase{2, "Fat", 1.05}, ConditionCase{-1, "", 0.9},
                                           ConditionCase{3, "", 0.9}));

TEST(HorsePictureTest, AFileThereThatDoesNotLoadIsNamedInTheMessage)
{
    const QString file = QDir::temp().filePath(QStringLiteral("bles.jpg"));
    ASSERT_TRUE(test::writeFileBytes(file, "no picture"));
    EXPECT_EQ(HorsePictureLoadMessage(file, false), QStringLiteral("Could not load horse image ") + file);
    EXPECT_EQ(HorsePictureLoadMessage(file, true), QString());
    EXPECT_EQ(HorsePictureLoadMessage(QDir::temp().filePath(QStringLiteral("missing.jpg")), false), QString());
    EXPECT_EQ(HorsePictureLoadMessage(QDir::tempPath(), false), QString()) << "a folder is no picture file";
    EXPECT_EQ(HorsePictureLoadMessage(QString(), false), QString());
}

// A picture file that is a named pipe is not opened: opening it would wait for ever for
// something to write into it. Run in a child process that a hang ends within seconds.
TEST(HorsePictureTest, ANamedPipeIsNotOpened)
{
    const QString pipe = test::testRoot() + QStringLiteral("/picture-pipe.jpg");
    QFile::remove(pipe);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(10);  // an open that waits ends the child
            std::_Exit(HorsePictureImage(pipe).isNull() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    QFile::remove(pipe);
}

}  // namespace
}  // namespace havrion
