// The ration page and the output buttons as the horse window shows them: driven through
// the window, with its real dialogs answered.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/horsewindowrules.h"
#include "horses/storedreport.h"
#include "support/fieldinput.h"
#include "support/defaultprinter.h"
#include "support/modalanswer.h"
#include "support/testenv.h"
#include "widgets/radiogroup.h"
#include "windows/common/frmmail.h"
#include "windows/common/reportview.h"
#include "windows/common/sharedwindows.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horseshoppage.h"
#include "windows/horse/horsestoreprompts.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::click;
using test::control;

// Common ground for the output tests: m_horse is set in SetUp, m_window only by open or one of the
// two page openers. The other helpers give the expected file names and bytes and answer the
// dialogs.
class HorseOutputTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A widget counts as visible only if its parents are shown too, so the checks with
        // isVisible need the main window on the screen.
        mainWindow().show();
        m_horse = world().horse(QStringLiteral("Blesen"));
        ASSERT_NE(m_horse, nullptr);
    }
    void TearDown() override
    {
        // Shop mode is global. It is switched off here, also when a test has ended early, so that
        // the next test starts in the normal mode.
        SetShopMode(false);
        WindowTest::TearDown();
    }
    void open()
    {
        // The window is made by way of the horse, as the program does it, and then looked up by
        // that horse once its events have run.
        m_horse->OpprettfrmHorseInfo();
        QCoreApplication::processEvents();
        m_window = HorseWindowOf(m_horse);
        ASSERT_NE(m_window, nullptr);
    }
    void openRationPage()
    {
        open();
        // The tabs are nested, so the outer page is chosen first and the page inside it after
        // that.
        control<QTabWidget>(m_window, "pcForm")->setCurrentWidget(control<QWidget>(m_window, "tsFeedsAndfeeding"));
        control<QTabWidget>(m_window, "pcForing")->setCurrentWidget(control<QWidget>(m_window, "tsForplan"));
    }
    void openRequirementPage()
    {
        open();
        control<QTabWidget>(m_window, "pcHest")->setCurrentWidget(control<QWidget>(m_window, "tsRequirements"));
    }
    // The ration report the page shows (made in memory), 0 for another page.
    int shown() const { return m_window->findChild<THorseRationPage *>()->shownReport(); }
    QString storedPath(int no, const QString &description) const
    {
        // A stored report lies in the horse's own folder, and its name joins the report's usual
        // file name with the user's description.
        return QDir(m_horse->Hestedir()).filePath(StoredReportName(m_horse->HorseInfoFileName(no), description));
    }
    static QString clipboardHtml()
    {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data && data->hasHtml() ? data->html() : QString();
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a report that was not written fails the
        // comparison with its expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A stored report as it is written: the letters encoded, one line.
    static QByteArray stored(const QString &html)
    {
        return ReportFileBytes(EncodeHtmlLetters(html) + QLatin1Char('\n'));
    }
    // Types the description into the store's dialog and presses OK.
    static void answerDescription(const QString &description)
    {
        // The answer has to be set up before the click that opens the dialog, because a modal
        // dialog keeps that click from returning until it is closed.
        test::answerNextModal(
            [description](QWidget *dialog) {
                QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("edText")), description);
                click(dialog, "btnOK");
            },
            QStringLiteral("frmEdit"));
    }

    THest *m_horse = nullptr;
    TfrmHorseInfo *m_window = nullptr;
};

TEST_F(HorseOutputTest, RationPageOfTheWindowHoldsTheTableAndTheSwitch)
{
    openRationPage();
    THorseRationPage *page = m_window->findChild<THorseRationPage *>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // The table has one row more than the horse has feeds.
    EXPECT_EQ(control<QTableWidget>(page, "otRation")->rowCount(), m_horse->ForListe()->AntallFor() + 1);
    EXPECT_FALSE(page->Nutrientstrenger().isEmpty());
    EXPECT_EQ(control<QPushButton>(m_window, "btnSimpleRationsheet")->text(), QStringLiteral("Rantsoen in het kort "));
    // One of each by name: the window has no second copy of the page's controls.
    for (const char *name : {"wbForplan", "btnSimpleRationsheet", "cbNutrientErrorsInPrint", "btnPrint_Ration",
                             "btnClipCopy_Ration", "btnStore_Ration", "btnEmail_Ration"})
        EXPECT_EQ(m_window->findChildren<QWidget *>(QLatin1String(name)).size(), 1) << name;
}

