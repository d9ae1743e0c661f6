#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "feeds_xml/feedlist.h"
#include "foundation/textroutines.h"
#include "horses/horsepagehints.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "widgets/clicklabel.h"
#include "widgets/spinbuttons.h"
#include "windows/common/windowtexts.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"
#include "support/eventually.h"

namespace havrion::test {
namespace {

// Zwerver of the stable "Weide" (xmlhorseworld.h) on the weighings, training and meal pages
// of its horse window.
class HorseScreenPagesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        weide = importXmlStable(*m_env);
        ASSERT_NE(weide, nullptr);
        zwerver = weide->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(zwerver, nullptr);
        messages().records.clear();
    }

    // The page's tab is enabled, shown and says nothing of being unavailable.
    void expectBuilt(QWidget *page)
    {
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        ASSERT_NE(tabs, nullptr);
        const int index = tabs->indexOf(page);
        EXPECT_TRUE(tabs->isTabEnabled(index)) << page->objectName().toStdString();
        EXPECT_TRUE(tabs->tabToolTip(index).isEmpty());
        EXPECT_TRUE(tabs->isTabVisible(index));
    }

    // A control that is not offered for this horse: disabled, with a hint saying so.
    void expectNotOffered(QWidget *window, const char *name)
    {
        auto *w = control<QWidget>(window, name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isEnabled()) << name;
        EXPECT_FALSE(w->toolTip().isEmpty()) << name;
    }

    // Types into the weight cell of the grid's current row and ends with Enter.
    void typeWeight(QWidget *window, const QString &text)
    {
        auto *grid = control<QTableView>(window, "otWeights");
        const QModelIndex cell = grid->model()->index(grid->currentIndex().row(), 1);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("otWeightkgField"));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    QStringList columnTexts(QTableView *table, int column)
    {
        QStringList texts;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            texts << table->model()->index(r, column).data().toString();
        return texts;
    }

    TStable *weide = nullptr;
    THorse *zwerver = nullptr;
};

TEST_F(HorseScreenPagesTest, AWeighingAddedIsStoredInTheHorseAndSavedWithTheStable)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    expectBuilt(control<QWidget>(window, "tsVekt"));
    ASSERT_EQ(zwerver->BodyWeights().Count(), 1);
    // One weighing: no curve for an adult yet.
    EXPECT_FALSE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    // This model keeps its weighings as entered and mails nothing from here.
    expectNotOffered(window, "btnSorter");
    expectNotOffered(window, "btnEmailBodyWeights");

    click(window, "btnAddVekt");
    // The horse takes the new weighing with the weight typed into it.
    EXPECT_EQ(zwerver->BodyWeights().Count(), 1);
    typeWeight(window, QStringLiteral("495"));
    ASSERT_EQ(zwerver->BodyWeights().Count(), 2);
    EXPECT_EQ(zwerver->BodyWeights().GetWeight(1)->Date, windowWorldNow().date());
    EXPECT_EQ(zwerver->BodyWeights().GetLast()->Weight, 495.0);
    EXPECT_NE(zwerver->GetCheckSumNow(), zwerver->ChecksumStart());
    auto *curve = control<QGroupBox>(window, "grbVektgrafikk");
    EXPECT_TRUE(curve->isVisible());
    EXPECT_EQ(curve->title(), QStringLiteral("Curve voor lichaamsgewicht"));

    // The maintenance correction goes into the horse's data.
    control<QSlider>(window, "TurboMeter")->setValue(10);
    EXPECT_DOUBLE_EQ(zwerver->Data().UserDefMaintenanceEnergyFactor, 0.1);

    click(window, "btnSaveBodyWeights");
    EXPECT_EQ(zwerver->GetCheckSumNow(), zwerver->ChecksumStart());
    EXPECT_EQ(messages().texts("information"), QStringList{QStringLiteral("Zwerver opgeslagen")});
    std::unique_ptr<TStable> read = ReadStableFile(weide->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->BodyWeights().Count(), 2);
    EXPECT_EQ(stored->BodyWeights().GetLast()->Weight, 495.0);
    EXPECT_EQ(stored->BodyWeights().GetLast()->Date, windowWorldNow().date());
    EXPECT_DOUBLE_EQ(stored->Data().UserDefMaintenanceEnergyFactor, 0.1);

    // Deleting the active weighing takes it out of the horse.
    click(window, "btnDeleteWeight");
    EXPECT_EQ(zwerver->BodyWeights().Count(), 1);
    EXPECT_FALSE(curve->isVisible());
}

