/*
 * Checks how exercise becomes a horse's training amount and what the training page shows of it. An
 * amount is set either by a track bar position, a hundredth per step, or by exercise sessions:
 * each session is packed into a text line, the horse sums the energy of its lines, and
 * TrainingAmountOfSessions turns the sum into the amount. Further tests cover the warning for
 * mares late in pregnancy and the page's view of the feed list and energy bar. The fixture's horse
 * weighs 500 kg on a fixed day, and the expected session weights start from that.
 */
#include <gtest/gtest.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/behovberegning.h"
#include "horses/feedingpagesources.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/trainingrules.h"

namespace havrion {
namespace {

// The horse's weight is entered on this day and the mating dates are counted back from it.
const QDate kToday(2026, 3, 15);

class TrainingRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        registerHorseClasses();
        m_horse.SetKategori(TDyreKategori::Trening);
        // Cleared first so that 500 is the one weight in the list.
        m_horse.VektListe()->Clear();
        m_horse.VektListe()->Add(kToday, 500);
    }
    // m_clock is a member and goes away with the fixture, so it is withdrawn before that.
    void TearDown() override { setClock(nullptr); }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    THest m_horse;
};

// One preset label with the track bar position and the training amount it must lead to.
struct PresetCase {
    int label;
    int position;
    double amount;
};

class TrainingPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(TrainingPresetTest, ZeroIsTheTrackBarsMinimum)
{
    const int position = TrainingPresetPosition(GetParam().label);
    EXPECT_EQ(position, GetParam().position);
    EXPECT_DOUBLE_EQ(TrainingAmountOfPosition(position), GetParam().amount);
    // The selected stretch starts at 0 even for label 0, whose position is 1, so its selection is
    // (0, 1).
    EXPECT_EQ(TrainingSelection(position), qMakePair(0, position));
}

// Label 0 can't be position 0, so it becomes 1 and the amount 0.01. The other labels are their own
// position: 25 gives 0.25.
INSTANTIATE_TEST_SUITE_P(Labels, TrainingPresetTest,
                         ::testing::Values(PresetCase{0, 1, 0.01}, PresetCase{25, 25, 0.25}, PresetCase{50, 50, 0.5},
                                           PresetCase{75, 75, 0.75}, PresetCase{100, 100, 1.0}));

