#include <gtest/gtest.h>

#include <functional>

#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "feeds/feedlistinforules.h"

namespace havrion {
namespace {

namespace T = FeedListInfoTexts;

std::shared_ptr<TFeed> makeFeed(const char *name, TFeedSource source)
{
    auto feed = std::make_shared<TFeed>();
    feed->SetFeedName(QString::fromLatin1(name));
    feed->SetFeedSource(source);
    feed->SetFeedType(TFeedType::hay);
    feed->SetDryMatter(88);
    return feed;
}

// ---- The tree's entries and copying ----------------------------------------------------------

TEST(FeedListInfoRulesTest, AnEntryWhoseFeedTheCollectionLacksIsNotShown)
{
    TFeedCollection collection;
    collection.AddFeed(1, makeFeed("Hooi", TFeedSource::guaranty));
    collection.AddFeed(-2, makeFeed("Eigen", TFeedSource::ownersource));
    TFeedList list;
    for (int number : {-2, 1, 99})
        list.Add(number, std::make_unique<TFeedInfo>());
    EXPECT_EQ(ShownFeedNumbers(list, collection), (QList<int>{-2, 1}));
    EXPECT_TRUE(ShownFeedNumbers(TFeedList(), collection).isEmpty());
}

TEST(FeedListInfoRulesTest, CopyingAHeldFeedChangesNothing)
{
    TFeedList donor;
    donor.Add(1, std::make_unique<TFeedInfo>(3, 0.9));
    donor.Add(2, std::make_unique<TFeedInfo>(4, 1.5));
    donor.Add(3, std::make_unique<TFeedInfo>(5, 2.5));
    donor.GetInfo(1)->SetSelected(true);
    donor.GetInfo(2)->SetSelected(true);
    TFeedList target;
    target.Add(1, std::make_unique<TFeedInfo>(7, 0.2));

    EXPECT_EQ(CopySelectedEntries(donor, target), 1);
    EXPECT_EQ(target.FeedNumbers(), (QList<int>{1, 2}));
    EXPECT_DOUBLE_EQ(target.GetKilo(1), 7) << "the held entry keeps its own values";
    EXPECT_DOUBLE_EQ(target.GetPrice(1), 0.2);
    EXPECT_DOUBLE_EQ(target.GetKilo(2), 4);
    EXPECT_DOUBLE_EQ(target.GetPrice(2), 1.5);
    EXPECT_EQ(CopySelectedEntries(donor, target), 0) << "again: nothing new";
    EXPECT_EQ(target.Count(), 2);
}

// The texts of a node's children.
QStringList childTexts(const FeedListTreeNode &node)
{
    QStringList texts;
    for (const FeedListTreeNode &child : node.children)
        texts.append(child.text);
    return texts;
}

TEST(FeedListInfoRulesTest, TheTreeGroupsByFeedClassAndBrandAndLeavesMissingFeedsOut)
{
    TFeedCollection collection;
    struct Made {
        int number;
        const char *name;
        TFeedType type;
        const char *brand;
        TFeedSource source;
    };
    for (const Made &m : {Made{1, "Hooi", TFeedType::hay, "GENERIC", TFeedSource::guaranty},
                          Made{2, "Kuil", TFeedType::haylage, "GENERIC", TFeedSource::guaranty},
                          Made{3, "Brok", TFeedType::concentrate, "Merk B", TFeedSource::guaranty},
                          Made{4, "Haver", TFeedType::grain, "Merk A", TFeedSource::guaranty},
                          Made{-1, "Eigen mix", TFeedType::vitminmix, "MYFEED", TFeedSource::ownersource}}) {
        auto feed = makeFeed(m.name, m.source);
        feed->SetFeedType(m.type);
        feed->SetBrandName(QString::fromLatin1(m.brand));
        collection.AddFeed(m.number, feed);
    }
    TFeedList list;
    list.FeedListName = QStringLiteral("Winter");
    for (int number : {4, 1, -1, 2, 99, 3})
        list.Add(number, std::make_unique<TFeedInfo>());

    const FeedListTreeNode root = BuildKeyedFeedTree(list, collection);
    EXPECT_EQ(root.text, QStringLiteral("Winter"));
    EXPECT_EQ(childTexts(root), (QStringList{"Ruwvoer", "Krachtvoer", "Vitaminen en mineralen"}));
    const FeedListTreeNode &roughage = root.children.at(0);
    EXPECT_EQ(roughage.image, 35);
    ASSERT_EQ(childTexts(roughage), QStringList{"ALGEMEEN VOEDER"});
    // Placed Hooi (1) then Kuil (2): the generic roughages stand the other way round.
    EXPECT_EQ(childTexts(roughage.children.at(0)), (QStringList{"Kuil", "Hooi"}));
    EXPECT_EQ(roughage.children.at(0).children.at(0).feedNumber, 2);
    const FeedListTreeNode &concentrate = root.children.at(1);
    EXPECT_EQ(concentrate.image, 36);
    EXPECT_EQ(childTexts(concentrate), (QStringList{"Merk A", "Merk B"}));
    const FeedListTreeNode &minerals = root.children.at(2);
    EXPECT_EQ(minerals.image, 37);
    ASSERT_EQ(childTexts(minerals), QStringList{"Mijn voeders"});
    EXPECT_EQ(minerals.children.at(0).image, collection.GetFeed(-1)->FeedIcon());
    EXPECT_EQ(minerals.children.at(0).children.at(0).feedNumber, -1);

    int feeds = 0;
    std::function<void(const FeedListTreeNode &)> count = [&](const FeedListTreeNode &node) {
        feeds += node.kind == FeedListTreeNode::Feed ? 1 : 0;
        for (const FeedListTreeNode &child : node.children)
            count(child);
    };
    count(root);
    EXPECT_EQ(feeds, 5) << "the entry 99 has no feed in the collection";
}

TEST(FeedListInfoRulesTest, CategoryImagesFollowTheFeedType)
{
    EXPECT_EQ(KeyedCategoryImage(int(TFeedType::pasture)), 35);
    EXPECT_EQ(KeyedCategoryImage(int(TFeedType::feedmix_tmr)), 35);
    EXPECT_EQ(KeyedCategoryImage(int(TFeedType::grain)), 36);
    EXPECT_EQ(KeyedCategoryImage(int(TFeedType::vitminmix)), 37);
    EXPECT_EQ(KeyedCategoryImage(int(TFeedType::digestive)), 38);
    EXPECT_EQ(KeyedCategoryImage(int(TFeedType::medical)), 38);
}

// ---- The delete question ------------------------------------------------------------------------

struct QuestionCase {
    int names;
    QStringList lines;  // the lines after the first, as the numbers of their names
};

class SelectionDeleteQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(SelectionDeleteQuestionTest, TheFirstNameAloneThenFiveALineAtMostAHundred)
{
    const QuestionCase &c = GetParam();
    QStringList names;
    for (int i = 1; i <= c.names; ++i)
        names.append(QStringLiteral("F%1").arg(i));
    const QString question = SelectionDeleteQuestion(names);
    if (c.names == 0) {
        EXPECT_TRUE(question.isEmpty());
        return;
    }
    QStringList expected{T::BevestigVerwijdering};
    expected += c.lines;
    EXPECT_EQ(question.split(QLatin1Char('\r')), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SelectionDeleteQuestionTest,
    ::testing::Values(QuestionCase{0, {}}, QuestionCase{1, {" F1,"}}, QuestionCase{2, {" F1,", " F2,"}},
                      QuestionCase{6, {" F1,", " F2, F3, F4, F5, F6,"}},
                      QuestionCase{8, {" F1,", " F2, F3, F4, F5, F6,", " F7, F8,"}},
                      QuestionCase{103,
                                   [] {
                                       QStringList lines{" F1,"};
                                       for (int first = 2; first <= 100; first += 5) {
                                           QString line;
                                           for (int i = first; i < first + 5 && i <= 100; ++i)
                                               line += QStringLiteral(" F%1,").arg(i);
                                           lines.append(line);
                                       }
                                       return lines;
                                   }()}));

// ---- Editing rights -------------------------------------------------------------------------------

struct RightCase {
    const char *what;
    TFeedSource source;
    int icon;
    TNutrientSource nutrient;
    bool carries;
    NutrientEditRight right;
};

class NutrientRightTest : public ::testing::TestWithParam<RightCase> {};

TEST_P(NutrientRightTest, OwnFeedsByTheNutrientsSourceOthersByTheirIcon)
{
    const RightCase &c = GetParam();
    TFeed feed;
    feed.SetFeedSource(c.source);
    if (c.carries)
        feed.SetNutrient(QStringLiteral("Protein"), TNutrient(QStringLiteral("Protein"), 120, c.nutrient));
    EXPECT_EQ(NutrientRightOf(feed, QStringLiteral("Protein"), c.icon), c.right) << c.what;
    EXPECT_EQ(NutrientRightOf(feed, QStringLiteral("Protein"), c.icon, true), NutrientEditRight::Allowed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, NutrientRightTest,
    ::testing::Values(
        RightCase{"own, analysed", TFeedSource::ownersource, 30, TNutrientSource::nsAnalysed, true,
                  NutrientEditRight::RefusedAnalysed},
        RightCase{"own, templated", TFeedSource::ownersource, 30, TNutrientSource::nsTemplated, true,
                  NutrientEditRight::AskTemplated},
        RightCase{"own, the user's", TFeedSource::ownersource, 30, TNutrientSource::nsUserdefined, true,
                  NutrientEditRight::Allowed},
        RightCase{"own, lacking", TFeedSource::ownersource, 30, TNutrientSource::nsAnalysed, false,
                  NutrientEditRight::Allowed},
        RightCase{"supplier's", TFeedSource::guaranty, 22, TNutrientSource::nsUserdefined, true,
                  NutrientEditRight::RefusedProtected},
        RightCase{"open source", TFeedSource::publicsource, 26, TNutrientSource::nsAnalysed, false,
                  NutrientEditRight::RefusedProtected},
        RightCase{"no guaranty (34)", TFeedSource::guaranty, 34, TNutrientSource::nsAnalysed, true,
                  NutrientEditRight::BecomesOwn},
        RightCase{"no guaranty (46)", TFeedSource::publicsource, 46, TNutrientSource::nsAnalysed, true,
                  NutrientEditRight::BecomesOwn}));

TEST(FeedListInfoRulesTest, EveryRightButAllowedHasItsMessage)
{
    EXPECT_TRUE(NutrientRightMessage(NutrientEditRight::Allowed).isEmpty());
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::RefusedProtected), T::BeschermdVoeder);
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::RefusedAnalysed),
              T::Laboratoriumanalyse + QLatin1Char('\n') + T::VeranderenNietToegestaan);
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::AskTemplated),
              T::TemplateWaarde + QLatin1Char('\n') + T::VeranderenNutrientgehalte);
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::BecomesOwn), T::GarantieOntbreekt);
}

