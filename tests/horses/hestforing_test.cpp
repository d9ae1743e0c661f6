#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "horses/grovforvalg.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/horsetexts.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

const QDate kToday(2026, 6, 1);

TFor *makeFeed(const QString &name, int category, double kg, double dm = 88, bool selected = true)
{
    auto *f = new TFor;
    f->SetFornavn(name);
    f->SetFortype(category);
    f->SetTorrStoff(dm);
    f->SetValgt(selected);
    f->SetTildeltKg(kg);
    return f;
}

// A 500 kg adult horse: minimum roughage 5 kg DM, maximum intake 12.5 kg DM.
class HestForingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        setClock(&m_clock);
        registerHorseClasses();
        SetGlobalEPObject(nullptr);
        h.VektListe()->Add(kToday, 500);
        h.SetFodselsdato(kToday.addYears(-8));
    }
    void TearDown() override { setClock(nullptr); }

    TFor *add(const QString &name, int category, double kg, double dm = 88, bool selected = true)
    {
        TFor *f = makeFeed(name, category, kg, dm, selected);
        h.ForListe()->Add(f);
        return f;
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    THest h;
};

// ---- Amounts and spinner -----------------------------------------------------------

TEST(AllocationAmounts, SupplementGramsRoundTripThroughTheCell)
{
    std::unique_ptr<TFor> minerals(makeFeed(QStringLiteral("Mineralen"), 9, 0));
    ASSERT_TRUE(LagreMengdeFraCelle(*minerals, 250));
    EXPECT_DOUBLE_EQ(minerals->TildeltKg(), 0.25);
    EXPECT_DOUBLE_EQ(MengdeICelle(*minerals), 250);
    EXPECT_EQ(MengdeEnhet(*minerals), QStringLiteral("  g"));

    std::unique_ptr<TFor> hay(makeFeed(QStringLiteral("Hooi"), 1, 0));
    ASSERT_TRUE(LagreMengdeFraCelle(*hay, 7.5));
    EXPECT_DOUBLE_EQ(hay->TildeltKg(), 7.5);
    EXPECT_DOUBLE_EQ(MengdeICelle(*hay), 7.5);
    EXPECT_EQ(MengdeEnhet(*hay), QStringLiteral(" kg"));
}

TEST(AllocationAmounts, NegativeOrOversizedOrNonNumbersAreRefused)
{
    std::unique_ptr<TFor> hay(makeFeed(QStringLiteral("Hooi"), 1, 3));
    for (double typed : {-0.01, 10000.0, std::nan(""), double(INFINITY)}) {
        EXPECT_FALSE(LagreMengdeFraCelle(*hay, typed)) << typed;
        EXPECT_DOUBLE_EQ(hay->TildeltKg(), 3) << typed;
    }
}

struct StepCase {
    int category;
    double kg;
    bool up;
    double expected;
};

class SpinnerSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinnerSteps, StepByGroupAndNeverBelowZero)
{
    const StepCase c = GetParam();
    TForListe list;
    TFor *f = makeFeed(QStringLiteral("x"), c.category, c.kg, 88, false);
    list.Add(f);
    SpinnerStep(list, *f, c.up);
    EXPECT_NEAR(f->TildeltKg(), c.expected, 1e-12);
    EXPECT_GE(f->TildeltKg(), 0.0);
    EXPECT_TRUE(f->Valgt());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SpinnerSteps,
    ::testing::Values(StepCase{1, 0.2, false, 0.0},  // hay: 0.25 a step
                      StepCase{1, 0.3, false, 0.05}, StepCase{1, 0.25, false, 0.0}, StepCase{1, 0.0, true, 0.25},
                      StepCase{8, 0.05, false, 0.0},                                    // concentrate: 0.1
                      StepCase{8, 1.0, true, 1.1}, StepCase{9, 0.003, false, 0.0},      // supplement: 0.005
                      StepCase{9, 0.1, true, 0.105}, StepCase{11, 1.0, false, 0.75}));  // any other: 0.25

TEST(AllocationAmounts, ManySmallStepsDoNotDrift)
{
    double kg = 0;
    for (int i = 0; i < 200; ++i)
        kg = SpinnerNyMengde(kg, 0.005, true);
    EXPECT_DOUBLE_EQ(kg, 1.0);
    for (int i = 0; i < 200; ++i)
        kg = SpinnerNyMengde(kg, 0.005, false);
    EXPECT_EQ(kg, 0.0);
}

