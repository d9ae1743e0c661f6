#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "feeds/for.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/rationview.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "horses_xml/horserecordsources.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/eventually.h"
#include "support/localescope.h"
#include "support/modalanswer.h"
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
        const QModelIndex row = mainTree(&mainWindow()).registerModel()->indexOf(horse);
        EXPECT_TRUE(row.isValid());
        mainTree(&mainWindow()).OpenNode(row);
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

    // The texts of a column from row `first` on.
    QStringList rowTexts(QTableWidget *table, int column, int first = 0)
    {
        QStringList texts;
        for (int r = first; r < table->rowCount(); ++r)
            texts << table->item(r, column)->text();
        return texts;
    }

    QStringList rowTexts(QTableView *table, int column)
    {
        QStringList texts;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            texts << table->model()->index(r, column).data().toString();
        return texts;
    }

    // A double-click on the feed of that name in the feed-choice tree.
    void toggleFeed(QWidget *window, const QString &name)
    {
        auto *tree = control<QTreeWidget>(window, "tvFeeds");
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->childCount() == 0 && (*it)->text(0) == name) {
                emit tree->itemDoubleClicked(*it, 0);
                return;
            }
        ADD_FAILURE() << "no feed " << name.toStdString();
    }

    // Types an amount into the allocation table's row as the user does: the cell's editor,
    // then Return.
    void typeAmount(QTableView *table, int row, double amount)
    {
        const QModelIndex cell = table->model()->index(row, 1);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // The open editor (one closed before may wait for its deletion).
        QDoubleSpinBox *editor = nullptr;
        for (auto *e : table->findChildren<QDoubleSpinBox *>(QStringLiteral("otAllocationNumField")))
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLocale().toString(amount));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate stores the value from a queued call
    }

    void TearDown() override
    {
        SetShopMode(false);
        WindowTest::TearDown();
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
    EXPECT_EQ(horse->ChecksumStart(), horse->GetCheckSumNow());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();

    // Asking again raises the same window; the control-data window is still its own.
    EXPECT_EQ(openFromTree(horse), window);
    horse->ShowViewControlData();
    EXPECT_NE(mainWindow().windowManager().windowOf<QWidget>(*horse, WindowKind::ControlData), nullptr);

    // Every page is there for this model; a control it has no work for is disabled and
    // says so.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_TRUE(tabs->isTabEnabled(i)) << tabs->widget(i)->objectName().toStdString();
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

TEST_F(HorseScreenTest, TheInformationListsRefreshMakesTheListAgain)
{
    TfrmHorse *window = openFromTree(weide->GetHorse(QStringLiteral("Zwerver")));
    ASSERT_NE(window, nullptr);
    auto *list = control<QListWidget>(window, "lbHesteInfo");
    ASSERT_GT(list->count(), 0);
    list->clear();
    click(window, "btnRefreshInfo");
    EXPECT_GT(list->count(), 0);
    EXPECT_TRUE(list->isVisibleTo(window));
}

TEST_F(HorseScreenTest, ANameAnotherHorseHasBecomesItsFirstFreeVariantWithoutAMessage)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *name = control<QLineEdit>(window, "edHorseName");
    enterText(name, QStringLiteral("Appel"));
    EXPECT_EQ(horse->HorseName(), QStringLiteral("Appel2"));
    EXPECT_EQ(name->text(), QStringLiteral("Appel2"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Appel2  (Weide)")));
    EXPECT_EQ(mainTree(&mainWindow()).registerModel()->indexOf(horse).data().toString(), QStringLiteral("Appel2"));
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
    // Typing the same name again changes nothing.
    enterText(name, QStringLiteral("Appel2"));
    EXPECT_EQ(horse->HorseName(), QStringLiteral("Appel2"));
    EXPECT_TRUE(messages().records.empty());

    // A name that cannot name the horse's folder is refused with the reason; the old name stays.
    enterText(name, QStringLiteral("Weide/Appel"));
    EXPECT_EQ(horse->HorseName(), QStringLiteral("Appel2"));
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
    EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Kari"));
    messages().answers = {UserMessages::Answer::No};
    closeWindow(window);
    EXPECT_EQ(messages().texts("question"), QStringList{QStringLiteral("Zwerver: Opslaan bijgewerkte informatie?")});
    EXPECT_EQ(horse->HorseOwner(), QString());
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
    std::unique_ptr<TStable> read = ReadStableFile(weide->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetHorse(QStringLiteral("Appel")), nullptr);
    EXPECT_EQ(read->GetHorse(QStringLiteral("Appel"))->HorseOwner(), QStringLiteral("Kari"));
}

TEST_F(HorseScreenTest, ChosenFeedsGetKilosAndTheRationListsThemInTheListsOrder)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *pcForm = control<QTabWidget>(window, "pcForm");
    pcForm->setCurrentWidget(control<QWidget>(window, "tsFeedsAndfeeding"));
    auto *tree = control<QTreeWidget>(window, "tvFeeds");
    // Only feeds can be chosen: no group of the tree carries a check box of its own.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() > 0) {
            EXPECT_FALSE((*it)->flags() & Qt::ItemIsUserCheckable) << (*it)->text(0).toStdString();
        }
    }
    for (const QString feed : {"Hooi", "Krachtvoer", "Mineralen"})
        toggleFeed(window, feed);
    EXPECT_EQ(horse->FeedList().Count(), 3);
    EXPECT_EQ(control<QListWidget>(window, "lbHestensForliste")->count(), 3);

    click(window, "btnForvalgOK");
    auto *allocations = control<QTableView>(window, "otAllocations");
    EXPECT_EQ(control<QTabWidget>(window, "pcForing")->currentWidget(), control<QWidget>(window, "tsAllocateFeed"));
    ASSERT_EQ(allocations->model()->rowCount(), 3);
    EXPECT_EQ(rowTexts(allocations, 0), QStringList({"Hooi", "Krachtvoer", "Mineralen"}));
    EXPECT_EQ(rowTexts(allocations, 2), QStringList({" kg", " kg", "  g"}));
    const double typed[] = {8, 1.5, 50};
    for (int r = 0; r < 3; ++r)
        typeAmount(allocations, r, typed[r]);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(-907), 8.0);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(-905), 0.05);
    EXPECT_DOUBLE_EQ(weide->FeedList().GetPrice(-907), 0.18);
    EXPECT_DOUBLE_EQ(horse->FeedList().GetPrice(-907), 0.18);
    // The ration profile of the shared page speaks of this horse's dry matter.
    EXPECT_TRUE(control<QGroupBox>(window, "gbRationProfile")->isVisible());
    EXPECT_TRUE(control<QLabel>(window, "PrisLbl")->text().contains(QStringLiteral("in rantsoen")))
        << control<QLabel>(window, "PrisLbl")->text().toStdString();
    // Price, dry matter and roughage share each on a line of their own, so that the page
    // keeps to the window's width.
    EXPECT_EQ(control<QLabel>(window, "PrisLbl")->text().split(QLatin1Char('\n')).size(), 3)
        << control<QLabel>(window, "PrisLbl")->text().toStdString();
    EXPECT_FALSE(control<QLabel>(window, "PrisLbl")->text().contains(QLatin1Char('\r')));
    EXPECT_FALSE(control<QWidget>(window, "gbFeedDMAllocation")->isVisible());

    auto *pcForing = control<QTabWidget>(window, "pcForing");
    ASSERT_TRUE(tabShown(control<QWidget>(window, "tsForplan")));
    pcForing->setCurrentWidget(control<QWidget>(window, "tsForplan"));
    auto *ration = control<QTableWidget>(window, "otRation");
    // A heading row, then the feeds in the list's order.
    ASSERT_EQ(ration->rowCount(), 4);
    const QStringList amounts = rowTexts(ration, 0, 1);
    EXPECT_TRUE(amounts[0].endsWith(QStringLiteral(" kg  Hooi")));
    EXPECT_TRUE(amounts[1].endsWith(QStringLiteral(" kg  Krachtvoer")));
    EXPECT_TRUE(amounts[2].endsWith(QStringLiteral("  g  Mineralen")));
    EXPECT_TRUE(amounts[2].trimmed().startsWith(QStringLiteral("50"))) << amounts[2].toStdString();
    EXPECT_TRUE(control<QLabel>(window, "TilstandsLabel")->text().contains(QStringLiteral("Lich.gewicht")));
    EXPECT_FALSE(control<QLabel>(window, "navnlabel")->text().isEmpty());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
}

