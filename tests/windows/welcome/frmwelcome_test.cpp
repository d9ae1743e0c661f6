#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/savefolderlist.h"
#include "foundation/shellstate.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/testenv.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowworld.h"
#include "windows/welcome/frmwelcome_child.h"
#include "windows/welcome/welcometexts.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

class WelcomeWindow : public WindowTest {
protected:
    void SetUp() override
    {
        // Every test starts without a save-folder list of an earlier one.
        QFile::remove(SaveFolderListFileName());
        WindowTest::SetUp();
    }
    TfrmWelcome_Child *open()
    {
        control<QAction>(&mainWindow(), "miShowWelcomeWindow")->trigger();
        auto *w = mainWindow().welcomeWindow();
        EXPECT_NE(w, nullptr);
        return w;
    }
    QTabWidget *pages(QWidget *w) { return control<QTabWidget>(w, "pcWelcome"); }
    // The save-folder list, on its page as the user reaches it.
    QTableWidget *folders(TfrmWelcome_Child *w)
    {
        w->ShowSaveFolderPage();
        return control<QTableWidget>(w, "vlSaveFolders");
    }

    // A second save folder "<test folder>/<name>/Havrion/Save/" holding the stable `stable`.
    QString secondFolder(const QString &name, const QString &stable)
    {
        const QString folder = QFileInfo(m_env->saveFolder()).dir().absolutePath() + QLatin1Char('/') + name +
                               QStringLiteral("/Havrion/Save/");
        QDir().mkpath(folder);
        const QString active = preferences().ActiveSaveDirectory();
        preferences().SetActiveSaveDirectory(folder);
        {
            TStall stall;
            stall.SetstallNavn(stable);
            stall.OpprettNyHest()->SetNavn(QStringLiteral("Zwart"));
            EXPECT_TRUE(stall.LagreStallen());
            EXPECT_TRUE(stall.LagreStallenshester());
        }
        preferences().SetActiveSaveDirectory(active);
        return folder;
    }
    // Adds the folder to the list through the window's own button, on its page.
    void addFolder(TfrmWelcome_Child *w, const QString &picked, const QString &name)
    {
        w->ShowSaveFolderPage();
        messages().fileNames.push_back(picked);
        messages().inputs.push_back(name);
        click(w, "btnSelectNewSavedir");
    }
    void doubleClickRow(QTableWidget *table, int row)
    {
        table->setCurrentCell(row, 1);
        emit table->cellDoubleClicked(row, 1);
    }
};

// The window opens at the size of its contents (at least 560 x 420), within the main
// window's area, and inside it: no part left of the area and no scroll bar, also when the
// area is narrower than the contents.
class WelcomeWindowOpening : public WelcomeWindow, public ::testing::WithParamInterface<QSize> {};

