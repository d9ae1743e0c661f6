#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QTreeWidget>
#include <vector>

#include "feeds/feedlistinforules.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/feedtexts.h"
#include "feeds/unknownvalues.h"
#include "foundation/oldanalysesupport.h"
#include "feeds_xml/feed.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/hestberegning.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "foundation/shopmode.h"
#include "support/defaultprinter.h"
#include "windows/feedlist/comparisonprint.h"
#include "windows/feedlist/pricegrid.h"
#include "support/fakewebservice.h"
#include "support/fieldinput.h"
#include "support/modalanswer.h"
#include "support/testenv.h"
#include "support/localescope.h"
#include "foundation/shownfigures.h"
#include "widgets/clicklabel.h"
#include "widgets/radiogroup.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion {
namespace {

using Answer = UserMessages::Answer;
using test::click;
using test::control;

QString labFile(const char *name) { return QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/") + QLatin1String(name); }

// The feed-list window opened as the program opens it (through the list), on a page.
class FeedPagesTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().resize(1366, 768);
        mainWindow().show();
    }
    void TearDown() override
    {
        test::closeFeedListWindowsUnchanged(mainWindow());
        WindowTest::TearDown();
    }
    TForListe &loose() { return *world().feedList; }
    TForListeInfo *open(TForListe &list)
    {
        list.OpprettfrmForListeChild();
        TForListeInfo *w = ForListeWindows::windowOf(list);
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Shows the page of the inner page control as the user does (its change handler runs).
    static void showListPage(TForListeInfo *w, const char *page)
    {
        control<QTabWidget>(w, "pcForm")->setCurrentWidget(control<QWidget>(w, "tsFeedlist"));
        control<QTabWidget>(w, "pcFeedlist")->setCurrentWidget(control<QWidget>(w, "tsInfo"));
        control<QTabWidget>(w, "pcFeedlist")->setCurrentWidget(control<QWidget>(w, page));
    }
    static QStringList texts(QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
    // A click on the feed's row of the feed tree, its groups opened as the user opens them.
    static void clickFeed(TForListeInfo *w, const QString &name)
    {
        auto *tree = control<QTreeView>(w, "tvFeeds");
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                           Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        for (QModelIndex up = found.first().parent(); up.isValid(); up = up.parent())
            tree->expand(up);
        tree->scrollTo(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found.first()).center());
    }
    static void doubleClickLine(QListWidget *list, const QString &text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.first());
        emit list->itemDoubleClicked(found.first());
    }
};

// ---- Copy page --------------------------------------------------------------------------------

TEST_F(FeedPagesTest, CopyingTheOwnListWholeMakesEveryFeedADuplicate)
{
    TForListeInfo *w = open(loose());
    const int selectedBefore = loose().AntallValgteFor();
    showListPage(w, "tsCopyFeeds");
    auto *lists = control<QComboBox>(w, "cbFeedLists");
    EXPECT_EQ(lists->itemText(lists->currentIndex()), lists->itemText(0));
    lists->setCurrentIndex(lists->findText("Winterrantsoen"));
    emit lists->activated(lists->currentIndex());
    EXPECT_EQ(control<QPushButton>(w, "btnCopyFullList")->text(), "Winterrantsoen");
    EXPECT_EQ(control<QPushButton>(w, "btnCopyFeedtype")->text(), "Ruwvoer");
    EXPECT_EQ(texts(control<QListWidget>(w, "lbFeedChoices")), QStringList{"Weidehooi"});

    click(w, "btnCopyFullList");
    auto *controller = control<QGroupBox>(w, "gbDuplicateController");
    ASSERT_TRUE(controller->isVisible());
    EXPECT_EQ(controller->title(), "3 duplikaat: Winterrantsoen");
    EXPECT_EQ(texts(control<QListWidget>(w, "lbExisting")), (QStringList{"Weidehooi", "Haver", "Mineralenmix"}));
    EXPECT_EQ(control<QLabel>(w, "lblCurrentFeed")->text(), "Geselecteerd: Weidehooi");
    // The focus cannot leave the controller while a duplicate is undecided.
    w->window()->activateWindow();
    auto *jump = control<QPushButton>(w, "btnJumpCurrent");
    jump->setFocus();
    ASSERT_EVENTUALLY(jump->hasFocus());
    lists->setFocus();
    ASSERT_EVENTUALLY(jump->hasFocus());
    click(w, "btnJumpCurrent");
    EXPECT_EQ(controller->title(), "2 duplikaat: Winterrantsoen");
    click(w, "btnCopyAll");
    EXPECT_FALSE(controller->isVisible());
    lists->setFocus();
    ASSERT_EVENTUALLY(lists->hasFocus());
    EXPECT_EQ(loose().AntallFor(), 3);
    // The list was its own source: the copy leaves its selection as it was.
    EXPECT_EQ(loose().AntallValgteFor(), selectedBefore);
    EXPECT_EQ(control<QGroupBox>(w, "grbTargetFeedlist")->title(), "Winterrantsoen: 3 voeder(s)");
}

