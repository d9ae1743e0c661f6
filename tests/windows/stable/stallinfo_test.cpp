#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "horses/stallinforules.h"
#include "horses/treatment.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "support/defaultprinter.h"
#include "support/eventually.h"
#include "support/fieldinput.h"
#include "support/modalanswer.h"
#include "support/testenv.h"
#include "windows/common/frmmail.h"
#include "windows/common/info_child.h"
#include "windows/common/sharedwindows.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/stable/stallinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::enterText;
using test::tabShown;

using Answer = UserMessages::Answer;
using test::click;
using test::control;

template <typename W = QWidget>
W *find(const QObject *window, const char *name)
{
    return control<W>(window, name);
}

class StableWindowTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
    }

    TStall &stall() { return *world().stall; }
    QMdiArea *mdi() { return mainWindow().mdiArea(); }

    TStallinfo *open(TStall &s)
    {
        s.OpprettfrmStallChild();
        QCoreApplication::processEvents();
        return StableWindowOf(&s);
    }
    static void closeWindow(QWidget *w)
    {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            frame->close();
        QCoreApplication::processEvents();
        test::runDeferredDeletes();
    }
    static void showPage(QWidget *w, const char *page)
    {
        auto *p = find(w, page);
        auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget());
        tabs->setCurrentWidget(p);
        QCoreApplication::processEvents();
    }
    // Sets meal `row`'s time through its cell, focus in the table first.
    static void setMealTime(QWidget *w, int row, const QTime &time)
    {
        auto *table = find<QTableWidget>(w, "otMealTimes");
        auto *edit = qobject_cast<QTimeEdit *>(table->cellWidget(row, 1));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->setTime(time);
    }
    // The focus leaves the meal times.
    static void leaveMealTimes(QWidget *w)
    {
        find(w, "eStallNavn")->setFocus();
        QCoreApplication::processEvents();
    }
    TStall *newStable()
    {
        return CreateNewStable(mainWindow().Register()).value;
    }
};

