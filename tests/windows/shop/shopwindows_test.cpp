#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shoppassword.h"
#include "horses/hest.h"
#include "support/defaultprinter.h"
#include "support/eventually.h"
#include "support/testenv.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"
#include "windows/shop/frmshopkeeper.h"
#include "windows/shop/frmshopmealtimes.h"
#include "windows/shop/frmshopstart.h"
#include "windows/shop/frmshoptermination.h"
#include "windows/shop/passworddlg.h"
#include "windows/shop/shophorsewindow.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

TPasswordDlg *shownPasswordDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dlg = qobject_cast<TPasswordDlg *>(w); dlg && dlg->isVisible())
            return dlg;
    return nullptr;
}

// Types the word into the password dialog once it shows and its OK can be pressed (after a
// wrong password the next try waits), and presses OK.
void answerPassword(const QString &word)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, word] {
        TPasswordDlg *dlg = shownPasswordDialog();
        auto *ok = dlg ? dlg->findChild<QPushButton *>(QStringLiteral("OKBtn")) : nullptr;
        if (!ok || !ok->isEnabled())
            return;
        poll->stop();
        poll->deleteLater();
        auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("Password"));
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, word);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll->start();
}

// Each test starts with no shop set up (the preferences file of an earlier test is read again
// by the next start).
class ShopWindowsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        TPreferences &prefs = preferences();
        prefs.SetShopName({});
        prefs.SetShopStableName({});
        prefs.SetShopAdvisorMail({});
        prefs.SetShopRationmailToAdvisor(false);
        prefs.SetShopPasswordSalt({});
        prefs.SetShopPasswordHash({});
        prefs.SetShopPasswordIterations(0);
    }
};

TEST_F(ShopWindowsTest, ThePasswordDialogAcceptsOnlyTheStoredPasswordAndSaysWhenItIsWrong)
{
    ShopPasswordThrottle throttle;
    // Nothing is accepted before a password is set: no built-in word, not the shop name.
    preferences().SetShopName(QStringLiteral("Ruiterhuis"));
    for (const char *word : {"", "TULB", "Ruiterhuis"}) {
        answerPassword(QString::fromLatin1(word));
        EXPECT_FALSE(TPasswordDlg::askStaff(services(), &mainWindow(), throttle)) << word;
    }
    ASSERT_TRUE(SetShopPassword(preferences(), QStringLiteral("Hooi-7")));
    answerPassword(QStringLiteral("hooi-7"));
    EXPECT_FALSE(TPasswordDlg::askStaff(services(), &mainWindow(), throttle));
    answerPassword(QStringLiteral("Hooi-7"));
    EXPECT_TRUE(TPasswordDlg::askStaff(services(), &mainWindow(), throttle));
    // Each wrong word was told, without a hint at the right one.
    EXPECT_EQ(messages().texts(), QStringList(4, QStringLiteral("Het paswoord is niet juist.")));
    EXPECT_EQ(throttle.failures(), 0);
}

