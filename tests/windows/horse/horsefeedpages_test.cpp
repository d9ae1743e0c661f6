/*
 * Drives the feeding pages of a horse through their widgets: choosing feeds, typing or stepping
 * amounts, grazing, the roughage dialog, the optimiser and the training table. Widgets are looked
 * up by object name, and most results are read back from the horse's own feed list, which the
 * pages work on together. A page built alone needs an explicit fill(), prepare() or open() before
 * it shows the horse; in the tests with a whole horse window, switching tabs does that work. The
 * stable's feed list is shared state too, because it keeps the selection marks that the choice
 * page sets.
 */
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPieSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/textroutines.h"
#include "horses/forvalg.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "widgets/radiogroup.h"
#include "widgets/spinbuttons.h"
#include <QMdiArea>

#include "horses/hestfeedingsource.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/frmroughages.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horseoptimiserpage.h"
#include "windows/horse/horsepasturepanel.h"
#include "windows/horse/horsetrainingfeeds.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class HorseFeedPagesTest : public WindowTest {
protected:
    // A new horse of 500 kg in the world's stable, without feeds.
    THest *newHorse() { return newBlesWithoutFeeds(world().stall); }

    // Searches below the first top-level item and emits the tree's signal directly, so neither
    // scrolling nor item positions matter. The ASSERT leaves just this helper: after an unknown
    // feed name the calling test runs on, with the failure recorded.
    void doubleClick(HorseFeedChoicePage &page, const QString &feed)
    {
        QTreeWidgetItem *item = findTreeItem(control<QTreeWidget>(&page, "tvFeeds")->topLevelItem(0), feed);
        ASSERT_NE(item, nullptr) << feed.toStdString();
        emit control<QTreeWidget>(&page, "tvFeeds")->itemDoubleClicked(item, 0);
    }

    // The stable's list stands first here, yet the box for other lists is expected to begin with
    // world().feedList, as the test of btnSelectOtherFeedlist checks.
    std::vector<TForListe *> otherLists() { return {world().stall->ForListe(), world().feedList}; }
};