// The information list ends with what the ration delivers of energy and protein, as the first
// model's list gives it: the kilos of each feed times its values as a feed list of the first
// model takes the feed (energy and protein in the setting in force), under the setting's
// names and units. This model computes no requirement, so no share of one follows.
TEST_F(HorseScreenTest, TheInformationListEndsWithTheEnergyAndProteinTheRationDelivers)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    control<QTabWidget>(window, "pcForm")->setCurrentWidget(control<QWidget>(window, "tsFeedsAndfeeding"));
    const QStringList shipped{QStringLiteral("Hooi, late snede"), QStringLiteral("Haver")};
    const double kilos[] = {7.5, 1.5};
    for (const QString &feed : shipped)
        toggleFeed(window, feed);
    click(window, "btnForvalgOK");
    auto *allocations = control<QTableView>(window, "otAllocations");
    const QStringList rows = rowTexts(allocations, 0);
    for (int i = 0; i < 2; ++i) {
        ASSERT_GE(rows.indexOf(shipped[i]), 0) << shipped[i].toStdString();
        typeAmount(allocations, int(rows.indexOf(shipped[i])), kilos[i]);
    }

    double energy = 0.0;
    double protein = 0.0;
    for (int i = 0; i < 2; ++i) {
        const FeedPtr feed = horse->FeedList().GetFeed(shipped[i]);
        ASSERT_NE(feed, nullptr);
        TFor listed;
        listed.SetValuesFromTFeed(feed.get());
        energy += kilos[i] * listed.GetNutrientValue(QStringLiteral("Energy"));
        protein += kilos[i] * listed.GetNutrientValue(QStringLiteral("Protein"));
    }
    ASSERT_GT(energy, 0.0);
    ASSERT_GT(protein, 0.0);
    click(window, "btnRefreshInfo");
    auto *list = control<QListWidget>(window, "lbHesteInfo");
    const int count = list->count();
    ASSERT_GE(count, 3);
    EXPECT_EQ(list->item(count - 3)->text(), horsetexts::Levert + QLatin1Char(':'));
    EXPECT_EQ(list->item(count - 2)->text(), NationalNutrientName(0) + QLatin1Char(' ') +
                                                 FloatToFixedPadded(8, 1, energy).trimmed() + QLatin1Char(' ') +
                                                 NationalNutrientUnit(0));
    EXPECT_EQ(list->item(count - 1)->text(), NationalNutrientName(1) + QLatin1Char(' ') +
                                                 FloatToFixedPadded(8, 1, protein).trimmed() + QLatin1Char(' ') +
                                                 NationalNutrientUnit(1));
    // The nutrient graphics of the ration take the same figures.
    const NutrientGraphicsValues drawn = NutrientGraphicsValuesOf(*horse, false);
    EXPECT_NEAR(drawn.resultat[0], energy, 1e-9);
    EXPECT_NEAR(drawn.resultat[1], protein, 1e-9);
}