// ---- Dry-matter check ------------------------------------------------------------------

struct BarCase {
    double v;
    QColor colour;
};

class DMBarColours : public ::testing::TestWithParam<BarCase> {};

TEST_P(DMBarColours, OneBarColouredByTheIntake)
{
    const auto bar = DMBarSegments(GetParam().v, 2.5);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].colour, GetParam().colour) << GetParam().v;
    EXPECT_DOUBLE_EQ(bar[0].to, GetParam().v);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, DMBarColours,
                         ::testing::Values(BarCase{0.9, QColor(Qt::red)}, BarCase{1.0, QColor(Qt::darkGreen)},
                                           BarCase{1.2, QColor(Qt::yellow)}, BarCase{1.5, QColor(Qt::darkGreen)},
                                           BarCase{2.0, QColor(Qt::darkGreen)}));

TEST(DMBar, AboveTheMaximumGreenUpToItAndRedBeyond)
{
    const auto bar = DMBarSegments(3.0, 2.5);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].colour, QColor(Qt::darkGreen));
    EXPECT_DOUBLE_EQ(bar[0].to, 2.5);
    EXPECT_EQ(bar[1].colour, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(bar[1].from, 2.5);
    EXPECT_DOUBLE_EQ(bar[1].to, 3.0);
}

TEST(DMBar, DrawnBarShowsTheColourAtItsPlace)
{
    QImage image(400, 60, QImage::Format_RGB32);
    // 1.2 kg per 100 kg: yellow from 0 to 120 pixels.
    DrawDMAllocation(image, BeregnDMAllocation(6, 5, 500, 12.5, 5), 60);
    auto yellowIn = [&image](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(x, y)) == QColor(Qt::yellow))
                return true;
        return false;
    };
    EXPECT_TRUE(yellowIn(60));
    EXPECT_FALSE(yellowIn(130));
}

struct StatusCase {
    double totalDM, roughageDM;
    const char *status;
    const char *advice;
};

class DMStatus : public ::testing::TestWithParam<StatusCase> {};

// Weight 500, maximum intake 12.5 kg (m = 2.5), minimum roughage 5 kg.
TEST_P(DMStatus, StatusAndAdviceByIntakeAndRoughage)
{
    const StatusCase c = GetParam();
    const DMAllocation d = BeregnDMAllocation(c.totalDM, c.roughageDM, 500, 12.5, 5);
    EXPECT_EQ(d.status, QString::fromUtf8(c.status));
    EXPECT_EQ(d.advice, QString::fromUtf8(c.advice));
    EXPECT_TRUE(d.text.contains(QStringLiteral("Status: ") + d.status));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DMStatus,
    ::testing::Values(
        StatusCase{4, 4, "Rantsoen hoeveelheid te laag.", "Geef meer voer!!"},
        StatusCase{6, 5, "Ds en ruwvoer hoeveelheden OK.", "Pas energie en voedingsstoffen toewijzingen."},
        StatusCase{6, 4, "Ds-bedrag OK. Te weinig ruwvoer.", "Geef meer ruwvoer!"},
        StatusCase{10, 6, "Ds en ruwvoer bedragen in optimale bereik.", "Pas energie en voedingsstoffen toewijzingen."},
        StatusCase{10, 4, "Ds-bedrag OK. Te weinig ruwvoer.", "Geef meer ruwvoer. Verminder krachtvoer."},
        StatusCase{14, 13, "Rantsoen heeft meer ruwvoer dan zal het paard te eten.",
                   "Geef minder voer. Pas energie en voedingsstoffen toewijzingen."},
        StatusCase{12.5, 8, "Ds-hoeveelheid te groot. Ruwvoer hoeveelheid OK.",
                   "Verminder krachtvoer! Pas energie en voedingsstoffen toewijzingen."}));

TEST(DMStatusGuards, NoWeightGivesZeroNotInfinity)
{
    const DMAllocation d = BeregnDMAllocation(6, 5, 0, 0, 0);
    EXPECT_EQ(d.v, 0.0);
    EXPECT_EQ(d.m, 0.0);
    EXPECT_FALSE(d.text.contains(QStringLiteral("inf")));
    EXPECT_FALSE(d.text.contains(QStringLiteral("nan")));
    EXPECT_EQ(d.status, QStringLiteral("Rantsoen hoeveelheid te laag."));
}

