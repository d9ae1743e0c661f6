// Kilos typed into the allocation table of the horse window, as the user types them:
// every amount typed and ended with Enter is the feed's amount, is shown, and is what the
// window's save writes, also when the same cell is typed into again; an amount still in
// its open cell when the program quits or the window closes is what the close question
// asks about.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "horses/hest.h"
#include "horses/hestberegning.h"
#include "horses/stall.h"
#include "foundation/windowopening.h"
#include "shell/mainwindow.h"
#include "support/eventually.h"
#include "widgets/spinbuttons.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// How the user gets back to the cell typed into before.
enum class BackTo { Click, UpKey, Stay };  // Stay: Enter leaves it current

struct RetypeCase {
    const char *name;
    const char *feed;
    BackTo back;
    const char *first, *second;  // typed, each ended with Enter
    double kg;                   // the feed's amount after the second
    const char *shown;           // what the cell shows then
    bool only = false;           // the horse's only feed
};
void PrintTo(const RetypeCase &c, std::ostream *os) { *os << c.name; }

// Blesen's window on the allocation page, opened as the user opens it, and the user's
// clicks and keys in its amount table.
class HorseAllocationTypingTestBase : public WindowTest {
protected:
    QAbstractItemView *openGrid()
    {
        m_window = horseWindowPage(*m_env, "tsAllocateFeed");
        if (!m_window)
            return nullptr;
        QApplication::setActiveWindow(&mainWindow());
        QCoreApplication::processEvents();
        return m_window->findChild<QAbstractItemView *>(QStringLiteral("otAllocations"));
    }

    static void clickCell(QAbstractItemView *grid, const QModelIndex &cell)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }

    // Types into the grid as the user does (the first key opens the cell's editor) and ends
    // with Enter.
    static void typeAndEnter(QAbstractItemView *grid, const QString &text)
    {
        for (const QChar c : text) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
            QTest::keyClick(to, c.toLatin1());
        }
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
        QTest::keyClick(to, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    TfrmHorseInfo *m_window = nullptr;
};

class HorseAllocationTypingTest : public HorseAllocationTypingTestBase,
                                  public ::testing::WithParamInterface<RetypeCase> {};