TEST_F(HorseScreenTest, AYoungHorsesGroupTakesItsGrowthTrainingAndAdultWeight)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Appel"));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *young = control<QWidget>(window, "grbUnghest");
    EXPECT_FALSE(young->isVisible());
    // A horse without a young horse's birth date is defined in the young-horse dialog first.
    answerNextModal([](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); },
                    QStringLiteral("frmDefYoungHorse"));
    QTest::mouseClick(control<TRadioGroup>(window, "rgHestetype")->button(int(TAnimalCategory::acYoung)),
                      Qt::LeftButton);
    EXPECT_EQ(horse->Data().AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_TRUE(young->isVisible());
    QTest::mouseClick(control<TRadioGroup>(window, "rgOnsketVekstHastighet")->button(1), Qt::LeftButton);
    QTest::mouseClick(control<TRadioGroup>(window, "rgYoungTraining")->button(2), Qt::LeftButton);
    // The old values follow the new adult weight when the user says so (Enter moves the
    // focus on, and the field left asks).
    QApplication::setActiveWindow(&mainWindow());
    window->activateWindow();
    messages().answers = {UserMessages::Answer::Yes};
    enterText(control<QLineEdit>(window, "eForventetVoksenVekt"), QStringLiteral("540"));
    EXPECT_EQ(messages().texts("question"), QStringList{QStringLiteral("Wilt u de oude waarden veranderen?")});
    EXPECT_EQ(horse->Data().YoungHorseWeightGainRate, TYoungHorseWeightGainRate::wgFast);
    EXPECT_EQ(horse->Data().YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungModerateTraining);
    EXPECT_DOUBLE_EQ(horse->Data().ExpectedAdultWeight, 540);
}

