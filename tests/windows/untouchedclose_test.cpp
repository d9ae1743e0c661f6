// A window the user opens on what the start read and closes without an edit asks nothing
// and writes nothing, however far the clock moved since the start: no read of a file counts
// as a change, and the change date a file holds stays the one it holds.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/mdichildwindow.h"
#include "widgets/windowmanager.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// How far the clock moves between the start and the window's close.
struct Later {
    const char *name;
    qint64 seconds;
};

void PrintTo(const Later &l, std::ostream *out) { *out << l.name; }

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UntouchedCloseTest : public WindowTest, public ::testing::WithParamInterface<Later> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        messages().records.clear();
    }

    void moveClock() { m_env->fixedClock().set(m_env->fixedClock().now().addSecs(GetParam().seconds)); }

    // The user's double-click on the object's node in the main tree; the window it opened.
    MdiChildWindow *openFromTheTree(QObject &object)
    {
        MainTree &tree = mainTree(&mainWindow());
        const QModelIndex node = tree.registerModel()->indexOf(&object);
        EXPECT_TRUE(node.isValid());
        emit tree.doubleClicked(node);
        QCoreApplication::processEvents();
        auto *window = qobject_cast<MdiChildWindow *>(mainWindow().windowManager().windowOf(object));
        EXPECT_NE(window, nullptr);
        return window;
    }

    // Closes the window as its frame's close button does; true when it closed.
    static bool close(MdiChildWindow *window)
    {
        if (!window || !window->mdiFrame())
            return false;
        const bool closed = window->mdiFrame()->close();
        runDeferredDeletes();
        return closed;
    }

    // Shows every page of the window in turn, as the user clicks through its tabs (a page
    // inside another page with its parent page showing); the pages' names.
    static QStringList lookAtEveryPage(QWidget *window)
    {
        QStringList visited;
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                    continue;
                for (QWidget *page = tabs; page && page != window; page = page->parentWidget()) {
                    QWidget *stack = page->parentWidget();
                    if (auto *outer = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr))
                        outer->setCurrentWidget(page);
                }
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                visited << tabs->widget(i)->objectName();
            }
        }
        return visited;
    }

    QStringList questions() { return messages().texts(QStringLiteral("question")); }

    // File > Afsluiten: the program ends without a question (one would be answered Cancel,
    // which keeps it running).
    void quitAskingNothing()
    {
        messages().answers = {UserMessages::Answer::Cancel};
        control<QAction>(&mainWindow(), "FileExitItem")->trigger();
        EXPECT_FALSE(mainWindow().isVisible());
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
    }

    // "Nieuw paard" on the stable's node and the name typed into the new horse's window, as a
    // new user makes a horse; its window, or null.
    MdiChildWindow *newHorseNamed(const QString &name)
    {
        mainTree(&mainWindow()).selectObject(world().stall);
        const qsizetype before = world().stall->Hester().size();
        QTest::mouseClick(control<QToolButton>(&mainWindow(), "btnNewHorse"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(world().stall->Hester().size(), before + 1);
        if (world().stall->Hester().size() != before + 1)
            return nullptr;
        THest *horse = world().stall->Hester().last();
        auto *window = qobject_cast<MdiChildWindow *>(mainWindow().windowManager().windowOf(*horse));
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        auto *edit = control<QLineEdit>(window, "eNavn");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(horse->Navn(), name);
        return window;
    }

    QString horseFile(const QString &name) const
    {
        return m_env->saveFolder() + QStringLiteral("Stal A/") + name + QLatin1Char('/') + name +
               QStringLiteral(".hvr");
    }
};

TEST_P(UntouchedCloseTest, AHorseOpenedAndClosedUntouchedAsksNothingAndWritesNothing)
{
    for (const QString &name : {QStringLiteral("Blesen"), QStringLiteral("Tinka")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray stored = bytesOf(horseFile(name));
        ASSERT_FALSE(stored.isEmpty());
        moveClock();
        THest *horse = world().horse(name);
        ASSERT_NE(horse, nullptr);
        messages().answers = {UserMessages::Answer::Cancel};
        MdiChildWindow *window = openFromTheTree(*horse);
        moveClock();
        EXPECT_TRUE(close(window));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(bytesOf(horseFile(name)), stored);
        messages().records.clear();
    }
}

// Every page of the window looked at, each in turn as the user clicks through its tabs: what
// a page shows (the meal sheet, the reports, the graphics) is no edit of the horse.
TEST_P(UntouchedCloseTest, AHorseWhosePagesWereOnlyLookedAtAsksNothingAndWritesNothing)
{
    for (const QString &name : {QStringLiteral("Blesen"), QStringLiteral("Tinka")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray stored = bytesOf(horseFile(name));
        ASSERT_FALSE(stored.isEmpty());
        moveClock();
        messages().answers = {UserMessages::Answer::Cancel};
        MdiChildWindow *window = openFromTheTree(*world().horse(name));
        ASSERT_NE(window, nullptr);
        const QStringList visited = lookAtEveryPage(window);
        ASSERT_TRUE(visited.contains(QStringLiteral("tsMealSheet"))) << visited.join(QLatin1Char(' ')).toStdString();
        moveClock();
        EXPECT_TRUE(close(window));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString() << "\npages: "
                                           << visited.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(bytesOf(horseFile(name)), stored);
        messages().records.clear();
    }
    // Nor does the quit.
    quitAskingNothing();
}

// The same for a horse of the second model, in its stable as the start read it: once
// without a ration, once fed and following its stable's meal times (no meals of its own),
// so that the allocation and meal pages are shown too.
TEST_P(UntouchedCloseTest, ASecondModelHorseWhosePagesWereOnlyLookedAtAsksNothing)
{
    for (const bool fed : {false, true}) {
        SCOPED_TRACE(fed ? "fed" : "without a ration");
        ASSERT_TRUE(m_env->restart());
        mainWindow().show();
        TStable *imported = importXmlStable(*m_env);
        ASSERT_NE(imported, nullptr);
        // Weighed, as a horse described in its window is: the definition page gives a horse
        // without weighings its first one when the user leaves it, which is an edit.
        THorse *zwerver = imported->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(zwerver, nullptr);
        zwerver->EditBodyWeights([](TWeights &weights) { weights.Add(windowWorldNow().date().addDays(-30), 480); });
        if (fed) {
            const double kilos[] = {0.05, 8.0, 1.5};
            for (int i = 0; i < 3; ++i)
                zwerver->FeedList().Add(kXmlFeeds[i].number, std::make_unique<TFeedInfo>(kilos[i], kXmlFeeds[i].price));
            ASSERT_EQ(zwerver->NumberOfMeals(), 0);
            ASSERT_GT(imported->NumberOfMeals(), 0);
        }
        ASSERT_TRUE(imported->LagreStallen());
        ASSERT_TRUE(m_env->restart());
        mainWindow().show();
        TStable *weide = importXmlStable(*m_env);
        ASSERT_NE(weide, nullptr);
        // The stable file, which holds its horses (the pages' reports are kept beside it).
        const QString file = weide->StallDirNavn() + QStringLiteral("Weide.xml");
        const QByteArray stored = bytesOf(file);
        ASSERT_FALSE(stored.isEmpty());
        messages().records.clear();
        moveClock();
        messages().answers = {UserMessages::Answer::Cancel};
        MdiChildWindow *window = openFromTheTree(*weide->GetHorse(QStringLiteral("Zwerver")));
        ASSERT_NE(window, nullptr);
        const QStringList visited = lookAtEveryPage(window);
        if (fed) {
            ASSERT_TRUE(visited.contains(QStringLiteral("tsMealSheet"))) << visited.join(QLatin1Char(' ')).toStdString();
        }
        moveClock();
        EXPECT_TRUE(close(window));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString() << "\npages: "
                                           << visited.join(QLatin1Char(' ')).toStdString();
        // Nor does the quit: the stable holds its horses, and nothing of it changed.
        quitAskingNothing();
        EXPECT_EQ(bytesOf(file), stored);
        messages().records.clear();
    }
}

// Saved through its window, the program started again later: the horse read from what the
// save wrote closes unasked too, and the feed list's change date in the file is the one it held.
TEST_P(UntouchedCloseTest, AHorseSavedAndReadAgainLaterClosesUntouchedUnasked)
{
    const QString file = horseFile(QStringLiteral("Blesen"));
    auto listDate = [&file] {
        const QByteArray bytes = bytesOf(file);
        const qsizetype at = bytes.indexOf("\n    EndretDato = ");
        return at < 0 ? QByteArray() : bytes.mid(at, bytes.indexOf('\n', at + 1) - at);
    };
    const QByteArray dateAtStart = listDate();
    ASSERT_FALSE(dateAtStart.isEmpty());

    moveClock();
    MdiChildWindow *window = openFromTheTree(*world().horse(QStringLiteral("Blesen")));
    ASSERT_NE(window, nullptr);
    click(window, "btnSave");
    EXPECT_TRUE(close(window));
    const QByteArray saved = bytesOf(file);
    EXPECT_EQ(listDate(), dateAtStart) << "a save without an edit of the feeds keeps their change date";

    moveClock();
    ASSERT_TRUE(m_env->restart());
    mainWindow().show();
    messages().records.clear();
    moveClock();
    messages().answers = {UserMessages::Answer::Cancel};
    window = openFromTheTree(*world().horse(QStringLiteral("Blesen")));
    moveClock();
    EXPECT_TRUE(close(window));
    EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bytesOf(file), saved);
}

// A horse made as a new user makes one: "Nieuw paard" on the stable, a name, "..." beside the
// breed (which offers the breed's picture) and a breed chosen, saved. Opened again and closed
// at once it asks nothing and its file stays as saved, in the same run and after a restart.
TEST_P(UntouchedCloseTest, ANewHorseGivenABreedThroughItsWindowAndSavedClosesUntouchedUnasked)
{
    MdiChildWindow *window = newHorseNamed(QStringLiteral("Bles"));
    ASSERT_NE(window, nullptr);
    THest *horse = world().stall->Hester().last();

    click(window, "btnBreedHelp");
    ASSERT_TRUE(control<QCheckBox>(window, "cbBrukRasebilde")->isChecked());
    auto *breed = control<QComboBox>(window, "cbbreed");
    ASSERT_GT(breed->count(), 1);
    breed->setFocus();
    QTest::keyClick(breed, Qt::Key_Down);
    ASSERT_FALSE(horse->RaseNavn().isEmpty());
    EXPECT_TRUE(horse->Bildefilnavn().isEmpty() || QFileInfo::exists(horse->Bildefilnavn()))
        << "the horse keeps no picture that is not there: " << horse->Bildefilnavn().toStdString();

    click(window, "btnSave");
    EXPECT_TRUE(close(window));
    const QString file = horseFile(QStringLiteral("Bles"));
    const QByteArray saved = bytesOf(file);
    ASSERT_FALSE(saved.isEmpty());
    messages().records.clear();

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
        if (restarted) {
            // The quit asks to save the stable, which has a horse more; the horse itself
            // asks nothing.
            messages().answers = {UserMessages::Answer::Yes, UserMessages::Answer::Yes};
            // The world counts two horses in its stable; here it holds a third, Bles.
            static_cast<void>(m_env->restart());
            ASSERT_NE(world().stall, nullptr);
            for (const QString &question : questions())
                EXPECT_FALSE(question.startsWith(QStringLiteral("Bles:"))) << question.toStdString();
            mainWindow().show();
            messages().records.clear();
        }
        THest *bles = nullptr;
        for (THest *h : world().stall->Hester())
            if (h->Navn() == QStringLiteral("Bles"))
                bles = h;
        ASSERT_NE(bles, nullptr);
        moveClock();
        messages().answers = {UserMessages::Answer::Cancel};
        window = openFromTheTree(*bles);
        ASSERT_NE(window, nullptr);
        moveClock();
        EXPECT_TRUE(close(window));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(bytesOf(file), saved);
        messages().records.clear();
    }
}

// A horse's own feed list opened on its own and closed untouched asks nothing: for a horse the
// start read, and for one made through the windows and saved, in the same run and after a
// restart.
TEST_P(UntouchedCloseTest, AHorsesOwnFeedListOpenedAndClosedUntouchedAsksNothing)
{
    MdiChildWindow *made = newHorseNamed(QStringLiteral("Bles"));
    ASSERT_NE(made, nullptr);
    click(made, "btnSave");
    EXPECT_TRUE(close(made));
    messages().records.clear();
    const auto horseNamed = [this](const QString &name) -> THest * {
        for (THest *h : world().stall->Hester())
            if (h->Navn() == name)
                return h;
        return nullptr;
    };
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
        if (restarted) {
            // The stable, which holds a horse more, is saved at the quit.
            messages().answers = {UserMessages::Answer::Yes, UserMessages::Answer::Yes};
            static_cast<void>(m_env->restart());
            ASSERT_NE(world().stall, nullptr);
            mainWindow().show();
            messages().records.clear();
        }
        for (const QString &name : {QStringLiteral("Blesen"), QStringLiteral("Bles")}) {
            SCOPED_TRACE(name.toStdString());
            THest *horse = horseNamed(name);
            ASSERT_NE(horse, nullptr);
            const QByteArray stored = bytesOf(horseFile(name));
            ASSERT_FALSE(stored.isEmpty());
            moveClock();
            messages().answers = {UserMessages::Answer::Cancel};
            auto *window = qobject_cast<MdiChildWindow *>(mainWindow().windowManager().open(*horse->ForListe()));
            ASSERT_NE(window, nullptr);
            QCoreApplication::processEvents();
            moveClock();
            EXPECT_TRUE(close(window));
            EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(bytesOf(horseFile(name)), stored);
            messages().records.clear();
        }
    }
}