TEST_F(StableWindowTest, ADoubleClickOnTheStableOpensItsWindowOnce)
{
    MainTree &tree = test::mainTree(&mainWindow());
    tree.OpenNode(tree.registerModel()->indexOf(&stall()));
    QCoreApplication::processEvents();
    TStallinfo *w = StableWindowOf(&stall());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stal A"));
    EXPECT_EQ(find<QLineEdit>(w, "eStallNavn")->text(), QStringLiteral("Stal A"));
    EXPECT_EQ(find<QComboBox>(w, "cbStallEier")->currentText(), QStringLiteral("J. de Vries"));
    EXPECT_EQ(find<QListWidget>(w, "lbHorseNameList")->count(), 2);
    for (const char *page : {"tsOpplysninger", "tsHester", "tsDagbok", "tsForing", "tsStallBehandlinger"})
        EXPECT_TRUE(tabShown(find(w, page))) << page;
    EXPECT_TRUE(find(w, "btnRegistrer")->isEnabled()) << "the owner opens in the person register";
    tree.OpenNode(tree.registerModel()->indexOf(&stall()));
    QCoreApplication::processEvents();
    EXPECT_EQ(StableWindowOf(&stall()), w);
    EXPECT_EQ(mdi()->subWindowList().size(), 1);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    // Closing unchanged asks nothing.
    closeWindow(w);
    EXPECT_EQ(StableWindowOf(&stall()), nullptr);
    EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(StableWindowTest, AStableWithoutHorsesShowsOnlyInformationAndDiary)
{
    auto *tool = find<QToolButton>(&mainWindow(), "btnNewStable");
    QTest::mouseClick(tool, Qt::LeftButton);
    QCoreApplication::processEvents();
    TStall *fresh = nullptr;
    for (TStall *s : mainWindow().Register().Staller())
        if (s != &stall())
            fresh = s;
    ASSERT_NE(fresh, nullptr);
    TStallinfo *w = StableWindowOf(fresh);
    ASSERT_NE(w, nullptr) << "New stable opens its window";
    EXPECT_TRUE(tabShown(find(w, "tsOpplysninger")));
    EXPECT_TRUE(tabShown(find(w, "tsDagbok")));
    for (const char *page : {"tsHester", "tsForing", "tsStallBehandlinger"})
        EXPECT_FALSE(tabShown(find(w, page))) << page;
    EXPECT_TRUE(find(w, "lbHorseNameList")->isHidden());
    EXPECT_FALSE(find(w, "btnSlettHest")->isEnabled());
    EXPECT_TRUE(find(w, "grbHorseSummaries")->isHidden());
}

TEST_F(StableWindowTest, ATypedNameIsCheckedAndAppliedWhenEditingEnds)
{
    TStall *other = newStable();
    ASSERT_NE(other, nullptr);
    TStallinfo *w = open(*other);
    ASSERT_NE(w, nullptr);
    const QString before = other->stallNavn();
    auto *edit = find<QLineEdit>(w, "eStallNavn");
    enterText(edit, QStringLiteral("Stal A"));
    EXPECT_EQ(other->stallNavn(), before);
    EXPECT_TRUE(messages().texts().contains(horsetexts::StalReedsGedefinieerd));
    EXPECT_EQ(edit->text(), before);
    messages().records.clear();
    enterText(edit, QStringLiteral("a/b"));
    EXPECT_EQ(other->stallNavn(), before);
    ASSERT_EQ(messages().records.size(), 1u);
    messages().records.clear();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(other->stallNavn(), before);
    EXPECT_EQ(messages().records.size(), 1u);
    messages().records.clear();
    // Unchanged: nothing.
    enterText(edit, before);
    EXPECT_TRUE(messages().records.empty());
    enterText(edit, QStringLiteral("Stal Oost"));
    EXPECT_EQ(other->stallNavn(), QStringLiteral("Stal Oost"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stal Oost"));
    EXPECT_EQ(mainWindow().Register().LeverStallNode(QStringLiteral("Stal Oost")), other);
}

TEST_F(StableWindowTest, NoOnClosingGivesBackTheStoredNameFolderAndFileName)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    enterText(find<QLineEdit>(w, "eStallNavn"), QStringLiteral("Stal Zuid"));
    ASSERT_EQ(stall().stallNavn(), QStringLiteral("Stal Zuid"));
    ASSERT_TRUE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal Zuid/Stal Zuid.hvs")));
    find<QComboBox>(w, "cbStallEier")->setEditText(QStringLiteral("Iemand anders"));
    messages().answers = {Answer::No};
    closeWindow(w);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    EXPECT_EQ(stall().stallNavn(), QStringLiteral("Stal A"));
    EXPECT_EQ(stall().StallEier(), QStringLiteral("J. de Vries"));
    EXPECT_TRUE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal A/Stal A.hvs")));
    EXPECT_FALSE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal Zuid")));
    EXPECT_EQ(stall().Hester().size(), 2);
}

TEST_F(StableWindowTest, YesOnClosingSavesOwnerAndNotes)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    find<QComboBox>(w, "cbStallEier")->setEditText(QStringLiteral("P. Janssen"));
    auto *notes = find<QTextEdit>(w, "reDivOpplysninger");
    notes->setPlainText(QStringLiteral("Hooi bestellen"));
    notes->document()->setModified(true);
    messages().answers = {Answer::Yes};
    closeWindow(w);
    TStall stored;
    EXPECT_TRUE(stored.LoadFromFile(stall().StallFilPath()));
    EXPECT_EQ(stored.StallEier(), QStringLiteral("P. Janssen"));
    EXPECT_TRUE(stored.DiverseOpplysninger().contains("Hooi bestellen"));
    EXPECT_EQ(stall().CheckSum(), stall().StartChecksum());
}

// The stable keeps its own start state: an edit made before its window opened is not
// taken for saved by the opening, so the close asks about it and Yes writes it.
TEST_F(StableWindowTest, AnEditMadeBeforeTheWindowOpenedIsAskedAboutAtItsClose)
{
    stall().SetStallEier(QStringLiteral("P. Janssen"));
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    messages().answers = {Answer::Yes};
    closeWindow(w);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    TStall stored;
    EXPECT_TRUE(stored.LoadFromFile(stall().StallFilPath()));
    EXPECT_EQ(stored.StallEier().toStdString(), "P. Janssen");
}

TEST_F(StableWindowTest, FourMealsToTwoLeavesTwoRowsAtMidnightAndReachesTheHorses)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    auto *count = find<QSpinBox>(w, "nfNoMeals");
    auto *table = find<QTableWidget>(w, "otMealTimes");
    EXPECT_EQ(count->value(), 4);
    EXPECT_EQ(table->rowCount(), 4);
    count->setFocus();
    count->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(stall().StallNoMeals(), 2);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(qobject_cast<QTimeEdit *>(table->cellWidget(1, 1))->time(), QTime(0, 0));
    leaveMealTimes(w);
    EXPECT_TRUE(messages().texts().contains(MealTimesChangedMessage(false)));
    for (const THest *h : stall().Hester()) {
        EXPECT_EQ(h->HestNoMeals(), 2);
        EXPECT_EQ(h->HFTider(), (QStringList{"0", "0"}));
    }
}

