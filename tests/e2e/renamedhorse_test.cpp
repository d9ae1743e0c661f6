// A horse renamed in its window and never saved under the new name: the rename moves its
// file and then its folder at once, while the horse file still holds the old name. The
// session is lost before any save (the program killed after the rename or between its two
// moves, or the window's close question cancelled and then the program killed): the next
// start shows the horse once, under one name, with its data, and no second, empty or
// unreadable horse. A stable's rename moves its file and folder the same way.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <cstdlib>

#include "e2e/runningprogram.h"
#include "foundation/vekt.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "widgets/windowmanager.h"
#include "windows/welcome/frmwelcome_child.h"
#include "support/testenv.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// Set for the child run: the test folder of the run that started it.
constexpr char kParentRoot[] = "HAVRION_RENAMED_HORSE_PARENT_ROOT";

const QString kStable = QStringLiteral("Stal Noord");
const QString kOldName = QStringLiteral("Blesen");
const QString kNewName = QStringLiteral("Storm");
constexpr double kWeighed = 545;

// A run over the documents folder as it is: the fixed clock, the Dutch locale and scripted
// messages (FreshRun without emptying the folder).
struct KeptRun {
    KeptRun() { setClock(&clock); }
    ~KeptRun() { setClock(nullptr); }
    KeptRun(const KeptRun &) = delete;
    KeptRun &operator=(const KeptRun &) = delete;

    LocaleScope locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock clock{kNow};
    ScriptedMessages messages;
};

// The child run works in the folders of the run that started it.
void useFoldersOf(const QString &root)
{
    const QByteArray base = root.toLocal8Bit();
    qputenv("HOME", base + "/home");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_DOCUMENTS_DIR", base + "/home/Documents");
}

QWidget *openHorseWindow(Tmainform &form, THest *horse)
{
    MainTree &tree = mainTree(&form);
    tree.OpenNode(tree.registerModel()->indexOf(horse));
    QWidget *window = form.windowManager().windowOf(*horse);
    if (window)
        window->parentWidget()->showMaximized();
    QApplication::processEvents();
    return window;
}

// The user's first run: a new stable and in it a horse named and weighed in its window,
// saved; then the program is left through its Exit. The horse's folder in *folder.
void makeTheHorse(QString *folder)
{
    DutchFreshRun run;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();
    click(form.welcomeWindow(), "btnNewStable");
    ASSERT_EQ(program.reg().Staller().size(), 1);
    TStall *stall = program.reg().Staller().first();
    QAbstractItemModel *tree = mainTree(&form).model();
    ASSERT_TRUE(tree->setData(mainTree(&form).registerModel()->indexOf(stall), kStable, Qt::EditRole));
    mainTree(&form).selectObject(stall);
    QTest::mouseClick(control<QToolButton>(&form, "btnNewHorse"), Qt::LeftButton);
    ASSERT_EQ(stall->Hester().size(), 1);
    THest *horse = stall->Hester().first();
    QWidget *window = openHorseWindow(form, horse);
    ASSERT_NE(window, nullptr);

    auto *name = control<QLineEdit>(window, "eNavn");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, kOldName);
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(horse->Navn(), kOldName);

    QWidget *weights = control<QWidget>(window, "tsVekt");
    showPageChain(weights, window);
    QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
    QApplication::processEvents();
    auto *weight = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(weight, nullptr);
    weight->selectAll();
    QTest::keyClicks(weight, QString::number(kWeighed));
    QTest::keyClick(weight, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(horse->Vekt(), kWeighed);
    click(window, "btnSave");
    ASSERT_TRUE(QFileInfo(horse->Hestedir() + horse->HorseObjectFilename()).isFile());
    *folder = horse->Hestedir();

    run.messages.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    control<QAction>(&form, "FileExitItem")->trigger();
    ASSERT_FALSE(form.isVisible());
}

// The child run: the program started again, the horse's window opened and the new name
// typed into its name field; then (when asked) the window's close is cancelled, and the
// process is killed. It ends with a code of its own when a step goes otherwise.
void renameAndLoseTheSession(bool cancelClose)
{
    KeptRun run;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    if (!program.ok())
        std::_Exit(10);
    Tmainform &form = program.main();
    TStall *stall = program.reg().LeverStallNode(kStable);
    if (!stall || stall->Hester().size() != 1)
        std::_Exit(11);
    THest *horse = stall->Hester().first();
    QWidget *window = openHorseWindow(form, horse);
    if (!window)
        std::_Exit(12);
    const QString oldFolder = horse->Hestedir();
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("eNavn"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, kNewName);
    QTest::keyClick(name, Qt::Key_Return);
    QApplication::processEvents();
    if (horse->Navn() != kNewName || QFileInfo::exists(oldFolder))
        std::_Exit(13);
    if (cancelClose) {
        run.messages.answers = {Answer::Cancel};
        window->parentWidget()->close();
        QApplication::processEvents();
        if (run.messages.texts(QStringLiteral("question")).isEmpty() || !window->isVisible())
            std::_Exit(14);
    }
    std::raise(SIGKILL);
}

