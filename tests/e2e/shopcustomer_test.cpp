// The shop's customers as a shop run meets them: the program started with "--shop", the
// staff's set-up on the first start, and each customer begun with "Start nieuw paard" on the
// customer start window. What one customer makes is the customer's: the visit's mail carries
// the customer's horse, the shop's stable and its feed list stay as the staff left them, and
// nothing of one customer reaches the next.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "e2e/runningprogram.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/shopmode.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "shell/mainwindow.h"
#include "support/eventually.h"
#include "support/mailrecorder.h"
#include "support/testenv.h"
#include "widgets/mdichildwindow.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/shop/frmshopstart.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

const QString kPassword = QStringLiteral("Hooi&Haver-7");
const QString kCustomerMail = QStringLiteral("jan@example.org");

// A run in shop mode, as "--shop" on the command line makes it.
struct ShopRun {
    ShopRun() { SetShopMode(ShopModeRequested({QStringLiteral("havrion"), QStringLiteral("--shop")})); }
    ~ShopRun() { SetShopMode(false); }
};

// The shop's dialogs, answered whenever one shows: the staff set the shop up on the first
// start; the customer sends the visit's mail from the termination window and closes it.
class ShopDialogs : public QObject {
public:
    ShopDialogs()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(10);
    }
    int terminations = 0;

private:
    void answer()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !qobject_cast<QDialog *>(w))
                continue;
            if (w->objectName() == QLatin1String("frmShopKeeper")) {
                auto *shop = w->findChild<QLineEdit *>(QStringLiteral("edShopName"));
                if (!shop->text().isEmpty())
                    continue;
                shop->setFocus();
                QTest::keyClicks(shop, QStringLiteral("Ruiterhuis"));
                QTest::keyClick(shop, Qt::Key_Return);
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPassword")), kPassword);
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPasswordRepeat")), kPassword);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
            } else if (w->objectName() == QLatin1String("frmShopTermination")) {
                ++terminations;
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnEmail_Ration")), Qt::LeftButton);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnDone")), Qt::LeftButton);
            }
        }
    }
    QTimer m_timer;
};

// Shows the page by a click on its tab, as the customer does.
void clickTab(QWidget *window, const char *tabs, const char *page)
{
    auto *pages = control<QTabWidget>(window, tabs);
    const int index = pages->indexOf(control<QWidget>(window, page));
    ASSERT_GE(index, 0) << page;
    ASSERT_TRUE(pages->isTabVisible(index)) << page;
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->currentWidget(), control<QWidget>(window, page));
}

// The roughage dialog the feeding page opens for a customer, once it shows.
QWidget *roughageDialog()
{
    QWidget *found = nullptr;
    (void)QTest::qWaitFor([&found] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("frmRoughages"))
                found = w;
        return found != nullptr;
    });
    return found;
}

// What a customer enters on the horse's shop page.
struct CustomerHorse {
    QString name = QStringLiteral("Bles");
    int breed = 0;
    bool stallion = false;
    int years = 9;
    bool includeHorseData = false;
};