TEST_P(WelcomeWindowOpening, OpensInsideTheAreaAtItsContentsSizeOrTheAreas)
{
    mainWindow().resize(GetParam());
    mainWindow().show();
    QCoreApplication::processEvents();
    const QSize area = mainWindow().mdiArea()->viewport()->size();
    QMdiSubWindow *frame = open()->mdiFrame();
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->size(), frame->size().expandedTo(QSize(560, 420).boundedTo(area)).boundedTo(area));
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(frame->geometry())) << frame->x() << "," << frame->y();
    EXPECT_FALSE(mainWindow().mdiArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(mainWindow().mdiArea()->verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(MainWindowSizes, WelcomeWindowOpening,
                         ::testing::Values(QSize(640, 560), QSize(760, 736), QSize(1366, 768)));

TEST_F(WelcomeWindow, AFirstStartShowsItAndItsCheckBoxDecidesTheNext)
{
    preferences().SetShowWelcomeScreen(true);
    mainWindow().VisWelcomescreen({});
    TfrmWelcome_Child *w = mainWindow().welcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(control<QAction>(&mainWindow(), "miShowWelcomeWindow")->isEnabled());
    EXPECT_EQ(pages(w)->currentWidget()->objectName(), QStringLiteral("tsWelcome"));
    EXPECT_FALSE(pages(w)->isTabVisible(pages(w)->indexOf(control<QWidget>(w, "tsErrors"))));
    EXPECT_EQ(w->mdiFrame()->windowTitle(), QStringLiteral("Starthelp Havrion"));
    EXPECT_FALSE(control<QCheckBox>(w, "cbDoNotShow")->isChecked());
    control<QCheckBox>(w, "cbDoNotShow")->setChecked(true);
    click(w, "btnClose");
    runDeferredDeletes();
    EXPECT_EQ(mainWindow().welcomeWindow(), nullptr);
    EXPECT_FALSE(preferences().ShowWelcomeScreen());
    EXPECT_TRUE(control<QAction>(&mainWindow(), "miShowWelcomeWindow")->isEnabled());
    // Not shown at the next start's end.
    mainWindow().VisWelcomescreen({});
    EXPECT_EQ(mainWindow().welcomeWindow(), nullptr);
}

TEST_F(WelcomeWindow, ThePickersOpenTheChosenObjectsWindow)
{
    TfrmWelcome_Child *w = open();
    auto *horses = control<QComboBox>(w, "cbHorses");
    ASSERT_EQ(horses->count(), 2);
    EXPECT_EQ(horses->itemText(0), QStringLiteral("Blesen  [Stal A]"));
    EXPECT_EQ(control<QComboBox>(w, "cbStables")->itemText(0), QStringLiteral("Stal A"));
    EXPECT_GE(control<QComboBox>(w, "cbFeedlists")->findText(QStringLiteral("Winterrantsoen")), 0);
    THest *tinka = world().horse(QStringLiteral("Tinka"));
    horses->setCurrentIndex(1);
    emit horses->activated(1);
    EXPECT_NE(HorseWindowOf(tinka), nullptr);
    EXPECT_FALSE(tinka->IsModified()) << "the horse as its window opened it";
}

TEST_F(WelcomeWindow, TheStartsErrorListIsShownOnItsOwnPage)
{
    const QStringList errors = {QStringLiteral("Blesen [Stal A]   Geboortedatum onjuist"),
                                QStringLiteral("Tinka [Stal A]   Dekdatum onjuist")};
    mainWindow().VisWelcomescreen(errors);
    TfrmWelcome_Child *w = mainWindow().welcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(pages(w)->currentWidget()->objectName(), QStringLiteral("tsErrors"));
    EXPECT_TRUE(preferences().ShowWelcomeScreen());
    auto *list = control<QListWidget>(w, "lbErrors");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(control<QPushButton>(w, "btnEditSelected")->isEnabled());

    // Edit: the line is marked, the horse's window opens and counts as changed.
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    click(w, "btnEditSelected");
    EXPECT_TRUE(ErrorLineMarked(list->item(0)->text()));
    EXPECT_NE(HorseWindowOf(blesen), nullptr);
    EXPECT_EQ(blesen->StartChecksum(), 0);

    // Accept all: the unmarked line is marked and its horse saved.
    THest *tinka = world().horse(QStringLiteral("Tinka"));
    tinka->MarkUnsaved();
    click(w, "btnAcceptAllChanges");
    EXPECT_TRUE(ErrorLineMarked(list->item(1)->text()));
    EXPECT_NE(tinka->StartChecksum(), 0);
    EXPECT_TRUE(messages()
                    .texts(QStringLiteral("information"))
                    .contains(QStringLiteral("Alle paarden met foute gegevens worden gecorrigeerd en opgeslagen ")));
    EXPECT_EQ(pages(w)->currentWidget()->objectName(), QStringLiteral("tsWelcome"));
}

TEST_F(WelcomeWindow, ASelectedFaultyHorseIsDeletedThroughTheTree)
{
    mainWindow().VisWelcomescreen({QStringLiteral("Tinka [Stal A]   Dekdatum onjuist")});
    TfrmWelcome_Child *w = mainWindow().welcomeWindow();
    ASSERT_NE(w, nullptr);
    messages().answers = {Answer::Yes, Answer::Yes};
    click(w, "btnDeleteSelected");
    EXPECT_EQ(control<QListWidget>(w, "lbErrors")->count(), 0);
    EXPECT_EQ(mainWindow().Register().LeverHesteNode_prStall(QStringLiteral("Stal A"), QStringLiteral("Tinka")),
              nullptr);
}

TEST_F(WelcomeWindow, TheSaveFolderListStartsWithTheDefaultAndGrowsByAPickedFolder)
{
    control<QAction>(&mainWindow(), "miChangeSaveFolder")->trigger();
    TfrmWelcome_Child *w = mainWindow().welcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(pages(w)->currentWidget()->objectName(), QStringLiteral("tsAlternativeSavePaths"));
    QTableWidget *table = folders(w);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Standaard"));
    EXPECT_EQ(table->item(0, 1)->text(), preferences().DefaultSaveDirectory());

    const QString stick = QFileInfo(m_env->saveFolder()).dir().absolutePath() + QStringLiteral("/stick");
    addFolder(w, stick + QStringLiteral("/Havrion/Save"), QStringLiteral("  Stick  "));
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).join(QString()).contains(QStringLiteral("/Havrion")));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Stick"));
    EXPECT_EQ(table->item(1, 1)->text(), stick + QStringLiteral("/Havrion/Save/"));
    EXPECT_TRUE(control<QWidget>(w, "shBtnSave")->property("reminder").toBool());
    // The same folder again is refused.
    addFolder(w, stick, QStringLiteral("Again"));
    EXPECT_EQ(table->rowCount(), 2);

    click(w, "btnSaveSettings");
    EXPECT_FALSE(control<QWidget>(w, "shBtnSave")->property("reminder").toBool());
    const QList<SaveFolderEntry> stored = LoadSaveFolderList(SaveFolderListFileName(), QString());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].name, QStringLiteral("Stick"));
}