TEST_F(StableWindowTest, ASwapOfTwoTimesReachesTheHorses)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    setMealTime(w, 0, QTime(12, 0));
    setMealTime(w, 1, QTime(8, 0));
    leaveMealTimes(w);
    const QStringList swapped{"43200", "28800", "57600", "72000"};
    EXPECT_EQ(stall().SFTider(), swapped);
    for (const THest *h : stall().Hester())
        EXPECT_EQ(h->HFTider(), swapped) << "the sums are equal, the times are not";
    // Entering and leaving without a change sends nothing.
    messages().records.clear();
    find<QSpinBox>(w, "nfNoMeals")->setFocus();
    leaveMealTimes(w);
    EXPECT_TRUE(messages().records.empty());
}

TEST_F(StableWindowTest, ATimeChangeWithAHorseWindowOpenReachesTheHorseAndClosesTheStableWindow)
{
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    blesen->OpprettfrmHorseInfo();
    QCoreApplication::processEvents();
    ASSERT_NE(HorseWindowOf(blesen), nullptr);
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    QSignalSpy horseChanged(blesen, &StreamedObject::changed);
    setMealTime(w, 2, QTime(17, 30));
    messages().answers = {Answer::No};
    leaveMealTimes(w);
    EXPECT_TRUE(messages().texts().contains(MealTimesChangedMessage(true)));
    EXPECT_EQ(blesen->HFTider().at(2), QStringLiteral("63000"));
    EXPECT_GE(horseChanged.count(), 1) << "the horse window follows the horse's change signal";
    QCoreApplication::processEvents();
    test::runDeferredDeletes();
    EXPECT_EQ(StableWindowOf(&stall()), nullptr);
    EXPECT_NE(HorseWindowOf(blesen), nullptr);
}

TEST_F(StableWindowTest, ImportWithCancelRefillsTheListAndSelectsTheLastHorse)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    QAction *import = w->findChild<QAction *>(QStringLiteral("miStableImportHorse"));
    ASSERT_NE(import, nullptr);
    import->trigger();
    auto *list = find<QListWidget>(w, "lbHorseNameList");
    EXPECT_EQ(messages().texts(QStringLiteral("open")).size(), 1);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(find(w, "btnSlettHest")->isEnabled());
}

TEST_F(StableWindowTest, StoreAppendsHtmAndAsksBeforeOverwriting)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsHester");
    const QString target = m_env->saveFolder() + QStringLiteral("stored");
    messages().fileNames = {target};
    click(w, "btnStore_tsHester");
    ASSERT_TRUE(QFileInfo::exists(target + QStringLiteral(".htm")));
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());
    QFile(target + QStringLiteral(".htm")).resize(0);
    messages().fileNames = {target + QStringLiteral(".htm")};
    messages().answers = {Answer::No};
    click(w, "btnStore_tsHester");
    EXPECT_EQ(QFileInfo(target + QStringLiteral(".htm")).size(), 0) << "No keeps the file";
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    messages().fileNames = {target + QStringLiteral(".htm")};
    messages().answers = {Answer::Yes};
    click(w, "btnStore_tsHester");
    EXPECT_GT(QFileInfo(target + QStringLiteral(".htm")).size(), 0);
}

TEST_F(StableWindowTest, TheFeedingPageShowsCostAndSwitchesReports)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsForing");
    EXPECT_TRUE(find<QGroupBox>(w, "grbStallForing")->title().startsWith(QStringLiteral("2 Paarden op stal. ")));
    EXPECT_FALSE(find(w, "btnStableFeedReq")->isEnabled());
    click(w, "btnStableMealChart");
    EXPECT_FALSE(find(w, "btnStableMealChart")->isEnabled());
    EXPECT_TRUE(find(w, "btnStableFeedReq")->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(stall().PathStableInfoFileName(2)));
    // The button of the report shown says why it is off; the others have nothing to explain.
    EXPECT_EQ(find(w, "btnStableMealChart")->toolTip(), horsetexts::RapportWordtGetoond);
    EXPECT_TRUE(find(w, "btnStableFeedReq")->toolTip().isEmpty());
    EXPECT_TRUE(find(w, "btnHorseRations_Summary")->toolTip().isEmpty());
}