TEST_F(FeedPagesTest, CopyingAGroupFromAnotherListAndEmptying)
{
    auto donor = std::make_unique<TForListe>();
    donor->SetForlisteNavn("Leverancier");
    for (const char *name : {"Luzerne", "Stro"}) {
        auto *feed = new TFor;
        feed->SetFornavn(name);
        feed->SetFortype(1);
        donor->Add(feed);
    }
    reg().AddGlobalFeedlist(std::move(donor));
    TForListeInfo *w = open(loose());
    showListPage(w, "tsCopyFeeds");
    auto *lists = control<QComboBox>(w, "cbFeedLists");
    lists->setCurrentIndex(lists->findText("Leverancier"));
    emit lists->activated(lists->currentIndex());
    auto *groups = control<QComboBox>(w, "cbFeedCategory");
    groups->setCurrentIndex(1);
    emit groups->activated(1);
    EXPECT_FALSE(control<QPushButton>(w, "btnCopyFeedtype")->isEnabled());
    groups->setCurrentIndex(0);
    emit groups->activated(0);
    click(w, "btnCopyFeedtype");
    EXPECT_FALSE(control<QGroupBox>(w, "gbDuplicateController")->isVisible());
    EXPECT_EQ(texts(control<QListWidget>(w, "lbCurrentFeeds")),
              (QStringList{"Weidehooi", "Haver", "Mineralenmix", "Luzerne", "Stro"}));
    // Sorted by feed class: the roughages come before the grain and the minerals.
    click(w, "btnSortFeeds");
    const QStringList sorted = texts(control<QListWidget>(w, "lbCurrentFeeds"));
    EXPECT_LT(sorted.indexOf("Stro"), sorted.indexOf("Haver"));
    EXPECT_LT(sorted.indexOf("Haver"), sorted.indexOf("Mineralenmix"));

    messages().answers = {Answer::Yes};
    click(w, "btnClearTargetFeedList");
    EXPECT_EQ(messages().texts("question"), QStringList{"Winterrantsoen: 5 voeder(s)\rBevestig verwijdering"});
    EXPECT_EQ(loose().AntallFor(), 0);
    EXPECT_EQ(control<QListWidget>(w, "lbCurrentFeeds")->count(), 0);
}

// ---- Brand-list page -----------------------------------------------------------------------------

TEST_F(FeedPagesTest, BrandListPageSavesTheOwnFeedsOfTheirBrand)
{
    loose().GetFor(0)->SetBrand(MyFeedBrand);
    loose().GetFor(1)->SetBrand("ACME");
    loose().GetFor(2)->SetBrand(MyFeedBrand);
    TForListeInfo *w = open(loose());
    showListPage(w, "tsRekkeFolge");
    doubleClickLine(control<QListWidget>(w, "lbBrands"), MyFeedBrand);
    auto *box = control<QGroupBox>(w, "gbBrandlist");
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->title(), "Merk: MYFEED");
    EXPECT_EQ(texts(control<QListWidget>(w, "lbBrandFeeds")), (QStringList{"Weidehooi", "Mineralenmix"}));
    control<QCheckBox>(w, "cbShowInHavrion")->setChecked(true);
    click(w, "btnSaveList");
    const QString file = preferences().FeedsDirectory() + "MYFEED.hvf";
    EXPECT_EQ(messages().texts("information"), QStringList{"Opgeslagen op path " + file});
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(box->isVisible());
    auto *added = qobject_cast<TForListe *>(reg().LeverForlisteNode("MYFEED"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->AntallFor(), 2);
}