TEST_P(UntouchedCloseTest, AFeedOnlyViewedInAFeedListAsksNothing)
{
    // Haver is no part of the ration in either list, so that viewing it is all that could tick it.
    for (TForListe *list : {world().feedList, world().stall->ForListe()}) {
        TFor *haver = list->FinnForNodeFraNavn(QStringLiteral("Haver"));
        ASSERT_NE(haver, nullptr);
        haver->SetValgt(false);
    }
    ASSERT_TRUE(world().feedList->writeToFile(world().feedList->GenerateDefaultFileName()));
    ASSERT_TRUE(world().stall->LagreStallen());
    ASSERT_TRUE(m_env->restart());
    mainWindow().show();
    messages().records.clear();

    struct ListCase {
        const char *what;
        TForListe *list;
    };
    const ListCase lists[] = {{"the loose list", world().feedList}, {"the stable's list", world().stall->ForListe()}};
    for (const ListCase &c : lists) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.list, nullptr);
        moveClock();
        messages().answers = {UserMessages::Answer::Cancel};
        MdiChildWindow *window = openFromTheTree(*c.list);
        ASSERT_NE(window, nullptr);
        auto *tree = control<QTreeView>(window, "tvFeeds");
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(doubleClickFeedNode(tree, QStringLiteral("Haver")).isValid());
        QCoreApplication::processEvents();
        auto *editor = control<QWidget>(window, "tsFeedEdit");
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible()) << "the feed is shown in the editor";
        moveClock();
        EXPECT_TRUE(close(window));
        EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
        messages().records.clear();
    }
}

