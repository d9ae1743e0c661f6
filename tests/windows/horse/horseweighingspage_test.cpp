#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QValueAxis>
#include <QXYSeries>

#include "foundation/analysearray.h"
#include "foundation/nationaltables.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/trainingrules.h"
#include "support/modalanswer.h"
#include "widgets/clicklabel.h"
#include "widgets/radiogroup.h"
#include "widgets/spinbuttons.h"
#include "widgets/trackbar.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion {
namespace {

using test::control;

// Whether the column of the slider's picture at the fraction of its width holds a pixel
// in the highlight colour (the band of its selection).
bool bandAt(QSlider *slider, double fraction)
{
    const QImage picture = slider->grab().toImage();
    const QRgb band = slider->palette().color(QPalette::Highlight).rgb();
    const int x = qRound(fraction * (picture.width() - 1));
    for (int y = 0; y < picture.height(); ++y)
        if (picture.pixel(x, y) == band)
            return true;
    return false;
}

class HorseWeighingsPageTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
    }
    THest *blesen() { return world().horse(QStringLiteral("Blesen")); }
    QChart *chart(QWidget *window) { return control<QChartView>(window, "VektGraf")->chart(); }
    double leftMax(QWidget *window)
    {
        const auto axes = chart(window)->axes(Qt::Vertical);
        return axes.isEmpty() ? 0 : static_cast<QValueAxis *>(axes.first())->max();
    }
    QStringList seriesNames(QWidget *window)
    {
        QStringList names;
        for (QAbstractSeries *s : chart(window)->series())
            names << s->name();
        return names;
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
};

TEST_F(HorseWeighingsPageTest, AnAdultsWeightTypedAsANewWeighingDrawsTheCurveAndChangesTheRequirement)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    ASSERT_EQ(horse->VektListe()->count(), 1);
    // One weighing: no curve for an adult yet.
    EXPECT_FALSE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    EXPECT_TRUE(control<QGroupBox>(window, "gbVektKorreksjon")->isVisible());
    horse->Beregnbehov();
    const double before = horse->Behov()->GetAnalyse(0);

    test::click(window, "btnAddVekt");
    // The new row stands after the active (last) one at 0 kg; the horse takes it with its weight.
    auto *grid = control<QTableView>(window, "otWeights");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(1, 1).data(Qt::EditRole).toDouble(), 0.0);
    EXPECT_EQ(horse->VektListe()->count(), 1);
    typeWeight(window, QStringLiteral("600"));
    ASSERT_EQ(horse->VektListe()->count(), 2);
    EXPECT_EQ(horse->VektListe()->GetLast()->Vekt(), 600.0);
    EXPECT_EQ(horse->Vekt(), 600.0);
    EXPECT_GT(horse->Behov()->GetAnalyse(0), before);

    auto *group = control<QGroupBox>(window, "grbVektgrafikk");
    EXPECT_TRUE(group->isVisible());
    EXPECT_EQ(group->title(), QStringLiteral("Curve voor lichaamsgewicht"));
    EXPECT_EQ(chart(window)->title(), QStringLiteral("Blesen"));
    EXPECT_DOUBLE_EQ(leftMax(window), 750);  // 1.25 x the highest
    EXPECT_EQ(seriesNames(window), QStringList{QStringLiteral("Series1")});
    // Two weighings and the flat end piece.
    EXPECT_EQ(static_cast<QXYSeries *>(chart(window)->series().first())->count(), 3);
}

// A click on the selected weight cell, then "550" typed: the first key opens the cell's editor
// and is its first digit; the editor the click opens after the double-click time is that one.
TEST_F(HorseWeighingsPageTest, TheFirstKeyTypedAfterAClickOnTheSelectedWeightCellCounts)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    auto *grid = control<QTableView>(window, "otWeights");
    const QModelIndex cell = grid->model()->index(grid->model()->rowCount() - 1, 1);
    ASSERT_EQ(grid->currentIndex(), cell);
    ASSERT_TRUE(grid->selectionModel()->isSelected(cell));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::keyClicks(grid, QStringLiteral("5"));
    QLineEdit *editor = nullptr;
    ASSERT_EVENTUALLY((editor = grid->findChild<QLineEdit *>(QStringLiteral("otWeightkgField"))) && editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("50"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(blesen()->VektListe()->GetLast()->Vekt(), 550.0);
}

struct OutOfRange {
    const char *typed;
    const char *message;
};

class WeighingRangeTest : public HorseWeighingsPageTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(WeighingRangeTest, AWeightOutsideTheBodyWeightRangeIsRefusedAndSaid)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    typeWeight(window, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(blesen()->VektListe()->GetLast()->Vekt(), 520.0);
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).contains(QString::fromLatin1(GetParam().message)))
        << messages().texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kilos, WeighingRangeTest,
                         ::testing::Values(OutOfRange{"-500", "Fout gewicht (min 2 kg)"},
                                           OutOfRange{"0", "Fout gewicht (min 2 kg)"},
                                           OutOfRange{"1700", "Fout gewicht (max 1600 kg)"}));

