// Parts of the horse window's pages, each wired to the horse and the program as the
// program starts: the shop page's partner logos, the choice of another feed list, the
// captions the pages show, the chest-girth picture, the meal times and the optimiser's
// amounts.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "horses/hest.h"
#include "horses/hestfeedingsource.h"
#include "horses/hestmaaltid.h"
#include "horses/weighingrules.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

class HorsePagePartsTest : public WindowTest {
protected:
    THest *blesen() { return world().horse(QStringLiteral("Blesen")); }
};

void writePicture(const QString &file, const QColor &colour)
{
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file, "JPEG"));
}

// In shop mode the shop page's partner box shows the product's logo of the language and
// the consultant's logo from the logos folder.
TEST_F(HorsePagePartsTest, TheShopPageShowsThePartnersLogos)
{
    struct ShopRun {
        ShopRun() { SetShopMode(true); }
        ~ShopRun() { SetShopMode(false); }
    } shop;
    TPreferences &prefs = preferences();
    writePicture(TPreferences::Imagesdirectory() + QStringLiteral("HVRlogo%1.jpg").arg(prefs.GSpraakNr()), Qt::blue);
    writePicture(TPreferences::Logosdirectory() + QStringLiteral("ruiterhuis.jpg"), Qt::red);
    prefs.SetKonsulentLogoFilNavn(QStringLiteral("ruiterhuis.jpg"));
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsShop");
    ASSERT_NE(window, nullptr);
    auto *partners = control<QGroupBox>(window, "grbPartners");
    EXPECT_EQ(partners->title(), QStringLiteral("De service woerd uitgevoerd door "));
    EXPECT_TRUE(partners->isVisible());
    const QImage product = control<QLabel>(window, "ShopImage0")->pixmap().toImage();
    const QImage consultant = control<QLabel>(window, "ShopImage")->pixmap().toImage();
    ASSERT_FALSE(product.isNull());
    ASSERT_FALSE(consultant.isNull());
    EXPECT_GT(product.pixelColor(product.rect().center()).blue(), 200);
    EXPECT_GT(consultant.pixelColor(consultant.rect().center()).red(), 200);
}

// Outside shop mode the window reads no logo.
TEST_F(HorsePagePartsTest, OutsideTheShopNoLogoIsRead)
{
    writePicture(TPreferences::Imagesdirectory() + QStringLiteral("HVRlogo%1.jpg").arg(preferences().GSpraakNr()),
                 Qt::blue);
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(control<QLabel>(window, "ShopImage0")->pixmap().isNull());
}

// With the open-source feed list in the tree, the choice of another list starts on it.
TEST_F(HorsePagePartsTest, AnotherListStartsOnTheOpenSourceListInUse)
{
    const QString openSource = shellState().openSourceListName;
    ASSERT_FALSE(openSource.isEmpty());
    {
        TForListe list;
        list.SetForlisteNavn(openSource);
        TFor *hay = world().stall->ForListe()->GetFor(0)->Autokopier(&list);
        hay->SetFornavn(QStringLiteral("Hooi uit de open lijst"));
        list.Add(hay);
        ASSERT_TRUE(list.writeToFile(list.GenerateDefaultFileName()));
    }
    ASSERT_TRUE(m_env->restart());
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsSelectFeeds");
    ASSERT_NE(window, nullptr);
    auto *choice = window->findChild<HorseFeedChoicePage *>();
    ASSERT_NE(choice, nullptr);
    click(choice, "btnSelectOtherFeedlist");
    auto *lists = control<QComboBox>(choice, "cbFremmedliste");
    ASSERT_TRUE(lists->isVisible());
    ASSERT_GT(lists->findText(openSource), 0) << "the open-source list is not the first offered";
    EXPECT_EQ(lists->currentText(), openSource);
    ASSERT_NE(window->feeding().choice().shownList(), nullptr);
    EXPECT_EQ(window->feeding().choice().shownList()->ForlisteNavn(), openSource);
}