// The guaranty list looked at and used as the source of "Kopie geselecteerd" in another list's
// window is no edit of it: the quit asks nothing for it, and its file is not written (its date
// stays the one it holds). The list copied into is saved by the user.
TEST_P(UntouchedCloseTest, TheGuarantyListCopiedFromAsksNothingAtTheQuit)
{
    TForListe *guaranty = nullptr;
    for (TForListe *list : reg().GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    ASSERT_NE(guaranty, nullptr);
    const QString guarantyFile = guaranty->ForListeFilNavn();
    const QByteArray guarantyStored = bytesOf(guarantyFile);
    messages().answers = {UserMessages::Answer::Cancel};
    ASSERT_NE(openFromTheTree(*guaranty), nullptr);

    MdiChildWindow *window = openFromTheTree(*world().feedList);
    ASSERT_NE(window, nullptr);
    control<QTabWidget>(window, "pcForm")->setCurrentWidget(control<QWidget>(window, "tsFeedlist"));
    control<QTabWidget>(window, "pcFeedlist")->setCurrentWidget(control<QWidget>(window, "tsCopyFeeds"));
    QCoreApplication::processEvents();
    auto *lists = control<QComboBox>(window, "cbFeedLists");
    const int donor = lists->findText(guaranty->ForlisteNavn());
    ASSERT_GE(donor, 0);
    lists->setCurrentIndex(donor);
    emit lists->activated(donor);
    auto *choices = control<QListWidget>(window, "lbFeedChoices");
    ASSERT_GT(choices->count(), 0);
    const QString chosen = choices->item(0)->text();
    choices->item(0)->setSelected(true);
    click(window, "btnCopySelected");
    ASSERT_NE(world().feedList->FinnForNodeFraNavn(chosen), nullptr);
    moveClock();
    control<QAction>(window, "miSaveList")->trigger();

    quitAskingNothing();
    EXPECT_EQ(bytesOf(guarantyFile), guarantyStored);
}

// A feed ticked in a list's window and "Nee" at its close question: the list is as its file
// holds it again, so opening it again and closing it untouched asks nothing, each time.
TEST_P(UntouchedCloseTest, AListWhoseChangesWereRefusedAtTheCloseAsksNothingWhenOpenedAgain)
{
    TForListe *guaranty = nullptr;
    for (TForListe *list : reg().GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    ASSERT_NE(guaranty, nullptr);
    struct ListCase {
        const char *what;
        TForListe *list;
    };
    const ListCase lists[] = {{"the guaranty list", guaranty}, {"the user's saved list", world().feedList}};
    for (const ListCase &c : lists) {
        SCOPED_TRACE(c.what);
        const QString file = c.list->ForListeFilNavn();
        const QByteArray stored = bytesOf(file);
        ASSERT_FALSE(stored.isEmpty());
        messages().records.clear();
        MdiChildWindow *window = openFromTheTree(*c.list);
        ASSERT_NE(window, nullptr);
        auto *tree = control<QTreeView>(window, "tvFeeds");
        ASSERT_NE(tree, nullptr);
        const QString feed = c.list->GetFor(0)->Fornavn();
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, feed, 1,
                                                           Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << feed.toStdString();
        emit tree->clicked(found.first());
        moveClock();
        messages().answers = {UserMessages::Answer::No};
        EXPECT_TRUE(close(window));
        ASSERT_EQ(questions().size(), 1) << "the tick is asked about";
        EXPECT_TRUE(questions().first().startsWith(c.list->ForlisteNavn() + QStringLiteral(": ")))
            << questions().first().toStdString();
        for (int again = 1; again <= 2; ++again) {
            SCOPED_TRACE(again);
            messages().records.clear();
            moveClock();
            messages().answers = {UserMessages::Answer::Cancel};
            window = openFromTheTree(*c.list);
            ASSERT_NE(window, nullptr);
            moveClock();
            EXPECT_TRUE(close(window));
            EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(bytesOf(file), stored);
    }
    quitAskingNothing();
}

TEST_P(UntouchedCloseTest, AStableOpenedAndClosedUntouchedAsksNothing)
{
    const QString file = m_env->saveFolder() + QStringLiteral("Stal A/Stal A.hvs");
    const QByteArray stored = bytesOf(file);
    moveClock();
    messages().answers = {UserMessages::Answer::Cancel};
    MdiChildWindow *window = openFromTheTree(*world().stall);
    moveClock();
    EXPECT_TRUE(close(window));
    EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bytesOf(file), stored);
}

INSTANTIATE_TEST_SUITE_P(ClockMoves, UntouchedCloseTest,
                         ::testing::Values(Later{"AnHourLater", 3600}, Later{"TheNextDay", 24 * 3600 + 60}),
                         [](const ::testing::TestParamInfo<Later> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test
