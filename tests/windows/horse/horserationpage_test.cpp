/*
 * Drives the ration page of the horse Blesen through its buttons, table cells and handlers, and
 * checks what it shows, copies, stores, prints and mails. The fixture builds the page and enters
 * it before the test body, so a test starts with the complete report, number 9, in view; the short
 * report is number 8. From there a test moves the page to another view and compares the outcome
 * with the texts and file names that the horse itself gives. Questions asked while storing are
 * answered by a scripted prompts object instead of dialogs. The last test opens the whole horse
 * window instead, after it has changed the ration.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <deque>

#include "feeds/for.h"
#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/rationview.h"
#include "support/fakewebservice.h"
#include "windows/common/frmmail.h"
#include "windows/common/reportview.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/horserationpage.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// Answers the store's questions without a dialog: the description is given once, overwriting is
// refused, and messages are kept in told for the test to compare.
class OneAnswerPrompts final : public ReportStorePrompts {
public:
    explicit OneAnswerPrompts(QString description) : m_description(std::move(description)) {}
    bool askDescription(const QString &, const QString &, QString &description) override
    {
        // The counter is read before it is raised: the first call sees 0 and gives the
        // description, the second sees 1 and returns false. A caller that asks again is thus
        // turned down and cannot loop on the same answer.
        if (m_asked++)
            return false;
        description = m_description;
        return true;
    }
    Overwrite askOverwrite(const QString &) override { return Overwrite::Cancel; }
    void tell(const QString &message) override { told << message; }
    QStringList told;

private:
    QString m_description;
    int m_asked = 0;
};

// Owns a ration page standing alone, without the horse window around it. The page is built on a
// reference to the world's horse, so it must not outlive that world.
class RationPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base comes first, because world() and services() are used right after it.
        WindowTest::SetUp();
        m_horse = world().horse(QStringLiteral("Blesen"));
        // A fatal failure here leaves SetUp before the pointer is dereferenced, and the test body
        // is then not run. TearDown still runs and copes with a page that was never made.
        ASSERT_NE(m_horse, nullptr);
        m_page = std::make_unique<THorseRationPage>(*m_horse, services());
        m_page->resize(1000, 640);
        m_page->show();
        m_page->enterPage();
    }
    void TearDown() override
    {
        // The page goes before the base takes its world down, since it refers to the horse and the
        // services.
        m_page.reset();
        WindowTest::TearDown();
    }
    int shown() const { return m_page->shownReport(); }
    // Path of the horse's report file by number; the tests use 1, 8 and 9.
    QString report(int no) const { return m_horse->PathHorseInfoFileName(no); }
    QString clipboardHtml() const
    {
        // A clipboard without HTML gives an empty string, so a comparison fails instead of reading
        // through a null pointer.
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data && data->hasHtml() ? data->html() : QString();
    }

    // Borrowed from the world; not deleted here.
    THest *m_horse = nullptr;
    std::unique_ptr<THorseRationPage> m_page;
};

TEST_F(RationPageTest, EntryShowsTheCompleteReportAndOffersTheShortOne)
{
    EXPECT_EQ(shown(), 9);
    // The button names the view a click leads to, not the one in sight: while report 9 is shown it
    // offers the short one.
    EXPECT_EQ(control<QPushButton>(m_page.get(), "btnSimpleRationsheet")->text(),
              QStringLiteral("Rantsoen in het kort "));
    EXPECT_TRUE(control<TReportView>(m_page.get(), "wbForplan")
                    ->browser()
                    ->toPlainText()
                    .contains(QStringLiteral("Weidehooi")));
    // Showing the page writes no report file.
    for (int no : {1, 8, 9})
        EXPECT_FALSE(QFile::exists(report(no))) << no;
    // Heading row plus one row per feed.
    const QTableWidget *table = control<QTableWidget>(m_page.get(), "otRation");
    // Three feeds make four rows, and the feed at index i stands in row i + 1: the mineral mix,
    // feed 2, is in row 3.
    EXPECT_EQ(table->rowCount(), 4);
    // The ending checks unit and name and leaves the amount open. The mineral mix is given in
    // grams, the hay below in kg.
    EXPECT_TRUE(table->item(3, 0)->text().endsWith(QStringLiteral("  g  Mineralenmix")));
    EXPECT_TRUE(table->item(1, 0)->text().endsWith(QStringLiteral(" kg  Weidehooi")));
    EXPECT_FALSE(m_page->Nutrientstrenger().isEmpty());
}

TEST_F(RationPageTest, SwitchShowsEightNineEightAndComesBackFromTheExtraNutrientsPage)
{
    QList<int> seen;
    // Starting from 9, three clicks give 8, 9, 8, so the short report is in view when the
    // extra-nutrients page is reached.
    for (int i = 0; i < 3; ++i) {
        click(m_page.get(), "btnSimpleRationsheet");
        seen << shown();
    }
    EXPECT_EQ(seen, (QList<int>{8, 9, 8}));
    // The page is only told the address here; the test loads nothing into the browser.
    m_page->browserReached(QUrl(QStringLiteral("https://resources.example/nl/extranutrients.html")));
    EXPECT_EQ(control<QPushButton>(m_page.get(), "btnSimpleRationsheet")->text(), QStringLiteral("Terug"));
    click(m_page.get(), "btnSimpleRationsheet");
    // The way back leads to the complete report, although the short one was in view before.
    EXPECT_EQ(shown(), 9);
    EXPECT_EQ(m_page->viewState(), RationViewState::ShortOffered);
}

// A link of the report to the program's own extra-nutrients page opens that page in the
// ration browser itself (fetched from the resource server), so "Terug" is offered and
// leads back to the report.
TEST_F(RationPageTest, TheExtraNutrientsLinkOpensInTheRationBrowserAndTerugLeadsBack)
{
    // Declared before the object that puts it to use, so it is destroyed after it.
    FakeWebService web;
    UseFakeWebService use(web);
    FakeWebService::Reply page;
    // The named anchor is the target of the link below, and the heading is the text looked for
    // once the page is open.
    page.body = "<html><body><a name=\"fiber\"></a><h1>Ruwe celstof</h1></body></html>";
    page.contentType = "text/html; charset=utf-8";
    web.setReply(QStringLiteral("/res/31/31extranutrients.html"), page);
    const QString address = preferencesOrDefaults().VendrelNationalResourceURL(QStringLiteral("31extranutrients.html"));
    // Stops the test before the click if the address does not lead to the fake server, so no
    // request goes out to a real one.
    ASSERT_TRUE(address.startsWith(web.rootUrl())) << address.toStdString();
    const int before = shown();
    // The signal is emitted directly, as the browser does for a clicked link. No events are
    // processed before the checks, so the page must have been fetched and shown by the time the
    // handler returns.
    emit control<TReportView>(m_page.get(), "wbForplan")
        ->browser()
        ->anchorClicked(QUrl(address + QStringLiteral("#fiber")));
    EXPECT_EQ(web.requests().size(), 1);
    // The browser shows the fetched page from a local file, and the fragment has to survive that
    // change of address.
    EXPECT_TRUE(control<TReportView>(m_page.get(), "wbForplan")
                    ->source()
                    .toLocalFile()
                    .endsWith(QStringLiteral("/31extranutrients.html")))
        << control<TReportView>(m_page.get(), "wbForplan")->source().toString().toStdString();
    EXPECT_EQ(control<TReportView>(m_page.get(), "wbForplan")->source().fragment(), QStringLiteral("fiber"));
    EXPECT_TRUE(control<TReportView>(m_page.get(), "wbForplan")
                    ->browser()
                    ->toPlainText()
                    .contains(QStringLiteral("Ruwe celstof")));
    EXPECT_EQ(control<QPushButton>(m_page.get(), "btnSimpleRationsheet")->text(), QStringLiteral("Terug"));
    click(m_page.get(), "btnSimpleRationsheet");
    EXPECT_EQ(shown(), 9);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(m_page->viewState(), RationViewState::ShortOffered);
    // Another web address is no page of the program's: nothing is fetched.
    EXPECT_FALSE(IsOwnResourcePage(QUrl(QStringLiteral("https://elders.example/31extranutrients.html"))));
    // Lying on the resource server is not enough: an image there does not count as one of the
    // program's pages.
    EXPECT_FALSE(IsOwnResourcePage(QUrl(web.rootUrl() + QStringLiteral("res/logo.png"))));
}

TEST_F(RationPageTest, ClipboardTakesTheReportOfTheViewAsHtml)
{
    click(m_page.get(), "btnClipCopy_Ration");
    // The expected text passes through the same letter encoding and takes the page's current
    // setting for nutrient errors.
    EXPECT_EQ(clipboardHtml(), EncodeHtmlLetters(m_horse->ForplanExtendedAsHTML(m_page->nutrientErrorTextIncluded())));
    // With the extra-nutrients page in view the clipboard takes the short report, whereas the
    // store takes report 9 in that view.
    m_page->browserReached(QUrl(QStringLiteral("https://resources.example/nl/extranutrients.html")));
    click(m_page.get(), "btnClipCopy_Ration");
    EXPECT_EQ(clipboardHtml(), EncodeHtmlLetters(m_horse->RationSimpleAsHTML()));
}

TEST_F(RationPageTest, StoreTakesTheShortReportOnlyWhileItIsShown)
{
    click(m_page.get(), "btnSimpleRationsheet");  // the short report shown
    OneAnswerPrompts shortOne(QStringLiteral("kort"));
    const Result<StoredReport> shortStored = m_page->btnStore_RationClick(&shortOne);
    // The file name is built from the name of the report's number and the description, so it tells
    // which report was taken.
    EXPECT_EQ(QFileInfo(shortStored->path).fileName(),
              StoredReportName(m_horse->HorseInfoFileName(8), QStringLiteral("kort")));

    // Reached from the short report, yet the store now takes number 9: what counts is the view at
    // the moment of storing, not the report seen before.
    m_page->browserReached(QUrl(QStringLiteral("https://resources.example/nl/extranutrients.html")));
    OneAnswerPrompts back(QStringLiteral("terug"));
    const Result<StoredReport> backStored = m_page->btnStore_RationClick(&back);
    EXPECT_EQ(QFileInfo(backStored->path).fileName(),
              StoredReportName(m_horse->HorseInfoFileName(9), QStringLiteral("terug")));
    EXPECT_TRUE(back.told.isEmpty());
}

// A report that cannot be written (its name is too long for the file system) is not
// stored, and the page tells why through its prompts.
TEST_F(RationPageTest, AStoreThatCannotBeWrittenIsToldThroughThePrompts)
{
    // Common file systems allow 255 characters or bytes in a name, so 300 letters are too many
    // whatever the rest of the name is.
    OneAnswerPrompts tooLong(QString(300, QLatin1Char('a')));
    const Result<StoredReport> stored = m_page->btnStore_RationClick(&tooLong);
    ASSERT_FALSE(stored.ok());
    EXPECT_TRUE(stored.error().startsWith(QStringLiteral("Het bestand kon niet worden opgeslagen: ")))
        << stored.error().toStdString();
    // Equality with a list of one also shows that the message was told once, in the same words as
    // the returned error.
    EXPECT_EQ(tooLong.told, QStringList{stored.error()});
}

TEST_F(RationPageTest, PrintingToAPdfFileGivesPages)
{
    const QString pdf = world().saveFolder + QStringLiteral("/ration.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // Output goes to a file, so the test needs no printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(m_page->btnPrint_RationClick(&printer, false));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Type /Page"));
}

TEST_F(RationPageTest, MailInTheCompleteViewAttachesTheRationSheet)
{
    click(m_page.get(), "btnEmail_Ration");
    EXPECT_TRUE(frmMail().isVisible());
    // The attachment is report 1, the ration sheet, although the view in sight has number 9.
    EXPECT_TRUE(frmMail().composer().LAttachMentListe.contains(report(1)));
}

TEST_F(RationPageTest, PriceEditNoticeComesOnceAfterLeavingTheTable)
{
    const int last = control<QTableWidget>(m_page.get(), "otRation")->rowCount() - 1;
    // Takes the table's row, not the feed's index: row 3 is feed 2, hence last - 1 in the price
    // check below.
    m_page->priceEdited(last, 0.55);
    EXPECT_TRUE(m_page->priceNoticePending());
    m_page->leaveRationTable();
    // Leaving a second time must add no notice, so the first leave has to clear the pending state.
    m_page->leaveRationTable();
    const QStringList notices = messages().texts(QStringLiteral("information"));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().startsWith(QStringLiteral("Je hebt nu de prijs lokaal veranderd \"Blesen\".\r")));
    EXPECT_DOUBLE_EQ(m_horse->ForListe()->GetFor(last - 1)->Pris(), 0.55);
}

TEST_F(RationPageTest, EnterInThePriceOfTheLastRowMovesToRowOne)
{
    QTableWidget *table = control<QTableWidget>(m_page.get(), "otRation");
    const int last = table->rowCount() - 1;
    // A widget gets the keyboard focus only in an active window.
    m_page->activateWindow();
    table->setFocus();
    table->setCurrentCell(last, 2);
    table->editItem(table->item(last, 2));
    // The editor exists only while the cell is being edited, so it is looked up after editItem.
    auto *editor = table->findChild<QDoubleSpinBox *>();
    ASSERT_NE(editor, nullptr);
    editor->setValue(1.25);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor's commit and the recomputation after it are both queued.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Row 0 holds the headings, so Enter in row 3 wraps to row 1.
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_DOUBLE_EQ(m_horse->ForListe()->GetFor(last - 1)->Pris(), 1.25);
}

TEST_F(RationPageTest, PriceCellsShowTwoDecimals)
{
    QTableWidget *table = control<QTableWidget>(m_page.get(), "otRation");
    const int last = table->rowCount() - 1;
    m_page->priceEdited(last, 2.4);
    QCoreApplication::processEvents();
    const QModelIndex cell = table->model()->index(last, 2);
    // displayText belongs to QStyledItemDelegate, not to the abstract delegate the table returns,
    // hence the cast.
    auto *delegate = qobject_cast<QStyledItemDelegate *>(table->itemDelegateForIndex(cell));
    ASSERT_NE(delegate, nullptr);
    // The cell's 2.4 must read with a trailing zero, for instance "2,40" where the decimal sign is
    // a comma. Taking the sign from the locale keeps the test independent of the machine's
    // settings.
    EXPECT_EQ(delegate->displayText(cell.data(), table->locale()),
              QStringLiteral("2") + QLocale().decimalPoint() + "40");
}

TEST_F(RationPageTest, PercentToggleShowsTheCompleteReportWithoutNutrientErrors)
{
    control<QCheckBox>(m_page.get(), "cbNutrientErrorsInPrint")->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand.
    m_page->cbNutrientErrorsInPrintClick();
    EXPECT_TRUE(m_page->nutrientErrorTextIncluded());
    click(m_page.get(), "btnToggleText_Percentage");
    EXPECT_EQ(shown(), 9);
    TReportView expected;
    // Built without nutrient errors although the option has just been switched on: the toggle's
    // view does not follow it. Rendering through the same kind of view makes both plain texts
    // undergo the same conversion.
    expected.showHtml(m_horse->ForplanExtendedAsHTML(false), m_horse->Hestedir());
    const QString toggled = control<TReportView>(m_page.get(), "wbForplan")->browser()->toPlainText();
    // Two empty texts would also be equal, so this keeps the comparison meaningful.
    ASSERT_FALSE(toggled.isEmpty());
    EXPECT_EQ(toggled, expected.browser()->toPlainText());
    EXPECT_FALSE(QFile::exists(report(9))) << "the view is made in memory";
}

// A feed of the feed collection that leaves nutrients out, given in Blesen's ration beside
// his own feeds: in the horse window's nutrient lists (the ration page's and the diet help's,
// opened by a double-click on such a line) every nutrient whose sum rests on its unknown
// figures reads unknown, as the ration graphic and the short ration mark it, never as a share
// of 0 % in black; one that nothing known adds up to reads "onbekend" in grey.
TEST_F(WindowTest, ANutrientRestingOnUnknownFiguresReadsUnknownInTheNutrientList)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    const TFeedCollection *collection = GlobalFeedCollection();
    ASSERT_NE(collection, nullptr);
    // Nutrient indexes in the order of the list's lines: the position in rows is the line number.
    const QList<int> rows = RationNutrientIndexes(nationalTables().UseNutrientInRation);
    QList<int> unknownRows;
    // Tries the collection's feeds one at a time until one leaves a listed nutrient unknown. That
    // feed stays in the ration; a feed that yields nothing is taken out again before the next is
    // tried.
    for (const auto &[number, feed] : collection->Feeds()) {
        auto *given = new TFor;
        given->SetValuesFromTFeed(feed.get());
        given->SetTildeltKg(2.0);
        given->SetValgt(true);
        horse->ForListe()->Add(given);
        for (const UnknownRationValue &value : UnknownRationValues(*horse->ForListe()))
            if (rows.contains(value.index))
                unknownRows << int(rows.indexOf(value.index));
        if (!unknownRows.isEmpty())
            break;
        horse->ForListe()->Remove(given);
    }
    ASSERT_FALSE(unknownRows.isEmpty()) << "the shipped collection has a feed that leaves nutrients out";

    // Opened only now, so that the lists are filled from the ration with the added feed.
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsForplan");
    ASSERT_NE(window, nullptr);
    auto *lines = control<QListWidget>(window, "vlbGetNutrientInfo");
    // Makes the line numbers gathered above valid for this list, which may hold further lines.
    ASSERT_GE(lines->count(), rows.size());
    const auto expectUnknown = [&unknownRows](const QListWidget *list) {
        for (int row : std::as_const(unknownRows)) {
            const QListWidgetItem *item = list->item(row);
            // Names the list and the line in a failure, as the same checks run for two lists.
            SCOPED_TRACE(list->objectName().toStdString() + ": " + item->text().toStdString());
            EXPECT_TRUE(item->text().endsWith(UnknownValueMark()));
            EXPECT_FALSE(item->text().contains(QStringLiteral("(0%)")));
            // A sum that is partly known may have any colour but black; the stricter grey below
            // applies when the line says that nothing is known.
            EXPECT_NE(item->foreground().color(), QColor(Qt::black));
            if (item->text().contains(feedtexts::Onbekend)) {
                EXPECT_EQ(item->foreground().color(), QColor(Qt::gray));
            }
        }
    };
    expectUnknown(lines);

    emit lines->itemDoubleClicked(lines->item(unknownRows.first()));
    const auto *help = control<QListWidget>(window, "vlbNutrients");
    ASSERT_TRUE(help->isVisibleTo(window));
    // With equal line counts the same line numbers can be checked in the diet help's list.
    ASSERT_EQ(help->count(), lines->count());
    expectUnknown(help);
}

}  // namespace
}  // namespace havrion::test
