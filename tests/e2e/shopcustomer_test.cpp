// The shop's customers as a shop run meets them: the program started with "--shop", the
// staff's set-up on the first start, and each customer begun with "Start nieuw paard" on the
// customer start window. What one customer makes is the customer's: the visit's mail carries
// the customer's horse, the shop's stable and its feed list stay as the staff left them, and
// nothing of one customer reaches the next.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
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
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>

#include "e2e/shopcustomer.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "foundation/adresser.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "horses/hest.h"
#include "horses/nutrientgraphics.h"
#include "horses/stall.h"
#include "shell/mainwindow.h"
#include "support/eventually.h"
#include "support/mailrecorder.h"
#include "support/testenv.h"
#include "widgets/mdichildwindow.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/common/reportview.h"
#include "windows/horse/horsenutrientgraphicspage.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// The end of each visit, whenever it shows: the customer sends the visit's mail from the
// termination window and closes it.
class VisitEnds : public QObject {
public:
    VisitEnds()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(10);
    }
    int terminations = 0;

private:
    void answer()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !qobject_cast<QDialog *>(w) ||
                w->objectName() != QLatin1String("frmShopTermination"))
                continue;
            ++terminations;
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnEmail_Ration")), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnDone")), Qt::LeftButton);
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

// The shop started as the program starts it, with the staff's set-up; each customer is begun
// on the customer start window.
class ShopCustomers : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_shop = std::make_unique<ShopCustomerRun>();
        ASSERT_TRUE(m_shop->started());
        ASSERT_EQ(reg().Staller().size(), 1);
        m_run.messages.records.clear();
    }
    void TearDown() override
    {
        // The staff close the shop: the open windows and the program without saving.
        for (int i = 0; i < 8; ++i)
            m_run.messages.answers.push_back(UserMessages::Answer::No);
        m_shop.reset();
    }

    Tmainform &main() const { return m_shop->main(); }
    ModelRegister &reg() const { return m_shop->reg(); }
    TStall &stall() const { return *reg().Staller().first(); }
    ScriptedMessages &messages() { return m_run.messages; }

    // "Start nieuw paard" and the shop page filled in as given and continued: the new
    // customer's horse window, or null.
    QWidget *newCustomer(const ShopCustomerHorse &entry = {})
    {
        QWidget *window = m_shop->startCustomer();
        if (!window || stall().AntallHester() != 1 ||
            window != main().windowManager().windowOf(*stall().Hester().first()))
            return nullptr;
        m_shop->fillShopPage(entry);
        return window;
    }
    THest &customerHorse() const { return *stall().Hester().first(); }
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

    DutchFreshRun m_run;
    // The visit's mails go to the test, never to a mail program.
    MailProgramRecorder m_mails;
    VisitEnds m_visitEnds;
    std::unique_ptr<ShopCustomerRun> m_shop;
};

// A customer who ticks "Bevestig datafile paard" gets the horse in the visit's mail: the
// horse as the customer left it, though a customer's horse is never saved in the shop.
TEST_F(ShopCustomers, TheVisitsMailCarriesTheCustomersHorseFile)
{
    const MailProgramRecorder &mails = m_mails;
    ShopCustomerHorse entry;
    entry.includeHorseData = true;
    QWidget *window = newCustomer(entry);
    ASSERT_NE(window, nullptr);
    enterFeeding(window, tickFirstDryRoughage);
    ASSERT_GT(customerHorse().ForListe()->AntallValgteFor(), 0);
    const QString ownFile = customerHorse().Hestedir() + customerHorse().HorseObjectFilename();

    closeWindow(window);
    ASSERT_EVENTUALLY(m_visitEnds.terminations > 0);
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
    ShopCustomerHorse entry;
    entry.breed = 2;
    QWidget *window = newCustomer(entry);
    ASSERT_NE(window, nullptr);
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
    enterFeeding(first, tickFirstDryRoughage);
    ASSERT_GT(customerHorse().ForListe()->AntallGrovfor(), 0);
    closeWindow(first);
    ASSERT_EVENTUALLY(m_visitEnds.terminations > 0);

    QWidget *next = newCustomer({QStringLiteral("Vos")});
    ASSERT_NE(next, nullptr);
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
    toWeights(window);
    QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
    QApplication::processEvents();
    // The new weighing's weight is typed; the horse takes the weighing with it.
    auto *weight = control<QWidget>(window, "otWeights")->findChild<QLineEdit *>(QStringLiteral("otWeightkgField"));
    ASSERT_NE(weight, nullptr);
    weight->selectAll();
    QTest::keyClicks(weight, QStringLiteral("480"));
    QTest::keyClick(weight, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(customerHorse().VektListe()->count(), 2);
    ASSERT_TRUE(control<QWidget>(window, "grbVektgrafikk")->isVisibleTo(window));
    messages().records.clear();

    QTest::mouseClick(control<QPushButton>(window, "btnVisVektRapport"), Qt::LeftButton);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(customerHorse().Hestedir() + QStringLiteral("Bles_Lich.gewicht.bmp")));
    EXPECT_TRUE(control<QWidget>(window, "paBodyWeight")->isVisibleTo(window));
}