TEST_F(StableWindowTest, TheReportsTreeDeletesOnlyAfterAskingAndOnlyReports)
{
    const QString folder = stall().StallDirNavn();
    QFile report(folder + QStringLiteral("Tinka/31Rapport_Tinka.htm"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("<html/>");
    report.close();
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsStallBehandlinger");
    auto *tree = find<QTreeWidget>(w, "tvReports");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->childCount(), 0) << "Blesen has no reports";
    // Nothing chosen, or a horse without reports: the button is off and says why.
    auto *del = find<QPushButton>(w, "btnDeleteReports");
    EXPECT_FALSE(del->isEnabled());
    EXPECT_EQ(del->toolTip(), horsetexts::KiesEerstRapport);
    tree->setCurrentItem(root->child(0));
    EXPECT_FALSE(del->isEnabled());
    EXPECT_EQ(del->toolTip(), horsetexts::GeenRapportenTeVerwijderen);
    // The root moves the selection on to the first horse with reports.
    tree->setCurrentItem(root);
    EXPECT_EQ(tree->currentItem(), root->child(1));
    EXPECT_TRUE(del->isEnabled());
    EXPECT_TRUE(del->toolTip().isEmpty());
    EXPECT_EQ(del->text(), QStringLiteral("Verwijder alle rapporten"));
    messages().answers = {Answer::No};
    click(w, "btnDeleteReports");
    EXPECT_TRUE(report.exists());
    messages().answers = {Answer::Yes};
    click(w, "btnDeleteReports");
    EXPECT_FALSE(report.exists());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Tinka/Tinka.hvr")));
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 2);
}

// A horse's report holds letters beyond ASCII as the reports are written (the report code
// page): opened from the reports tree, the viewer shows them as the horse has them.
TEST_F(StableWindowTest, AReportOpenedFromTheReportsTreeShowsItsLettersAsWritten)
{
    THest *tinka = world().horse(QStringLiteral("Tinka"));
    ASSERT_NE(tinka, nullptr);
    const QString feedName = QStringLiteral("M\u00fcsli met n\u00fctrienten");
    tinka->ForListe()->GetFor(1)->SetFornavn(feedName);
    const Result<QString> written = tinka->LagForplanAsHTMLFil(false);
    ASSERT_TRUE(written) << written.error().toStdString();
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsStallBehandlinger");
    auto *tree = find<QTreeWidget>(w, "tvReports");
    QTreeWidgetItem *report = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == QFileInfo(*written).fileName())
            report = *it;
    ASSERT_NE(report, nullptr);
    const QList<TInfo_Child *> before = mainWindow().findChildren<TInfo_Child *>();
    tree->setCurrentItem(report);
    emit tree->itemDoubleClicked(report, 0);
    QCoreApplication::processEvents();
    TInfo_Child *viewer = nullptr;
    for (TInfo_Child *v : mainWindow().findChildren<TInfo_Child *>())
        if (!before.contains(v))
            viewer = v;
    ASSERT_NE(viewer, nullptr) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(feedName)) << viewer->browser()->toPlainText().toStdString();
}

// A stable report the user stores is written as the program writes its reports (the report
// code page its page declares): read back so, it holds the letters the stable window shows.
TEST_F(StableWindowTest, AStoredStableReportIsWrittenInTheReportCodePage)
{
    THest *tinka = world().horse(QStringLiteral("Tinka"));
    ASSERT_NE(tinka, nullptr);
    const QString owner = QStringLiteral("J\u00fcrgen M\u00fcller");
    tinka->SetEierNavn(owner);
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsHester");
    const QString target = m_env->saveFolder() + QStringLiteral("stored-owner.htm");
    messages().fileNames = {target};
    click(w, "btnStore_tsHester");
    const Result<QString> read = ReadReportFile(target);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_TRUE(read->contains(owner)) << read->toStdString();
}