TEST_F(HorseFeedPagesTest, NewHorseThreeFeedsKilosAndTheRationReportTotals)
{
    THest *horse = newHorse();
    HorseFeedChoicePage choice(*horse, services(), world().stall, [this] { return otherLists(); });
    HorseAllocationPage allocation(*horse, services());
    bool accepted = false;
    // Does by hand what the horse window does between the two pages: an accepted choice fills the
    // allocation page. Without this fill the model below would not hold the three new feeds.
    QObject::connect(&choice, &HorseFeedChoicePage::choiceAccepted, &allocation, [&] {
        accepted = true;
        allocation.fill();
    });
    choice.show();
    choice.prepare();
    EXPECT_EQ(control<QListWidget>(&choice, "lbHestensForliste")->item(0)->text(),
              QStringLiteral("Geen voeders geselecteerd"));
    EXPECT_EQ(control<QTreeWidget>(&choice, "tvFeeds")->topLevelItem(0)->text(0), QStringLiteral("Voederlijst"));
    doubleClick(choice, QStringLiteral("Weidehooi"));
    doubleClick(choice, QStringLiteral("Haver"));
    doubleClick(choice, QStringLiteral("Mineralenmix"));
    EXPECT_EQ(control<QTreeWidget>(&choice, "tvFeeds")->topLevelItem(0)->text(0), QStringLiteral("Voederlijst (3)"));
    ASSERT_EQ(control<QListWidget>(&choice, "lbHestensForliste")->count(), 3);
    // A chosen feed carries the tree's chosen mark, as in the feed-list window, and no check
    // box that a click could not tick.
    auto *tree = control<QTreeWidget>(&choice, "tvFeeds");
    QTreeWidgetItem *hay = findTreeItem(tree->topLevelItem(0), QStringLiteral("Weidehooi"));
    ASSERT_NE(hay, nullptr);
    EXPECT_FALSE(hay->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(hay->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(FeedItemSelected(hay));
    EXPECT_NE(dynamic_cast<FeedTreeStateDelegate *>(tree->itemDelegate()), nullptr);
    click(&choice, "btnForvalgOK");
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(control<QGroupBox>(&choice, "grbForValg")->isVisible());

    // Kilos: typed into the amount cells; the minerals in grams.
    AllocationModel &model = *allocation.model();
    ASSERT_EQ(model.rowCount(), 3);
    // The rows follow the order of the double clicks: 8 kg of hay, 2 kg of oats and 50 g of
    // minerals. Column 1 takes the amount in the feed's own unit, so the 50 must arrive in the
    // list as 50 / 1000 = 0.05 kg.
    const double typed[] = {8, 2, 50};
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(model.setData(model.index(row, 1), typed[row], Qt::EditRole));
    TForListe &list = *horse->ForListe();
    EXPECT_DOUBLE_EQ(list.FinnForNodeFraNavn(QStringLiteral("Mineralenmix"))->TildeltKg(), 0.05);
    EXPECT_EQ(model.data(model.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("  g"));
    // The allocation page itself is not shown in this test, so isVisible() would be false whatever
    // fill() did. isVisibleTo() asks whether the box would appear once the page does.
    EXPECT_TRUE(control<QGroupBox>(&allocation, "gbRationProfile")->isVisibleTo(&allocation));
    // The chosen feeds are copies of the stable's feeds with their analyses, so the ratios
    // of the ration show: protein/energy first, then Ca/P of the three feeds.
    const QListWidget *ratioList = control<QListWidget>(&allocation, "lbNutrientRatios");
    ASSERT_TRUE(ratioList->isVisibleTo(&allocation));
    QStringList ratios;
    for (int i = 0; i < ratioList->count(); ++i)
        ratios << ratioList->item(i)->text();
    ASSERT_GE(ratios.size(), 2) << ratios.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(
        ratioList->item(0)->text().startsWith(NationalNutrientName(1) + QLatin1Char('/') + NationalNutrientName(0)));
    // The sums are 28 + 1.8 + 6 = 35.8 for Ca and 17.6 + 6.8 + 3 = 27.4 for P; 35.8 / 27.4 =
    // 1.307, shown as 1.31.
    const QString caP = ratioList->item(1)->text();
    EXPECT_TRUE(caP.startsWith(NationalNutrientName(3) + QLatin1Char('/') + NationalNutrientName(4)))
        << caP.toStdString();
    // Ca 8 x 3.5 + 2 x 0.9 + 0.05 x 120 against P 8 x 2.2 + 2 x 3.4 + 0.05 x 60, per kg dry matter.
    EXPECT_TRUE(caP.endsWith(FloatToFixedPadded(6, 2, 1.31))) << caP.toStdString();

    // The result carries the path of the written file, not its text, so the page is read back from
    // disk before its figures are checked.
    const Result<QString> report = horse->LagForplanAsHTMLFil(false);
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    const QString html = QString::fromUtf8(readFileBytes(report.value()));
    // 8 x 0.18 + 2 x 0.35 + 0.05 x 2.40 = 2.26 a day.
    EXPECT_TRUE(html.contains(FloatToFixedPadded(6, 2, 2.26))) << html.left(3000).toStdString();
    // The sheet keeps each feed's own unit: the hay appears as 8 with two decimals, the minerals
    // as 50 without decimals and not as 0.05.
    EXPECT_TRUE(html.contains(FloatToFixedPadded(5, 2, 8.0)));
    EXPECT_TRUE(html.contains(FloatToFixedPadded(5, 0, 50.0)));
}

TEST_F(HorseFeedPagesTest, TypedGramsAreStoredAsKilosAndShownAsGramsAgain)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    HorseAllocationPage page(*horse, services());
    page.show();
    page.fill();
    // A row of the model is the feed's position in the horse's list, so NodeNr() gives the row to
    // edit and GetFor(row) finds the same feed afterwards. The check below stops the test if there
    // is no such position.
    const int row = horse->ForListe()->NodeNr(horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Mineralenmix")));
    ASSERT_GE(row, 0);
    const QModelIndex cell = page.model()->index(row, 1);
    AllocationGrid *grid = control<AllocationGrid>(&page, "otAllocations");
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // The number field exists only while a cell is being edited, so it can be looked up only after
    // edit().
    auto *editor = grid->findChild<QDoubleSpinBox *>(QStringLiteral("otAllocationNumField"));
    ASSERT_NE(editor, nullptr);
    // Selects the present amount so that the typed digits replace it; otherwise they would be
    // added to the old number.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("250"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate stores the value from a queued call
    EXPECT_DOUBLE_EQ(horse->ForListe()->GetFor(row)->TildeltKg(), 0.25);
    // 250 g is stored as 0.25 kg and must come back as 250 with two decimals. QLocale builds the
    // expected text, so the decimal sign follows the locale in force.
    EXPECT_EQ(page.model()->data(cell, Qt::DisplayRole).toString(), QLocale().toString(250.0, 'f', 2));
}

TEST_F(HorseFeedPagesTest, SpinnerStepsTheCurrentFeedAndNeverBelowZero)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    TFor *hay = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
    // 0.2 kg is less than one step of 0.25 kg. A plain step down would give -0.05, so the amount
    // has to stop at exactly 0, and the next step up then gives 0.25, not 0.2.
    hay->SetTildeltKg(0.2);
    HorseAllocationPage page(*horse, services());
    page.show();
    page.fill();
    // The spinner changes the feed of the current row, so the hay's cell has to be made current
    // before the buttons are clicked.
    control<AllocationGrid>(&page, "otAllocations")
        ->setCurrentIndex(page.model()->index(horse->ForListe()->NodeNr(hay), 1));
    QTest::mouseClick(control<TSpinButtons>(&page, "Spinner")->downButton(), Qt::LeftButton);
    EXPECT_EQ(hay->TildeltKg(), 0.0);
    QTest::mouseClick(control<TSpinButtons>(&page, "Spinner")->upButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(hay->TildeltKg(), 0.25);
}

TEST_F(HorseFeedPagesTest, AllocationPageShowsProfileBarAndRatios)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    HorseAllocationPage page(*horse, services());
    page.show();
    page.fill();
    EXPECT_TRUE(control<QGroupBox>(&page, "gbFeedDMAllocation")->isVisible());
    EXPECT_TRUE(control<QLabel>(&page, "lblDMinRation")->text().startsWith(QStringLiteral("Opname: ")));
    ASSERT_NE(control<QLabel>(&page, "imgTotalDMAllocation")->pixmap().isNull(), true);
    // value(0) gives a null pointer when the chart has no series, which the next line catches. The
    // static_cast does not check the type, so the first series has to be the pie.
    auto *pie = static_cast<QPieSeries *>(control<QChartView>(&page, "FeedCompChart")->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 3);
    EXPECT_EQ(pie->slices().value(0)->label(), QStringLiteral("Ruwvoer"));
    EXPECT_GT(control<QListWidget>(&page, "lbNutrientRatios")->count(), 0);

    // Nothing fed: the boxes go.
    for (TFor *f : horse->ForListe()->Liste())
        f->SetTildeltKg(0);
    // The amounts were set on the feeds directly, past the page and its model, so the page has to
    // be filled again to notice the empty ration.
    page.fill();
    EXPECT_FALSE(control<QGroupBox>(&page, "gbRationProfile")->isVisible());
    EXPECT_FALSE(control<QGroupBox>(&page, "gbFeedDMAllocation")->isVisible());
    EXPECT_FALSE(control<QListWidget>(&page, "lbNutrientRatios")->isVisible());
}

TEST_F(HorseFeedPagesTest, OtherListDeselectKeepsTheHorseFeedStableListRemovesIt)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    HorseFeedChoicePage page(*horse, services(), world().stall, [this] { return otherLists(); });
    page.show();
    page.prepare();
    EXPECT_EQ(control<QTreeWidget>(&page, "tvFeeds")->topLevelItem(0)->text(0), QStringLiteral("Voederlijst (3)"));
    // The oats are already among the horse's three feeds, so this double click takes them out and
    // leaves two.
    doubleClick(page, QStringLiteral("Haver"));
    EXPECT_EQ(control<QListWidget>(&page, "lbHestensForliste")->count(), 2);
    // Cancel closes the choice but does not undo it: the oats stay out of the horse's list.
    click(&page, "btnCancelForvalg");
    EXPECT_EQ(horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Haver")), nullptr);

    // Cancel closed the choice, so it has to be prepared again before another feed list can be
    // picked.
    page.prepare();
    click(&page, "btnSelectOtherFeedlist");
    ASSERT_TRUE(control<QComboBox>(&page, "cbFremmedliste")->isVisible());
    EXPECT_EQ(control<QComboBox>(&page, "cbFremmedliste")->itemText(0), world().feedList->ForlisteNavn());
}

TEST_F(HorseFeedPagesTest, AHorseFeedMissingFromTheStableListIsToldOnDoubleClick)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    // Gives the horse a feed that the stable does not have under that name: a copy of a stable
    // feed, renamed before it is added. The page then lists it for the horse but finds no
    // counterpart in the stable's list.
    TFor *elsewhere = world().stall->ForListe()->Liste().first()->Autokopier(horse->ForListe());
    elsewhere->SetFornavn(QStringLiteral("Elders gekocht"));
    horse->ForListe()->Add(elsewhere);
    HorseFeedChoicePage page(*horse, services(), world().stall, [this] { return otherLists(); });
    page.show();
    page.prepare();
    auto *list = control<QListWidget>(&page, "lbHestensForliste");
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Elders gekocht"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    messages().records.clear();
    emit list->itemDoubleClicked(found.first());
    // The records were emptied just before the double click, and the whole list is compared, so
    // exactly this one text may appear.
    EXPECT_EQ(messages().texts(), QStringList{horsetexts::NietOpStallijst});
}

TEST_F(HorseFeedPagesTest, TheSourceGivesAStableFeedsPageOrTheReasonAndShowsNothing)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    const QString onTheList = world().stall->ForListe()->Liste().first()->Fornavn();
    messages().records.clear();
    // The source answers in three ways: a page for a feed on the stable's list, an error with a
    // reason for a feed that is not there, and an error with an empty text when it has no stable.
    const THestFeedingSource source(*horse, world().stall);
    const Result<QString> page = source.stableFeedReport(onTheList);
    ASSERT_TRUE(page) << page.error().toStdString();
    EXPECT_FALSE(page.value().isEmpty());
    const Result<QString> absent = source.stableFeedReport(QStringLiteral("Elders gekocht"));
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.error(), horsetexts::NietOpStallijst);
    // Without a stable there is nothing to tell.
    const THestFeedingSource alone(*horse, nullptr);
    const Result<QString> none = alone.stableFeedReport(onTheList);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.error().isEmpty());
    // Two of the three requests failed and still no message was recorded: the source only returns
    // the reason, and showing it is left to the caller.
    EXPECT_TRUE(messages().records.empty());
}

