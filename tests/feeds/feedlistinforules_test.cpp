#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "feeds/feedcomparison.h"
#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/foundationtexts.h"
#include "foundation/oldanalysesupport.h"
#include "horses_xml/stable.h"

namespace havrion {
namespace {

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
    list.SetFeedListName(QStringLiteral("Winter"));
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
    QStringList expected{feedtexts::BevestigVerwijdering};
    expected += c.lines;
    EXPECT_EQ(question.split(QLatin1Char('\r')), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, SelectionDeleteQuestionTest,
                         ::testing::Values(QuestionCase{0, {}}, QuestionCase{1, {" F1,"}},
                                           QuestionCase{2, {" F1,", " F2,"}},
                                           QuestionCase{6, {" F1,", " F2, F3, F4, F5, F6,"}},
                                           QuestionCase{8, {" F1,", " F2, F3, F4, F5, F6,", " F7, F8,"}},
                                           QuestionCase{103, [] {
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
    ::testing::Values(RightCase{"own, analysed", TFeedSource::ownersource, 30, TNutrientSource::nsAnalysed, true,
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
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::RefusedProtected), feedtexts::BeschermdVoeder);
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::RefusedAnalysed),
              foundationtexts::LaboratoryAnalysis + QLatin1Char('\n') + feedtexts::VeranderenNietToegestaan);
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::AskTemplated),
              foundationtexts::TemplateValue + QLatin1Char('\n') + feedtexts::VeranderenNutrientgehalte);
    EXPECT_EQ(NutrientRightMessage(NutrientEditRight::BecomesOwn), feedtexts::GarantieOntbreekt);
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

// A supplier's feed without a guaranteed analysis that the editor made the user's own is a
// new own feed: numbered below the lowest number, the supplier's feed kept.
TEST(FeedListInfoRulesTest, AFeedMadeTheUsersOwnIsANewOwnFeedUnderTheFirstFreeNumber)
{
    TFeedCollection collection;
    const auto supplied = makeFeed("Kaal hooi", TFeedSource::guaranty);
    collection.AddFeed(12, supplied);
    collection.AddFeed(-3, makeFeed("Eigen", TFeedSource::ownersource));
    TFeedList list;
    list.Add(12, std::make_unique<TFeedInfo>(6, 0.1));
    list.GetInfo(12)->SetSelected(true);
    std::unique_ptr<TFeed> edited = supplied->GetFeedCopy();
    edited->SetFeedSource(TFeedSource::ownersource);
    edited->SetDryMatter(80);
    const int expected = collection.GetFirstFreeUserFeedID();
    ASSERT_EQ(expected, -4);

    EXPECT_EQ(StoreFeedEdit(list, collection, 12, *edited, 0.3), expected);
    ASSERT_NE(collection.GetFeed(expected), nullptr);
    EXPECT_EQ(collection.GetFeed(expected)->VendrelID(), expected);
    EXPECT_EQ(collection.GetFeed(expected)->FeedSource(), TFeedSource::ownersource);
    EXPECT_DOUBLE_EQ(collection.GetFeed(expected)->DryMatter(), 80);
    EXPECT_EQ(collection.GetFeed(12), supplied) << "the supplier's feed stays";
    EXPECT_DOUBLE_EQ(supplied->DryMatter(), 88);
    EXPECT_EQ(list.FeedNumbers(), (QList<int>{expected}));
    EXPECT_DOUBLE_EQ(list.GetKilo(expected), 6);
    EXPECT_DOUBLE_EQ(list.GetPrice(expected), 0.3);

    // An own feed, and a feed not made own, keep their numbers.
    std::unique_ptr<TFeed> again = collection.GetFeed(expected)->GetFeedCopy();
    EXPECT_EQ(StoreFeedEdit(list, collection, expected, *again, 0.4), expected);
    EXPECT_DOUBLE_EQ(list.GetPrice(expected), 0.4);
    TFeedList other;
    other.Add(12, std::make_unique<TFeedInfo>());
    EXPECT_EQ(StoreFeedEdit(other, collection, 12, *supplied->GetFeedCopy(), 0.5), 12);
    EXPECT_DOUBLE_EQ(other.GetPrice(12), 0.5);
}

struct TypeBoxCase {
    bool own;
    TFeedType type;
    int item;
};
class KeyedTypeBoxTest : public ::testing::TestWithParam<TypeBoxCase> {};

TEST_P(KeyedTypeBoxTest, AnOwnFeedChoosesAmongSixCategoriesAnyOtherAmongThree)
{
    const TypeBoxCase c = GetParam();
    EXPECT_EQ(KeyedTypeBoxItem(c.own, int(c.type)), c.item);
    EXPECT_EQ(KeyedTypeBoxCategories(c.own).size(), c.own ? 6 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Types, KeyedTypeBoxTest,
    ::testing::Values(TypeBoxCase{true, TFeedType::pasture, 0}, TypeBoxCase{true, TFeedType::haylage, 2},
                      TypeBoxCase{true, TFeedType::hay, 1}, TypeBoxCase{true, TFeedType::roots, 1},
                      TypeBoxCase{true, TFeedType::grain, 3}, TypeBoxCase{true, TFeedType::vitminmix, 4},
                      TypeBoxCase{true, TFeedType::medical, 3}, TypeBoxCase{false, TFeedType::haylage, 0},
                      TypeBoxCase{false, TFeedType::concentrate, 1}, TypeBoxCase{false, TFeedType::digestive, 2}));

TEST(FeedListInfoRulesTest, AChosenItemGivesTheFeedTypeItShows)
{
    for (bool own : {true, false})
        for (int item = 0; item < (own ? 5 : 3); ++item)
            EXPECT_EQ(KeyedTypeBoxItem(own, KeyedFeedTypeOfItem(own, item)), item) << own << item;
}

// ---- Copy and brand-list pages -------------------------------------------------------------------

class KeyedPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        collection.Clear();
        const struct {
            int number;
            const char *name;
            TFeedType type;
            const char *brand;
        } feeds[] = {{1, "Zomerhooi", TFeedType::hay, "Boer"},
                     {2, "Brok", TFeedType::concentrate, "Boer"},
                     {3, "appelhooi", TFeedType::haylage, "GENERIC"},
                     {4, "Zout", TFeedType::vitminmix, "Boer"}};
        for (const auto &f : feeds) {
            auto feed = makeFeed(f.name, TFeedSource::guaranty);
            feed->SetFeedType(f.type);
            feed->SetBrandName(QString::fromLatin1(f.brand));
            collection.AddFeed(f.number, feed);
            list.Add(f.number, std::make_unique<TFeedInfo>(1, f.number * 0.5));
        }
    }
    void TearDown() override { ResetGlobalFeedCollection(); }
    TFeedList list;
};

TEST_F(KeyedPagesTest, TheDonorsFeedsOfAClassByNameAndWhatIsSelectedForCopying)
{
    EXPECT_EQ(KeyedDonorFeedNames(list, 0), (QStringList{QStringLiteral("appelhooi"), QStringLiteral("Zomerhooi")}));
    EXPECT_EQ(KeyedDonorFeedNames(list, 1), QStringList{QStringLiteral("Brok")});
    list.GetInfo(4)->SetSelected(true);
    SelectKeyedDonorFeeds(list, KeyedCopy::Class, 0, {});
    EXPECT_EQ(list.SelectedCount(), 2) << "the earlier selection is cleared";
    SelectKeyedDonorFeeds(list, KeyedCopy::Named, 0, {QStringLiteral("Brok"), QStringLiteral("Onbekend")});
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_TRUE(list.GetInfo(2)->Selected());
    SelectKeyedDonorFeeds(list, KeyedCopy::Whole, 0, {});
    EXPECT_EQ(list.SelectedCount(), 4);
}

// The copy page's group list: the feeds of brand number 6, then of brand number 5, then the
// others, each part by name.
struct DonorOrderCase {
    const char *what;
    std::vector<std::pair<const char *, int>> feeds;  // name and brand number, all roughage
    QStringList shown;
};

class KeyedDonorOrderTest : public ::testing::TestWithParam<DonorOrderCase> {
protected:
    void TearDown() override { ResetGlobalFeedCollection(); }
};

TEST_P(KeyedDonorOrderTest, BrandSixThenBrandFiveThenTheOthersEachByName)
{
    TFeedCollection &collection = EnsureGlobalFeedCollection();
    collection.Clear();
    TFeedList donor;
    int number = 1;
    for (const auto &[name, brand] : GetParam().feeds) {
        auto feed = makeFeed(name, TFeedSource::guaranty);
        feed->SetFeedType(TFeedType::hay);
        feed->BrandID = brand;
        collection.AddFeed(number, feed);
        donor.Add(number++, std::make_unique<TFeedInfo>());
    }
    EXPECT_EQ(KeyedDonorFeedNames(donor, 0), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Brands, KeyedDonorOrderTest,
    ::testing::Values(
        DonorOrderCase{"one brand", {{"Zomerhooi", 3}, {"appelhooi", 3}, {"Luzerne", 3}},
                       {"appelhooi", "Luzerne", "Zomerhooi"}},
        DonorOrderCase{"six five others",
                       {{"Apenhooi", 2}, {"Zesbrok", 6}, {"Vijfhooi", 5}, {"anders", 0}, {"Bhooi", 6}, {"avijf", 5}},
                       {"Bhooi", "Zesbrok", "avijf", "Vijfhooi", "anders", "Apenhooi"}},
        DonorOrderCase{"five without six", {{"Zout", 1}, {"Haver", 5}, {"Appel", 7}}, {"Haver", "Appel", "Zout"}},
        DonorOrderCase{"no feeds", {}, {}}),
    [](const ::testing::TestParamInfo<DonorOrderCase> &info) {
        return QString::fromLatin1(info.param.what).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

TEST_F(KeyedPagesTest, ABrandListTakesTheNamedFeedsWithOrWithoutTheirPrices)
{
    const QStringList names{QStringLiteral("Brok"), QStringLiteral("Onbekend"), QStringLiteral("Zout")};
    std::unique_ptr<TFeedList> priced =
        MakeKeyedBrandList(list, *GlobalFeedCollection(), QStringLiteral("Boer"), names, true);
    EXPECT_EQ(priced->FeedListName(), QStringLiteral("Boer"));
    EXPECT_FALSE(priced->IsGuarantyFeedList());
    EXPECT_EQ(priced->FeedNumbers(), (QList<int>{2, 4})) << "a name without a feed is skipped";
    EXPECT_DOUBLE_EQ(priced->GetPrice(4), 2.0);
    EXPECT_DOUBLE_EQ(priced->GetKilo(4), 0);
    std::unique_ptr<TFeedList> bare =
        MakeKeyedBrandList(list, *GlobalFeedCollection(), QStringLiteral("Boer"), names, false);
    EXPECT_DOUBLE_EQ(bare->GetPrice(4), 0);
    EXPECT_EQ(bare->DefaultFileName(), QStringLiteral("Boer_hvf.xml"));
    EXPECT_EQ(KeyedBrandListCaption(QStringLiteral("Boer"), 3), QStringLiteral("Merk: Boer 3 voeders"));
}

struct OverwriteCase {
    bool exists;
    bool shown;
    const char *text;
};
class BrandListOverwriteTest : public ::testing::TestWithParam<OverwriteCase> {};

TEST_P(BrandListOverwriteTest, AskedOverAFileAndOverAListOfTheTree)
{
    const OverwriteCase c = GetParam();
    EXPECT_EQ(BrandListOverwriteQuestion(QStringLiteral("/f/Boer_hvf.xml"), c.exists, c.shown),
              QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrandListOverwriteTest,
    ::testing::Values(OverwriteCase{false, false, ""},
                      OverwriteCase{true, false, "Bestand naam /f/Boer_hvf.xml Bestaat al! Overschrijven?"},
                      OverwriteCase{false, true, "De voederlijst in de boom wordt vervangen. Overschrijven?"},
                      OverwriteCase{true, true,
                                    "Bestand naam /f/Boer_hvf.xml Bestaat al! Overschrijven?\r"
                                    "De voederlijst in de boom wordt vervangen."}));

TEST_F(KeyedPagesTest, TheComparisonOffersTheGenericFeedsFirstAndShowsTheChosenFeedsAndLines)
{
    auto generic = makeFeed("Haver", TFeedSource::guaranty);
    generic->SetFeedType(TFeedType::concentrate);
    generic->SetBrandName(QStringLiteral("GENERIC"));
    GlobalFeedCollection()->AddFeed(5, generic);
    list.Add(5, std::make_unique<TFeedInfo>(0, 0));
    list.Add(9, std::make_unique<TFeedInfo>(0, 0));  // no feed in the collection
    EXPECT_EQ(KeyedComparisonFeedNames(list, *GlobalFeedCollection()),
              (QStringList{QStringLiteral("appelhooi"), QStringLiteral("Haver"), QStringLiteral("Brok"),
                           QStringLiteral("Zomerhooi"), QStringLiteral("Zout")}));

    // Zomerhooi (88 % dry matter) with 4.4 g calcium and 2.2 g phosphorus per kg dry matter, as
    // the collection keeps a feed's figures; shown as a feed list takes the feed.
    TFeed &hay = *GlobalFeedCollection()->GetFeed(1);
    hay.SetNutrient(QString::fromLatin1(OldAnalysisNames[3]),
                    TNutrient(QString::fromLatin1(OldAnalysisNames[3]), 4.4, TNutrientSource::nsAnalysed));
    hay.SetNutrient(QString::fromLatin1(OldAnalysisNames[4]),
                    TNutrient(QString::fromLatin1(OldAnalysisNames[4]), 2.2, TNutrientSource::nsAnalysed));
    const QList<int> lines{3, CaPLine};
    const QStringList chosen{QStringLiteral("Zomerhooi"), QStringLiteral("Onbekend")};
    const QString perKg = CompareKeyedFeedsAsHTML(list, *GlobalFeedCollection(), chosen, lines, false);
    EXPECT_TRUE(perKg.contains(QStringLiteral("<td>Zomerhooi</td>")));
    EXPECT_FALSE(perKg.contains(QStringLiteral("Brok")));
    EXPECT_TRUE(perKg.contains(QStringLiteral("<td>Ca/P</td>")));
    EXPECT_TRUE(perKg.contains(QStringLiteral(">") + ComparisonCellText(3, 4.4 * 0.88) + QStringLiteral("<")))
        << perKg.toStdString();
    EXPECT_TRUE(perKg.contains(QStringLiteral(">") + ComparisonCellText(CaPLine, 2.0) + QStringLiteral("<")));
    const QString perDM = CompareKeyedFeedsAsHTML(list, *GlobalFeedCollection(), chosen, lines, true);
    EXPECT_TRUE(perDM.contains(QStringLiteral(">") + ComparisonCellText(3, 4.4) + QStringLiteral("<")))
        << perDM.toStdString();
    EXPECT_TRUE(perDM.contains(QStringLiteral(">") + ComparisonCellText(CaPLine, 2.0) + QStringLiteral("<")));
    EXPECT_DOUBLE_EQ(hay.NutrientValue(QString::fromLatin1(OldAnalysisNames[3])), 4.4)
        << "the stored feed is not converted";
}

TEST_F(KeyedPagesTest, ThePricesOfABrandGoToTheListAndToTheTargetsHoldingTheFeedOnlyWhenApplied)
{
    const QList<KeyedPriceRow> rows = KeyedPriceRows(list, *GlobalFeedCollection(), QStringLiteral("Boer"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).name, QStringLiteral("Brok"));
    EXPECT_EQ(rows.at(1).name, QStringLiteral("Zomerhooi"));
    EXPECT_EQ(rows.at(2).name, QStringLiteral("Zout"));
    EXPECT_DOUBLE_EQ(rows.at(2).price, 2.0);
    EXPECT_EQ(KeyedPriceRows(list, *GlobalFeedCollection(), QStringLiteral("ALGEMEEN VOEDER")).size(), 1);

    TFeedList holds;  // holds Brok
    holds.Add(2, std::make_unique<TFeedInfo>(3, 0.1));
    TFeedList lacks;  // holds only a feed not on the page
    lacks.Add(3, std::make_unique<TFeedInfo>(0, 0.7));
    TFeedList same;  // holds Zout at the price typed
    same.Add(4, std::make_unique<TFeedInfo>(0, 9));
    TFeedList guaranty;
    guaranty.SetIsGuarantyFeedList(true);
    EXPECT_FALSE(KeyedPriceTarget(guaranty));
    EXPECT_TRUE(KeyedPriceTarget(holds));

    QList<KeyedPriceRow> typed = rows;
    typed[0].price = 1.75;  // Brok
    typed[2].price = 9;     // Zout
    EXPECT_DOUBLE_EQ(list.GetPrice(2), 1.0) << "typing alone changes nothing";
    const QList<int> changed = ApplyKeyedPrices(list, typed, {&lacks, &holds, &same, &list});
    EXPECT_EQ(changed, QList<int>{1});
    EXPECT_DOUBLE_EQ(list.GetPrice(2), 1.75);
    EXPECT_DOUBLE_EQ(list.GetPrice(4), 9);
    EXPECT_DOUBLE_EQ(list.GetPrice(1), 0.5) << "an untouched row keeps its price";
    EXPECT_DOUBLE_EQ(holds.GetPrice(2), 1.75);
    EXPECT_DOUBLE_EQ(holds.GetKilo(2), 3) << "only the price is passed on";
    EXPECT_DOUBLE_EQ(lacks.GetPrice(3), 0.7);
    EXPECT_FALSE(lacks.HasFeed(2)) << "a list without the feed does not get it";
}

// ---- List commands ----------------------------------------------------------------------------

struct ListNameCase {
    const char *typed;
    bool taken;
    const char *name;
};
class KeyedListNameTest : public ::testing::TestWithParam<ListNameCase> {};

TEST_P(KeyedListNameTest, ATypedNameIsCheckedAsAFileName)
{
    const ListNameCase c = GetParam();
    const Result<QString> name = ResolveKeyedListName(QString::fromUtf8(c.typed));
    EXPECT_EQ(name.ok(), c.taken) << c.typed;
    if (c.taken) {
        EXPECT_EQ(*name, QString::fromUtf8(c.name));
    } else {
        EXPECT_FALSE(name.error().isEmpty()) << c.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedListNameTest,
                         ::testing::Values(ListNameCase{"Zomer", true, "Zomer"},
                                           ListNameCase{"  Zomer 2026 ", true, "Zomer 2026"},
                                           ListNameCase{"Zomer.XML", true, "Zomer"},
                                           ListNameCase{"Zomer.2026", true, "Zomer.2026"}, ListNameCase{"", false, ""},
                                           ListNameCase{"   ", false, ""}, ListNameCase{".xml", false, ""},
                                           ListNameCase{"../Zomer", false, ""}, ListNameCase{"a/b", false, ""},
                                           ListNameCase{"a\\b", false, ""}, ListNameCase{".verborgen", false, ""}));

TEST(FeedListInfoRulesTest, TheListFileIsTheNameInTheFeedsFolder)
{
    EXPECT_EQ(KeyedFeedListFile(QStringLiteral("/f"), QStringLiteral("Zomer")), QStringLiteral("/f/Zomer.xml"));
    EXPECT_EQ(KeyedFeedListFile(QStringLiteral("/f/"), QStringLiteral("Zomer")), QStringLiteral("/f/Zomer.xml"));
}

TEST(FeedListInfoRulesTest, ACopyUnderANewNameKeepsEveryEntryAndIsAnOrdinaryList)
{
    TStable stable;
    TFeedList list;
    list.SetFeedListName(QStringLiteral("Stal"));
    list.AttachToStable(&stable);
    list.SetIsGuarantyFeedList(true);
    list.Add(5, std::make_unique<TFeedInfo>(2.5, 1.25));
    list.Add(-3, std::make_unique<TFeedInfo>(0, 4));
    const std::unique_ptr<TFeedList> copy = MakeKeyedListCopy(list, QStringLiteral("Zomer"));
    EXPECT_EQ(copy->FeedListName(), QStringLiteral("Zomer"));
    EXPECT_FALSE(copy->IsStableFeedList());
    EXPECT_FALSE(copy->IsGuarantyFeedList());
    EXPECT_EQ(copy->FeedNumbers(), list.FeedNumbers());
    EXPECT_DOUBLE_EQ(copy->GetKilo(5), 2.5);
    EXPECT_DOUBLE_EQ(copy->GetPrice(5), 1.25);
    EXPECT_DOUBLE_EQ(copy->GetPrice(-3), 4);
    copy->SetPrice(5, 9);
    EXPECT_DOUBLE_EQ(list.GetPrice(5), 1.25) << "the copy's entries are its own";
    EXPECT_EQ(list.FeedListName(), QStringLiteral("Stal"));

    const std::unique_ptr<TFeedList> made = MakeNewKeyedList(QStringLiteral("Nieuw"));
    EXPECT_EQ(made->Count(), 0);
    EXPECT_EQ(made->FeedListName(), QStringLiteral("Nieuw"));
    EXPECT_FALSE(KeyedListDeletable(list)) << "a stable's list goes with its stable";
    EXPECT_TRUE(KeyedListDeletable(*made));
}

}  // namespace
}  // namespace havrion