// The treatment tree follows the horses' treatment lists while it is shown: a treatment
// changed through its setters (as the horse window's editor saves it), one added and one
// deleted show at once, so the tree never offers a treatment that is gone.
TEST_F(StableWindowTest, TheTreatmentTreeFollowsTheTreatmentsWhileItIsShown)
{
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    auto *t = new TTreatmentObj;
    t->SetTreatmentName(QStringLiteral("Controle"));
    blesen->TreatmentListe()->AddTreatment(t);
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsStallBehandlinger");
    auto *tree = find<QTreeWidget>(w, "tvStabletreatments");
    const auto shows = [tree](const QString &text) {
        return !tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    };
    ASSERT_TRUE(shows(t->Nodetekst()));
    const QString before = t->Nodetekst();
    t->SetTreatmentName(QStringLiteral("Tandarts"));
    EXPECT_EVENTUALLY(shows(t->Nodetekst()));
    EXPECT_FALSE(shows(before));
    auto *added = new TTreatmentObj;
    added->SetTreatmentName(QStringLiteral("Kreupel"));
    blesen->TreatmentListe()->AddTreatment(added);
    EXPECT_EVENTUALLY(shows(added->Nodetekst()));
    const QString gone = added->Nodetekst();
    blesen->TreatmentListe()->DeleteTreatment(added);
    EXPECT_EVENTUALLY(!shows(gone));
    EXPECT_TRUE(shows(t->Nodetekst()));
}

TEST_F(StableWindowTest, TheSummaryLeadsToThePerTreatmentView)
{
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    auto *t = new TTreatmentObj;
    t->SetTreatmentType(TTreatmentType::Worm);
    t->SetPlannedDate(test::windowWorldNow().date().addDays(2));
    t->SetTreatmentName(QStringLiteral("Ontworming"));
    blesen->TreatmentListe()->AddTreatment(t);
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(find(w, "grbHorseSummaries")->isHidden());
    auto *lines = find<QListWidget>(w, "lbRapport");
    ASSERT_EQ(lines->count(), 7);
    lines->setCurrentRow(int(TTreatmentType::Worm));
    emit lines->itemDoubleClicked(lines->currentItem());
    EXPECT_EQ(find<QTabWidget>(w, "pcStallinfo")->currentWidget(), find(w, "tsStallBehandlinger"));
    EXPECT_EQ(find<QTabWidget>(w, "pcReports")->currentWidget(), find(w, "tsTreatmentsTreeView"));
    auto *tree = find<QTreeWidget>(w, "tvStabletreatments");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *type = tree->topLevelItem(0)->child(0);
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->childCount(), 1);
    EXPECT_EQ(type->child(0)->text(0), QStringLiteral("Blesen"));
    EXPECT_EQ(type->child(0)->child(0)->text(0), t->Nodetekst());
    // A treatment opens its horse's window.
    tree->setCurrentItem(type->child(0)->child(0));
    emit tree->itemDoubleClicked(tree->currentItem(), 0);
    QCoreApplication::processEvents();
    TfrmHorseInfo *horseWindow = HorseWindowOf(blesen);
    ASSERT_NE(horseWindow, nullptr);
    EXPECT_EQ(blesen->TreatmentListe()->SelectedTreatment(), t);
    // ... on its treatments page, with the editor open on that treatment.
    EXPECT_EQ(find<QTabWidget>(horseWindow, "pcForm")->currentWidget(), find(horseWindow, "tsTreatments"));
    auto *editor = find<QGroupBox>(horseWindow, "grbTreatment");
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(find<QComboBox>(horseWindow, "cbTreatmenttype")->currentIndex(), int(TTreatmentType::Worm));
    EXPECT_FALSE(blesen->TreatmentListe()->SelectedIsNew());
    // A zero line is not required.
    lines->setCurrentRow(int(TTreatmentType::Shoe));
    emit lines->itemDoubleClicked(lines->currentItem());
    EXPECT_TRUE(messages().texts().last().contains(QStringLiteral("niet verlangd")));
}

TEST_F(StableWindowTest, EmailOpensTheMailWindowForTheStable)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    click(w, "btnEmailStableInfo");
    QCoreApplication::processEvents();
    EXPECT_TRUE(frmMail().isVisible());
    // And from the main window's mail command with the stable selected.
    frmMail().hide();
    test::mainTree(&mainWindow()).selectObject(&stall());
    control<QAction>(&mainWindow(), "miEpoststalloghester")->trigger();
    EXPECT_TRUE(frmMail().isVisible());
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(StableWindowTest, TheModelMarkAndAnEmptyOwner)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    find<QCheckBox>(w, "cbStallForModellhester")->click();
    EXPECT_TRUE(stall().ErModellHestStall());
    auto *owner = find<QComboBox>(w, "cbStallEier");
    owner->setFocus();
    owner->setEditText(QString());
    find(w, "eStallNavn")->setFocus();
    ASSERT_FALSE(messages().texts().isEmpty());
    EXPECT_TRUE(messages().texts().last().endsWith(QStringLiteral(": ") + windowtexts::NaamMist));
}