// How the user leaves the weight cell of a new weighing without typing a weight.
enum class LeaveNewWeighing { Enter, OtherCell, Escape };

struct LeftAtZero {
    const char *name;
    LeaveNewWeighing leave;
    bool refusalSaid;
};

void PrintTo(const LeftAtZero &c, std::ostream *os) { *os << c.name; }

class NewWeighingLeftAtZeroTest : public HorseWeighingsPageTest, public ::testing::WithParamInterface<LeftAtZero> {};

// A new weighing left at the 0 kg it starts with is refused: it is not kept, the horse's
// weight stays that of its last weighing and its requirement is not worked out for 0 kg.
TEST_P(NewWeighingLeftAtZeroTest, IsNotKeptAndNeverBecomesTheCurrentWeight)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    ASSERT_EQ(horse->VektListe()->count(), 1);
    horse->Beregnbehov();
    const double energy = horse->Behov()->GetAnalyse(0);
    messages().records.clear();

    QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
    QApplication::processEvents();
    auto *grid = control<QTableView>(window, "otWeights");
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("otWeightkgField"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(horse->Vekt(), 520.0);
    switch (GetParam().leave) {
    case LeaveNewWeighing::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
    case LeaveNewWeighing::OtherCell: grid->setCurrentIndex(grid->model()->index(0, 0)); break;
    case LeaveNewWeighing::Escape: QTest::keyClick(editor, Qt::Key_Escape); break;
    }
    QApplication::processEvents();

    // Enter ends the edit once the editor has handled the key.
    EXPECT_EQ_EVENTUALLY(grid->model()->rowCount(), 1);
    EXPECT_EQ(horse->VektListe()->count(), 1);
    EXPECT_EQ(horse->Vekt(), 520.0);
    EXPECT_DOUBLE_EQ(horse->Behov()->GetAnalyse(0), energy);
    EXPECT_EQ(messages().texts(QStringLiteral("warning")),
              GetParam().refusalSaid ? QStringList{QStringLiteral("Fout gewicht (min 2 kg)")} : QStringList{})
        << messages().texts().join(QLatin1Char('|')).toStdString();
    // Saved, the horse file holds the one weighing.
    test::click(window, "btnSaveBodyWeights");
    std::unique_ptr<THest> stored = LoadHorseFile(horse->Hestedir() + horse->HorseObjectFilename()).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->VektListe()->count(), 1);
    EXPECT_EQ(stored->Vekt(), 520.0);
}

INSTANTIATE_TEST_SUITE_P(Leaving, NewWeighingLeftAtZeroTest,
                         ::testing::Values(LeftAtZero{"Enter", LeaveNewWeighing::Enter, true},
                                           LeftAtZero{"AnotherCell", LeaveNewWeighing::OtherCell, true},
                                           LeftAtZero{"Escape", LeaveNewWeighing::Escape, false}),
                         [](const ::testing::TestParamInfo<LeftAtZero> &info) { return std::string(info.param.name); });

struct FoalWeight {
    const char *typed;
    double kg;
};

class FoalWeighingTest : public HorseWeighingsPageTest, public ::testing::WithParamInterface<FoalWeight> {};

// A foal's weighing below the adult range is taken: the birth weighing the program gives
// a foal of a 485 kg horse, a pony foal's.
TEST_P(FoalWeighingTest, AFoalsWeightIsTakenWithoutAWord)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    messages().records.clear();
    typeWeight(window, QString::fromLatin1(GetParam().typed));
    EXPECT_DOUBLE_EQ(blesen()->VektListe()->GetLast()->Vekt(), GetParam().kg);
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).isEmpty())
        << messages().texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kilos, FoalWeighingTest,
                         ::testing::Values(FoalWeight{"48,5", 48.5}, FoalWeight{"18", 18.0}, FoalWeight{"2", 2.0}));