TEST_F(HorseOutputTest, SwitchShowsEightNineEight)
{
    openRationPage();
    // The page starts with the complete report, number 9, and the button changes between it and
    // the short one, number 8. Three clicks therefore end on 8.
    ASSERT_EQ(shown(), 9);
    QList<int> seen;
    for (int i = 0; i < 3; ++i) {
        click(m_window, "btnSimpleRationsheet");
        seen << shown();
    }
    EXPECT_EQ(seen, (QList<int>{8, 9, 8}));
    // Entering the page again shows the complete report and offers the short one.
    control<QTabWidget>(m_window, "pcForing")->setCurrentWidget(control<QWidget>(m_window, "tsAllocateFeed"));
    // The short report was showing when the page was left, so the 9 below comes from entering the
    // page and not from the last state.
    control<QTabWidget>(m_window, "pcForing")->setCurrentWidget(control<QWidget>(m_window, "tsForplan"));
    EXPECT_EQ(shown(), 9);
    EXPECT_EQ(control<QPushButton>(m_window, "btnSimpleRationsheet")->text(), QStringLiteral("Rantsoen in het kort "));
}

TEST_F(HorseOutputTest, PriceEditRunsTheWindowsEntryAgainSoThePriceLineFollows)
{
    openRationPage();
    const QString before = control<QLabel>(m_window, "navnlabel")->text();
    // Called directly in place of an edit in the table. The label sits outside the page, so it
    // changes only if the window takes up the new price.
    m_window->findChild<THorseRationPage *>()->priceEdited(1, 123.45);
    const QString after = control<QLabel>(m_window, "navnlabel")->text();
    EXPECT_NE(after, before);
    // The expected text is made for the same horse in the same language, so it is the figures that
    // are compared and not a fixed wording.
    EXPECT_EQ(after, RationPriceText(*m_horse, preferencesOrDefaults().GSpraakNr()).text);
    EXPECT_TRUE(m_window->findChild<THorseRationPage *>()->priceNoticePending());
}

TEST_F(HorseOutputTest, StoreAsksForADescriptionAndWritesTheShownReport)
{
    openRationPage();
    click(m_window, "btnSimpleRationsheet");  // the short report shown
    // The path uses the number of the short report, so the store has to follow what is shown and
    // not the page's default.
    const QString path = storedPath(horsereport::RationShort, QStringLiteral("voor dierenarts"));
    answerDescription(QStringLiteral("voor dierenarts"));
    click(m_window, "btnStore_Ration");
    ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    EXPECT_EQ(read(path), stored(m_horse->RationSimpleAsHTML()));

    // The same description again: the overwrite question; Cancel keeps the file.
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that no report would have is put in place, so an overwrite could not go unnoticed.
    file.write("first");
    file.close();
    answerDescription(QStringLiteral("voor dierenarts"));
    // The click now leads to two dialogs, one after the other. Both answers wait ready, each tied
    // to the name of its own dialog: first the description, then the overwrite question.
    test::answerNextModal([](QWidget *box) { qobject_cast<QMessageBox *>(box)->button(QMessageBox::Cancel)->click(); },
                          QStringLiteral("overwriteQuestion"));
    click(m_window, "btnStore_Ration");
    EXPECT_EQ(read(path), QByteArray("first"));
}

TEST_F(HorseOutputTest, RationCopyAndMailTakeTheReportOfTheView)
{
    openRationPage();
    click(m_window, "btnClipCopy_Ration");
    // The copy must agree with the page's check box for nutrient errors, so its present state goes
    // into the expected report.
    EXPECT_EQ(clipboardHtml(), EncodeHtmlLetters(m_horse->ForplanExtendedAsHTML(
                                   m_window->findChild<THorseRationPage *>()->nutrientErrorTextIncluded())));
    click(m_window, "btnEmail_Ration");
    EXPECT_TRUE(frmMail().isVisible());
    // The mail takes the horse's file number 1, although the report on the page is counted as
    // number 9.
    EXPECT_TRUE(frmMail().composer().LAttachMentListe.contains(m_horse->PathHorseInfoFileName(1)));
}