TEST_P(HorseAllocationTypingTest, TheSecondAmountTypedIntoACellIsStoredShownAndSaved)
{
    const RetypeCase &c = GetParam();
    THest *horse = world().horse(QStringLiteral("Blesen"));
    if (c.only)
        for (TFor *other : horse->ForListe()->Liste())
            if (other->Fornavn() != QLatin1String(c.feed))
                horse->ForListe()->Remove(other);
    QAbstractItemView *grid = openGrid();
    ASSERT_NE(grid, nullptr);
    TFor *feed = horse->ForListe()->FinnForNodeFraNavn(QLatin1String(c.feed));
    ASSERT_NE(feed, nullptr);
    const QModelIndex cell = grid->model()->index(horse->ForListe()->NodeNr(feed), 1);

    clickCell(grid, cell);
    ASSERT_EVENTUALLY(grid->currentIndex() == cell);
    typeAndEnter(grid, QLatin1String(c.first));
    // Enter moves on (from the only row to itself).
    if (c.back == BackTo::Click)
        clickCell(grid, cell);
    else if (c.back == BackTo::UpKey)
        QTest::keyClick(grid, Qt::Key_Up);
    ASSERT_EVENTUALLY(grid->currentIndex() == cell);
    typeAndEnter(grid, QLatin1String(c.second));

    EXPECT_DOUBLE_EQ(feed->TildeltKg(), c.kg);
    EXPECT_EQ(grid->model()->data(cell, Qt::DisplayRole).toString(), QLatin1String(c.shown));
    // The window's save writes it: the program started again reads it.
    QTest::mouseClick(control<QPushButton>(m_window, "btnSave"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_env->restart());
    const THest *stored = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(stored, nullptr);
    const TFor *storedFeed = stored->ForListe()->FinnForNodeFraNavn(QLatin1String(c.feed));
    ASSERT_NE(storedFeed, nullptr);
    EXPECT_DOUBLE_EQ(storedFeed->TildeltKg(), c.kg);
}

const RetypeCase kRetypeCases[] = {
    {"HayClickedAgain", "Weidehooi", BackTo::Click, "5", "6", 6.0, "6,00"},
    {"HayUpAgain", "Weidehooi", BackTo::UpKey, "5", "7", 7.0, "7,00"},
    {"OatsClickedAgain", "Haver", BackTo::Click, "2", "3", 3.0, "3,00"},
    {"MineralsInGramsClickedAgain", "Mineralenmix", BackTo::Click, "150", "250", 0.25, "250,00"},
    {"OnlyFeedTypedAgain", "Weidehooi", BackTo::Stay, "5", "6", 6.0, "6,00", true},
};

INSTANTIATE_TEST_SUITE_P(Cells, HorseAllocationTypingTest, ::testing::ValuesIn(kRetypeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// How the user ends the program or the window while a cell's editor is open.
enum class Quit { FileMenu, MainCloseBox, WindowCloseBox };

struct OpenEditorCase {
    const char *name;
    Quit quit;
    UserMessages::Answer answer;
    double kg;  // the hay's amount the next start reads
};
void PrintTo(const OpenEditorCase &c, std::ostream *os) { *os << c.name; }

class HorseAllocationOpenEditorTest : public HorseAllocationTypingTestBase,
                                      public ::testing::WithParamInterface<OpenEditorCase> {};

// 6 kg typed over the hay's 8 kg and the cell left open: the close question asks for the
// horse, Yes saves the 6 kg and No keeps the 8 kg the file holds; the program or window
// closes with nothing of the horse used after the window let it go.
TEST_P(HorseAllocationOpenEditorTest, TheTypedAmountIsAskedForAndTheCloseEnds)
{
    const OpenEditorCase &c = GetParam();
    THest *horse = world().horse(QStringLiteral("Blesen"));
    QAbstractItemView *grid = openGrid();
    ASSERT_NE(grid, nullptr);
    TFor *hay = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
    ASSERT_DOUBLE_EQ(hay->TildeltKg(), 8.0);
    const QModelIndex cell = grid->model()->index(horse->ForListe()->NodeNr(hay), 1);
    clickCell(grid, cell);
    ASSERT_EVENTUALLY(grid->currentIndex() == cell);
    QTest::keyClick(grid, Qt::Key_6);
    ASSERT_NE(grid->indexWidget(cell), nullptr) << "the cell's editor is open";

    messages().answers = {c.answer};
    switch (c.quit) {
    case Quit::FileMenu: control<QAction>(&mainWindow(), "FileExitItem")->trigger(); break;
    case Quit::MainCloseBox: mainWindow().close(); break;
    case Quit::WindowCloseBox: m_window->parentWidget()->close(); break;
    }
    QCoreApplication::processEvents();
    runDeferredDeletes();
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{CloseQuestionText(QStringLiteral("Blesen"))});
    if (c.quit == Quit::WindowCloseBox)
        EXPECT_EQ(HorseWindowOf(horse), nullptr);
    else
        EXPECT_FALSE(mainWindow().isVisible());

    ASSERT_TRUE(m_env->restart());
    const THest *stored = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(stored, nullptr);
    EXPECT_DOUBLE_EQ(stored->ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->TildeltKg(), c.kg);
}

const OpenEditorCase kOpenEditorCases[] = {
    {"FileMenuYes", Quit::FileMenu, UserMessages::Answer::Yes, 6.0},
    {"FileMenuNo", Quit::FileMenu, UserMessages::Answer::No, 8.0},
    {"MainCloseBoxYes", Quit::MainCloseBox, UserMessages::Answer::Yes, 6.0},
    {"WindowCloseBoxYes", Quit::WindowCloseBox, UserMessages::Answer::Yes, 6.0},
    {"WindowCloseBoxNo", Quit::WindowCloseBox, UserMessages::Answer::No, 8.0},
};

INSTANTIATE_TEST_SUITE_P(Closes, HorseAllocationOpenEditorTest, ::testing::ValuesIn(kOpenEditorCases),
                         [](const auto &info) { return std::string(info.param.name); });


// The second-generation window shares the allocation page: 6 kg typed over Zwerver's 8 kg
// of hay and left open at the quit is in the horse when its window asks, and the quit ends.
TEST_F(HorseAllocationTypingTestBase, TheSecondGenerationWindowAsksForTheOpenCellsAmountAtTheQuit)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsAllocateFeed");
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(&mainWindow());
    QCoreApplication::processEvents();
    THorse *horse = reg().XmlStables().last()->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(horse, nullptr);
    auto *grid = window->findChild<QAbstractItemView *>(QStringLiteral("otAllocations"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex cell = grid->model()->index(0, 1);
    ASSERT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), QStringLiteral("Hooi"));
    clickCell(grid, cell);
    ASSERT_EVENTUALLY(grid->currentIndex() == cell);
    QTest::keyClick(grid, Qt::Key_6);
    ASSERT_NE(grid->indexWidget(cell), nullptr) << "the cell's editor is open";

    messages().answers = {UserMessages::Answer::Yes, UserMessages::Answer::Yes};
    control<QAction>(&mainWindow(), "FileExitItem")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(messages().texts(QStringLiteral("question")).value(0), CloseQuestionText(QStringLiteral("Zwerver")));
    EXPECT_DOUBLE_EQ(horse->FeedList().GetInfo(kXmlFeeds[1].number)->Kilo(), 6.0);
}

// A step on the allocation page that shows the ration profile brings its window forward
// over another horse's window opened since, as it lies (maximised here, and so it stays). A
// change of the horse made elsewhere is shown where the window lies, behind the one in use.
TEST_F(HorseAllocationTypingTestBase, AKiloStepBringsTheWindowForwardAsItLies)
{
    ASSERT_NE(openGrid(), nullptr);
    QMdiSubWindow *blesen = m_window->mdiFrame();
    ASSERT_NE(blesen, nullptr);
    THest *tinka = world().horse(QStringLiteral("Tinka"));
    tinka->OpprettfrmHorseInfo();
    QCoreApplication::processEvents();
    QMdiArea *area = blesen->mdiArea();
    QMdiSubWindow *inUse = area->activeSubWindow();
    ASSERT_NE(inUse, blesen);
    THest *horse = world().horse(QStringLiteral("Blesen"));
    TFor *hay = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
    ASSERT_NE(hay, nullptr);
    hay->SetTildeltKg(hay->TildeltKg() + 1.0);
    ASSERT_EVENTUALLY(horse->Beregning().Gyldig());
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), inUse);
    auto *spinner = control<TSpinButtons>(m_window, "Spinner");
    ASSERT_NE(spinner, nullptr);
    spinner->upButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), blesen);
    EXPECT_TRUE(blesen->isMaximized());
}

}  // namespace
}  // namespace havrion::test