// Editing the list by brands ends with the selection as the generator left it: after OK the
// list's feeds are unticked, and the selection box and its commands say so as the tree does.
TEST_F(FeedPagesTest, EditingByBrandsLeavesTheSelectionBoxAsTheTree)
{
    TForListeInfo *w = open(loose());
    for (const char *feed : {"Weidehooi", "Haver"})
        clickFeed(w, QString::fromLatin1(feed));
    auto *selection = control<QGroupBox>(w, "gbFeeds");
    ASSERT_EQ(selection->title(), "2 Geselecteerde voeders");
    ASSERT_TRUE(control<QPushButton>(w, "btnSlettValgte")->isEnabled());
    // The stable's list as the other list, every feed kept.
    test::answerNextModal([](QWidget *dialog) {
        auto *lists = control<QComboBox>(dialog, "cbForlistevalg");
        ASSERT_GE(lists->count(), 1);
        control<QCheckBox>(dialog, "cbMaintainBrands")->setChecked(true);
        click(dialog, "btnOK");
    });
    control<QAction>(w, "miEditBrands")->trigger();
    EXPECT_EQ(loose().AntallFor(), 3);
    EXPECT_EQ(loose().AntallValgteFor(), 0);
    EXPECT_EQ(selection->title(), "0 Geselecteerde voeders");
    for (const char *command : {"btnSlettValgte", "btnVisValgte", "btnNullstill"})
        EXPECT_FALSE(control<QPushButton>(w, command)->isEnabled()) << command;
    EXPECT_FALSE(control<QAction>(w, "miEndreViseFor")->isEnabled());
    auto *tree = control<QTreeView>(w, "tvFeeds");
    EXPECT_EQ(tree->model()->index(0, 0).data().toString(), "Winterrantsoen");
}

// A brand list saved over a list of the same name asks first: No keeps that list and its file
// (with the own feed added to it), Yes replaces both, and the tree never holds two nodes over
// one file.
TEST_F(FeedPagesTest, ABrandListSavedOverAnotherListAsksAndLeavesOneNodePerFile)
{
    const auto listsNamed = [this](const QString &name) {
        QList<TForListe *> found;
        for (TForListe *list : reg().GlobaleForlister())
            if (list->ForlisteNavn() == name)
                found.append(list);
        return found;
    };
    TForListeInfo *w = open(loose());
    const auto saveBrandList = [&](bool show) {
        showListPage(w, "tsRekkeFolge");
        doubleClickLine(control<QListWidget>(w, "lbBrands"), MyFeedBrand);
        control<QCheckBox>(w, "cbShowInHavrion")->setChecked(show);
        click(w, "btnSaveList");
    };
    const QString file = preferences().FeedsDirectory() + "MYFEED.hvf";
    saveBrandList(true);
    EXPECT_TRUE(messages().texts("question").isEmpty());
    ASSERT_EQ(listsNamed("MYFEED").size(), 1);
    TForListe *mine = listsNamed("MYFEED").first();
    mine->Add(test::makeWorldFeed({"Eigen brok", 3, 88.0, 0.5, 1.0, 0.8, 100.0, 1.0, 1.0, 0.2, 1.0}));
    ASSERT_TRUE(LagreForliste(*mine));
    const QByteArray withOwnFeed = test::readFileBytes(file);
    ASSERT_TRUE(withOwnFeed.contains("Eigen brok"));

    for (const bool show : {true, false}) {
        messages().records.clear();
        messages().answers = {Answer::No};
        saveBrandList(show);
        EXPECT_EQ(messages().texts("question"), QStringList{BrandListOverwriteQuestion(file, true, true)});
        EXPECT_EQ(test::readFileBytes(file), withOwnFeed);
        EXPECT_EQ(listsNamed("MYFEED"), QList<TForListe *>{mine});
    }

    messages().records.clear();
    messages().answers = {Answer::Yes};
    saveBrandList(true);
    EXPECT_EQ(messages().texts("question"), QStringList{BrandListOverwriteQuestion(file, true, true)});
    EXPECT_FALSE(test::readFileBytes(file).contains("Eigen brok"));
    const QList<TForListe *> after = listsNamed("MYFEED");
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first()->AntallFor(), 3);
    EXPECT_EQ(after.first()->ForListeFilNavn(), file);
}

// ---- Comparison page -------------------------------------------------------------------------------