// ---- Ration profile ----------------------------------------------------------------------

TEST(RationProfileRules, RoughageExactlyAtTheMinimumIsAcceptableInBlack)
{
    bool warning = true;
    EXPECT_EQ(RoughageVerdict(5.0, 5.0, 12.5, &warning), QStringLiteral("Hoeveelheid ruwvoer acceptabel"));
    EXPECT_FALSE(warning);
    EXPECT_EQ(RoughageVerdict(4.99, 5.0, 12.5, &warning), QStringLiteral("Niet genoeg ruwvoer. Verhoog hoeveelheid!"));
    EXPECT_TRUE(warning);
    EXPECT_EQ(RoughageVerdict(12.6, 5.0, 12.5, &warning), QStringLiteral("Teveel ruwvoer. Verlaag hoeveelheid!"));
    EXPECT_TRUE(warning);
}

TEST(RationProfileRules, ConcentrateSliceOnlyAboveATenthOfAPercent)
{
    // 0.1 % of 100 kg is left out; 0.11 % is shown.
    auto slices = DietPieSlices(100, 99.9, 0.1, 0, 31);
    ASSERT_EQ(slices.size(), 1u);
    EXPECT_EQ(slices[0].label, QStringLiteral("Ruwvoer"));
    slices = DietPieSlices(100, 99.89, 0.11, 0, 31);
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[1].label, QStringLiteral("Krachtvoer,\rGraan"));
    EXPECT_EQ(slices[1].colour, QColor(Qt::yellow));
    EXPECT_EQ(DietPieSlices(100, 99.89, 0.11, 0, 33)[1].label, QStringLiteral("A. concentré composé,\rGraan"));
    // Supplements from above 0.05 %.
    EXPECT_EQ(DietPieSlices(100, 99.95, 0, 0.05, 31).size(), 1u);
    EXPECT_EQ(DietPieSlices(100, 99.94, 0, 0.06, 31).size(), 2u);
    EXPECT_TRUE(DietPieSlices(0, 0, 0, 0, 31).empty());
}

TEST_F(HestForingTest, ProfileOfAFeedWithoutDryMatterKeepsNoVerdict)
{
    add(QStringLiteral("Water"), 1, 5, 0);
    const RationProfile p = BeregnRationProfile(h);
    EXPECT_TRUE(p.visible);
    EXPECT_FALSE(p.hasDryMatter);
    EXPECT_TRUE(p.slices.empty());
    const DMAllocation d = BeregnDMAllocation(h);
    EXPECT_EQ(d.v, 0.0);
}

TEST_F(HestForingTest, ProfileOfARationSumsOnlySelectedFeeds)
{
    add(QStringLiteral("Hooi"), 1, 10, 80);           // 8 kg DM roughage
    add(QStringLiteral("Haver"), 8, 2, 90);           // 1.8 kg DM concentrate
    add(QStringLiteral("Brokken"), 3, 5, 90, false);  // not selected
    const RationProfile p = BeregnRationProfile(h);
    ASSERT_TRUE(p.hasDryMatter);
    EXPECT_EQ(p.verdict, QStringLiteral("Hoeveelheid ruwvoer acceptabel"));
    ASSERT_EQ(p.slices.size(), 2u);
    EXPECT_NEAR(p.slices[0].percent, 8 * 100 / 9.8, 1e-9);
    EXPECT_NEAR(p.slices[1].percent, 1.8 * 100 / 9.8, 1e-9);
}

// ---- Nutrient ratios -----------------------------------------------------------------------

TEST_F(HestForingTest, RatioLinesOnlyForDivisorsAboveZero)
{
    h.Resultat()->SetAnalyse(0, 0);
    h.Resultat()->SetAnalyse(3, 30);
    h.Resultat()->SetAnalyse(4, 20);
    h.Resultat()->SetAnalyse(9, 0);
    QStringList lines = NutrientRatioLines(h);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(NationalNutrientName(3) + QLatin1Char('/') + NationalNutrientName(4)));
    EXPECT_TRUE(lines[0].trimmed().endsWith(QStringLiteral("1,50")) ||
                lines[0].trimmed().endsWith(QStringLiteral("1.50")))
        << lines[0].toStdString();
    h.Resultat()->SetAnalyse(0, 20);
    h.Resultat()->SetAnalyse(1, 600);
    h.Resultat()->SetAnalyse(9, 2);
    lines = NutrientRatioLines(h);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" g/") + NationalNutrientUnit(0)));
}