TEST_F(HorseWeighingsPageTest, DeletingWithoutWeighingsIsSaidAndSortingPutsTheListInDateOrder)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    horse->VektListe()->Add(QDate(2026, 1, 5), 505);
    control<QTabWidget>(window, "pcHest")
        ->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("tsHesteInformasjon")));
    test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
    EXPECT_TRUE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    test::click(window, "btnSorter");
    EXPECT_EQ(horse->VektListe()->GetVekt(0)->Vekt(), 505.0);
    auto *grid = control<QTableView>(window, "otWeights");
    grid->setCurrentIndex(grid->model()->index(0, 1));
    test::click(window, "btnDeleteWeight");
    grid->setCurrentIndex(grid->model()->index(0, 1));
    test::click(window, "btnDeleteWeight");
    EXPECT_EQ(horse->VektListe()->count(), 0);
    EXPECT_FALSE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    test::click(window, "btnDeleteWeight");
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).contains(QStringLiteral("Geen gegevens om te wissen")));
}

TEST_F(HorseWeighingsPageTest, EnterGoesFromTheDateToTheWeightAndOnToTheNextRowsDate)
{
    THest *horse = blesen();
    horse->VektListe()->Insert(0, QDate(2026, 6, 1), 500);
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    auto *grid = control<QTableView>(window, "otWeights");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    const auto enter = [&] {
        QTest::keyClick(grid, Qt::Key_Return);
        QApplication::processEvents();
        return qMakePair(grid->currentIndex().row(), grid->currentIndex().column());
    };
    EXPECT_EQ(enter(), qMakePair(0, 1));
    EXPECT_EQ(enter(), qMakePair(1, 0));
    EXPECT_EQ(enter(), qMakePair(1, 1));
    EXPECT_EQ(enter(), qMakePair(0, 0));
    // A weight typed and ended with Enter leads to the next row's date.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    typeWeight(window, QStringLiteral("510"));
    EXPECT_EQ(horse->VektListe()->GetVekt(0)->Vekt(), 510.0);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 0));
}

TEST_F(HorseWeighingsPageTest, TheCorrectionTrackBarSetsTheMaintenanceFraction)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    auto *meter = control<TTrackBar>(window, "TurboMeter");
    EXPECT_EQ(meter->value(), 0);
    meter->setValue(-10);
    EXPECT_DOUBLE_EQ(blesen()->VedlikeholdsTurbo(), -0.1);
    // The band runs from the position to 0: -3 lies in it, -25 does not.
    EXPECT_EQ(qMakePair(meter->selectionStart(), meter->selectionEnd()), qMakePair(-10, 0));
    EXPECT_TRUE(bandAt(meter, 0.47));
    EXPECT_FALSE(bandAt(meter, 0.25));
    meter->setValue(20);
    EXPECT_TRUE(bandAt(meter, 0.6));
    EXPECT_FALSE(bandAt(meter, 0.45));
    meter->setValue(-10);
    EXPECT_EQ(control<QLabel>(window, "lblAktuellTurbo")->text(), QStringLiteral("-10%"));
    emit control<TSpinButtons>(window, "weightCorrectionSpinner")->upClicked();
    EXPECT_DOUBLE_EQ(blesen()->VedlikeholdsTurbo(), -0.09);
    emit control<TClickLabel>(window, "lblKorr0")->clicked();
    EXPECT_EQ(blesen()->VedlikeholdsTurbo(), 0.0);
}

TEST_F(HorseWeighingsPageTest, TheReportWritesTheChartPicturesAndShowsTheReport)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    horse->VektListe()->Insert(0, QDate(2026, 6, 1), 500);
    test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsHesteInformasjon")), window);
    test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
    ASSERT_TRUE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    test::click(window, "btnVisVektRapport");
    const QString base = horse->Hestedir() + QStringLiteral("Blesen_Lich.gewicht");
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral(".jpg")));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral(".bmp")));
    EXPECT_TRUE(QImage(base + QStringLiteral(".jpg")).width() > 0);
    EXPECT_TRUE(control<QWidget>(window, "paBodyWeight")->isVisible());
    EXPECT_FALSE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    EXPECT_EQ(control<QPushButton>(window, "btnVisVektRapport")->text(), QStringLiteral("Verberg rapport"));
    EXPECT_TRUE(control<QPushButton>(window, "btnPrintBodyWeights")->isEnabled());
    test::click(window, "btnVisVektRapport");
    EXPECT_FALSE(control<QWidget>(window, "paBodyWeight")->isVisible());
    EXPECT_TRUE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
}