TEST_F(FeedPagesTest, ComparisonShowsTheChosenFeedsAndTheCaPColumn)
{
    TForListeInfo *w = open(loose());
    showListPage(w, "tsCompareFeeds");
    auto *feeds = control<QListWidget>(w, "lbPickFeeds");
    auto *nutrients = control<QListWidget>(w, "lbSelectedNutrients");
    EXPECT_EQ(feeds->count(), 3);
    EXPECT_EQ(nutrients->count(), 33);
    click(w, "btnCompare");
    EXPECT_EQ(messages().texts("information"),
              QStringList{QString::fromUtf8("Selectie niet gecomplementeerd.  Selecteer voeder of nütrient")});
    feeds->findItems("Weidehooi", Qt::MatchExactly).first()->setSelected(true);
    nutrients->item(6)->setSelected(true);
    click(w, "btnCompare");
    EXPECT_FALSE(control<QGroupBox>(w, "grbPickFeeds")->isVisible());
    EXPECT_TRUE(control<QGroupBox>(w, "grbResults")->isVisible());
    auto *browser = control<QTextBrowser>(w, "wbCompare");
    EXPECT_TRUE(browser->toPlainText().contains("Ca/P"));
    EXPECT_TRUE(browser->toPlainText().contains("per kg voeder"));
    EXPECT_EQ(control<QPushButton>(w, "btnToggleDM_PerKg")->text(), "Per kg droge stof");
    click(w, "btnToggleDM_PerKg");
    EXPECT_TRUE(browser->toPlainText().contains("per kg droge stof"));
    click(w, "btnCloseCompare");
    EXPECT_TRUE(control<QGroupBox>(w, "grbPickFeeds")->isVisible());
}

// A page the menu brings forward offers the same choices as when its tab is clicked, from
// whichever page the window shows: the comparison's feeds and nutrients, the copy page's lists
// and feeds, the brand-list page's brands.
TEST_F(FeedPagesTest, APageReachedByTheMenuIsFilledAsByItsTab)
{
    const struct {
        const char *menu;
        const char *page;
        std::vector<const char *> lists;
    } cases[] = {{"miSammenlignfor", "tsCompareFeeds", {"lbPickFeeds", "lbSelectedNutrients"}},
                 {"miKopierFor", "tsCopyFeeds", {"cbFeedLists", "lbFeedChoices"}},
                 {"miRedigersekvens", "tsRekkeFolge", {"lbBrands"}}};
    const auto shown = [](TForListeInfo *w, const char *name) {
        QStringList lines;
        if (auto *list = w->findChild<QListWidget *>(QLatin1String(name)))
            lines = texts(list);
        else if (auto *box = w->findChild<QComboBox *>(QLatin1String(name)))
            for (int i = 0; i < box->count(); ++i)
                lines << box->itemText(i);
        return lines;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menu);
        TForListeInfo *w = open(loose());
        showListPage(w, c.page);
        QList<QStringList> byTab;
        for (const char *list : c.lists) {
            byTab << shown(w, list);
            EXPECT_FALSE(byTab.last().isEmpty()) << list;
        }
        test::closeFeedListWindowsUnchanged(mainWindow());
        for (const char *from : {"tsInfo", "tsNewFeed", "tsCompareFeeds"}) {
            SCOPED_TRACE(from);
            w = open(loose());
            test::showPageChain(control<QWidget>(w, from), w);
            control<QAction>(w, c.menu)->trigger();
            EXPECT_EQ(control<QTabWidget>(w, "pcFeedlist")->currentWidget(), control<QWidget>(w, c.page));
            for (size_t i = 0; i < c.lists.size(); ++i)
                EXPECT_EQ(shown(w, c.lists[i]), byTab[qsizetype(i)]) << c.lists[i];
            test::closeFeedListWindowsUnchanged(mainWindow());
        }
    }
}