// ---- The editor's OK --------------------------------------------------------------------------------

TEST(FeedListInfoRulesTest, OkOnAFeedNotTheUsersOwnKeepsOnlyThePrice)
{
    TFeedCollection collection;
    const auto supplied = makeFeed("Brok", TFeedSource::guaranty);
    collection.AddFeed(5, supplied);
    TFeedList list;
    list.Add(5, std::make_unique<TFeedInfo>(2, 0.5));
    std::unique_ptr<TFeed> edited = supplied->GetFeedCopy();
    edited->SetFeedName(QStringLiteral("Andere naam"));
    edited->SetDryMatter(50);

    EXPECT_FALSE(ApplyFeedEdit(list, collection, 5, *edited, 0.75));
    EXPECT_DOUBLE_EQ(list.GetPrice(5), 0.75);
    EXPECT_EQ(collection.GetFeed(5), supplied);
    EXPECT_EQ(collection.GetFeed(5)->FeedName(), QStringLiteral("Brok"));
    EXPECT_DOUBLE_EQ(collection.GetFeed(5)->DryMatter(), 88);
}

TEST(FeedListInfoRulesTest, OkOnAnOwnFeedReplacesItKeepingItsDocumentation)
{
    TFeedCollection collection;
    const auto own = makeFeed("Eigen hooi", TFeedSource::ownersource);
    own->Documentation = QStringLiteral("Analyse 12-2026");
    collection.AddFeed(-1, own);
    TFeedList list;
    list.Add(-1, std::make_unique<TFeedInfo>(2, 0.1));
    std::unique_ptr<TFeed> edited = own->GetFeedCopy();
    edited->SetDryMatter(84);

    EXPECT_TRUE(ApplyFeedEdit(list, collection, -1, *edited, 0.2));
    EXPECT_DOUBLE_EQ(list.GetPrice(-1), 0.2);
    ASSERT_NE(collection.GetFeed(-1), nullptr);
    EXPECT_DOUBLE_EQ(collection.GetFeed(-1)->DryMatter(), 84);
    EXPECT_EQ(collection.GetFeed(-1)->Documentation, QStringLiteral("Analyse 12-2026"));
    // A feed the list does not hold gets no price.
    TFeedList other;
    ApplyFeedEdit(other, collection, -1, *edited, 9);
    EXPECT_FALSE(other.HasFeed(-1));
}

}  // namespace
}  // namespace havrion