TEST_F(HorseOutputTest, RequirementButtonsCopyStoreAndMailReportThree)
{
    openRequirementPage();
    EXPECT_TRUE(control<QPushButton>(m_window, "btnPrint_Requirement")->isVisible());
    // The page's row is the only print command on it.
    const auto *ownPrint =
        control<TReportView>(m_window, "wbRequirements")->findChild<QWidget *>(QStringLiteral("btnPrint"));
    EXPECT_TRUE(ownPrint && ownPrint->isHidden());
    click(m_window, "btnClipCopy_Requirement");
    EXPECT_EQ(clipboardHtml(), EncodeHtmlLetters(RequirementsAsHTML(*m_horse)));

    const QString path = storedPath(horsereport::Requirements, QStringLiteral("voor dierenarts"));
    answerDescription(QStringLiteral("voor dierenarts"));
    click(m_window, "btnStore_Requirement");
    EXPECT_EQ(read(path), stored(RequirementsAsHTML(*m_horse)));

    // Removed first, so that finding the file afterwards proves that the mail button has written
    // it anew.
    QFile::remove(m_horse->PathHorseInfoFileName(3));
    click(m_window, "btnEmail_Requirement");
    EXPECT_TRUE(QFileInfo::exists(m_horse->PathHorseInfoFileName(3)));
    EXPECT_TRUE(frmMail().composer().LAttachMentListe.contains(m_horse->PathHorseInfoFileName(3)));
}

// The treatment and weighing pages' outputs, for when those pages are in the window.
TEST_F(HorseOutputTest, TreatmentAndWeighingOutputsAttachTheirReports)
{
    // The treatments are taken from this temporary file, so the test writes it itself instead of
    // opening the page.
    ASSERT_TRUE(test::writeFileBytes(preferences().TempTreatmentHTMLFile(), "<p>Pasta</p>\r\n"));
    CopyTreatmentsToClipboard();
    // The clipboard gets the text without the closing line end, while the attached file below
    // keeps its bytes unchanged.
    EXPECT_EQ(clipboardHtml(), QStringLiteral("<p>Pasta</p>"));
    // The flag picks the report: with true the mail carries file number 7, with false number 6.
    MailTreatments(messages(), *m_horse, true);
    EXPECT_EQ(read(m_horse->PathHorseInfoFileName(7)), QByteArray("<p>Pasta</p>\r\n"));
    EXPECT_TRUE(frmMail().composer().LAttachMentListe.contains(m_horse->PathHorseInfoFileName(7)));
    MailTreatments(messages(), *m_horse, false);
    EXPECT_TRUE(frmMail().composer().LAttachMentListe.contains(m_horse->PathHorseInfoFileName(6)));
    MailWeighings(messages(), *m_horse);
    EXPECT_TRUE(QFileInfo::exists(m_horse->PathHorseInfoFileName(5)));
    EXPECT_TRUE(frmMail().composer().LAttachMentListe.contains(m_horse->PathHorseInfoFileName(5)));

    const QString path = storedPath(7, QStringLiteral("ontworming"));
    answerDescription(QStringLiteral("ontworming"));
    THorseStorePrompts prompts(messages(), &mainWindow());
    // The store hands back the path it has written, which must be the one built from report number
    // 7 and the description typed.
    EXPECT_EQ(StoreTreatments(*m_horse, true, prompts)->path, path);
    // The line end of the temporary file is not doubled: the stored report ends in the single one
    // that stored adds.
    EXPECT_EQ(read(path), stored(QStringLiteral("<p>Pasta</p>")));
}

// The print buttons of the requirement and ration pages print the page on the
// default printer at once: no print dialog (whose print-to-file field opens a file dialog);
// without a printer the user is told.
struct PagePrintCase {
    // Used for the PDF's file name and as the ending of the test's name. It must therefore be
    // unique within a suite and hold only letters, digits or underscores, as GoogleTest requires.
    const char *name;
    // Listed from the outer tab control to the inner one, since the loop selects them in this
    // order.
    std::vector<std::pair<const char *, const char *>> pages;  // page control, page
    const char *button;
    const char *first = nullptr;  // a button that shows what is printed first
};