// The save-folder page, not shown when the window opens, gets its controls when its tab is
// first chosen: shown at once, the list read, the active folder named and chosen.
TEST_F(WelcomeWindow, TheSaveFolderPageIsMadeWhenItsTabIsFirstChosen)
{
    mainWindow().show();
    TfrmWelcome_Child *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QTableWidget *>(QStringLiteral("vlSaveFolders")), nullptr);
    pages(w)->setCurrentWidget(control<QWidget>(w, "tsAlternativeSavePaths"));
    auto *table = control<QTableWidget>(w, "vlSaveFolders");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(control<QWidget>(w, "btnSelectNewSavedir")->isVisible());
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), preferences().DefaultSaveDirectory());
    EXPECT_TRUE(control<QLabel>(w, "lblActiveSaveDirectory2")->text().contains(preferences().ActiveSaveDirectory()));
    EXPECT_FALSE(control<QWidget>(w, "shBtnSave")->property("reminder").toBool());
    // Chosen again, the page keeps its controls and what was typed into them.
    table->item(0, 0)->setText(QStringLiteral("Thuis"));
    pages(w)->setCurrentWidget(control<QWidget>(w, "tsWelcome"));
    pages(w)->setCurrentWidget(control<QWidget>(w, "tsAlternativeSavePaths"));
    EXPECT_EQ(w->findChildren<QTableWidget *>(QStringLiteral("vlSaveFolders")).size(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Thuis"));
    EXPECT_TRUE(control<QWidget>(w, "shBtnSave")->property("reminder").toBool());
}

TEST_F(WelcomeWindow, OnlyAProgramSaveFolderIsDeletedAndOnlyAfterTheQuestion)
{
    const QString other = secondFolder(QStringLiteral("other"), QStringLiteral("Noord"));
    TfrmWelcome_Child *w = open();
    w->ShowSaveFolderPage();
    addFolder(w, other, QStringLiteral("Other"));
    QTableWidget *table = folders(w);
    ASSERT_EQ(table->rowCount(), 2);
    // The first row is refused.
    table->setCurrentCell(0, 0);
    click(w, "btnDeleteRow");
    EXPECT_EQ(table->rowCount(), 2);
    // No: the folder and the row stay.
    table->setCurrentCell(1, 0);
    messages().answers = {Answer::No};
    click(w, "btnDeleteRow");
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(other));
    const QString question = messages().texts(QStringLiteral("question")).last();
    EXPECT_TRUE(question.contains(QStringLiteral("\"Other\"  -  ")));
    // A file of the user's in it: the folder stays on disk, only the row goes.
    ASSERT_TRUE(writeFileBytes(other + QStringLiteral("Noord/letter.odt"), "x"));
    click(w, "btnDeleteRow");
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("Noord/letter.odt")));
}

TEST_F(WelcomeWindow, AProgramSaveFolderGoesOnYes)
{
    const QString other = secondFolder(QStringLiteral("gone"), QStringLiteral("Noord"));
    TfrmWelcome_Child *w = open();
    addFolder(w, other, QStringLiteral("Gone"));
    folders(w)->setCurrentCell(1, 0);
    messages().answers = {Answer::Yes};
    click(w, "btnDeleteRow");
    EXPECT_EQ(folders(w)->rowCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(other));
}