// ---- Pasture -------------------------------------------------------------------------------

// ---- Training energy bar --------------------------------------------------------------------

struct EnergyBarCase {
    double requirement, energy, roughageDM, totalDM;
    bool drawn, over;
    double share, greenTo, yellowTo;
};

class TrainingEnergyBars : public ::testing::TestWithParam<EnergyBarCase> {};

TEST_P(TrainingEnergyBars, CoverageSplitIntoRoughageAndTheRest)
{
    const EnergyBarCase &c = GetParam();
    const TrainingEnergyBar b = BeregnTrainingEnergyBar(c.requirement, c.energy, c.roughageDM, c.totalDM, 0.5);
    EXPECT_EQ(b.drawn, c.drawn);
    EXPECT_EQ(b.over, c.over);
    EXPECT_DOUBLE_EQ(b.roughageShare, c.share);
    EXPECT_DOUBLE_EQ(b.greenTo, c.greenTo);
    EXPECT_DOUBLE_EQ(b.yellowTo, c.yellowTo);
}

INSTANTIATE_TEST_SUITE_P(
    Coverage, TrainingEnergyBars,
    ::testing::Values(EnergyBarCase{100, 100, 6, 8, true, false, 75, 75, 100},    // all covered
                      EnergyBarCase{100, 50, 4, 8, true, false, 50, 25, 50},      // half covered
                      EnergyBarCase{100, 125, 8, 8, true, false, 100, 125, 125},  // just below the limit
                      EnergyBarCase{100, 126, 4, 8, true, true, 50, 0, 126},      // one red bar
                      EnergyBarCase{100, 80, 0, 0, true, false, 0, 0, 80},        // no dry matter: no roughage
                      EnergyBarCase{0, 80, 4, 8, false, false, 50, 0, 0}));       // no requirement: empty

TEST(TrainingEnergyBar, DrawnGreenThenYellowUpToTheCoverageAndTheLineAt100)
{
    QImage image(500, 50, QImage::Format_RGB32);
    // 100 % lies at 400 pixels; the roughage gives half of it.
    DrawTrainingEnergyBar(image, BeregnTrainingEnergyBar(100, 100, 4, 8, 0), 50);
    auto colourIn = [&image](int x, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(x, y)) == colour)
                return true;
        return false;
    };
    EXPECT_TRUE(colourIn(100, QColor(Qt::darkGreen)));
    EXPECT_FALSE(colourIn(100, QColor(Qt::yellow)));
    EXPECT_TRUE(colourIn(300, QColor(Qt::yellow)));
    EXPECT_FALSE(colourIn(300, QColor(Qt::darkGreen)));
    EXPECT_TRUE(colourIn(400, QColor(Qt::red)));
    EXPECT_FALSE(colourIn(450, QColor(Qt::yellow)));

    // Nothing required: no bar, only the line.
    DrawTrainingEnergyBar(image, BeregnTrainingEnergyBar(0, 100, 4, 8, 0), 50);
    EXPECT_FALSE(colourIn(100, QColor(Qt::darkGreen)));
    EXPECT_FALSE(colourIn(300, QColor(Qt::yellow)));
}

TEST_F(HestForingTest, TrainingEnergyBarOfTheHorseWithItsLabelAndLegend)
{
    const test::LocaleScope english{QLocale::c()};  // the label is written with "."
    add(QStringLiteral("Hooi"), 6, 8, 85);
    add(QStringLiteral("Haver"), 7, 2, 88);
    add(QStringLiteral("Oud hooi"), 6, 3, 85, false);  // not selected: not in the ration
    h.SetTreningsMengde(0.5);
    h.Behov()->SetAnalyse(0, 80);
    h.Resultat()->SetAnalyse(0, 60);
    const TrainingEnergyBar b = BeregnTrainingEnergyBar(h);
    ASSERT_TRUE(b.drawn);
    const double share = 8 * 0.85 * 100 / (8 * 0.85 + 2 * 0.88);
    EXPECT_NEAR(b.roughageShare, share, 1e-9);
    EXPECT_NEAR(b.greenTo, 0.75 * share, 1e-9);
    EXPECT_DOUBLE_EQ(b.yellowTo, 75.0);
    EXPECT_EQ(b.label, QStringLiteral("Behoefte: 1.50 * ") + CategoryName(1));
    EXPECT_TRUE(b.hint.startsWith(QStringLiteral("Groen : Ruwvoer (")));
    EXPECT_TRUE(b.hint.endsWith(QStringLiteral("%), Geel : Krachtvoer")));
}