// WithParamInterface only adds GetParam. The test base itself comes from HorseOutputTest, so the
// fixture's helpers stay usable in the parameterised tests.
class HorsePagePrint : public HorseOutputTest, public ::testing::WithParamInterface<PagePrintCase> {};

TEST_P(HorsePagePrint, PrintsOnTheDefaultPrinterWithoutADialog)
{
    open();
    for (const auto &[tabs, page] : GetParam().pages)
        control<QTabWidget>(m_window, tabs)->setCurrentWidget(control<QWidget>(m_window, page));
    QCoreApplication::processEvents();
    const QString pdf = test::testRoot() + QStringLiteral("/") + QLatin1String(GetParam().name) + QStringLiteral(".pdf");
    // Any dialog the print would open is noted and cancelled.
    const test::OpenedDialogs dialogs;
    {
        // The block limits how long this default printer is in force, so that the next block can
        // set another one.
        const test::DefaultPrinterScope printer(PrintDestination::pdfFile(pdf));
        click(m_window, GetParam().button);
    }
    EXPECT_EQ(dialogs.names(), QStringList());
    // More than a thousand bytes means that a page was really written. QFileInfo gives 0 for a
    // missing file, so that fails here too.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    {
        const test::DefaultPrinterScope printer(PrintDestination::none());
        click(m_window, GetParam().button);
    }
    EXPECT_EQ(dialogs.names(), QStringList());
    // The list has exactly one entry: the first print left no message, and the second one is told
    // once.
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList(windowtexts::GeenPrinter));
}

// Both pages go through the same steps, and the last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Pages, HorsePagePrint,
    ::testing::Values(PagePrintCase{"requirements", {{"pcForm", "tsHest"}, {"pcHest", "tsRequirements"}},
                                    "btnPrint_Requirement"},
                      PagePrintCase{"ration", {{"pcForm", "tsFeedsAndfeeding"}, {"pcForing", "tsForplan"}},
                                    "btnPrint_Ration"}),
    [](const ::testing::TestParamInfo<PagePrintCase> &info) { return std::string(info.param.name); });

// A shop's customer gets no print dialog from any print of the horse window: every print goes
// to the default printer at once; without a printer, and when the print fails (here: the
// printer's file cannot be made), the customer is told, and nothing passes for printed.
class HorseShopPrint : public HorseOutputTest, public ::testing::WithParamInterface<PagePrintCase> {};

TEST_P(HorseShopPrint, GoesToTheDefaultPrinterAndAFailedPrintIsTold)
{
    // Set before the window is opened, so that the window is built the way a customer sees it.
    SetShopMode(true);
    open();
    for (const auto &[tabs, page] : GetParam().pages)
        control<QTabWidget>(m_window, tabs)->setCurrentWidget(control<QWidget>(m_window, page));
    QCoreApplication::processEvents();
    // Only the weighings case has such a button; its report must be on the page before it can be
    // printed.
    if (GetParam().first)
        click(m_window, GetParam().first);
    auto *button = control<QAbstractButton>(m_window, GetParam().button);
    // isVisibleTo asks whether the button would show once the window does, so a button hidden for
    // shop mode would be found here and not first as a print that never comes.
    ASSERT_TRUE(button->isVisibleTo(m_window) && button->isEnabled()) << GetParam().button;
    const QString pdf = test::testRoot() + QStringLiteral("/shop-") + QLatin1String(GetParam().name) + QStringLiteral(".pdf");
    const test::OpenedDialogs dialogs;
    {
        const test::DefaultPrinterScope printer(PrintDestination::pdfFile(pdf));
        button->click();
    }
    EXPECT_EQ(dialogs.names(), QStringList());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    {
        const test::DefaultPrinterScope printer(PrintDestination::none());
        button->click();
    }
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList(windowtexts::GeenPrinter));
    {
        // The folder does not exist, so the PDF cannot be created. There is a printer this time,
        // and the fault shows only while printing.
        const test::DefaultPrinterScope printer(
            PrintDestination::pdfFile(test::testRoot() + QStringLiteral("/no such folder/print.pdf")));
        button->click();
    }
    // The failed print is reported as an error, apart from the warning for a missing printer, and
    // the customer sees it once.
    EXPECT_EQ(messages().texts(QStringLiteral("error")), QStringList(windowtexts::AfdrukkenMislukt));
    // The list has been growing since before the first print, so this covers all three clicks.
    EXPECT_EQ(dialogs.names(), QStringList());
}