TEST_F(HorseFeedPagesTest, PastureBoxHoursAndAbundanceGoIntoTheHorse)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    THestFeedingSource source(*horse, nullptr);
    HorsePasturePanel panel(source, services());
    panel.show();
    // The factor has to be set before open(), which turns it into a choice of the radio group: 0.7
    // selects index 1. Further down the way back is checked, where index 2 stores 0.5.
    horse->SetBeiteinntaksfaktor(0.7);
    panel.open(false);
    EXPECT_EQ(control<TRadioGroup>(&panel, "rgrBeiteRikelighet")->itemIndex(), 1);
    EXPECT_EQ(control<QLabel>(&panel, "lblDMInntak")->text(), QStringLiteral("Selecteer weidegras!"));
    control<QSpinBox>(&panel, "nfBeitetimer")->setValue(5);
    EXPECT_EQ(horse->TimerBeiting(), 5);
    control<TRadioGroup>(&panel, "rgrBeiteRikelighet")->setItemIndex(2);
    EXPECT_DOUBLE_EQ(horse->Beiteinntaksfaktor(), 0.5);
    // The panel reports that the feed list lacks pasture grasses, yet the hours and the factor
    // entered above have gone into the horse all the same.
    EXPECT_EQ(messages().texts(QStringLiteral("information")).value(0),
              QStringLiteral("Weidegrassen missen in voederlijst. Begrazing niet toegelaten"));
}