TEST_F(HorseWeighingsPageTest, TheChestGirthHelpEstimatesAndCalculates)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsVekt");
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    test::click(window, "btnShowWeightHelp");
    EXPECT_TRUE(control<QGroupBox>(window, "gbWeightHelp")->isVisible());
    // The breed row offers the national breeds under its label; a horse without a breed
    // has none chosen.
    auto *breeds = control<QComboBox>(window, "cbBreedWeights");
    EXPECT_TRUE(breeds->isVisible());
    EXPECT_TRUE(control<QLabel>(window, "lblBreedWeights")->isVisible());
    EXPECT_EQ(breeds->count(), nationalTables().BreedWeights.size());
    EXPECT_GT(breeds->count(), 0);
    EXPECT_EQ(breeds->currentIndex(), -1);
    auto *girth = control<QLineEdit>(window, "nfChestGirth");
    EXPECT_EQ(girth->text().toInt(), horse->EstimerBrystmal(520));
    girth->setText(QStringLiteral("40"));
    test::click(window, "btnCalculate");
    EXPECT_TRUE(messages()
                    .texts(QStringLiteral("warning"))
                    .contains(QStringLiteral("Borstomvang....Moet binnen de interval liggen 64 - 360 cm")));
    EXPECT_EQ(horse->brystmal(), 40);
    EXPECT_EQ(horse->VektListe()->GetLast()->Vekt(), 520.0);
    girth->setText(QStringLiteral("190"));
    test::click(window, "btnCalculate");
    EXPECT_DOUBLE_EQ(horse->VektListe()->GetLast()->Vekt(), horse->BeregnKroppsVekt());
    test::click(window, "btnWeightHelpClose");
    EXPECT_FALSE(control<QGroupBox>(window, "gbWeightHelp")->isVisible());
}

TEST_F(HorseWeighingsPageTest, AYoungHorseWithOneWeighingShowsTheGrowthBand)
{
    TfrmHorseInfo *window = test::horseDefinitionAs(*m_env, -1, int(TDyreKategori::Ungdyr));
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    ASSERT_EQ(horse->Kategori(), TDyreKategori::Ungdyr);
    horse->VektListe()->Clear();
    horse->VektListe()->Add(horse->Fodselsdato(), 58);
    test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
    EXPECT_TRUE(control<QGroupBox>(window, "grbVektgrafikk")->isVisible());
    EXPECT_TRUE(control<QGroupBox>(window, "grbVektgrafikk")->title().startsWith(QStringLiteral("Groeicurve")));
    EXPECT_FALSE(control<QGroupBox>(window, "gbVektKorreksjon")->isVisible());
    EXPECT_EQ(seriesNames(window), (QStringList{QStringLiteral("Series2"), QStringLiteral("Series3"),
                                                QStringLiteral("Series1"), QStringLiteral("Series6")}));
    EXPECT_DOUBLE_EQ(leftMax(window), qRound(horse->ForventetVoksenvekt() * 4 / 35) * 10.0);
}

TEST_F(HorseWeighingsPageTest, TheYoungHorseDialogKeepsANegativeAdultWeightOut)
{
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(window, nullptr);
    bool refused = false;
    test::answerNextModal(
        [&](QWidget *modal) {
            auto *dialog = static_cast<TfrmDefYoungHorse *>(modal);
            control<QSlider>(dialog, "tbAge")->setValue(9);
            control<QLineEdit>(dialog, "edAdultWeight")->setText(QStringLiteral("-500"));
            control<QPushButton>(dialog, "btnOK")->click();
            refused = dialog->isVisible();
            control<QLineEdit>(dialog, "edAdultWeight")->setText(QStringLiteral("550"));
            control<QPushButton>(dialog, "btnOK")->click();
        },
        QStringLiteral("frmDefYoungHorse"));
    control<TRadioGroup>(window, "rgHestetype")->setItemIndex(int(TDyreKategori::Ungdyr));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).contains(QStringLiteral("Fout gewicht (min 50 kg)")));
    EXPECT_DOUBLE_EQ(blesen()->ForventetVoksenvekt(), 550);
}

// ---- Training page --------------------------------------------------------------------------------

class HorseTrainingPageTest : public HorseWeighingsPageTest {
protected:
    TfrmHorseInfo *trainingPage(int sex, TDyreKategori category)
    {
        TfrmHorseInfo *window = test::horseDefinitionAs(*m_env, sex, int(category));
        if (window)
            test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsTrening")), window);
        return window;
    }
};