// The comparison's print: the print dialog over the window, no second window; a shop's
// customer's print goes to the default printer at once.
TEST_F(FeedPagesTest, TheComparisonPrintsThroughThePrintDialogAndAShopCustomersAtOnce)
{
    TForListeInfo *w = open(loose());
    showListPage(w, "tsCompareFeeds");
    control<QListWidget>(w, "lbPickFeeds")->item(0)->setSelected(true);
    control<QListWidget>(w, "lbSelectedNutrients")->item(0)->setSelected(true);
    click(w, "btnCompare");
    ASSERT_TRUE(control<QGroupBox>(w, "grbResults")->isVisible());
    test::expectTheComparisonPrints(w, mainWindow().mdiArea(), QStringLiteral("comparison.pdf"));
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

// ---- Prices page -------------------------------------------------------------------------------------

TEST_F(FeedPagesTest, PriceOfAStablesListReachesItsHorsesOpenWindowAndATickedList)
{
    THest *blesen = world().horse("Blesen");
    ASSERT_NE(test::horseWindowPage(*m_env, "tsForing"), nullptr);
    QSignalSpy refreshed(&blesen->Beregning(), &THestBeregning::changed);
    TForListe &stableList = *world().stall->ForListe();
    TForListeInfo *w = open(stableList);
    emit control<QAction>(w, "miForpriser")->triggered();
    EXPECT_EQ(control<QTabWidget>(w, "pcForm")->currentWidget(), control<QWidget>(w, "tsFeedPrices"));
    auto *grid = control<QTableWidget>(w, "otFeedprices");
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(control<QCheckBox>(w, "cbChangeFeedPricesInHorses")->isChecked());
    // The loose list is offered and ticked.
    auto *targets = control<QListWidget>(w, "OvcCheckFeedlists");
    ASSERT_EQ(texts(targets), QStringList{"Winterrantsoen"});
    click(w, "btnSelectAll");
    EXPECT_EQ(targets->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(control<QPushButton>(w, "btnSelectAll")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(w, "btnDeSelectAll")->isEnabled());

    auto *brands = control<QListWidget>(w, "lbFeedListBrands");
    ASSERT_GT(brands->count(), 0);
    brands->setCurrentRow(0);
    emit brands->itemDoubleClicked(brands->item(0));
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), "Weidehooi");
    grid->item(0, 1)->setData(Qt::EditRole, 0.27);
    // Shown with two decimals, as prices are shown everywhere.
    const QModelIndex cell = grid->model()->index(0, 1);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(cell));
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(cell.data(), grid->locale()), QStringLiteral("0") + QLocale().decimalPoint() + "27");
    grid->item(1, 1)->setData(Qt::EditRole, 2.4);
    EXPECT_EQ(delegate->displayText(grid->model()->index(1, 1).data(), grid->locale()),
              QStringLiteral("2") + QLocale().decimalPoint() + "40");

    EXPECT_DOUBLE_EQ(stableList.FinnForNodeFraNavn("Weidehooi")->Pris(), 0.27);
    EXPECT_DOUBLE_EQ(blesen->ForListe()->FinnForNodeFraNavn("Weidehooi")->Pris(), 0.27);
    EXPECT_TRUE(refreshed.count() >= 1 || refreshed.wait(2000));
    EXPECT_DOUBLE_EQ(loose().FinnForNodeFraNavn("Weidehooi")->Pris(), 0.27);
    TForListe back;
    EXPECT_TRUE(back.LoadFromFile(loose().GenerateDefaultFileName()));
    EXPECT_DOUBLE_EQ(back.FinnForNodeFraNavn("Weidehooi")->Pris(), 0.27);

    // Enter on the last price row stores the price and moves to the first row.
    grid->setCurrentCell(2, 1);
    grid->editItem(grid->item(2, 1));
    auto *editor = grid->viewport()->findChild<QDoubleSpinBox *>();
    ASSERT_NE(editor, nullptr);
    editor->setValue(2.75);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_DOUBLE_EQ(stableList.FinnForNodeFraNavn("Mineralenmix")->Pris(), 2.75);

    click(w, "btnFinishedFeedPrices");
    EXPECT_EQ(control<QTabWidget>(w, "pcForm")->currentWidget(), control<QWidget>(w, "tsFeedlist"));
}

// A price typed in the grid in the user's own way ("0,35" with a Dutch decimal comma) is read as
// typed, stored, and shown back as every other figure of the window is.
TEST_F(FeedPagesTest, APriceTypedWithTheDecimalCommaIsShownAsTyped)
{
    const test::LocaleScope dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    TForListe &stableList = *world().stall->ForListe();
    TForListeInfo *w = open(stableList);
    emit control<QAction>(w, "miForpriser")->triggered();
    auto *brands = control<QListWidget>(w, "lbFeedListBrands");
    ASSERT_GT(brands->count(), 0);
    brands->setCurrentRow(0);
    emit brands->itemDoubleClicked(brands->item(0));
    auto *grid = control<QTableWidget>(w, "otFeedprices");
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->item(0, 0)->text(), "Weidehooi");
    test::typePrice(*grid, 0, QStringLiteral("0,35"));
    EXPECT_DOUBLE_EQ(stableList.FinnForNodeFraNavn("Weidehooi")->Pris(), 0.35);
    EXPECT_EQ(test::shownPrice(*grid, 0), QStringLiteral("0,35"));
    EXPECT_EQ(test::shownPrice(*grid, 1), PriceText(stableList.FinnForNodeFraNavn(grid->item(1, 0)->text())->Pris()));
}

