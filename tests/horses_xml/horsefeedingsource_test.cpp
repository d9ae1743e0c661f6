/*
 * Drives the feeding source of one horse, from the choice of feeds to their amounts, together with
 * the ration profile and the reset menu rules. A choice starts with prepareChoice, which makes the
 * shown list; a tree built from that list is then used to toggle feeds, and each toggle changes
 * the horse's own feed list. Warnings, questions and errors come back as return values, so the
 * tests read them there and check that the scripted messages stay empty. The fixture shares one
 * stable, one horse and the global feed collection among all these steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "horses/horsetexts.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsefeedingsource.h"
#include "horses_xml/horsemenurules.h"
#include "horses_xml/stable.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

using test::CollectionScope;
using Answer = UserMessages::Answer;

// The horse "Bella" of the stable "Stall", whose list holds hay (7), grass (1), a
// concentrate (3), a mineral mix (5) and a second hay (8) of another brand.
class HorseFeedingSourceTest : public ::testing::Test {
protected:
    // The fixture's members are constructed before SetUp runs, so the feeds declared in the
    // CollectionScope member can already be fetched by number here.
    void SetUp() override
    {
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        const struct {
            int number;
            const char *name;
            const char *brand;
        } names[] = {{7, "Hooi", "GENERIC"},     {1, "Weide", "GENERIC"},    {3, "Krachtvoer", "Merk"},
                     {5, "Mineralen", "MYFEED"}, {8, "Aardhooi", "GENERIC"}, {9, "Brok", "Merk"}};
        for (const auto &n : names) {
            collection.GetFeed(n.number)->SetFeedName(QString::fromUtf8(n.name));
            collection.GetFeed(n.number)->SetBrandName(QString::fromUtf8(n.brand));
            // Grass is mostly water, so it gets 20 percent dry matter against 88 for the rest. The
            // ration profile test relies on the 88.
            collection.GetFeed(n.number)->SetDryMatter(n.number == 1 ? 20 : 88);
        }
        stable = std::make_unique<TStable>("Stall");
        // The raw pointer is only a shortcut for the tests; the horse belongs to the stable once
        // it is added.
        horse = new THorse("Bella");
        stable->AddHorse(horse);
        // A new stable may list the collection's feeds already: the prices go into its entries.
        for (int number : {7, 1, 3, 5, 8, 9}) {
            stable->FeedList().Add(number, std::make_unique<TFeedInfo>());
            // Each price follows from the feed number, for example 0.7 for feed 7, so a test can
            // tell that an entry was copied from the stable.
            stable->FeedList().SetPrice(number, number / 10.0);
        }
        // A grown horse of 500 kg on maintenance, the data from which the ration profile is worked
        // out.
        horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
        horse->EditData([&](TAnimalData &data) { data.BirthDate = today.today().addYears(-10); });
        horse->EditBodyWeights([&](TWeights &weights) { weights.Add(today.today(), 500); });
        source = std::make_unique<THorseFeedingSource>(*horse);
    }

    // The collection is the program's one global: the next test starts without it.
    void TearDown() override { ResetGlobalFeedCollection(); }

    // Looks at the direct children only. The result points into the given node, so the tree must
    // stay alive while it is used; null means that no child has that text.
    const FeedTreeNode *child(const FeedTreeNode &node, const QString &base)
    {
        for (const FeedTreeNode &c : node.children)
            if (c.base == base)
                return &c;
        return nullptr;
    }

    // Keeps the order of the tree, so comparing the list also checks the sorting.
    QStringList bases(const FeedTreeNode &node)
    {
        QStringList texts;
        for (const FeedTreeNode &c : node.children)
            texts << c.base;
        return texts;
    }

    // Toggles the feed of that name in a tree of the shown list.
    void toggle(const QString &name)
    {
        // Kept in a local because the search returns a pointer into this tree, which is used until
        // the end of the function.
        const FeedTreeNode tree = source->buildShownTree();
        // A std::function is needed because the lambda calls itself. The test on the kind matters:
        // "Krachtvoer" is both a class heading and a feed, and the heading is met first on the way
        // down.
        std::function<const FeedTreeNode *(const FeedTreeNode &)> find = [&](const FeedTreeNode &n) {
            if (n.kind == FeedTreeNode::Feed && n.base == name)
                return &n;
            for (const FeedTreeNode &c : n.children)
                if (const FeedTreeNode *hit = find(c))
                    return hit;
            // The cast gives this return the same type as the others; a bare nullptr would make
            // the deduced return type of the lambda ambiguous.
            return static_cast<const FeedTreeNode *>(nullptr);
        };
        const FeedTreeNode *feed = find(tree);
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after the
        // call still run.
        ASSERT_NE(feed, nullptr) << name.toStdString();
        source->toggleFeed(*feed);
    }

    // The C locale writes a decimal point, as in the "50.0" and "3.00" expected below.
    test::LocaleScope locale{QLocale::c()};
    test::ScriptedMessages messages;
    test::FixedToday today;
    // Feed 9 is a second concentrate of the same brand as feed 3, so that a brand heading has two
    // concentrates under it.
    CollectionScope feeds{{7, TFeedType::hay},       {1, TFeedType::pasture}, {3, TFeedType::concentrate},
                          {5, TFeedType::vitminmix}, {8, TFeedType::hay},     {9, TFeedType::concentrate}};
    // Members are destroyed in reverse order: the source goes first, then the stable with the
    // horse that the source works on.
    std::unique_ptr<TStable> stable;
    THorse *horse = nullptr;
    std::unique_ptr<THorseFeedingSource> source;
};

TEST_F(HorseFeedingSourceTest, TheTreeGroupsTheStablesFeedsByClassAndBrand)
{
    source->prepareChoice();
    ASSERT_TRUE(source->hasShownList());
    const FeedTreeNode tree = source->buildShownTree();
    EXPECT_EQ(tree.base, stable->FeedList().FeedListName());
    EXPECT_EQ(bases(tree), QStringList({"Ruwvoer", "Krachtvoer", "Vitaminen en mineralen"}));
    // Under roughage and the generic brand the feeds go by name.
    const FeedTreeNode *roughage = child(tree, "Ruwvoer");
    ASSERT_NE(roughage, nullptr);
    EXPECT_EQ(roughage->groupWeight, 0);
    // Hay and pasture both fall under roughage, and the brand GENERIC is shown as "ALGEMEEN
    // VOEDER". The ASSERT guarantees that there is a first child before the next line indexes it.
    ASSERT_EQ(bases(*roughage), QStringList({"ALGEMEEN VOEDER"}));
    EXPECT_EQ(bases(roughage->children[0]), QStringList({"Aardhooi", "Hooi", "Weide"}));
    // Under another brand the newest feed stands first; the user's own feeds are "Mijn voeders".
    const FeedTreeNode *concentrate = child(tree, "Krachtvoer");
    ASSERT_NE(concentrate, nullptr);
    EXPECT_EQ(bases(concentrate->children[0]), QStringList({"Brok", "Krachtvoer"}));
    EXPECT_EQ(bases(*child(tree, "Vitaminen en mineralen")), QStringList({"Mijn voeders"}));
    // The count at the root is the number of chosen feeds, and nothing has been toggled yet.
    EXPECT_EQ(tree.count, 0);
}

TEST_F(HorseFeedingSourceTest, ChoosingCopiesTheStablesEntryAndClearingRemovesIt)
{
    source->prepareChoice();
    toggle("Hooi");
    toggle("Krachtvoer");
    EXPECT_EQ(horse->FeedList().Count(), 2);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetPrice(7), 0.7);  // the stable's price came along
    FeedTreeNode tree = source->buildShownTree();
    EXPECT_EQ(tree.count, 2);
    EXPECT_EQ(source->horseFeedNames(), QStringList({"Hooi", "Krachtvoer"}));
    // The second toggle of the same feed takes it out of the horse's list again.
    toggle("Krachtvoer");
    EXPECT_FALSE(horse->FeedList().HasFeed(3));
    // Refreshes the counts in a tree that was built before the last toggle, so the count drops
    // from 2 to 1 without building the tree again.
    source->countSelected(tree);
    EXPECT_EQ(tree.count, 1);
    // Reset clears the choice; the horse keeps its feeds.
    source->resetChoice();
    source->countSelected(tree);
    EXPECT_EQ(tree.count, 0);
    EXPECT_TRUE(horse->FeedList().HasFeed(7));
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(HorseFeedingSourceTest, AFeedsStablePageOrWhyThereIsNone)
{
    const Result<QString> hay = source->stableFeedReport(QStringLiteral("Hooi"));
    ASSERT_TRUE(hay) << hay.error().toStdString();
    EXPECT_TRUE(hay.value().contains(QStringLiteral("Hooi")));
    const Result<QString> absent = source->stableFeedReport(QStringLiteral("Nergens"));
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.error(), horsetexts::NietOpStallijst);
    // The caller tells the user; the source shows nothing.
    EXPECT_TRUE(messages.records.empty());
}

// OK hands the empty list's warning, the missing roughage question and the grazing hours
// question to the caller; the source asks and shows nothing.
TEST_F(HorseFeedingSourceTest, OkGivesTheWarningAndQuestionsAndShowsNothing)
{
    EXPECT_EQ(source->prepareChoice(), QString());  // nothing to offer the stable's list
    EXPECT_TRUE(source->includeMissingFeeds());
    // The box is open and the hours are 0, but no grass has been chosen yet, so no hours are asked
    // for.
    EXPECT_FALSE(source->grazingHoursWanted(true, 0));
    FeedChoiceCheck check = source->okChoice();
    EXPECT_EQ(check.warning, QStringLiteral("Bella: Geen selectie !"));
    EXPECT_EQ(check.question, QString());
    // A concentrate alone ends the empty-list warning but leaves the ration without roughage,
    // which gives the question instead.
    toggle("Krachtvoer");
    check = source->okChoice();
    EXPECT_EQ(check.warning, QString());
    EXPECT_TRUE(check.question.startsWith("Ruwvoer ontbreekt in het rantsoen!")) << check.question.toStdString();
    // Grass with the box open and no hours: the hours are wanted.
    toggle("Weide");
    toggle("Hooi");
    // Three things must hold together: grass is chosen, the box is open and the hours are still 0.
    // The next two lines each drop one of the last two.
    EXPECT_TRUE(source->grazingHoursWanted(true, 0));
    EXPECT_FALSE(source->grazingHoursWanted(false, 0));
    EXPECT_FALSE(source->grazingHoursWanted(true, 4));
    check = source->okChoice();
    EXPECT_TRUE(check.warning.isEmpty() && check.question.isEmpty());
    EXPECT_TRUE(source->pastureOffered());
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(HorseFeedingSourceTest, RemovingGivesTheFeedForTheQuestionOrWhyNotAndShowsNothing)
{
    (void)source->prepareChoice();
    toggle("Hooi");
    toggle("Krachtvoer");
    // Only looks the feed up, so the caller can ask its question first; the removal is a separate
    // call to removeHorseFeed.
    const Result<QString> first = source->horseFeedToRemove(0);
    ASSERT_TRUE(first) << first.error().toStdString();
    EXPECT_EQ(RemoveFeedQuestion(*first), QStringLiteral("Verwijder ") + *first);
    // Two feeds were chosen, so row 2 is the first one past the end.
    const Result<QString> outside = source->horseFeedToRemove(2);
    EXPECT_FALSE(outside);
    EXPECT_EQ(outside.error(), QStringLiteral("Selecteer voeder(s)"));
    EXPECT_FALSE(source->removeHorseFeed(2));
    EXPECT_TRUE(source->removeHorseFeed(0));
    EXPECT_EQ(source->horseFeedNames().size(), 1);
    EXPECT_FALSE(source->horseFeedNames().contains(*first));
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(HorseFeedingSourceTest, AmountsGoInKilosAndSupplementsInGrams)
{
    // TFeedInfo takes the kilos first and then the price.
    for (int number : {5, 3, 7})
        horse->FeedList().Add(number, std::make_unique<TFeedInfo>(0, 0));
    // Rows in the order of GetFeedIDsTypeSortedAsStringList, not the adding order.
    ASSERT_EQ(source->feedCount(), 3);
    EXPECT_EQ(QStringList({source->feedName(0), source->feedName(1), source->feedName(2)}),
              QStringList({"Hooi", "Krachtvoer", "Mineralen"}));
    EXPECT_EQ(source->cellUnit(2), "  g");
    // The cell of a mineral mix works in grams while the list keeps kilos: 50 is stored as 0.05
    // and read back as 50.
    EXPECT_TRUE(source->storeCellAmount(2, 50));
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(5), 0.05);
    EXPECT_DOUBLE_EQ(source->cellAmount(2), 50);
    // Amounts below zero are refused, and so is 10000; neither reaches the list.
    EXPECT_FALSE(source->storeCellAmount(0, -1));
    EXPECT_FALSE(source->storeCellAmount(0, 10000));
    EXPECT_TRUE(source->storeCellAmount(0, 8));
    EXPECT_TRUE(source->hasKilos());
    // Storing an amount stamps the list with the time. Comparing for equality needs a clock that
    // stands still between the store and this read.
    EXPECT_EQ(horse->FeedList().LastUpdated(), clock().now());
    EXPECT_EQ(source->rationAmountText(2).trimmed(), "50.0  g  Mineralen");
}

struct SpinCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    int number;
    double start;
    bool up;
    double result;
};

// Takes the parameter through WithParamInterface because the base is already a test fixture, whose
// SetUp and helpers are reused.
class HorseFeedingSpinTest : public HorseFeedingSourceTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(HorseFeedingSpinTest, TheSpinnerStepsByTheFeedsClassAndNeverBelowZero)
{
    // The only feed in the list, so it stands in row 0 whatever its class is.
    horse->FeedList().Add(GetParam().number, std::make_unique<TFeedInfo>(GetParam().start, 0));
    ASSERT_TRUE(source->spinFeed(0, GetParam().up));
    EXPECT_NEAR(horse->FeedList().GetKilo(GetParam().number), GetParam().result, 1e-12);
    // Turning the spinner also marks the feed as selected.
    EXPECT_TRUE(horse->FeedList().GetInfo(GetParam().number)->Selected());
}

INSTANTIATE_TEST_SUITE_P(Steps, HorseFeedingSpinTest,
                         ::testing::Values(SpinCase{"hayUp", 7, 1, true, 1.25},
                                           SpinCase{"concentrateUp", 3, 1, true, 1.1},
                                           SpinCase{"mineralsUp", 5, 0.05, true, 0.055},
                                           SpinCase{"hayDownToZero", 7, 0.2, false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HorseFeedingSourceTest, TheRationProfileSpeaksOfTheDryMatterByClass)
{
    horse->FeedList().Add(7, std::make_unique<TFeedInfo>(10, 0.2));
    horse->FeedList().Add(3, std::make_unique<TFeedInfo>(2, 0.5));
    // The costs are 10 * 0.2 + 2 * 0.5 = 3.00. At 88 percent the dry matter is 8.8 + 1.76 = 10.56
    // kg, of which the hay's 8.8 is 83 percent.
    const RationProfile profile = XmlRationProfile(*horse);
    ASSERT_TRUE(profile.hasDryMatter);
    EXPECT_TRUE(profile.priceText.startsWith("Voederkosten")) << profile.priceText.toStdString();
    EXPECT_TRUE(profile.priceText.contains(" 3.00 ")) << profile.priceText.toStdString();
    EXPECT_TRUE(profile.priceText.contains("10.56 kg droge stof in rantsoen. (Maximum  "));
    EXPECT_TRUE(profile.priceText.endsWith("Ruwvoer 83%"));
    EXPECT_FALSE(profile.slices.empty());
    EXPECT_FALSE(profile.verdict.isEmpty());
}

struct ResetCase {
    const char *name;
    HorseReset reset;
    bool available;
    // The kilos and the price of feed 7 after the reset; it starts with 4 kg at 0.2.
    double kilo;
    double price;
};

class HorseMenuResetTest : public HorseFeedingSourceTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(HorseMenuResetTest, FeedResetsClearTheListsValuesAndTheHorseResetsDoNotExist)
{
    // The feed menus depend on the horse having feeds: they are off for the empty list and on
    // after the first entry.
    EXPECT_FALSE(HorseFeedMenusEnabled(*horse));
    horse->FeedList().Add(7, std::make_unique<TFeedInfo>(4, 0.2));
    EXPECT_TRUE(HorseFeedMenusEnabled(*horse));
    const HorseResetItems items = EnabledHorseResetItems(*horse);
    EXPECT_TRUE(items.feedAmounts);
    EXPECT_TRUE(items.feedChoices);
    EXPECT_EQ(HorseResetAvailable(GetParam().reset), GetParam().available);
    // The return value tells whether the reset was carried out. A reset that is not available
    // returns false and leaves the list as it was.
    EXPECT_EQ(ApplyHorseReset(*horse, GetParam().reset), GetParam().available);
    ASSERT_TRUE(horse->FeedList().HasFeed(7));
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(7), GetParam().kilo);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetPrice(7), GetParam().price);
}

// Resetting the amounts clears the kilos and keeps the price, and resetting the choices clears
// both. In either case the feed itself stays in the horse's list.
INSTANTIATE_TEST_SUITE_P(Resets, HorseMenuResetTest,
                         ::testing::Values(ResetCase{"amounts", HorseReset::FeedAmounts, true, 0, 0.2},
                                           ResetCase{"choices", HorseReset::FeedChoices, true, 0, 0},
                                           ResetCase{"horse", HorseReset::HorseToDefault, false, 4, 0.2},
                                           ResetCase{"horseAndFeeds", HorseReset::HorseAndFeedsToDefault, false, 4,
                                                     0.2}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
