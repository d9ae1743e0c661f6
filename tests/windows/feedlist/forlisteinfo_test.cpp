/*
 * Drives the feed list window as a user would and checks its tree, editor, saves and close
 * question against the list, its file and the recorded messages. The fixture writes the loose list
 * to its file and reads it back, then opens windows through ForListeWindows, and the helpers find
 * controls by object name, click feeds and open the editor. Answers to dialogs are queued in
 * messages() before the action that raises them, and what was asked or told is read from the
 * records afterwards. Two parameterised suites repeat the close question for different edits and
 * for an OK that changes nothing.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <functional>

#include "feeds/forlistecommands.h"
#include "feeds/forlistestart.h"
#include "foundation/preferences.h"
#include "register/modelregister.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "widgets/entergrid.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using Answer = UserMessages::Answer;

using UrlRecorder = test::DesktopUrlRecorder;

// A tree node that remembers the text it was given.
struct RecordingNode : ForListeTreeNode {
    // Holds the last text set, so a test can read a node's caption without a real tree.
    QString text;
    void setNodeText(const QString &t) override { text = t; }
};

// Shared fixture: the world's loose list stored in its file, a visible main window, and the window
// opener under test with its own model register. The static helpers that contain ASSERT_ lines
// return only from the helper when one fails, so the calling test runs on.
class ForListeInfoTest : public test::WindowTest {
protected:
    // Brings list and file to the same state before a window exists, so that closing without edits
    // finds nothing to ask. A failed ASSERT_ in here makes gtest skip the test body while TearDown
    // still runs.
    void SetUp() override
    {
        // The base part goes first, since the lines below already use the world's list and the
        // main window.
        WindowTest::SetUp();
        // The loose list as the program has it: its analyses written and read from its file.
        for (TFor *feed : loose().Liste())
            feed->SynkTForAnalyserFraFFeedVerdier();
        // Writing and then loading the same file gives the list the values its file holds. Tests
        // that restore or reread the file compare with this state, not with the feeds as the world
        // built them.
        EXPECT_TRUE(loose().writeToFile(feedsFile(QStringLiteral("Winterrantsoen"))));
        EXPECT_TRUE(loose().LoadFromFile(feedsFile(QStringLiteral("Winterrantsoen"))));
        // Guards the number that the dry matter test calculates with: the first feed's Energy has
        // to be 0.42 after the round trip.
        ASSERT_DOUBLE_EQ(loose().GetFor(0)->GetNutrientValue(QStringLiteral("Energy")), 0.42);
        m_windows = std::make_unique<ForListeWindows>(mainWindow().windowManager(), &m_models);
        mainWindow().resize(1200, 900);
        mainWindow().show();
    }
    // Takes things down in the reverse order of use: windows first, then the opener that holds a
    // pointer to m_models, then the register's contents, and the base world last. Other orders
    // would leave windows or the opener referring to models already gone.
    void TearDown() override
    {
        test::closeFeedListWindowsUnchanged(mainWindow());
        m_windows.reset();
        m_models.Clear();
        WindowTest::TearDown();
    }

    TForListe &loose() { return *world().feedList; }
    // Opens the list's window, or gives back the one it already has. A null result is recorded as
    // a failure but still returned, and the test goes on with it.
    TForListeInfo *open(TForListe &list)
    {
        TForListeInfo *w = m_windows->open(list);
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Closes the window's MDI child; true when it closed.
    bool closeWindow(TForListeInfo *w)
    {
        // Fetched before the close, because afterwards the window may no longer exist to be asked
        // for its MDI child.
        QMdiSubWindow *sub = ForListeWindows::subWindowOf(w);
        const bool closed = sub->close();
        // Qt postpones deleteLater() to the event loop. Running those deletions here lets the test
        // look at once whether the window is really gone.
        test::runDeferredDeletes();
        return closed;
    }
    // The folder and the name are joined without a separator, so FeedsDirectory() has to end in
    // one. The name is taken without its extension.
    static QString feedsFile(const QString &name)
    {
        return preferences().FeedsDirectory() + name + QStringLiteral(".hvf");
    }
    static QTreeView *feedTree(TForListeInfo *w) { return test::control<QTreeView>(w, "tvFeeds"); }
    // The last row of the feed tree showing that text, searched through every level as the
    // user would open them; invalid when none shows it.
    static QModelIndex item(TForListeInfo *w, const QString &text)
    {
        QAbstractItemModel *model = feedTree(w)->model();
        // The hit count of -1 asks for all matches, and Qt::MatchRecursive goes down into child
        // rows, whether expanded in the view or not. Taking the last one matters when the same
        // text stands in several places.
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.last();
    }
    // Sends a real mouse click to the row of the feed, which ticks it or unticks it. The view
    // takes its row rectangle from the layout, so the row must be open and scrolled into sight
    // first.
    static void clickFeed(TForListeInfo *w, const QString &name)
    {
        QTreeView *tree = feedTree(w);
        const QModelIndex it = item(w, name);
        ASSERT_TRUE(it.isValid()) << name.toStdString();
        // An item under a collapsed parent has an empty visualRect(), and the click would miss it.
        // Walking up by parent() opens each level above the feed, whatever the depth.
        for (QModelIndex p = it.parent(); p.isValid(); p = p.parent())
            tree->expand(p);
        tree->scrollTo(it);
        tree->setCurrentIndex(it);
        // Mouse positions in an item view are relative to the viewport, not to the tree widget,
        // and visualRect() uses the same coordinates.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(it).center());
    }
    // Opens the feed editor by emitting doubleClicked itself. No mouse press is sent, so opening a
    // feed this way does not tick it as clickFeed would.
    static void openFeed(TForListeInfo *w, const QString &name)
    {
        QTreeView *tree = feedTree(w);
        const QModelIndex it = item(w, name);
        ASSERT_TRUE(it.isValid());
        for (QModelIndex p = it.parent(); p.isValid(); p = p.parent())
            tree->expand(p);
        tree->setCurrentIndex(it);
        // Makes sure the tree accepted the row as current before the signal, so that a handler
        // that uses the current item and one that uses the index get the same feed.
        ASSERT_EQ(tree->currentIndex(), it);
        emit tree->doubleClicked(it);
    }
    // The value the editor's analysis grid holds for the nutrient of that name.
    static double editorValue(TForListeInfo *w, const QString &nutrient)
    {
        QAbstractItemModel *grid = test::control<TEnterGrid>(w, "otAnalysis")->model();
        // Row r of the grid stands for nutrient index rows[r], so the nutrient's name has to be
        // looked up through this list and not by the row number itself.
        const QList<int> rows = ShownNutrientRows();
        // An empty feed is enough here: it only serves to translate a nutrient index into its
        // name.
        const TFor probe;
        for (int r = 0; r < rows.size(); ++r)
            if (probe.OldAnalyseSupport().GetNutrientNameFromIndex(rows[r]) == nutrient)
                return grid->data(grid->index(r, 1), Qt::EditRole).toDouble();
        // Reports an unknown name as a failure of the running test. The 0 returned after it only
        // satisfies the return type and is not a value of the feed.
        ADD_FAILURE() << "no row for " << nutrient.toStdString();
        return 0;
    }
    // Emits the signal for the current row, so the caller has to choose a row first.
    static void doubleClickCurrentSetting(TForListeInfo *w)
    {
        auto *list = test::control<QListWidget>(w, "lbEPListe");
        emit list->itemDoubleClicked(list->currentItem());
    }

    // Declared before m_windows, which is built with its address. Members are destroyed in reverse
    // order, so the register outlives the opener even without TearDown.
    ModelRegister m_models;
    std::unique_ptr<ForListeWindows> m_windows;
};

// ---- Frame and close question ---------------------------------------------------------------

TEST_F(ForListeInfoTest, OpensOnceAsAnMdiChildWithTheListsCaption)
{
    TForListeInfo *w = open(loose());
    // The second call has to find the open window instead of making another one, and the child
    // count below confirms it from the main window's side.
    EXPECT_EQ(open(loose()), w);
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Winterrantsoen"));
    EXPECT_EQ(ForListeWindows::windowOf(loose()), w);
    // Activation gives the window its designed size, wider where its tabs need it: every tab
    // shows, none hides behind scroll arrows.
    ForListeWindows::subWindowOf(w)->resize(400, 300);
    // The child was just made 400 by 300, so the sizes below can only come from activated(). The
    // height is exact, while the width of 815 is a lower bound that the tabs may push up.
    w->activated();
    const QSize size = ForListeWindows::subWindowOf(w)->size();
    EXPECT_EQ(size.height(), 680);
    EXPECT_GE(size.width(), 815);
    // Lets the layouts follow the new size before tab bars are measured.
    QApplication::processEvents();
    for (const QTabBar *tabs : w->findChildren<QTabBar *>()) {
        // Tab bars on pages not shown at the moment have no meaningful width and are passed over.
        // The others need at least the width of their size hint, below which QTabBar starts to
        // scroll.
        if (tabs->isVisibleTo(w)) {
            EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << tabs->parentWidget()->objectName().toStdString();
        }
    }
}

TEST_F(ForListeInfoTest, ClosingAnUnchangedListAsksNothing)
{
    TForListeInfo *w = open(loose());
    // No answer is queued, and the empty records below show that no message of any kind came up.
    EXPECT_TRUE(closeWindow(w));
    EXPECT_TRUE(messages().records.empty());
    EXPECT_EQ(ForListeWindows::windowOf(loose()), nullptr);
}

TEST_F(ForListeInfoTest, ChangesOpenedAgainAreStillAskedAbout)
{
    TForListeInfo *w = open(loose());
    // Changes the list behind the window's back, and then opens it again. The second open must not
    // take the changed list as the new starting point, or the close would ask nothing.
    loose().GetFor(0)->SetPris(9.5);
    open(loose());
    messages().answers = {Answer::Cancel};
    EXPECT_FALSE(closeWindow(w));
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Winterrantsoen: Opslaan bijgewerkte informatie?")});
    // Cancel neither saves nor restores: the changed price stays in the list and the window stays
    // registered for it.
    EXPECT_DOUBLE_EQ(loose().GetFor(0)->Pris(), 9.5);
    EXPECT_EQ(ForListeWindows::windowOf(loose()), w);
}

TEST_F(ForListeInfoTest, CloseYesWritesTheListFile)
{
    TForListeInfo *w = open(loose());
    loose().GetFor(0)->SetPris(9.5);
    messages().answers = {Answer::Yes};
    EXPECT_TRUE(closeWindow(w));
    // Reads the file into a fresh list, so the price seen is the one written and not the one still
    // in memory.
    TForListe back;
    EXPECT_TRUE(back.LoadFromFile(feedsFile(QStringLiteral("Winterrantsoen"))));
    EXPECT_DOUBLE_EQ(back.GetFor(0)->Pris(), 9.5);
}

// A list of the feeds folder whose feeds are made when first asked for: its window shows every
// feed of the file, and its save writes what the save of the same list read whole writes.
TEST_F(ForListeInfoTest, AListReadOnDemandShowsEveryFeedAndSavesAsOneReadWhole)
{
    const QString file = feedsFile(QStringLiteral("Winterrantsoen"));
    // Kept so that both halves of the test start from the same file: the first save changes it,
    // and the second list must not read that result.
    const QByteArray original = test::readFileBytes(file);
    QStringList names;
    for (const TFor *feed : loose().Liste())
        names << feed->Fornavn();
    // With fewer than two feeds a window that showed only the first one would pass.
    ASSERT_GE(names.size(), 2);

    QByteArray savedWhole;
    {
        // The inner block ends the life of the list read whole after its window has closed, before
        // the same file is opened on demand.
        TForListe whole;
        ASSERT_TRUE(whole.LoadFromFile(file));
        TForListeInfo *w = open(whole);
        for (const QString &name : names)
            EXPECT_TRUE(item(w, name).isValid()) << name.toStdString();
        test::control<QAction>(w, "miSaveList")->trigger();
        savedWhole = test::readFileBytes(file);
        EXPECT_TRUE(closeWindow(w));
    }
    // If the save left the bytes as they were, the comparison at the end would also hold for a
    // second save that wrote nothing. This rules that out.
    ASSERT_NE(savedWhole, original) << "the save dates the list";
    ASSERT_TRUE(test::writeFileBytes(file, original));

    // Registers the file in the model register, and the node is then fetched by the list's name.
    // The cast gives null when the node is no feed list.
    ASSERT_TRUE(m_models.LegginnForliste(file));
    auto *onDemand = qobject_cast<TForListe *>(m_models.LeverForlisteNode(QStringLiteral("Winterrantsoen")));
    ASSERT_TRUE(onDemand);
    // Has to hold before the window opens. Otherwise the feeds would already be made and the rest
    // would only repeat the first half.
    ASSERT_TRUE(onDemand->FeedsPending());
    TForListeInfo *w = open(*onDemand);
    for (const QString &name : names)
        EXPECT_TRUE(item(w, name).isValid()) << name.toStdString();
    // The window has shown the feeds by now, and the save must still give byte for byte what the
    // list read whole gave.
    test::control<QAction>(w, "miSaveList")->trigger();
    EXPECT_EQ(test::readFileBytes(file), savedWhole);
    EXPECT_TRUE(closeWindow(w));
    EXPECT_TRUE(messages().records.empty()) << qPrintable(messages().texts().join(QLatin1Char('|')));
}

// A list whose feeds do not read from its file: its window says why when it opens, and its
// save leaves the file whole.
TEST_F(ForListeInfoTest, AListWhoseFeedsDoNotReadIsToldAndItsFileKept)
{
    const QString file = feedsFile(QStringLiteral("Winterrantsoen"));
    QByteArray text = test::readFileBytes(file);
    // Finds the start of the second feed: the inner search gives the first one, and one position
    // further on the outer search can only meet the next. Without any feed the inner result is -1,
    // the outer search starts at 0 and gives -1 too, and the assertion below stops the test.
    const qsizetype second = text.indexOf("  object TFor\r\n", text.indexOf("  object TFor\r\n") + 1);
    ASSERT_GT(second, 0);
    // Puts a text where the feed type is a number, directly after the second feed's opening line.
    // The first feed stays readable, so the file fails partway and not at its start.
    text.insert(second + qsizetype(qstrlen("  object TFor\r\n")), "    Fortype = 'hooi'\r\n");
    ASSERT_TRUE(test::writeFileBytes(file, text));

    ASSERT_TRUE(m_models.LegginnForliste(file));
    auto *list = qobject_cast<TForListe *>(m_models.LeverForlisteNode(QStringLiteral("Winterrantsoen")));
    ASSERT_TRUE(list);
    TForListeInfo *w = open(*list);
    const QStringList errors = messages().texts(QStringLiteral("error"));
    // Exactly one error for the open, and it has to name the file so that the user knows which
    // list is meant.
    ASSERT_EQ(errors.size(), 1) << qPrintable(messages().texts().join(QLatin1Char('|')));
    EXPECT_TRUE(errors.first().contains(file)) << qPrintable(errors.first());
    test::control<QAction>(w, "miSaveList")->trigger();
    // Records add up over the test: one error from opening and one more from the refused save make
    // 2.
    ASSERT_EQ(messages().texts(QStringLiteral("error")).size(), 2);
    // A save of the feeds that could be read would drop the others from the file. The bytes must
    // still be those written above, unreadable line included.
    EXPECT_EQ(test::readFileBytes(file), text);
    closeWindow(w);
}

TEST_F(ForListeInfoTest, CloseNoRestoresTheFileIntoTheSameListUnderTheSameNode)
{
    RecordingNode node;
    // The node is a local of this test, so it has to be detached again before the test returns.
    loose().AttachTreeNode(&node);
    TForListeInfo *w = open(loose());
    TFor *first = loose().GetFor(0);
    first->SetPris(9.5);
    // Renaming as well as repricing makes the restore harder: the file to read is still that of
    // the old name, although the list now carries another.
    loose().SetForlisteNavn(QStringLiteral("Anders"));
    messages().answers = {Answer::No};
    EXPECT_TRUE(closeWindow(w));
    EXPECT_EQ(loose().ForlisteNavn(), QStringLiteral("Winterrantsoen"));
    // Back to the 0.18 of the file. The feed is asked for again instead of through `first`, since
    // a restore may put other feed objects into the list.
    EXPECT_DOUBLE_EQ(loose().GetFor(0)->Pris(), 0.18);
    // The same list object was filled again, so the node attached to it before the change shows
    // the restored name too.
    EXPECT_EQ(node.text, QStringLiteral("Winterrantsoen"));
    loose().AttachTreeNode(nullptr);
}

TEST_F(ForListeInfoTest, AHorsesListIsSavedWithItsHorseAndRestoredInPlace)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    TForListe *list = horse->ForListe();
    // The names in the feeds folder before any edit, compared after both closes: a horse's list
    // belongs in the horse's file and must leave no list file here.
    const QStringList feedsBefore = QDir(preferences().FeedsDirectory()).entryList(QDir::Files);
    const QString horseFile = horse->Hestedir() + horse->HorseObjectFilename();
    ASSERT_TRUE(QFile::exists(horseFile));

    TForListeInfo *w = open(*list);
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Blesen")));
    // Opening the horse's list keeps its ration's feed choice.
    EXPECT_EQ(list->AntallValgteFor(), 3);
    // The first half stores 7.25 in the horse's file with Yes. The second half depends on it, as
    // that is the price a No has to bring back.
    list->GetFor(0)->SetPris(7.25);
    messages().answers = {Answer::Yes};
    EXPECT_TRUE(closeWindow(w));
    QFile file(horseFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks for the price in the raw text of the horse's file, independent of the code that reads
    // horses.
    EXPECT_TRUE(file.readAll().contains("7.25"));
    EXPECT_EQ(QDir(preferences().FeedsDirectory()).entryList(QDir::Files), feedsBefore);

    w = open(*list);
    list->GetFor(0)->SetPris(1.5);
    messages().answers = {Answer::No};
    EXPECT_TRUE(closeWindow(w));
    // The restore must fill the list the horse already has. A new list object would leave the
    // window and other holders of the pointer with the old one.
    EXPECT_EQ(horse->ForListe(), list);
    EXPECT_DOUBLE_EQ(list->GetFor(0)->Pris(), 7.25);
    EXPECT_EQ(QDir(preferences().FeedsDirectory()).entryList(QDir::Files), feedsBefore);
}

// ---- List commands ----------------------------------------------------------------------------

TEST_F(ForListeInfoTest, SaveAsProposesAFreeNameAndKeepsATwoPointName)
{
    TForListeInfo *w = open(loose());
    // The name given holds a point but no list extension. Taking ".2026" for an extension would
    // store the list under a shortened name, so the file looked for below is the full name with
    // the list extension added.
    messages().fileNames = {preferences().FeedsDirectory() + QStringLiteral("Zomer.2026")};
    messages().answers = {Answer::Yes};
    test::control<QAction>(w, "miSaveListAs")->trigger();
    ASSERT_EQ(messages().texts(QStringLiteral("save")).size(), 1);
    // The first record is the file dialog, and its folder field holds the whole proposed path,
    // name included.
    EXPECT_TRUE(messages().records.front().folder.endsWith(QStringLiteral("/MijnVoederlijst1")));
    TForListe back;
    EXPECT_TRUE(back.LoadFromFile(feedsFile(QStringLiteral("Zomer.2026"))));
    EXPECT_EQ(back.ForlisteNavn(), QStringLiteral("Zomer.2026"));
    EXPECT_EQ(back.AntallFor(), 3);
    // Yes put the copy into the main tree; the window stays on its own list.
    ASSERT_EQ(m_models.GlobaleForlister().size(), 1);
    EXPECT_EQ(m_models.GlobaleForlister().front()->ForlisteNavn(), QStringLiteral("Zomer.2026"));
    EXPECT_EQ(w->modelObject(), &loose());
}

TEST_F(ForListeInfoTest, SaveAsRefusesANameThatCannotBeAFileName)
{
    TForListeInfo *w = open(loose());
    const QStringList before = QDir(preferences().FeedsDirectory()).entryList(QDir::Files);
    // The extension alone leaves nothing for the list's name, so the command has to report one
    // error and write no file.
    messages().fileNames = {preferences().FeedsDirectory() + QStringLiteral(".hvf")};
    test::control<QAction>(w, "miSaveListAs")->trigger();
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(QDir(preferences().FeedsDirectory()).entryList(QDir::Files), before);
}

TEST_F(ForListeInfoTest, ChoosingASettingConvertsOnlyWhenItDiffers)
{
    TEnProList settings;
    EXPECT_TRUE(settings.LoadFromFile(TPreferences::EnergyProteinListPath()));
    // The global pointer refers to a local of this test and is set back to null at the end, before
    // `settings` is destroyed.
    SetGlobalEPList(&settings);
    TForListeInfo *w = open(loose());
    QListWidget *choices = test::control<QListWidget>(w, "lbEPListe");
    ASSERT_EQ(choices->count(), settings.AntallObjekter());
    int same = -1, other = -1;
    // Sorts each setting by whether it equals the list's own calculation and keeps its index in
    // `same` or `other`. Later ones overwrite earlier ones, and any of a kind will do. Both must
    // be found, or the two halves of the test have nothing to choose.
    for (int i = 0; i < settings.AntallObjekter(); ++i)
        (loose().IdenticalEPCalculation(settings.GetEPObj(i)->EnergiRec()) ? same : other) = i;
    ASSERT_GE(same, 0);
    ASSERT_GE(other, 0);
    const int before = loose().CheckSum();
    choices->setCurrentRow(same);
    doubleClickCurrentSetting(w);
    // Choosing the setting the list already has must neither ask nor convert, which the unchanged
    // checksum confirms.
    EXPECT_TRUE(messages().records.empty());
    EXPECT_EQ(loose().CheckSum(), before);

    // The expected values come from a copy converted directly, without the window. It has to be
    // copied before the window converts the list, or it would be converted twice.
    auto reference = loose().AutoKopier(false);
    ASSERT_TRUE(TakeEnergyProteinSetting(*reference, settings.GetEPObj(other)->EnergiRec()));
    choices->setCurrentRow(other);
    messages().answers = {Answer::Yes};
    doubleClickCurrentSetting(w);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    EXPECT_TRUE(loose().IdenticalEPCalculation(settings.GetEPObj(other)->EnergiRec()));
    for (int i = 0; i < loose().AntallFor(); ++i)
        EXPECT_DOUBLE_EQ(loose().GetFor(i)->GetNutrientValue(QStringLiteral("Energy")),
                         reference->GetFor(i)->GetNutrientValue(QStringLiteral("Energy")));
    SetGlobalEPList(nullptr);
}

TEST_F(ForListeInfoTest, PagesOfferedByTheList)
{
    // Finds the page by object name and asks the tab widget whether its tab is shown, which does
    // not require the page to be the current one.
    auto tabVisible = [](TForListeInfo *w, const char *tabs, const char *page) {
        auto *tab = test::control<QTabWidget>(w, tabs);
        return tab->isTabVisible(tab->indexOf(test::control<QWidget>(w, page)));
    };
    TForListeInfo *w = open(loose());
    EXPECT_TRUE(tabVisible(w, "pcForm", "tsFeedPrices"));
    EXPECT_TRUE(tabVisible(w, "pcFeedlist", "tsRekkeFolge"));
    EXPECT_FALSE(tabVisible(w, "pcForm", "tsFeeds"));

    // A guaranty list with one feed: having feeds is not enough for the price page, and the price
    // field and the button for a new feed are withheld as well.
    TForListe guaranty;
    guaranty.SetForlisteNavn(QStringLiteral("Garantie"));
    guaranty.SetErGarantiForliste(true);
    guaranty.Add(test::makeWorldFeed(test::kWorldFeeds[0]));
    TForListeInfo *g = open(guaranty);
    EXPECT_FALSE(tabVisible(g, "pcForm", "tsFeedPrices"));
    EXPECT_FALSE(test::control<QDoubleSpinBox>(g, "PrisFelt")->isEnabled());
    EXPECT_FALSE(test::control<QPushButton>(g, "btnNewFeed")->isVisible());

    // Without feeds there is nothing to price or to put in order, so both pages are hidden.
    TForListe empty;
    empty.SetForlisteNavn(QStringLiteral("Leeg"));
    TForListeInfo *e = open(empty);
    EXPECT_FALSE(tabVisible(e, "pcForm", "tsFeedPrices"));
    EXPECT_FALSE(tabVisible(e, "pcFeedlist", "tsRekkeFolge"));
}

// ---- Feed tree -------------------------------------------------------------------------------

// The tree follows feeds the list takes in and lets go, whoever changes the list: one signal
// pair each, one refresh for changes made in one go.
TEST_F(ForListeInfoTest, TreeFollowsFeedsAddedToAndRemovedFromTheList)
{
    TForListeInfo *w = open(loose());
    // Lets any refresh still waiting from the opening run first, so the later changes in the tree
    // come from the test's own adds and removes.
    QCoreApplication::processEvents();
    ASSERT_FALSE(item(w, QStringLiteral("Wortelen")).isValid());
    QSignalSpy added(&loose(), &TForListe::feedAdded);
    QSignalSpy removed(&loose(), &TForListe::feedRemoved);

    TFor *carrots = loose().GetFor(1)->Autokopier(&loose());
    carrots->SetFornavn(QStringLiteral("Wortelen"));
    // The copy is renamed before it is added, so the tree never has to show it under the name of
    // the feed it was copied from.
    ASSERT_TRUE(loose().Add(carrots));
    // The signal is counted before events are processed, as it comes with the change itself. The
    // tree is checked only after processEvents(), when its refresh has had its turn.
    EXPECT_EQ(added.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(item(w, QStringLiteral("Wortelen")).isValid());
    EXPECT_EQ(test::control<QLabel>(w, "lblAntallFor")->text(), QStringLiteral("Aantal voeders in de lijst 4"));

    loose().Remove(carrots);
    // Two removals without events between them: two signals, but the tree may catch up in one
    // refresh. With 3 feeds plus 1 added and 2 removed, the label has to say 2.
    loose().Remove(loose().FinnForNodeFraNavn(QStringLiteral("Haver")));
    EXPECT_EQ(removed.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(item(w, QStringLiteral("Wortelen")).isValid());
    EXPECT_FALSE(item(w, QStringLiteral("Haver")).isValid());
    EXPECT_TRUE(item(w, QStringLiteral("Weidehooi")).isValid());
    EXPECT_EQ(test::control<QLabel>(w, "lblAntallFor")->text(), QStringLiteral("Aantal voeders in de lijst 2"));
    // Takes the start checksum again after the test's own changes, as it is the list's checksum
    // that decides whether a close asks.
    loose().TakeStartChecksum();
}

TEST_F(ForListeInfoTest, TreeShowsGroupsAndCountsOfTheSelection)
{
    TForListeInfo *w = open(loose());
    QAbstractItemModel *tree = feedTree(w)->model();
    ASSERT_EQ(tree->rowCount(), 1);
    // A persistent index stays valid when the model inserts or moves rows, so the root can be read
    // again after the clicks. Plain indexes, such as the feed's, are looked up anew after a
    // change.
    const QPersistentModelIndex root = tree->index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("Winterrantsoen"));
    ASSERT_EQ(tree->rowCount(root), 3);
    EXPECT_EQ(loose().AntallValgteFor(), 0);

    clickFeed(w, QStringLiteral("Haver"));
    // The click has to reach the feed in the list, not just the picture in the tree. The count
    // then appears on the levels above the feed, the group box and the root.
    EXPECT_TRUE(loose().FinnForNodeFraNavn(QStringLiteral("Haver"))->Valgt());
    EXPECT_EQ(root.data().toString(), QStringLiteral("Winterrantsoen (1)"));
    const QModelIndex haver = item(w, QStringLiteral("Haver"));
    EXPECT_EQ(haver.data(FeedTreeItemRoles::StateImage).toInt(), FeedTreeImages::Selected);
    EXPECT_TRUE(haver.parent().data().toString().endsWith(QStringLiteral(" (1)")));
    EXPECT_TRUE(haver.parent().parent().data().toString().endsWith(QStringLiteral(" (1)")));
    EXPECT_EQ(test::control<QGroupBox>(w, "gbFeeds")->title(), QStringLiteral("1 Geselecteerde voeders"));
    EXPECT_TRUE(test::control<QPushButton>(w, "btnSlettValgte")->isEnabled());

    // A second click takes the tick away: the count in brackets disappears from the root instead
    // of becoming (0), and the state image returns to 0.
    clickFeed(w, QStringLiteral("Haver"));
    EXPECT_EQ(root.data().toString(), QStringLiteral("Winterrantsoen"));
    EXPECT_EQ(item(w, QStringLiteral("Haver")).data(FeedTreeItemRoles::StateImage).toInt(), 0);
    EXPECT_EQ(loose().AntallValgteFor(), 0);
}

TEST_F(ForListeInfoTest, DeleteSelectionWritesTheFileOnlyWhenConfirmed)
{
    TForListeInfo *w = open(loose());
    const QString file = feedsFile(QStringLiteral("Winterrantsoen"));
    // With the file gone beforehand, its mere existence tells whether the deletion wrote the list.
    // After Cancel it must still be missing.
    QFile::remove(file);
    clickFeed(w, QStringLiteral("Haver"));
    messages().answers = {Answer::Cancel};
    test::click(w, "btnSlettValgte");
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Bevestig verwijdering  Haver,")});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(loose().AntallFor(), 3);

    messages().answers = {Answer::Yes};
    test::click(w, "btnSlettValgte");
    EXPECT_EQ(loose().AntallFor(), 2);
    TForListe back;
    // The confirmed deletion saves by itself, without the save command: the file is back and holds
    // the 2 remaining feeds.
    EXPECT_TRUE(back.LoadFromFile(file));
    EXPECT_EQ(back.AntallFor(), 2);
}

// ---- Feed editor -------------------------------------------------------------------------------

TEST_F(ForListeInfoTest, DoubleClickOpensTheFeedEditorOnACopy)
{
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Weidehooi"));
    EXPECT_TRUE(test::showsFeedEditor(w));
    EXPECT_EQ(test::control<QLineEdit>(w, "ForNavnEdit")->text(), QStringLiteral("Weidehooi"));
    EXPECT_DOUBLE_EQ(test::control<QDoubleSpinBox>(w, "DMFelt")->value(), 86.0);
    // The editor works on a copy: the list's feed keeps its dry matter until OK.
    test::control<QDoubleSpinBox>(w, "DMFelt")->setValue(50.0);
    EXPECT_DOUBLE_EQ(loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->TorrStoff(), 86.0);
    // Returns the field to the feed's own dry matter, so the rest of the test looks at an editor
    // holding the original value.
    test::control<QDoubleSpinBox>(w, "DMFelt")->setValue(86.0);
    EXPECT_EQ(test::control<QComboBox>(w, "ForTypeBox")->currentIndex(), 1);
    auto *grid = test::control<TEnterGrid>(w, "otAnalysis");
    // The grid has one row for each nutrient that ShownNutrientRows() lists, which is also what
    // editorValue relies on.
    EXPECT_EQ(grid->model()->rowCount(), int(ShownNutrientRows().size()));
    // Enter on the last row goes back to the first.
    const int last = grid->model()->rowCount() - 1;
    grid->setCurrentIndex(grid->model()->index(last, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->currentIndex().column(), 1);
}

// A window shown on its own, freed with its feed editor open (the program quitting, a list
// deleted): its grids ask for their headings while they go, and must not reach a window that
// is half gone (the sanitizers stop the test there).
TEST_F(ForListeInfoTest, AShownWindowFreedWithItsFeedEditorOpenGoesWhole)
{
    // Created directly and not through the opener, so the test owns the window and deletes it
    // itself.
    auto *w = new TForListeInfo(loose(), services());
    w->show();
    openFeed(w, QStringLiteral("Weidehooi"));
    ASSERT_TRUE(test::showsFeedEditor(w));
    // QPointer turns null when the object is destroyed, so it can be asked after the delete where
    // the plain pointer cannot.
    QPointer<TForListeInfo> gone(w);
    delete w;
    EXPECT_TRUE(gone.isNull());
}

TEST_F(ForListeInfoTest, OkStoresChangesOfCategoryCaroteneAndPropertiesText)
{
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Weidehooi"));
    // Changes three kinds of control, a combo box, a check box and a text field, because each has
    // its own way from the editor back to the feed.
    test::control<QComboBox>(w, "ForTypeBox")->setCurrentIndex(2);
    test::control<QCheckBox>(w, "chbKarotenRikt")->setChecked(true);
    test::control<QPlainTextEdit>(w, "meFeedProperties")->setPlainText(QStringLiteral("Fijn hooi"));
    test::click(w, "btnOKFeedEditor");
    // The feed is looked up again by name after OK, since storing may replace the feed object. Its
    // type equals the index chosen in the box.
    const TFor *stored = loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Fortype(), 2);
    EXPECT_TRUE(stored->KarotenRikt());
    EXPECT_EQ(stored->UserText(), QStringLiteral("Fijn hooi"));
    EXPECT_FALSE(test::showsFeedEditor(w));
}

TEST_F(ForListeInfoTest, DryMatterViewWithDryMatterZeroChangesNoValue)
{
    // Set before the editor opens. A value per kg of dry matter divides by the dry matter share,
    // which is 0 here, so switching the view must leave the numbers alone in both directions
    // instead of giving infinity or zero.
    loose().GetFor(0)->SetTorrStoff(0.0);
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Weidehooi"));
    const double energy = editorValue(w, QStringLiteral("Energy"));
    auto *view = test::control<TRadioGroup>(w, "rgTorrstoff");
    view->setItemIndex(1);
    EXPECT_DOUBLE_EQ(editorValue(w, QStringLiteral("Energy")), energy);
    view->setItemIndex(0);
    EXPECT_DOUBLE_EQ(editorValue(w, QStringLiteral("Energy")), energy);
}

TEST_F(ForListeInfoTest, OkInTheDryMatterViewStoresPerKgValuesWithTheNewDryMatter)
{
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Weidehooi"));
    // With 86 % dry matter, 0.42 per kg as fed is 0.42 * 100 / 86, about 0.4884 per kg of dry
    // matter.
    const double perKgDM = 0.42 * 100 / 86.0;
    test::control<TRadioGroup>(w, "rgTorrstoff")->setItemIndex(1);
    EXPECT_NEAR(editorValue(w, QStringLiteral("Energy")), perKgDM, 1e-9);
    // In the dry matter view the number in the grid stays fixed when the dry matter changes.
    // Storing turns it back with the new share: 0.4884 * 0.9 gives about 0.4395 per kg as fed, not
    // the 0.42 it started with.
    test::control<QDoubleSpinBox>(w, "DMFelt")->setValue(90.0);
    test::click(w, "btnOKFeedEditor");
    const TFor *stored = loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
    EXPECT_DOUBLE_EQ(stored->TorrStoff(), 90.0);
    // The value passes through a division and a multiplication, so a small tolerance is allowed
    // where an exact comparison could fail on rounding.
    EXPECT_NEAR(stored->GetNutrientValue(QStringLiteral("Energy")), perKgDM * 0.9, 1e-9);
}

TEST_F(ForListeInfoTest, WebPageLabelOfALockedFeedOpensItsCompanysPageInTheBrowser)
{
    // The company table is shared by the whole program. It is copied here and put back at the end,
    // so that other tests find it as it was.
    const auto savedCompanies = nationalTables().FeedCompanyList;
    nationalTables().FeedCompanyList = {{QStringLiteral("Havens"), QString(), QStringLiteral("https://www.havens.nl"),
                                         QStringLiteral("HAVENS, HAVENS PRO")}};
    TFor *feed = loose().GetFor(0);
    // The brand matches an entry in the last field of the table row above, which holds several
    // brands separated by commas. The page opened comes from that row, as no address is set on the
    // feed here.
    feed->SetBrand(QStringLiteral("HAVENS"));
    feed->SetKommersieltFor(true);
    feed->SetKanIkkeEndres(true);
    TForListeInfo *w = open(loose());
    openFeed(w, feed->Fornavn());
    auto *label = test::control<TClickLabel>(w, "lblFeedURL");
    EXPECT_EQ(label->text(), QStringLiteral("HAVENS"));
    // Catches the addresses handed to the desktop, so the click can be checked without a browser
    // starting.
    UrlRecorder browser;
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.havens.nl"))}));
    EXPECT_TRUE(messages().records.empty());
    nationalTables().FeedCompanyList = savedCompanies;
}

TEST_F(ForListeInfoTest, WebPageLabelOpensNoAddressThatIsNotAWebPage)
{
    TFor *feed = loose().GetFor(0);
    feed->SetBrand(QStringLiteral("HAVENS"));
    // An address on the feed itself that points to a local file. It must not be passed on to the
    // desktop, and the user gets an information message instead.
    feed->SetFeedUrl(QStringLiteral("file:///etc/passwd"));
    TForListeInfo *w = open(loose());
    openFeed(w, feed->Fornavn());
    UrlRecorder browser;
    // Counted just before the click: an unchanged number afterwards shows that no window of the
    // program was opened to display the file either.
    const int viewers = int(QApplication::topLevelWidgets().size());
    QTest::mouseClick(test::control<TClickLabel>(w, "lblFeedURL"), Qt::LeftButton);
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), viewers);
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Niet betaald voeder. Webpagina niet getoond")});
}

TEST_F(ForListeInfoTest, DcabLabelFollowsTheGridEdits)
{
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Weidehooi"));
    auto *label = test::control<QLabel>(w, "lblDCAB");
    // No chlorine and no sulphur yet.
    EXPECT_EQ(label->text(), QStringLiteral("Kation-Anion Balans (KAB): Kan niet berekend worden"));
    // Edits go through the grid's model, column 1 being the value, and the label has to follow
    // each of them. Chlorine alone is not enough for the balance, so the text changes only after
    // sulphur is entered too.
    QAbstractItemModel *extra = test::control<TEnterGrid>(w, "otExtraNutrients")->model();
    ASSERT_TRUE(extra->setData(extra->index(6, 1), 4.0, Qt::EditRole));  // chlorine
    EXPECT_EQ(label->text(), QStringLiteral("Kation-Anion Balans (KAB): Kan niet berekend worden"));
    ASSERT_TRUE(extra->setData(extra->index(7, 1), 1.5, Qt::EditRole));  // sulphur
    // Kept now, as the OK below closes the editor and the label is no longer bound to this feed.
    const QString shown = label->text();
    // The list's feed is not touched before OK.
    EXPECT_EQ(loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->DCABInFeed(),
              QStringLiteral("Kan niet berekend worden"));
    // The label showed the balance the stored feed has after OK.
    test::click(w, "btnOKFeedEditor");
    const QString stored = loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->DCABInFeed();
    // Without this check the test would not insist that the stored feed has a balance at all. The
    // comparison after it then holds the label to the same number the feed calculates from its
    // stored values.
    EXPECT_NE(stored, QStringLiteral("Kan niet berekend worden"));
    EXPECT_EQ(shown, QStringLiteral("Kation-Anion Balans (KAB): ") + stored + QStringLiteral(" mEkv/kg droge stof"));
}

// The feed's country of origin in the program's language.
TEST_F(ForListeInfoTest, FeedEditorNamesTheCountryOfOriginInTheProgramsLanguage)
{
    const struct {
        int origin;
        const char *shown;
    } cases[] = {{31, "Land van oorsprong: Nederland"},
                 {46, "Land van oorsprong: Zweden"},
                 {0, "Land van oorsprong: Onbekend land"}};
    // The window stays open between the cases, so open() returns the same one each time. Cancel
    // closes the editor at the end of a pass, and the next pass reads the feed anew with its new
    // origin.
    for (const auto &c : cases) {
        TFor *feed = loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
        ASSERT_NE(feed, nullptr);
        // Set before openFeed(), because the editor works on a copy taken when it opens and would
        // not see a later change in the list.
        feed->SetOrigin(c.origin);
        TForListeInfo *w = open(loose());
        openFeed(w, QStringLiteral("Weidehooi"));
        EXPECT_EQ(test::control<QLabel>(w, "lblOrigin")->text(), QString::fromUtf8(c.shown)) << c.origin;
        test::click(w, "btnCancelFeedEditor");
    }
}

TEST_F(ForListeInfoTest, FeedEditorHelpExplainsTheColoursOfOwnFeedsOnly)
{
    TForListeInfo *w = open(loose());
    UrlRecorder browser;
    openFeed(w, QStringLiteral("Weidehooi"));  // an own feed
    test::click(w, "btn_Forliste_tsFeedEdit_help");
    test::click(w, "btnCancelFeedEditor");
    openFeed(w, QStringLiteral("Haver"));  // grains: no own feed
    test::click(w, "btn_Forliste_tsFeedEdit_help");
    // Stops the test when an address is missing, since the lines below read both by index.
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_TRUE(browser.opened[0].path().endsWith(QStringLiteral("/feed-lists/nutritioncolors")))
        << browser.opened[0].toString().toStdString();
    EXPECT_TRUE(browser.opened[1].path().endsWith(QStringLiteral("/feed-lists/change-feed")))
        << browser.opened[1].toString().toStdString();
}

TEST_F(ForListeInfoTest, EditCalculationObjectShowsTheChosenSettingWithoutASettingsEditor)
{
    TEnProList settings;
    EXPECT_TRUE(settings.LoadFromFile(TPreferences::EnergyProteinListPath()));
    // The test chooses row 1, so at least two settings are needed.
    ASSERT_GE(settings.AntallObjekter(), 2);
    SetGlobalEPList(&settings);
    TForListeInfo *w = open(loose());
    w->activated();
    // Nothing chosen: nothing happens.
    test::control<QListWidget>(w, "lbEPListe")->setCurrentRow(-1);
    test::click(w, "btnShowEPEdit");
    EXPECT_TRUE(messages().records.empty());
    test::control<QListWidget>(w, "lbEPListe")->setCurrentRow(1);
    const int before = loose().CheckSum();
    test::click(w, "btnShowEPEdit");
    // Without an installed editor the button only shows a summary of the setting. The checksum
    // below confirms that the list itself is not converted by looking.
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{EPSettingSummary(settings, 1)});
    EXPECT_EQ(loose().CheckSum(), before);
    EXPECT_TRUE(w->isVisible());

    // With an editor installed the button hands it the chosen index instead.
    int asked = -1;
    // From here on the opener has an editor callback. The test opens a second window after
    // installing it and starts `asked` at -1, so that the expected index 0 cannot be mistaken for
    // a callback that never ran.
    m_windows->setEditEPSetting([&asked](int index) { asked = index; });
    TForListe other;
    other.SetForlisteNavn(QStringLiteral("Zomer"));
    TForListeInfo *second = open(other);
    second->activated();
    test::control<QListWidget>(second, "lbEPListe")->setCurrentRow(0);
    test::click(second, "btnShowEPEdit");
    EXPECT_EQ(asked, 0);
    // Still the single message from the first half: the callback replaces the summary and does not
    // come on top of it.
    EXPECT_EQ(messages().texts(QStringLiteral("information")).size(), 1);
    SetGlobalEPList(nullptr);
}

// ---- Close question after edits made through the window ----------------------------------------

// What the user does in the window before closing it, and whether the close then asks.
enum class WindowEdit { Nothing, Category, Price, PriceBack, Tick, TickBack };
// One row of the close question table: `name` becomes the end of the test's name, `edit` selects
// the action, and `asked` tells whether the close must ask afterwards.
struct CloseCase {
    const char *name;
    WindowEdit edit;
    bool asked;
};

// Adds editing through the feed editor to the fixture, so that a case changes the list by the same
// route as a user.
class ForListeInfoCloseQuestion : public ForListeInfoTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    // Opens the feed in the editor, lets `change` work on the editor and confirms with OK.
    static void editFeed(TForListeInfo *w, const QString &name, const std::function<void()> &change)
    {
        openFeed(w, name);
        ASSERT_TRUE(test::showsFeedEditor(w));
        change();
        test::click(w, "btnOKFeedEditor");
    }
    // The box index is the feed type, so the new category is passed as a plain number. Works on
    // the hay, while setPrice works on the oats.
    static void setCategory(TForListeInfo *w, int index)
    {
        editFeed(w, QStringLiteral("Weidehooi"),
                 [w, index] { test::control<QComboBox>(w, "ForTypeBox")->setCurrentIndex(index); });
    }
    static void setPrice(TForListeInfo *w, double price)
    {
        editFeed(w, QStringLiteral("Haver"),
                 [w, price] { test::control<QDoubleSpinBox>(w, "PrisFelt")->setValue(price); });
    }
};

// Brings the list to a saved state, makes one edit and closes with Cancel waiting. An asked close
// is therefore refused and leaves the window open, and a silent one goes through.
TEST_P(ForListeInfoCloseQuestion, AskedExactlyWhenTheListChanged)
{
    TForListeInfo *w = open(loose());
    // The editor's OK stores a feed as the editor holds it (the brand in capitals, for
    // one): both feeds go through it once and the list is saved, so that an edit made
    // back is the list as saved.
    editFeed(w, QStringLiteral("Haver"), [] {});
    editFeed(w, QStringLiteral("Weidehooi"), [] {});
    // Makes the list after both OKs the new start. Without it, what an OK normalises would already
    // count as a change, and the cases that expect no question would fail.
    test::control<QAction>(w, "miSaveList")->trigger();
    ASSERT_TRUE(messages().records.empty());
    // Taken after the save, because the edits are measured against the list as saved.
    const int checkSumAtStart = loose().CheckSum();
    const double price = loose().FinnForNodeFraNavn(QStringLiteral("Haver"))->Pris();
    const int category = loose().FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->Fortype();
    switch (GetParam().edit) {
    case WindowEdit::Nothing: break;
    // One type further than the present one, so from 1 to 2 for the hay, which is certain to be a
    // real change.
    case WindowEdit::Category: setCategory(w, category + 1); break;
    case WindowEdit::Price: setPrice(w, price + 1.5); break;
    case WindowEdit::PriceBack: {
        // Set back on the feed itself: an OK in the editor stores more of the feed than its
        // price, so a price typed back there does not give the feed as it was.
        TFor *haver = loose().FinnForNodeFraNavn(QStringLiteral("Haver"));
        haver->SetPris(price + 1.5);
        haver->SetPris(price);
        break;
    }
    case WindowEdit::Tick: clickFeed(w, QStringLiteral("Haver")); break;
    // Ticking is part of what the checksum covers, so one click is a change, and the second click
    // has to bring the checksum back to its start.
    case WindowEdit::TickBack:
        clickFeed(w, QStringLiteral("Haver"));
        clickFeed(w, QStringLiteral("Haver"));
        break;
    }
    // As the list's checksum tells it.
    EXPECT_EQ(loose().CheckSum() != checkSumAtStart, GetParam().asked);
    messages().answers = {Answer::Cancel};
    // Cancel stays unused in the cases that do not ask. It is queued all the same, so that an
    // unexpected question would keep the window open and fail here.
    EXPECT_EQ(closeWindow(w), !GetParam().asked);
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              GetParam().asked ? QStringList{QStringLiteral("Winterrantsoen: Opslaan bijgewerkte informatie?")}
                               : QStringList{});
}

// The lambda gives each case its own name in place of a number, for example
// Edits/ForListeInfoCloseQuestion.AskedExactlyWhenTheListChanged/PriceChanged. gtest requires such
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Edits, ForListeInfoCloseQuestion,
                         ::testing::Values(CloseCase{"Nothing", WindowEdit::Nothing, false},
                                           CloseCase{"FeedEdited", WindowEdit::Category, true},
                                           CloseCase{"PriceChanged", WindowEdit::Price, true},
                                           CloseCase{"PriceChangedBack", WindowEdit::PriceBack, false},
                                           CloseCase{"FeedTicked", WindowEdit::Tick, true},
                                           CloseCase{"FeedTickedAndUnticked", WindowEdit::TickBack, false}),
                         [](const ::testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

// OK in the feed editor with nothing changed leaves the list as it was: its checksum and
// its file stay, and closing the window asks nothing. Each feed of the list as the program
// reads it from its file, its analysis shown per kg as fed or per kg of dry matter.
struct UnchangedOkCase {
    // Used as a test name, so only letters, digits and underscores are possible, whereas `feed`
    // has to be the feed's exact name in the list.
    const char *name;
    const char *feed;
    // False unless a case sets it, so the cases for values per kg as fed leave it out.
    bool perKgDryMatter = false;
};

// Needs nothing beyond the fixture, as the cases differ only in their parameters.
class ForListeInfoUnchangedOk : public ForListeInfoTest, public ::testing::WithParamInterface<UnchangedOkCase> {};

TEST_P(ForListeInfoUnchangedOk, ChangesNothingAndTheCloseAsksNothing)
{
    TForListeInfo *w = open(loose());
    const int checkSum = loose().CheckSum();
    const QString feed = QString::fromLatin1(GetParam().feed);
    const TFor *before = loose().FinnForNodeFraNavn(feed);
    ASSERT_NE(before, nullptr);
    // The feed as text, taken before the editor opens. A string stays comparable even if OK puts
    // another feed object in the list, where the pointer `before` may no longer be used.
    const QString stored = before->TforAsTFeedXML(false);
    openFeed(w, feed);
    ASSERT_TRUE(test::showsFeedEditor(w));
    // Switching the view converts the numbers shown. OK has to give back the stored values
    // exactly, so a rounding left over from converting there and back would show up as a change.
    if (GetParam().perKgDryMatter)
        test::control<TRadioGroup>(w, "rgTorrstoff")->setItemIndex(1);
    test::click(w, "btnOKFeedEditor");
    EXPECT_FALSE(test::showsFeedEditor(w));
    const TFor *after = loose().FinnForNodeFraNavn(feed);
    ASSERT_NE(after, nullptr);
    // Compares the content of the feed first, then the checksum of the list, and then the test the
    // close question uses, so a failure shows at which level the difference arises.
    EXPECT_EQ(after->TforAsTFeedXML(false), stored);
    EXPECT_EQ(loose().CheckSum(), checkSum);
    EXPECT_FALSE(ForListeChangedSinceStart(loose()));
    // Queued in case a question comes after all: the close would then be cancelled and the next
    // line would fail.
    messages().answers = {Answer::Cancel};
    EXPECT_TRUE(closeWindow(w));
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Feeds, ForListeInfoUnchangedOk,
                         ::testing::Values(UnchangedOkCase{"Hay", "Weidehooi"}, UnchangedOkCase{"Oats", "Haver"},
                                           UnchangedOkCase{"Minerals", "Mineralenmix"},
                                           UnchangedOkCase{"HayPerKgDryMatter", "Weidehooi", true},
                                           UnchangedOkCase{"OatsPerKgDryMatter", "Haver", true},
                                           UnchangedOkCase{"MineralsPerKgDryMatter", "Mineralenmix", true}),
                         [](const ::testing::TestParamInfo<UnchangedOkCase> &info) {
                             // The case's own name ends the test's name, so a failure tells the
                             // feed and the view without looking up an index.
                             return std::string(info.param.name);
                         });

// After an OK with nothing changed a real change in the editor is still asked about.
TEST_F(ForListeInfoTest, ARealEditAfterAnUnchangedOkIsStillAskedAbout)
{
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Haver"));
    test::click(w, "btnOKFeedEditor");
    // The first OK must not count as a change. If it did, the question at the end would prove
    // nothing about the price.
    ASSERT_FALSE(ForListeChangedSinceStart(loose()));
    openFeed(w, QStringLiteral("Haver"));
    auto *price = test::control<QDoubleSpinBox>(w, "PrisFelt");
    // Adds to the price shown instead of setting a fixed one, so it differs from the stored price
    // whatever that is.
    price->setValue(price->value() + 1.25);
    test::click(w, "btnOKFeedEditor");
    EXPECT_TRUE(ForListeChangedSinceStart(loose()));
    messages().answers = {Answer::Cancel};
    // The window stays open after Cancel, and the text below shows it was the ordinary question
    // about saving.
    EXPECT_FALSE(closeWindow(w));
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Winterrantsoen: Opslaan bijgewerkte informatie?")});
}

// A save from the window's menu is the new start: changes after it are asked about, an
// edit back to what was saved is not.
TEST_F(ForListeInfoTest, SavingFromTheMenuStartsTheCloseQuestionAfresh)
{
    TForListeInfo *w = open(loose());
    // The tick is set before the save and so belongs to the saved list. The next two clicks take
    // it away and set it again, which ends at the saved state and must not be asked about.
    clickFeed(w, QStringLiteral("Haver"));
    test::control<QAction>(w, "miSaveList")->trigger();
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty());
    clickFeed(w, QStringLiteral("Haver"));
    clickFeed(w, QStringLiteral("Haver"));
    EXPECT_TRUE(closeWindow(w));
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());

    // The window closed above, so a new one is opened. Its start is the saved list with the feed
    // ticked, which makes a single click a change now.
    w = open(loose());
    clickFeed(w, QStringLiteral("Haver"));  // unticked: the saved list had it ticked
    messages().answers = {Answer::Cancel};
    EXPECT_FALSE(closeWindow(w));
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
}

// Saving the list gives the reason and shows nothing; the window tells the user once.
TEST_F(ForListeInfoTest, ASaveThatFailsIsToldWithThePath)
{
    TForListeInfo *w = open(loose());
    ASSERT_NE(w, nullptr);
    const QString file = loose().GenerateDefaultFileName();
    ASSERT_FALSE(file.isEmpty());
    // A folder where the list file belongs: the save cannot replace it.
    QFile::remove(file);
    // mkpath() makes a folder with the very name of the list file. The file itself had to be
    // removed first, as a folder cannot be made where a file stands.
    ASSERT_TRUE(QDir().mkpath(file));
    // Clears what came before, so that the count of 1 belongs to this save alone.
    messages().records.clear();
    test::control<QAction>(w, "miSaveList")->trigger();
    const QStringList errors = messages().texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << messages().texts().join(QLatin1Char('|')).toStdString();
    // The message may show the path with the platform's own separators or with Qt's forward
    // slashes, so either form is accepted.
    EXPECT_TRUE(errors.first().contains(QDir::toNativeSeparators(file)) || errors.first().contains(file))
        << errors.first().toStdString();
    // The failed save must leave what stood at that path in place.
    EXPECT_TRUE(QFileInfo(file).isDir());

    // With the folder gone the same command writes the list, and nothing more is told.
    ASSERT_TRUE(QDir(file).removeRecursively());
    messages().records.clear();
    test::control<QAction>(w, "miSaveList")->trigger();
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(QFileInfo(file).isFile());
}

// The unit column of both analysis grids shows its whole caption ("Eenheid" is wider than
// any unit).
TEST_F(ForListeInfoTest, TheUnitColumnsShowTheirWholeCaption)
{
    TForListeInfo *w = open(loose());
    openFeed(w, QStringLiteral("Weidehooi"));
    for (const char *name : {"otAnalysis", "otExtraNutrients"}) {
        auto *grid = test::control<TEnterGrid>(w, name);
        // Column 2 holds the units. The caption is checked first, so that the width below is
        // compared for the heading that is meant.
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Eenheid")) << name;
        // sectionSizeHint() gives the width the heading needs including its margins. A column
        // fitted only to its cells would be narrower and cut the caption off.
        EXPECT_GE(grid->columnWidth(2), grid->horizontalHeader()->sectionSizeHint(2)) << name;
    }
}

}  // namespace
}  // namespace havrion