TEST_F(FeedPagesTest, APriceTypedInTheEditorReachesTheListOnlyOnOK)
{
    TForListeInfo *w = open(loose());
    struct Case {
        const char *button;
        double expected;
    };
    for (const Case c : {Case{"btnCancelFeedEditor", 0.18}, Case{"btnOKFeedEditor", 0.5}}) {
        showListPage(w, "tsInfo");
        auto *tree = control<QTreeView>(w, "tvFeeds");
        ASSERT_TRUE(test::doubleClickFeedNode(tree, QStringLiteral("Weidehooi")).isValid());
        ASSERT_TRUE(test::showsFeedEditor(w));
        auto *price = control<QDoubleSpinBox>(w, "PrisFelt");
        price->setValue(0.5);
        control<QWidget>(w, "ForNavnEdit")->setFocus();
        emit price->editingFinished();
        messages().answers = {Answer::Yes, Answer::Yes};
        click(w, c.button);
        // OK stores the edited copy in the list (the list's feed object may be a new one).
        EXPECT_DOUBLE_EQ(loose().FinnForNodeFraNavn("Weidehooi")->Pris(), c.expected) << c.button;
    }
}

TEST_F(FeedPagesTest, TheMailedAnalysisStaysForTheMailProgram)
{
    QStringList handed;
    SetMailTransport([&handed](const MailMessage &message) {
        handed = message.Attachments;
        return Outcome();
    });
    TForListeInfo *w = open(loose());
    auto *tree = control<QTreeView>(w, "tvFeeds");
    tree->expandAll();
    const QModelIndex haver =
        tree->model()
            ->match(tree->model()->index(0, 0), Qt::DisplayRole, "Haver", -1, Qt::MatchExactly | Qt::MatchRecursive)
            .last();
    tree->setCurrentIndex(haver);
    emit tree->doubleClicked(haver);
    ASSERT_TRUE(test::showsFeedEditor(w));
    click(w, "btnEmail_Feedanalysis");
    SetMailTransport({});
    ASSERT_EQ(handed.size(), 1);
    // The mail program reads the attachment after the hand-over.
    EXPECT_TRUE(QFile::exists(handed.first()));
    QFile attachment(handed.first());
    ASSERT_TRUE(attachment.open(QIODevice::ReadOnly));
    EXPECT_TRUE(attachment.readAll().contains("Haver"));
}

// ---- New feeds --------------------------------------------------------------------------------------

TEST_F(FeedPagesTest, NewFeedFromATemplateOfTheList)
{
    TForListeInfo *w = open(loose());
    click(w, "btnNewFeed");
    EXPECT_FALSE(control<QGroupBox>(w, "gbDefineFeedWithMissingAnalyses")->isVisible());
    for (const char *button : {"btnCreateFeedWithMissingAnalysis", "btnOwnAnalysedFeedXML"})
        EXPECT_FALSE(control<QPushButton>(w, button)->text().isEmpty()) << button;
    click(w, "btnCreateFeedWithMissingAnalysis");
    EXPECT_TRUE(control<QGroupBox>(w, "gbDefineFeedWithMissingAnalyses")->isVisible());
    EXPECT_FALSE(control<QPushButton>(w, "btnOwnAnalysedFeedXML")->isEnabled());
    EXPECT_EQ(control<QComboBox>(w, "cbAndreLister")->currentText(), "Winterrantsoen");
    EXPECT_FALSE(control<QPushButton>(w, "btnInfoReady")->isEnabled());
    control<QLineEdit>(w, "edFeedName_NewFeed")->setText("Eigen hooi");
    click(w, "btnFeedTemplate");
    auto *templates = control<QListWidget>(w, "lbselectfeed");
    EXPECT_EQ(texts(templates), (QStringList{"Weidehooi", "Haver", "Mineralenmix"}));
    templates->setCurrentRow(0);
    emit templates->itemClicked(templates->item(0));
    EXPECT_EQ(control<QLabel>(w, "lblFeedSelected")->text(), "Geselecteerd sjabloon:\nWeidehooi");
    EXPECT_EQ(control<QComboBox>(w, "cbFortypeBox_NyttFor")->currentIndex(), 1);
    click(w, "btnInfoReady");
    ASSERT_TRUE(test::showsFeedEditor(w));
    ASSERT_EQ(messages().texts("information").size(), 1);
    EXPECT_TRUE(messages().texts("information").first().startsWith("Eigen hooi\n"));
    click(w, "btnOKFeedEditor");
    TFor *made = loose().FinnForNodeFraNavn("Eigen hooi");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Brand(), MyFeedBrand);
    EXPECT_EQ(made->UserText(), "Sjabloon voeder gebruikt: Weidehooi");
    EXPECT_DOUBLE_EQ(made->GetNutrientValue("Energy"),
                     loose().FinnForNodeFraNavn("Weidehooi")->GetNutrientValue("Energy"));
    EXPECT_EQ(loose().AntallFor(), 4);
}