TEST_F(HorseScreenTest, HoursInThePastureGiveTheGrassItsKilos)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    horse->EditData([&](TAnimalData &data) { data.BirthDate = QDate(2016, 5, 1); });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2026, 12, 1), 500); });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    control<QTabWidget>(window, "pcForm")->setCurrentWidget(control<QWidget>(window, "tsFeedsAndfeeding"));
    auto *grazing = control<QPushButton>(window, "btnBeite");
    EXPECT_FALSE(grazing->isEnabled());  // no grass in the horse's list yet
    toggleFeed(window, QStringLiteral("Weide"));
    ASSERT_TRUE(grazing->isEnabled());
    QTest::mouseClick(grazing, Qt::LeftButton);
    QCoreApplication::processEvents();  // the box just shown is laid out
    EXPECT_TRUE(control<QWidget>(window, "gbAdjustGrazing")->isVisible());
    auto *hours = control<QSpinBox>(window, "nfBeitetimer");
    hours->setValue(8);
    auto *abundance = control<TRadioGroup>(window, "rgrBeiteRikelighet");
    abundance->button(1)->click();
    EXPECT_EQ(abundance->itemIndex(), 1) << abundance->button(1)->geometry().width();
    EXPECT_EQ(horse->Data().HoursOnPasture, 8);
    EXPECT_DOUBLE_EQ(horse->Data().UserDefPastureQualityFactor, 0.7);
    EXPECT_TRUE(horse->IsOnPasture());
    EXPECT_NEAR(horse->FeedList().GetKilo(-909), horse->PastureDMIntake() * 100 / 20, 1e-9);
    EXPECT_GT(horse->FeedList().GetKilo(-909), 0);
    EXPECT_FALSE(control<QLabel>(window, "lblDMInntak")->text().isEmpty());
}

TEST_F(HorseScreenTest, TheMenuBarOffersTheCommandsThisHorseHasAndSaysWhichItLacks)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    horse->FeedList().Add(-907, std::make_unique<TFeedInfo>(6, 0.18));
    horse->FeedList().Add(-903, std::make_unique<TFeedInfo>(1, 0.35));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(control<QMenuBar>(window, "MenuHorse"), nullptr);
    EXPECT_EQ(control<QAction>(window, "miHorse")->text(), QStringLiteral("Zwerver"));
    // Mail and delete do not exist for this horse, nor the resets of the horse itself.
    for (const char *name :
         {"miEmailDiet", "miEmailHorse", "miDeleteHorse", "miResetHorseToDefault", "miResetHorseAndFeedsToDefault"}) {
        EXPECT_FALSE(control<QAction>(window, name)->isEnabled()) << name;
        EXPECT_FALSE(control<QAction>(window, name)->toolTip().isEmpty()) << name;
    }
    for (const char *name : {"miSaveHorse", "miShowDiet", "miHorseFeedAmounts", "miSavedietToFile"})
        EXPECT_TRUE(control<QAction>(window, name)->isEnabled()) << name;

    // The ration's command brings the ration page with this horse's feeds.
    control<QAction>(window, "miShowDiet")->trigger();
    EXPECT_EQ(control<QTabWidget>(window, "pcForing")->currentWidget(), control<QWidget>(window, "tsForplan"));
    EXPECT_EQ(control<QTableWidget>(window, "otRation")->rowCount(), 3);

    // Saving the ration sheet writes the file the user names.
    const QString sheet = QDir(QDir::tempPath()).filePath(QStringLiteral("zwerver-rantsoen.htm"));
    messages().fileNames = {sheet};
    control<QAction>(window, "miSavedietToFile")->trigger();
    EXPECT_TRUE(QFileInfo::exists(sheet));

    // The amounts' reset asks first, then empties the kilos and shows the kilos page.
    QMenu *reset = control<QAction>(window, "miResetHorse")->menu();
    ASSERT_NE(reset, nullptr);
    emit reset->aboutToShow();
    ASSERT_TRUE(control<QAction>(window, "miResetFeedAmounts")->isEnabled());
    messages().answers = {UserMessages::Answer::No};
    control<QAction>(window, "miResetFeedAmounts")->trigger();
    EXPECT_DOUBLE_EQ(horse->FeedList().GetKilo(-907), 6);
    messages().answers = {UserMessages::Answer::Yes};
    control<QAction>(window, "miResetFeedAmounts")->trigger();
    EXPECT_DOUBLE_EQ(horse->FeedList().TotalKiloFeed(), 0);
    EXPECT_EQ(horse->FeedList().Count(), 2);
    EXPECT_EQ(control<QTabWidget>(window, "pcForing")->currentWidget(), control<QWidget>(window, "tsAllocateFeed"));
    emit reset->aboutToShow();
    EXPECT_FALSE(control<QAction>(window, "miResetFeedAmounts")->isEnabled());
    EXPECT_TRUE(control<QAction>(window, "miResetFeedChoices")->isEnabled());
    EXPECT_EQ(messages().texts("question").size(), 2);
}

