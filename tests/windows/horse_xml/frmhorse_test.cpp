#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

// The stable "Weide" of the XML model, imported as the user imports it (xmlhorseworld.h).
class HorseScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        weide = importXmlStable(*m_env);
        ASSERT_NE(weide, nullptr);
        messages().records.clear();
    }

    // Opens the horse's node in the tree as a double-click does.
    TfrmHorse *openFromTree(THorse *horse)
    {
        const QModelIndex row = mainWindow().tvAll->registerModel()->indexOf(horse);
        EXPECT_TRUE(row.isValid());
        mainWindow().tvAll->OpenNode(row);
        auto *window = mainWindow().windowManager().windowOf<TfrmHorse>(*horse, WindowKind::Own);
        EXPECT_NE(window, nullptr);
        return window;
    }

    void closeWindow(TfrmHorse *window)
    {
        window->closeFrame();
        QCoreApplication::processEvents();
        runDeferredDeletes();
    }

    QStringList rowTexts(QTableWidget *table, int column)
    {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << table->item(r, column)->text();
        return texts;
    }

    TStable *weide = nullptr;
};

TEST_F(HorseScreenTest, TheTreeOpensTheHorsesOwnWindowCaptionedWithItsStable)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(horse, nullptr);
    EXPECT_TRUE(MainTree::canOpen(horse));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->mdiFrame(), nullptr);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Zwerver  (Weide)")));
    EXPECT_EQ(control<QLineEdit>(window, "edHorseName")->text(), QStringLiteral("Zwerver"));
    EXPECT_EQ(horse->ChecksumStart, horse->GetCheckSumNow());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();

    // Asking again raises the same window; the control-data window is still its own.
    EXPECT_EQ(openFromTree(horse), window);
    horse->ShowViewControlData();
    EXPECT_NE(mainWindow().windowManager().windowOf<QWidget>(*horse, WindowKind::ControlData), nullptr);

    // The pages this window does not build are there, disabled, and say so.
    auto *pcForing = control<QTabWidget>(window, "pcForing");
    const int graphics = pcForing->indexOf(control<QWidget>(window, "tsNutrientGraphics"));
    EXPECT_FALSE(pcForing->isTabEnabled(graphics));
    EXPECT_FALSE(pcForing->tabToolTip(graphics).isEmpty());
    auto *mail = control<QWidget>(window, "btnEmail_Requirement");
    EXPECT_FALSE(mail->isEnabled());
    EXPECT_FALSE(mail->toolTip().isEmpty());

    // Closed and opened again: a new window.
    closeWindow(window);
    EXPECT_EQ(mainWindow().windowManager().windowOf<TfrmHorse>(*horse, WindowKind::Own), nullptr);
    TfrmHorse *again = openFromTree(horse);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(HorseScreenTest, ANameAnotherHorseHasBecomesItsFirstFreeVariantWithoutAMessage)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *name = control<QLineEdit>(window, "edHorseName");
    enterText(name, QStringLiteral("Appel"));
    EXPECT_EQ(horse->HorseName, QStringLiteral("Appel2"));
    EXPECT_EQ(name->text(), QStringLiteral("Appel2"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Appel2  (Weide)")));
    EXPECT_EQ(mainWindow().tvAll->registerModel()->indexOf(horse).data().toString(), QStringLiteral("Appel2"));
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
    // Typing the same name again changes nothing.
    enterText(name, QStringLiteral("Appel2"));
    EXPECT_EQ(horse->HorseName, QStringLiteral("Appel2"));
    EXPECT_TRUE(messages().records.empty());

    // A name that cannot name the horse's folder is refused with the reason; the old name stays.
    enterText(name, QStringLiteral("Weide/Appel"));
    EXPECT_EQ(horse->HorseName, QStringLiteral("Appel2"));
    EXPECT_EQ(name->text(), QStringLiteral("Appel2"));
    EXPECT_EQ(messages().texts("error").size(), 1);
}

TEST_F(HorseScreenTest, TheCloseQuestionComesOnlyAfterAStoredEditAndNoTakesItBack)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    closeWindow(window);
    EXPECT_TRUE(messages().texts("question").isEmpty());

    window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *owner = control<QComboBox>(window, "cbHesteeier");
    owner->setEditText(QStringLiteral("Kari"));
    EXPECT_EQ(horse->HorseOwner, QStringLiteral("Kari"));
    messages().answers = {UserMessages::Answer::No};
    closeWindow(window);
    EXPECT_EQ(messages().texts("question"), QStringList{QStringLiteral("Zwerver: Opslaan bijgewerkte informatie?")});
    EXPECT_EQ(horse->HorseOwner, QString());
    EXPECT_EQ(mainWindow().windowManager().windowOf<TfrmHorse>(*horse, WindowKind::Own), nullptr);
}

TEST_F(HorseScreenTest, YesWritesTheHorseIntoItsStablesFile)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Appel"));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    control<QComboBox>(window, "cbHesteeier")->setEditText(QStringLiteral("Kari"));
    messages().answers = {UserMessages::Answer::Yes};
    closeWindow(window);
    ASSERT_EQ(messages().texts("question").size(), 1);
    std::unique_ptr<TStable> read = ReadStableFile(weide->StallDirNavn() + QStringLiteral("Weide.xml"));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetHorse(QStringLiteral("Appel")), nullptr);
    EXPECT_EQ(read->GetHorse(QStringLiteral("Appel"))->HorseOwner, QStringLiteral("Kari"));
}