// After a wrong password the next try waits: the dialog shows at once, painted and counting
// down, with OK disabled until the wait is over.
TEST_F(ShopWindowsTest, AWrongPasswordMakesTheNextTryWaitWhileTheDialogPaints)
{
    ASSERT_TRUE(SetShopPassword(preferences(), QStringLiteral("Hooi-7")));
    ShopPasswordThrottle throttle;
    throttle.failed(TPasswordDlg::steadyNowMs());
    throttle.failed(TPasswordDlg::steadyNowMs());  // the next try waits half a second
    TPasswordDlg dialog(services(), throttle, &mainWindow());
    dialog.show();
    auto *ok = control<QPushButton>(&dialog, "OKBtn");
    auto *wait = control<QLabel>(&dialog, "lblWait");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(wait->isVisible());
    EXPECT_TRUE(wait->text().contains(QStringLiteral("wacht"))) << wait->text().toStdString();
    // Return in the edit tries nothing while the wait runs.
    auto *edit = control<QLineEdit>(&dialog, "Password");
    QTest::keyClicks(edit, QStringLiteral("Hooi-7"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    // The window goes on painting while it waits.
    int paints = 0;
    struct PaintCounter : QObject {
        int &count;
        explicit PaintCounter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } counter(paints);
    dialog.installEventFilter(&counter);
    dialog.update();
    ASSERT_EVENTUALLY(paints > 0);
    ASSERT_EVENTUALLY(ok->isEnabled());
    EXPECT_FALSE(wait->isVisible());
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Hooi-7"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(throttle.failures(), 0);
}

TEST_F(ShopWindowsTest, TheSetUpNeedsBothNamesAndAPasswordAndStoresOnlyTheKey)
{
    TfrmShopKeeper keeper(services());
    bool saved = false;
    QObject::connect(&keeper, &TfrmShopKeeper::saved, [&saved] { saved = true; });
    keeper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keeper));
    EXPECT_FALSE(control<QPlainTextEdit>(&keeper, "meShopKeeper")->toPlainText().isEmpty());
    // The close box and Escape do not leave it.
    keeper.close();
    EXPECT_TRUE(keeper.isVisible());
    QTest::keyClick(&keeper, Qt::Key_Escape);
    EXPECT_TRUE(keeper.isVisible());

    click(&keeper, "btnOK");
    EXPECT_TRUE(keeper.isVisible());
    EXPECT_EQ(messages().texts(), QStringList({QStringLiteral("Winkel naam en Stalnaam kan niet leeg zijn")}));

    // The shop's name proposes the stable's.
    auto *shop = control<QLineEdit>(&keeper, "edShopName");
    shop->setFocus();
    QTest::keyClicks(shop, QStringLiteral("Ruiterhuis"));
    QTest::keyClick(shop, Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>(&keeper, "edShopStableName")->text(), QStringLiteral("Stal Ruiterhuis"));
    click(&keeper, "btnOK");
    EXPECT_TRUE(keeper.isVisible());  // no password yet
    QTest::keyClicks(control<QLineEdit>(&keeper, "edShopPassword"), QStringLiteral("Hooi-7"));
    QTest::keyClicks(control<QLineEdit>(&keeper, "edShopPasswordRepeat"), QStringLiteral("Hooi-8"));
    click(&keeper, "btnOK");
    EXPECT_TRUE(keeper.isVisible());
    EXPECT_TRUE(control<QLineEdit>(&keeper, "edShopPassword")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(&keeper, "edShopPasswordRepeat")->text().isEmpty());
    QTest::keyClicks(control<QLineEdit>(&keeper, "edShopPassword"), QStringLiteral("Hooi-7"));
    QTest::keyClicks(control<QLineEdit>(&keeper, "edShopPasswordRepeat"), QStringLiteral("Hooi-7"));
    QTest::keyClicks(control<QLineEdit>(&keeper, "edShopAdvisorMail"), QStringLiteral("advies@example.org"));
    control<QCheckBox>(&keeper, "cbShop_RationmailToAdvisor")->setChecked(true);
    click(&keeper, "btnOK");
    EXPECT_FALSE(keeper.isVisible());
    EXPECT_TRUE(saved);
    EXPECT_EQ(preferences().ShopName(), QStringLiteral("Ruiterhuis"));
    EXPECT_EQ(preferences().ShopStableName(), QStringLiteral("Stal Ruiterhuis"));
    EXPECT_EQ(preferences().ShopAdvisorMail(), QStringLiteral("advies@example.org"));
    EXPECT_TRUE(preferences().ShopRationmailToAdvisor());
    EXPECT_TRUE(ShopPasswordAccepted(preferences(), QStringLiteral("Hooi-7")));
    EXPECT_FALSE(preferences().ShopPasswordHash().contains(QStringLiteral("Hooi")));
    // Without a service a link is disabled and says so.
    EXPECT_FALSE(control<QWidget>(&keeper, "lblImportFeedlist")->isEnabled());
}

TEST_F(ShopWindowsTest, TheMealTimesTableFollowsTheCountAndTakesTypedTimes)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    horse->SetHestNoMeals(2);
    horse->SetHFTider({QStringLiteral("28800"), QStringLiteral("64800")});
    TfrmShopMealTimes times;
    times.setHorse(horse);
    times.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&times));
    auto *count = control<QSpinBox>(&times, "nfNoMealsShop");
    auto *table = control<QTableView>(&times, "otMealTimesShop");
    EXPECT_EQ(count->value(), 2);
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(1, 1).data().toString(), QStringLiteral("18:00"));
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Voedering nr"));
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(table->height(), rowHeight * 3 + 5);

    // The same count keeps the times; another resets them to midnight.
    count->setValue(2);
    EXPECT_EQ(horse->HFTider(), QStringList({"28800", "64800"}));
    count->setValue(7);
    EXPECT_EQ(horse->HestNoMeals(), 7);
    EXPECT_EQ(horse->HFTider(), QStringList(7, QStringLiteral("0")));
    EXPECT_EQ(table->height(), rowHeight * 6 + 5);

    // A typed time, Enter, on to the next meal.
    table->setCurrentIndex(table->model()->index(0, 1));
    table->edit(table->currentIndex());
    auto *editor = table->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("07:30"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(horse->HFTider().at(0), QStringLiteral("27000"));
    EXPECT_EQ_EVENTUALLY(table->currentIndex().row(), 1);
    // Not a time: kept as it was.
    EXPECT_FALSE(table->model()->setData(table->model()->index(1, 1), QStringLiteral("25:00")));
    EXPECT_EQ(horse->HFTider().at(1), QStringLiteral("0"));
    click(&times, "btnContinue");
    EXPECT_FALSE(times.isVisible());
}

