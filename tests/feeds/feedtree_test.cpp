#include <gtest/gtest.h>

#include "feeds/feedtree.h"
#include "feeds_xml/feed.h"
#include "forlistefixture.h"

namespace havrion {
namespace {

class FeedTreeTest : public test::ForListeFixture {
protected:
    TFor *feed(TForListe &list, const char *name, int category, const QString &brand, bool openSource = false)
    {
        TFor *f = addFeed(list, {name, category, 88, 0, false, {}});
        f->SetBrand(brand);
        if (openSource) {
            f->SetKanIkkeEndres(true);
            f->SetKommersieltFor(false);
        }
        return f;
    }
    static QStringList texts(const FeedListTreeNode &node)
    {
        QStringList result;
        for (const FeedListTreeNode &child : node.children)
            result << child.text;
        return result;
    }
};

TEST_F(FeedTreeTest, CategoriesStandInGroupOrderWhateverTheListOrder)
{
    TForListe list;
    feed(list, "Zout", 9, QStringLiteral("Merk"));
    feed(list, "Wortel", 5, QStringLiteral("Merk"));
    feed(list, "Olie", 11, QStringLiteral("Merk"));
    feed(list, "Haver", 7, QStringLiteral("Merk"));
    feed(list, "Hooi", 1, QStringLiteral("Merk"));
    feed(list, "Brok", 3, QStringLiteral("Merk"));
    const FeedListTreeNode root = BuildFeedListTree(list);
    ASSERT_EQ(root.children.size(), 5u);
    const int expectedImages[] = {35, 36, 37, 38, 35};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(root.children[i].groupOrder, i);
        EXPECT_EQ(root.children[i].image, expectedImages[i]);
    }
    EXPECT_EQ(root.children[0].text, FeedTypeName(6));
    EXPECT_EQ(root.children[1].text, FeedTypeName(7));
    EXPECT_EQ(root.children[2].text, FeedTypeName(9));
    EXPECT_EQ(root.children[3].text, FeedTypeName(11));
    EXPECT_TRUE(root.children[4].text.isEmpty());
    // Concentrate categories 3 and 7 share one node.
    EXPECT_EQ(texts(root.children[1].children.front()), (QStringList{"Brok", "Haver"}));
    EXPECT_EQ(root.text, list.ForlisteNavn());
    EXPECT_EQ(root.image, FeedTreeImages::List);
}

TEST_F(FeedTreeTest, OwnFeedsFirstThenGenericThenBrandsByCharacterCodes)
{
    TForListe list;
    feed(list, "A", 7, QStringLiteral("beta"));
    feed(list, "B", 7, GenericBrand);
    feed(list, "C", 7, QStringLiteral("Zeta"));
    feed(list, "D", 7, MyFeedBrand);
    feed(list, "E", 7, QStringLiteral("Alfa"));
    const FeedListTreeNode root = BuildFeedListTree(list);
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(texts(root.children[0]), (QStringList{"Mijn voeder", "ALGEMEEN VOEDER", "Alfa", "Zeta", "beta"}));
}

TEST_F(FeedTreeTest, GenericRoughagesFollowTheRoughageOrderAndUnknownOnesGoFirst)
{
    TForListe list;
    TFor *stro = feed(list, "Stro", 1, GenericBrand);
    TFor *onbekend = feed(list, "Onbekend", 1, GenericBrand);
    TFor *hooi = feed(list, "Hooi", 1, GenericBrand);
    TFor *kuil = feed(list, "Kuil", 2, GenericBrand);
    FeedListTreeBuilder builder(list.ForlisteNavn(), {"Hooi", "Kuil", "Stro"});
    for (TFor *f : {stro, onbekend, hooi, kuil})
        builder.place(f);
    const FeedListTreeNode &generic = builder.root().children.at(0).children.at(0);
    EXPECT_EQ(generic.text, QStringLiteral("ALGEMEEN VOEDER"));
    EXPECT_EQ(texts(generic), (QStringList{"Onbekend", "Hooi", "Kuil", "Stro"}));
    EXPECT_EQ(generic.children[1].feed, hooi);
}

TEST_F(FeedTreeTest, OtherFeedsByNameAndGenericConcentratesIgnoreTheRoughageOrder)
{
    TForListe list;
    for (const char *name : {"haver", "Mais", "Gerst", "Zemelen"})
        feed(list, name, 7, GenericBrand);
    FeedListTreeBuilder builder(list.ForlisteNavn(), {"Zemelen", "Mais"});
    for (TFor *f : list.Liste())
        builder.place(f);
    EXPECT_EQ(texts(builder.root().children.at(0).children.at(0)), (QStringList{"Gerst", "Mais", "Zemelen", "haver"}));
}

TEST_F(FeedTreeTest, OpenSourceBrandsSortAmongThemselvesAfterTheFirstOne)
{
    TForListe list;
    feed(list, "a", 7, QStringLiteral("Mmm"));
    feed(list, "b", 7, QStringLiteral("Zzz"), true);
    feed(list, "c", 7, QStringLiteral("Aaa"), true);
    feed(list, "d", 7, QStringLiteral("Bbb"));
    ASSERT_EQ(list.GetFor(1)->IconNo(), FeedTreeImages::OpenSource);
    const FeedListTreeNode root = BuildFeedListTree(list);
    EXPECT_EQ(texts(root.children.at(0)), (QStringList{"Bbb", "Mmm", "Aaa", "Zzz"}));
}

TEST_F(FeedTreeTest, BrandNodeTakesTheIconOfItsLastFeed)
{
    TForListe list;
    feed(list, "a", 7, QStringLiteral("Merk"));
    feed(list, "b", 7, QStringLiteral("Merk"), true);
    const FeedListTreeNode root = BuildFeedListTree(list);
    const FeedListTreeNode &brand = root.children.at(0).children.at(0);
    EXPECT_EQ(brand.image, FeedTreeImages::OpenSource);
    EXPECT_EQ(brand.children.at(0).image, list.GetFor(0)->IconNo());
}

// The two trees of the program place the same list by one set of rules and differ only
// where their rules say so: the own brand, a feed without brand, the feeds of a brand and
// the brand's picture.
TEST_F(FeedTreeTest, RulesDecideOwnBrandBlankBrandFeedOrderAndBrandImage)
{
    TForListe list;
    TFor *z = feed(list, "z", 7, QStringLiteral("Merk"));
    TFor *a = feed(list, "a", 7, QStringLiteral("Merk"), true);
    feed(list, "Eigen", 7, MyFeedBrand);
    feed(list, "Los", 7, QString());
    feed(list, "G", 7, GenericBrand);

    FeedTreeRules listRules;
    listRules.rootText = list.ForlisteNavn();
    const FeedListTreeNode byList = BuildFeedTreeByRules(list, listRules);
    ASSERT_EQ(byList.children.size(), 1u);
    const FeedListTreeNode &listCategory = byList.children[0];
    EXPECT_EQ(texts(listCategory), (QStringList{"Mijn voeder", "ALGEMEEN VOEDER", "", "Merk"}));
    EXPECT_EQ(texts(listCategory.children[3]), (QStringList{"a", "z"}));
    EXPECT_EQ(listCategory.children[3].image, a->IconNo());

    FeedTreeRules choice;
    choice.rootText = QStringLiteral("Voederlijst");
    choice.ownBrandFirst = false;
    choice.blankBrandIsGeneric = true;
    choice.brandImageOfLastFeed = false;
    choice.genericRoughageOrder = false;
    choice.brandFeedsByName = false;
    choice.feedBeforeNamesake = false;
    const FeedListTreeNode byChoice = BuildFeedTreeByRules(list, choice);
    EXPECT_EQ(byChoice.text, QStringLiteral("Voederlijst"));
    ASSERT_EQ(byChoice.children.size(), 1u);
    const FeedListTreeNode &choiceCategory = byChoice.children[0];
    EXPECT_EQ(texts(choiceCategory), (QStringList{"ALGEMEEN VOEDER", "Merk", "Mijn voeder"}));
    EXPECT_EQ(texts(choiceCategory.children[0]), (QStringList{"G", "Los"}));
    EXPECT_EQ(texts(choiceCategory.children[1]), (QStringList{"z", "a"}));
    EXPECT_EQ(choiceCategory.children[1].image, z->IconNo());
    EXPECT_NE(z->IconNo(), a->IconNo());
}

TEST_F(FeedTreeTest, NamesakesGoBeforeOrAfterByTheRules)
{
    TForListe list;
    TFor *first = feed(list, "Hooi", 1, GenericBrand);
    TFor *second = feed(list, "Hooi", 1, GenericBrand);
    for (const bool before : {true, false}) {
        FeedTreeRules rules;
        rules.genericRoughageOrder = false;
        rules.feedBeforeNamesake = before;
        const FeedListTreeNode root = BuildFeedTreeByRules(list, rules);
        const FeedListTreeNode &generic = root.children.at(0).children.at(0);
        ASSERT_EQ(generic.children.size(), 2u);
        EXPECT_EQ(generic.children[0].feed, before ? second : first) << before;
    }
}

TEST(FeedTreeCounts, CountsAreRewrittenFromTheBlankBeforeTheFirstBracket)
{
    struct Case {
        const char *text;
        int selected;
        const char *expected;
    };
    const Case cases[] = {
        {"Hooi", 2, "Hooi (2)"},      {"Hooi (2)", 0, "Hooi"}, {"Hooi (2)", 3, "Hooi (3)"}, {"Merk (NL)", 0, "Merk"},
        {"Merk (NL)", 1, "Merk (1)"}, {"(x)", 1, " (1)"},      {"Zonder", 0, "Zonder"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountedNodeText(QString::fromUtf8(c.text), c.selected), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(FeedTreeTest, StatusTextByIcon)
{
    TForListe list;
    TFor *own = feed(list, "a", 1, MyFeedBrand);
    TFor *generic = feed(list, "b", 7, GenericBrand);
    TFor *open = feed(list, "c", 7, QStringLiteral("Open"), true);
    EXPECT_EQ(FeedStatusText(*own), QStringLiteral("Mijn voeder"));
    EXPECT_EQ(FeedStatusText(*generic), QStringLiteral("ALGEMEEN VOEDER - mag niet veranderd worden"));
    EXPECT_TRUE(FeedStatusText(*open).isEmpty());
}

}  // namespace
}  // namespace havrion