// The two graphics cases go three tabs deep, because their pictures lie in a tab control inside
// the feeding page.
INSTANTIATE_TEST_SUITE_P(
    Pages, HorseShopPrint,
    ::testing::Values(
        PagePrintCase{"requirements", {{"pcForm", "tsHest"}, {"pcHest", "tsRequirements"}}, "btnPrint_Requirement"},
        PagePrintCase{"ration", {{"pcForm", "tsFeedsAndfeeding"}, {"pcForing", "tsForplan"}}, "btnPrint_Ration"},
        PagePrintCase{"weighings", {{"pcForm", "tsHest"}, {"pcHest", "tsVekt"}}, "btnPrintBodyWeights", "btnVisVektRapport"},
        PagePrintCase{"rationgraphics",
                      {{"pcForm", "tsFeedsAndfeeding"}, {"pcForing", "tsNutrientGraphics"},
                       {"pcNutrientGraph", "tsForplanSoyler"}},
                      "btnPrint_Rationgraphics"},
        PagePrintCase{"contribution",
                      {{"pcForm", "tsFeedsAndfeeding"}, {"pcForing", "tsNutrientGraphics"},
                       {"pcNutrientGraph", "tsNutrientContribution"}},
                      "btnPrint_NutrientContribution"},
        PagePrintCase{"mealchart", {{"pcForm", "tsFeedsAndfeeding"}, {"pcForing", "tsMealSheet"}}, "btnPrintMealChart"}),
    [](const ::testing::TestParamInfo<PagePrintCase> &info) { return std::string(info.param.name); });

// A shop's customer copies and stores nothing and opens no mail window (the visit's ration
// mail is the customer's), but switches the sheet and prints it.
TEST_F(HorseOutputTest, ShopModeHidesCopyStoreAndMailButKeepsTheSwitchAndThePrint)
{
    SetShopMode(true);
    openRationPage();
    // In shop mode the page begins with the short report, where it otherwise begins with number 9.
    EXPECT_EQ(shown(), 8);
    // isHidden tells whether the button itself was hidden. isVisible would also be false for a
    // button on a page that is not in front, and several of these belong to other pages.
    for (const char *name : {"btnClipCopy_Ration", "btnStore_Ration", "btnClipCopy_Requirement", "btnStore_Requirement",
                             "btnEmail_Requirement", "btnEmail_Ration", "btnEmailBodyWeights", "btnEmail_Treatment"})
        EXPECT_TRUE(control<QWidget>(m_window, name)->isHidden()) << name;
    for (const char *name : {"btnSimpleRationsheet", "btnPrint_Ration"})
        EXPECT_FALSE(control<QWidget>(m_window, name)->isHidden()) << name;
}

// ---- The window's menu ------------------------------------------------------------------------------

TEST_F(HorseOutputTest, MenuShowsTheRationAndTheAmountsWithTheirPageSteps)
{
    open();
    for (int n : {1, 8, 9})
        QFile::remove(m_horse->PathHorseInfoFileName(n));
    // The menu item has to set the outer and the inner tab, so both are checked, together with the
    // report that the page shows on being entered.
    control<QAction>(m_window, "miShowDiet")->trigger();
    EXPECT_EQ(control<QTabWidget>(m_window, "pcForm")->currentWidget(),
              control<QWidget>(m_window, "tsFeedsAndfeeding"));
    EXPECT_EQ(control<QTabWidget>(m_window, "pcForing")->currentWidget(), control<QWidget>(m_window, "tsForplan"));
    EXPECT_EQ(shown(), 9);

    // The way back also crosses both levels: the horse tab outside and its information page
    // inside.
    control<QAction>(m_window, "miHorseDefinition")->trigger();
    EXPECT_EQ(control<QTabWidget>(m_window, "pcForm")->currentWidget(), control<QWidget>(m_window, "tsHest"));
    EXPECT_EQ(control<QTabWidget>(m_window, "pcHest")->currentWidget(),
              control<QWidget>(m_window, "tsHesteInformasjon"));
}