TEST(PastureRules, AbundanceItemsAndFactors)
{
    EXPECT_EQ(BeiteValgForFaktor(1.0), 0);
    EXPECT_EQ(BeiteValgForFaktor(0.7), 1);
    EXPECT_EQ(BeiteValgForFaktor(0.5), 2);
    EXPECT_EQ(BeiteValgForFaktor(0.3), 2);
    EXPECT_DOUBLE_EQ(BeiteFaktorForValg(0), 1.0);
    EXPECT_DOUBLE_EQ(BeiteFaktorForValg(1), 0.7);
    EXPECT_DOUBLE_EQ(BeiteFaktorForValg(2), 0.5);
}

TEST(PastureRules, FreshWeightFromDryMatterIntake)
{
    EXPECT_DOUBLE_EQ(BeiteFerskvekt(5, 20), 25);
    EXPECT_EQ(BeiteFerskvekt(5, 0), 0.0);
}

TEST_F(HestForingTest, PastureIntakeLabelsAndTheGrassAmount)
{
    // 3 hours of plenty for 500 kg: 3 kg dry matter, 15 kg fresh at 20 %.
    h.SetTimerBeiting(3);
    h.SetBeiteinntaksfaktor(1.0);
    TForListe shown;
    TFor *grass = makeFeed(QStringLiteral("Weidegras"), 10, 0, 20);
    shown.Add(grass);
    const PastureIntake intake = ShowPastureIntake(h, &shown);
    EXPECT_DOUBLE_EQ(grass->TildeltKg(), 15);
    EXPECT_TRUE(intake.freshText.startsWith(QStringLiteral("Weidegras: ")));
    EXPECT_TRUE(intake.freshText.contains(QStringLiteral("15")));
    EXPECT_TRUE(intake.dmText.startsWith(QStringLiteral("Droge stof: ")));

    grass->SetValgt(false);
    const PastureIntake none = ShowPastureIntake(h, &shown);
    EXPECT_EQ(none.dmText, QStringLiteral("Selecteer weidegras!"));
    EXPECT_TRUE(none.freshText.isEmpty());
    EXPECT_EQ(ShowPastureIntake(h, nullptr).dmText, QStringLiteral("Selecteer weidegras!"));
}

TEST_F(HestForingTest, PastureCutToNothingWhenTheRestFillsTheMaximum)
{
    h.SetTimerBeiting(10);
    TFor *grass = add(QStringLiteral("Weidegras"), 10, 0, 20);
    add(QStringLiteral("Hooi"), 1, 12, 85);  // 10.2 kg DM
    add(QStringLiteral("Haver"), 8, 4, 90);  // 3.6 kg DM, 0.7 x = 2.52
    JusterBeiteInntak(h);
    EXPECT_EQ(grass->TildeltKg(), 0.0);
}

TEST_F(HestForingTest, PastureCutToTheRoomLeft)
{
    h.SetTimerBeiting(24);
    TFor *grass = add(QStringLiteral("Weidegras"), 10, 0, 20);
    add(QStringLiteral("Hooi"), 1, 10, 85);  // 8.5 kg DM; max 12.5 -> 4 kg DM room
    JusterBeiteInntak(h);
    EXPECT_NEAR(grass->TildeltKg(), 4 * 100 / 20.0, 1e-9);
}

TEST_F(HestForingTest, NoGrazingHoursLeaveThePastureAmount)
{
    h.SetTimerBeiting(0);
    TFor *grass = add(QStringLiteral("Weidegras"), 10, 7, 20);
    JusterBeiteInntak(h);
    EXPECT_DOUBLE_EQ(grass->TildeltKg(), 7);
}

// ---- Roughage amount -----------------------------------------------------------------------

