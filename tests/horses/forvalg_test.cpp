#include <gtest/gtest.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/brands.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "horses/forvalg.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

const QDate kToday(2026, 6, 1);

TFor *makeFeed(const QString &name, int category, const QString &brand = QString(), bool selected = false)
{
    auto *f = new TFor;
    f->SetFornavn(name);
    f->SetFortype(category);
    f->SetTorrStoff(88);
    if (!brand.isEmpty())
        f->SetBrand(brand);
    f->SetValgt(selected);
    return f;
}

QStringList texts(const std::vector<FeedTreeNode> &nodes)
{
    QStringList out;
    for (const FeedTreeNode &n : nodes)
        out << n.text();
    return out;
}

// Both fixtures load the Dutch tables for the process and reset them after each test, so
// that a later test in the same process does not find country 31 in force (a new feed list
// takes its country from the tables).
class FeedTreeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok()); }
    void TearDown() override { ResetNationalTables(); }
    TForListe list;
};

TEST_F(FeedTreeTest, EmptyListGivesTheRootAlone)
{
    const FeedTreeNode root = BuildFeedTree(list);
    EXPECT_EQ(root.text(), QStringLiteral("Voederlijst"));
    EXPECT_TRUE(root.children.empty());
}

TEST_F(FeedTreeTest, CountsFollowTheSelections)
{
    list.Add(makeFeed(QStringLiteral("Brok 1"), 3, QStringLiteral("Merk")));
    list.Add(makeFeed(QStringLiteral("Brok 2"), 3, QStringLiteral("Merk")));
    list.Add(makeFeed(QStringLiteral("Brok 3"), 3, QStringLiteral("Merk")));
    for (TFor *f : list.Liste())
        f->SetValgt(true);
    FeedTreeNode root = BuildFeedTree(list);
    ASSERT_EQ(root.children.size(), 1u);
    const FeedTreeNode &category = root.children[0];
    EXPECT_EQ(root.text(), QStringLiteral("Voederlijst (3)"));
    EXPECT_EQ(category.text(), FeedTypeName(7) + QStringLiteral(" (3)"));
    EXPECT_EQ(category.children[0].text(), QStringLiteral("Merk (3)"));
    EXPECT_EQ(category.children[0].children[0].stateIcon(), 1);

    list.SlettValg();
    CountSelectedFeeds(root);
    EXPECT_EQ(root.text(), QStringLiteral("Voederlijst"));
    EXPECT_EQ(root.children[0].text(), FeedTypeName(7));
    EXPECT_EQ(root.children[0].children[0].text(), QStringLiteral("Merk"));
    EXPECT_EQ(root.children[0].children[0].children[0].stateIcon(), -1);
}

TEST_F(FeedTreeTest, CategoriesInFixedOrderWhateverTheListOrder)
{
    list.Add(makeFeed(QStringLiteral("Andere"), 11));
    list.Add(makeFeed(QStringLiteral("Mineralen"), 9));
    list.Add(makeFeed(QStringLiteral("Haver"), 8));
    list.Add(makeFeed(QStringLiteral("Hooi"), 6));
    const FeedTreeNode root = BuildFeedTree(list);
    EXPECT_EQ(texts(root.children), (QStringList{FeedTypeName(6), FeedTypeName(7), FeedTypeName(9), FeedTypeName(11)}));
    EXPECT_EQ(root.children[0].icon, 35);
    EXPECT_EQ(root.children[3].icon, 38);
}

TEST_F(FeedTreeTest, GenericBrandFirstWithFeedsByNameOthersInListOrder)
{
    list.Add(makeFeed(QStringLiteral("Z-brok"), 3, QStringLiteral("Bmerk")));
    list.Add(makeFeed(QStringLiteral("A-brok"), 3, QStringLiteral("Bmerk")));
    list.Add(makeFeed(QStringLiteral("Gerst"), 3, GenericBrand));
    list.Add(makeFeed(QStringLiteral("Brok"), 3, QStringLiteral("Amerk")));
    list.Add(makeFeed(QStringLiteral("Balans"), 3, GenericBrand));
    const FeedTreeNode root = BuildFeedTree(list);
    const FeedTreeNode &category = root.children[0];
    EXPECT_EQ(texts(category.children),
              (QStringList{QStringLiteral("ALGEMEEN VOEDER"), QStringLiteral("Amerk"), QStringLiteral("Bmerk")}));
    EXPECT_EQ(texts(category.children[0].children), (QStringList{QStringLiteral("Balans"), QStringLiteral("Gerst")}));
    EXPECT_EQ(texts(category.children[2].children), (QStringList{QStringLiteral("Z-brok"), QStringLiteral("A-brok")}));
}