// The owner box left empty for another control: the stable-owner category's "Naam mist",
// and the focus goes back into the box; a named owner is left as any field. The box's own
// list, opened and closed, leaves nothing and tells nothing.
TEST_F(StableWindowTest, LeavingTheOwnerBoxEmptyTellsTheNameIsMissingAndGoesBackIntoIt)
{
    TAdrRec known;
    known.navn = QStringLiteral("P. Janssen");
    known.AdressatKategori = TAdrKategori::StableOwner;
    GlobalAddressBook().AddRecord(known);
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    auto *owner = find<QComboBox>(w, "cbStallEier");
    owner->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), owner);
    owner->setEditText(QString());
    ASSERT_GT(owner->count(), 0);
    owner->showPopup();
    ASSERT_EVENTUALLY(owner->view()->isVisible());
    owner->hidePopup();
    ASSERT_EVENTUALLY(!owner->view()->isVisible());
    // The closed list gives the activation back to the program's window, as the desktop does.
    QCoreApplication::processEvents();
    w->window()->activateWindow();
    ASSERT_EVENTUALLY(QApplication::focusWidget() == owner);
    owner->setEditText(QString());
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).isEmpty()) << "the box's own list is no exit";
    QTest::keyClick(owner, Qt::Key_Tab);
    QCoreApplication::processEvents();
    const QStringList told = messages().texts(QStringLiteral("information"));
    ASSERT_EQ(told.size(), 1) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().endsWith(QStringLiteral(": ") + windowtexts::NaamMist)) << told.first().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), owner);
    owner->setEditText(QStringLiteral("J. de Vries"));
    QTest::keyClick(owner, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts(QStringLiteral("information")).size(), 1);
    EXPECT_NE(QApplication::focusWidget(), owner);
}