// The shipped hay the customer ticks leaves figures out (its vitamins): the shop's nutrient
// pictures mark every sum resting on them, so none reads as an established "0%" or "0,0 mg"
// (vitamins A and D included), and none is drawn as too little.
TEST_F(ShopCustomers, TheNutrientPicturesMarkWhatRestsOnTheHaysUnknownFigures)
{
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    enterFeeding(window, tickFirstDryRoughage);
    ASSERT_GT(customerHorse().ForListe()->AntallGrovfor(), 0);
    clickTab(window, "pcForing", "tsNutrientGraphics");
    clickTab(window, "pcNutrientGraph", "tsNutrientContribution");
    auto *page = window->findChild<THorseNutrientGraphicsPage *>();
    ASSERT_NE(page, nullptr);
    const NutrientGraphicsValues values = NutrientGraphicsValuesOf(customerHorse(), true);
    QImage drawn;
    DrawContributionGraphic(drawn, values, page->tabText(page->currentIndex()));
    EXPECT_EQ(page->contributionPicture(), drawn);

    int unknown = 0;
    for (const NutrientGraphicRow &row : ContributionGraphicRows(values)) {
        if (row.nutrient < 0 || !values.unknown[size_t(row.nutrient)])
            continue;
        SCOPED_TRACE(row.name.toStdString());
        ++unknown;
        EXPECT_TRUE(ContributionAmountLabel(row).endsWith(UnknownValueMark()));
        EXPECT_FALSE(row.redName);
    }
    EXPECT_GT(unknown, 0) << "the hay leaves figures out";
    for (const NutrientGraphicRow &row : SupplyGraphicRows(values)) {
        if (row.nutrient < 0 || !values.unknown[size_t(row.nutrient)])
            continue;
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_TRUE(SupplyPercentLabel(row).endsWith(UnknownValueMark()));
        EXPECT_NE(row.kind, NutrientRowKind::Below);
    }
}

// The shop page's intro box shows the shop's intro in the program's language, a page with
// nothing to follow out of the shop.
struct ShopIntroCase {
    const char *locale;
    const char *opening;  // the intro's first words
};

class ShopIntro : public ::testing::TestWithParam<ShopIntroCase> {};

TEST_P(ShopIntro, TheShopPageShowsTheShopsIntroInTheProgramsLanguage)
{
    FreshRun run{QLocale(QLatin1String(GetParam().locale))};
    ShopCustomerRun shop{QLocale(QLatin1String(GetParam().locale))};
    ASSERT_TRUE(shop.started());
    QWidget *window = shop.startCustomer();
    ASSERT_NE(window, nullptr);
    auto *intro = control<TReportView>(window, "wbShopInfo");
    ASSERT_TRUE(intro->isVisibleTo(window));
    const QTextDocument *page = intro->browser()->document();
    EXPECT_TRUE(page->toPlainText().trimmed().startsWith(QLatin1String(GetParam().opening)))
        << page->toPlainText().toStdString();
    EXPECT_FALSE(page->toHtml().contains(QLatin1String("href"), Qt::CaseInsensitive)) << page->toHtml().toStdString();
    shop.quit(run.messages);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopIntro,
                         ::testing::Values(ShopIntroCase{"nl_NL", "Welkom in onze winkel"},
                                           ShopIntroCase{"en_GB", "Welcome to our shop"},
                                           ShopIntroCase{"C", "Welcome to our shop"}));

