/*
 * Drives the horse window of a veterinary-feeding style desktop program through its real widgets
 * and checks what happens to the horse, its files and the messages shown. Each test takes a horse
 * from the test world, opens its window, sets fields or pages by object name, and then compares
 * the horse object with what the widgets show. Questions and modal dialogs are answered by
 * scripts, which have to be queued before the action that raises them. Dates are counted from the
 * test world's own day, not from the clock of the machine. Shop mode is global state that the
 * fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hestrapporter.h"
#include "horses/horsedefinition.h"
#include "horses/horsewindowrules.h"
#include "support/fieldinput.h"
#include "support/localescope.h"
#include "support/modalanswer.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "widgets/radiogroup.h"
#include "windows/common/reportview.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion {
namespace {

using test::enterText;
using test::tabShown;

using test::control;

// Shortens test::control for this file. T defaults to QWidget, so pages and other controls can be
// looked up where only visibility, focus or identity matters; the tests use the result without a
// null check unless they assert it first.
template <typename T = QWidget>
T *find(const QObject *window, const char *name)
{
    return control<T>(window, name);
}

// The world's main window with the horse windows installed.
class HorseWindowTest : public test::WindowTest {
protected:
    // The main window has to be shown because QWidget::isVisible() is true only if the ancestors
    // are visible too; with a hidden main window the visibility checks below would all see false.
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
    }
    // Shop mode is set globally, not per window, so a test that turned it on would otherwise
    // change the tabs and reports of the tests after it.
    void TearDown() override
    {
        SetShopMode(false);
        WindowTest::TearDown();
    }

    QMdiArea *mdi() { return mainWindow().mdiArea(); }
    TStall &stall() { return *world().stall; }
    // Looks the horse up in the world at each call, so it also finds the new object after a
    // restart, when a pointer taken earlier should no longer be used.
    THest *horse(const char *name) { return world().horse(QString::fromUtf8(name)); }

    // Asks the horse to open its window, lets the queued events run so the window has settled, and
    // then fetches the window by horse. For a horse whose window is open already this gives back
    // the same window.
    TfrmHorseInfo *open(THest *h)
    {
        h->OpprettfrmHorseInfo();
        QCoreApplication::processEvents();
        return HorseWindowOf(h);
    }
    // Closes through the MDI subwindow, which is the parent of the form, as a user would. Deferred
    // deletes are run separately because processEvents() does not handle them. After a close that
    // went through, w must not be used again; after a cancelled one it is still valid.
    static void close(TfrmHorseInfo *w)
    {
        qobject_cast<QMdiSubWindow *>(w->parentWidget())->close();
        QCoreApplication::processEvents();
        test::runDeferredDeletes();
    }
};

// The same horse asked for twice must give one window: after Blesen, Tinka and Blesen again there
// are two subwindows, not three, and Blesen's is the active one.
TEST_F(HorseWindowTest, OpensOnceAsAnMdiChildAndRaisesTheOpenWindow)
{
    THest *blesen = horse("Blesen");
    TfrmHorseInfo *w = open(blesen);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(mdi()->subWindowList().size(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Blesen  (Stal A)"));
    EXPECT_EQ(HorseWindowOf(blesen), w);
    EXPECT_EQ(find<QTabWidget>(w, "pcForm")->currentWidget(), find<QWidget>(w, "tsHest"));
    EXPECT_EQ(find<QTabWidget>(w, "pcHest")->currentWidget(), find<QWidget>(w, "tsHesteInformasjon"));
    EXPECT_EQ(find<QLineEdit>(w, "eNavn")->text(), QStringLiteral("Blesen"));

    TfrmHorseInfo *other = open(horse("Tinka"));
    EXPECT_EQ(mdi()->activeSubWindow()->widget(), other);
    EXPECT_EQ(open(blesen), w);
    EXPECT_EQ(mdi()->subWindowList().size(), 2);
    EXPECT_EQ(mdi()->activeSubWindow()->widget(), w);
}

// A horse whose file's feed block does not read past its first feed: the program starts
// with the feeds before the fault, and the window says why (the file and its line) when
// it opens, not the reading in the core.
TEST_F(HorseWindowTest, AFeedBlockThatDoesNotReadIsSaidByTheWindowThatOpens)
{
    THest *blesen = horse("Blesen");
    const QString file = blesen->Hestedir() + blesen->HorseObjectFilename();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    QByteArray bytes = stored.readAll();
    stored.close();
    // The search starts at the feed list's own block, so a name stored earlier in the file is not
    // hit. Were the block not found, the inner search would give -1 and the outer one would start
    // at the last byte, find nothing and fail the assertion below.
    const qsizetype firstFeed = bytes.indexOf("Fornavn", bytes.indexOf("object TForListe"));
    const qsizetype secondFeed = bytes.indexOf("Fornavn", firstFeed + 1);
    ASSERT_GT(firstFeed, 0);
    ASSERT_GT(secondFeed, firstFeed);
    // The replacement has the same seven bytes of length, so the offsets found before stay valid,
    // and secondFeed still points at the faulty property when the line number is worked out.
    bytes.replace(secondFeed, 7, "Fornavx");
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(stored.write(bytes), bytes.size());
    stored.close();
    // The changed file is read only when the world starts again. The restart also brings a main
    // window that SetUp has not shown, and horses that have to be looked up afresh.
    ASSERT_TRUE(m_env->restart());
    mainWindow().show();
    blesen = horse("Blesen");
    ASSERT_NE(blesen, nullptr);
    // The fault sits in the second feed, so exactly the one before it survives.
    EXPECT_EQ(blesen->ForListe()->AntallFor(), 1);
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty()) << "reading the feeds tells nobody";

    ASSERT_NE(open(blesen), nullptr);
    const QStringList errors = messages().texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(file)) << errors.first().toStdString();
    const int line = int(bytes.first(secondFeed).count('\n')) + 1;
    EXPECT_TRUE(errors.first().contains(QString::number(line))) << errors.first().toStdString();
}

// ---- Tab visibility ------------------------------------------------------------------------------

struct WindowTabCase {
    // Label of the case, added to each failed check so that the output tells which horse was
    // meant.
    const char *what;
    bool isNew;
    int feeds;  // 0: none, 1: the world's feeds, 2: the world's feeds at 0 kg, 3: pasture only
    bool shop;
    std::array<bool, 7> expected;  // feeding, requirements, allocate, ration, graphics, meal sheet, shop
};

// Runs one test body over the table of horses below; the fixture part gives it the world and the
// open helper, the interface part the case.
class HorseWindowTabsTest : public HorseWindowTest, public ::testing::WithParamInterface<WindowTabCase> {};

TEST_P(HorseWindowTabsTest, TabsFollowTheHorse)
{
    const WindowTabCase &c = GetParam();
    THest *h = horse("Blesen");
    // The new state, the shop mode and the feeds are all put in place before the window opens, so
    // the check is on the tabs as they stand at opening, not on a later refresh.
    h->SetNyopprettet(c.isNew);
    SetShopMode(c.shop);
    TForListe *list = h->ForListe();
    if (c.feeds == 0 || c.feeds == 3)
        list->Clear();
    // The feeds stay in the list but nothing is allocated, which is a different case from an empty
    // list: the page for allocating must still be offered.
    if (c.feeds == 2)
        for (int i = 0; i < list->AntallFor(); ++i)
            list->GetFor(i)->SetTildeltKg(0);
    // The list was emptied above, so this pasture feed is the only one. It is selected and has 30
    // kg allocated, so that a hidden meal sheet is due to the kind of feed and not to a missing
    // amount.
    if (c.feeds == 3) {
        auto *grass = new TFor;
        grass->SetFornavn(QStringLiteral("Weidegras"));
        grass->SetFortype(0);
        grass->SetTorrStoff(20);
        grass->SetValgt(true);
        grass->SetTildeltKg(30);
        list->Add(grass);
    }
    TfrmHorseInfo *w = open(h);
    ASSERT_NE(w, nullptr);
    // The order must be that of WindowTabCase::expected, since the two arrays are compared
    // position by position; a tab added here needs its place in the struct and in each case too.
    const std::array<bool, 7> got{tabShown(find<QWidget>(w, "tsFeedsAndfeeding")),
                                  tabShown(find<QWidget>(w, "tsRequirements")),
                                  tabShown(find<QWidget>(w, "tsAllocateFeed")),
                                  tabShown(find<QWidget>(w, "tsForplan")),
                                  tabShown(find<QWidget>(w, "tsNutrientGraphics")),
                                  tabShown(find<QWidget>(w, "tsMealSheet")),
                                  tabShown(find<QWidget>(w, "tsShop"))};
    EXPECT_EQ(got, c.expected) << c.what;
    // These two tabs stay hidden whatever the case, so they are checked outside the table.
    EXPECT_FALSE(tabShown(find<QWidget>(w, "tsOptimize"))) << c.what;
    EXPECT_FALSE(tabShown(find<QWidget>(w, "tsReportSummary"))) << c.what;
    // The start hint and the horse information exclude each other: a new horse shows the first, a
    // horse already in use the second.
    EXPECT_EQ(find<QWidget>(w, "lblNewHorseStartInfo")->isVisible(), c.isNew) << c.what;
    EXPECT_EQ(find<QWidget>(w, "lbHesteInfo")->isVisible(), !c.isNew) << c.what;
}

// tabShown looks at a tab within its own tab widget. So the new horse has the allocation, ration,
// graphics and meal sheet tabs marked as shown although the feeding tab that holds them is hidden.
// Between "no feeds" and "feeds with 0 kg" only the allocation tab differs, and the last two cases
// differ only in the shop tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorseWindowTabsTest,
    ::testing::Values(WindowTabCase{"new horse", true, 1, false, {false, false, true, true, true, true, false}},
                      WindowTabCase{"no feeds", false, 0, false, {true, true, false, false, false, false, false}},
                      WindowTabCase{"feeds with 0 kg", false, 2, false, {true, true, true, false, false, false, false}},
                      WindowTabCase{"pasture only", false, 3, false, {true, true, true, true, true, false, false}},
                      WindowTabCase{
                          "hay, oats and minerals", false, 1, false, {true, true, true, true, true, true, false}},
                      WindowTabCase{"shop mode", false, 1, true, {true, true, true, true, true, true, true}}));

// Turning to the weights page clears the new flag on the horse itself, and the tabs that flag held
// back appear at once, without reopening the window.
TEST_F(HorseWindowTest, EnteringTheWeightsPageEndsTheNewState)
{
    THest *h = horse("Blesen");
    h->SetNyopprettet(true);
    TfrmHorseInfo *w = open(h);
    EXPECT_FALSE(tabShown(find<QWidget>(w, "tsFeedsAndfeeding")));
    find<QTabWidget>(w, "pcHest")->setCurrentWidget(find<QWidget>(w, "tsVekt"));
    EXPECT_FALSE(h->Nyopprettet());
    EXPECT_TRUE(tabShown(find<QWidget>(w, "tsFeedsAndfeeding")));
    EXPECT_TRUE(tabShown(find<QWidget>(w, "tsRequirements")));
}

// ---- Page entry and reports --------------------------------------------------------------------------

TEST_F(HorseWindowTest, RationPageShowsTheExtendedSheetAndWritesNoReport)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    // Files left from earlier are removed first, so that one found afterwards can only have been
    // written by entering the page.
    for (int n : {1, 8, 9})
        QFile::remove(h->PathHorseInfoFileName(n));
    find<QTabWidget>(w, "pcForm")->setCurrentWidget(find<QWidget>(w, "tsFeedsAndfeeding"));
    // The ration page lies in the inner tab widget, so the outer feeding tab is chosen first;
    // entering the inner page is what fills the report.
    find<QTabWidget>(w, "pcForing")->setCurrentWidget(find<QWidget>(w, "tsForplan"));
    for (int n : {1, 8, 9})
        EXPECT_FALSE(QFileInfo::exists(h->PathHorseInfoFileName(n))) << n;
    EXPECT_EQ(w->findChild<THorseRationPage *>()->shownReport(), 9);
    EXPECT_FALSE(find<TReportView>(w, "wbForplan")->browser()->toPlainText().isEmpty());
    EXPECT_FALSE(find<QLabel>(w, "lblRationCalculation")->text().isEmpty());
}

// The same way in as for the extended sheet, but in shop mode the page picks report 8 instead of
// 9. The mode is set before the window opens.
TEST_F(HorseWindowTest, ShopModeShowsTheRationInShort)
{
    SetShopMode(true);
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    find<QTabWidget>(w, "pcForm")->setCurrentWidget(find<QWidget>(w, "tsFeedsAndfeeding"));
    find<QTabWidget>(w, "pcForing")->setCurrentWidget(find<QWidget>(w, "tsForplan"));
    EXPECT_EQ(w->findChild<THorseRationPage *>()->shownReport(), 8);
}

TEST_F(HorseWindowTest, RequirementsPageShowsReportThreeWithoutWritingIt)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    // Removed after the window opened, so the check covers the entry to the page alone.
    QFile::remove(h->PathHorseInfoFileName(3));
    find<QTabWidget>(w, "pcHest")->setCurrentWidget(find<QWidget>(w, "tsRequirements"));
    EXPECT_FALSE(QFileInfo::exists(h->PathHorseInfoFileName(3)));
    // The expected text goes through a second report view with the same base folder. Comparing the
    // plain text of both views leaves out differences that come only from how the browser turns
    // HTML into text.
    TReportView expected;
    expected.showHtml(RequirementsAsHTML(*h), h->Hestedir());
    const QString shown = find<TReportView>(w, "wbRequirements")->browser()->toPlainText();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, expected.browser()->toPlainText());
}

// The requirement calculation refuses a weight below 0 kg under the French setting and
// shows nothing; the page that asked for it warns, once.
TEST_F(HorseWindowTest, AWeightBelowZeroIsWarnedOfByThePageThatCalculatesTheRequirement)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    find<QTabWidget>(w, "pcForm")->setCurrentWidget(find<QWidget>(w, "tsFeedsAndfeeding"));
    auto *feeding = find<QTabWidget>(w, "pcForing");
    const QStringList warning{QStringLiteral("Bodyweight < 0 kg, Check weight table!")};
    const struct {
        const char *what;
        bool french;
        double weight;
        QStringList warnings;
    } cases[] = {
        {"French, weight below 0", true, -5, warning},
        {"French, weight above 0", true, 520, {}},
        {"shipped setting, weight below 0", false, -5, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The setting in force is copied, changed and handed over as a whole; only the energy
        // calculation differs from what was in force before.
        auto setting = GlobalEPObject()->Copy();
        TEnergiRec rec = setting->EnergiRec();
        rec.EnergiBeregning = c.french ? TEnergyCalculation::fransk : TEnergyCalculation::nrc2007;
        setting->SetEnergiRec(rec);
        PutSettingInForce(std::move(setting), preferences().GSpraakNr());
        // The last weighing is changed in place, so no new weighing enters the list. It is done
        // while a feeding page may be open, which is why messages are cleared only after it.
        h->VektListe()->GetLast()->setVekt(c.weight);
        // Each page that calculates tells it once as it is entered.
        for (const char *page : {"tsNutrientGraphics", "tsAllocateFeed", "tsForplan"}) {
            // Cleared for each page, so the comparison holds each entry to exactly one warning or
            // none. The page order matters as well: the list ends on another page than it starts
            // with, so the first entry of the next case is a real change of page and not a call
            // without effect.
            messages().records.clear();
            feeding->setCurrentWidget(find<QWidget>(w, page));
            EXPECT_EQ(messages().texts(QStringLiteral("warning")), c.warnings) << page;
        }
    }
    // The last case leaves -5 kg behind; a valid weight is put back before the window and the
    // world are taken down.
    h->VektListe()->GetLast()->setVekt(520);
}

// ---- Closing ------------------------------------------------------------------------------------------

TEST_F(HorseWindowTest, ClosingAnUnchangedHorseAsksNothing)
{
    // Opening alone must not make the horse differ from its stored state, or this close would
    // raise the question about saving.
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    close(w);
    EXPECT_TRUE(messages().records.empty());
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    EXPECT_FALSE(h->frmHestChildAktiv());
}

// Edits go into the horse as each field is ended, not when the window closes. Cancel therefore has
// nothing to apply: it only stops the close, and the new number stands in the horse while the file
// is still the old one.
TEST_F(HorseWindowTest, CancelKeepsTheWindowAndTheEdits)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    enterText(find<QLineEdit>(w, "edUELN"), QStringLiteral("528003"));
    // The answer has to wait in the queue before the close starts, because the question is asked
    // during the close.
    messages().answers.push_back(UserMessages::Answer::Cancel);
    close(w);
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Blesen: Opslaan bijgewerkte informatie?")});
    EXPECT_EQ(mdi()->subWindowList().size(), 1);
    EXPECT_EQ(h->RegNr(), QStringLiteral("528003"));
    EXPECT_EQ(HorseWindowOf(h), w);
}

// Counts the horse's changed signal. Opening the window and turning to its first page fill the
// fields, and that filling must not be taken for edits, hence the count of 0 before the first text
// is entered.
TEST_F(HorseWindowTest, AnEditAnnouncesTheHorseChangeOnceAndOpeningAnnouncesNothing)
{
    THest *h = horse("Blesen");
    QSignalSpy spy(h, &StreamedObject::changed);
    TfrmHorseInfo *w = open(h);
    find<QTabWidget>(w, "pcHest")->setCurrentWidget(find(w, "tsHesteInformasjon"));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 0);
    // Text fields reach the horse as they are ended, each change once.
    enterText(find<QLineEdit>(w, "edUELN"), QStringLiteral("528003"));
    enterText(find<QLineEdit>(w, "eFar"), QStringLiteral("Vigo"));
    EXPECT_EQ(spy.count(), 2);
    // A choice the window applies at once announces itself at once.
    find<TRadioGroup>(w, "rgblodstype")->setItemIndex(h->BlodsType() == TBlodsType::ColdBlood ? 2 : 0);
    // The index was picked by the present blood type, 2 for a cold-blood and 0 otherwise, so that
    // the choice asks for another type than the horse has.
    EXPECT_EQ(spy.count(), 3);
    messages().answers.push_back(UserMessages::Answer::No);
    close(w);
}

TEST_F(HorseWindowTest, YesSavesTheHorse)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    // The path is taken while the window is open and is the one read back after the close.
    const QString file = h->Hestedir() + h->HorseObjectFilename();
    enterText(find<QLineEdit>(w, "edUELN"), QStringLiteral("528003"));
    messages().answers.push_back(UserMessages::Answer::Yes);
    close(w);
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    // The file is read into a separate horse, so the check is on what was stored and not on the
    // object in memory.
    auto stored = LoadHorseFile(file).take();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->RegNr(), QStringLiteral("528003"));
    // After saving, the checksum kept from the start equals the present one, so the horse counts
    // as unchanged again.
    EXPECT_EQ(h->StartChecksum(), h->CheckSum());
}

// Answering No throws the edit away by reading the horse from its file again. The place in the
// stable is noted first and the horse fetched by it afterwards, because the reload may put another
// object there and h is not to be relied on after the close.
TEST_F(HorseWindowTest, NoReloadsTheStoredHorseAfterTheWindowHasGone)
{
    THest *h = horse("Blesen");
    const int index = int(stall().Hester().indexOf(h));
    TfrmHorseInfo *w = open(h);
    const QString file = h->Hestedir() + h->HorseObjectFilename();
    // Gives an empty array if the file cannot be opened; the comparison at the end would then fail
    // against the bytes of a stored horse.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    enterText(find<QLineEdit>(w, "edUELN"), QStringLiteral("528003"));
    messages().answers.push_back(UserMessages::Answer::No);
    close(w);
    // Gives the reload, which comes after the window has gone, a turn of the event loop before the
    // stable is looked at.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    THest *back = stall().Hester().at(index);
    EXPECT_EQ(back->Navn(), QStringLiteral("Blesen"));
    EXPECT_TRUE(back->RegNr().isEmpty());
    EXPECT_FALSE(back->frmHestChildAktiv());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Byte for byte the same: answering No may not write the file, not even with equal content in
    // another form.
    EXPECT_EQ(f.readAll(), before);
}

// The horse has an unsaved edit when it is deleted, which would raise the question on an ordinary
// close. Without a horse there is nothing left to save, so the window has to go silently.
TEST_F(HorseWindowTest, FreeingTheHorseClosesItsWindowWithoutAQuestion)
{
    THest *h = horse("Tinka");
    TfrmHorseInfo *w = open(h);
    enterText(find<QLineEdit>(w, "edUELN"), QStringLiteral("528003"));
    // Taken out of the world's list before the delete, so that the list does not keep a pointer to
    // a freed horse.
    world().horses.removeAll(h);
    delete h;
    QCoreApplication::processEvents();
    test::runDeferredDeletes();
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    EXPECT_TRUE(messages().records.empty());
}

// ---- Name -------------------------------------------------------------------------------------------

TEST_F(HorseWindowTest, NameIsAppliedOnceWhenEditingEnds)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    const QString stable = world().saveFolder + QStringLiteral("Stal A/");
    // Focus and selection are set by hand and the keys sent one by one, instead of through
    // enterText, so the state between the typing and the end of the edit can be checked.
    find<QLineEdit>(w, "eNavn")->setFocus();
    find<QLineEdit>(w, "eNavn")->selectAll();
    QTest::keyClicks(find<QLineEdit>(w, "eNavn"), QStringLiteral("Bles"));
    // Nothing renamed while typing.
    EXPECT_EQ(h->Navn(), QStringLiteral("Blesen"));
    EXPECT_TRUE(QFileInfo::exists(stable + QStringLiteral("Blesen/Blesen.hvr")));
    // A rename at each key would have made a folder "B" after the first one.
    EXPECT_FALSE(QFileInfo::exists(stable + QStringLiteral("B")));
    // Enter ends the edit; only now do the horse, its folder and the file inside it change name
    // together, from Blesen/Blesen.hvr to Bles/Bles.hvr.
    QTest::keyClick(find<QLineEdit>(w, "eNavn"), Qt::Key_Return);
    EXPECT_EQ(h->Navn(), QStringLiteral("Bles"));
    EXPECT_TRUE(QFileInfo::exists(stable + QStringLiteral("Bles/Bles.hvr")));
    EXPECT_FALSE(QFileInfo::exists(stable + QStringLiteral("Blesen")));
    // The caption keeps its form (name and stable) with the new name.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bles  (Stal A)"));
    EXPECT_TRUE(messages().records.empty());
}

// A refused name must leave all three places as they were: the horse, the edit field and the
// files. The refused ones are the name of another horse, one with the prefix xxx_ and one with a
// path separator.
TEST_F(HorseWindowTest, ARefusedNameRestoresTheOldOneWithAMessage)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    const QString stable = world().saveFolder + QStringLiteral("Stal A/");
    for (const QString &bad : {QStringLiteral("Tinka"), QStringLiteral("xxx_B"), QStringLiteral("a/b")}) {
        // Cleared in each round so that each refused name is held to exactly one message.
        messages().records.clear();
        enterText(find<QLineEdit>(w, "eNavn"), bad);
        EXPECT_EQ(h->Navn(), QStringLiteral("Blesen")) << bad.toStdString();
        EXPECT_EQ(find<QLineEdit>(w, "eNavn")->text(), QStringLiteral("Blesen")) << bad.toStdString();
        EXPECT_EQ(messages().records.size(), 1u) << bad.toStdString();
        EXPECT_TRUE(QFileInfo::exists(stable + QStringLiteral("Blesen/Blesen.hvr")));
    }
    // Dots become dashes, with a message, and the name is taken.
    messages().records.clear();
    // The dot is not a refusal but a correction: "Bles.1" becomes "Bles-1" for the horse as well
    // as for the folder and the file.
    enterText(find<QLineEdit>(w, "eNavn"), QStringLiteral("Bles.1"));
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList{QStringLiteral(". fout")});
    EXPECT_EQ(h->Navn(), QStringLiteral("Bles-1"));
    EXPECT_TRUE(QFileInfo::exists(stable + QStringLiteral("Bles-1/Bles-1.hvr")));
}

// ---- Sex and category ----------------------------------------------------------------------------

TEST_F(HorseWindowTest, SexAndCategoryFollowEachOther)
{
    // Index 0 of the sex group is male and 1 female, and the category group uses the enum values
    // as indexes. A category that fits one sex only changes the sex; a sex that does not fit the
    // category sends the category back to maintenance.
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    TRadioGroup *sex = find<TRadioGroup>(w, "rgKjonn");
    TRadioGroup *category = find<TRadioGroup>(w, "rgHestetype");
    sex->setItemIndex(0);
    EXPECT_EQ(h->Kjonn(), TKjonn::Hann);
    // The horse is male at this point. Choosing pregnant makes it female, moves the other radio
    // group along and fills in today as mating date.
    category->setItemIndex(int(TDyreKategori::Drektig));
    EXPECT_EQ(h->Kategori(), TDyreKategori::Drektig);
    EXPECT_EQ(h->Kjonn(), TKjonn::Hunn);
    EXPECT_EQ(sex->itemIndex(), 1);
    EXPECT_TRUE(find<QGroupBox>(w, "grbReproduksjon")->isVisible());
    EXPECT_TRUE(tabShown(find<QWidget>(w, "tsTrening")));
    EXPECT_EQ(h->ParringsDato(), test::windowWorldNow().date());

    // Male and pregnant cannot stand together. The choice made last wins, so here the category
    // gives way, and the reproduction box goes with it.
    sex->setItemIndex(0);
    EXPECT_EQ(h->Kategori(), TDyreKategori::Vedlikehold);
    EXPECT_EQ(category->itemIndex(), int(TDyreKategori::Vedlikehold));
    EXPECT_EQ(h->Kjonn(), TKjonn::Hann);
    EXPECT_FALSE(find<QGroupBox>(w, "grbReproduksjon")->isVisible());

    // The horse is made female first, so that the breeding category has a sex to turn back to
    // male.
    sex->setItemIndex(1);
    category->setItemIndex(int(TDyreKategori::Avlsdyr));
    EXPECT_EQ(h->Kjonn(), TKjonn::Hann);
    EXPECT_EQ(sex->itemIndex(), 0);
}

TEST_F(HorseWindowTest, MatingDateOutsideItsRangeIsReplacedWithAMessage)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Drektig));
    const QDate today = test::windowWorldNow().date();
    find<QDateEdit>(w, "dtpBedekkingsDato")->setDate(today.addDays(-400));
    // setDate() from code does not emit editingFinished, and the range is checked when the edit
    // ends, so the signal is given by hand.
    emit find<QDateEdit>(w, "dtpBedekkingsDato")->editingFinished();
    // The message holds literal dates and so depends on the fixed day of the test world. Its lower
    // limit, 03-12-2025, is 180 days before 01-06-2026, the same distance as the date the horse is
    // given below in place of the one 400 days back.
    EXPECT_EQ(messages().texts(QStringLiteral("warning")).last(),
              QStringLiteral("Dekdatum Moet binnen de interval liggen 03-12-2025 - 13-12-2026"));
    EXPECT_EQ(h->ParringsDato(), today.addDays(-180));
}

TEST_F(HorseWindowTest, LactatingMareWithAMatingRightAfterFoalingKeepsNone)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    const QDate today = test::windowWorldNow().date();
    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Lakterende));
    // Foaling 40 days ago leaves room for a new mating, so the button for it appears; pressing it
    // takes today as the mating date.
    find<QDateEdit>(w, "dtpPartusDato")->setDate(today.addDays(-40));
    emit find<QDateEdit>(w, "dtpPartusDato")->editingFinished();
    EXPECT_TRUE(find<QPushButton>(w, "btnNewMating")->isVisible());
    QTest::mouseClick(find<QPushButton>(w, "btnNewMating"), Qt::LeftButton);
    EXPECT_EQ(h->ParringsDato(), today);
    // The window follows on its refresh, one turn of the event loop later.
    ASSERT_EVENTUALLY(find<QDateEdit>(w, "dtpBedekkingsDato")->isVisible());
    // Eight days after the foaling is too soon. Unlike the date out of range for a pregnant mare,
    // this one is not moved to a limit: the horse loses its mating date and the field disappears
    // again.
    find<QDateEdit>(w, "dtpBedekkingsDato")->setDate(today.addDays(-40 + 8));
    emit find<QDateEdit>(w, "dtpBedekkingsDato")->editingFinished();
    EXPECT_FALSE(h->ParringsDato().isValid());
    EXPECT_FALSE(find<QDateEdit>(w, "dtpBedekkingsDato")->isVisible());
}

// ---- Young horse ----------------------------------------------------------------------------------

TEST_F(HorseWindowTest, AnAdultMadeYoungConfirmsItsBirthDateInTheDialog)
{
    // Choosing the young category opens a modal dialog, and setItemIndex returns only when that is
    // done. The script that answers it is therefore set up first; it waits for the dialog by its
    // object name.
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    const QDate today = test::windowWorldNow().date();
    test::answerNextModal(
        [today](QWidget *modal) {
            auto *dialog = static_cast<TfrmDefYoungHorse *>(modal);
            // Moving the slider to 9 sets the birth date nine months before today; OK then hands
            // date and adult weight to the horse.
            test::control<QSlider>(dialog, "tbAge")->setValue(9);
            test::control<QLineEdit>(dialog, "edAdultWeight")->setText(QStringLiteral("600"));
            test::control<QPushButton>(dialog, "btnOK")->click();
        },
        QStringLiteral("frmDefYoungHorse"));
    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Ungdyr));
    EXPECT_EQ(h->Kategori(), TDyreKategori::Ungdyr);
    EXPECT_EQ(h->Fodselsdato(), today.addMonths(-9));
    EXPECT_EQ(h->ForventetVoksenvekt(), 600.0);
    EXPECT_TRUE(find<QGroupBox>(w, "grbUnghest")->isVisible());
    EXPECT_EQ(find<QLabel>(w, "lblAge")->text(), QStringLiteral("maand"));
    EXPECT_EQ(find<QSpinBox>(w, "pfAlder")->value(), 9);
    EXPECT_TRUE(h->UnghestDefinert());
    ASSERT_GE(h->VektListe()->count(), 1);
    // The first weighing is the birth weighing and has to carry the new birth date, since growth
    // is reckoned from it.
    EXPECT_EQ(h->VektListe()->GetVekt(0)->date(), h->Fodselsdato());
}

TEST_F(HorseWindowTest, ANumberThatIsNoneLeavesTheHorseUnchangedAndMarksTheField)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    // The dialog is accepted as it comes; this test only needs a young horse, whose growth fields
    // can be filled in.
    test::answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); },
                          QStringLiteral("frmDefYoungHorse"));
    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Ungdyr));
    // Enter moves the focus on, and the field left checks what was typed.
    QApplication::setActiveWindow(&mainWindow());
    // Read after the dialog, because accepting it may set the expected weight; this is the value
    // the refused entries must leave alone.
    const double expected = h->ForventetVoksenvekt();
    messages().records.clear();
    // The field keeps the digits of what is typed: "z6es" is 6 kg, too light.
    enterText(find<QLineEdit>(w, "eForventetVoksenVekt"), QStringLiteral("z6es"));
    // 6 lies below the minimum of 50, so the horse keeps its weight and the field carries the
    // "invalid" property as its mark.
    EXPECT_EQ(h->ForventetVoksenvekt(), expected);
    EXPECT_TRUE(find<QLineEdit>(w, "eForventetVoksenVekt")->property("invalid").toBool());
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList{QStringLiteral("Fout gewicht (min 50 kg)")});

    messages().records.clear();
    // The other end of the range: 1700 is over the maximum of 1600 and is refused in the same way.
    enterText(find<QLineEdit>(w, "eForventetVoksenVekt"), QStringLiteral("1700"));
    EXPECT_EQ(h->ForventetVoksenvekt(), expected);
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList{QStringLiteral("Fout gewicht (max 1600 kg)")});

    messages().records.clear();
    // 2.5 kg a day, typed with a comma, is over the limit of 2.0. The warning about this limit
    // shows that the comma was read as a decimal separator.
    enterText(find<QLineEdit>(w, "eDagensTilvekst"), QStringLiteral("2,5"));
    EXPECT_EQ(messages().texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Fout! Te grote dagelijkse groei (max. 2.0 kg)")});
}

// Guards against comparing a typed weight with the last one typed instead of with the text the
// field showed on getting the focus. With the wrong comparison, 260 typed a second time after its
// weighing was deleted would count as no change and be lost.
TEST_F(HorseWindowTest, TodaysWeightIsComparedWithTheTextItHadWhenTheEditGotTheFocus)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    test::answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); },
                          QStringLiteral("frmDefYoungHorse"));
    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Ungdyr));
    QApplication::setActiveWindow(&mainWindow());  // the focus back from the dialog
    const QDate today = test::windowWorldNow().date();
    auto *edit = find<QLineEdit>(w, "eVektIdag");
    // Gives the weight only if the last weighing is dated today, and -1.0 if there is none or it
    // is older, so that a missing weighing cannot be mistaken for a real weight.
    auto todaysWeighing = [h, today]() -> double {
        TVekt *last = h->VektListe()->GetLast();
        return last && last->date() == today ? last->Vekt() : -1.0;
    };

    enterText(edit, QStringLiteral("260"));
    EXPECT_EQ(todaysWeighing(), 260.0);
    EXPECT_TRUE(find<QLineEdit>(w, "eDagensTilvekst")->hasFocus());

    // Today's weighing goes again; the page shows the theoretical weight once more.
    h->VektListe()->DeleteByDate(DateToDelphi(today));
    // Leaving the page and coming back makes it fill its fields again, so the edit drops the 260
    // it still showed.
    find<QTabWidget>(w, "pcHest")->setCurrentWidget(find<QWidget>(w, "tsVekt"));
    find<QTabWidget>(w, "pcHest")->setCurrentWidget(find<QWidget>(w, "tsHesteInformasjon"));
    // Without this the second entry would equal the shown text and the test would prove nothing.
    ASSERT_NE(edit->text().trimmed(), QStringLiteral("260"));
    ASSERT_EQ(todaysWeighing(), -1.0);

    // The same number as the last time typed: it differs from what the edit showed.
    enterText(edit, QStringLiteral("260"));
    EXPECT_EQ(todaysWeighing(), 260.0);

    // Entering and leaving without a change adds nothing.
    const int weighings = h->VektListe()->count();
    // Focus in and out without typing: the text equals what it was at the start, so the number of
    // weighings must not grow.
    edit->setFocus();
    find<QLineEdit>(w, "eDagensTilvekst")->setFocus();
    EXPECT_EQ(h->VektListe()->count(), weighings);
}

// ---- Young-horse dialog -----------------------------------------------------------------------------

// While the message about the young horse's birth date is up, the window (which refreshes
// meanwhile) shows a birth date within the young range and the age in months that belongs
// to it: the horse never stands young with its adult birth date.
TEST_F(HorseWindowTest, WhileTheYoungBirthDateMessageIsUpAgeAndBirthDateAgree)
{
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    const QDate today = test::windowWorldNow().date();
    // The horse must be older than the young range of 36 months, or there would be no birth date
    // to correct and no message.
    ASSERT_LT(h->Fodselsdato(), today.addMonths(-36));
    QList<QPair<int, QDate>> shown;
    // Called while a message is up. It lets the window do its pending refresh and then notes age
    // and birth date as the user would see them at that moment; other kinds of message are passed
    // over.
    messages().whileShown = [&](const test::ScriptedMessages::Record &record) {
        if (record.kind != QStringLiteral("warning"))
            return;
        QCoreApplication::processEvents();
        shown.append({find<QSpinBox>(w, "pfAlder")->value(), find<QDateEdit>(w, "dtpFodselsDato")->date()});
    };
    test::answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); },
                          QStringLiteral("frmDefYoungHorse"));
    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Ungdyr));
    // The callback refers to locals of this test, so it is taken away as soon as the dialog has
    // been answered.
    messages().whileShown = nullptr;
    ASSERT_EQ(shown.size(), 1) << "the message about the birth date";
    const auto [age, birth] = shown.first();
    // 36 months back is the oldest birth date a young horse may show; the age beside it is then
    // worked out from that same date, not from the adult one.
    EXPECT_GE(birth, today.addMonths(-36)) << birth.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(age, YoungAgeInMonths(birth, today));
    // And once the dialog is answered.
    EXPECT_EQ(find<QSpinBox>(w, "pfAlder")->value(), YoungAgeInMonths(h->Fodselsdato(), today));
    EXPECT_EQ(find<QDateEdit>(w, "dtpFodselsDato")->date(), h->Fodselsdato());
}

// The young-horse dialog's birth date typed whole after a click, as the program shows dates.
TEST_F(HorseWindowTest, YoungHorseDialogTakesABirthDateTypedWhole)
{
    TfrmDefYoungHorse &d = frmDefYoungHorse(&mainWindow(), services());
    // Five months and three days ago: the days do not make another month, so the slider must come
    // out at 5.
    const QDate born = test::windowWorldNow().date().addMonths(-5).addDays(-3);
    d.show();
    // Clicks and keys reach the field with the right focus only while the dialog is the active
    // window, and activation may take some turns of the event loop.
    QApplication::setActiveWindow(&d);
    ASSERT_EVENTUALLY(d.isActiveWindow());
    auto *date = test::control<QDateEdit>(&d, "dtpDato");
    test::clickIntoField(date);
    QTest::keyClicks(date, ShownDate(born));
    // Tab leaves the field and so ends the edit of the typed date.
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(d.date(), born) << date->text().toStdString();
    EXPECT_EQ(test::control<QSlider>(&d, "tbAge")->value(), 5);
    // The dialog is handed out by reference and not owned here, so it is hidden again rather than
    // deleted.
    d.hide();
}

// Slider and date field each move the other. A date set in the field is held between one day under
// 36 months ago and today, while the slider counts whole months and ends at 35.
TEST_F(HorseWindowTest, YoungHorseDialogKeepsTrackBarAndDateTogetherWithinItsLimits)
{
    TfrmDefYoungHorse &d = frmDefYoungHorse(&mainWindow(), services());
    const QDate today = test::windowWorldNow().date();

    test::control<QSlider>(&d, "tbAge")->setValue(3);
    EXPECT_EQ(d.date(), today.addMonths(-3));
    EXPECT_EQ(test::control<QSlider>(&d, "tbAge")->value(), 3);
    EXPECT_EQ(test::control<QLabel>(&d, "lblAge")->text(), QStringLiteral("Leeftijd: 3 maanden"));

    // Twenty days are less than a whole month, so the slider shows 0; the date itself is not
    // rounded to the slider.
    test::control<QDateEdit>(&d, "dtpDato")->setDate(today.addDays(-20));
    EXPECT_EQ(test::control<QSlider>(&d, "tbAge")->value(), 0);
    EXPECT_EQ(test::control<QLabel>(&d, "lblAge")->text(), QStringLiteral("Leeftijd: 0 maanden"));

    // Three days over 36 months is moved to 36 months less one day, which is 35 whole months and
    // so still fits the slider.
    test::control<QDateEdit>(&d, "dtpDato")->setDate(today.addMonths(-36).addDays(-3));
    EXPECT_EQ(d.date(), today.addMonths(-36).addDays(1));
    EXPECT_EQ(test::control<QSlider>(&d, "tbAge")->value(), 35);

    // A date in the future is moved back to today.
    test::control<QDateEdit>(&d, "dtpDato")->setDate(today.addDays(5));
    EXPECT_EQ(d.date(), today);

    // The caller's own date is not moved.
    d.setDate(today.addMonths(-40));
    // A date given through setDate() may lie outside the range and is kept as given, here 40
    // months back; only the slider stops at its end. The limits work on what is entered in the
    // field.
    EXPECT_EQ(d.date(), today.addMonths(-40));
    EXPECT_EQ(test::control<QSlider>(&d, "tbAge")->value(), 35);

    // The labels along the slider can be clicked and act like moving it there, the date included.
    QTest::mouseClick(test::control<QLabel>(&d, "lbl12"), Qt::LeftButton);
    EXPECT_EQ(test::control<QSlider>(&d, "tbAge")->value(), 12);
    EXPECT_EQ(d.date(), today.addMonths(-12));
}

// ---- Definition page: birth date, growth keys, menus -----------------------------------------------

class HorseDefinitionPageTest : public HorseWindowTest {
protected:
    // Blesen made young in his window (the young-horse dialog accepted as it comes), then
    // given a daily gain (0.80) and a birth weighing (48.5 kg) by hand; the window active so
    // that the focus moves as clicked.
    TfrmHorseInfo *youngBlesen()
    {
        THest *h = horse("Blesen");
        TfrmHorseInfo *w = open(h);
        test::answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); },
                              QStringLiteral("frmDefYoungHorse"));
        find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Ungdyr));
        // Values given by hand, so that a later recalculation of gain or birth weight shows as a
        // difference.
        h->SetSistetilvekst(0.80);
        h->VektListe()->GetVekt(0)->setVekt(48.5);
        h->SetNyopprettet(false);
        QApplication::setActiveWindow(&mainWindow());
        w->activateWindow();
        // An expectation and not an assertion, because a fatal assertion of the test library can
        // only stand in a function that returns void.
        EXPECT_EVENTUALLY(w->isActiveWindow());
        QCoreApplication::processEvents();
        // Whatever was said while the horse was made young is dropped, so the tests start with an
        // empty record.
        messages().records.clear();
        return w;
    }

    static void clickInto(QWidget *window, const char *name)
    {
        test::clickIntoField(find<QWidget>(window, name));
    }
};

// Entering the birth date and leaving it unchanged is no new birth date: the young horse
// keeps the daily gain and the birth weighing the user gave it. A date the user changes is one.
TEST_F(HorseDefinitionPageTest, AnUnchangedBirthDateLeavesTheYoungHorsesGainAndWeighingAlone)
{
    TfrmHorseInfo *w = youngBlesen();
    THest *h = horse("Blesen");
    // A click in the date and then in the name makes the date field gain and lose the focus
    // without a change, which is the path under test.
    clickInto(w, "dtpFodselsDato");
    clickInto(w, "eNavn");
    EXPECT_DOUBLE_EQ(h->Sistetilvekst(), 0.80);
    EXPECT_DOUBLE_EQ(h->VektListe()->GetVekt(0)->Vekt(), 48.5);

    const QDate today = test::windowWorldNow().date();
    const QDate born = h->Fodselsdato();
    auto *date = find<QDateEdit>(w, "dtpFodselsDato");
    clickInto(w, "dtpFodselsDato");
    // The click may have landed in any part of the date, so the month is chosen explicitly; the
    // Down key then takes exactly one month off.
    date->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(date, Qt::Key_Down);
    EXPECT_EQ(h->Fodselsdato(), born.addMonths(-1));
    // With a real change both values set by hand are replaced: the birth weight is derived from
    // the expected adult weight, the gain from the theoretical growth for today.
    EXPECT_DOUBLE_EQ(h->VektListe()->GetVekt(0)->Vekt(), BirthWeighingKg(h->ForventetVoksenvekt()));
    EXPECT_DOUBLE_EQ(h->Sistetilvekst(), h->TeoretiskTilvekst(today));
}

// A birth date typed whole into the birth-date field, as the short date format of the locale
// writes it, and ended with Enter: the horse has that date.
struct TypedBirthDateCase {
    const char *locale;
    const char *typed;  // 1 June 2016 (the C locale's short format names the month: the program's own)
};

// Adds the locale case to the definition page fixture, so the typed-date test can use its click
// helper.
class TypedBirthDateTest : public HorseDefinitionPageTest, public ::testing::WithParamInterface<TypedBirthDateCase> {};

TEST_P(TypedBirthDateTest, ABirthDateTypedWholeIsTheHorses)
{
    const TypedBirthDateCase &c = GetParam();
    // Set before the window opens, so that the date field is built under the locale of the case.
    test::LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
    const QDate born(2016, 6, 1);
    // Checks the table itself: if the program showed the date in another form, the keys typed
    // below would test the wrong format.
    ASSERT_EQ(ShownDate(born).toStdString(), c.typed) << "the date is typed as the program shows it";
    THest *h = horse("Blesen");
    TfrmHorseInfo *w = open(h);
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(&mainWindow());
    w->activateWindow();
    ASSERT_EVENTUALLY(w->isActiveWindow());
    auto *date = find<QDateEdit>(w, "dtpFodselsDato");
    clickInto(w, "dtpFodselsDato");
    QTest::keyClicks(date, QString::fromLatin1(c.typed));
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(date->date(), born) << date->text().toStdString();
    EXPECT_EQ(h->Fodselsdato(), born);
}

// Dashes and slashes as separators, and the C locale, for which the program falls back on its own
// form with dashes.
INSTANTIATE_TEST_SUITE_P(Locales, TypedBirthDateTest,
                         ::testing::Values(TypedBirthDateCase{"nl_NL", "01-06-2016"},
                                           TypedBirthDateCase{"en_GB", "01/06/2016"},
                                           TypedBirthDateCase{"C", "01-06-2016"}));

// The age left as it was, like the birth date, rewrites nothing: neither a young horse's
// gain and birth weighing nor an adult's birth date.
TEST_F(HorseDefinitionPageTest, AnUnchangedAgeLeavesTheHorsesDatesAndGrowthAlone)
{
    TfrmHorseInfo *w = youngBlesen();
    THest *h = horse("Blesen");
    const QDate born = h->Fodselsdato();
    clickInto(w, "pfAlder");
    clickInto(w, "eNavn");
    EXPECT_DOUBLE_EQ(h->Sistetilvekst(), 0.80);
    EXPECT_DOUBLE_EQ(h->VektListe()->GetVekt(0)->Vekt(), 48.5);
    EXPECT_EQ(h->Fodselsdato(), born);

    find<TRadioGroup>(w, "rgHestetype")->setItemIndex(int(TDyreKategori::Vedlikehold));
    // Nine years and 100 days ago. Working the date back from an age of 9 would lose the 100 days,
    // so a rewrite cannot go unnoticed.
    const QDate adultBorn = test::windowWorldNow().date().addYears(-9).addDays(-100);
    h->SetFodselsdato(adultBorn);
    auto *age = find<QSpinBox>(w, "pfAlder");
    {
        // The field is brought in line with the new birth date without signals; otherwise setting
        // it from code could count as the user changing the age.
        const QSignalBlocker quiet(age);
        age->setValue(h->BeregnVoksenAlder(adultBorn));
    }
    clickInto(w, "pfAlder");
    clickInto(w, "eNavn");
    EXPECT_EQ(h->Fodselsdato(), adultBorn);
}

// Enter goes on from the age to the birth date and from the expected adult weight to the
// daily gain; the weight takes digits only, the gain digits and one decimal separator.
TEST_F(HorseDefinitionPageTest, EnterMovesOnThroughTheGrowthFieldsAndTheyKeepTheirOwnKeys)
{
    TfrmHorseInfo *w = youngBlesen();
    THest *h = horse("Blesen");
    clickInto(w, "pfAlder");
    QTest::keyClick(find<QSpinBox>(w, "pfAlder"), Qt::Key_Return);
    ASSERT_EVENTUALLY(find<QDateEdit>(w, "dtpFodselsDato")->hasFocus());

    auto *adult = find<QLineEdit>(w, "eForventetVoksenVekt");
    auto *gain = find<QLineEdit>(w, "eDagensTilvekst");
    const double before = h->ForventetVoksenvekt();
    // The typed weight must differ from the present one, or there would be no change to ask about.
    ASSERT_NE(before, 710.0);
    adult->setFocus();
    adult->selectAll();
    // The letter and the minus sign are dropped as they are typed: "7a1-0" leaves 710.
    QTest::keyClicks(adult, QStringLiteral("7a1-0"));
    EXPECT_EQ(adult->text(), QStringLiteral("710"));
    // The changed adult weight raises a question once the field is left; No is queued for it
    // beforehand.
    messages().answers = {UserMessages::Answer::No};
    QTest::keyClick(adult, Qt::Key_Return);
    ASSERT_EVENTUALLY(gain->hasFocus());
    QTest::keyClick(gain, Qt::Key_1);
    // The field pads its number to a width of five, so both sides are trimmed before they are
    // compared.
    EXPECT_EQ(adult->text().trimmed(), FloatToFixedPadded(5, 0, before).trimmed()) << "the answer No keeps the old weight";
    EXPECT_EQ(h->ForventetVoksenvekt(), before);

    gain->selectAll();
    QTest::keyClicks(gain, QStringLiteral("0.7a.5"));
    // The first point becomes the decimal separator of the locale, the letter and the second point
    // are dropped: "0.7a.5" leaves 0.75.
    EXPECT_EQ(gain->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("75"));
    QTest::keyClick(gain, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(h->Sistetilvekst(), 0.75);
}

// Without feeds the horse menu offers no ration and no kilos to allocate; with a feed it does.
TEST_F(HorseDefinitionPageTest, TheRationItemsOfTheMenuWaitForFeeds)
{
    THest *bles = test::newBlesWithoutFeeds(&stall());
    TfrmHorseInfo *w = open(bles);
    ASSERT_NE(w, nullptr);
    QMenu *menu = find<QAction>(w, "miHorse")->menu();
    ASSERT_NE(menu, nullptr);
    // The items are brought up to date when the menu is about to show. Emitting the signal does
    // that without opening the menu, and it is repeated below after the feed is added.
    emit menu->aboutToShow();
    EXPECT_FALSE(find<QAction>(w, "miDiet")->isEnabled());
    EXPECT_FALSE(find<QAction>(w, "miHorseFeedAmounts")->isEnabled());

    bles->ForListe()->Add(test::makeWorldFeed(test::kWorldFeeds[0]));
    emit menu->aboutToShow();
    EXPECT_TRUE(find<QAction>(w, "miDiet")->isEnabled());
    EXPECT_TRUE(find<QAction>(w, "miHorseFeedAmounts")->isEnabled());
}

// The ration page's help opens the ration sheet's help page.
TEST_F(HorseDefinitionPageTest, TheRationHelpOpensItsPage)
{
    TfrmHorseInfo *w = open(horse("Blesen"));
    auto *help = find<QPushButton>(w, "btnRationHelp");
    EXPECT_EQ(help->toolTip(), QStringLiteral("Help: rantsoen"));
    // Has to exist before the click, so that the address asked for is recorded.
    test::DesktopUrlRecorder desktop;
    QTest::mouseClick(help, Qt::LeftButton);
    // Comparing the whole list also rules out a second page being opened by the same click.
    EXPECT_EQ(desktop.opened,
              QList<QUrl>{QUrl(preferences().LocalInfofilePath() + QStringLiteral("/rations/rationsheet"))});
}

}  // namespace
}  // namespace havrion