TEST(RoughageAmount, NextWholeOrHalfKilo)
{
    // x = min x 1.1 x 100 / dm; dm 110 makes x = min.
    EXPECT_DOUBLE_EQ(ForeslaattGrovforMengde(7.3, 110), 7.5);
    EXPECT_DOUBLE_EQ(ForeslaattGrovforMengde(7.6, 110), 8.0);
    EXPECT_DOUBLE_EQ(ForeslaattGrovforMengde(7.0, 110), 7.5);
    EXPECT_DOUBLE_EQ(ForeslaattGrovforMengde(5, 85), 6.5);  // x = 6.47
    EXPECT_EQ(ForeslaattGrovforMengde(5, 0), 0.0);
}

TEST(RoughageLists, SortedByTypeAndDryMatter)
{
    TForListe list;
    list.Add(makeFeed(QStringLiteral("Hooi"), 6, 0, 85));
    list.Add(makeFeed(QStringLiteral("Kuil"), 6, 0, 60));
    list.Add(makeFeed(QStringLiteral("Gras"), 10, 0, 18));
    list.Add(makeFeed(QStringLiteral("Eigen hooi"), 1, 0, 85));
    list.Add(makeFeed(QStringLiteral("Haver"), 8, 0, 88));
    const RoughageLists l = FillRoughageLists(list);
    EXPECT_EQ(l.dry, QStringList{QStringLiteral("Hooi")});
    EXPECT_EQ(l.silages, QStringList{QStringLiteral("Kuil")});
    EXPECT_EQ(l.pastures, QStringList{QStringLiteral("Gras")});
    EXPECT_EQ(l.local, QStringList{QStringLiteral("Eigen hooi")});
}

TEST_F(HestForingTest, RoughageChoiceReplacesRoughageAndSuggestsTheHayAmount)
{
    test::ScriptedMessages messages;
    add(QStringLiteral("Oud hooi"), 1, 9, 85);
    TFor *oats = add(QStringLiteral("Haver"), 8, 2, 88);
    TForListe shown;
    shown.Add(makeFeed(QStringLiteral("Hooi"), 6, 0, 85, false));
    shown.Add(makeFeed(QStringLiteral("Gras A"), 10, 0, 18, false));
    shown.Add(makeFeed(QStringLiteral("Gras B"), 10, 0, 18, false));
    ASSERT_TRUE(ApplyRoughageChoice(h, shown, {QStringLiteral("Hooi")}));
    ASSERT_EQ(h.ForListe()->AntallFor(), 2);
    EXPECT_EQ(h.ForListe()->GetFor(0), oats);
    TFor *hay = h.ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi"));
    ASSERT_NE(hay, nullptr);
    EXPECT_DOUBLE_EQ(hay->TildeltKg(), 6.5);
    EXPECT_TRUE(hay->Valgt());

    // Two pastures: the warning is the reason, nothing is shown and nothing changes.
    const Result<TFor *> twoPastures =
        ApplyRoughageChoice(h, shown, {QStringLiteral("Gras A"), QStringLiteral("Gras B")});
    EXPECT_FALSE(twoPastures);
    EXPECT_EQ(twoPastures.error(), horsetexts::TweeWeidegrassen);
    EXPECT_TRUE(messages.records.empty());
    EXPECT_NE(h.ForListe()->FinnForNodeFraNavn(QStringLiteral("Hooi")), nullptr);

    // Nothing ticked: every roughage goes.
    ASSERT_TRUE(ApplyRoughageChoice(h, shown, {}));
    EXPECT_EQ(h.ForListe()->AntallFor(), 1);
    EXPECT_EQ(h.ForListe()->AntallGrovfor(), 0);
}

// The suggestion names the roughage that got the suggested amount, wherever the horse's list
// holds it: the chosen roughage joins the list after the horse's other feeds.
struct SuggestionCase {
    const char *what;
    bool oatsAndMinerals;  // the horse holds 3 kg oats and a mineral mix before the choice
    QStringList ticked;
    const char *suggested;  // the roughage named, "" for no suggestion
};

