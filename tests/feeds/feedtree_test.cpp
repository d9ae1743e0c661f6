#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <limits>

#include "feeds/feedtree.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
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


// ---- The tree of a large list: placed in one go, in the order a placing one by one gives --------

// A tree placed feed by feed as the rules are written: every node is inserted where its
// walk over the nodes placed before it ends. It is the order the tree must keep.
class OneByOneTree {
public:
    OneByOneTree(const FeedTreeRules &rules, const QStringList &roughageOrder) : m_rules(rules), m_order(roughageOrder)
    {
        m_root.kind = FeedListTreeNode::List;
        m_root.text = rules.rootText;
        m_root.image = FeedTreeImages::List;
    }
    const FeedListTreeNode &root() const { return m_root; }

    void place(const FeedTreeEntry &e)
    {
        auto &categories = m_root.children;
        auto c = categories.begin();
        while (c != categories.end() && c->groupOrder < e.groupOrder)
            ++c;
        if (c == categories.end() || c->groupOrder != e.groupOrder) {
            FeedListTreeNode node;
            node.kind = FeedListTreeNode::Category;
            node.text = e.categoryText;
            node.groupOrder = e.groupOrder;
            c = categories.insert(c, node);
        }
        c->image = e.categoryImage;
        FeedListTreeNode &brand = brandNode(*c, e);
        if (m_rules.brandImageOfLastFeed)
            brand.image = e.icon;
        FeedListTreeNode feed;
        feed.kind = FeedListTreeNode::Feed;
        feed.text = e.name;
        feed.image = e.icon;
        feed.feedNumber = e.feedNumber;
        auto &feeds = brand.children;
        const bool generic = brand.text == generic_();
        auto at = feeds.begin();
        if (m_rules.genericRoughageOrder && c->groupOrder == 0 && generic) {
            const int p = int(m_order.indexOf(e.name));
            if (!feeds.empty() && int(m_order.indexOf(feeds.front().text)) < p) {
                at = feeds.begin() + 1;
                while (at != feeds.end() && int(m_order.indexOf(at->text)) < p)
                    ++at;
            }
        } else if (!generic && !m_rules.brandFeedsByName) {
            at = feeds.end();
        } else {
            while (at != feeds.end() && (m_rules.feedBeforeNamesake ? at->text < e.name : at->text <= e.name))
                ++at;
        }
        feeds.insert(at, feed);
    }

private:
    QString generic_() const
    {
        return m_rules.genericBrandText.isEmpty() ? feedxmltexts::AlgemeenVoeder : m_rules.genericBrandText;
    }
    QString own() const { return m_rules.ownBrandText.isEmpty() ? feedxmltexts::MijnVoeder : m_rules.ownBrandText; }

    FeedListTreeNode &brandNode(FeedListTreeNode &category, const FeedTreeEntry &e)
    {
        const QString brand = m_rules.blankBrandIsGeneric && e.brand.isEmpty() ? GenericBrand : e.brand;
        const QString text = brand == GenericBrand ? generic_() : brand == MyFeedBrand ? own() : brand;
        auto &brands = category.children;
        for (FeedListTreeNode &b : brands)
            if (b.text == text)
                return b;
        const bool ownFirst = m_rules.ownBrandFirst;
        auto at = brands.begin();
        if (brands.empty() || (ownFirst && text == own())) {
        } else if (text == generic_()) {
            if (ownFirst && at->text == own())
                ++at;
        } else {
            while (at != brands.end() && ((ownFirst && at->text == own()) || at->text == generic_()))
                ++at;
            if (e.icon == FeedTreeImages::OpenSource)
                while (at != brands.end() && at->image != FeedTreeImages::OpenSource)
                    ++at;
            while (at != brands.end() && at->text <= text)
                ++at;
        }
        FeedListTreeNode node;
        node.kind = FeedListTreeNode::Brand;
        node.text = text;
        node.image = e.icon;
        return *brands.insert(at, node);
    }

    FeedTreeRules m_rules;
    QStringList m_order;
    FeedListTreeNode m_root;
};

// The node and all below it, one line each, indented by depth.
QStringList treeLines(const FeedListTreeNode &node, int depth = 0)
{
    QStringList lines{QStringLiteral("%1%2 [kind %3, image %4, group %5, feed %6]")
                          .arg(QString(depth * 2, QLatin1Char(' ')), node.text)
                          .arg(int(node.kind))
                          .arg(node.image)
                          .arg(node.groupOrder)
                          .arg(node.feedNumber)};
    for (const FeedListTreeNode &child : node.children)
        lines += treeLines(child, depth + 1);
    return lines;
}

// Feeds of few names (many namesakes), generic, own, blank, ordinary and open-source brands,
// in all groups, some of them in the roughage order and some not.
std::vector<FeedTreeEntry> mixedEntries(int count, quint32 seed)
{
    static const char *names[] = {"Hooi", "Kuil", "Stro", "Gras", "Brok", "haver", "Mais", "Zout", "Olie", "Wortel"};
    static const QString brands[] = {GenericBrand,      MyFeedBrand,       QString(),         QStringLiteral("Merk"),
                                     QStringLiteral("beta"), QStringLiteral("Alfa"), QStringLiteral("Zeta")};
    const int icons[] = {22, 26, 30, 34, FeedTreeImages::OpenSource};
    const QString groups[] = {QStringLiteral("Ruwvoer"), QStringLiteral("Krachtvoer"), QStringLiteral("Mineralen"),
                              QStringLiteral("Overig"), QString()};
    QRandomGenerator random(seed);
    std::vector<FeedTreeEntry> entries;
    for (int i = 0; i < count; ++i) {
        FeedTreeEntry e;
        e.name = QString::fromLatin1(names[random.bounded(10)]);
        e.brand = brands[random.bounded(7)];
        e.groupOrder = int(random.bounded(5));
        e.categoryText = groups[e.groupOrder];
        e.categoryImage = 35 + e.groupOrder % 4;
        e.icon = icons[random.bounded(5)];
        e.feedNumber = i + 1;
        entries.push_back(e);
    }
    return entries;
}

