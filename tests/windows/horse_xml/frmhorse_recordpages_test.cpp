#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "horses/nutrientgraphics.h"
#include "horses/rasjonsgrafikk.h"
#include "horses/stallinforules.h"
#include "horses/treatment.h"
#include "horses_xml/horse.h"
#include "horses_xml/horserecordsources.h"
#include "horses_xml/stable.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horsenutrientgraphicspage.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// Zwerver of the XML stable "Weide" in his window (xmlhorseworld.h).
class HorseScreenRecordPagesTest : public WindowTest {
protected:
    TfrmHorse *open(const char *page, bool fed = true)
    {
        TfrmHorse *window = horseScreenPage(*m_env, page, fed);
        EXPECT_NE(window, nullptr);
        stable = importXmlStable(*m_env);
        horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
        messages().records.clear();
        return window;
    }

    void closeSaving(TfrmHorse *window)
    {
        messages().answers = {UserMessages::Answer::Yes};
        window->closeFrame();
        QCoreApplication::processEvents();
        runDeferredDeletes();
    }

    std::unique_ptr<TStable> readBack()
    {
        return ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    }

    TStable *stable = nullptr;
    THorse *horse = nullptr;
};

TEST_F(HorseScreenRecordPagesTest, TheSharedPagesHaveTheirTabsAgain)
{
    TfrmHorse *window = open("tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    for (const char *name : {"tsTreatments", "tsOpplysninger", "tsNutrientGraphics"}) {
        QWidget *page = control<QWidget>(window, name);
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(tabs->isTabEnabled(tabs->indexOf(page))) << name;
    }
    EXPECT_TRUE(control<QPushButton>(window, "btnAddToDiary")->isEnabled());
    // Mail does not take a horse of this model: its buttons say so.
    for (const char *name : {"btnEmail_Treatment", "btnEmail_RationGraphics", "btnEmail_NutrientContribution"}) {
        EXPECT_FALSE(control<QPushButton>(window, name)->isEnabled()) << name;
        EXPECT_EQ(control<QPushButton>(window, name)->toolTip(), windowtexts::NietBeschikbaar) << name;
    }
    EXPECT_FALSE(control<QWidget>(window, "dtpInnPaStall")->isEnabled());
}

TEST_F(HorseScreenRecordPagesTest, ATreatmentAddedIsStoredAndSavedWithTheStable)
{
    TfrmHorse *window = open("tsTreatments");
    ASSERT_NE(window, nullptr);
    // Entering the page builds the tree with the horse at its top.
    auto *tree = control<QTreeWidget>(window, "tvTreatments");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Zwerver"));

    click(window, "btnNewTreatment");
    ASSERT_TRUE(control<QWidget>(window, "grbTreatment")->isVisible());
    control<QComboBox>(window, "cbTreatmenttype")->setCurrentIndex(int(TTreatmentType::Worm));
    click(window, "btnDoneDate");
    control<QPlainTextEdit>(window, "meNotes")->setPlainText(QStringLiteral("Hele tube"));
    control<QDoubleSpinBox>(window, "nfCost")->setValue(18);
    const int before = horse->GetCheckSumNow();
    click(window, "btnControlsToTreatment");
    ASSERT_EQ(horse->TreatmentList()->count(), 1);
    const TTreatmentObj *worm = horse->TreatmentList()->GetTreatment(0);
    EXPECT_EQ(worm->TreatmentType(), TTreatmentType::Worm);
    EXPECT_EQ(worm->DoneDate(), windowWorldNow().date());
    EXPECT_EQ(worm->Notes(), QStringLiteral("Hele tube"));
    EXPECT_NE(horse->GetCheckSumNow(), before);
    EXPECT_FALSE(tree->findItems(worm->Nodetekst(), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());

    // The report shows the horse's name.
    click(window, "btnReport");
    EXPECT_TRUE(control<QWidget>(window, "wbTreatment")->isVisible());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();

    closeSaving(window);
    ASSERT_EQ(messages().texts("question").size(), 1);
    std::unique_ptr<TStable> read = readBack();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->TreatmentList()->count(), 1);
    EXPECT_EQ(stored->TreatmentList()->GetTreatment(0)->Notes(), QStringLiteral("Hele tube"));
    EXPECT_DOUBLE_EQ(stored->TreatmentList()->GetTreatment(0)->Cost(), 18.0);
}