TEST_F(HorseOutputTest, ResetOfTheAmountsIsAskedLeadsToTheAmountsAndThenIsDisabled)
{
    open();
    QAction *amounts = control<QAction>(m_window, "miResetFeedAmounts");
    EXPECT_TRUE(amounts->isEnabled());
    // The assignment replaces the whole queue of answers, so nothing is left over from an earlier
    // question.
    messages().answers = {UserMessages::Answer::No};
    amounts->trigger();
    EXPECT_GT(m_horse->ForListe()->KiloFormiddelTotalt(), 0.0);
    // After a No the window still stands on the page it opened with. Only the Yes below leads to
    // the amounts page.
    EXPECT_EQ(control<QTabWidget>(m_window, "pcForm")->currentWidget(), control<QWidget>(m_window, "tsHest"));

    messages().answers = {UserMessages::Answer::Yes};
    amounts->trigger();
    EXPECT_DOUBLE_EQ(m_horse->ForListe()->KiloFormiddelTotalt(), 0.0);
    EXPECT_EQ(control<QTabWidget>(m_window, "pcForing")->currentWidget(), control<QWidget>(m_window, "tsAllocateFeed"));
    // With a total of 0 there is nothing more to reset. The choice of feeds is untouched by this,
    // so its own reset stays available.
    EXPECT_FALSE(amounts->isEnabled());
    EXPECT_TRUE(control<QAction>(m_window, "miResetFeedChoices")->isEnabled());
}

TEST_F(HorseOutputTest, SaveFromTheMenuAndTheButtonTakesTheChecksumAndSaysSo)
{
    open();
    control<QLineEdit>(m_window, "edUELN")->setText(QStringLiteral("528003"));  // taken by the refresh
    click(m_window, "btnSave");
    EXPECT_EQ(m_horse->RegNr(), QStringLiteral("528003"));
    // Saving takes the present checksum as the new starting one, so equal values mean that the
    // horse has no unsaved changes.
    EXPECT_EQ(m_horse->CheckSum(), m_horse->StartChecksum());
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{QStringLiteral("Blesen opgeslagen")});
}

TEST_F(HorseOutputTest, DeleteIsAskedAndTakesTheHorseWithItsFilesAndItsWindow)
{
    open();
    // Saved first, so that the folder to be deleted exists and the horse has no changes left to
    // ask about.
    click(m_window, "btnSave");
    const QString folder = m_horse->Hestedir();
    ASSERT_TRUE(QFileInfo::exists(folder));
    QAction *remove = control<QAction>(m_window, "miDeleteHorse");

    // The save has left a message of its own. The questions are counted from here on.
    messages().records.clear();
    messages().answers = {UserMessages::Answer::No};
    remove->trigger();
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Bevestig verwijdering Blesen")});
    EXPECT_TRUE(world().stall->Hester().contains(m_horse));

    // The QPointer turns null when the horse is destroyed, while m_horse itself would keep the old
    // address.
    const QPointer<THest> horse = m_horse;
    messages().answers = {UserMessages::Answer::Yes};
    remove->trigger();
    QCoreApplication::processEvents();
    // Objects handed to deleteLater are destroyed only when their deferred events are handled, so
    // the check for the freed horse has to wait for this.
    test::runDeferredDeletes();
    EXPECT_TRUE(horse.isNull());
    // The stable had two horses, and the other one must remain.
    EXPECT_EQ(world().stall->Hester().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(mainWindow().mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 2);  // the window closed without asking
    world().horses.removeAll(m_horse);  // the pointer only, so nothing reaches the freed horse
    // The horse is gone, so the fixture must not keep its address.
    m_horse = nullptr;
}

TEST_F(HorseOutputTest, ShopModeHidesTheHorseMenu)
{
    SetShopMode(true);
    open();
    // The action is found even though it is not shown: shop mode hides the menu but does not
    // remove it.
    EXPECT_FALSE(control<QAction>(m_window, "miHorse")->isVisible());
}

TEST_F(HorseOutputTest, ShopPageTakesTheHorseAndGoesOnToTheHorsePages)
{
    SetShopMode(true);
    open();
    auto *tabs = control<QTabWidget>(m_window, "pcForm");
    QWidget *shopTab = control<QWidget>(m_window, "tsShop");
    // The tab is looked up through its page, so the test does not depend on the order of the tabs.
    ASSERT_TRUE(tabs->isTabVisible(tabs->indexOf(shopTab)));
    THorseShopPage *shop = m_window->findChild<THorseShopPage *>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(control<QLabel>(shop, "lblShopHorseName")->text(), QStringLiteral("Naam van het paard "));
    control<QLineEdit>(shop, "edShopHorseName")->setText(QStringLiteral("Storm"));
    control<QLineEdit>(shop, "edShopHorseOwner")->setText(QStringLiteral("Jansen"));
    // 2000 days make a horse of about five and a half years.
    control<QDateTimeEdit>(shop, "dtpShopHorseBirthdate")->setDateTime(test::windowWorldNow().addDays(-2000));
    click(shop, "btnShopContinue");
    // The button has to carry the name into the horse and, as checked below, on into the name
    // field of the information page.
    EXPECT_EQ(m_horse->Navn(), QStringLiteral("Storm"));
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(shopTab)));
    EXPECT_EQ(tabs->currentWidget(), control<QWidget>(m_window, "tsHest"));
    EXPECT_EQ(control<QLineEdit>(m_window, "eNavn")->text(), QStringLiteral("Storm"));
    // A later refresh (a page switch) keeps the shop tab away.
    control<QTabWidget>(m_window, "pcHest")->setCurrentWidget(control<QWidget>(m_window, "tsVekt"));
    // The tab must not come back although shop mode is still on: once the horse is taken, the
    // visit goes on in the other pages.
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(shopTab)));
}

