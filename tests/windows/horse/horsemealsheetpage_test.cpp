/*
 * Tests the meal sheet, where a feed's daily amount is split over the meals, and the nutrient
 * graphics and diet help of the same horse window. The meal sheet tests mostly start with
 * mealSheet, which opens the page and sets m_feeds and m_meals; activate needs m_meals to be set.
 * A button, spinner or typed amount works on the active row, and the outcome is read from the feed
 * object and from the two tables, which show the same feeds row by row. The graphics tests open
 * their page directly and judge a picture by its size. Shop mode is a global switch that the test
 * using it has to turn off again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/labeltext.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/mealsheet.h"
#include "horses/nutrientgraphics.h"
#include "horses/stall.h"
#include "widgets/spinbuttons.h"
#include "windows/common/reportview.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horsenutrientgraphicspage.h"
#include "windows/shop/shophorsewindow.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion::test {
namespace {

// The row numbers used with feed are also the rows of both tables. In this world they are 0 for
// the hay, 1 for the oats and 2 for the mineral mix.
class MealSheetPageTest : public WindowTest {
protected:
    // The horse is looked up by name on each call, so no pointer to it is kept in the fixture.
    THest *blesen() { return world().horse(QStringLiteral("Blesen")); }
    TFor *feed(int row) { return blesen()->ForListe()->GetFor(row); }

    // Blesen's window on its meal sheet.
    TfrmHorseInfo *mealSheet()
    {
        TfrmHorseInfo *window = horseWindowPage(*m_env, "tsMealSheet");
        if (!window)
            return nullptr;
        // The tables belong to the window, so these pointers are valid only as long as it is open.
        m_feeds = control<QTableView>(window, "otFeeds");
        m_meals = control<QTableView>(window, "otMealSheet");
        return window;
    }
    QString cell(QTableView *table, int row, int column)
    {
        return table->model()->index(row, column).data().toString();
    }
    // The current cell carries two choices: its row is the feed that the buttons work on, its
    // column the meal that receives the amount.
    void activate(int row, int column) { m_meals->setCurrentIndex(m_meals->model()->index(row, column)); }

    QTableView *m_feeds = nullptr;
    QTableView *m_meals = nullptr;
};

TEST_F(MealSheetPageTest, TheSheetShowsEveryFeedOverTheStablesMeals)
{
    TfrmHorseInfo *window = mealSheet();
    ASSERT_TRUE(window);
    // The horse takes the stable's four meals, every feed wholly undistributed.
    EXPECT_EQ(blesen()->HestNoMeals(), 4);
    ASSERT_EQ(m_feeds->model()->rowCount(), 3);
    ASSERT_EQ(m_meals->model()->columnCount(), 4);
    EXPECT_EQ(m_meals->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Voedering 1"));
    EXPECT_EQ(m_feeds->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Niet gegeven"));
    EXPECT_EQ(cell(m_feeds, 0, 0), QStringLiteral("Weidehooi"));
    // The expected text is made from the feed itself, so the cell is compared with the horse's
    // data and not with a fixed amount.
    EXPECT_EQ(cell(m_feeds, 0, 1), UndistributedText(*feed(0)));
    EXPECT_EQ(cell(m_feeds, 2, 2), QStringLiteral("    g"));  // the mineral mix in grams
    // The split is kept as one string per meal, and an untouched meal holds "0".
    EXPECT_EQ(feed(0)->Fordeling(), QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(control<QPushButton>(window, "btnFordelLikt")->isEnabled());
    EXPECT_TRUE(control<QLabel>(window, "lblMealTimes")->text().startsWith(QStringLiteral("Aantal maaltijden: 4")));
    // The tables keep the same active row.
    activate(1, 2);
    EXPECT_EQ(m_feeds->currentIndex().row(), 1);
    m_feeds->setCurrentIndex(m_feeds->model()->index(2, 1));
    // Only the row is carried over. The meal table was left at row 1, column 2, and after the feed
    // table moves to row 2 it stands at row 2, still in column 2.
    EXPECT_EQ(m_meals->currentIndex().row(), 2);
    EXPECT_EQ(m_meals->currentIndex().column(), 2);
}

TEST_F(MealSheetPageTest, ButtonsSplitGiveAndResetTheActiveFeed)
{
    TfrmHorseInfo *window = mealSheet();
    ASSERT_TRUE(window);
    // Taken before the split, as the reference for the equal shares here and for the undistributed
    // rest after the reset.
    const double hay = feed(0)->TildeltKg();
    activate(0, 0);
    click(window, "btnFordelLikt");
    // Four meals share the day equally, so a day of 6 kg would give 1.5 kg to each.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(feed(0)->ForFordeling()[size_t(i)], hay / 4);
    EXPECT_EQ(feed(0)->Ufordelt(), 0.0);
    EXPECT_EQ(m_meals->currentIndex().row(), 1);  // on to the next feed
    EXPECT_EQ(cell(m_meals, 0, 3), QLocale().toString(hay / 4, 'f', 2));

    // The rest of the oats to the third meal.
    activate(1, 2);
    // Nothing of the oats has been given yet, so the rest is the whole daily amount and all of it
    // lands in column 2.
    click(window, "btnGiResten");
    EXPECT_DOUBLE_EQ(feed(1)->ForFordeling()[2], feed(1)->TildeltKg());
    EXPECT_EQ(m_meals->currentIndex().row(), 2);
    // The button has moved on to the next feed, so the oats are made active again. With nothing
    // left to give, both ways of giving are switched off.
    activate(1, 2);
    EXPECT_FALSE(control<QPushButton>(window, "btnGiResten")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(window, "btnFordelLikt")->isEnabled());

    // Reset: every meal "0", the whole day undistributed.
    activate(0, 0);
    // The split had left the hay with no rest. The reset returns the whole day to the
    // undistributed amount, and that makes the split button usable again.
    click(window, "btnNullstill");
    EXPECT_EQ(feed(0)->Fordeling(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(feed(0)->Ufordelt(), hay);
    EXPECT_TRUE(control<QPushButton>(window, "btnFordelLikt")->isEnabled());
}

TEST_F(MealSheetPageTest, TheSpinnerAndTypedAmountsStayWithinTheDay)
{
    TfrmHorseInfo *window = mealSheet();
    ASSERT_TRUE(window);
    auto *spinner = control<TSpinButtons>(window, "OvcSpinner1");
    // The oats (a concentrate): one step of 0.1 kg into the second meal.
    activate(1, 1);
    // The signal is emitted directly, as a press on the spinner would do, and acts on the active
    // cell.
    emit spinner->upClicked();
    EXPECT_NEAR(feed(1)->ForFordeling()[1], 0.1, 1e-12);
    EXPECT_TRUE(feed(1)->Fordeling()[1].contains(QStringLiteral("0.10")));
    // The first step down goes from 0.1 back to 0, the second would lead to -0.1 and is held at 0.
    // The undistributed amount must then equal the full day again, not more.
    emit spinner->downClicked();
    emit spinner->downClicked();
    EXPECT_EQ(feed(1)->ForFordeling()[1], 0.0);  // never below 0
    EXPECT_NEAR(feed(1)->Ufordelt(), feed(1)->TildeltKg(), 1e-12);

    // Typed into the cell: more than the day is held to the day.
    const QModelIndex typedCell = m_meals->model()->index(0, 0);
    m_meals->setFocus();
    m_meals->setCurrentIndex(typedCell);
    m_meals->edit(typedCell);
    // indexWidget gives the editor that edit has just opened in the cell; without an open editor
    // there is none and the cast gives null.
    auto *editor = qobject_cast<QDoubleSpinBox *>(m_meals->indexWidget(typedCell));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("nf_MealSheet"));
    EXPECT_EQ(editor->minimum(), 0.0);  // nothing below 0 is taken
    // The present amount is selected so that "99" replaces it instead of being added to its
    // digits.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("99"));
    QTest::keyClick(editor, Qt::Key_Return);
    // A Qt item delegate commits on Return through a queued call, so the feed has its new amount
    // only after the events have run.
    QCoreApplication::processEvents();
    // The typed 99 is more than the hay's day, so the meal gets the daily amount and the rest
    // becomes exactly 0.
    EXPECT_DOUBLE_EQ(feed(0)->ForFordeling()[0], feed(0)->TildeltKg());
    EXPECT_EQ(feed(0)->Ufordelt(), 0.0);
    // The feed table has to follow the change too. Its text is turned back into a number, so the
    // way a zero is written does not matter.
    EXPECT_EQ(TextToFloat(cell(m_feeds, 0, 1)), 0.0);
}

TEST_F(MealSheetPageTest, ClosingTheFeedChoiceCutsTheTablesUntilTheSheetIsFilledAgain)
{
    TfrmHorseInfo *window = mealSheet();
    ASSERT_TRUE(window);
    ASSERT_EQ(m_meals->model()->rowCount(), 3);
    auto *choice = window->findChild<HorseFeedChoicePage *>();
    ASSERT_TRUE(choice);
    // Emitted by hand, as if the user had finished choosing feeds. The meal sheet stays the page
    // in view, so nothing refills the tables yet.
    emit choice->choiceClosed();
    EXPECT_EQ(m_meals->model()->rowCount(), 1);
    EXPECT_EQ(m_feeds->model()->rowCount(), 1);
    // Another page is shown first, because the sheet is filled on being entered and a page already
    // in view would not be entered again.
    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsForplan")), window);
    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsMealSheet")), window);
    EXPECT_EQ(m_meals->model()->rowCount(), 3);
}

TEST_F(MealSheetPageTest, TheMealChartIsShownAndTheFeedingBoardWritten)
{
    TfrmHorseInfo *window = mealSheet();
    ASSERT_TRUE(window);
    EXPECT_FALSE(control<QWidget>(window, "paMealSheetBrowser")->isVisible());
    click(window, "btnShowWB");
    EXPECT_TRUE(control<QWidget>(window, "paMealSheetBrowser")->isVisible());
    EXPECT_FALSE(control<QLabel>(window, "imgMealSheet")->pixmap().isNull());
    // Showing the chart also writes the horse's file number 4 to disk.
    EXPECT_TRUE(QFile::exists(blesen()->PathHorseInfoFileName(4)));
    // A change hides the chart again.
    activate(0, 0);
    // The split changes the amounts that the chart was drawn from, so the chart is taken away
    // rather than left showing old figures.
    click(window, "btnFordelLikt");
    EXPECT_FALSE(control<QWidget>(window, "paMealSheetBrowser")->isVisible());
}

TEST_F(MealSheetPageTest, TheStableMealTimesButtonSavesClosesAndOpensTheStable)
{
    TfrmHorseInfo *window = mealSheet();
    ASSERT_TRUE(window);
    // The QPointer becomes null when the window is deleted. The plain pointer would then dangle,
    // so it is not used after the click.
    QPointer<TfrmHorseInfo> open(window);
    activate(0, 0);
    click(window, "btnFordelLikt");
    click(window, "btnStableFeedingHours");
    // The window goes away some time after the click, not within it, so the test waits for it.
    ASSERT_EVENTUALLY(!open);
    // Saved before it closed: the stored split is the one just made.
    std::unique_ptr<THest> stored = LoadHorseFile(blesen()->Hestedir() + blesen()->HorseObjectFilename()).take();
    ASSERT_TRUE(stored);
    // The stored horse is a second object read from disk, compared with the one still in memory.
    // Equal splits show that the file was written after the split was made.
    EXPECT_EQ(stored->ForListe()->GetFor(0)->Fordeling(), feed(0)->Fordeling());
    EXPECT_TRUE(OpenedWindow(*world().stall));
}

// ---- Nutrient graphics -------------------------------------------------------------------

TEST_F(MealSheetPageTest, GrafikkShowsTheRationGraphicAndADoubleClickTheDietHelp)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsForplan");
    ASSERT_TRUE(window);
    click(window, "btnGrafikk");
    auto *foring = control<QTabWidget>(window, "pcForing");
    auto *graphs = control<QTabWidget>(window, "pcNutrientGraph");
    EXPECT_EQ(foring->currentWidget()->objectName(), QStringLiteral("tsNutrientGraphics"));
    EXPECT_EQ(graphs->currentWidget()->objectName(), QStringLiteral("tsForplanSoyler"));
    const QPixmap supply = control<QLabel>(window, "imgArk")->pixmap();
    EXPECT_EQ(supply.size(), QSize(kSupplyGraphicWidth, kSupplyGraphicHeight));
    // The contribution picture sits on a tab of its own, which is brought into view before its
    // label is read.
    graphs->setCurrentWidget(control<QWidget>(window, "tsNutrientContribution"));
    EXPECT_EQ(control<QLabel>(window, "imgark2")->pixmap().size(),
              QSize(kContributionGraphicWidth, kContributionGraphicHeight));

    // Back to the ration page; a double-click on its first nutrient line.
    showPageChain(control<QWidget>(window, "tsForplan"), window);
    auto *lines = control<QListWidget>(window, "vlbGetNutrientInfo");
    ASSERT_GT(lines->count(), 0);
    // The signal stands in for a real double-click, which would need the position of the line on
    // the screen.
    emit lines->itemDoubleClicked(lines->item(0));
    EXPECT_EQ(foring->currentWidget()->objectName(), QStringLiteral("tsNutrientGraphics"));
    EXPECT_EQ(graphs->currentWidget()->objectName(), QStringLiteral("tsDiethelp"));
    EXPECT_TRUE(control<QWidget>(window, "paNutrientInfo")->isVisible());
    auto *help = control<TReportView>(window, "wbNutrientInfo");
    EXPECT_TRUE(help->browser()->source().toLocalFile().endsWith(QStringLiteral("nutrientinfo.html")));
    const QString first = control<QListWidget>(window, "vlbNutrients")->item(0)->text();
    // The line double-clicked was the first, so the title of the help has to match the start of
    // the first nutrient in the list.
    EXPECT_TRUE(first.startsWith(control<QGroupBox>(window, "grbNutrientInfo")->title()));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Bijdrage aan totale hoeveelheid")));

    // Other nutrients from the help file.
    click(window, "btnAndrestoffer");
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Info over andere")));
    // Choosing the diet-help tab again hides the help.
    graphs->setCurrentWidget(control<QWidget>(window, "tsForplanSoyler"));
    graphs->setCurrentWidget(control<QWidget>(window, "tsDiethelp"));
    EXPECT_FALSE(control<QWidget>(window, "paNutrientInfo")->isVisible());
}

TEST_F(MealSheetPageTest, APictureIsCopiedSavedAndAMissingHelpFileIsSaid)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsForplanSoyler");
    ASSERT_TRUE(window);
    click(window, "btnClipCopy_Rationgraphics");
    // The clipboard holds the picture in its full drawn size, independent of how large the label
    // is on the screen.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(kSupplyGraphicWidth, kSupplyGraphicHeight));

    const QString file = testRoot() + QStringLiteral("/saved_graphic.jpg");
    // One file name is queued for the one save that is to succeed. The second save finds the queue
    // empty, which counts as a cancelled dialog.
    messages().fileNames.push_back(file);
    click(window, "btnSave_NutrientContribution");
    EXPECT_TRUE(QFile::exists(file));
    ASSERT_FALSE(messages().records.empty());
    // The name suggested to the user holds the kind of picture and the horse's name, so pictures
    // of different horses can be told apart.
    EXPECT_TRUE(messages().records.back().folder.contains(QStringLiteral("NutrientContribution_Blesen_")));
    // Cancelled: nothing written.
    click(window, "btnSave_RationGraphics");

    // Without the national help file the other-nutrients help says so and shows nothing.
    QFile::rename(preferences().FeedHelpFileName(), preferences().FeedHelpFileName() + QStringLiteral(".away"));
    showPageChain(control<QWidget>(window, "tsDiethelp"), window);
    click(window, "btnAndrestoffer");
    // last() picks the newest warning, since earlier messages of this test are still in the
    // records.
    EXPECT_TRUE(
        messages().texts(QStringLiteral("warning")).last().startsWith(QStringLiteral("Bestand niet gevonden ")));
    EXPECT_FALSE(control<QWidget>(window, "paNutrientInfo")->isVisible());
}

// The page entered on its diet-help tab draws no picture then; a picture asked for or a
// graphic tab shown has it drawn for the ration as it stands.
TEST_F(MealSheetPageTest, PicturesNotInViewAreDrawnWhenAskedForOrShown)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsDiethelp");
    ASSERT_TRUE(window);
    auto *page = window->findChild<THorseNutrientGraphicsPage *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentWidget()->objectName(), QStringLiteral("tsDiethelp"));
    // Neither picture has been on the screen yet, so asking for it is what has it drawn. A full
    // size instead of an empty pixmap shows that it was.
    EXPECT_EQ(page->contributionPicture().size(), QSize(kContributionGraphicWidth, kContributionGraphicHeight));
    EXPECT_EQ(page->supplyPicture().size(), QSize(kSupplyGraphicWidth, kSupplyGraphicHeight));
    page->setCurrentWidget(control<QWidget>(window, "tsForplanSoyler"));
    EXPECT_EQ(control<QLabel>(window, "imgArk")->pixmap().size(), QSize(kSupplyGraphicWidth, kSupplyGraphicHeight));
    // Entered again on the diet help: a picture copied is drawn first.
    page->setCurrentWidget(control<QWidget>(window, "tsDiethelp"));
    // Entering again puts the page back into the state in which its pictures still have to be
    // drawn.
    page->enterPage();
    // Emptied first, so that the image found below can only come from this copy.
    QApplication::clipboard()->clear();
    // The argument true picks the contribution picture, as the expected size below shows.
    page->copyPicture(true);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(kContributionGraphicWidth, kContributionGraphicHeight));
}

TEST_F(MealSheetPageTest, InShopModeTheShopsMealTimesButtonRefillsTheSheet)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsForplan");
    ASSERT_TRUE(window);
    SetShopMode(true);
    // The shop's meal-times form, played here: two meals.
    PlugShopMealTimes(window, *blesen(), [](THest &horse) {
        // The plugged function stands in for the form: it changes the horse directly, with a count
        // of two and two times to match.
        horse.SetHestNoMeals(2);
        horse.SetHFTider({QStringLiteral("25200"), QStringLiteral("61200")});
    });
    // Three differs from the stable's four and from the two set by the form, so the number of
    // columns tells which source the sheet has used.
    blesen()->SetHestNoMeals(3);
    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsMealSheet")), window);
    // This test does not go through mealSheet, so the table has to be fetched here.
    m_meals = control<QTableView>(window, "otMealSheet");
    // The horse keeps its own meals in shop mode; the stable's button gives way to the shop's.
    EXPECT_EQ(m_meals->model()->columnCount(), 3);
    // The shop's text of the horse's meals follows the horse, not the count it had when the
    // page was made.
    EXPECT_EQ(control<QLabel>(window, "lblShopMealHours")->text(), LabelText(blesen()->MealHours()).trimmed());
    EXPECT_TRUE(control<QWidget>(window, "btnStableFeedingHours")->isHidden());
    click(window, "btnShopMealTimes");
    // Nobody enters the page again, so the button itself must have refilled the table from the
    // horse.
    EXPECT_EQ(m_meals->model()->columnCount(), 2);
    EXPECT_TRUE(control<QLabel>(window, "lblShopMealHours")->text().contains(QStringLiteral("2")));
    // The switch is global and this fixture has no TearDown of its own, so it is set back here for
    // the tests that follow.
    SetShopMode(false);
}

}  // namespace
}  // namespace havrion::test