TEST_F(HorseScreenRecordPagesTest, TheInformationFieldsAndTheDiarySurviveSaveAndReopen)
{
    TfrmHorse *window = open("tsHesteOpplysninger");
    ASSERT_NE(window, nullptr);
    enterText(control<QLineEdit>(window, "edUELN"), QStringLiteral("528003199912345"));
    enterText(control<QLineEdit>(window, "eFar"), QStringLiteral("Donnerhall"));
    enterText(control<QLineEdit>(window, "eMor"), QStringLiteral("Weltmaid"));
    auto *markings = control<QPlainTextEdit>(window, "meAvtegn");
    markings->setFocus();
    QTest::keyClicks(markings, QStringLiteral("Bles"));
    auto *diary = control<QTextEdit>(window, "reDagBok");
    diary->setFocus();
    QTest::keyClicks(diary, QStringLiteral("Ontwormd"));
    // The horse's information at the diary's top.
    click(window, "btnAddToDiary");
    EXPECT_TRUE(diary->toPlainText().endsWith(QStringLiteral("Ontwormd")));
    EXPECT_FALSE(horse->UserInfo().slHorseDiary.isEmpty());

    click(window, "btnSave");
    EXPECT_EQ(horse->Data().RegNo, QStringLiteral("528003199912345"));
    EXPECT_EQ(horse->Data().FathersName, QStringLiteral("Donnerhall"));
    EXPECT_EQ(horse->Data().MothersName, QStringLiteral("Weltmaid"));
    EXPECT_EQ(horse->UserInfo().slHorseDescription, QStringList{QStringLiteral("Bles")});
    EXPECT_EQ(horse->ChecksumStart(), horse->GetCheckSumNow());
    window->closeFrame();
    QCoreApplication::processEvents();
    runDeferredDeletes();
    EXPECT_TRUE(messages().texts("question").isEmpty());

    std::unique_ptr<TStable> read = readBack();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Data().RegNo, QStringLiteral("528003199912345"));
    EXPECT_EQ(stored->UserInfo().slHorseDescription, QStringList{QStringLiteral("Bles")});
    EXPECT_EQ(stored->UserInfo().slHorseDiary, horse->UserInfo().slHorseDiary);

    // Opened again: the controls show what was saved.
    window = open("tsHesteOpplysninger");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(control<QLineEdit>(window, "edUELN")->text(), QStringLiteral("528003199912345"));
    EXPECT_EQ(control<QLineEdit>(window, "eMor")->text(), QStringLiteral("Weltmaid"));
    EXPECT_EQ(control<QPlainTextEdit>(window, "meAvtegn")->toPlainText(), QStringLiteral("Bles"));
    EXPECT_TRUE(control<QTextEdit>(window, "reDagBok")->toPlainText().endsWith(QStringLiteral("Ontwormd")));
}

TEST_F(HorseScreenRecordPagesTest, TheGraphicsShowTheRationsFeedsWithoutARequirement)
{
    TfrmHorse *window = open("tsNutrientContribution");
    ASSERT_NE(window, nullptr);
    auto *page = window->findChild<THorseNutrientGraphicsPage *>();
    ASSERT_NE(page, nullptr);
    const QImage &contribution = page->contributionPicture();
    ASSERT_FALSE(contribution.isNull());
    // The contribution picture carries the feeds' colours; the ration picture only its
    // title and the notice.
    const QRgb hay = FeedColour(0).rgb();
    bool found = false;
    for (int y = 0; y < contribution.height() && !found; ++y)
        for (int x = 0; x < contribution.width() && !found; ++x)
            found = contribution.pixel(x, y) == hay;
    EXPECT_TRUE(found);
    const QImage &supply = page->supplyPicture();
    ASSERT_FALSE(supply.isNull());
    int inked = 0;
    for (int y = 0; y < supply.height(); ++y)
        for (int x = 0; x < supply.width(); ++x)
            inked += supply.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, supply.width() * 40);

    auto *nutrients = control<QListWidget>(window, "vlbNutrients");
    EXPECT_FALSE(nutrients->isEnabled());
    EXPECT_EQ(nutrients->toolTip(), windowtexts::NietBeschikbaar);
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
}

// The stable's feeds leave out every nutrient's figure: each row of the contribution picture
// reads its amount "onbekend ?" and shows no share, as the first model's pictures read a sum
// that no known figure adds to, never an established "0 %" of "0,0 g".
TEST_F(HorseScreenRecordPagesTest, TheContributionPictureReadsUnknownWhereTheFeedsLeaveFiguresOut)
{
    TfrmHorse *window = open("tsNutrientContribution");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(horse, nullptr);
    auto *page = window->findChild<THorseNutrientGraphicsPage *>();
    ASSERT_NE(page, nullptr);
    const NutrientGraphicsValues values = NutrientGraphicsValuesOf(*horse, false);
    QImage drawn;
    DrawContributionGraphic(drawn, values,
                            page->tabText(page->indexOf(control<QWidget>(window, "tsNutrientContribution"))));
    EXPECT_EQ(page->contributionPicture(), drawn);
    const std::vector<NutrientGraphicRow> rows = ContributionGraphicRows(values);
    ASSERT_FALSE(rows.empty());
    for (const NutrientGraphicRow &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(ContributionAmountLabel(row), RationGraphicNote(true, 0.0));
        EXPECT_TRUE(ContributionPercentLabel(row).isEmpty());
        EXPECT_FALSE(row.redName);
    }
}

}  // namespace
}  // namespace havrion::test