// How the session is lost.
enum class Loss {
    Killed,                // killed after the rename
    CloseCancelledKilled,  // the window's close question cancelled, then killed
    KilledBetweenMoves,    // killed while renaming: the file has its new name, the folder not yet
    StableKilledBetweenMoves,  // the same while renaming the horse's stable
};

struct LostSession {
    const char *name;
    Loss loss;
    const char *shownName;  // the name the next start shows
};

void PrintTo(const LostSession &c, std::ostream *os) { *os << c.name; }

class HorseRenamedBeforeASave : public ::testing::TestWithParam<LostSession> {};

TEST_P(HorseRenamedBeforeASave, ComesBackOnceUnderOneNameWithItsData)
{
    const QString parentRoot = qEnvironmentVariable(kParentRoot);
    QString folder;
    if (!parentRoot.isEmpty())
        useFoldersOf(parentRoot);
    else
        ASSERT_NO_FATAL_FAILURE(makeTheHorse(&folder));

    const Loss loss = GetParam().loss;
    if (loss == Loss::KilledBetweenMoves) {
        // The rename moves the horse file first, then the folder: cut off between the two, the
        // old folder holds the file under the new name.
        ASSERT_TRUE(folder.endsWith(QLatin1Char('/') + kOldName + QLatin1Char('/'))) << folder.toStdString();
        ASSERT_TRUE(QFile::rename(folder + kOldName + QStringLiteral(".hvr"), folder + kNewName + QStringLiteral(".hvr")));
    } else if (loss == Loss::StableKilledBetweenMoves) {
        const QString stableFolder = QFileInfo(folder + QStringLiteral("..")).canonicalFilePath() + QLatin1Char('/');
        ASSERT_TRUE(stableFolder.endsWith(QLatin1Char('/') + kStable + QLatin1Char('/'))) << stableFolder.toStdString();
        ASSERT_TRUE(QFile::rename(stableFolder + kStable + QStringLiteral(".hvs"),
                                  stableFolder + QStringLiteral("Stal Zuid.hvs")));
    } else {
        qputenv(kParentRoot, testRoot().toLocal8Bit());
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(renameAndLoseTheSession(loss == Loss::CloseCancelledKilled), ::testing::KilledBySignal(SIGKILL),
                    "");
        qunsetenv(kParentRoot);
    }
    const QString shown = QString::fromLatin1(GetParam().shownName);

    KeptRun run;
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    TStall *stall = again.reg().LeverStallNode(kStable);
    ASSERT_NE(stall, nullptr);
    QStringList names;
    for (const THest *horse : stall->Hester())
        names << horse->Navn();
    ASSERT_EQ(names, QStringList{shown});
    const THest *horse = stall->Hester().first();
    ASSERT_GT(horse->VektListe()->count(), 0);
    EXPECT_EQ(horse->Vekt(), kWeighed);
    EXPECT_TRUE(run.messages.texts(QStringLiteral("error")).isEmpty())
        << run.messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(run.messages.texts(QStringLiteral("warning")).isEmpty())
        << run.messages.texts().join(QLatin1Char('|')).toStdString();
    // On disk one horse folder, under the name shown, whose file carries that name.
    const QDir stableFolder(stall->StallDirNavn());
    EXPECT_EQ(stableFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{shown});
    EXPECT_EQ(QDir(stableFolder.filePath(shown)).entryList({QStringLiteral("*.hvr")}, QDir::Files),
              QStringList{shown + QStringLiteral(".hvr")});
}

INSTANTIATE_TEST_SUITE_P(SessionLost, HorseRenamedBeforeASave,
                         ::testing::Values(LostSession{"Killed", Loss::Killed, "Storm"},
                                           LostSession{"CloseCancelledThenKilled", Loss::CloseCancelledKilled, "Storm"},
                                           LostSession{"KilledBetweenTheMoves", Loss::KilledBetweenMoves, "Blesen"},
                                           LostSession{"StableKilledBetweenTheMoves", Loss::StableKilledBetweenMoves,
                                                       "Blesen"}),
                         [](const ::testing::TestParamInfo<LostSession> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test