// The feed suppliers chosen anew for the stable: after OK the stable is saved, and the open
// window of its feed list shows the list from its start again, in front.
TEST_F(StableWindowTest, ChoosingTheFeedSuppliersShowsTheOpenFeedListWindowAnewInFront)
{
    // A feed of another brand in the loose list, for the stable's list to take.
    auto *branded = new TFor(world().feedList);
    branded->SetFornavn(QStringLiteral("Acme brok"));
    branded->SetBrand(QStringLiteral("Acme"));
    branded->SetFortype(7);
    world().feedList->Add(branded);
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    click(w, "btnVisForliste");
    QCoreApplication::processEvents();
    auto *listWindow = qobject_cast<QWidget *>(OpenedWindow(*stall().ForListe()));
    ASSERT_NE(listWindow, nullptr);
    // The user goes to the list's copy page, then back to the stable.
    control<QAction>(listWindow, "miKopierFor")->trigger();
    auto *pages = control<QTabWidget>(listWindow, "pcForm");
    auto *listPages = control<QTabWidget>(listWindow, "pcFeedlist");
    ASSERT_EQ(listPages->currentWidget(), control<QWidget>(listWindow, "tsCopyFeeds"));
    mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    ASSERT_EQ(mdi()->activeSubWindow()->widget(), w);
    test::answerNextModal([](QWidget *dialog) {
        auto *choice = control<QComboBox>(dialog, "cbForlistevalg");
        choice->setCurrentIndex(choice->findText(QStringLiteral("Winterrantsoen")));
        control<QCheckBox>(dialog, "cbMaintainBrands")->setChecked(true);
        click(dialog, "btnOK");
    });
    w->findChild<QAction *>(QStringLiteral("miBrands"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(stall().ForListe()->FinnForNodeFraNavn(QStringLiteral("Acme brok")), nullptr);
    EXPECT_TRUE(test::readFileBytes(stall().StallFilPath()).contains("Acme brok")) << "the stable was saved";
    ASSERT_NE(mdi()->activeSubWindow(), nullptr);
    EXPECT_EQ(mdi()->activeSubWindow()->widget(), listWindow);
    EXPECT_EQ(pages->currentWidget(), control<QWidget>(listWindow, "tsFeedlist"));
    EXPECT_EQ(listPages->currentWidget(), control<QWidget>(listWindow, "tsInfo"));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    // Cancel changes nothing and leaves the stable in front.
    control<QAction>(listWindow, "miKopierFor")->trigger();
    mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    test::answerNextModal([](QWidget *dialog) { click(dialog, "btnCancel"); });
    w->findChild<QAction *>(QStringLiteral("miBrands"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(mdi()->activeSubWindow()->widget(), w);
    EXPECT_EQ(listPages->currentWidget(), control<QWidget>(listWindow, "tsCopyFeeds"));
}

// A diary's print goes to the default printer at once, the stable's as the horse's: no print
// dialog; without a printer the user is told.
struct DiaryCase {
    const char *name;
    const char *page;
    const char *text;  // the diary's rich text
};

class DiaryPrint : public StableWindowTest, public ::testing::WithParamInterface<DiaryCase> {
protected:
    QWidget *openDiary()
    {
        if (QLatin1String(GetParam().name) == QLatin1String("stable")) {
            TStallinfo *w = open(stall());
            if (w)
                showPage(w, GetParam().page);
            return w;
        }
        return test::horseWindowPage(*m_env, GetParam().page);
    }
};

TEST_P(DiaryPrint, GoesToTheDefaultPrinterAtOnce)
{
    QWidget *w = openDiary();
    ASSERT_NE(w, nullptr);
    find<QTextEdit>(w, GetParam().text)->setPlainText(QStringLiteral("Hoefsmid komt dinsdag."));
    const QString pdf = test::testRoot() + QStringLiteral("/diary-") + QLatin1String(GetParam().name) +
                        QStringLiteral(".pdf");
    QFile::remove(pdf);
    const test::OpenedDialogs dialogs;
    {
        const test::DefaultPrinterScope printer(PrintDestination::pdfFile(pdf));
        click(w, "btnPrintDiary");
    }
    EXPECT_EQ(dialogs.names(), QStringList());
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    {
        const test::DefaultPrinterScope printer(PrintDestination::none());
        click(w, "btnPrintDiary");
    }
    EXPECT_EQ(dialogs.names(), QStringList());
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList(windowtexts::GeenPrinter));
}

INSTANTIATE_TEST_SUITE_P(StableAndHorse, DiaryPrint,
                         ::testing::Values(DiaryCase{"stable", "tsDagbok", "reDivOpplysninger"},
                                           DiaryCase{"horse", "tsHesteOpplysninger", "reDagBok"}),
                         [](const ::testing::TestParamInfo<DiaryCase> &info) { return std::string(info.param.name); });

TEST_F(StableWindowTest, TheFeedListTakesTheFeedsOfAnotherList)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    QAction *empty = w->findChild<QAction *>(QStringLiteral("miDeleteAllfeeds"));
    QAction *fromList = w->findChild<QAction *>(QStringLiteral("miFeedsFromNewList"));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(fromList, nullptr);
    empty->trigger();
    EXPECT_EQ(stall().ForListe()->AntallFor(), 0);
    EXPECT_EQ(find<QGroupBox>(w, "gbStallensForliste")->title(), QStringLiteral("0 Voeders"));
    fromList->trigger();
    auto *choice = find<QComboBox>(w, "cbForlistevalg");
    ASSERT_FALSE(choice->isHidden());
    const int index = choice->findText(QStringLiteral("Winterrantsoen"));
    ASSERT_GE(index, 0);
    choice->setCurrentIndex(index);
    emit choice->activated(index);
    EXPECT_TRUE(choice->isHidden());
    EXPECT_EQ(stall().ForListe()->AntallFor(), 3);
    EXPECT_NE(stall().ForListe()->GetFor(0), world().feedList->GetFor(0)) << "copies, not the list's own feeds";
    EXPECT_TRUE(w->findChild<QAction *>(QStringLiteral("miBrands"))->isEnabled())
        << "the feed-supplier choice is there";
    EXPECT_FALSE(w->findChild<QAction *>(QStringLiteral("miStableSaveAs"))->isEnabled());
}

TEST_F(StableWindowTest, DeletingTheStableFromItsMenuAsksFirstAndClosesTheWindow)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    QAction *remove = w->findChild<QAction *>(QStringLiteral("miStableDelete"));
    ASSERT_NE(remove, nullptr);
    messages().answers = {Answer::No};
    remove->trigger();
    EXPECT_EQ(mainWindow().Register().Staller().size(), 1);
    EXPECT_NE(StableWindowOf(&stall()), nullptr);
    const QString folder = stall().StallDirNavn();
    messages().answers = {Answer::Yes};
    remove->trigger();
    QCoreApplication::processEvents();
    test::runDeferredDeletes();
    EXPECT_TRUE(mainWindow().Register().Staller().isEmpty());
    EXPECT_TRUE(mdi()->subWindowList().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(StableWindowTest, AReportsMailAttachesItsFileOnlyWhenItExists)
{
    QList<MailMessage> sent;
    SetMailTransport([&sent](const MailMessage &m) {
        sent.append(m);
        return Outcome();
    });
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    showPage(w, "tsHester");  // writes report 0
    const QString report = stall().PathStableInfoFileName(0);
    ASSERT_TRUE(QFileInfo::exists(report));
    click(w, "btnEmail_tsHester");
    QFile::remove(report);
    click(w, "btnEmail_tsHester");
    SetMailTransport({});
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).Attachments.size(), 1);
    EXPECT_TRUE(sent.at(0).Subject.isEmpty());
    EXPECT_TRUE(sent.at(0).Recipients.isEmpty());
    EXPECT_TRUE(sent.at(1).Attachments.isEmpty()) << "a missing file is no attachment";
}

TEST_F(StableWindowTest, TwoStableWindowsKeepTheirOwnState)
{
    TStall *other = newStable();
    ASSERT_NE(other, nullptr);
    TStallinfo *a = open(stall());
    TStallinfo *b = open(*other);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    showPage(a, "tsForing");
    click(a, "btnHorseRations_Summary");
    EXPECT_FALSE(find(a, "btnHorseRations_Summary")->isEnabled());
    EXPECT_TRUE(find(b, "btnHorseRations_Summary")->isEnabled());
    // A count change in one window is not taken for the other's.
    find<QSpinBox>(b, "nfNoMeals")->setFocus();
    find<QSpinBox>(b, "nfNoMeals")->setValue(3);
    leaveMealTimes(b);
    EXPECT_EQ(other->StallNoMeals(), 3);
    EXPECT_EQ(stall().StallNoMeals(), 4);
}

// The stable's save gives the reason and shows nothing; the window tells the user, once.
TEST_F(StableWindowTest, ASaveThatFailsIsToldWithThePath)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    // A folder where the stable file belongs: the save cannot replace it.
    const QString file = stall().StallFilPath();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    messages().records.clear();
    find<QAction>(w, "miStableSave")->trigger();
    const QStringList errors = messages().texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.first().contains(QDir::toNativeSeparators(file)) || errors.first().contains(file))
        << errors.first().toStdString();
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(StableWindowOf(&stall()), w);

    // With the folder gone the same command saves, and nothing more is told.
    ASSERT_TRUE(QDir(file).removeRecursively());
    messages().records.clear();
    find<QAction>(w, "miStableSave")->trigger();
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty());
    EXPECT_TRUE(QFileInfo(file).isFile());
    closeWindow(w);
}

