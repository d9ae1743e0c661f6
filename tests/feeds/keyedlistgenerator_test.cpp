/*
 * Tests the generator that thins a keyed feed list and then adds feeds of chosen brands from
 * another list. The lists hold kilos and prices by number, while name, brand and source are looked
 * up in the collection under the same number. GeneratorWorld builds both lists and the collection
 * anew for each test, so tests may change them freely. A table of cases runs through the choices,
 * and separate tests cover the brand texts, the copying of entries and a list used as its own
 * source.
 */
#include <gtest/gtest.h>

#include "feeds/feedtexts.h"
#include "feeds/keyedlistgenerator.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"

namespace havrion {
namespace {

// Target: a generic hay (1), an own feed (-1), an Acme feed (2), a Zorro feed (3) and an
// entry the collection lacks (99). Source: Acme (2, 4), Zorro (5), a generic (6), Bravo (7),
// an Acme feed named like the target's Zorro feed (8).
struct GeneratorWorld {
    TFeedCollection collection;
    TFeedList target;
    TFeedList source;
    void feed(int number, const char *name, const char *brand, TFeedSource source = TFeedSource::guaranty)
    {
        auto made = std::make_shared<TFeed>();
        made->SetFeedName(QString::fromLatin1(name));
        made->SetBrandName(QString::fromLatin1(brand));
        made->SetFeedSource(source);
        collection.AddFeed(number, made);
    }
    GeneratorWorld()
    {
        feed(1, "Hooi", "GENERIC");
        feed(-1, "Eigen kuil", "MYFEED", TFeedSource::ownersource);
        feed(2, "Acme brok", "Acme");
        feed(3, "Zorro mix", "Zorro");
        // Written in lower case on purpose: brands are matched without regard to case, so this
        // feed counts as Acme and adds no second brand.
        feed(4, "Acme muesli", "acme");
        feed(5, "Zorro pellet", "Zorro");
        feed(6, "Stro", "GENERIC");
        feed(7, "Bravo lijn", "Bravo");
        feed(8, "Zorro mix", "Acme");
        // The target's entries have 1 kilo at 0.5 and the source's 2 kilos at 1.25, so the values
        // show which list an entry came from.
        for (int number : {1, -1, 2, 3, 99})
            target.Add(number, std::make_unique<TFeedInfo>(1, 0.5));
        for (int number : {8, 4, 2, 5, 6, 7})
            source.Add(number, std::make_unique<TFeedInfo>(2, 1.25));
        // Everything is selected beforehand, so that a count of 0 afterwards proves the generator
        // cleared the selection.
        source.SelectAllFeeds();
    }
};

TEST(KeyedListGeneratorTest, OffersTheSourcesBrandsWithoutTheGenericOnce)
{
    GeneratorWorld world;
    EXPECT_EQ(KeyedGeneratorBrands(world.source, world.collection), (QStringList{"Acme", "Bravo", "Zorro"}));
    // Numbers 2, 4 and 8 are Acme feeds. Zorro adds only number 5, which makes the 4 feeds in the
    // text below.
    EXPECT_EQ(KeyedBrandedFeedCount(world.source, world.collection, {"ACME"}), 3);
    EXPECT_EQ(KeyedGeneratorBrandCountText(world.source, world.collection, {"Acme", "Zorro"}),
              QStringLiteral("2 ") + feedtexts::Merken + QLatin1Char(' ') + feedtexts::Geselecteerd +
                  QStringLiteral(" (4 ") + feedtexts::VoederS + QLatin1Char(')'));
}

// One choice of what to keep and which brands to add, with the numbers that must remain.
struct GeneratorCase {
    const char *name;
    bool generics;
    bool own;
    bool brands;
    QStringList ticked;
    QList<int> expected;  // the target's numbers afterwards (sorted)
};

class KeyedListGenerator : public ::testing::TestWithParam<GeneratorCase> {};

TEST_P(KeyedListGenerator, ThinsTheTargetAndAddsTheTickedBrands)
{
    const GeneratorCase &c = GetParam();
    GeneratorWorld world;
    ForlisteGeneratorChoice choice;
    choice.maintainGenerics = c.generics;
    choice.maintainOwnFeeds = c.own;
    choice.maintainBrands = c.brands;
    choice.brands = c.ticked;
    // The thinning comes before the check on names. In keepNothing the target's Zorro mix (3) has
    // gone, so the Acme feed of that name (8) is added; in keepAll 3 stays and 8 is left out. In
    // keepGenericsAndOwn 2 and 3 go, 1 and -1 stay, and Zorro brings 5. Number 99 has no feed to
    // judge by and stays each time.
    GenerateKeyedFeedList(world.target, world.source, world.collection, choice);
    EXPECT_EQ(world.target.FeedNumbers(), c.expected);
    EXPECT_EQ(world.target.SelectedCount(), 0);
    EXPECT_EQ(world.source.SelectedCount(), 0);
    EXPECT_EQ(world.source.Count(), 6) << "the source loses nothing";
}

INSTANTIATE_TEST_SUITE_P(Choices, KeyedListGenerator,
                         ::testing::Values(
                             // Only what the source's ticked brands bring, plus the entry whose feed is unknown.
                             GeneratorCase{"keepNothing", false, false, false, {"Acme"}, {2, 4, 8, 99}},
                             GeneratorCase{"keepGenericsAndOwn", true, true, false, {"Zorro"}, {-1, 1, 5, 99}},
                             // Every target entry stays; the Acme feed named like the target's Zorro mix is not added.
                             GeneratorCase{"keepAll", false, false, true, {"Acme", "Zorro"}, {-1, 1, 2, 3, 4, 5, 99}},
                             GeneratorCase{"noBrandTicked", true, false, false, {}, {1, 99}},
                             GeneratorCase{"genericIsNeverABrand", false, false, false, {"GENERIC"}, {99}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KeyedListGeneratorTest, AddedEntriesAreCopiesWithKilosAndPrice)
{
    GeneratorWorld world;
    ForlisteGeneratorChoice choice;
    choice.brands = {"Bravo"};
    // The return value is the number of entries added, here only Bravo's.
    EXPECT_EQ(GenerateKeyedFeedList(world.target, world.source, world.collection, choice), 1);
    ASSERT_TRUE(world.target.HasFeed(7));
    EXPECT_DOUBLE_EQ(world.target.GetKilo(7), 2);
    EXPECT_DOUBLE_EQ(world.target.GetPrice(7), 1.25);
    // Changing the price in the target must not reach the source, so the two lists may not share
    // the entry.
    world.target.SetPrice(7, 9);
    EXPECT_DOUBLE_EQ(world.source.GetPrice(7), 1.25);
}

// With the target as its own source, thinning would remove the very entries to be copied. The call
// does nothing instead: it returns 0 and all five entries stay, although generics and own feeds
// were not to be kept.
TEST(KeyedListGeneratorTest, TheListItselfIsNoSource)
{
    GeneratorWorld world;
    ForlisteGeneratorChoice choice;
    choice.maintainGenerics = false;
    choice.maintainOwnFeeds = false;
    choice.brands = {"Acme"};
    EXPECT_EQ(GenerateKeyedFeedList(world.target, world.target, world.collection, choice), 0);
    EXPECT_EQ(world.target.Count(), 5);
}

}  // namespace
}  // namespace havrion