TEST_F(TrainingRulesTest, TheRequirementTextNamesTheFactorOfMaintenance)
{
    const QString text = EnergyRequirementText(m_horse, 10);
    // The expected number goes through the same formatting routine as the text, so the test
    // doesn't fix how a decimal is written.
    EXPECT_TRUE(text.endsWith(QStringLiteral("(") + FloatToFixedPadded(8, 2, 1.1).trimmed() + QStringLiteral(" * ") +
                              CategoryName(1) + QStringLiteral(")")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1")));
    // The factor 1.1 must not be cut to a whole number.
    EXPECT_FALSE(text.contains(QStringLiteral("(1 *")));
}

TEST(TrainingPosition, FollowsTheAmountInsideTheTrackBar)
{
    // The position is the amount times 100, rounded and kept within 1 to 125: 0.456 gives 45.6 and
    // so 46, and 3.0 would give 300 but stops at 125.
    EXPECT_EQ(TrainingPositionOfAmount(0.0), 1);
    EXPECT_EQ(TrainingPositionOfAmount(0.456), 46);
    EXPECT_EQ(TrainingPositionOfAmount(3.0), 125);
}

// The rider and speed fields are indexes into the lists of the session box; the total weight and
// speed are the values that must come out of them.
struct SessionCase {
    int riderIndex;
    int minutes;
    int speedIndex;
    int totalWeight;
    int speed;
};

class ExerciseSessionTest : public TrainingRulesTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(ExerciseSessionTest, TheLineKeepsWeightMinutesSpeedAndTheShownText)
{
    const SessionCase c = GetParam();
    const ExerciseSession s =
        MakeExerciseSession(m_horse, QStringLiteral("Dressage training"), c.riderIndex, c.minutes, c.speedIndex);
    // The total is the horse, the rider and 20 more. Rider index 5 stands for 70, so 500 + 70 + 20
    // = 590.
    EXPECT_EQ(SessionTotalWeight(500, c.riderIndex), c.totalWeight);
    // The line starts with the numbers, for example "590:45:300:->". SessionDisplayText must get
    // the shown text back out of the same line.
    EXPECT_TRUE(s.line.startsWith(QStringLiteral("%1:%2:%3:->").arg(c.totalWeight).arg(c.minutes).arg(c.speed)))
        << s.line.toStdString();
    EXPECT_EQ(SessionDisplayText(s.line), s.display);
    // The exercise name is cut to ten characters, so "Dressage training" shows as "Dressage t".
    EXPECT_TRUE(s.display.startsWith(QStringLiteral("Dressage t: %1min, ").arg(c.minutes) +
                                     SessionSpeedItems().at(c.speedIndex)))
        << s.display.toStdString();
    EXPECT_TRUE(s.display.endsWith(QLatin1Char('*') + CategoryName(1)));
    EXPECT_DOUBLE_EQ(s.energy, TrainingEnergyRequirement(500, c.totalWeight, c.minutes, c.speed));
    // What the horse sums is what the session showed.
    m_horse.SetslTreningsSessions({s.line});
    // The horse has only the text line to go by, so this shows that the numbers in it are enough
    // to arrive at the same energy.
    EXPECT_NEAR(m_horse.TotalExerciseEnergy(), s.energy, 1e-12);
}

// The rows reach both ends of the two lists: rider indexes 0 and 13, speed indexes 0 and 10.
INSTANTIATE_TEST_SUITE_P(Sessions, ExerciseSessionTest,
                         ::testing::Values(SessionCase{0, 30, 0, 540, 0}, SessionCase{5, 45, 6, 590, 300},
                                           SessionCase{13, 600, 10, 670, 500}));

TEST_F(TrainingRulesTest, ASessionAtSpeedZeroAddsNothing)
{
    const ExerciseSession s = MakeExerciseSession(m_horse, QStringLiteral("Stand"), 4, 60, 0);
    EXPECT_EQ(s.energy, 0.0);
    // A sum of zero doesn't get the fixed 0.05 that other sums get.
    EXPECT_DOUBLE_EQ(TrainingAmountOfSessions(s.energy), 0.0);
}

TEST_F(TrainingRulesTest, SessionsGiveTheirSumPlusAFixedPartAndNoneGiveZero)
{
    const ExerciseSession a = MakeExerciseSession(m_horse, QStringLiteral("Trot"), 6, 30, 6);
    const ExerciseSession b = MakeExerciseSession(m_horse, QStringLiteral("Gallop"), 6, 10, 9);
    // Both must be above zero, or the sum below wouldn't show that each session adds its share.
    ASSERT_GT(a.energy, 0);
    ASSERT_GT(b.energy, 0);
    m_horse.SetslTreningsSessions({a.line, b.line});
    // The 0.05 is added once to the sum, not once per session.
    EXPECT_NEAR(TrainingAmountOfSessions(m_horse.TotalExerciseEnergy()), a.energy + b.energy + 0.05, 1e-12);
    // The last session deleted: no sessions, no training.
    m_horse.SetslTreningsSessions({});
    EXPECT_EQ(TrainingAmountOfSessions(m_horse.TotalExerciseEnergy()), 0.0);
}

TEST(ExerciseSession, TotalEnergyText)
{
    EXPECT_TRUE(TotalExerciseEnergyText(0.5).startsWith(QStringLiteral("Totalenergi = ")));
    // The amount is shown times a thousand: 0.5 ends in 500.
    EXPECT_TRUE(TotalExerciseEnergyText(0.5).trimmed().endsWith(QStringLiteral("500")));
}

TEST(ExerciseSession, TheListsOfTheSessionBox)
{
    EXPECT_EQ(SessionSpeedItems().size(), 11);
    // The two speeds agree: 300 m/min times 60 is 18 km/h.
    EXPECT_EQ(SessionSpeedItems().at(6), QStringLiteral("300 m/min Trotting (18 km/h)"));
    const QStringList riders = SessionRiderItems();
    EXPECT_EQ(riders.first(), QStringLiteral("20"));
    EXPECT_EQ(riders.last(), QStringLiteral("150"));
    EXPECT_EQ(riders.size(), 14);
}

// The green flag has a meaning only where the warning is visible, so it isn't compared otherwise.
struct WarningCase {
    TDyreKategori category;
    int monthsPregnant;
    double amount;
    bool visible;
    bool green;
};

class PregnancyWarningTest : public TrainingRulesTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(PregnancyWarningTest, LateInPregnancyTrainingIsWarnedOf)
{
    const WarningCase c = GetParam();
    m_horse.SetKategori(c.category);
    // Five days beyond the full months keep the case off the month boundary: 8 months back from 15
    // March 2026 is 15 July 2025, and the mating date becomes 10 July.
    m_horse.SetParringsDato(kToday.addMonths(-c.monthsPregnant).addDays(-5));
    m_horse.SetTreningsMengde(c.amount);
    const PregnancyTrainingWarning w = PregnancyTrainingWarningOf(m_horse);
    EXPECT_EQ(w.visible, c.visible);
    if (c.visible) {
        EXPECT_EQ(w.green, c.green);
    }
}

// At 8 months 0.20 is green and 0.30 is not, and at 10 months 0.25 is still green. No warning
// appears at 7 months, at the minimum amount 0.01, or for a horse in another category.
INSTANTIATE_TEST_SUITE_P(Mares, PregnancyWarningTest,
                         ::testing::Values(WarningCase{TDyreKategori::Drektig, 8, 0.20, true, true},
                                           WarningCase{TDyreKategori::Drektig, 8, 0.30, true, false},
                                           WarningCase{TDyreKategori::Drektig, 10, 0.25, true, true},
                                           WarningCase{TDyreKategori::Drektig, 8, 0.01, false, false},
                                           WarningCase{TDyreKategori::Drektig, 7, 0.30, false, false},
                                           WarningCase{TDyreKategori::Trening, 10, 0.30, false, false}));

// The training page's feed table of the first model: the horse's own feed list, and the
// energy picture's figures from its requirement and ration.
TEST_F(TrainingRulesTest, TheFeedTableIsTheHorsesListAndThePictureItsEnergyCoverage)
{
    auto *hay = new TFor(m_horse.ForListe());
    hay->SetFornavn(QStringLiteral("Hooi"));
    hay->SetFortype(1);
    hay->SetTildeltKg(8);
    hay->SetValgt(true);
    m_horse.ForListe()->Add(hay);
    std::unique_ptr<TrainingSource> t = TrainingOf(m_horse);
    EXPECT_TRUE(t->keepsEnergyFigures());
    ASSERT_EQ(t->feeds().feedCount(), 1);
    EXPECT_EQ(t->feeds().feedName(0), QStringLiteral("Hooi"));
    EXPECT_DOUBLE_EQ(t->feeds().cellAmount(0), 8);
    // Storing through the page's table must reach the horse's own feed object, so hay itself goes
    // from 8 to 9.5.
    ASSERT_TRUE(t->feeds().storeCellAmount(0, 9.5));
    EXPECT_DOUBLE_EQ(hay->TildeltKg(), 9.5);
    // Worked out after the amount was changed, so both bars are based on 9.5 kg.
    const TrainingEnergyBar expected = BeregnTrainingEnergyBar(m_horse);
    const TrainingEnergyBar bar = t->energyBar();
    EXPECT_EQ(bar.drawn, expected.drawn);
    EXPECT_EQ(bar.label, expected.label);
    EXPECT_DOUBLE_EQ(bar.yellowTo, expected.yellowTo);
}

}  // namespace
}  // namespace havrion
