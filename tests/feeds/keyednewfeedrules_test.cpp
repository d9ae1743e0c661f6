/*
 * Tests the rules by which a user's own feed is made and stored. A feed starts either empty or as
 * a copy of a template, ReadyKeyedNewFeed then gives it a name and the type of the chosen category
 * line, and AddNewKeyedFeed stores a copy in collection and list under a new negative number. The
 * lines run from 0 to 4: pasture, hay, haylage, concentrate and minerals. Other tests cover which
 * listed feeds are offered as templates and which line a template selects. Each test builds its
 * own collection, so nothing is shared between them.
 */
#include <gtest/gtest.h>

#include "feeds/feedtexts.h"
#include "feeds/keyednewfeedrules.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"

namespace havrion {
namespace {

// The brand is a supplier's on purpose: where a test expects MyFeedBrand, the tested code must
// have replaced it.
std::shared_ptr<TFeed> madeFeed(const char *name, TFeedType type, TFeedSource source, double dryMatter = 88)
{
    auto feed = std::make_shared<TFeed>();
    feed->SetFeedName(QString::fromLatin1(name));
    feed->SetFeedType(type);
    feed->SetFeedSource(source);
    feed->SetDryMatter(dryMatter);
    feed->SetBrandName(QStringLiteral("Acme"));
    return feed;
}

// A collection of a roughage, a concentrate and a mineral, listed in another order, and a
// listed number the collection lacks.
struct TemplateWorld {
    TFeedCollection collection;
    TFeedList list;
    TemplateWorld()
    {
        collection.AddFeed(10, madeFeed("Hooi", TFeedType::hay, TFeedSource::guaranty));
        collection.AddFeed(11, madeFeed("Brok", TFeedType::concentrate, TFeedSource::guaranty));
        collection.AddFeed(12, madeFeed("Mineraal", TFeedType::vitminmix, TFeedSource::publicsource));
        collection.AddFeed(-1, madeFeed("Kuil", TFeedType::haylage, TFeedSource::ownersource, 55));
        // Neither the order of the numbers nor that of the classes, so an expected order cannot
        // come about by adding alone.
        for (int number : {12, -1, 99, 10, 11})
            list.Add(number, std::make_unique<TFeedInfo>());
    }
};

// What is asked for and the names that must be offered, in order.
struct TemplateNamesCase {
    const char *name;
    bool sameClass;
    int line;
    QStringList expected;
};

class KeyedNewFeedTemplateNames : public ::testing::TestWithParam<TemplateNamesCase> {};

TEST_P(KeyedNewFeedTemplateNames, OfferTheListsFeedsOfTheLinesClass)
{
    const TemplateNamesCase &c = GetParam();
    TemplateWorld world;
    EXPECT_EQ(KeyedTemplateFeedNames(world.list, world.collection, c.sameClass, c.line), c.expected);
    // Names and numbers come from two separate calls, so they must leave out the same entries.
    // Five numbers are listed, but 99 has no feed, so both give four at most.
    EXPECT_EQ(KeyedTemplateFeedNumbers(world.list, world.collection, c.sameClass, c.line).size(), c.expected.size());
}

INSTANTIATE_TEST_SUITE_P(Lines, KeyedNewFeedTemplateNames,
                         ::testing::Values(TemplateNamesCase{"all", false, 3, {"Kuil", "Hooi", "Brok", "Mineraal"}},
                                           TemplateNamesCase{"pasture", true, 0, {"Kuil", "Hooi"}},
                                           TemplateNamesCase{"hay", true, 1, {"Kuil", "Hooi"}},
                                           TemplateNamesCase{"haylage", true, 2, {"Kuil", "Hooi"}},
                                           TemplateNamesCase{"concentrate", true, 3, {"Brok"}},
                                           TemplateNamesCase{"minerals", true, 4, {"Mineraal"}}),
                         [](const auto &info) { return std::string(info.param.name); });

// The line selected before the template was chosen is part of the case, because some types leave
// it as it is.
struct CategoryLineCase {
    const char *name;
    TFeedType type;
    double dryMatter;
    int current;
    int expected;
};

class KeyedNewFeedCategoryLine : public ::testing::TestWithParam<CategoryLineCase> {};

TEST_P(KeyedNewFeedCategoryLine, FollowsTheTemplatesType)
{
    const CategoryLineCase &c = GetParam();
    const auto feed = madeFeed("T", c.type, TFeedSource::guaranty, c.dryMatter);
    EXPECT_EQ(KeyedTemplateCategoryLine(*feed, c.current), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Types, KeyedNewFeedCategoryLine,
                         ::testing::Values(CategoryLineCase{"dryHay", TFeedType::hay, 85, 0, 1},
                                           CategoryLineCase{"hayAtEighty", TFeedType::hay, 80, 0, 2},
                                           CategoryLineCase{"wetHaylage", TFeedType::haylage, 50, 4, 2},
                                           CategoryLineCase{"dryRoots", TFeedType::roots, 90, 0, 1},
                                           CategoryLineCase{"concentrate", TFeedType::concentrate, 88, 0, 3},
                                           CategoryLineCase{"grain", TFeedType::grain, 88, 1, 3},
                                           CategoryLineCase{"minerals", TFeedType::vitminmix, 95, 1, 4},
                                           CategoryLineCase{"pasture", TFeedType::pasture, 20, 3, 0},
                                           CategoryLineCase{"digestiveKeeps", TFeedType::digestive, 88, 2, 2},
                                           CategoryLineCase{"mixKeeps", TFeedType::feedmix_tmr, 88, 3, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

// VendrelID stays 0 at this stage; the number is only given when the feed is stored.
TEST(KeyedNewFeedRulesTest, AFeedWithoutAnalysesIsTheUsersOwnAndEmpty)
{
    const std::unique_ptr<TFeed> feed = NewKeyedFeedWithMissingAnalyses();
    EXPECT_EQ(feed->FeedSource(), TFeedSource::ownersource);
    EXPECT_EQ(feed->BrandName(), MyFeedBrand);
    EXPECT_EQ(feed->NutrientCount(), 0);
    EXPECT_EQ(feed->VendrelID(), 0);
}

// Pairs the source of a template with the source its nutrient values must show in the new feed.
struct TemplateSourceCase {
    const char *name;
    TFeedSource templateSource;
    TNutrientSource expected;
};

class KeyedNewFeedFromTemplate : public ::testing::TestWithParam<TemplateSourceCase> {};

TEST_P(KeyedNewFeedFromTemplate, TakesTheValuesAndMarksTheirSource)
{
    const TemplateSourceCase &c = GetParam();
    auto templateFeed = madeFeed("Hooi vroeg", TFeedType::hay, c.templateSource, 86);
    // The number, origin, address and template mark belong to the template alone. They are filled
    // in here so that the checks below can show they were not copied.
    templateFeed->SetVendrelID(4711);
    templateFeed->SetOrigin(44);
    templateFeed->SetFeedUrl(QStringLiteral("http://example.invalid/hooi"));
    templateFeed->SetFeedTemplate(TFeedTemplate::TemplateFeed_HayEarlyCut);
    // The two nutrients start with different sources, yet one source is expected for both. The
    // marking thus depends on the template's feed source and not on what each nutrient had before.
    templateFeed->AddNutrient(QStringLiteral("Energy"),
                              TNutrient(QStringLiteral("Energy"), 9.1, TNutrientSource::nsAnalysed));
    templateFeed->AddNutrient(QStringLiteral("Protein"),
                              TNutrient(QStringLiteral("Protein"), 101, TNutrientSource::nsUserdefined));

    const std::unique_ptr<TFeed> feed = KeyedFeedFromTemplate(*templateFeed);
    EXPECT_EQ(feed->FeedSource(), TFeedSource::ownersource);
    EXPECT_EQ(feed->BrandName(), MyFeedBrand);
    EXPECT_EQ(feed->BrandID, 6);
    EXPECT_EQ(feed->VendrelID(), 0);
    EXPECT_EQ(feed->Origin(), 0);
    EXPECT_TRUE(feed->FeedUrl().isEmpty());
    EXPECT_EQ(feed->FeedTemplate(), TFeedTemplate::TemplateFeed_NotTemplate);
    // The new feed remembers its template only in this text, by name.
    EXPECT_EQ(feed->UserText(), feedtexts::SjabloonVoederGebruikt + QStringLiteral(": Hooi vroeg"));
    EXPECT_DOUBLE_EQ(feed->DryMatter(), 86);
    EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Energy")), 9.1);
    EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Protein")), 101);
    for (const char *key : {"Energy", "Protein"})
        EXPECT_EQ(feed->GetNutrient(QString::fromLatin1(key))->NutrientSource(), c.expected) << key;
    // The template itself is left as it was.
    EXPECT_EQ(templateFeed->GetNutrient(QStringLiteral("Energy"))->NutrientSource(), TNutrientSource::nsAnalysed);
    EXPECT_EQ(templateFeed->VendrelID(), 4711);
}

// Values from a supplier's or a public feed are marked as templated. Those from a feed of the
// user's own count as user defined, even the one that was analysed in the template.
INSTANTIATE_TEST_SUITE_P(
    Sources, KeyedNewFeedFromTemplate,
    ::testing::Values(TemplateSourceCase{"supplier", TFeedSource::guaranty, TNutrientSource::nsTemplated},
                      TemplateSourceCase{"openSource", TFeedSource::publicsource, TNutrientSource::nsTemplated},
                      TemplateSourceCase{"own", TFeedSource::ownersource, TNutrientSource::nsUserdefined}),
    [](const auto &info) { return std::string(info.param.name); });

// A category line and the feed type it must set.
struct ReadyCase {
    int line;
    TFeedType expected;
};

class KeyedNewFeedReady : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(KeyedNewFeedReady, NamesTheFeedAndGivesItTheLinesType)
{
    // Starts with a type that none of the lines gives and with a supplier's source and brand, so
    // all of them must be overwritten for the test to pass.
    auto feed = madeFeed("x", TFeedType::digestive, TFeedSource::guaranty);
    ReadyKeyedNewFeed(*feed, QStringLiteral("Mijn hooi"), GetParam().line);
    EXPECT_EQ(feed->FeedName(), QStringLiteral("Mijn hooi"));
    EXPECT_EQ(feed->FeedType(), GetParam().expected);
    EXPECT_EQ(feed->FeedSource(), TFeedSource::ownersource);
    EXPECT_EQ(feed->BrandName(), MyFeedBrand);
}

INSTANTIATE_TEST_SUITE_P(Lines, KeyedNewFeedReady,
                         ::testing::Values(ReadyCase{0, TFeedType::pasture}, ReadyCase{1, TFeedType::hay},
                                           ReadyCase{2, TFeedType::haylage}, ReadyCase{3, TFeedType::concentrate},
                                           ReadyCase{4, TFeedType::vitminmix}));

// The numbers already in use and the one the new feed must get.
struct AddCase {
    const char *name;
    QList<int> keys;
    int expected;
};

class KeyedNewFeedAdd : public ::testing::TestWithParam<AddCase> {};

// The new number is one below the lowest number in use, or -1 when none is negative. Gaps are not
// filled: with 12 and -3 the result is -4 although -1 and -2 are free, and with 5, -2 and -7 it is
// -8.
TEST_P(KeyedNewFeedAdd, TakesTheFirstFreeOwnNumberInCollectionAndList)
{
    const AddCase &c = GetParam();
    TFeedCollection collection;
    TFeedList list;
    for (int key : c.keys) {
        // Each number is held by both collection and list, so the cases do not tell which of the
        // two decided the result.
        collection.AddFeed(key, madeFeed("held", TFeedType::hay, TFeedSource::guaranty));
        list.Add(key, std::make_unique<TFeedInfo>(2, 1));
    }
    auto feed = NewKeyedFeedWithMissingAnalyses();
    // Name and type are set before storing, because the collection gets a copy and would not see
    // them afterwards.
    ReadyKeyedNewFeed(*feed, QStringLiteral("Nieuw"), 3);

    const int number = AddNewKeyedFeed(list, collection, *feed, 0.75);
    EXPECT_EQ(number, c.expected);
    ASSERT_TRUE(collection.HasFeed(number));
    EXPECT_EQ(collection.GetFeed(number)->FeedName(), QStringLiteral("Nieuw"));
    EXPECT_EQ(collection.GetFeed(number)->VendrelID(), number);
    EXPECT_EQ(collection.GetFeed(number)->FeedSource(), TFeedSource::ownersource);
    ASSERT_TRUE(list.HasFeed(number));
    EXPECT_DOUBLE_EQ(list.GetPrice(number), 0.75);
    // Held entries have 2 kilos, the new one starts at 0.
    EXPECT_DOUBLE_EQ(list.GetKilo(number), 0);
    EXPECT_EQ(list.Count(), int(c.keys.size()) + 1);
    EXPECT_EQ(collection.Count(), int(c.keys.size()) + 1);
    // The editor's feed is not the collection's: later edits of it change nothing stored.
    feed->SetFeedName(QStringLiteral("changed"));
    EXPECT_EQ(collection.GetFeed(number)->FeedName(), QStringLiteral("Nieuw"));
}

INSTANTIATE_TEST_SUITE_P(Collections, KeyedNewFeedAdd,
                         ::testing::Values(AddCase{"empty", {}, -1}, AddCase{"serverOnly", {12, 40}, -1},
                                           AddCase{"withOwn", {12, -3}, -4}, AddCase{"mixed", {5, -2, -7}, -8}),
                         [](const auto &info) { return std::string(info.param.name); });

// Storing the same object twice gives two feeds, since each call stores a copy. The first call
// takes -1, which the second finds in use and goes on to -2. Number 3 is in the collection only,
// so the list ends with just the two new entries.
TEST(KeyedNewFeedRulesTest, TwoNewFeedsGetTwoNumbers)
{
    TFeedCollection collection;
    TFeedList list;
    collection.AddFeed(3, madeFeed("held", TFeedType::hay, TFeedSource::guaranty));
    const auto feed = NewKeyedFeedWithMissingAnalyses();
    EXPECT_EQ(AddNewKeyedFeed(list, collection, *feed, 0), -1);
    EXPECT_EQ(AddNewKeyedFeed(list, collection, *feed, 0), -2);
    EXPECT_EQ(list.FeedNumbers().size(), 2);
}

}  // namespace
}  // namespace havrion