TEST_F(HorseFeedPagesTest, RoughageDialogIsModalAndFreesItselfWithHayAmount)
{
    THest *horse = newHorse();
    TForListe *list = world().stall->ForListe();
    // Handed over to the stable's list by Add() below; the test does not delete it. Type 6 with a
    // dry matter of 85 makes it the single entry under the dry roughages.
    auto *hay = new TFor;
    hay->SetFornavn(QStringLiteral("Hooi standaard"));
    hay->SetFortype(6);
    hay->SetTorrStoff(85);
    list->Add(hay);
    QWidget horseWindow;
    horseWindow.show();
    // The dialog deletes itself, so it is held by a QPointer, which turns null at that moment; a
    // plain pointer would dangle and could not be tested.
    QPointer<TfrmRoughages> dialog = new TfrmRoughages(&horseWindow, list, horse, services(), nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), &horseWindow);
    bool toAllocation = false;
    QObject::connect(dialog, &TfrmRoughages::moveToAllocation, [&] { toAllocation = true; });
    dialog->show();
    ASSERT_EQ(control<QListWidget>(dialog, "clDryRoughages")->count(), 1);
    // The stable's own hay is ticked as the horse's choice so far; only the standard hay stays.
    ASSERT_EQ(control<QListWidget>(dialog, "clOwnRoughages")->item(0)->checkState(), Qt::Checked);
    // The own hay is unticked first so that the standard hay is the only roughage left and the
    // whole suggested amount falls on it.
    control<QListWidget>(dialog, "clOwnRoughages")->item(0)->setCheckState(Qt::Unchecked);
    control<QListWidget>(dialog, "clDryRoughages")->item(0)->setCheckState(Qt::Checked);
    click(dialog, "btnClose");
    // Closing merely schedules the delete. The pending deletes have to run before the pointer can
    // be seen to be null.
    runDeferredDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(toAllocation);
    TFor *chosen = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi standaard"));
    ASSERT_NE(chosen, nullptr);
    // The horse weighs 500 kg and gets 6.5 kg of the one ticked hay. The message is compared only
    // up to the 6, so the check does not depend on the decimal sign.
    EXPECT_DOUBLE_EQ(chosen->TildeltKg(), 6.5);
    EXPECT_TRUE(
        messages().texts(QStringLiteral("information")).value(0).startsWith(QStringLiteral("Havrion stelt voor 6")));
}