TEST_F(WelcomeWindow, ADoubleClickSwitchesToTheFolderAfterItLoaded)
{
    const QString other = secondFolder(QStringLiteral("switch"), QStringLiteral("Noord"));
    TfrmWelcome_Child *w = open();
    w->ShowSaveFolderPage();
    addFolder(w, other, QStringLiteral("Noord"));
    doubleClickRow(folders(w), 1);
    EXPECT_EQ(preferences().ActiveSaveDirectory(), other);
    ModelRegister &reg = mainWindow().Register();
    EXPECT_EQ(reg.LeverStallNode(QStringLiteral("Stal A")), nullptr);
    ASSERT_NE(reg.LeverStallNode(QStringLiteral("Noord")), nullptr);
    EXPECT_EQ(mainTree(&mainWindow()).registerModel()->dragHorse(), nullptr);
    EXPECT_TRUE(control<QLabel>(w, "lblActiveSaveDirectory2")->text().contains(other));
    EXPECT_EQ(control<QComboBox>(w, "cbStables")->itemText(0), QStringLiteral("Noord"));
    // The active row again does nothing.
    doubleClickRow(folders(w), 1);
    EXPECT_EQ(preferences().ActiveSaveDirectory(), other);
}

// A switch in each locale's program: the guaranty list's own file (whatever the national file
// names) goes along into the new folder's feeds, and the progress of the new folder's loading
// is gone when the switch is done.
class WelcomeWindowSwitch : public WelcomeWindow, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        QFile::remove(SaveFolderListFileName());
        static int run = 0;
        m_env = std::make_unique<WindowWorld>(testRoot() + QStringLiteral("/welcomeswitch%1").arg(++run),
                                              QLocale(QString::fromLatin1(GetParam())));
        ASSERT_TRUE(m_env->ok());
    }
};

TEST_P(WelcomeWindowSwitch, TheGuarantyListGoesAlongAndTheProgressCloses)
{
    const TForListe *guaranty = nullptr;
    for (const TForListe *list : mainWindow().Register().GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    ASSERT_NE(guaranty, nullptr);
    const QString guarantyFile = guaranty->ForListeFilNavn();
    ASSERT_TRUE(QFileInfo(guarantyFile).isFile()) << guarantyFile.toStdString();
    // The user's own prices make the list's file the user's, no longer the shipped one.
    auto *edited = const_cast<TForListe *>(guaranty);
    ASSERT_FALSE(edited->Liste().isEmpty());
    edited->Liste().first()->SetPris(1.23);
    ASSERT_TRUE(LagreForliste(*edited));
    const QByteArray usersList = readFileBytes(guarantyFile);

    const QString other = secondFolder(QStringLiteral("switch"), QStringLiteral("Noord"));
    TfrmWelcome_Child *w = open();
    addFolder(w, other, QStringLiteral("Noord"));
    doubleClickRow(folders(w), 1);
    ASSERT_EQ(preferences().ActiveSaveDirectory(), other);
    ASSERT_NE(mainWindow().Register().LeverStallNode(QStringLiteral("Noord")), nullptr);
    EXPECT_EQ(readFileBytes(preferences().FeedsDirectory() + QFileInfo(guarantyFile).fileName()), usersList)
        << preferences().FeedsDirectory().toStdString();
    EXPECT_FALSE(frmProgress().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Locales, WelcomeWindowSwitch, ::testing::Values("nl_NL", "en_GB", "en_US", "C"));

TEST_F(WelcomeWindow, UnsavedChangesAreAskedAboutFirstAndCancelKeepsTheFolder)
{
    const QString other = secondFolder(QStringLiteral("unsaved"), QStringLiteral("Noord"));
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    TfrmWelcome_Child *w = open();
    addFolder(w, other, QStringLiteral("Noord"));
    blesen->OpprettfrmHorseInfo();
    ASSERT_NE(HorseWindowOf(blesen), nullptr);
    blesen->MarkUnsaved();  // changed since it was read
    messages().answers = {Answer::Cancel};
    const int asked = int(messages().texts(QStringLiteral("question")).size());
    doubleClickRow(folders(w), 1);
    EXPECT_GT(messages().texts(QStringLiteral("question")).size(), asked);
    EXPECT_EQ(preferences().ActiveSaveDirectory(), m_env->saveFolder());
    EXPECT_EQ(mainWindow().Register().LeverStallNode(QStringLiteral("Stal A")), world().stall);
    EXPECT_NE(HorseWindowOf(blesen), nullptr);

    // No: the changes are dropped, the window closes and the folder switches.
    messages().answers = {Answer::No};
    doubleClickRow(folders(w), 1);
    EXPECT_EQ(preferences().ActiveSaveDirectory(), other);
    EXPECT_NE(mainWindow().Register().LeverStallNode(QStringLiteral("Noord")), nullptr);
}

TEST_F(WelcomeWindow, AFolderThatFailsLeavesTheOldOneInUse)
{
    TfrmWelcome_Child *w = open();
    const QString blocker = QFileInfo(m_env->saveFolder()).dir().absolutePath() + QStringLiteral("/blocker");
    ASSERT_TRUE(writeFileBytes(blocker, "x"));
    // A list line can name any folder: one under a plain file cannot be made.
    QTableWidget *table = folders(w);
    table->insertRow(1);
    table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Broken")));
    table->setItem(1, 1, new QTableWidgetItem(blocker + QStringLiteral("/Havrion/Save/")));
    w->ShowSaveFolderPage();
    doubleClickRow(table, 1);
    EXPECT_EQ(preferences().ActiveSaveDirectory(), m_env->saveFolder());
    EXPECT_EQ(mainWindow().Register().LeverStallNode(QStringLiteral("Stal A")), world().stall);
    ASSERT_FALSE(messages().texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).last().contains(blocker));
}

}  // namespace
}  // namespace havrion::test

