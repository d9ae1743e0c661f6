/*
 * Checks how a feed list becomes a tree of categories, brands and feeds, and how a horse's feeds
 * are chosen from such a list. The tree tests build the nodes once from a list and read their
 * texts, order, counts and icons. The choice tests follow one FeedChoice: Prepare marks the
 * horse's feeds in the stable's list and returns an offer text, selections change by Toggle or
 * directly on the shown feeds, and Ok or Close ends the round. Warnings, questions and offers come
 * back as return values, so several tests also check that the message record stays empty. The last
 * tests cover which other lists are offered and which one is preselected.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/brands.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "horses/forvalg.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The fixed day of the choice tests: the clock stands at 9:00 on it, the horse's weight is entered
// on it and the birth date is counted back from it, so results do not depend on the day of the
// run.
const QDate kToday(2026, 6, 1);

// Makes a feed on the heap without an owner; the callers here hand it straight to a list's Add and
// do not delete it. The defaults give an unselected feed without a brand.
TFor *makeFeed(const QString &name, int category, const QString &brand = QString(), bool selected = false)
{
    auto *f = new TFor;
    f->SetFornavn(name);
    f->SetFortype(category);
    f->SetTorrStoff(88);
    // An empty brand is not set at all, so the feed keeps whatever a new TFor has; the test of
    // feeds without a brand depends on that.
    if (!brand.isEmpty())
        f->SetBrand(brand);
    f->SetValgt(selected);
    return f;
}

// Takes the shown text, not the base, so a node with selected feeds below it would carry its
// count, as in "Merk (3)". The tests that compare these lists leave their feeds unselected and can
// expect bare names.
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
    // A failed ASSERT in SetUp keeps the test body from running, so no test compares Dutch texts
    // without the Dutch tables.
    void SetUp() override { ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok()); }
    void TearDown() override { ResetNationalTables(); }
    TForListe list;
};

TEST_F(FeedTreeTest, EmptyListGivesTheRootAlone)
{
    // With no feeds there are no empty categories either, and a count of zero is left out of the
    // text instead of showing as "(0)".
    const FeedTreeNode root = BuildFeedTree(list);
    EXPECT_EQ(root.text(), QStringLiteral("Voederlijst"));
    EXPECT_TRUE(root.children.empty());
}

// The three feeds of category 3 share one brand, so each level above them counts 3. Category 3 is
// shown under the name of type 7.
TEST_F(FeedTreeTest, CountsFollowTheSelections)
{
    list.Add(makeFeed(QStringLiteral("Brok 1"), 3, QStringLiteral("Merk")));
    list.Add(makeFeed(QStringLiteral("Brok 2"), 3, QStringLiteral("Merk")));
    list.Add(makeFeed(QStringLiteral("Brok 3"), 3, QStringLiteral("Merk")));
    for (TFor *f : list.Liste())
        f->SetValgt(true);
    FeedTreeNode root = BuildFeedTree(list);
    // Ends the test if the tree has another shape, because the lines below index into the children
    // without a check of their own.
    ASSERT_EQ(root.children.size(), 1u);
    const FeedTreeNode &category = root.children[0];
    EXPECT_EQ(root.text(), QStringLiteral("Voederlijst (3)"));
    EXPECT_EQ(category.text(), FeedTypeName(7) + QStringLiteral(" (3)"));
    EXPECT_EQ(category.children[0].text(), QStringLiteral("Merk (3)"));
    EXPECT_EQ(category.children[0].children[0].stateIcon(), 1);

    list.SlettValg();
    // Recounts in the tree that already exists, without building it again: the nodes pick up the
    // cleared selections of the list's feeds. The counts vanish from the texts and the feed's
    // state icon goes from 1 to -1.
    CountSelectedFeeds(root);
    EXPECT_EQ(root.text(), QStringLiteral("Voederlijst"));
    EXPECT_EQ(root.children[0].text(), FeedTypeName(7));
    EXPECT_EQ(root.children[0].children[0].text(), QStringLiteral("Merk"));
    EXPECT_EQ(root.children[0].children[0].children[0].stateIcon(), -1);
}

// The feeds go in as 11, 9, 8, 6 and the categories come out as 6, 7, 9, 11. The feed of category
// 8 stands under the name of type 7, the same group that takes category 3 in the other tests.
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

// Three orders meet here. The generic brand comes before the others, which follow by name: Amerk
// before Bmerk, though Bmerk was added first. Generic feeds are sorted by name (Balans, Gerst),
// while Bmerk's feeds keep the order of the list (Z-brok, A-brok).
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
    // Added first and still expected last, so the position comes from the group and not from the
    // list.
    list.Add(makeFeed(QStringLiteral("Wortel"), 5, QStringLiteral("Merk"), true));
    list.Add(makeFeed(QStringLiteral("Hooi"), 6));
    const FeedTreeNode root = BuildFeedTree(list);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].text(), FeedTypeName(6));
    EXPECT_EQ(root.children[1].base, QString());
    EXPECT_EQ(root.children[1].text(), QStringLiteral(" (1)"));
    // The weight is the place in the fixed order, not the index among the children: the node has
    // index 1 here because groups without feeds get no node.
    EXPECT_EQ(root.children[1].groupWeight, 4);
    EXPECT_EQ(root.children[1].children.at(0).text(), QStringLiteral("Merk (1)"));
}

// The feed has no brand set, yet it gets a brand node: the one of the generic feeds, not a node
// with an empty text.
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
    // The stable's list gets one feed each of categories 6, 8 and 9. The other list shares only
    // Hooi with it and adds Luzerne, so tests can tell a feed known to both lists from one that
    // the stable lacks.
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
    // The clock is a member of the fixture, so the global pointer to it has to be cleared before
    // the fixture is destroyed; otherwise later code would read a dead object.
    void TearDown() override
    {
        setClock(nullptr);
        ResetNationalTables();
    }

    // Searches the list that is shown at the moment, so after ShowListForChoice the same name
    // gives the feed of the other list. It needs a shown list: after Close, shownList() is null.
    TFor *shownFeed(FeedChoice &c, const QString &name) { return c.shownList()->FinnForNodeFraNavn(name); }
    // True when Ok had neither a warning nor a question, which in these tests means the choice was
    // taken over into the horse's list.
    static bool nothingToTell(const FeedChoiceCheck &check)
    {
        return check.warning.isEmpty() && check.question.isEmpty();
    }
    // Reads the horse's list itself. HorseFeedNames of the choice would give a placeholder line
    // for an empty list, which could be mistaken for a feed.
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

// Toggle works on the horse's list at once, without Ok. Haver (8) is added before Hooi (6), but
// the names come back as Hooi, Haver; a second Toggle of Haver takes it out again.
TEST_F(FeedChoiceTest, ToggleAddsAndRemovesAtOnceInGroupOrder)
{
    FeedChoice c(*horse, &stall);
    c.Prepare();
    // The same object, not a copy: selections made during the choice are set on the stable's own
    // feeds.
    ASSERT_EQ(c.shownList(), stall.ForListe());
    EXPECT_EQ(c.HorseFeedNames(), QStringList{QStringLiteral("Geen voeders geselecteerd")});
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    c.Toggle(shownFeed(c, QStringLiteral("Hooi")));
    EXPECT_EQ(horseNames(), (QStringList{QStringLiteral("Hooi"), QStringLiteral("Haver")}));
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Hooi")});
}

// Prepare marks Haver as selected in the stable's list because the horse has a feed of that name.
// Clearing the mark by hand changes nothing for the horse until Ok compares the lists and removes
// it.
TEST_F(FeedChoiceTest, DeselectingInTheStableListRemovesOnOk)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    horse->ForListe()->Add(makeFeed(QStringLiteral("Haver"), 8, {}, true));
    FeedChoice c(*horse, &stall);
    c.Prepare();
    EXPECT_TRUE(shownFeed(c, QStringLiteral("Haver"))->Valgt());
    shownFeed(c, QStringLiteral("Haver"))->SetValgt(false);
    ASSERT_TRUE(nothingToTell(c.Ok()));
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Hooi")});
}

// Clearing a selection removes a feed from the horse only when the stable's own list is shown. In
// another list Ok adds what is newly selected, here Luzerne, and leaves the rest.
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
    ASSERT_TRUE(nothingToTell(c.Ok()));
    // Haver is not in the other list and stays chosen; Hooi stays though deselected there.
    EXPECT_EQ(horseNames(), (QStringList{QStringLiteral("Hooi"), QStringLiteral("Luzerne"), QStringLiteral("Haver")}));
    // The marks in the horse's list are separate from those in the shown list: Hooi was deselected
    // there but is still selected here, as is the newly added Luzerne.
    for (TFor *f : horse->ForListe()->Liste())
        EXPECT_TRUE(f->Valgt()) << f->Fornavn().toStdString();
}

// Prepare only asks: the stable's list still has its 3 feeds afterwards. Ok then keeps Wortels for
// the horse, and Hooi (6) comes before Wortels (11) although it was added later.
TEST_F(FeedChoiceTest, HorseFeedTheStableLacksIsOfferedAndStaysChosen)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Wortels"), 11, {}, true));
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    FeedChoice c(*horse, &stall);
    // The offer is handed to the caller; the user's No is not to go on with IncludeMissing.
    EXPECT_EQ(c.Prepare(), QStringLiteral("Wortels, - Voeder staat niet op stalvoederlijst. Inkluderen van voeder??"));
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(stall.ForListe()->AntallFor(), 3);
    ASSERT_TRUE(nothingToTell(c.Ok()));
    EXPECT_EQ(horseNames(), (QStringList{QStringLiteral("Hooi"), QStringLiteral("Wortels")}));
}

// A shop customer's feed that the shop stable's list lacks is offered to no list: the
// customer's feeds stay the customer's, the shop's list stays as it is. Outside shop mode the
// same feed is offered. Either way the feed stays chosen for the horse.
TEST_F(FeedChoiceTest, OnlyOutsideShopModeIsAFeedTheStableLacksOffered)
{
    // Sets the process-wide shop mode for one pass of the loop and turns it off at the end. Being
    // declared before the stable and the choice, it is destroyed after them, so the mode holds for
    // their whole life.
    struct ShopModeScope {
        explicit ShopModeScope(bool on) { SetShopMode(on); }
        ~ShopModeScope() { SetShopMode(false); }
    };
    struct Case {
        bool shop;
        const char *offer;
    };
    for (const Case c : {Case{false, "Wortels, - Voeder staat niet op stalvoederlijst. Inkluderen van voeder??"},
                         Case{true, ""}}) {
        const ShopModeScope mode(c.shop);
        TStall own;
        own.ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6));
        // Each pass has its own stable and horse, so feeds or selections of the first case cannot
        // affect the second.
        auto *bles = new THest(&own);
        bles->SetNavn(QStringLiteral("Bles"));
        bles->ForListe()->Add(makeFeed(QStringLiteral("Wortels"), 11, {}, true));
        bles->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
        FeedChoice choice(*bles, &own);
        EXPECT_EQ(choice.Prepare(), QString::fromUtf8(c.offer)) << c.shop;
        EXPECT_EQ(own.ForListe()->AntallFor(), 1) << c.shop;
        EXPECT_TRUE(nothingToTell(choice.Ok())) << c.shop;
        EXPECT_NE(bles->ForListe()->FinnForNodeFraNavn(QStringLiteral("Wortels")), nullptr) << c.shop;
        EXPECT_NE(bles->ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi")), nullptr) << c.shop;
        EXPECT_EQ(own.ForListe()->AntallFor(), 1) << c.shop;
    }
    EXPECT_TRUE(messages.records.empty());
}

// The user's Yes to the offer: the copies go into the stable's list and the stable is saved;
// a stable that cannot be saved gives the reason. Nothing is shown either way.
TEST_F(FeedChoiceTest, IncludingTheOfferedFeedsCopiesThemAndSavesTheStableOrGivesTheReason)
{
    struct Case {
        const char *what;
        bool saveFolderIsAFile;
    };
    // Preferences must exist before the save directory can be set. The destructor also runs when
    // an ASSERT leaves the test early, so neither the preferences nor their file remain for later
    // tests.
    struct PreferencesScope {
        PreferencesScope() { CreatePreferences(); }
        ~PreferencesScope()
        {
            DestroyPreferences();
            QFile::remove(TPreferences::PreferenceFileName());
        }
    } preferencesScope;
    for (const Case c : {Case{"saved", false}, Case{"save folder is a file", true}}) {
        const QString save = test::testRoot() + QStringLiteral("/forvalg_include/");
        // Clears both forms of the path, as the pass before may have left a folder or a plain file
        // there. In the failing case a file takes the folder's name, so the stable's file cannot
        // be written below it.
        QDir(save).removeRecursively();
        QFile::remove(test::testRoot() + QStringLiteral("/forvalg_include"));
        if (c.saveFolderIsAFile)
            ASSERT_TRUE(test::writeFileBytes(test::testRoot() + QStringLiteral("/forvalg_include"), "x"));
        else
            ASSERT_TRUE(QDir().mkpath(save));
        preferences().SetActiveSaveDirectory(save);
        TStall own;
        own.ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6));
        auto *bles = new THest(&own);
        bles->SetNavn(QStringLiteral("Bles"));
        bles->ForListe()->Add(makeFeed(QStringLiteral("Wortels"), 11, {}, true));
        bles->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
        FeedChoice choice(*bles, &own);
        ASSERT_FALSE(choice.Prepare().isEmpty()) << c.what;

        const Outcome included = choice.IncludeMissing();
        // One flag drives three checks: a successful save has no error text and leaves the
        // stable's file on disk, and a failed one has a reason and no file.
        EXPECT_EQ(included.ok(), !c.saveFolderIsAFile) << c.what;
        EXPECT_EQ(included.error().isEmpty(), !c.saveFolderIsAFile) << c.what;
        EXPECT_EQ(QFileInfo::exists(own.StallFilPath()), !c.saveFolderIsAFile) << c.what;
        // Copying comes before saving and is not undone: the list goes from 1 to 2 feeds even when
        // the save fails.
        EXPECT_EQ(own.ForListe()->AntallFor(), 2) << c.what;
        EXPECT_NE(own.ForListe()->FinnForNodeFraNavn(QStringLiteral("Wortels")), nullptr) << c.what;
        // What was offered goes in once.
        (void)choice.IncludeMissing();
        EXPECT_EQ(own.ForListe()->AntallFor(), 2) << c.what;
        choice.Close(false);
        // A new round makes no offer, because the stable's list now holds Wortels.
        EXPECT_EQ(choice.Prepare(), QString()) << c.what;
        EXPECT_TRUE(messages.records.empty()) << c.what;
    }
    // The last pass leaves the plain file behind, which would block a folder of that name.
    QFile::remove(test::testRoot() + QStringLiteral("/forvalg_include"));
}

// Cancelling does not take back what Toggle has done: Haver was added and Hooi removed at once,
// and both changes stay. Close clears only the marks in the shown list.
TEST_F(FeedChoiceTest, CancelKeepsToggledFeedsButClearsTheSelections)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    FeedChoice c(*horse, &stall);
    c.Prepare();
    // Kept before Close, which sets the choice's own pointer to null; the list belongs to the
    // stable and is still there to be checked.
    TForListe *shown = c.shownList();
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    c.Toggle(shownFeed(c, QStringLiteral("Hooi")));
    c.Close(true);
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Haver")});
    EXPECT_EQ(shown->AntallValgteFor(), 0);
    EXPECT_EQ(c.shownList(), nullptr);
}

// OK hands its warning or question to the caller and shows nothing itself.
TEST_F(FeedChoiceTest, OkWithoutFeedsGivesTheWarningAndShowsNothing)
{
    FeedChoice c(*horse, &stall);
    EXPECT_EQ(c.Prepare(), QString());
    const FeedChoiceCheck check = c.Ok();
    EXPECT_EQ(check.warning, QStringLiteral("Blesen: Geen selectie !"));
    EXPECT_EQ(check.question, QString());
    EXPECT_EQ(c.HorseFeedNames(), QStringList{QStringLiteral("Geen voeders geselecteerd")});
    EXPECT_TRUE(messages.records.empty());
}

// Haver alone, of category 8, does not count as roughage. The test compares just the start of the
// question, up to the point where the needed amount follows.
TEST_F(FeedChoiceTest, MissingRoughageGivesTheQuestionEveryOkAndShowsNothing)
{
    FeedChoice c(*horse, &stall);
    (void)c.Prepare();
    c.Toggle(shownFeed(c, QStringLiteral("Haver")));
    const FeedChoiceCheck first = c.Ok();
    EXPECT_EQ(first.warning, QString());
    EXPECT_TRUE(
        first.question.startsWith(QStringLiteral("Ruwvoer ontbreekt in het rantsoen! \rBlesen: Behoefte minstens")))
        << first.question.toStdString();
    // The caller's Yes keeps the choice open: the next OK asks again.
    EXPECT_EQ(c.Ok().question, first.question);
    EXPECT_EQ(horseNames(), QStringList{QStringLiteral("Haver")});
    EXPECT_TRUE(messages.records.empty());
}

// All conditions must hold together: a list is shown, a pasture is selected in it, the first
// argument is true and the hours are 0. Six hours, or false as the first argument, is enough to
// drop the question.
TEST_F(FeedChoiceTest, GrazingHoursAreWantedForAChosenPastureWithTheBoxOpenAndNoHours)
{
    stall.ForListe()->Add(makeFeed(QStringLiteral("Weidegras"), 10));
    FeedChoice c(*horse, &stall);
    EXPECT_FALSE(c.GrazingHoursWanted(true, 0));  // not prepared: nothing shown
    (void)c.Prepare();
    EXPECT_FALSE(c.GrazingHoursWanted(true, 0));  // no pasture chosen
    // Selected directly and not by Toggle, so the horse's list must still be empty at the end.
    shownFeed(c, QStringLiteral("Weidegras"))->SetValgt(true);
    EXPECT_TRUE(c.ShownHasSelectedPasture());
    EXPECT_TRUE(c.GrazingHoursWanted(true, 0));
    EXPECT_FALSE(c.GrazingHoursWanted(false, 0));
    EXPECT_FALSE(c.GrazingHoursWanted(true, 6));
    EXPECT_EQ(GrazingHoursQuestion(), QStringLiteral("U heeft geselecteerd weidegras als ruwvoer\rVoer graastijd in"));
    // Asking first changed nothing in the horse's list.
    EXPECT_EQ(horse->ForListe()->AntallFor(), 0);
    EXPECT_TRUE(messages.records.empty());
}

// Removal works on the horse's list by index and needs no Prepare. HorseFeedToRemove only gives
// the name for the question; RemoveHorseFeed does the removing. Once the list is empty, index 0 is
// the placeholder line, and both calls refuse it.
TEST_F(FeedChoiceTest, RemovingTheLastFeedLeavesThePlaceholder)
{
    horse->ForListe()->Add(makeFeed(QStringLiteral("Hooi"), 6, {}, true));
    FeedChoice c(*horse, &stall);
    const Result<QString> hay = c.HorseFeedToRemove(0);
    ASSERT_TRUE(hay) << hay.error().toStdString();
    EXPECT_EQ(RemoveFeedQuestion(*hay), QStringLiteral("Verwijder Hooi"));
    EXPECT_TRUE(c.RemoveHorseFeed(0));
    EXPECT_EQ(c.HorseFeedNames(), QStringList{QStringLiteral("Geen voeders geselecteerd")});
    const Result<QString> none = c.HorseFeedToRemove(0);  // the placeholder
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error(), QStringLiteral("Selecteer voeder(s)"));
    EXPECT_FALSE(c.RemoveHorseFeed(0));
    EXPECT_TRUE(messages.records.empty());
}

// The comparison is by name as well: sameName is a different object but is left out, since it
// bears the name of the stable's list.
TEST_F(FeedChoiceTest, OtherListsLeaveOutTheStablesOwn)
{
    TForListe sameName;
    sameName.SetForlisteNavn(stall.ForListe()->ForlisteNavn());
    EXPECT_EQ(OtherListNames({stall.ForListe(), &other, &sameName}, stall.ForListe()),
              QStringList{QStringLiteral("Andere lijst")});
}

// The choice of another list starts on the open-source feed list while the program has it
// in use, else on the first list.
struct PreselectCase {
    const char *name;
    QStringList names;
    // Empty when no open-source list is in use.
    const char *openSource;
    int index;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PreselectCase &c, std::ostream *os) { *os << c.name; }

class PreselectedOtherListTest : public ::testing::TestWithParam<PreselectCase> {};

TEST_P(PreselectedOtherListTest, StartsOnTheOpenSourceListInUse)
{
    const PreselectCase &c = GetParam();
    EXPECT_EQ(PreselectedOtherList(c.names, QString::fromUtf8(c.openSource)), c.index);
}

// The index counts from 0, so the third name gives 2. The comparison is case-sensitive:
// "opensource31" at index 1 does not match and the first list is taken. Without any names the
// result is -1. The case names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Lists, PreselectedOtherListTest,
    ::testing::Values(
        PreselectCase{"OpenSourceInUse", {"Garantievoederlijst", "Winterrantsoen", "OpenSource31"}, "OpenSource31", 2},
        PreselectCase{"NoneInUse", {"Garantievoederlijst", "Winterrantsoen", "OpenSource31"}, "", 0},
        PreselectCase{"InUseButNotOffered", {"Garantievoederlijst", "Winterrantsoen"}, "OpenSource31", 0},
        PreselectCase{"NamesDifferInCase", {"Winterrantsoen", "opensource31"}, "OpenSource31", 0},
        PreselectCase{"NoLists", {}, "OpenSource31", -1}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