// The stable window shows what the stable's rename and horse deletion hand back: a folder
// that is in the way of the new name, a horse folder that cannot be removed.
TEST_F(StableWindowTest, ARefusedFolderRenameOrHorseDeletionIsShownByTheWindow)
{
    TStallinfo *w = open(stall());
    ASSERT_NE(w, nullptr);
    const QString before = stall().stallNavn();
    ASSERT_TRUE(QDir().mkpath(m_env->saveFolder() + QStringLiteral("Stal Bezet")));
    messages().records.clear();
    auto *edit = find<QLineEdit>(w, "eStallNavn");
    enterText(edit, QStringLiteral("Stal Bezet"));
    EXPECT_EQ(stall().stallNavn(), before);
    EXPECT_EQ(edit->text(), before);
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);

    auto *list = find<QListWidget>(w, "lbHorseNameList");
    ASSERT_GT(list->count(), 0);
    list->setCurrentRow(0);
    const QString name = list->currentItem()->text();
    ASSERT_TRUE(QDir().mkpath(m_env->saveFolder() + before + QLatin1Char('/') + name + QStringLiteral("/sub")));
    messages().records.clear();
    messages().answers = {Answer::Yes};
    click(w, "btnSlettHest");
    const QStringList errors = messages().texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 2) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.at(0).startsWith(horsetexts::MapNietVerwijderd)) << errors.at(0).toStdString();
    EXPECT_EQ(errors.at(1), HorseNotDeletedMessage(name));
    EXPECT_NE(stall().HestObjektFraNavn(name), nullptr);
}

}  // namespace
}  // namespace havrion