// "Verstuur email" at the visit's end tells the customer that the mail program has the mail,
// as every other mail of the program does, once for the one mail handed over.
TEST_F(ShopCustomers, TheVisitsMailTellsTheCustomerTheMailProgramHasIt)
{
    QWidget *window = newCustomer();
    ASSERT_NE(window, nullptr);
    enterFeeding(window, tickFirstDryRoughage);
    messages().records.clear();

    closeWindow(window);
    ASSERT_EVENTUALLY(m_visitEnds.terminations > 0);
    ASSERT_EQ(m_mails.handed.size(), 1);
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{foundationtexts::HandedOver})
        << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty())
        << messages().texts(QStringLiteral("error")).join(QLatin1Char('|')).toStdString();
}

// The owner's contacts window, opened by "R" beside the owner on the horse page.
QWidget *openOwnersContacts(ShopCustomerRun &shop)
{
    shop.showPage("tsHest");
    QTest::mouseClick(control<QPushButton>(shop.horseWindow(), "btnRegistrer"), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (QMdiSubWindow *sub : shop.main().mdiArea()->subWindowList())
        if (sub->widget()->objectName() == QLatin1String("frmPerson_Child") && sub->isVisible())
            return sub->widget();
    return nullptr;
}

// A customer whose horse has the owner's name of an earlier customer sees none of that
// customer's contact: "R" shows the name only, and the customer's save keeps the earlier
// contact as it was. The shop keeps both for the staff, in the shop's own save folder.
TEST_F(ShopCustomers, ACustomerSeesNoContactOfAnEarlierCustomer)
{
    QWidget *first = newCustomer();
    ASSERT_NE(first, nullptr);
    QWidget *contacts = openOwnersContacts(*m_shop);
    ASSERT_NE(contacts, nullptr);
    ASSERT_EQ(control<QLineEdit>(contacts, "edNavn")->text(), QStringLiteral("Jan Jansen"));
    QTest::keyClicks(control<QLineEdit>(contacts, "edAdresse1"), QStringLiteral("Dorpsstraat 1"));
    QTest::keyClicks(control<QLineEdit>(contacts, "edEmail"), QStringLiteral("jan@example.org"));
    QTest::keyClicks(control<QLineEdit>(contacts, "edWeb"), QStringLiteral("www.jansen.example"));
    QTest::mouseClick(control<QPushButton>(contacts, "btnSave"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Opened again in the same visit, the contact is the one just made.
    contacts = openOwnersContacts(*m_shop);
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(control<QLineEdit>(contacts, "edAdresse1")->text(), QStringLiteral("Dorpsstraat 1"));
    enterFeeding(first, tickFirstDryRoughage);
    closeWindow(first);
    ASSERT_EVENTUALLY(m_visitEnds.terminations > 0);

    // The next customer, an owner of the same name.
    QWidget *next = newCustomer({QStringLiteral("Vos")});
    ASSERT_NE(next, nullptr);
    contacts = openOwnersContacts(*m_shop);
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(control<QLineEdit>(contacts, "edNavn")->text(), QStringLiteral("Jan Jansen"));
    for (const char *field : {"edAdresse1", "edAdresse2", "edAdresse3", "edTelefon", "edMobiltelefon", "edEmail",
                              "edWeb", "edKontaktperson"})
        EXPECT_TRUE(control<QLineEdit>(contacts, field)->text().isEmpty())
            << field << ": " << control<QLineEdit>(contacts, field)->text().toStdString();
    QTest::keyClicks(control<QLineEdit>(contacts, "edAdresse1"), QStringLiteral("Kerkweg 2"));
    QTest::mouseClick(control<QPushButton>(contacts, "btnSave"), Qt::LeftButton);
    QCoreApplication::processEvents();

    // Both contacts are the shop's, in the book of its own save folder; the user's own book
    // of the ordinary save folder holds none of them.
    const QString bookFile = GlobalAddressBook().fileName();
    EXPECT_TRUE(bookFile.startsWith(ShopSaveDirectory())) << bookFile.toStdString();
    const QByteArray stored = readFileBytes(bookFile);
    EXPECT_TRUE(stored.contains("%Jan Jansen%Dorpsstraat 1%")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("%jan@example.org%www.jansen.example%")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("%Jan Jansen%Kerkweg 2%")) << stored.toStdString();
    EXPECT_FALSE(
        readFileBytes(preferences().ActiveSaveDirectory() + QStringLiteral("HorseOwners.txt")).contains("Jan Jansen"));
}

}  // namespace
}  // namespace havrion::test