namespace havrion::test {
namespace {

// A newer program on the server: the welcome window says so and its label runs the main
// window's update command.
TEST_F(WelcomeWindow, ANewerVersionIsShownAndItsLabelRunsTheUpdateCommand)
{
    shellState().newVersion = true;
    shellState().serverVersionText = QStringLiteral("9.90");
    mainWindow().SetProgramFunctions();  // as the start leaves it: the update command enabled
    mainWindow().VisWelcomescreen({});   // shown for the newer version even when not wanted
    TfrmWelcome_Child *w = mainWindow().welcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(control<QWidget>(w, "grbUpdatesAvailable")->isHidden());
    auto *label = control<TClickLabel>(w, "lblGetNewVersion");
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" 9.90")));
    QSignalSpy update(control<QAction>(&mainWindow(), "miUpdate"), &QAction::triggered);
    emit label->clicked();
    EXPECT_EQ(update.count(), 1);
    shellState().newVersion = false;
}

// The window's fixed captions, hints and page titles come with its form and stay when the
// window is activated again.
TEST_F(WelcomeWindow, TheFixedCaptionsAndHintsStayWhenTheWindowIsActivatedAgain)
{
    TfrmWelcome_Child *w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        const char *control;
        const char *property;
        const char *text;
    } captions[] = {
        {"btnNewStable", "text", "Nieuwe stal"},
        {"btnNewFeedlist", "text", "Nieuwe voederlijst"},
        {"btnStablehelp", "toolTip", "Help: stal"},
        {"btnFeedlistHelp", "toolTip", "Help: voederlijst"},
        {"cbFeedlists", "toolTip", "Klik voor selectie"},
        {"cbStables", "toolTip", "Klik voor selectie"},
        {"grbStables", "title", "Maak of selecteer stal"},
        {"grbFeedLists", "title", "Maak of selecteer voederlijst"},
        {"grbHorses", "title", "Selecteer paard"},
        {"grbUpdatesAvailable", "toolTip", "Dubbelklik om te downloaden "},
        {"btnSelectNewSavedir", "text", "Nieuwe alternatief directory"},
        {"btnDeleteRow", "text", "Verwijder directory"},
        {"btnSaveSettings", "text", "Opslaan informatie"},
        {"vlSaveFolders", "toolTip", "Dubbelklik om te selecteren"},
        {"gbHorseCathegoryErrors", "title", "Fout: Een of meer paarden bevatten foute gegevens "},
        {"btnEditSelected", "text", "Verander geselecteerd"},
        {"btnCancel", "text", "Annuleer"},
        {"btnDeleteSelected", "text", "Verwijder geselecteerd"},
        {"lbErrors", "toolTip", "Klik voor selectie"},
        {"btnErrorHelp", "toolTip", "Help: Een of meer paarden bevatten foute gegevens "},
    };
    // The save-folder page's controls are made when its tab is first chosen, the errors page's
    // when the start has errors to show.
    pages(w)->setCurrentWidget(control<QWidget>(w, "tsAlternativeSavePaths"));
    w->SetStartErrors({QStringLiteral("Tinka [Stal A]   Dekdatum onjuist")});
    const auto expectCaptions = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Starthelp Havrion"));
        EXPECT_EQ(pages(w)->tabText(pages(w)->indexOf(control<QWidget>(w, "tsAlternativeSavePaths"))),
                  QStringLiteral("Directory voor gebruiksgegevens"));
        for (const auto &c : captions)
            EXPECT_EQ(control<QWidget>(w, c.control)->property(c.property).toString(), QString::fromUtf8(c.text))
                << c.control << "." << c.property;
    };
    expectCaptions("opened");
    // Activated again: the window refreshes its pickers and labels.
    emit mainWindow().mdiArea()->subWindowActivated(w->mdiFrame());
    expectCaptions("activated again");
    // The errors page is a page of the window once the start has errors to show.
    EXPECT_EQ(pages(w)->tabText(pages(w)->indexOf(control<QWidget>(w, "tsErrors"))), QStringLiteral("Fout"));
}