TEST_F(HorseOutputTest, TranslationSetsTheTabsAndTheRequirementHints)
{
    open();
    auto *form = control<QTabWidget>(m_window, "pcForm");
    // The text is read through the page's index, so a change in the order of the tabs would not
    // upset the check.
    EXPECT_EQ(form->tabText(form->indexOf(control<QWidget>(m_window, "tsFeedsAndfeeding"))),
              QStringLiteral("Voeders en voeding van het paard"));
    auto *feeding = control<QTabWidget>(m_window, "pcForing");
    EXPECT_EQ(feeding->tabText(feeding->indexOf(control<QWidget>(m_window, "tsSelectFeeds"))),
              QStringLiteral("Selecteer Voeder(s)"));
    EXPECT_EQ(control<QPushButton>(m_window, "btnClipCopy_Requirement")->toolTip(),
              QStringLiteral("Kopieer grafische pagina naar clipbord"));
    EXPECT_EQ(control<QPushButton>(m_window, "btnUpdateHorse")->text(), QStringLiteral("Update"));
    // Controls of the pages built in code take their texts too.
    EXPECT_EQ(control<QPushButton>(m_window, "btnForvalgOK")->text(), QStringLiteral("Selectie OK"));
    EXPECT_EQ(control<QPushButton>(m_window, "btnForvalgOK")->toolTip(),
              QStringLiteral("Klik wanneer selectie gereed is"));
    EXPECT_EQ(control<QCheckBox>(m_window, "cbNutrientErrorsInPrint")->text(),
              QStringLiteral("Rapport met informatie over nütrient tekort of overschot"));
    // The title keeps its blanks at both ends, and the comparison includes them.
    EXPECT_EQ(control<QGroupBox>(m_window, "rgblodstype")->title(), QStringLiteral(" Bloedtype "));
    // A radio group takes its choices as a list, and their order counts, because the comparison is
    // made item by item.
    EXPECT_EQ(control<TRadioGroup>(m_window, "rgrBeiteRikelighet")->items(),
              (QStringList{QStringLiteral("Voldoende"), QStringLiteral("Gemiddeld"), QStringLiteral("Weinig")}));
    EXPECT_EQ(control<TRadioGroup>(m_window, "rgOnsketVekstHastighet")->items(),
              (QStringList{QStringLiteral("Normaal"), QStringLiteral("Hoog")}));
}

}  // namespace
}  // namespace havrion