// The captions of the pages: the definition page's young-horse box with the theoretical
// and the previous gain, the weights page's way on, the feed choice's help and the list of
// the horse's feeds.
TEST_F(HorsePagePartsTest, ThePagesCarryTheirCaptions)
{
    blesen()->SetForrigeTilvekstStreng(QStringLiteral("Laatste gewichtstoename  0.45 kg/dag"));
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(control<QLabel>(window, "lbsTeoretiskTilvekst")->text(), QStringLiteral("Theoretisch toename"));
    EXPECT_EQ(control<QLabel>(window, "lblSisteTilvekst")->text(),
              QStringLiteral("Laatste gewichtstoename  0.45 kg/dag"));
    EXPECT_EQ(control<QLabel>(window, "lblDagensVekt")->text(), QStringLiteral("Lich.gewicht"));
    EXPECT_EQ(control<QLabel>(window, "lblContinueInfo")->text(),
              QStringLiteral("geleverd door \"Voeders en voeding van het paard\" Doorgaan als u klaar"));
    showPageChain(control<QWidget>(window, "tsSelectFeeds"), window);
    auto *selected = control<QLabel>(window, "lblSelectedFeeds");
    EXPECT_EQ(selected->text(), QStringLiteral("Geselecteerde voeders"));
    EXPECT_TRUE(selected->isVisible());
    auto *help = control<QLabel>(window, "lblSelectFeedsHelp");
    EXPECT_EQ(help->text(), QStringLiteral("Klik op + om een voedermerk te openen . Dubbelklik om te selecteren voeder(s)"));
    EXPECT_TRUE(help->isVisible());
}

// The weight help shows the chest-girth picture beside its fields.
TEST_F(HorsePagePartsTest, TheWeightHelpShowsTheGirthPicture)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    click(window, "btnShowWeightHelp");
    auto *girth = control<QLabel>(window, "imgGirth");
    EXPECT_TRUE(control<QGroupBox>(window, "gbWeightHelp")->isVisible());
    EXPECT_TRUE(girth->isVisible());
    EXPECT_EQ(girth->pixmap().toImage().convertToFormat(QImage::Format_RGB32), GirthPicture());
}

// The meal sheet shows the horse's meal times under their headings.
TEST_F(HorsePagePartsTest, TheMealSheetShowsTheMealTimes)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsMealSheet");
    ASSERT_NE(window, nullptr);
    auto *box = control<QGroupBox>(window, "gbMealTimes");
    EXPECT_EQ(box->title(), QStringLiteral("Voedertijden in stal"));
    EXPECT_TRUE(box->isVisible());
    auto *table = control<QTableWidget>(window, "otMealTimes");
    auto *headings = control<QHeaderView>(window, "otMealTimes_ColHead");
    EXPECT_EQ(headings, table->horizontalHeader());
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Voedering nr"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Tijd"));
    // The sheet's fill gives the horse its stable's meals.
    const QList<QStringList> rows = MealTimeRows(blesen()->HestNoMeals(), blesen()->HFTider());
    ASSERT_GT(rows.size(), 0);
    ASSERT_EQ(table->rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(table->item(r, c)->text(), rows[r][c]) << r << " " << c;
}

// The optimiser's page, when shown: an amount typed in otOptRationNumField and Enter store
// it in the horse's feed and go to the next feed; from the last feed Enter goes to the first.
TEST_F(HorsePagePartsTest, TheOptimisersAmountsMoveDownOnEnter)
{
    TfrmHorseInfo *window = horseWindowPage(*m_env, "tsOptimize");
    ASSERT_NE(window, nullptr);
    auto *tabs = control<QTabWidget>(window, "pcForing");
    tabs->setTabVisible(tabs->indexOf(control<QWidget>(window, "tsOptimize")), true);
    showPageChain(control<QWidget>(window, "tsOptimize"), window);
    auto *table = control<QTableView>(window, "otOptRation");
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Eenheid"));
    const auto typeAndEnter = [&](int row, const char *amount) {
        const QModelIndex cell = table->model()->index(row, 1);
        table->setFocus();
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto *field = qobject_cast<QDoubleSpinBox *>(table->indexWidget(cell));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), QStringLiteral("otOptRationNumField"));
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(amount));
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate stores the value from a queued call
    };
    typeAndEnter(0, "9");
    EXPECT_DOUBLE_EQ(blesen()->ForListe()->GetFor(0)->TildeltKg(), 9.0);
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(table->currentIndex().column(), 1);
    typeAndEnter(2, "150");  // the mineral mix, in grams
    EXPECT_DOUBLE_EQ(blesen()->ForListe()->GetFor(2)->TildeltKg(), 0.15);
    EXPECT_EQ(table->currentIndex().row(), 0);
}

}  // namespace
}  // namespace havrion::test