// Each help button opens its page on the web: the manual's pages on stables and feed lists,
// and (on the errors page, made with the start's errors) the article on faulty horses.
TEST_F(WelcomeWindow, EveryHelpButtonOpensItsPage)
{
    TfrmWelcome_Child *w = open();
    ASSERT_NE(w, nullptr);
    DesktopUrlRecorder desktop;
    click(w, "btnStablehelp");
    click(w, "btnFeedlistHelp");
    w->SetStartErrors({QStringLiteral("Tinka [Stal A]   Dekdatum onjuist")});
    click(w, "btnErrorHelp");
    const QString manual = preferences().LocalInfofilePath();
    QStringList opened;
    for (const QUrl &url : desktop.opened)
        opened << url.toString();
    EXPECT_EQ(opened, (QStringList{manual + QStringLiteral("/stable"), manual + QStringLiteral("/feed-lists"),
                                   preferences().VendrelArticlesURL(welcometexts::ErrorsArticle)}));
    EXPECT_EQ(messages().texts(), QStringList{});
}

// The window opened without errors is sized for its other pages and has no errors page's
// controls; the errors page shown later is made then, gets the room its text needs, goes with
// Cancel and comes back once with new errors.
TEST_F(WelcomeWindow, TheErrorsPageShownLaterIsWholeAndGoesWithCancel)
{
    mainWindow().resize(1366, 768);
    mainWindow().show();
    TfrmWelcome_Child *w = open();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    QTabWidget *tabs = pages(w);
    const auto errorsShown = [&] { return tabs->isTabVisible(tabs->indexOf(control<QWidget>(w, "tsErrors"))); };
    EXPECT_FALSE(errorsShown());
    EXPECT_EQ(w->findChild<QListWidget *>(QStringLiteral("lbErrors")), nullptr);

    for (const char *round : {"first", "again after Cancel"}) {
        SCOPED_TRACE(round);
        w->SetStartErrors({QStringLiteral("Blesen [Stal A]   Geboortedatum van het veulen ligt na vandaag"),
                           QStringLiteral("Tinka [Stal A]   Dekdatum onjuist")});
        QCoreApplication::processEvents();
        ASSERT_TRUE(errorsShown());
        EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tsErrors"));
        int titled = 0;
        for (int i = 0; i < tabs->count(); ++i)
            titled += tabs->tabText(i) == QStringLiteral("Fout") ? 1 : 0;
        EXPECT_EQ(titled, 1);
        EXPECT_EQ(w->findChildren<QListWidget *>(QStringLiteral("lbErrors")).size(), 1);
        EXPECT_TRUE(control<QWidget>(w, "lbErrors")->isVisible());
        auto *info = control<QLabel>(w, "lblErrorInfo");
        EXPECT_GE(info->height(), info->heightForWidth(info->width())) << "the explanation is cut";
        for (const char *name : {"lblErrorInfo", "lbErrors", "btnCancel", "btnAcceptAllChanges"}) {
            const QWidget *c = control<QWidget>(w, name);
            EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()))) << name << " outside";
        }
        EXPECT_TRUE(QRect(QPoint(0, 0), mainWindow().mdiArea()->viewport()->size()).contains(w->mdiFrame()->geometry()));
        click(w, "btnCancel");
        EXPECT_FALSE(errorsShown());
        EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tsWelcome"));
    }
}

}  // namespace
}  // namespace havrion::test