// A feed made from a template of the guaranty list that lacks figures: the new feed's editor
// shows those as unknown, as the template's do, and they stay unknown when the list is saved
// and read again at the next start.
TEST_F(FeedPagesTest, ANewFeedFromATemplateKeepsTheFiguresItLacksUnknown)
{
    TForListe *guaranty = nullptr;
    for (TForListe *list : reg().GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    ASSERT_NE(guaranty, nullptr);
    const TFor *source = nullptr;
    QList<int> unknown;
    for (const TFor *feed : guaranty->Liste()) {
        unknown.clear();
        for (int i = 0; i < OldAnalysisCount; ++i)
            if (NutrientUnknown(*feed, i))
                unknown << i;
        if (!unknown.isEmpty()) {
            source = feed;
            break;
        }
    }
    ASSERT_NE(source, nullptr) << "a feed of the guaranty list lacks a figure";
    const int templateRow = int(guaranty->Liste().indexOf(const_cast<TFor *>(source)));

    TForListeInfo *w = open(loose());
    click(w, "btnNewFeed");
    click(w, "btnCreateFeedWithMissingAnalysis");
    control<QLineEdit>(w, "edFeedName_NewFeed")->setText("Eigen kuil");
    auto *lists = control<QComboBox>(w, "cbAndreLister");
    lists->setCurrentIndex(lists->findText(guaranty->ForlisteNavn()));
    ASSERT_EQ(lists->currentText(), guaranty->ForlisteNavn());
    click(w, "btnFeedTemplate");
    auto *templates = control<QListWidget>(w, "lbselectfeed");
    ASSERT_GT(templates->count(), templateRow);
    templates->setCurrentRow(templateRow);
    emit templates->itemClicked(templates->item(templateRow));
    click(w, "btnInfoReady");
    ASSERT_TRUE(test::showsFeedEditor(w));
    const auto expectUnknownShown = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const int i : unknown) {
            if (i != 1) {
                EXPECT_EQ(test::shownFigure(w, i), feedtexts::Onbekend) << OldAnalysisNames[size_t(i)];
            }
        }
    };
    expectUnknownShown("in the new feed's editor");
    click(w, "btnOKFeedEditor");
    TFor *made = loose().FinnForNodeFraNavn("Eigen kuil");
    ASSERT_NE(made, nullptr);
    for (int i = 0; i < OldAnalysisCount; ++i)
        EXPECT_EQ(NutrientUnknown(*made, i), unknown.contains(i)) << OldAnalysisNames[size_t(i)];
    control<QAction>(w, "miSaveList")->trigger();
    test::closeFeedListWindowsUnchanged(mainWindow());

    ASSERT_TRUE(m_env->restart());
    mainWindow().resize(1366, 768);
    mainWindow().show();
    made = loose().FinnForNodeFraNavn("Eigen kuil");
    ASSERT_NE(made, nullptr);
    for (int i = 0; i < OldAnalysisCount; ++i)
        EXPECT_EQ(NutrientUnknown(*made, i), unknown.contains(i)) << "read again: " << OldAnalysisNames[size_t(i)];
    w = open(loose());
    ASSERT_TRUE(test::doubleClickFeedNode(control<QTreeView>(w, "tvFeeds"), "Eigen kuil").isValid());
    ASSERT_TRUE(test::showsFeedEditor(w));
    expectUnknownShown("in the editor after the next start");
}