TEST_F(HorseTrainingPageTest, TheZeroLabelGivesTheTrackBarsMinimum)
{
    TfrmHorseInfo *window = trainingPage(-1, TDyreKategori::Trening);
    ASSERT_NE(window, nullptr);
    emit control<TClickLabel>(window, "lblModerat")->clicked();
    EXPECT_DOUBLE_EQ(blesen()->TreningsMengde(), 0.5);
    // The band runs from the start to the position.
    auto *bar = control<TTrackBar>(window, "tbTreningsMengde");
    EXPECT_EQ(bar->selectionEnd(), 50);
    EXPECT_TRUE(bandAt(bar, 0.2));
    EXPECT_FALSE(bandAt(bar, 0.6));
    const QString moderate = control<QLabel>(window, "lblEnergiBehov")->text();
    EXPECT_TRUE(moderate.contains(CategoryName(1))) << moderate.toStdString();
    emit control<TClickLabel>(window, "lbl0")->clicked();
    EXPECT_EQ(control<QSlider>(window, "tbTreningsMengde")->value(), 1);
    EXPECT_DOUBLE_EQ(blesen()->TreningsMengde(), 0.01);
    EXPECT_NE(control<QLabel>(window, "lblEnergiBehov")->text(), moderate);
    EXPECT_FALSE(control<QLabel>(window, "lblRasjonsEnergi")->text().isEmpty());
}

TEST_F(HorseTrainingPageTest, SessionsSetTheTrainingAmountAndTheLastOneDeletedLeavesNone)
{
    TfrmHorseInfo *window = trainingPage(-1, TDyreKategori::Trening);
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    control<QLineEdit>(window, "edSessionName")->setText(QStringLiteral("Draf"));
    control<QSpinBox>(window, "nfMinutes")->setValue(40);
    control<QComboBox>(window, "cbSpeed")->setCurrentIndex(6);
    control<QComboBox>(window, "cbWeightPerson")->setCurrentIndex(5);
    test::click(window, "btnAddSession");
    ASSERT_EQ(horse->slTreningsSessions().size(), 1);
    const int total = qRound(horse->Vekt()) + 70 + 20;
    EXPECT_TRUE(horse->slTreningsSessions().first().startsWith(QStringLiteral("%1:40:300:->Draf: 40min, ").arg(total)));
    const double energy = horse->TrainingEnergyRequirement(total, 40, 300);
    EXPECT_NEAR(horse->TreningsMengde(), energy + 0.05, 1e-12);
    auto *program = control<QListWidget>(window, "lbTreningsProgram");
    ASSERT_EQ(program->count(), 1);
    EXPECT_EQ(program->item(0)->text(), SessionDisplayText(horse->slTreningsSessions().first()));
    EXPECT_TRUE(control<QLabel>(window, "lblTotalExerciseenergy")->text().startsWith(QStringLiteral("Totalenergi = ")));
    program->setCurrentRow(0);
    test::click(window, "btnDeleteSession");
    EXPECT_TRUE(horse->slTreningsSessions().isEmpty());
    EXPECT_EQ(program->count(), 0);
    EXPECT_EQ(horse->TreningsMengde(), 0.0);
}

struct WarningCase {
    int position;
    bool visible;
    const char *colour;
};

class PregnancyWarningPageTest : public HorseTrainingPageTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(PregnancyWarningPageTest, AMareLateInPregnancyIsWarnedOfTraining)
{
    TfrmHorseInfo *window = trainingPage(int(TKjonn::Hunn), TDyreKategori::Drektig);
    ASSERT_NE(window, nullptr);
    THest *horse = blesen();
    const QDate mating = clock().today().addMonths(-8).addDays(-5);
    control<QDateEdit>(window, "dtpBedekkingsDato")->setDate(mating);
    horse->SetParringsDato(mating);
    control<QSlider>(window, "tbTreningsMengde")->setValue(50);
    control<QSlider>(window, "tbTreningsMengde")->setValue(GetParam().position);
    ASSERT_EQ(horse->ParringsDato(), mating);
    auto *warning = control<QLabel>(window, "lblAdvarselTreningDrektig");
    EXPECT_EQ(warning->isVisible(), GetParam().visible);
    if (GetParam().visible) {
        EXPECT_TRUE(warning->styleSheet().contains(QLatin1String(GetParam().colour)));
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, PregnancyWarningPageTest,
                         ::testing::Values(WarningCase{20, true, "green"}, WarningCase{30, true, "red"},
                                           WarningCase{1, false, ""}));

}  // namespace
}  // namespace havrion