// A new weighing left at the 0 kg it starts with is refused and not kept: the horse keeps its
// one weighing, in the window and in the stable file a save writes.
TEST_F(HorseScreenPagesTest, ANewWeighingLeftAtZeroIsRefusedAndNotKept)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(zwerver->BodyWeights().Count(), 1);
    const double kg = zwerver->BodyWeights().GetLast()->Weight;
    QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
    QApplication::processEvents();
    auto *grid = control<QTableView>(window, "otWeights");
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("otWeightkgField"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messages().texts("warning"), QStringList{QStringLiteral("Fout gewicht (min 2 kg)")});
    EXPECT_EQ(zwerver->BodyWeights().Count(), 1);
    EXPECT_EQ(zwerver->BodyWeights().GetLast()->Weight, kg);
    EXPECT_EQ_EVENTUALLY(grid->model()->rowCount(), 1);

    click(window, "btnSaveBodyWeights");
    std::unique_ptr<TStable> read = ReadStableFile(weide->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->BodyWeights().Count(), 1);
    EXPECT_EQ(stored->BodyWeights().GetLast()->Weight, kg);
}

// "Kopie" copies the weight curve; with one weighing there is no curve, and the user is
// told so instead of the button doing nothing.
TEST_F(HorseScreenPagesTest, CopyingTheCurveWithoutOneTellsTheUser)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    click(window, "btnClipCopy_BodyWeights");
    EXPECT_EQ(messages().texts("information"), QStringList{windowtexts::GraphicsMustBeVisible});

    click(window, "btnAddVekt");
    typeWeight(window, QStringLiteral("495"));
    ASSERT_TRUE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    messages().records.clear();
    QApplication::clipboard()->clear();
    click(window, "btnClipCopy_BodyWeights");
    EXPECT_TRUE(messages().records.empty());
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(HorseScreenPagesTest, TheTrainingChoiceSetsTheWorkFactorTheInformationShows)
{
    zwerver->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acTraining; });
    zwerver->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.25; });
    TfrmHorse *window = horseScreenPage(*m_env, "tsTrening", false);
    ASSERT_NE(window, nullptr);
    expectBuilt(control<QWidget>(window, "tsTrening"));
    auto *bar = control<QSlider>(window, "tbTreningsMengde");
    EXPECT_EQ(bar->value(), 25);
    emit control<TClickLabel>(window, "lblModerat")->clicked();
    EXPECT_EQ(bar->value(), 50);
    EXPECT_DOUBLE_EQ(zwerver->Data().UserDefWorkFactor, 0.5);
    const QStringList info = [&] {
        QStringList lines;
        auto *list = control<QListWidget>(window, "lbHesteInfo");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }();
    const QString factor = FloatToFixedPadded(4, 2, 1.5).trimmed() + QLatin1Char('*');
    EXPECT_TRUE(info.join('\n').contains(factor)) << info.join(" | ").toStdString();
    // The exercise program is not kept by this model.
    expectNotOffered(window, "gbExercise");
    EXPECT_FALSE(control<QWidget>(window, "btnAddSession")->isEnabled());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
}