TEST_F(HorseScreenTest, InShopModeTheCustomerDescribesTheHorseFirst)
{
    SetShopMode(true);
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    auto *tabs = control<QTabWidget>(window, "pcForm");
    QWidget *shopTab = control<QWidget>(window, "tsShop");
    ASSERT_TRUE(tabs->isTabVisible(tabs->indexOf(shopTab)));
    EXPECT_EQ(tabs->currentWidget(), shopTab);
    // The shop layout: no save button, no horse menu.
    EXPECT_FALSE(control<QWidget>(window, "btnSave")->isVisibleTo(window));
    EXPECT_FALSE(control<QAction>(window, "miHorse")->isVisible());

    auto *shop = control<QWidget>(window, "paShop");
    click(shop, "btnShopContinue");  // no name yet
    EXPECT_EQ(messages().texts("information").size(), 1);
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(shopTab)));
    control<QLineEdit>(shop, "edShopHorseName")->setText(QStringLiteral("Storm"));
    control<QLineEdit>(shop, "edShopHorseOwner")->setText(QStringLiteral("Jansen"));
    control<QDateTimeEdit>(shop, "dtpShopHorseBirthdate")->setDateTime(test::windowWorldNow().addDays(-2000));
    click(shop, "btnShopContinue");
    EXPECT_EQ(horse->HorseName(), QStringLiteral("Storm"));
    EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Jansen"));
    EXPECT_EQ(horse->Data().BirthDate, test::windowWorldNow().addDays(-2000).date());
    ASSERT_FALSE(nationalTables().BreedWeights.isEmpty());
    EXPECT_EQ(horse->BodyWeights().Count(), 1);  // one weighing of the breed's weight, today
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(shopTab)));
    EXPECT_EQ(tabs->currentWidget(), control<QWidget>(window, "tsHest"));
    EXPECT_EQ(control<QLineEdit>(window, "edHorseName")->text(), QStringLiteral("Storm"));
}

// Opening the horse menu takes what the window shows into the horse (the menu's commands
// work on it) but writes nothing and does not count as saved: the close question still
// asks. Without feeds the ration items are disabled.
TEST_F(HorseScreenTest, OpeningTheHorseMenuTakesTheEditsWithoutSavingThem)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    const QString file = weide->StallDirNavn() + QStringLiteral("Weide.xml");
    const QDateTime written = QFileInfo(file).lastModified();
    auto *owner = control<QComboBox>(window, "cbHesteeier");
    {
        const QSignalBlocker quiet(owner);  // typed, the box not yet left
        owner->setEditText(QStringLiteral("Kari"));
    }
    QMenu *menu = control<QAction>(window, "miHorse")->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    ASSERT_EVENTUALLY(menu->isVisible());
    menu->close();
    EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Kari"));
    EXPECT_EQ(control<QAction>(window, "miHorse")->text(), QStringLiteral("Zwerver"));
    EXPECT_FALSE(control<QAction>(window, "miDiet")->isEnabled());
    EXPECT_FALSE(control<QAction>(window, "miHorseFeedAmounts")->isEnabled());
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();

    // A new name is the menu's caption at once.
    enterText(control<QLineEdit>(window, "edHorseName"), QStringLiteral("Zwerfer"));
    EXPECT_EQ(control<QAction>(window, "miHorse")->text(), QStringLiteral("Zwerfer"));

    messages().answers = {UserMessages::Answer::No};
    closeWindow(window);
    EXPECT_EQ(messages().texts("question").size(), 1);
}

// The weight help names the body condition from thin to fat, and its factor follows the name.
TEST_F(HorseScreenTest, TheWeightHelpsBodyConditionIsThinAverageOrFat)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2026, 12, 1), 480); });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    showPageChain(control<QWidget>(window, "tsVekt"), window);
    auto *condition = control<QComboBox>(window, "cbHull");
    QStringList items;
    for (int i = 0; i < condition->count(); ++i)
        items << condition->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Thin"), QStringLiteral("Average"), QStringLiteral("Fat")}));
    click(window, "btnShowWeightHelp");
    condition->setCurrentIndex(0);
    enterText(control<QLineEdit>(window, "nfChestGirth"), QStringLiteral("180"));
    click(window, "btnCalculate");
    EXPECT_DOUBLE_EQ(horse->Data().BodyConditionFactor, 0.95);
    condition->setCurrentIndex(2);
    click(window, "btnCalculate");
    EXPECT_DOUBLE_EQ(horse->Data().BodyConditionFactor, 1.05);
}