// The shop started as the program starts it, with the staff's set-up; each customer is begun
// on the customer start window.
class ShopCustomers : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = std::make_unique<RunningProgram>(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(m_program->ok());
        ASSERT_TRUE(ShopMode());
        ASSERT_NE(main().frmShopStart(), nullptr);
        ASSERT_EQ(reg().Staller().size(), 1);
        m_run.messages.records.clear();
    }
    void TearDown() override
    {
        // The staff close the shop: the open windows and the program without saving.
        for (int i = 0; i < 8; ++i)
            m_run.messages.answers.push_back(UserMessages::Answer::No);
        m_program.reset();
    }

    Tmainform &main() const { return m_program->main(); }
    ModelRegister &reg() const { return m_program->reg(); }
    TStall &stall() const { return *reg().Staller().first(); }
    ScriptedMessages &messages() { return m_run.messages; }

    // "Start nieuw paard": the new customer's horse window, on its shop page.
    QWidget *newCustomer()
    {
        QTest::mouseClick(control<QPushButton>(main().frmShopStart(), "btnRestart"), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (stall().AntallHester() != 1)
            return nullptr;
        return main().windowManager().windowOf(*stall().Hester().first());
    }
    THest &customerHorse() const { return *stall().Hester().first(); }

    // The shop page filled in and continued.
    static void describe(QWidget *window, const CustomerHorse &horse)
    {
        QTest::keyClicks(control<QLineEdit>(window, "edShopHorseName"), horse.name);
        QTest::keyClicks(control<QLineEdit>(window, "edShopHorseOwner"), QStringLiteral("Jan Jansen"));
        QTest::keyClicks(control<QLineEdit>(window, "edOwnEmail"), kCustomerMail);
        control<QDateTimeEdit>(window, "dtpShopHorseBirthdate")->setDate(kNow.date().addYears(-horse.years));
        control<QComboBox>(window, "cbShopHorseSelectBreed")->setCurrentIndex(horse.breed);
        if (horse.stallion)
            QTest::mouseClick(control<QRadioButton>(window, "rbStallion"), Qt::LeftButton);
        if (horse.includeHorseData) {
            auto *box = control<QCheckBox>(window, "cbIncludeHorseData");
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            EXPECT_TRUE(box->isChecked());
        }
        QTest::mouseClick(control<QPushButton>(window, "btnShopContinue"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The customer's next step: the weights page, after which the feeding page shows.
    static void toWeights(QWidget *window) { clickTab(window, "pcHest", "tsVekt"); }

    // The feeding page entered: its first visit asks for the roughage; `choose` works the
    // roughage dialog, which is then closed.
    static void enterFeeding(QWidget *window, const std::function<void(QWidget *)> &choose)
    {
        toWeights(window);
        clickTab(window, "pcForm", "tsFeedsAndfeeding");
        QWidget *dialog = roughageDialog();
        ASSERT_NE(dialog, nullptr);
        choose(dialog);
        if (dialog->isVisible())
            dialog->close();
        QCoreApplication::processEvents();
    }
    static void tickFirstDryRoughage(QWidget *dialog)
    {
        auto *dry = control<QListWidget>(dialog, "clDryRoughages");
        ASSERT_GT(dry->count(), 0);
        dry->item(0)->setCheckState(Qt::Checked);
    }

    // Closes the horse's window as its close box does: the visit ends.
    static void closeWindow(QWidget *window) { static_cast<MdiChildWindow *>(window)->closeFrame(); }

    ShopRun m_shop;
    DutchFreshRun m_run;
    // The visit's mails go to the test, never to a mail program.
    MailProgramRecorder m_mails;
    ShopDialogs m_dialogs;
    std::unique_ptr<RunningProgram> m_program;
};

// A customer who ticks "Bevestig datafile paard" gets the horse in the visit's mail: the
// horse as the customer left it, though a customer's horse is never saved in the shop.
TEST_F(ShopCustomers, TheVisitsMailCarriesTheCustomersHorseFile)
{
    const MailProgramRecorder &mails = m_mails;
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    CustomerHorse entry;
    entry.includeHorseData = true;
    describe(window, entry);
    enterFeeding(window, tickFirstDryRoughage);
    ASSERT_GT(customerHorse().ForListe()->AntallValgteFor(), 0);
    const QString ownFile = customerHorse().Hestedir() + customerHorse().HorseObjectFilename();

    closeWindow(window);
    ASSERT_EVENTUALLY(m_dialogs.terminations > 0);
    ASSERT_EQ(mails.handed.size(), 1);
    QString horseFile;
    for (const QString &attachment : mails.handed.first().mail.Attachments)
        if (attachment.endsWith(QLatin1String(".hvr")))
            horseFile = attachment;
    ASSERT_FALSE(horseFile.isEmpty()) << mails.handed.first().mail.Attachments.join(QLatin1Char(' ')).toStdString();
    registerHorseClasses();  // the customer's reading program knows the horse file's blocks
    const Result<std::unique_ptr<THest>> sent = LoadHorseFile(horseFile);
    ASSERT_TRUE(sent) << sent.error().toStdString();
    EXPECT_EQ((*sent)->Navn(), QStringLiteral("Bles"));
    EXPECT_EQ((*sent)->EierNavn(), QStringLiteral("Jan Jansen"));
    EXPECT_GT((*sent)->ForListe()->AntallFor(), 0);
    // The customer's horse is not kept in the shop stable's folder for it.
    EXPECT_FALSE(QFileInfo::exists(ownFile));
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty())
        << messages().texts(QStringLiteral("error")).join(QLatin1Char('|')).toStdString();
}

// A customer's own roughage stays the customer's: entering the feed choice offers it to no
// list, and the shop stable's feed list and file stay as the staff left them.
TEST_F(ShopCustomers, ACustomersOwnFeedIsNotOfferedToTheShopStable)
{
    const QString stableFile = stall().StallFilPath();
    const QByteArray storedStable = readFileBytes(stableFile);
    ASSERT_FALSE(storedStable.isEmpty());
    const int shopFeeds = stall().ForListe()->AntallFor();
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    describe(window, {});
    enterFeeding(window, [](QWidget *dialog) {
        auto *source = control<TRadioGroup>(dialog, "rgSelectFeedSource");
        source->setItemIndex(0);
        QTest::mouseClick(control<QPushButton>(dialog, "btnCreateMiniFeedWithoutXMLAnalysis"), Qt::LeftButton);
        QTest::keyClicks(control<QLineEdit>(dialog, "FornavnEdit_NyttFor"), QStringLiteral("Eigen hooi"));
        QTest::mouseClick(control<QPushButton>(dialog, "btnOwnFeedOK"), Qt::LeftButton);
    });
    ASSERT_NE(customerHorse().ForListe()->FinnForNodeFraNavn(QStringLiteral("Eigen hooi")), nullptr);
    messages().records.clear();
    messages().answers.push_back(UserMessages::Answer::Yes);  // what a customer would answer

    clickTab(window, "pcForing", "tsSelectFeeds");
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty())
        << messages().texts(QStringLiteral("question")).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stall().ForListe()->FinnForNodeFraNavn(QStringLiteral("Eigen hooi")), nullptr);
    EXPECT_EQ(stall().ForListe()->AntallFor(), shopFeeds);
    EXPECT_EQ(readFileBytes(stableFile), storedStable);
    // The customer's own feed is still the horse's.
    EXPECT_NE(customerHorse().ForListe()->FinnForNodeFraNavn(QStringLiteral("Eigen hooi")), nullptr);
}