// The training page's feed table: the horse's feeds in the list's order with their amounts;
// an amount typed there goes into the horse's keyed list, a spinner step too. The energy
// picture, which needs figures this model does not keep, is not shown.
TEST_F(HorseScreenPagesTest, TheTrainingPageShowsTheFeedTableAndStoresWhatIsTyped)
{
    zwerver->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acTraining; });
    const double kilos[] = {0.05, 8.0, 1.5};
    for (int i = 0; i < 3; ++i)
        zwerver->FeedList().Add(kXmlFeeds[i].number, std::make_unique<TFeedInfo>(kilos[i], kXmlFeeds[i].price));
    TfrmHorse *window = horseScreenPage(*m_env, "tsTrening", false);
    ASSERT_NE(window, nullptr);
    // Leaving the definition page gave the horse its first weighing: the window's refresh
    // shows it before the user types.
    QApplication::processEvents();
    auto *grid = control<QTableView>(window, "otAllocations2");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(columnTexts(grid, 0), QStringList({"Hooi", "Krachtvoer", "Mineralen"}));
    EXPECT_EQ(grid->model()->index(2, 1).data(Qt::EditRole).toDouble(), 50.0);
    EXPECT_FALSE(control<QWidget>(window, "paTraining")->isVisible());
    EXPECT_FALSE(control<QWidget>(window, "lblRoughage")->isVisible());

    // 9 kg of hay typed into its cell and ended with Enter.
    const QModelIndex cell = grid->model()->index(0, 1);
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto *editor = qobject_cast<QDoubleSpinBox *>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetInfo(-907)->Kilo(), 9.0);
    EXPECT_NE(zwerver->GetCheckSumNow(), zwerver->ChecksumStart());
    QApplication::processEvents();  // the window's refresh keeps the table's rows
    EXPECT_EQ(grid->currentIndex().row(), 1);

    // One spinner step up on the concentrate (the current row): 0.1 kg more.
    auto *spinner = control<TSpinButtons>(window, "Spinner2");
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_NEAR(zwerver->FeedList().GetInfo(-903)->Kilo(), 1.6, 1e-9);
    EXPECT_EQ(grid->model()->index(1, 1).data(Qt::EditRole).toDouble(), zwerver->FeedList().GetInfo(-903)->Kilo());
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join(" | ").toStdString();
}

// The pages' buttons this horse cannot use now are disabled and say why: no pasture feed
// chosen, no other feed list, no nutrient lines for the percent switch, no treatments yet.
TEST_F(HorseScreenPagesTest, ButtonsThatCannotWorkNowSayWhy)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsSelectFeeds");
    ASSERT_NE(window, nullptr);
    const std::pair<const char *, QString> expected[] = {
        {"btnBeite", horsetexts::KiesEerstWeidevoer},
        {"btnSelectOtherFeedlist", horsetexts::GeenAndereVoederlijsten},
    };
    for (const auto &[name, hint] : expected) {
        auto *button = control<QPushButton>(window, name);
        EXPECT_FALSE(button->isEnabled()) << name;
        EXPECT_EQ(button->toolTip(), hint) << name;
    }
    showPageChain(control<QWidget>(window, "tsForplan"), window);
    auto *toggle = control<QPushButton>(window, "btnToggleText_Percentage");
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_EQ(toggle->toolTip(), horsetexts::GeenAfwijkingenPerVoedingsstof);
    // The consultant's advice goes into no report of this model.
    for (const char *name : {"btnAddRationComments", "btnClear"}) {
        EXPECT_FALSE(control<QPushButton>(window, name)->isEnabled()) << name;
        EXPECT_EQ(control<QPushButton>(window, name)->toolTip(), windowtexts::NietBeschikbaar) << name;
    }
    showPageChain(control<QWidget>(window, "tsTreatments"), window);
    auto *sort = control<QPushButton>(window, "btnGenerateTree");
    EXPECT_FALSE(sort->isEnabled());
    EXPECT_EQ(sort->toolTip(), horsetexts::GeenBehandelingen);
    // The treatment register opens from here as from the first model's window.
    EXPECT_TRUE(control<QPushButton>(window, "btnEditTreatments")->isEnabled());
}

struct PregnancyCase {
    int monthsAgo;
    bool warned;
};