TEST_F(ShopWindowsTest, TheTerminationPrintsAndMailsTheRation)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    QList<MailMessage> sent;
    SetMailTransport([&sent](const MailMessage &m) {
        sent.append(m);
        return Outcome();
    });
    preferences().SetShopName(QStringLiteral("Ruiterhuis"));
    TfrmShopTermination end(services());
    end.setHorse(horse, {});
    end.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&end));
    EXPECT_EQ(end.windowTitle(), QStringLiteral("Print rantsoen - Verstuur email - Sluiten"));
    EXPECT_EQ(control<QLabel>(&end, "lblemailadress")->text(),
              QStringLiteral("Geef uw emailadres om uw rantsoen verstuurd te krijgen "));
    EXPECT_TRUE(control<QPushButton>(&end, "btnPrint_Ration")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(&end, "btnEmail_Ration")->isEnabled());
    EXPECT_FALSE(control<QWidget>(&end, "wbPrint")->isVisible());
    QTest::keyClicks(control<QLineEdit>(&end, "edEmailAdress"), QStringLiteral("jan@example.org"));
    ASSERT_TRUE(control<QPushButton>(&end, "btnEmail_Ration")->isEnabled());
    click(&end, "btnEmail_Ration");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().Recipients, QStringList({QStringLiteral("jan@example.org")}));
    EXPECT_TRUE(end.isVisible());  // the window stays after a mail

    // Print goes to the default printer without a dialog, and the window closes.
    const QString pdf = QDir::temp().filePath(QStringLiteral("shoptermination.pdf"));
    QFile::remove(pdf);
    {
        const DefaultPrinterScope printer(PrintDestination::pdfFile(pdf));
        click(&end, "btnPrint_Ration");
    }
    EXPECT_FALSE(end.isVisible());
    EXPECT_GT(QFile(pdf).size(), 1000);
    SetMailTransport({});
    RemoveTemporaryMailFiles();
}

// A print that did not happen is never taken for one: without a printer, or when the printer
// does not take the print, the customer is told and the window stays for a mail instead.
struct FailedPrintCase {
    const char *name;
    bool printerThere;
    const char *kind;
};

class ShopTerminationFailedPrint : public ShopWindowsTest, public ::testing::WithParamInterface<FailedPrintCase> {};

TEST_P(ShopTerminationFailedPrint, SaysSoAndKeepsTheWindow)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    const DefaultPrinterScope printer(GetParam().printerThere
                                          ? PrintDestination::pdfFile(testRoot() + QStringLiteral("/geen-map/r.pdf"))
                                          : PrintDestination::none());
    TfrmShopTermination end(services());
    end.setHorse(horse, {});
    end.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&end));
    messages().records.clear();
    click(&end, "btnPrint_Ration");
    EXPECT_TRUE(end.isVisible());
    EXPECT_EQ(messages().texts(QLatin1String(GetParam().kind)),
              QStringList(GetParam().printerThere ? windowtexts::AfdrukkenMislukt : windowtexts::GeenPrinter));
}

INSTANTIATE_TEST_SUITE_P(Printers, ShopTerminationFailedPrint,
                         ::testing::Values(FailedPrintCase{"noPrinter", false, "warning"},
                                           FailedPrintCase{"printerRefuses", true, "error"}),
                         [](const ::testing::TestParamInfo<FailedPrintCase> &info) {
                             return std::string(info.param.name);
                         });