// A feed of no group gets a category of its own after the four groups, without a text of
// its own (the count still shows).
TEST_F(FeedTreeTest, FeedOfNoGroupStandsLastWithoutCategoryText)
{
    list.Add(makeFeed(QStringLiteral("Wortel"), 5, QStringLiteral("Merk"), true));
    list.Add(makeFeed(QStringLiteral("Hooi"), 6));
    const FeedTreeNode root = BuildFeedTree(list);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].text(), FeedTypeName(6));
    EXPECT_EQ(root.children[1].base, QString());
    EXPECT_EQ(root.children[1].text(), QStringLiteral(" (1)"));
    EXPECT_EQ(root.children[1].groupWeight, 4);
    EXPECT_EQ(root.children[1].children.at(0).text(), QStringLiteral("Merk (1)"));
}

TEST_F(FeedTreeTest, FeedWithoutBrandGoesWithTheGenericFeeds)
{
    list.Add(makeFeed(QStringLiteral("Hooi"), 6));
    const FeedTreeNode root = BuildFeedTree(list);
    ASSERT_EQ(root.children[0].children.size(), 1u);
    EXPECT_EQ(root.children[0].children[0].text(), QStringLiteral("ALGEMEEN VOEDER"));
}

// A horse in a stable; the stable's list holds hay, oats and minerals.
class FeedChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        setClock(&m_clock);
        registerHorseClasses();
        SetGlobalEPObject(nullptr);
        stall.ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6));
        stall.ForListe()->Add(makeFeed(QStringLiteral("Haver"), 8));
        stall.ForListe()->Add(makeFeed(QStringLiteral("Mineralen"), 9));
        other.SetForlisteNavn(QStringLiteral("Andere lijst"));
        other.Add(makeFeed(QStringLiteral("Hooi"), 6));
        other.Add(makeFeed(QStringLiteral("Luzerne"), 6));
        horse = new THest(&stall);
        horse->SetNavn(QStringLiteral("Blesen"));
        horse->VektListe()->Add(kToday, 500);
        horse->SetFodselsdato(kToday.addYears(-8));
    }
    void TearDown() override
    {
        setClock(nullptr);
        ResetNationalTables();
    }

    TFor *shownFeed(FeedChoice &c, const QString &name) { return c.shownList()->FinnForNodeFraNavn(name); }
    QStringList horseNames() const
    {
        QStringList names;
        horse->ForListe()->GetFeedNamesAsStringList(names);
        return names;
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    test::ScriptedMessages messages;
    TStall stall;
    TForListe other;
    THest *horse = nullptr;
};

TEST_F(FeedChoiceTest, ToggleAddsAndRemovesAtOnceInGroupOrder)
{
    FeedChoice c(*horse, &stall);
    c.Prepare();
    ASSERT_EQ(c.shownList(), stall.ForListe());
    EXPECT_EQ(c.HorseFeedNames(), QStringList{QStringLiteral("Geen voeders geselecteerd")});
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    c.Toggle(shownFeed(c, QStringLiteral("Hooi")));
    EXPECT_EQ(horseNames(), (QStringList{QStringLiteral("Hooi"), QStringLiteral("Haver")}));
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Hooi")});
}

TEST_F(FeedChoiceTest, DeselectingInTheStableListRemovesOnOk)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    horse->ForListe()->Add(makeFeed(QStringLiteral("Haver"), 8, {}, true));
    FeedChoice c(*horse, &stall);
    c.Prepare();
    EXPECT_TRUE(shownFeed(c, QStringLiteral("Haver"))->Valgt());
    shownFeed(c, QStringLiteral("Haver"))->SetValgt(false);
    ASSERT_TRUE(c.Ok(false, 0));
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Hooi")});
}

TEST_F(FeedChoiceTest, DeselectingInAnotherListLeavesTheHorseFeed)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    horse->ForListe()->Add(makeFeed(QStringLiteral("Haver"), 8, {}, true));
    FeedChoice c(*horse, &stall);
    c.Prepare();
    c.ShowListForChoice(&other, true);
    ASSERT_TRUE(shownFeed(c, QStringLiteral("Hooi"))->Valgt());
    shownFeed(c, QStringLiteral("Hooi"))->SetValgt(false);
    shownFeed(c, QStringLiteral("Luzerne"))->SetValgt(true);
    ASSERT_TRUE(c.Ok(false, 0));
    // Haver is not in the other list and stays chosen; Hooi stays though deselected there.
    EXPECT_EQ(horseNames(), (QStringList{QStringLiteral("Hooi"), QStringLiteral("Luzerne"), QStringLiteral("Haver")}));
    for (TFor *f : horse->ForListe()->Liste())
        EXPECT_TRUE(f->Valgt()) << f->Fornavn().toStdString();
}