TEST_F(FeedPagesTest, NewFeedWithoutANameAsksForIt)
{
    TForListeInfo *w = open(loose());
    click(w, "btnNewFeed");
    click(w, "btnCreateFeedWithMissingAnalysis");
    click(w, "btnNoTemplatefeed2");
    EXPECT_EQ(control<QLabel>(w, "lblFeedSelected")->text(), "Sjabloon paard niet geselecteerd");
    click(w, "btnInfoReady");
    EXPECT_EQ(messages().texts("information"), QStringList{"Naam mist"});
    EXPECT_FALSE(test::showsFeedEditor(w));
}

TEST_F(FeedPagesTest, LaboratoryFileBecomesANewFeedOfTheList)
{
    TForListeInfo *w = open(loose());
    click(w, "btnNewFeed");
    ASSERT_TRUE(control<QPushButton>(w, "btnOwnAnalysedFeedXML")->isEnabled());
    const QString file = labFile("blgg_export.xml");
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    messages().fileNames = {file};
    test::answerNextModal(
        [](QWidget *dialog) {
            control<TRadioGroup>(dialog, "rgTemplateHandling")->button(0)->click();
            click(dialog, "btnOK");
        },
        QStringLiteral("frmAcceptXMLFeed"));
    click(w, "btnOwnAnalysedFeedXML");
    ASSERT_TRUE(test::showsFeedEditor(w));
    EXPECT_EQ(control<QLineEdit>(w, "ForNavnEdit")->text(), "Kuil 1");
    click(w, "btnOKFeedEditor");
    TFor *made = loose().FinnForNodeFraNavn("Kuil 1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Brand(), MyFeedBrand);
    EXPECT_GT(made->GetNutrientValue("Energy"), 0.0);
    // The user's file is left as it was.
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
}

TEST_F(FeedPagesTest, ProducerAnalysisDownloadedFromTheCatalogueBecomesANewFeed)
{
    test::FakeWebService web;
    test::UseFakeWebService use(web);
    QFile lab(labFile("eurofins_hay.xml"));
    ASSERT_TRUE(lab.open(QIODevice::ReadOnly));
    web.setReply("/feedanalysis/download/*", {200, lab.readAll().replace("Sverige", "Netherlands")});
    QFile catalogue(QDir(preferences().TempDirectory()).filePath("FeedCompanyAnalyses.xml"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnalysisInfo><Nederland ID=\"31\">"
                    "<FeedProducer name=\"Hooi &amp; Zn\" url=\"https://hooi.example/?a&amp;b\">"
                    "<FeedAnalysis name=\"Hooi 2026\" analysis_id=\"HV-1\" description=\"Eerste snede\"/>"
                    "</FeedProducer></Nederland><Sverige ID=\"46\"/></AnalysisInfo>\n");
    catalogue.close();
    shellState().online = true;
    TForListeInfo *w = open(loose());
    control<QTabWidget>(w, "pcForm")->setCurrentWidget(control<QWidget>(w, "tsDownloadAnalysis"));
    shellState().online = false;
    auto *tree = control<QTreeWidget>(w, "tvFarmAnalysis");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *analysis = tree->topLevelItem(0)->child(0)->child(0);
    ASSERT_NE(analysis, nullptr);
    tree->setCurrentItem(analysis);
    emit tree->itemDoubleClicked(analysis, 0);
    EXPECT_EQ(control<QLabel>(w, "lblDownloadFeedAnalysis")->text(), "Download voeder analyse: Hooi 2026");
    test::answerNextModal(
        [](QWidget *dialog) {
            control<TRadioGroup>(dialog, "rgTemplateHandling")->button(0)->click();
            click(dialog, "btnOK");
        },
        QStringLiteral("frmAcceptXMLFeed"));
    emit control<TClickLabel>(w, "lblDownloadFeedAnalysis")->doubleClicked();
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().formFields.value("analysis_id"), QByteArray("HV-1"));
    // The saved analysis names its producer, escaped.
    QFile saved(preferences().FeedsDirectory() + "HV-1.xml");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        saved.readAll().contains("<FeedDirect Producer=\"Hooi &amp; Zn\" Url=\"https://hooi.example/?a&amp;b\"/>"));
    ASSERT_TRUE(test::showsFeedEditor(w));
    EXPECT_EQ(control<QLineEdit>(w, "ForNavnEdit")->text(), "Late Haylage")
        << messages().texts().join("|").toStdString();
}

}  // namespace
}  // namespace havrion