// The customer's choices on the horse's shop page go with the visit's mail: the horse's file
// attached, the shop's offers address among the recipients.
TEST_F(ShopWindowsTest, TheShopPagesChoicesGoWithTheMail)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(horse, nullptr);
    QWidget *window = mainWindow().windowManager().open(*horse);
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(control<QLineEdit>(window, "edOwnEmail"), QStringLiteral("jan@example.org"));
    control<QCheckBox>(window, "cbIncludeHorseData")->setChecked(true);
    control<QCheckBox>(window, "cbReceiveFutureMailOffers")->setChecked(true);
    ASSERT_TRUE(QFileInfo::exists(horse->Hestedir() + horse->HorseObjectFilename()));
    const ShopCustomerMail choices = ShopCustomerMailChoices(window);
    EXPECT_EQ(choices.address, QStringLiteral("jan@example.org"));
    EXPECT_TRUE(choices.includeHorseData);
    EXPECT_TRUE(choices.receiveFutureOffers);

    QList<MailMessage> sent;
    SetMailTransport([&sent](const MailMessage &m) {
        sent.append(m);
        return Outcome();
    });
    TfrmShopTermination end(services());
    end.setHorse(horse, choices);
    end.show();
    EXPECT_EQ(control<QLineEdit>(&end, "edEmailAdress")->text(), QStringLiteral("jan@example.org"));
    click(&end, "btnEmail_Ration");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().Recipients.size(), 2);
    EXPECT_EQ(sent.first().Recipients.first(), QStringLiteral("jan@example.org"));
    EXPECT_EQ(sent.first().Recipients.last(), horse->ShopMailMessage({}, false, true).Recipients.last());
    bool horseFile = false;
    for (const QString &attachment : sent.first().Attachments)
        horseFile = horseFile || attachment.endsWith(QLatin1String(".hvr"), Qt::CaseInsensitive);
    EXPECT_TRUE(horseFile) << sent.first().Attachments.join(QLatin1Char(' ')).toStdString();
    SetMailTransport({});
    RemoveTemporaryMailFiles();
}

TEST_F(ShopWindowsTest, TheCustomerStartAsksForANewCustomer)
{
    TfrmShopStart start(QPixmap(64, 48), services());
    int asked = 0;
    QObject::connect(&start, &TfrmShopStart::restartRequested, [&asked] { ++asked; });
    start.show();
    EXPECT_EQ(control<QPushButton>(&start, "btnRestart")->text(), QStringLiteral("Start nieuw paard"));
    click(&start, "btnRestart");
    EXPECT_EQ(asked, 1);
}

// A shop that is set up starts as the program starts it: the customer start window is the
// window manager's, so asking for it again raises the one there is.
TEST_F(ShopWindowsTest, TheCustomerStartWindowIsTheWindowManagersOwn)
{
    struct ShopRun {
        ShopRun() { SetShopMode(true); }
        ~ShopRun() { SetShopMode(false); }
    } shop;
    TPreferences &prefs = preferences();
    prefs.SetShopName(QStringLiteral("Ruiterhuis"));
    prefs.SetShopStableName(world().stall->stallNavn());
    ASSERT_TRUE(SetShopPassword(prefs, QStringLiteral("hooiberg")));
    mainWindow().show();
    ASSERT_TRUE(mainWindow().StartShopMode());
    TfrmShopStart *start = mainWindow().frmShopStart();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(mainWindow().windowManager().objectOf(start), &reg());
    ASSERT_TRUE(mainWindow().StartShopMode());
    EXPECT_EQ(mainWindow().frmShopStart(), start);
    EXPECT_EQ(mainWindow().mdiArea()->findChildren<TfrmShopStart *>().size(), 1);
}

// The customer's start window is nine tenths as wide as the work area the customer sees (the
// tree hidden), standing in the middle.
TEST_F(ShopWindowsTest, TheCustomerStartWindowFillsTheCustomersWorkArea)
{
    struct ShopRun {
        ShopRun() { SetShopMode(true); }
        ~ShopRun() { SetShopMode(false); }
    } shop;
    TPreferences &prefs = preferences();
    prefs.SetShopName(QStringLiteral("Ruiterhuis"));
    prefs.SetShopStableName(world().stall->stallNavn());
    ASSERT_TRUE(SetShopPassword(prefs, QStringLiteral("hooiberg")));
    mainWindow().resize(1298, 708);
    mainWindow().show();
    ASSERT_TRUE(mainWindow().StartShopMode());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    TfrmShopStart *start = mainWindow().frmShopStart();
    ASSERT_NE(start, nullptr);
    const QWidget *frame = start->parentWidget();
    const QSize room = mainWindow().mdiArea()->maximumViewportSize();
    EXPECT_NEAR(frame->width(), room.width() * 0.9, 2) << "area " << room.width() << " wide";
    EXPECT_NEAR(frame->x(), (room.width() - frame->width()) / 2, 2);
}

}  // namespace
}  // namespace havrion::test
