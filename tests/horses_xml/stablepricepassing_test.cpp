/*
 * Checks how a feed's price, or its number, passes from a stable down to the horses that already
 * hold the feed. Horses with known feed lists are built by addHorse, after which the tests call
 * BroadcastForpris for one feed in one stable, PassPricesToHorses for rows over several stables,
 * or PassFeedUpdateToHorses for an edited feed that may have a new number. A horse or stable
 * counts as changed when a value really differs, not when it was merely visited. In each test the
 * CollectionScope is declared before the stables, so it outlives them.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "feeds_xml/feedlist.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "horses_xml/stablepricepassing.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

// The horse of the stable with its own list holding exactly the given (number, price) entries.
THorse *addHorse(TStable &stable, const QString &name, const QList<QPair<int, double>> &entries)
{
    // Handed over to the stable by AddHorse; the returned pointer is that same horse, so the tests
    // neither delete it nor use it after the stable is gone.
    auto *horse = new THorse(name);
    // Whatever a new horse's list starts with is dropped, so that the checks see the given entries
    // alone.
    horse->FeedList().Clear();
    // Each entry gets the same 1.5 kilos, the figure the tests compare afterwards to see that the
    // amount was left alone.
    for (const auto &[number, price] : entries)
        horse->FeedList().Add(number, std::make_unique<TFeedInfo>(1.5, price));
    stable.AddHorse(horse);
    return horse;
}

struct PricePassingCase {
    const char *name;
    int feed;
    double price;
    // The expected return value counts horses whose price differs, not horses holding the feed: at
    // 0.4 both hold feed 5, but Max already has that price, so the count is 1.
    int changedHorses;
    double firstPrice;   // feed 5 of the first horse afterwards
    double secondPrice;  // feed 5 of the second horse afterwards
};

class XmlStablePricePassing : public ::testing::TestWithParam<PricePassingCase> {};

TEST_P(XmlStablePricePassing, HorsesHoldingTheFeedTakeThePrice)
{
    const PricePassingCase &c = GetParam();
    test::CollectionScope feeds{{5, TFeedType::hay}, {7, TFeedType::concentrate}};
    TStable stable(QStringLiteral("Prijsstal"));
    THorse *first = addHorse(stable, QStringLiteral("Bles"), {{5, 1.0}, {7, 2.0}});
    THorse *second = addHorse(stable, QStringLiteral("Max"), {{5, 0.4}});
    addHorse(stable, QStringLiteral("Leeg"), {});
    // The spies start after the horses are filled, so signals from the set-up are not counted.
    QSignalSpy firstChanged(first, &THorse::changed);
    QSignalSpy secondChanged(second, &THorse::changed);

    EXPECT_EQ(stable.BroadcastForpris(c.feed, c.price), c.changedHorses);
    EXPECT_DOUBLE_EQ(first->FeedList().GetPrice(5), c.firstPrice);
    EXPECT_DOUBLE_EQ(second->FeedList().GetPrice(5), c.secondPrice);
    EXPECT_DOUBLE_EQ(first->FeedList().GetKilo(5), 1.5) << "only the price moves";
    // A new price for feed 7 does not show in firstPrice, hence the second half: the case with
    // feed 7 at 3.5 leaves firstPrice at 1.0, yet 3.5 differs from 2.0 and one signal is expected.
    EXPECT_EQ(firstChanged.count(), c.firstPrice != 1.0 || (c.feed == 7 && c.price != 2.0) ? 1 : 0);
    EXPECT_EQ(secondChanged.count(), c.secondPrice != 0.4 ? 1 : 0);
    EXPECT_FALSE(stable.Horses().GetHorse(QStringLiteral("Leeg"))->FeedList().HasFeed(c.feed))
        << "a horse without the feed does not get it";
}

INSTANTIATE_TEST_SUITE_P(Prices, XmlStablePricePassing,
                         ::testing::Values(PricePassingCase{"bothHorses", 5, 0.8, 2, 0.8, 0.8},
                                           PricePassingCase{"oneAlreadyHasIt", 5, 0.4, 1, 0.4, 0.4},
                                           PricePassingCase{"onlyTheFirstHoldsIt", 7, 3.5, 1, 1.0, 0.4},
                                           PricePassingCase{"noHorseHoldsIt", 99, 3.5, 0, 1.0, 0.4}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XmlStablePricePassingTest, TheHorsesPriceIsStoredWithTheStable)
{
    test::CollectionScope feeds{{5, TFeedType::hay}};
    TStable stable(QStringLiteral("Opslag"));
    addHorse(stable, QStringLiteral("Bles"), {{5, 1.0}});
    // Taken once the horse is in the stable, so a difference later comes from the price and not
    // from adding the horse.
    const int before = stable.GetCheckSumNow();
    ASSERT_EQ(stable.BroadcastForpris(5, 1.25), 1);
    EXPECT_NE(stable.GetCheckSumNow(), before) << "the stable's save question sees the new price";
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

TEST(XmlStablePricePassingTest, RowsGoToEveryStableOnceAndOnlyChangedStablesAreNamed)
{
    test::CollectionScope feeds{{5, TFeedType::hay}, {7, TFeedType::concentrate}};
    TStable north(QStringLiteral("Noord"));
    TStable south(QStringLiteral("Zuid"));
    TStable none(QStringLiteral("Geen"));
    THorse *bles = addHorse(north, QStringLiteral("Bles"), {{5, 1.0}, {7, 2.0}});
    THorse *max = addHorse(south, QStringLiteral("Max"), {{7, 2.0}});
    addHorse(none, QStringLiteral("Kaal"), {{9, 1.0}});
    const QList<KeyedPriceRow> rows{{5, QStringLiteral("Hooi"), 0.6}, {7, QStringLiteral("Brok"), 2.4}};

    // The stable given twice is named once, the null pointer is passed over, and the order given
    // is kept. The stable "Geen" is left out because its horse holds feed 9, which no row
    // mentions.
    EXPECT_EQ(PassPricesToHorses(rows, {&north, &none, &south, &north, nullptr}), (QList<TStable *>{&north, &south}));
    EXPECT_DOUBLE_EQ(bles->FeedList().GetPrice(5), 0.6);
    EXPECT_DOUBLE_EQ(bles->FeedList().GetPrice(7), 2.4);
    EXPECT_DOUBLE_EQ(max->FeedList().GetPrice(7), 2.4);
    // Relies on the call above having stored 0.6 and 2.4 already.
    EXPECT_TRUE(PassPricesToHorses(rows, {&north, &south}).isEmpty()) << "the same prices again change nothing";
    EXPECT_TRUE(PassPricesToHorses({}, {&north}).isEmpty());
}

}  // namespace
}  // namespace havrion

namespace havrion {
namespace {

struct FeedUpdateCase {
    const char *name;
    int oldNumber;
    int newNumber;
    double price;
    // Just one horse holds feed 5, so this is 0 or 1. A new number counts as a change even when
    // the price stays 1.0.
    int changedHorses;
};

class XmlStableFeedUpdate : public ::testing::TestWithParam<FeedUpdateCase> {};

TEST_P(XmlStableFeedUpdate, TheStablesHorsesTakeTheEditedFeed)
{
    const FeedUpdateCase &c = GetParam();
    test::CollectionScope feeds{{5, TFeedType::hay}, {-901, TFeedType::hay}, {7, TFeedType::concentrate}};
    TStable stable(QStringLiteral("Voerstal"));
    THorse *first = addHorse(stable, QStringLiteral("Bles"), {{5, 1.0}, {7, 2.0}});
    THorse *second = addHorse(stable, QStringLiteral("Max"), {{7, 2.0}});
    QSignalSpy firstChanged(first, &THorse::changed);
    QSignalSpy secondChanged(second, &THorse::changed);

    EXPECT_EQ(PassFeedUpdateToHorses(stable, c.oldNumber, c.newNumber, c.price), c.changedHorses);
    EXPECT_TRUE(first->FeedList().HasFeed(c.newNumber));
    // With 5 to -901 the old number must be gone, so the entry is moved and not copied; with 5 to
    // 5 it must still be there.
    EXPECT_EQ(first->FeedList().HasFeed(c.oldNumber), c.oldNumber == c.newNumber);
    EXPECT_DOUBLE_EQ(first->FeedList().GetKilo(c.newNumber), 1.5) << "the kilos go with the feed";
    EXPECT_DOUBLE_EQ(first->FeedList().GetPrice(c.newNumber), c.price);
    EXPECT_FALSE(second->FeedList().HasFeed(c.newNumber)) << "a horse without the feed does not get it";
    // One signal also when number and price change together, as with 5 to -901 at 0.7.
    EXPECT_EQ(firstChanged.count(), c.changedHorses > 0 ? 1 : 0);
    EXPECT_EQ(secondChanged.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Edits, XmlStableFeedUpdate,
                         ::testing::Values(FeedUpdateCase{"newPrice", 5, 5, 0.9, 1},
                                           FeedUpdateCase{"samePrice", 5, 5, 1.0, 0},
                                           FeedUpdateCase{"becameOwnFeed", 5, -901, 1.0, 1},
                                           FeedUpdateCase{"becameOwnFeedWithNewPrice", 5, -901, 0.7, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