TEST_F(FeedChoiceTest, HorseFeedTheStableLacksIsOfferedAndStaysChosen)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Wortels"), 11, {}, true));
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    messages.answers = {UserMessages::Answer::No};
    FeedChoice c(*horse, &stall);
    c.Prepare();
    ASSERT_EQ(messages.texts(QStringLiteral("question")).size(), 1);
    EXPECT_EQ(messages.texts(QStringLiteral("question"))[0],
              QStringLiteral("Wortels, - Voeder staat niet op stalvoederlijst. Inkluderen van voeder??"));
    EXPECT_EQ(stall.ForListe()->AntallFor(), 3);
    ASSERT_TRUE(c.Ok(false, 0));
    EXPECT_EQ(horseNames(), (QStringList{QStringLiteral("Hooi"), QStringLiteral("Wortels")}));
}

TEST_F(FeedChoiceTest, CancelKeepsToggledFeedsButClearsTheSelections)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    FeedChoice c(*horse, &stall);
    c.Prepare();
    TForListe *shown = c.shownList();
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    c.Toggle(shownFeed(c, QStringLiteral("Hooi")));
    c.Close(true);
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Haver")});
    EXPECT_EQ(shown->AntallValgteFor(), 0);
    EXPECT_EQ(c.shownList(), nullptr);
}

TEST_F(FeedChoiceTest, OkWithoutFeedsWarnsAndStaysOpen)
{
    FeedChoice c(*horse, &stall);
    c.Prepare();
    EXPECT_FALSE(c.Ok(false, 0));
    EXPECT_EQ(messages.texts(QStringLiteral("warning")), QStringList{QStringLiteral("Blesen: Geen selectie !")});
    EXPECT_EQ(c.HorseFeedNames(), QStringList{QStringLiteral("Geen voeders geselecteerd")});
}

TEST_F(FeedChoiceTest, MissingRoughageYesKeepsTheChoiceOpenNoGoesOn)
{
    FeedChoice c(*horse, &stall);
    c.Prepare();
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    messages.answers = {UserMessages::Answer::Yes, UserMessages::Answer::No};
    EXPECT_FALSE(c.Ok(false, 0));
    ASSERT_EQ(messages.texts(QStringLiteral("question")).size(), 1);
    EXPECT_TRUE(messages.texts(QStringLiteral("question"))[0].startsWith(
        QStringLiteral("Ruwvoer ontbreekt in het rantsoen! \rBlesen: Behoefte minstens")));
    EXPECT_TRUE(c.Ok(false, 0));
}

TEST_F(FeedChoiceTest, PastureWithoutHoursAsksForThem)
{
    stall.ForListe()->Add(makeFeed(QStringLiteral("Weidegras"), 10));
    FeedChoice c(*horse, &stall);
    c.Prepare();
    shownFeed(c, QStringLiteral("Weidegras"))->SetValgt(true);
    EXPECT_TRUE(c.ShownHasSelectedPasture());
    messages.answers = {UserMessages::Answer::Yes};
    bool askHours = false;
    EXPECT_FALSE(c.Ok(true, 0, &askHours));
    EXPECT_TRUE(askHours);
    EXPECT_EQ(messages.texts(QStringLiteral("question")).value(0),
              QStringLiteral("U heeft geselecteerd weidegras als ruwvoer\rVoer graastijd in"));
}

TEST_F(FeedChoiceTest, RemovingTheLastFeedLeavesThePlaceholder)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    FeedChoice c(*horse, &stall);
    messages.answers = {UserMessages::Answer::Yes};
    EXPECT_TRUE(c.RemoveHorseFeed(0));
    EXPECT_EQ(c.HorseFeedNames(), QStringList{QStringLiteral("Geen voeders geselecteerd")});
    EXPECT_FALSE(c.RemoveHorseFeed(0));  // the placeholder
    EXPECT_EQ(messages.texts(QStringLiteral("information")), QStringList{QStringLiteral("Selecteer voeder(s)")});
}

TEST_F(FeedChoiceTest, OtherListsLeaveOutTheStablesOwn)
{
    TForListe sameName;
    sameName.SetForlisteNavn(stall.ForListe()->ForlisteNavn());
    EXPECT_EQ(OtherListNames({stall.ForListe(), &other, &sameName}, stall.ForListe()),
              QStringList{QStringLiteral("Andere lijst")});
}

}  // namespace
}  // namespace havrion