// The ration page's price line carries the costs per week and per month in red, and the
// line below the table names the energy and protein setting in force.
TEST_F(HorseScreenTest, TheRationPageShowsTheWeekAndMonthCostsAndTheSettingInForce)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsForplan");
    ASSERT_NE(window, nullptr);
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_GT(horse->FeedList().RationPrice(), 0);
    auto *price = control<QLabel>(window, "navnlabel");
    const RationPriceLine expected = HorseScreenPriceLine(*horse, ShownCountry());
    EXPECT_EQ(price->text(), expected.text);
    EXPECT_TRUE(price->text().startsWith(horse->FeedList().RationPriceInfo() + QStringLiteral(".  ("))) 
        << price->text().toStdString();
    EXPECT_TRUE(price->text().contains(QStringLiteral("/week,  "))) << price->text().toStdString();
    EXPECT_TRUE(price->text().endsWith(QStringLiteral("/maand)"))) << price->text().toStdString();
    EXPECT_EQ(price->styleSheet(), QStringLiteral("color: red;"));
    const TEnergyProteinObj *setting = GlobalEPObject();
    ASSERT_NE(setting, nullptr);
    EXPECT_FALSE(setting->EPObjectDescriptionString().isEmpty());
    EXPECT_EQ(control<QLabel>(window, "lblRationCalculation")->text(), setting->EPObjectDescriptionString());
}

// The breed weights of the weights page and of its weight help select the last line that
// names the horse's breed, and nothing for a breed they do not hold or a horse without a
// breed. Chosen by the user afterwards, any line gives a young horse its own breed's weight.
struct BreedWeightsCase {
    const char *breed;  // the horse's breed; "*" for the national table's second breed
    bool held;          // a line of the breed weights names it
};

class HorseBreedWeightsTest : public HorseScreenTest, public ::testing::WithParamInterface<BreedWeightsCase> {};

TEST_P(HorseBreedWeightsTest, TheBreedWeightsSelectTheBreedsLastLineOrNothing)
{
    const BreedWeightsCase &c = GetParam();
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_EQ(horse->Data().AnimalCategory, TAnimalCategory::acYoung);
    const QString breed = QLatin1String(c.breed) == QLatin1String("*")
                              ? nationalTables().BreedWeights.value(1).BreedName.trimmed()
                              : QString::fromUtf8(c.breed);
    horse->EditBreed([&](TBreed &b) {
        b = TBreed();
        b.GlobalName = breed;
        b.MaleWeight = 433;
        b.FemaleWeight = 411;
    });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    showPageChain(control<QWidget>(window, "tsVekt"), window);
    auto *weights = control<QComboBox>(window, "cbBreedWeights");
    int expected = -1;
    for (int i = 0; !breed.isEmpty() && i < weights->count(); ++i)
        if (weights->itemText(i).contains(breed))
            expected = i;
    EXPECT_EQ(expected >= 0, c.held) << breed.toStdString();
    EXPECT_EQ(weights->currentIndex(), expected) << breed.toStdString();
    click(window, "btnShowWeightHelp");
    EXPECT_EQ(weights->currentIndex(), expected) << breed.toStdString();

    // Another line chosen: the horse's own breed's weight all the same.
    weights->setFocus();
    QTest::keyClick(weights, expected < weights->count() - 1 ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::processEvents();
    ASSERT_GE(weights->currentIndex(), 0);
    EXPECT_NE(weights->currentIndex(), expected);
    EXPECT_EQ(control<QLineEdit>(window, "eForventetVoksenVekt")->text().trimmed(),
              horse->Data().Sex == TSex::seMale ? QStringLiteral("433") : QStringLiteral("411"));
    messages().answers.push_back(UserMessages::Answer::No);
    closeWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Breeds, HorseBreedWeightsTest,
                         ::testing::Values(BreedWeightsCase{"_Veenpaard", false}, BreedWeightsCase{"", false},
                                           BreedWeightsCase{"*", true}));

// The weighings page shows the chest girth the horse has.
TEST_F(HorseScreenTest, TheWeighingsPageShowsTheHorsesChestGirth)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    horse->EditData([&](TAnimalData &data) { data.ChestGirth = 181; });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    showPageChain(control<QWidget>(window, "tsVekt"), window);
    auto *girth = control<QLineEdit>(window, "nfChestGirth");
    EXPECT_EQ(girth->text(), QStringLiteral("181"));
    // A girth of 0 leaves the field as it is.
    horse->EditData([&](TAnimalData &data) { data.ChestGirth = 0; });
    horse->MarkChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(girth->text(), QStringLiteral("181"));
}