struct OrderCase {
    const char *what;  // also the case's name
    bool ownBrandFirst, blankBrandIsGeneric, brandImageOfLastFeed, genericRoughageOrder, brandFeedsByName,
        feedBeforeNamesake;
};

class FeedTreeOrder : public test::ForListeFixture, public ::testing::WithParamInterface<OrderCase> {};

// Whatever the rules, the tree made at once is the tree a placing feed by feed makes, the
// order among feeds of one name or one place in the roughage order included.
TEST_P(FeedTreeOrder, IsTheOrderOfPlacingOneByOne)
{
    const OrderCase &c = GetParam();
    FeedTreeRules rules;
    rules.rootText = QStringLiteral("Lijst");
    rules.ownBrandFirst = c.ownBrandFirst;
    rules.blankBrandIsGeneric = c.blankBrandIsGeneric;
    rules.brandImageOfLastFeed = c.brandImageOfLastFeed;
    rules.genericRoughageOrder = c.genericRoughageOrder;
    rules.brandFeedsByName = c.brandFeedsByName;
    rules.feedBeforeNamesake = c.feedBeforeNamesake;
    const QStringList roughageOrder{"Stro", "Hooi", "Gras", "Hooi"};  // "Kuil" and others missing
    for (const quint32 seed : {1u, 2u, 3u}) {
        OneByOneTree expected(rules, roughageOrder);
        FeedListTreeBuilder builder(rules, roughageOrder);
        for (const FeedTreeEntry &e : mixedEntries(600, seed)) {
            expected.place(e);
            builder.place(e);
        }
        EXPECT_EQ(treeLines(builder.takeRoot()), treeLines(expected.root())) << c.what << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FeedTreeOrder,
    ::testing::Values(OrderCase{"FeedListWindow", true, false, true, true, true, true},
                      OrderCase{"HorsesFeedChoice", false, true, false, false, false, false},
                      OrderCase{"NamesakesAfterAllByName", true, false, true, true, true, false},
                      OrderCase{"NoRoughageOrderOnlyGenericByName", true, true, false, false, false, true}),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.what); });

// Generic roughages of one place in the roughage order (one name, or missing from it) stand
// with the one placed last first; the tree asked for between two placings shows each time
// the feeds placed so far.
TEST_F(FeedTreeTest, TiesInTheRoughageOrderPutTheLastPlacedFirst)
{
    TForListe list;
    TFor *hooi1 = feed(list, "Hooi", 1, GenericBrand);
    TFor *x = feed(list, "Xylo", 1, GenericBrand);
    TFor *hooi2 = feed(list, "Hooi", 1, GenericBrand);
    TFor *a = feed(list, "Appel", 1, GenericBrand);
    TFor *stro = feed(list, "Stro", 1, GenericBrand);
    FeedListTreeBuilder builder(list.ForlisteNavn(), {"Hooi", "Stro"});
    const auto feeds = [&] {
        std::vector<TFor *> shown;
        for (const FeedListTreeNode &n : builder.root().children.at(0).children.at(0).children)
            shown.push_back(n.feed);
        return shown;
    };
    for (TFor *f : {hooi1, x, hooi2})
        builder.place(f);
    EXPECT_EQ(feeds(), (std::vector<TFor *>{x, hooi2, hooi1}));
    for (TFor *f : {a, stro})
        builder.place(f);
    EXPECT_EQ(feeds(), (std::vector<TFor *>{a, x, hooi2, hooi1, stro}));
}

// One brand of many feeds, placed in the order that puts each one first, is one run of all
// of them in name order (how its time grows with the number of feeds is measured by
// bench/feedtree_bench.cpp).
TEST(FeedTreeGrowth, OneBrandOfManyFeedsIsOneRunInNameOrder)
{
    constexpr int Count = 40000;
    FeedListTreeBuilder builder(QStringLiteral("Groot"), QStringList());
    for (int i = 0; i < Count; ++i) {
        FeedTreeEntry e;
        e.name = QStringLiteral("Voer %1").arg(Count - i, 6, 10, QLatin1Char('0'));
        e.brand = QStringLiteral("Molen");
        e.groupOrder = 1;
        e.feedNumber = i + 1;
        builder.place(e);
    }
    const FeedListTreeNode root = builder.takeRoot();
    const auto &feeds = root.children.at(0).children.at(0).children;
    ASSERT_EQ(feeds.size(), size_t(Count));
    EXPECT_EQ(feeds.front().feedNumber, Count);
    EXPECT_EQ(feeds.back().feedNumber, 1);
    EXPECT_TRUE(std::is_sorted(feeds.begin(), feeds.end(),
                               [](const FeedListTreeNode &a, const FeedListTreeNode &b) { return a.text < b.text; }));
}

}  // namespace
}  // namespace havrion