TEST_F(HorseScreenTest, ChosenFeedsGetKilosAndTheRationListsThemInTheListsOrder)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *pcForm = control<QTabWidget>(window, "pcForm");
    pcForm->setCurrentWidget(control<QWidget>(window, "tsFeedsAndfeeding"));
    auto *tree = control<QTreeWidget>(window, "tvFeeds");
    // Only feeds can be ticked; tick the world's three, in the tree's order.
    QList<QTreeWidgetItem *> feeds;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() > 0)
            EXPECT_FALSE((*it)->flags() & Qt::ItemIsUserCheckable) << (*it)->text(0).toStdString();
        else if (QStringList({"Hooi", "Krachtvoer", "Mineralen"}).contains((*it)->text(0)))
            feeds << *it;
    }
    ASSERT_EQ(feeds.size(), 3);
    for (QTreeWidgetItem *feed : feeds)
        feed->setCheckState(0, Qt::Checked);
    EXPECT_EQ(horse->FeedList().Count(), 3);
    EXPECT_EQ(control<QListWidget>(window, "lbHestensForliste")->count(), 3);

    click(window, "btnForvalgOK");
    auto *allocations = control<QTableWidget>(window, "otAllocations");
    EXPECT_EQ(control<QTabWidget>(window, "pcForing")->currentWidget(), control<QWidget>(window, "tsAllocateFeed"));
    ASSERT_EQ(allocations->rowCount(), 3);
    EXPECT_EQ(rowTexts(allocations, 0), QStringList({"Hooi", "Krachtvoer", "Mineralen"}));
    EXPECT_EQ(rowTexts(allocations, 2), QStringList({" kg", " kg", "  g"}));
    for (int r = 0; r < 3; ++r)
        allocations->item(r, 1)->setText(QStringList({"8", "1.5", "50"})[r]);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(-907), 8.0);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(-905), 0.05);
    EXPECT_DOUBLE_EQ(weide->FeedList().GetPrice(-907), 0.18);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetPrice(-907), 0.18);

    auto *pcForing = control<QTabWidget>(window, "pcForing");
    ASSERT_TRUE(tabShown(control<QWidget>(window, "tsForplan")));
    pcForing->setCurrentWidget(control<QWidget>(window, "tsForplan"));
    auto *ration = control<QTableWidget>(window, "otRation");
    ASSERT_EQ(ration->rowCount(), 3);
    EXPECT_TRUE(rowTexts(ration, 0)[0].endsWith(QStringLiteral(" kg  Hooi")));
    EXPECT_TRUE(rowTexts(ration, 0)[1].endsWith(QStringLiteral(" kg  Krachtvoer")));
    EXPECT_TRUE(rowTexts(ration, 0)[2].endsWith(QStringLiteral("  g  Mineralen")));
    EXPECT_TRUE(control<QLabel>(window, "TilstandsLabel")->text().contains(QStringLiteral("Lich.gewicht")));
    EXPECT_FALSE(control<QLabel>(window, "navnlabel")->text().isEmpty());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
}

TEST_F(HorseScreenTest, AYoungHorsesGroupTakesItsGrowthTrainingAndAdultWeight)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Appel"));
    horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *young = control<QWidget>(window, "grbUnghest");
    EXPECT_FALSE(young->isVisible());
    QTest::mouseClick(control<TRadioGroup>(window, "rgHestetype")->button(int(TAnimalCategory::acYoung)),
                      Qt::LeftButton);
    EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_TRUE(young->isVisible());
    QTest::mouseClick(control<TRadioGroup>(window, "rgOnsketVekstHastighet")->button(1), Qt::LeftButton);
    QTest::mouseClick(control<TRadioGroup>(window, "rgYoungTraining")->button(2), Qt::LeftButton);
    enterText(control<QLineEdit>(window, "eForventetVoksenVekt"), QStringLiteral("540"));
    EXPECT_EQ(horse->Data.YoungHorseWeightGainRate, TYoungHorseWeightGainRate::wgFast);
    EXPECT_EQ(horse->Data.YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungModerateTraining);
    EXPECT_DOUBLE_EQ(horse->Data.ExpectedAdultWeight, 540);
    // Its other controls that are not built say so.
    auto *today = control<QWidget>(window, "eVektIdag");
    EXPECT_FALSE(today->isEnabled());
    EXPECT_FALSE(today->toolTip().isEmpty());
}

TEST_F(HorseScreenTest, HoursInThePastureGiveTheGrassItsKilos)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse->Data.BirthDate = QDate(2016, 5, 1);
    horse->BodyWeights.Add(QDate(2026, 12, 1), 500);
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    control<QTabWidget>(window, "pcForm")->setCurrentWidget(control<QWidget>(window, "tsFeedsAndfeeding"));
    auto *box = control<QWidget>(window, "gbAdjustGrazing");
    EXPECT_FALSE(box->isEnabled());  // no grass in the horse's list yet
    for (QTreeWidgetItemIterator it(control<QTreeWidget>(window, "tvFeeds")); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Weide"))
            (*it)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(box->isEnabled());
    auto *hours = control<QSpinBox>(window, "nfBeitetimer");
    hours->setValue(8);
    QTest::mouseClick(control<TRadioGroup>(window, "rgrBeiteRikelighet")->button(1), Qt::LeftButton);
    EXPECT_EQ(horse->Data.HoursOnPasture, 8);
    EXPECT_DOUBLE_EQ(horse->Data.UserDefPastureQualityFactor, 0.7);
    EXPECT_TRUE(horse->IsOnPasture());
    EXPECT_NEAR(horse->FeedList().GetKilo(-909), horse->PastureDMIntake() * 100 / 20, 1e-9);
    EXPECT_GT(horse->FeedList().GetKilo(-909), 0);
    EXPECT_FALSE(control<QLabel>(window, "lblDMInntak")->text().isEmpty());
}

}  // namespace
}  // namespace havrion::test