// A horse without a birth date is said to have an unknown one when its data go into its
// diary, not 30/12/1899 and an age counted from it.
TEST_F(HorseScreenTest, AHorseWithoutABirthDateHasAnUnknownOneInItsInformation)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_FALSE(horse->Data().BirthDate.isValid());
    horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    showPageChain(control<QWidget>(window, "tsHesteOpplysninger"), window);
    click(window, "btnAddHorseInfo");
    const QString diary = control<QTextEdit>(window, "reDagBok")->toPlainText();
    EXPECT_TRUE(diary.contains(QStringLiteral("Geboren: onbekend"))) << diary.toStdString();
    EXPECT_FALSE(diary.contains(QStringLiteral("1899"))) << diary.toStdString();
}

// The date of a horse's ration as its information list, its short ration page and its
// diary show it: a list stored without a date has an unknown one (not 30 December 1899), and
// a written-out date is in the program's language whatever the locale.
struct RationDateCase {
    const char *locale;
    QDateTime stored;
    const char *longText;  // the information list and the diary
    QDate shortDate;       // the short ration page, in the shown date format (none: unknown)
};

class HorseRationDateTest : public HorseScreenTest, public ::testing::WithParamInterface<RationDateCase> {};

TEST_P(HorseRationDateTest, TheRationDateIsUnknownWithoutAStoredOneAndInTheProgramsLanguage)
{
    const RationDateCase &c = GetParam();
    LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
    // A stable file whose horse's feed list holds hay and no date of change, as older files
    // do, imported as the user imports it.
    const QString file = m_env->saveFolder() + QStringLiteral("/hooiberg.xml");
    {
        TStable stable(QStringLiteral("Hooiberg"));
        auto *vos = new THorse(QStringLiteral("Vos"));
        vos->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
        vos->FeedList().Add(-907, std::make_unique<TFeedInfo>(8.0, 0.18));
        vos->FeedList().SetLastUpdated(c.stored);
        stable.AddHorse(vos);
        ASSERT_TRUE(stable.Savetofile(file));
    }
    TStable *hooiberg = importXmlStableFile(*m_env, file);
    ASSERT_NE(hooiberg, nullptr);
    THorse *horse = hooiberg->GetHorse(QStringLiteral("Vos"));
    ASSERT_NE(horse, nullptr);
    const QString expectedLong = QStringLiteral("Rantsoen ") + QString::fromUtf8(c.longText);
    const QString expectedShort =
        QStringLiteral("Rantsoen ") + (c.shortDate.isValid() ? ShownDate(c.shortDate) : QStringLiteral("onbekend"));

    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    showPageChain(control<QWidget>(window, "tsHesteInformasjon"), window);
    auto *info = control<QListWidget>(window, "lbHesteInfo");
    QStringList infoLines;
    for (int i = 0; i < info->count(); ++i)
        infoLines << info->item(i)->text();
    EXPECT_TRUE(infoLines.contains(expectedLong)) << infoLines.join(QLatin1Char('|')).toStdString();

    showPageChain(control<QWidget>(window, "tsForplan"), window);
    auto *simple = control<QPushButton>(window, "btnSimpleRationsheet");
    if (simple->text() == RationViewCaption(RationViewState::ShortOffered))
        QTest::mouseClick(simple, Qt::LeftButton);
    ASSERT_EQ(simple->text(), RationViewCaption(RationViewState::CompleteOffered));
    QString shortPage;
    for (QTextBrowser *browser : control<QWidget>(window, "tsForplan")->findChildren<QTextBrowser *>())
        shortPage += browser->toPlainText();
    EXPECT_TRUE(shortPage.contains(expectedShort)) << shortPage.toStdString();
    EXPECT_FALSE(shortPage.contains(QStringLiteral("1899"))) << shortPage.toStdString();

    showPageChain(control<QWidget>(window, "tsHesteOpplysninger"), window);
    click(window, "btnAddRation");
    const QString diary = control<QTextEdit>(window, "reDagBok")->toPlainText();
    EXPECT_EQ(diary.section(QLatin1Char('\n'), 0, 0), expectedLong) << diary.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, HorseRationDateTest,
                         ::testing::Values(RationDateCase{"nl_NL", QDateTime(), "onbekend", QDate()},
                                           RationDateCase{"en_GB", QDateTime(), "onbekend", QDate()},
                                           RationDateCase{"C", QDateTime(), "onbekend", QDate()},
                                           RationDateCase{"nl_NL", QDateTime(QDate(2026, 3, 5), QTime(14, 30)),
                                                          "donderdag 5 maart 2026", QDate(2026, 3, 5)},
                                           RationDateCase{"en_GB", QDateTime(QDate(2026, 3, 5), QTime(14, 30)),
                                                          "donderdag 5 maart 2026", QDate(2026, 3, 5)},
                                           RationDateCase{"C", QDateTime(QDate(2026, 3, 5), QTime(14, 30)),
                                                          "donderdag 5 maart 2026", QDate(2026, 3, 5)}));

