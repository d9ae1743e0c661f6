/*
 * Drives the feed-mixing window through its named controls and checks what it shows against the
 * mix list, the register and the files behind it. A shared fixture opens the window over the
 * world's loose list, picks feeds, types kilos and reads the grid back. The plain tests walk its
 * pages in order: picking, amounts, then saving as a list, as a feed in a list or in a horse's
 * ration. The parameterised suites run one test body over several cases, the last of them changing
 * the model behind an open window and waiting for the window to follow. Questions are answered
 * from a queue filled before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/windowopening.h"
#include "horses/feedmixing.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "support/eventually.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "support/modalanswer.h"
#include "widgets/imagelist.h"
#include "widgets/radiogroup.h"
#include "widgets/spinbuttons.h"
#include "widgets/windowmanager.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/feedmix/frmgenerateforliste.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using Answer = UserMessages::Answer;

// Shared steps for the mixing window. The helpers use gtest assertions themselves, and a failed
// ASSERT leaves only the helper, not the test that called it, so a test still checks the pointers
// it gets back.
class FeedMixWindowTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().resize(1366, 768);
        mainWindow().show();
    }
    void TearDown() override
    {
        // The windows go first, and their deferred deletes are run here, so that no mixing window
        // is still alive over its list when the base class takes its turn.
        for (QMdiSubWindow *sub : mainWindow().mdiArea()->subWindowList())
            if (auto *window = qobject_cast<MdiChildWindow *>(sub->widget()))
                window->closeUnasked();
        test::runDeferredDeletes();
        WindowTest::TearDown();
    }
    // The mixing window of the list, opened as the list's mix command opens it.
    TfrmFeedCalc_Child *openMixing(TForListe &list)
    {
        // The command returns nothing, so the window is looked up afterwards by its list and kind.
        // The kind matters because a list can also have its feed-list window open.
        list.OpprettfrmFeedCalc_Child();
        auto *window = qobject_cast<TfrmFeedCalc_Child *>(OpenedWindow(list, WindowKind::FeedMix));
        // EXPECT and not ASSERT, as ASSERT needs a function returning void. The result can
        // therefore be null and callers check it before use.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // A double-click on the feed's node in the window's feed tree.
    static void pick(QWidget *window, const QString &name)
    {
        auto *tree = test::control<QTreeWidget>(window, "tvFeeds");
        // The search goes through all levels of the tree, since feeds may sit below other nodes.
        // If several nodes bear the name, the last match is taken.
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        // The signal is emitted directly, so the pick does not depend on the node being expanded
        // or scrolled into view.
        emit tree->itemDoubleClicked(found.last(), 0);
    }
    static void setKilos(QWidget *window, int row, double kilos)
    {
        auto *grid = test::control<QTableView>(window, "otFeedMix");
        // Column 3 holds the kilos. The value goes in as text, as from an editor, and the model
        // must accept it: setData returning false fails here and not later in a total.
        ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, 3), QString::number(kilos)));
    }
    // The grid's text as the model gives it: column 0 is the feed's name, 1 its price, 2 its share
    // of the mix and 3 its kilos.
    static QString cell(QWidget *window, int row, int column)
    {
        auto *grid = test::control<QTableView>(window, "otFeedMix");
        return grid->model()->index(row, column).data().toString();
    }
    // Hay and oats of the world's loose list in the mix, on the amounts page.
    TfrmFeedCalc_Child *mixOfTwo()
    {
        TfrmFeedCalc_Child *window = openMixing(*world().feedList);
        if (!window)
            return nullptr;
        // Hay ends up in row 0 and oats in row 1; the tests that use this mix rely on those row
        // numbers.
        pick(window, QStringLiteral("Weidehooi"));
        pick(window, QStringLiteral("Haver"));
        // With feeds picked, this button leads on to the amounts page; with none it only gives a
        // message.
        test::click(window, "btnFeedsOK");
        return window;
    }
};

TEST_F(FeedMixWindowTest, PickedFeedsAreMixedAndATotalRescalesThem)
{
    TfrmFeedCalc_Child *window = openMixing(*world().feedList);
    ASSERT_NE(window, nullptr);
    auto *pages = test::control<QTabWidget>(window, "pcForm");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsFeedselection"));
    // The amounts page is not offered while the mix is empty; the first picks below bring it up.
    EXPECT_FALSE(test::tabShown(test::control<QWidget>(window, "tsFeedMixing")));
    EXPECT_EQ(test::control<QComboBox>(window, "cbMixFeedlist")->currentText(), QStringLiteral("Winterrantsoen"));
    EXPECT_EQ(test::control<QLabel>(window, "lblSelectfeeds")->text(),
              QStringLiteral("Selecteer voeder(s)! (Winterrantsoen: 3 Voeder(s))"));
    // The mix has a list of its own, named after the source list with "Mix_" in front.
    EXPECT_EQ(window->mixList().ForlisteNavn(), QStringLiteral("Mix_Winterrantsoen"));

    // Nothing picked: the message, no page change.
    test::click(window, "btnFeedsOK");
    // The whole message list is compared, so this also proves that opening the window gave no
    // information message.
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{horsetexts::GeenVoedersGeselecteerd});

    // Oats are picked before hay on purpose: the row order checked below then comes from sorting
    // and not from the order of picking.
    pick(window, QStringLiteral("Haver"));
    pick(window, QStringLiteral("Weidehooi"));
    EXPECT_EQ(test::control<QListWidget>(window, "lbMixFor")->count(), 2);
    EXPECT_EQ(test::control<QLabel>(window, "lblMixValgteFor")->text(), QStringLiteral("2 geselecteerde voeders"));
    EXPECT_TRUE(test::tabShown(test::control<QWidget>(window, "tsFeedMixing")));
    // The world's kilos came along: the saving page is offered too.
    EXPECT_TRUE(test::tabShown(test::control<QWidget>(window, "tsSaveMix")));
    test::click(window, "btnFeedsOK");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsFeedMixing"));
    // Sorted: the roughage first; the proposed mix type is roughage.
    EXPECT_EQ(cell(window, 0, 0), QStringLiteral("Weidehooi"));
    EXPECT_EQ(test::control<QComboBox>(window, "cbFortype")->currentIndex(), 0);

    setKilos(window, 0, 2.0);
    setKilos(window, 1, 3.0);
    // Hay is 2 of 2 + 3 = 5 kg, so 40,00%. The expected texts use the decimal comma, with two
    // decimals.
    EXPECT_EQ(cell(window, 0, 2), QStringLiteral("40,00%"));
    EXPECT_EQ(test::control<QLineEdit>(window, "nfTotalMengde")->text(), QStringLiteral("5,00"));
    // A typed total keeps the proportions: 10 / 5 doubles each amount, 2 to 4 kg and 3 to 6 kg.
    test::enterText(test::control<QLineEdit>(window, "nfTotalMengde"), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(window->mixList().GetFor(0)->TildeltKg(), 4.0);
    EXPECT_DOUBLE_EQ(window->mixList().GetFor(1)->TildeltKg(), 6.0);
    EXPECT_EQ(cell(window, 1, 3), QStringLiteral("6,00"));
    EXPECT_EQ(test::control<QLabel>(window, "lblPris")->text(), MixPriceText(window->mixList(), 31));
    // The comparison above would also hold if both sides were the "*" of an empty mix; the fixed
    // beginning proves that a real price is shown.
    EXPECT_TRUE(test::control<QLabel>(window, "lblPris")->text().startsWith(QStringLiteral("Kosten voedermix")));

    // The spinner steps the active row by the chosen step, never below 0.
    auto *grid = test::control<QTableView>(window, "otFeedMix");
    // The spinner works on the grid's current row, so a row must be made current before its
    // signals mean anything.
    grid->setCurrentIndex(grid->model()->index(0, 3));
    auto *spinner = test::control<TSpinButtons>(window, "OvcSpinner1");
    emit spinner->upClicked();
    // The step is 1.0 kg unless another is chosen, so one click takes hay from 4 to 5 kg.
    EXPECT_DOUBLE_EQ(window->mixList().GetFor(0)->TildeltKg(), 5.0);
    // Five clicks bring 5 kg down to 0; the sixth would give -1 and must be held at 0.
    for (int i = 0; i < 6; ++i)
        emit spinner->downClicked();
    EXPECT_EQ(window->mixList().GetFor(0)->TildeltKg(), 0.0);

    // No kilos at all: "0%" everywhere, "*" as price, no saving page.
    setKilos(window, 1, 0.0);
    // Hay is already at 0 from the spinner, so with oats at 0 the total is 0 as well. A share
    // can't be worked out by dividing by that total, hence the fixed "0%" without decimals.
    EXPECT_EQ(cell(window, 0, 2), QStringLiteral("0%"));
    EXPECT_EQ(cell(window, 1, 2), QStringLiteral("0%"));
    EXPECT_EQ(test::control<QLabel>(window, "lblPris")->text(), QStringLiteral("*"));
    // The saving page was offered as long as the mix had kilos and is withdrawn when the last of
    // them go.
    EXPECT_FALSE(test::tabShown(test::control<QWidget>(window, "tsSaveMix")));

    // Removing a mix feed asks first; a No leaves it and says so.
    auto *names = test::control<QListWidget>(window, "lbMixFor");
    names->setCurrentRow(0);
    // No answer is queued for this question, which counts as a No: both feeds stay.
    emit names->itemDoubleClicked(names->currentItem());
    EXPECT_EQ(window->mixList().Count(), 2);
    // The Yes must be in the queue before the signal, because the question is put and answered
    // while the signal is being handled.
    messages().answers.push_back(Answer::Yes);
    emit names->itemDoubleClicked(names->currentItem());
    EXPECT_EQ(window->mixList().Count(), 1);
}

// A feed taken into the mix shows the "chosen" picture in the tree, and its own picture again
// when it leaves the mix.
TEST_F(FeedMixWindowTest, AFeedInTheMixShowsTheChosenPictureInTheTree)
{
    TfrmFeedCalc_Child *window = openMixing(*world().feedList);
    ASSERT_NE(window, nullptr);
    auto *tree = test::control<QTreeWidget>(window, "tvFeeds");
    // The node is looked up afresh at each use, so a tree rebuilt in between leaves no stale item
    // pointer. value(0) gives null for an empty result where first() would not be allowed.
    auto node = [tree] {
        return tree->findItems(QStringLiteral("Haver"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    ASSERT_NE(node(), nullptr);
    // QIcon has no equality operator, so both icons are drawn at 16 pixels and the images are
    // compared.
    auto picture = [](const QIcon &icon) { return icon.pixmap(16).toImage(); };
    const QImage own = picture(node()->icon(0));
    const QImage chosen = picture(TImageList::icon(39));
    // Two null images compare equal, so a missing picture would let the comparison below pass
    // without showing anything.
    ASSERT_FALSE(chosen.isNull());
    pick(window, QStringLiteral("Haver"));
    EXPECT_EQ(picture(node()->icon(0)), chosen);
    auto *names = test::control<QListWidget>(window, "lbMixFor");
    names->setCurrentRow(0);
    messages().answers.push_back(Answer::Yes);
    // Taking the feed out goes through the list of mix feeds, not through the tree, yet the tree's
    // node has to change back.
    emit names->itemDoubleClicked(names->currentItem());
    EXPECT_EQ(picture(node()->icon(0)), own);
}

TEST_F(FeedMixWindowTest, TheMixIsSavedAsAMixListAndACopyJoinsTheTree)
{
    TfrmFeedCalc_Child *window = mixOfTwo();
    ASSERT_NE(window, nullptr);
    auto *name = test::control<QLineEdit>(window, "edFeedMixListName");
    EXPECT_EQ(name->text(), QStringLiteral("Mix_Winterrantsoen"));
    name->setText(QStringLiteral("Anders"));
    // The first save writes the mix's own file, whatever name is typed.
    test::click(window, "btnSaveList");
    // The file name comes from the mix list itself, which still goes by its own name and not by
    // the typed "Anders".
    const QString own = window->mixList().GenerateDefaultFileName();
    EXPECT_TRUE(QFileInfo::exists(own));
    // The first save adds no list under the typed name to the register; only a later save under a
    // new name does that.
    EXPECT_EQ(reg().LeverForlisteNode(QStringLiteral("Anders")), nullptr);

    // A taken name is refused; a bad name writes nothing; a new name makes a copy in the tree.
    name->setText(QStringLiteral("Winterrantsoen"));
    // From the second save on, the typed name counts. This one belongs to the loose list itself,
    // so the mix may not take it.
    test::click(window, "btnSaveList");
    EXPECT_TRUE(messages()
                    .texts(QStringLiteral("information"))
                    .contains(MixListNameTakenText(QStringLiteral("Winterrantsoen"))));
    // A name with a path in it would lead out of the folder the lists are kept in. Exactly one
    // error is expected, so neither of the saves before it may have raised one.
    name->setText(QStringLiteral("../buiten"));
    test::click(window, "btnSaveList");
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    name->setText(QStringLiteral("Zomermix"));
    test::click(window, "btnSaveList");
    // The cast gives null both when no node has the name and when the node is not a feed list, so
    // one check covers both.
    auto *copy = qobject_cast<TForListe *>(reg().LeverForlisteNode(QStringLiteral("Zomermix")));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ForListeType(), ForListeTyp::MixForliste);
    EXPECT_EQ(copy->Count(), 2);
    // The copy is on disk as well as in the tree; a node alone would not be enough.
    EXPECT_TRUE(QFileInfo::exists(copy->ForListeFilNavn()));

    // The copy's node opens the mixing window with its feeds.
    test::mainTree(&mainWindow()).OpenNode(test::mainTree(&mainWindow()).registerModel()->indexOf(copy));
    // The node is opened through the tree as a user would, and the kind shows that a mix list
    // leads to the mixing window.
    auto *second = qobject_cast<TfrmFeedCalc_Child *>(OpenedWindow(*copy, WindowKind::FeedMix));
    ASSERT_NE(second, nullptr);
    // Nothing was picked in this window: the feeds of a mix list are in the mix from the start.
    EXPECT_EQ(second->mixList().Count(), 2);
    // The "Mix_" goes before the name of the list that was opened, here the saved copy.
    EXPECT_EQ(second->mixList().ForlisteNavn(), QStringLiteral("Mix_Zomermix"));
}

TEST_F(FeedMixWindowTest, TheMixFeedGoesIntoAListAndIntoAHorsesRation)
{
    TfrmFeedCalc_Child *window = mixOfTwo();
    ASSERT_NE(window, nullptr);
    test::control<QTabWidget>(window, "pcForm")->setCurrentWidget(test::control<QWidget>(window, "tsSaveMix"));
    auto *target = test::control<QComboBox>(window, "cbSaveMixFeedlist");
    // findText gives -1 when the list is not offered. That would empty the box on the next line
    // instead of failing there.
    EXPECT_FALSE(target->findText(QStringLiteral("Winterrantsoen")) < 0);
    target->setCurrentIndex(target->findText(QStringLiteral("Winterrantsoen")));
    test::control<QLineEdit>(window, "edFeedName")->setText(QStringLiteral("Hooi-haver"));
    // One Yes for the question this save asks. The second save further down finds the queue empty
    // and so gets a No.
    messages().answers.push_back(Answer::Yes);
    test::click(window, "btnSaveFeed");
    TForListe &list = *world().feedList;
    ASSERT_NE(list.FinnForNodeFraNavn(QStringLiteral("Hooi-haver")), nullptr);
    // The three feeds of the loose list and the new mix feed.
    EXPECT_EQ(list.Count(), 4);
    // Saved to its file: a fresh read holds the mix feed.
    TForListe read;
    EXPECT_TRUE(read.LoadFromFile(list.GenerateDefaultFileName()));
    EXPECT_NE(read.FinnForNodeFraNavn(QStringLiteral("Hooi-haver")), nullptr);
    // Again under the same name: No keeps the list and asks for a new name.
    test::click(window, "btnSaveFeed");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).contains(QStringLiteral("Nieuwe naam: Hooi-haver")));

    // A horse of the stable: the mix feed joins its ration and its window opens on the
    // allocation page.
    auto *horses = test::control<QComboBox>(window, "cbHesteListe");
    // The box shows the horse, two spaces and its stable in brackets. This horse is preselected,
    // so OK below needs no choice first.
    ASSERT_EQ(horses->currentText(), QStringLiteral("Blesen  [Stal A]"));
    THest *horse = world().horse(QStringLiteral("Blesen"));
    // Counted before the click, so the check holds however many feeds the ration starts with.
    const int before = horse->ForListe()->Count();
    test::click(window, "btnOk");
    ASSERT_EQ(horse->ForListe()->Count(), before + 1);
    TFor *added = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi-haver"));
    ASSERT_NE(added, nullptr);
    // The feed is not just in the ration's list but also marked as chosen there.
    EXPECT_TRUE(added->Valgt());
    auto *horseWindow = qobject_cast<QWidget *>(OpenedWindow(*horse));
    ASSERT_NE(horseWindow, nullptr);
    // Both levels of tabs are checked, as the allocation page lies on a tab control inside the
    // feeding page.
    EXPECT_EQ(test::control<QTabWidget>(horseWindow, "pcForm")->currentWidget()->objectName(),
              QStringLiteral("tsFeedsAndfeeding"));
    EXPECT_EQ(test::control<QTabWidget>(horseWindow, "pcForing")->currentWidget()->objectName(),
              QStringLiteral("tsAllocateFeed"));
}

// A double-click on the horse box takes the chosen horse as OK does, whether it lands on the
// box or, the box's list opened by its first click, on the horse's line of that list.
class FeedMixHorseBoxTest : public FeedMixWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FeedMixHorseBoxTest, ADoubleClickTakesTheHorseAsOkDoes)
{
    const bool onTheList = GetParam();
    TfrmFeedCalc_Child *window = mixOfTwo();
    ASSERT_NE(window, nullptr);
    test::control<QTabWidget>(window, "pcForm")->setCurrentWidget(test::control<QWidget>(window, "tsSaveMix"));
    test::control<QLineEdit>(window, "edFeedName")->setText(QStringLiteral("Hooi-haver"));
    auto *horses = test::control<QComboBox>(window, "cbHesteListe");
    // Tinka is not the horse the box starts with, so a double-click that took the preselected
    // horse would be noticed.
    const int line = horses->findText(QStringLiteral("Tinka  [Stal A]"));
    ASSERT_GE(line, 0);
    THest *tinka = world().horse(QStringLiteral("Tinka"));
    const int before = tinka->ForListe()->Count();
    if (onTheList) {
        // The first click opened the list; the second lands on Tinka's line.
        horses->showPopup();
        QAbstractItemView *list = horses->view();
        // visualRect is in the viewport's coordinates, so the events have to go to the viewport
        // and not to the view around it.
        const QPoint at = list->visualRect(list->model()->index(line, 0)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        // The event is built by hand and follows a single press, without a release in between, so
        // that the double-click reaches the list while it is still open.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &second);
        EXPECT_FALSE(list->isVisible()) << "the list closes";
    } else {
        horses->setCurrentIndex(line);
        QTest::mouseDClick(horses, Qt::LeftButton);
        // The press within the double-click can open the box's list; it is closed here so that no
        // popup stays open over the checks.
        horses->hidePopup();
    }
    ASSERT_EQ(tinka->ForListe()->Count(), before + 1);
    EXPECT_NE(tinka->ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi-haver")), nullptr);
    EXPECT_NE(OpenedWindow(*tinka), nullptr);
    // The preselected horse must have got nothing: the feed went to the chosen horse alone.
    EXPECT_EQ(world().horse(QStringLiteral("Blesen"))->ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi-haver")),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(OnTheBoxAndOnItsList, FeedMixHorseBoxTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // and they must differ from each other.
                             return std::string(info.param ? "OnItsList" : "OnTheBox");
                         });

TEST_F(FeedMixWindowTest, TheFeedListWindowsMixCommandOpensTheMixingWindow)
{
    TForListe &list = *world().feedList;
    list.OpprettfrmForListeChild();
    auto *listWindow = qobject_cast<QWidget *>(OpenedWindow(list));
    ASSERT_NE(listWindow, nullptr);
    QAction *item = test::control<QAction>(listWindow, "miFeedCalculator");
    // trigger() does nothing on a disabled action, so this separates a disabled command from one
    // that opens the wrong window.
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_NE(OpenedWindow(list, WindowKind::FeedMix), nullptr);
}

// The feed-list window's brand command: the generator rebuilds the list on OK; Cancel leaves
// the list as it stood, its feeds the same objects in the same order.
TEST_F(FeedMixWindowTest, TheBrandCommandRebuildsTheListOnOkAndCancelLeavesIt)
{
    TForListe &list = *world().feedList;
    // A fourth feed with a brand of its own, added before the windows open, so that the generator
    // has a second brand to offer.
    auto *branded = new TFor(&list);
    branded->SetFornavn(QStringLiteral("Acme brok"));
    branded->SetBrand(QStringLiteral("Acme"));
    branded->SetFortype(7);
    list.Add(branded);
    TStall &stall = *world().stall;
    list.OpprettfrmForListeChild();
    auto *listWindow = qobject_cast<QWidget *>(OpenedWindow(list));
    ASSERT_NE(listWindow, nullptr);
    // The list holds pointers, so comparing it later checks for the same objects in the same
    // order; equal-looking new feeds would fail.
    const QList<TFor *> feeds = list.Liste();
    const int sum = list.CheckSum();

    QStringList offered;
    // The answer has to be set up before the command is triggered, as trigger() returns only once
    // the modal dialog is closed. The lambda fills "offered" during that call.
    test::answerNextModal([&](QWidget *dialog) {
        auto *choice = test::control<QComboBox>(dialog, "cbForlistevalg");
        for (int i = 0; i < choice->count(); ++i)
            offered << choice->itemText(i);
        test::click(dialog, "btnCancel");
    });
    test::control<QAction>(listWindow, "miEditBrands")->trigger();
    // The list being rebuilt is not offered as a source for itself.
    EXPECT_FALSE(offered.contains(QStringLiteral("Winterrantsoen")));
    EXPECT_EQ(list.Liste(), feeds);
    EXPECT_EQ(list.CheckSum(), sum);

    // The stable's supplier command: keeping every feed, the stable's list takes the Acme feed
    // of the loose list; the stable is saved.
    const int stableFeeds = stall.ForListe()->Count();
    QString title;
    test::answerNextModal([&](QWidget *dialog) {
        auto *choice = test::control<QComboBox>(dialog, "cbForlistevalg");
        // The choice of list fills the brands, so the controls read below are meaningful only
        // after this line.
        choice->setCurrentIndex(choice->findText(QStringLiteral("Winterrantsoen")));
        auto *brands = test::control<QListWidget>(dialog, "lbBrands");
        // The title is kept for a check after the command, as the dialog does not outlast it.
        title = test::control<QGroupBox>(dialog, "gbBrands")->title();
        // The loose list's own feeds and the Acme feed: two brands, every feed chosen.
        EXPECT_EQ(brands->count(), 2);
        // All four feeds count as chosen: the three the world gives the list, and the Acme feed.
        EXPECT_EQ(test::control<QLabel>(dialog, "lblBrands")->text(),
                  QStringLiteral("2 Merken Geselecteerd (4 Voeder(s))"));
        EXPECT_TRUE(test::control<QGroupBox>(dialog, "gbSelections")->isVisible());
        test::control<QCheckBox>(dialog, "cbMaintainBrands")->setChecked(true);
        test::click(dialog, "btnOK");
    });
    stall.OpprettfrmStallChild();
    auto *stableWindow = qobject_cast<QWidget *>(OpenedWindow(stall));
    ASSERT_NE(stableWindow, nullptr);
    QAction *brandsItem = test::control<QAction>(stableWindow, "miBrands");
    ASSERT_TRUE(brandsItem->isEnabled());
    brandsItem->trigger();
    EXPECT_EQ(title, QStringLiteral("Klik voor selectie: Merken van Winterrantsoen"));
    // Four feeds were chosen, but the list grows by one: the other three add no line to it.
    EXPECT_EQ(stall.ForListe()->Count(), stableFeeds + 1);
    EXPECT_NE(stall.ForListe()->FinnForNodeFraNavn(QStringLiteral("Acme brok")), nullptr);
    // The checksum taken at the last load or save equals the present one, so no change is left
    // unsaved.
    EXPECT_EQ(stall.StartChecksum(), stall.CheckSum());
}

// The window's fixed captions, hints and step choices come with its form; the step chosen
// is the step the spinner takes.
TEST_F(FeedMixWindowTest, TheFixedCaptionsComeWithTheFormAndTheChosenStepIsTaken)
{
    TfrmFeedCalc_Child *window = mixOfTwo();
    ASSERT_NE(window, nullptr);
    // Each row names a control, one of its Qt properties and the expected text. Reading through
    // property() lets one loop cover tooltips, texts and group titles.
    const struct {
        const char *control;
        const char *property;
        const char *text;
    } captions[] = {
        {"lbMixFor", "toolTip", "Dubbelklik om te verwijderen"},
        {"tvFeeds", "toolTip", "Dubbelklik voeder om het in het rantsoen te plaatsen"},
        {"OvcSpinner1", "toolTip", "Klik voor veranderen van hoeveelheden"},
        {"lblKgFeed", "text", "Kg voedermix"},
        {"lblFeedType", "text", "Voeder type"},
        {"gbInfo", "title", "Informatie over voedermix"},
        {"rgrDelta", "toolTip", "Pas gevoeligheid aan"},
        {"lblFeedMixAnalysis", "text", "Voeder analyse: voedermix"},
        {"btnSaveFeed", "text", "Opslaan voeder(s)"},
        {"btnSaveList", "text", "Opslaan voedermix"},
        {"lblFeedName", "text", "Voedernaam"},
        {"lblFListe", "text", "Selecteer voederlijst"},
        {"lblVelgHest", "text", "Selecteer paard"},
        {"cbHesteListe", "toolTip", "Dubbelklik om te selecteren"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(test::control<QWidget>(window, c.control)->property(c.property).toString(), QString::fromUtf8(c.text))
            << c.control << "." << c.property;
    auto *pages = test::control<QTabWidget>(window, "pcForm");
    EXPECT_EQ(pages->tabText(pages->indexOf(test::control<QWidget>(window, "tsFeedselection"))),
              QStringLiteral("Selecteer voeder(s)"));

    auto *steps = test::control<TRadioGroup>(window, "rgrDelta");
    // The order matters: the index stands for the step, so 0 is 1.0 kg, 1 is 0.1 kg and 2 is 0.01
    // kg.
    EXPECT_EQ(steps->items(),
              (QStringList{QStringLiteral("1.0 kg"), QStringLiteral("0.1 kg"), QStringLiteral("0.01 kg")}));
    EXPECT_EQ(steps->itemIndex(), 0);
    setKilos(window, 0, 2.0);
    auto *grid = test::control<QTableView>(window, "otFeedMix");
    grid->setCurrentIndex(grid->model()->index(0, 3));
    auto *spinner = test::control<TSpinButtons>(window, "OvcSpinner1");
    emit spinner->upClicked();
    // The first step of the chain: 2.0 + 1.0 = 3.0.
    EXPECT_DOUBLE_EQ(window->mixList().GetFor(0)->TildeltKg(), 3.0);
    steps->setItemIndex(2);
    emit spinner->upClicked();
    // 3.0 + 0.01. Steps like 0.01 and 0.1 have no exact binary form, so these two checks allow a
    // small difference.
    EXPECT_NEAR(window->mixList().GetFor(0)->TildeltKg(), 3.01, 1e-9);
    steps->setItemIndex(1);
    emit spinner->downClicked();
    // 3.01 - 0.1 = 2.91: the amount is not rounded to the coarser step when the step changes.
    EXPECT_NEAR(window->mixList().GetFor(0)->TildeltKg(), 2.91, 1e-9);
}


// ---- The open mixing window follows its objects ----------------------------------------------------

// The feed names the window's tree shows, in tree order.
QStringList treeFeeds(QWidget *window)
{
    QStringList names;
    // Nodes without an object behind them, such as headings, are passed over; only those carrying
    // a QObject in their user data count as feeds.
    for (QTreeWidgetItemIterator it(test::control<QTreeWidget>(window, "tvFeeds")); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<QObject *>())
            names << (*it)->text(0);
    return names;
}

// The texts of a list widget from top to bottom, unsorted, so a comparison also checks the order.
QStringList lines(QWidget *window, const char *name)
{
    QStringList shown;
    auto *list = test::control<QListWidget>(window, name);
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    return shown;
}

// Declared ahead because the two need each other: the case's functions take the fixture, and the
// fixture has the case as its parameter type.
class FeedMixFollowsTest;

// One change behind the open window and what the window must show for it. The check gets a
// QPointer and not a reference, since a change may close the window and the pointer then turns
// null.
struct MixFollowsCase {
    const char *what;
    std::function<void(FeedMixFollowsTest &, TfrmFeedCalc_Child &)> change;
    std::function<void(FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &)> shows;
};

// gtest finds this by the type's namespace and prints the case's description on failure; without
// it the parameter would appear as raw bytes.
void PrintTo(const MixFollowsCase &c, std::ostream *os) { *os << c.what; }

// Hay (2 kg) and oats (3 kg) of the loose list mixed in the open window, on the amounts page.
class FeedMixFollowsTest : public FeedMixWindowTest, public ::testing::WithParamInterface<MixFollowsCase> {
public:
    // The case lambdas are not members of the fixture and can't reach its protected parts, so
    // these public methods pass them on.
    TForListe &looseList() { return *world().feedList; }
    TStall &stable() { return *world().stall; }
    ModelRegister &treeRegister() { return reg(); }
    test::SaveFolderWorld &savedWorld() { return world(); }
    MainWindow &mainWin() { return mainWindow(); }
    static QString gridCell(QWidget *window, int row, int column) { return cell(window, row, column); }
    void setPrice(const QString &feed, double price)
    {
        // The price is changed through the other window and not in the model, so the case covers
        // the whole way from one open window to another.
        looseList().OpprettfrmForListeChild();
        TForListeInfo *w = ForListeWindows::windowOf(looseList());
        ASSERT_NE(w, nullptr);
        emit test::control<QAction>(w, "miForpriser")->triggered();
        auto *brands = test::control<QListWidget>(w, "lbFeedListBrands");
        ASSERT_GT(brands->count(), 0);
        brands->setCurrentRow(0);
        // The price grid is filled for the brand that is double-clicked, so the feed can be found
        // only after this.
        emit brands->itemDoubleClicked(brands->item(0));
        auto *grid = test::control<QTableWidget>(w, "otFeedprices");
        const auto found = grid->findItems(feed, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Column 1 is the price. Setting the edit role is what an editor does when it commits, so
        // the window handles it as typed input.
        grid->item(found.first()->row(), 1)->setData(Qt::EditRole, price);
    }
};

TEST_P(FeedMixFollowsTest, TheOpenWindowShowsTheChange)
{
    QPointer<TfrmFeedCalc_Child> window(mixOfTwo());
    ASSERT_FALSE(window.isNull());
    // The starting point for every case: 2 kg of hay and 3 kg of oats, 5 kg together.
    setKilos(window, 0, 2.0);
    setKilos(window, 1, 3.0);
    ASSERT_EQ(cell(window, 1, 0), QStringLiteral("Haver"));
    // Updates still waiting from the set-up are handled first, so what appears later is due to the
    // change under test.
    QCoreApplication::processEvents();

    GetParam().change(*this, *window);
    // Runs even if an ASSERT in the change failed, as that leaves only the lambda. A case may
    // therefore report twice.
    GetParam().shows(*this, window);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FeedMixFollowsTest,
    ::testing::Values(
        MixFollowsCase{"kilos of a mix feed changed in the model",
                       [](FeedMixFollowsTest &, TfrmFeedCalc_Child &w) { w.mixList().GetFor(1)->SetTildeltKg(7.0); },
                       [](FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &w) {
                           // The window need not follow at once, so the first check waits. Hay's 2
                           // kg and the new 7 kg make 9,00.
                           EXPECT_EQ_EVENTUALLY(test::control<QLineEdit>(w, "nfTotalMengde")->text(),
                                                QStringLiteral("9,00"));
                           EXPECT_EQ(FeedMixFollowsTest::gridCell(w, 1, 3), QStringLiteral("7,00"));
                           EXPECT_EQ(test::control<QLabel>(w, "lblPris")->text(), MixPriceText(w->mixList(), 31));
                       }},
        MixFollowsCase{"a price changed in the feed-list window",
                       [](FeedMixFollowsTest &t, TfrmFeedCalc_Child &) { t.setPrice(QStringLiteral("Haver"), 0.77); },
                       [](FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &w) {
                           // The price is shown with three decimals, so 0.77 becomes "0,770".
                           EXPECT_EQ_EVENTUALLY(FeedMixFollowsTest::gridCell(w, 1, 1), QStringLiteral("0,770"));
                           EXPECT_DOUBLE_EQ(w->mixList().GetFor(1)->TildeltKg(), 3.0) << "the mix keeps its kilos";
                           EXPECT_EQ_EVENTUALLY(test::control<QLabel>(w, "lblPris")->text(),
                                                MixPriceText(w->mixList(), 31));
                       }},
        MixFollowsCase{"a feed renamed in the list",
                       [](FeedMixFollowsTest &t, TfrmFeedCalc_Child &) {
                           // The feed is renamed in the source list, not in the mix; the mix's
                           // line for it must take the new name too.
                           t.looseList().FinnForNodeFraNavn(QStringLiteral("Haver"))->SetFornavn(QStringLiteral("Zwarte haver"));
                       },
                       [](FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &w) {
                           EXPECT_EQ_EVENTUALLY(treeFeeds(w),
                                                (QStringList{QStringLiteral("Weidehooi"), QStringLiteral("Zwarte haver"),
                                                             QStringLiteral("Mineralenmix")}));
                           EXPECT_EQ_EVENTUALLY(lines(w, "lbMixFor"),
                                                (QStringList{QStringLiteral("Weidehooi"), QStringLiteral("Zwarte haver")}));
                           EXPECT_EQ(FeedMixFollowsTest::gridCell(w, 1, 0), QStringLiteral("Zwarte haver"));
                       }},
        MixFollowsCase{"a feed added to the list",
                       [](FeedMixFollowsTest &t, TfrmFeedCalc_Child &) {
                           // The name and type are set before Add, so the list never holds a
                           // nameless feed for the window to show.
                           auto *feed = new TFor(&t.looseList());
                           feed->SetFornavn(QStringLiteral("Luzerne"));
                           feed->SetFortype(1);
                           t.looseList().Add(feed);
                       },
                       [](FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &w) {
                           EXPECT_EQ_EVENTUALLY(test::control<QLabel>(w, "lblSelectfeeds")->text(),
                                                QStringLiteral("Selecteer voeder(s)! (Winterrantsoen: 4 Voeder(s))"));
                           EXPECT_TRUE(treeFeeds(w).contains(QStringLiteral("Luzerne")));
                       }},
        MixFollowsCase{"a feed removed from the list",
                       [](FeedMixFollowsTest &t, TfrmFeedCalc_Child &) {
                           t.looseList().Remove(t.looseList().FinnForNodeFraNavn(QStringLiteral("Weidehooi")));
                       },
                       [](FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &w) {
                           // Only the tree loses the feed. The mix holds feeds of its own, so the
                           // removed hay can't leave a dangling row in the grid.
                           EXPECT_EQ_EVENTUALLY(treeFeeds(w),
                                                (QStringList{QStringLiteral("Haver"), QStringLiteral("Mineralenmix")}));
                           EXPECT_EQ_EVENTUALLY(test::control<QLabel>(w, "lblSelectfeeds")->text(),
                                                QStringLiteral("Selecteer voeder(s)! (Winterrantsoen: 2 Voeder(s))"));
                           EXPECT_EQ(w->mixList().Count(), 2) << "the mix keeps its copy";
                       }},
        // The tree shows the stable's list when the stable is deleted: the tree empties, the
        // window stays over its own list.
        MixFollowsCase{"the list shown in the tree deleted",
                       [](FeedMixFollowsTest &t, TfrmFeedCalc_Child &w) {
                           auto *lists = test::control<QComboBox>(&w, "cbMixFeedlist");
                           const int index = lists->findText(t.stable().ForListe()->ForlisteNavn());
                           ASSERT_GE(index, 0);
                           lists->setCurrentIndex(index);
                           // Proves that the tree really shows the stable's list before the stable
                           // goes; otherwise the case would test nothing.
                           ASSERT_EQ(treeFeeds(&w).size(), t.stable().ForListe()->Count());
                           // The world's horse entries and its stable pointer are dropped with the
                           // deletion, so that nothing later reaches objects that are gone.
                           t.savedWorld().horses.clear();
                           EXPECT_TRUE(DeleteStable(t.treeRegister(), *std::exchange(t.savedWorld().stall, nullptr)).isEmpty());
                       },
                       [](FeedMixFollowsTest &, QPointer<TfrmFeedCalc_Child> &w) {
                           // The null test comes first and stops the expression there, so no
                           // control is looked up in a closed window.
                           ASSERT_EVENTUALLY(!w.isNull() &&
                                             test::control<QComboBox>(w, "cbMixFeedlist")->currentText() ==
                                                 QStringLiteral("Winterrantsoen"));
                           // The box has gone back to the loose list, so the tree fills again with
                           // its three feeds.
                           EXPECT_EQ_EVENTUALLY(treeFeeds(w).size(), 3);
                           EXPECT_EQ(w->mixList().Count(), 2);
                       }},
        // The list the window mixes from is freed: the window closes.
        MixFollowsCase{"the list mixed from deleted",
                       [](FeedMixFollowsTest &t, TfrmFeedCalc_Child &) {
                           // The world's pointer is cleared in the same step, as the list is about
                           // to be freed.
                           TForListe *list = std::exchange(t.savedWorld().feedList, nullptr);
                           // Taking the list out of the register hands over its ownership, and
                           // reset() deletes it straight away while the window is still open over
                           // it.
                           t.treeRegister().TakeForliste(list).reset();
                       },
                       [](FeedMixFollowsTest &t, QPointer<TfrmFeedCalc_Child> &w) {
                           // The window's own deletion can be deferred, so pending deletes are run
                           // before the pointer is expected to be null.
                           test::runDeferredDeletes();
                           ASSERT_EVENTUALLY(w.isNull());
                           // The frame around the window in the MDI area must go as well; an empty
                           // subwindow left behind would show up here.
                           EXPECT_TRUE(t.mainWin().mdiArea()->subWindowList().isEmpty());
                       }}));

}  // namespace
}  // namespace havrion