TEST_F(HorseFeedPagesTest, RoughageDialogShowsWhyAnAnalysisFileWasRefused)
{
    THest *horse = newHorse();
    TForListe *list = world().stall->ForListe();
    QWidget horseWindow;
    QPointer<TfrmRoughages> dialog = new TfrmRoughages(&horseWindow, list, horse, services(), nullptr);
    dialog->show();
    const int before = horse->ForListe()->AntallFor();
    const QString missing = QDir::tempPath() + QStringLiteral("/no_such_lab_analysis.xml");
    // The file name has to be waiting before the click, because the button's file dialog takes its
    // answer from this list during the click.
    messages().fileNames.push_back(missing);
    click(dialog, "btnOwnAnalysedFeed");
    EXPECT_EQ(messages().texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Bestand niet gevonden!  ") + missing});
    // A refused file must not leave a half-made feed behind, so the number of feeds is the same as
    // before the click.
    EXPECT_EQ(horse->ForListe()->AntallFor(), before);
    // Closed and deleted here, while its parent window and the horse still exist.
    dialog->close();
    runDeferredDeletes();
}

TEST_F(HorseFeedPagesTest, RoughageDialogOutlivedByNothingWhenTheHorseGoes)
{
    // Owned by the test rather than by the world's stable, so that it can be destroyed while the
    // dialog is still open. It gets a weight of 500 kg dated today by the test clock.
    auto horse = std::make_unique<THest>();
    horse->VektListe()->Add(clock().today(), 500.0);
    // Declared before the window and the dialog, so the list outlives both.
    TForListe list;
    QWidget horseWindow;
    QPointer<TfrmRoughages> dialog = new TfrmRoughages(&horseWindow, &list, horse.get(), services(), nullptr);
    dialog->show();
    // From here on the dialog must not touch the horse. Closing normally passes the ticked
    // roughages on to the horse, which it now has to leave out.
    horse.reset();
    dialog->close();  // no horse any more: it just closes
    runDeferredDeletes();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(HorseFeedPagesTest, OptimiserPageShowsTheTablesOfTheHorse)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    HorseOptimiserPage page(*horse, services());
    page.fill();
    EXPECT_EQ(control<QTableWidget>(&page, "otOpt")->rowCount(), 26);
    EXPECT_EQ(control<QTableWidget>(&page, "otOpt")->item(24, 0)->text(), QStringLiteral("GrovforTsTxt"));
    // The ration table has one row for each feed of the horse, so its length follows the feed
    // list, unlike the fixed 26 rows of the table above.
    EXPECT_EQ(control<QTableView>(&page, "otOptRation")->model()->rowCount(), horse->ForListe()->AntallFor());
    // The two buttons without an action stay disabled and out of sight (they have no caption
    // a user could read).
    page.show();
    for (QPushButton *button : {control<QPushButton>(&page, "Button2"), control<QPushButton>(&page, "Button3")}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_TRUE(control<QPushButton>(&page, "Simplex")->isVisible());
    const double before = horse->ForListe()->GetFor(0)->TildeltKg();
    click(&page, "Simplex");
    // The calculation only proposes a ration: the horse's first feed keeps the amount it had
    // before the click.
    EXPECT_DOUBLE_EQ(horse->ForListe()->GetFor(0)->TildeltKg(), before);
    // Either outcome is accepted, a ration written in the label or a message to the user. What
    // must not happen is a click without any reply.
    EXPECT_TRUE(!control<QLabel>(&page, "lblOptimertRasjon")->text().isEmpty() ||
                !messages().texts(QStringLiteral("information")).isEmpty());
}

// The pages in the horse window: entering the feeding page opens the choice; OK moves on
// to a filled allocation page; the optimiser's tab stays hidden.
TEST_F(HorseFeedPagesTest, HorseWindowRunsTheChoiceIntoTheAllocationPage)
{
    mainWindow().show();
    THest *horse = world().horse(QStringLiteral("Blesen"));
    horse->OpprettfrmHorseInfo();
    QCoreApplication::processEvents();
    TfrmHorseInfo *w = HorseWindowOf(horse);
    ASSERT_NE(w, nullptr);
    auto *pcForm = control<QTabWidget>(w, "pcForm");
    auto *pcForing = control<QTabWidget>(w, "pcForing");
    // No prepare() is called in this test: the change of tab alone has to open the choice and make
    // the stable's list the shown one.
    pcForm->setCurrentWidget(control<QWidget>(w, "tsFeedsAndfeeding"));
    QCoreApplication::processEvents();
    HorseFeedChoicePage *choice = w->findChild<HorseFeedChoicePage *>();
    ASSERT_TRUE(choice->choiceOpen());
    EXPECT_EQ(w->feeding().choice().shownList(), world().stall->ForListe());
    EXPECT_EQ(control<QTreeWidget>(choice, "tvFeeds")->topLevelItem(0)->text(0), QStringLiteral("Voederlijst (3)"));
    click(choice, "btnForvalgOK");
    EXPECT_EQ(pcForing->currentWidget(), control<QWidget>(w, "tsAllocateFeed"));
    // After OK the choice page lets go of the stable's list, so no list is shown until the choice
    // opens again.
    EXPECT_EQ(w->feeding().choice().shownList(), nullptr);
    // OK was clicked without changing the choice, so the horse's three feeds arrive as three rows,
    // with the page already filled by the window.
    EXPECT_EQ(w->findChild<HorseAllocationPage *>()->model()->rowCount(), 3);
    EXPECT_TRUE(control<QGroupBox>(w, "gbFeedDMAllocation")->isVisible());
    const QWidget *optimise = control<QWidget>(w, "tsOptimize");
    EXPECT_FALSE(pcForing->isTabVisible(pcForing->indexOf(optimise)));
}

// Leaving the feed choice for another sub-page or another top page closes it as Cancel
// does, except that the shown list keeps its selections; the toggles stay in the horse.
TEST_F(HorseFeedPagesTest, LeavingTheChoicePageClosesItKeepingTheSelections)
{
    mainWindow().show();
    THest *horse = world().horse(QStringLiteral("Blesen"));
    horse->OpprettfrmHorseInfo();
    QCoreApplication::processEvents();
    TfrmHorseInfo *w = HorseWindowOf(horse);
    ASSERT_NE(w, nullptr);
    auto *pcForm = control<QTabWidget>(w, "pcForm");
    auto *pcForing = control<QTabWidget>(w, "pcForing");
    TForListe *stable = world().stall->ForListe();
    // Names the page to go to and tells which tab widget holds it: pcForm for a top page, pcForing
    // for a sub-page of the feeding page.
    struct Leave {
        const char *page;
        bool topPage;
    };
    for (const Leave leave : {Leave{"tsMealSheet", false}, Leave{"tsAllocateFeed", false}, Leave{"tsForplan", false},
                              Leave{"tsHest", true}}) {
        // The same checks run for four pages, so a failure is labelled with the page it happened
        // on.
        SCOPED_TRACE(leave.page);
        pcForm->setCurrentWidget(control<QWidget>(w, "tsFeedsAndfeeding"));
        // Which of the two switches does the work depends on where the last round ended. After a
        // sub-page the top page is already right and this line reopens the choice; after a top
        // page the switch above does it.
        pcForing->setCurrentWidget(control<QWidget>(w, "tsSelectFeeds"));
        QCoreApplication::processEvents();
        HorseFeedChoicePage *choice = w->findChild<HorseFeedChoicePage *>();
        ASSERT_TRUE(choice->choiceOpen());
        ASSERT_EQ(w->feeding().choice().shownList(), stable);
        const int before = horse->ForListe()->AntallFor();
        doubleClick(*choice, QStringLiteral("Haver"));
        // Each round toggles the oats, which the horse has at the start: the first round removes
        // them, the second adds them, and so on. The state is therefore read after the click
        // instead of being assumed.
        const bool haverChosen = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Haver")) != nullptr;
        // Counted after the double click, because leaving the page has to keep the marks as they
        // are now, including this last change.
        const int selected = stable->AntallValgteFor();
        ASSERT_NE(horse->ForListe()->AntallFor(), before);

        if (leave.topPage)
            pcForm->setCurrentWidget(control<QWidget>(w, leave.page));
        else
            pcForing->setCurrentWidget(control<QWidget>(w, leave.page));
        QCoreApplication::processEvents();
        EXPECT_FALSE(choice->choiceOpen());
        EXPECT_EQ(w->feeding().choice().shownList(), nullptr);
        // The page now lies behind another tab, where isVisible() is false in any case. Asking
        // relative to the page shows whether the box itself was hidden.
        EXPECT_FALSE(control<QGroupBox>(choice, "grbForValg")->isVisibleTo(choice));
        EXPECT_FALSE(control<QComboBox>(choice, "cbFremmedliste")->isVisibleTo(choice));
        EXPECT_EQ(stable->AntallValgteFor(), selected);
        EXPECT_EQ(horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Haver")) != nullptr, haverChosen);
    }
    // Back on the choice page, the choice opens again.
    pcForm->setCurrentWidget(control<QWidget>(w, "tsFeedsAndfeeding"));
    pcForing->setCurrentWidget(control<QWidget>(w, "tsSelectFeeds"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->findChild<HorseFeedChoicePage *>()->choiceOpen());
    EXPECT_EQ(w->feeding().choice().shownList(), stable);
}

// The training page's feed table: Enter stores the typed amount and moves down (from the
// last row back to the first); the energy picture and the ration follow every edit.
TEST_F(HorseFeedPagesTest, TrainingTableEnterStoresMovesDownAndRedrawsTheEnergyBar)
{
    mainWindow().show();
    THest *horse = world().horse(QStringLiteral("Blesen"));
    // Category and training amount are set before the window is made, so its pages start from a
    // horse in training.
    horse->SetKategori(TDyreKategori::Trening);
    horse->SetTreningsMengde(0.5);
    horse->OpprettfrmHorseInfo();
    QCoreApplication::processEvents();
    TfrmHorseInfo *w = HorseWindowOf(horse);
    ASSERT_NE(w, nullptr);
    auto *pcHest = control<QTabWidget>(w, "pcHest");
    pcHest->setCurrentWidget(control<QWidget>(w, "tsTrening"));
    ASSERT_EQ(pcHest->currentWidget(), control<QWidget>(w, "tsTrening"));
    HorseTrainingFeeds *training = w->findChild<HorseTrainingFeeds *>();
    AllocationGrid *grid = control<AllocationGrid>(w, "otAllocations2");
    ASSERT_TRUE(training->isAncestorOf(grid));
    ASSERT_EQ(training->model()->rowCount(), 3);
    EXPECT_TRUE(grid->isVisibleTo(w));

    const QLabel *picture = control<QLabel>(training, "imgTraining");
    // QImage compares the format as well as the pixels, so the label's pixmap is converted to the
    // format used for the expected picture.
    auto shownBar = [&] { return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    // Draws the expected bar from the horse's present state at the label's size. A match therefore
    // means that the picture on the page is up to date, whatever the figures are.
    auto currentBar = [&] {
        QImage image(picture->size(), QImage::Format_RGB32);
        DrawTrainingEnergyBar(image, BeregnTrainingEnergyBar(*horse), image.height());
        return image;
    };
    // An empty label is ruled out first, so that the comparisons below are made against a picture
    // that was really drawn.
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(shownBar(), currentBar());
    const QImage before = shownBar();

    // Edits the amount cell of a row as a user would, replacing the old number and ending with
    // Enter. The ASSERT leaves only the lambda, so the checks after a call still run if no editor
    // opened.
    auto typeAndEnter = [&](int row, const QString &text) {
        const QModelIndex cell = training->model()->index(row, 1);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // The editor is fetched from the cell itself, which also shows that the edit opened in the
        // intended row.
        auto *editor = qobject_cast<QDoubleSpinBox *>(grid->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), QStringLiteral("otallocationsNumField2"));
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate stores the value from a queued call
    };
    TForListe &list = *horse->ForListe();
    typeAndEnter(0, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(list.GetFor(0)->TildeltKg(), 2.0);
    // Enter on row 0 moves to row 1 and stays in the amount column, so the next amount can be
    // typed at once.
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    // The ration was recomputed and both pages show it.
    EXPECT_NE(shownBar(), before);
    EXPECT_EQ(shownBar(), currentBar());
    // This label belongs to the allocation page, so an amount typed on the training page has to
    // reach that page as well. The computed text has carriage returns where the label has line
    // feeds, hence the replacement.
    EXPECT_EQ(control<QLabel>(w, "lblDMinRation")->text(),
              BeregnDMAllocation(*horse).text.replace(QLatin1Char('\r'), QLatin1Char('\n')));

    // Grams for the minerals on the last row; Enter goes back to the first row.
    typeAndEnter(2, QStringLiteral("250"));
    // Row 2 is the last of three and is entered in grams: 250 becomes 0.25 kg. With no row below,
    // the current cell goes back to row 0.
    EXPECT_DOUBLE_EQ(list.GetFor(2)->TildeltKg(), 0.25);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(shownBar(), currentBar());

    // A spinner step redraws the picture too.
    grid->setCurrentIndex(training->model()->index(0, 1));
    // Taken afresh, because the two typed amounts have changed the bar since the first picture was
    // kept.
    const QImage beforeStep = shownBar();
    QTest::mouseClick(control<TSpinButtons>(training, "Spinner2")->upButton(), Qt::LeftButton);
    // One step adds 0.25 kg to the 2 kg typed into the first row, so the feed stands at 2.25.
    EXPECT_DOUBLE_EQ(list.GetFor(0)->TildeltKg(), 2.25);
    EXPECT_NE(shownBar(), beforeStep);
    EXPECT_EQ(shownBar(), currentBar());
}

}  // namespace
}  // namespace havrion::test