class RoughageSuggestion : public HestForingTest, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(RoughageSuggestion, NamesTheRoughageWithItsAmount)
{
    const SuggestionCase &c = GetParam();
    if (c.oatsAndMinerals) {
        add(QStringLiteral("Haver"), 8, 3, 88);
        add(QStringLiteral("Mineralen"), 9, 0.1, 95);
    }
    TForListe shown;
    shown.Add(makeFeed(QStringLiteral("Hooi"), 6, 0, 85, false));
    shown.Add(makeFeed(QStringLiteral("Kuil"), 6, 0, 50, false));
    const Result<TFor *> applied = ApplyRoughageChoice(h, shown, c.ticked);
    ASSERT_TRUE(applied) << c.what;
    const QString message = SuggestionMessage(*applied);
    if (QString::fromUtf8(c.suggested).isEmpty()) {
        EXPECT_EQ(*applied, nullptr) << c.what;
        EXPECT_TRUE(message.isEmpty()) << c.what << ": " << message.toStdString();
        return;
    }
    ASSERT_NE(*applied, nullptr) << c.what;
    EXPECT_EQ((*applied)->Fornavn(), QString::fromUtf8(c.suggested)) << c.what;
    // 5 kg dry matter x 1.1 of hay at 85 % gives 6.5 kg.
    EXPECT_EQ(message, QStringLiteral("Havrion stelt voor %1 kg %2\rPas hoeveelheden aan en selecteer aanvullende "
                                      "krachtvoeders")
                           .arg(FloatToFixedText(3, 1, (*applied)->TildeltKg()), QString::fromUtf8(c.suggested)))
        << c.what;
    if (QString::fromUtf8(c.suggested) == QLatin1String("Hooi")) {
        EXPECT_DOUBLE_EQ((*applied)->TildeltKg(), 6.5) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoughageSuggestion,
    ::testing::Values(SuggestionCase{"oats and minerals first, the hay appended", true, {"Hooi"}, "Hooi"},
                      SuggestionCase{"an empty list takes the hay", false, {"Hooi"}, "Hooi"},
                      SuggestionCase{"two roughages: the first of the shown list", true, {"Kuil", "Hooi"}, "Hooi"},
                      SuggestionCase{"the silage alone", true, {"Kuil"}, "Kuil"},
                      SuggestionCase{"nothing ticked suggests nothing", true, {}, ""}));

TEST_F(HestForingTest, OwnRoughageFromTheTemplate)
{
    test::ScriptedMessages messages;
    TForListe guaranty;
    TFor *tmpl = makeFeed(QStringLiteral("Hooi gemiddeld"), 6, 0, 85, false);
    tmpl->SetFornummer(101);
    guaranty.Add(tmpl);
    OwnRoughageValues v;
    v.quality = 1;
    const Result<TFor *> unnamed = AddOwnRoughageFromTemplate(h, &guaranty, v);
    EXPECT_FALSE(unnamed);
    EXPECT_EQ(unnamed.error(), QStringLiteral("Voedernaam ontbrekende "));
    v.name = QStringLiteral("Mijn hooi");
    v.quality = 2;  // template 102 is missing
    const Result<TFor *> noTemplate = AddOwnRoughageFromTemplate(h, &guaranty, v);
    EXPECT_FALSE(noTemplate);
    EXPECT_EQ(noTemplate.error(), horsetexts::SjabloonNietGevonden);
    EXPECT_EQ(h.ForListe()->AntallFor(), 0);
    EXPECT_TRUE(messages.records.empty());
    v.quality = 1;
    v.dryMatter = 85;
    v.energy = 10;
    const Result<TFor *> added = AddOwnRoughageFromTemplate(h, &guaranty, v);
    ASSERT_TRUE(added) << added.error().toStdString();
    TFor *own = *added;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Fornavn(), QStringLiteral("Mijn hooi"));
    EXPECT_EQ(own->Fortype(), 1);
    EXPECT_EQ(own->Fornummer(), 0);
    EXPECT_TRUE(own->Valgt());
    EXPECT_DOUBLE_EQ(own->TildeltKg(), 6.5);
    EXPECT_NEAR(own->GetNutrientValue(QStringLiteral("Energy")), 8.5, 1e-9);
    EXPECT_EQ(h.ForListe()->AntallFor(), 1);
    EXPECT_TRUE(OwnRoughageAddedMessage(h, *own).contains(QStringLiteral("\"Mijn hooi\"")));
}

TEST_F(HestForingTest, AnalysisFileIsOnlyRead)
{
    test::ScriptedMessages messages;
    const QString path = QDir::tempPath() + QStringLiteral("/lab.xml");
    const QByteArray bytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Nothing>\xe9</Nothing>");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const Result<TFor *> added = AddOwnRoughageFromFile(h, nullptr, path);
    EXPECT_FALSE(added);
    EXPECT_FALSE(added.error().isEmpty());
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(h.ForListe()->AntallFor(), 0);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

}  // namespace
}  // namespace havrion