class HorseScreenPregnancyTest : public HorseScreenPagesTest, public ::testing::WithParamInterface<PregnancyCase> {};

TEST_P(HorseScreenPregnancyTest, AMareInHerLastThreeMonthsIsWarnedOnTheTrainingPage)
{
    zwerver->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acPregnant; });
    zwerver->EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
    zwerver->EditData([&](TAnimalData &data) {
        data.MatingDate = windowWorldNow().date().addMonths(-GetParam().monthsAgo).addDays(-5);
    });
    TfrmHorse *window = horseScreenPage(*m_env, "tsTrening", false);
    ASSERT_NE(window, nullptr);
    auto *warning = control<QLabel>(window, "lblAdvarselTreningDrektig");
    EXPECT_EQ(warning->isVisible(), GetParam().warned);
    if (GetParam().warned) {
        EXPECT_TRUE(warning->text().startsWith(QStringLiteral("Paard is in de laatste 3 maanden van de dracht")));
    }
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Zwerver  (Weide)")));
}

INSTANTIATE_TEST_SUITE_P(Months, HorseScreenPregnancyTest,
                         ::testing::Values(PregnancyCase{7, false}, PregnancyCase{8, true}));

TEST_F(HorseScreenPagesTest, TheMealSheetShowsTheRationsFeedsPerMealAndKeepsTheSplit)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsMealSheet");
    ASSERT_NE(window, nullptr);
    expectBuilt(control<QWidget>(window, "tsMealSheet"));
    const int meals = weide->NumberOfMeals();
    ASSERT_GT(meals, 0);
    auto *feeds = control<QTableView>(window, "otFeeds");
    auto *sheet = control<QTableView>(window, "otMealSheet");
    EXPECT_EQ(columnTexts(feeds, 0), QStringList({"Hooi", "Krachtvoer", "Mineralen"}));
    EXPECT_EQ(columnTexts(feeds, 2), QStringList({"   kg", "   kg", "    g"}));
    EXPECT_EQ(feeds->model()->index(2, 1).data().toString().trimmed(), QStringLiteral("50"));
    ASSERT_EQ(sheet->model()->columnCount(), meals);
    EXPECT_EQ(sheet->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Voedering 1"));
    EXPECT_EQ(control<QLabel>(window, "lblMealTimes")->text(), QStringLiteral("08:00\n12:00\n16:00\n20:00"));
    // The meal times are kept in the stable's window.
    expectNotOffered(window, "btnStableFeedingHours");

    // The hay (the first row) split evenly over the meals, into the horse's feed list.
    sheet->setCurrentIndex(sheet->model()->index(0, 0));
    click(window, "btnFordelLikt");
    const TFeedInfo *hay = zwerver->FeedList().GetInfo(-907);
    ASSERT_EQ(hay->Meals().size(), meals);
    // Stored with a point, whatever the language's decimal sign.
    for (const QString &meal : hay->Meals())
        EXPECT_EQ(meal.trimmed(), QString::number(8.0 / meals, 'f', 2));
    EXPECT_DOUBLE_EQ(hay->NotYetFed, 0);
    EXPECT_EQ(sheet->model()->index(0, 1).data(Qt::EditRole).toDouble(), 8.0 / meals);
    EXPECT_NE(zwerver->GetCheckSumNow(), zwerver->ChecksumStart());

    // The concentrate (now the active row) given wholly to the meal of the active column.
    sheet->setCurrentIndex(sheet->model()->index(1, 2));
    click(window, "btnGiResten");
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetInfo(-903)->TempMealAllocations[2], 1.5);

    click(window, "btnSave");
    std::unique_ptr<TStable> read = ReadStableFile(weide->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->FeedList().GetInfo(-907), nullptr);
    EXPECT_EQ(stored->FeedList().GetInfo(-907)->Meals(), hay->Meals());
    EXPECT_EQ(stored->FeedList().GetInfo(-903)->Meals().value(2).trimmed(), QStringLiteral("1.50"));
}

}  // namespace
}  // namespace havrion::test