// A new horse without a picture of its own shows the shipped stand-in in its picture frame:
// in the first model a horse made with the main window's new-horse button, in the second a
// horse of an imported stable.
class HorseStandInPictureTest : public HorseScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HorseStandInPictureTest, ANewHorseShowsTheStandInPicture)
{
    const QImage standIn(TPreferences::Imagesdirectory() + QStringLiteral("cavehorse.jpg"));
    ASSERT_FALSE(standIn.isNull()) << "the data tree ships the stand-in";
    QWidget *window = nullptr;
    if (GetParam()) {
        window = openFromTree(weide->GetHorse(QStringLiteral("Appel1")));
    } else {
        mainTree(&mainWindow()).selectObject(world().stall);
        QTest::mouseClick(control<QToolButton>(&mainWindow(), "btnNewHorse"), Qt::LeftButton);
        QCoreApplication::processEvents();
        THest *horse = world().stall->Hester().last();
        window = mainWindow().windowManager().windowOf(*horse);
    }
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    const QPixmap shown = control<QLabel>(window, "imgHest")->pixmap();
    ASSERT_FALSE(shown.isNull());
    // The stand-in, scaled into the frame.
    EXPECT_NEAR(double(shown.width()) / shown.height(), double(standIn.width()) / standIn.height(), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Models, HorseStandInPictureTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "XmlHorse" : "FirstModelHorse");
                         });

// A picture of the horse that does not load is said, with its file.
TEST_F(HorseScreenTest, APictureThatDoesNotLoadIsSaid)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    const QString picture = QDir(QDir::tempPath()).filePath(QStringLiteral("zwerver-no-picture.jpg"));
    ASSERT_TRUE(writeFileBytes(picture, "no picture"));
    horse->EditData([&](TAnimalData &data) {
        data.HorseImageSource = THorseImageSource::hiUserHorse;
        data.ImageFileName = picture;
    });
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts("warning"), QStringList{QStringLiteral("Could not load horse image ") + picture});
}

// While it runs, anything that waits to open the named pipe for reading is let go: the pipe's
// writing end is opened and closed again, so that the reader reads nothing instead of waiting
// for ever. freed() tells whether anything waited.
class PipeRelease {
public:
    explicit PipeRelease(const QString &pipe) : m_pipe(QFile::encodeName(pipe)), m_thread([this] { run(); }) {}
    ~PipeRelease() { stop(); }
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    bool freed() const { return m_freed; }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; })) {
            // Opening without waiting succeeds only while a reader has the pipe open.
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_freed = true;
                ::close(fd);
            }
        }
    }

    const QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_freed{false};
    std::thread m_thread;
};

// A picture that is a named pipe is not opened: the window opens and shows no picture
// instead of waiting for ever for something to write into the pipe.
TEST_F(HorseScreenTest, APictureThatIsANamedPipeIsNotOpened)
{
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    const QString pipe = QDir(QDir::tempPath()).filePath(QStringLiteral("zwerver-pipe.jpg"));
    QFile::remove(pipe);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    horse->EditData([&](TAnimalData &data) {
        data.HorseImageSource = THorseImageSource::hiUserHorse;
        data.ImageFileName = pipe;
    });
    PipeRelease release(pipe);
    TfrmHorse *window = openFromTree(horse);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    showPageChain(control<QWidget>(window, "tsVekt"), window);
    showPageChain(control<QWidget>(window, "tsHesteInformasjon"), window);
    release.stop();
    EXPECT_FALSE(release.freed()) << "the window waited to read the named pipe";
    EXPECT_TRUE(messages().texts("warning").isEmpty()) << messages().texts().join(" | ").toStdString();
    EXPECT_EQ(horse->Data().ImageFileName, pipe) << "the horse keeps its picture's name";
}

}  // namespace
}  // namespace havrion::test