// The breed the customer chose is the horse page's breed: a category chosen next gives the
// expected adult weight of that breed for the horse's sex.
TEST_F(ShopCustomers, TheCustomersBreedIsTheHorsePagesBreed)
{
    const QVector<BreedWeightRec> &breeds = nationalTables().BreedWeights;
    ASSERT_GT(breeds.size(), 2);
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    CustomerHorse entry;
    entry.breed = 2;
    describe(window, entry);
    EXPECT_EQ(control<QComboBox>(window, "cbbreed")->currentIndex(), 2);

    QRadioButton *training = control<TRadioGroup>(window, "rgHestetype")->button(int(TDyreKategori::Trening));
    ASSERT_NE(training, nullptr);
    QTest::mouseClick(training, Qt::LeftButton);
    ASSERT_EQ(customerHorse().Kategori(), TDyreKategori::Trening);
    EXPECT_EQ(customerHorse().ForventetVoksenvekt(), breeds.at(2).BreedFemaleWeight.toDouble());
}

// The owner's label goes with the owner's box: a customer, who gives the owner on the shop
// page, sees neither on the horse page.
TEST_F(ShopCustomers, TheOwnersLabelIsHiddenWithTheOwnersBox)
{
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    describe(window, {});
    ASSERT_EQ(control<QTabWidget>(window, "pcHest")->currentWidget(), control<QWidget>(window, "tsHesteInformasjon"));
    auto *label = control<QLabel>(window, "lblHesteEierNavn");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Eigenaar paard"));
    EXPECT_FALSE(label->isVisibleTo(window));
    EXPECT_FALSE(control<QWidget>(window, "cbHesteeier")->isVisibleTo(window));
}

// The next customer starts from nothing of the one before: no roughage ticked.
TEST_F(ShopCustomers, TheNextCustomerFindsNoRoughageOfTheOneBefore)
{
    QWidget *first = newCustomer();
    ASSERT_NE(first, nullptr);
    describe(first, {});
    enterFeeding(first, tickFirstDryRoughage);
    ASSERT_GT(customerHorse().ForListe()->AntallGrovfor(), 0);
    closeWindow(first);
    ASSERT_EVENTUALLY(m_dialogs.terminations > 0);

    QWidget *next = newCustomer();
    ASSERT_NE(next, nullptr);
    describe(next, {QStringLiteral("Vos")});
    enterFeeding(next, [](QWidget *dialog) {
        for (const char *list : {"clDryRoughages", "clSilages", "clPastures", "clOwnRoughages"}) {
            auto *items = control<QListWidget>(dialog, list);
            for (int i = 0; i < items->count(); ++i)
                EXPECT_EQ(items->item(i)->checkState(), Qt::Unchecked) << list << " " << items->item(i)->text().toStdString();
        }
    });
}

// "Toon rapport" on the weights page works for a customer's horse, which has no folder of
// its own when the customer comes: the weight chart goes with the report.
TEST_F(ShopCustomers, TheWeightReportWorksForACustomersHorse)
{
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    describe(window, {});
    toWeights(window);
    QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
    ASSERT_EQ(customerHorse().VektListe()->count(), 2);
    ASSERT_TRUE(control<QWidget>(window, "grbVektgrafikk")->isVisibleTo(window));
    messages().records.clear();

    QTest::mouseClick(control<QPushButton>(window, "btnVisVektRapport"), Qt::LeftButton);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(customerHorse().Hestedir() + QStringLiteral("Bles_Lich.gewicht.bmp")));
    EXPECT_TRUE(control<QWidget>(window, "paBodyWeight")->isVisibleTo(window));
}

}  // namespace
}  // namespace havrion::test
