/*
 * Checks the growth curves, the young horse's weight of today, the weight estimated from chest
 * girth and the checks on birth, mating and foaling dates. The functions get their dates as
 * arguments, today included, so no test clock is needed. The choice between the French and the NRC
 * curve is the exception: it depends on the global energy and protein object, which the fixture
 * for those tests clears again. Expected numbers are written out or follow from a formula in the
 * test, with many cases placed right on a limit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/enproobj.h"
#include "foundation/vekt.h"
#include "horses/vekst.h"
#include "support/qtprinters.h"

namespace havrion {
namespace {

// ---- Growth curves ----------------------------------------------------------------
// Expected values worked out from the curves with a calculator.

struct CurveCase {
    // Adult and computed weights are in kg, the age in days and the gain in kg per day.
    double adult;
    double days;
    double frenchWeight, frenchGain, nrcWeight, nrcGain;
};

TEST(Vekstkurve, ValuesAtChosenAges)
{
    const CurveCase cases[] = {
        {500, 0, 50.0, 1.242, 48.5, 1.1465460526315790},
        {500, 30, 85.790901935480, 1.1453645647742, 81.619559918503, 1.0624417321677},
        {500, 365, 338.30382516215, 0.46357967206218, 321.30731655109, 0.45377495203210},
        {600, 730, 535.09675707666, 0.20763875589303, 515.13335516765, 0.21551166474556},
        {450, 1095, 437.47175112626, 0.058126271959112, 424.80888953422, 0.063970693833765},
    };
    for (const CurveCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.adult << " kg, " << c.days << " days");
        // The tolerances leave room for the rounding of the digits in the table and little more.
        EXPECT_NEAR(TeoretiskVekt(Vekstkurve::Fransk, c.days, c.adult), c.frenchWeight, 1e-9);
        EXPECT_NEAR(TeoretiskTilvekst(Vekstkurve::Fransk, c.days, c.adult), c.frenchGain, 1e-12);
        EXPECT_NEAR(TeoretiskVekt(Vekstkurve::NRC, c.days, c.adult), c.nrcWeight, 1e-9);
        EXPECT_NEAR(TeoretiskTilvekst(Vekstkurve::NRC, c.days, c.adult), c.nrcGain, 1e-12);
    }
}

TEST(Vekstkurve, BirthWeightShares)
{
    // A foal starts at a fixed share of its adult weight, whatever that is: for 500 kg this is 50
    // kg on the French curve and 48.5 kg on the NRC one.
    for (double adult : {300.0, 500.0, 720.0}) {
        EXPECT_DOUBLE_EQ(TeoretiskVekt(Vekstkurve::Fransk, 0, adult), 0.1 * adult);
        EXPECT_DOUBLE_EQ(TeoretiskVekt(Vekstkurve::NRC, 0, adult), 0.097 * adult);
    }
}

// The gain is the slope of the weight curve.
TEST(Vekstkurve, GainIsTheSlopeOfTheWeight)
{
    for (Vekstkurve kurve : {Vekstkurve::Fransk, Vekstkurve::NRC})
        for (double days : {10.0, 200.0, 900.0}) {
            // The two ages lie exactly one day apart, so the difference in weight is already the
            // gain per day and needs no division.
            const double slope = (TeoretiskVekt(kurve, days + 0.5, 500) - TeoretiskVekt(kurve, days - 0.5, 500));
            // The tolerance is a thousandth of the slope, because the gain gets small at higher
            // ages.
            EXPECT_NEAR(TeoretiskTilvekst(kurve, days, 500), slope, 1e-3 * slope) << days;
        }
}

class VekstkurveIKraftTest : public ::testing::Test {
protected:
    // The setting is global, so it is removed after each test; otherwise the next one would start
    // with the system chosen here.
    void TearDown() override { SetGlobalEPObject(nullptr); }
    // Ownership of the new object passes to the global setting, which replaces the one before.
    static void putInForce(TEnergyCalculation system)
    {
        auto setting = std::make_unique<TEnergyProteinObj>();
        setting->SetEnergiberegning(system);
        SetGlobalEPObject(std::move(setting));
    }
};

TEST_F(VekstkurveIKraftTest, FrenchOnlyUnderTheFrenchSystem)
{
    // Without a global object the NRC curve applies.
    EXPECT_EQ(VekstkurveIKraft(), Vekstkurve::NRC);
    const struct {
        TEnergyCalculation system;
        Vekstkurve kurve;
    } cases[] = {{TEnergyCalculation::fransk, Vekstkurve::Fransk},
                 {TEnergyCalculation::nrc2007, Vekstkurve::NRC},
                 {TEnergyCalculation::dutch, Vekstkurve::NRC},
                 {TEnergyCalculation::gfe2014, Vekstkurve::NRC}};
    for (const auto &c : cases) {
        putInForce(c.system);
        EXPECT_EQ(VekstkurveIKraft(), c.kurve);
    }
}

TEST_F(VekstkurveIKraftTest, DatesGiveTheAgeInDays)
{
    putInForce(TEnergyCalculation::fransk);
    const QDate born(2023, 5, 17);
    // From 17 May 2023 to 16 May 2024 is 365 days, as 29 February 2024 lies in between.
    EXPECT_DOUBLE_EQ(TeoretiskVekt(born, QDate(2024, 5, 16), 500), TeoretiskVekt(Vekstkurve::Fransk, 365, 500));
    EXPECT_DOUBLE_EQ(TeoretiskTilvekst(born, born, 500), 1.242);
    // The calls with dates look up the curve each time: after the switch the newborn weighs 0.097
    // * 500 = 48.5 kg.
    putInForce(TEnergyCalculation::gfe2014);
    EXPECT_DOUBLE_EQ(TeoretiskVekt(born, born, 500), 48.5);
    // A birth date that is not set counts as the date number 0.
    EXPECT_DOUBLE_EQ(AlderIDager(QDate(), QDate(1900, 1, 1)), 2);
}

// ---- Today's weight of a young horse ------------------------------------------------

TEST(DagensUngdyrvekt, LastWeighingCountsFromTheSecondOneWhenNotDatedBeforeToday)
{
    const QDate today(2024, 5, 17);
    // Equal to none of the weighings, so the result tells whether the curve or the list was used.
    const double curve = 321.5;
    // A weighing replaces the curve only if the list has at least two and the last one is dated
    // today or later. With weighings 300 days ago and today the answer is 310; with the last one
    // from yesterday it is the curve again.
    const struct {
        const char *what;
        QList<QPair<QDate, double>> weighings;
        double expected;
    } cases[] = {
        {"none", {}, curve},
        {"one dated today", {{today, 300}}, curve},
        {"one in the future", {{today.addDays(5), 300}}, curve},
        {"two, last yesterday", {{today.addDays(-300), 50}, {today.addDays(-1), 300}}, curve},
        {"two, last today", {{today.addDays(-300), 50}, {today, 310}}, 310},
        {"two, last in the future", {{today.addDays(-300), 50}, {today.addDays(3), 330}}, 330},
        // List order counts, not the dates.
        {"later date earlier in the list", {{today.addDays(2), 340}, {today.addDays(-10), 290}}, curve},
    };
    for (const auto &c : cases) {
        TVektListe list;
        for (const auto &w : c.weighings)
            list.Add(w.first, w.second);
        EXPECT_DOUBLE_EQ(DagensUngdyrvektFra(list, today, curve), c.expected) << c.what;
    }
}

// ---- Chest girth -----------------------------------------------------------------------

struct GirthCase {
    double months;
    TBlodsType blood;
    // The body-condition factor, by which the computed weight is multiplied.
    double hold;
    double expected;  // at 150 cm
};

TEST(Brystmal, FormulaByAgeAndBloodType)
{
    // At 150 cm: adult 308.75; young warm-blood 16.47 m - 122.4 - 0.321 m^2 + 277.2;
    // young cold-blood 20.85 m + 38.4 - 0.378 m^2 + 89.7.
    const GirthCase cases[] = {
        {14.9, TBlodsType::WarmBlood, 1.0, 328.93779},
        {14.9, TBlodsType::FullBlood, 1.0, 328.93779},
        {14.9, TBlodsType::ColdBlood, 1.0, 354.84522},
        {15, TBlodsType::WarmBlood, 1.0, (329.625 + 308.75) / 2},
        {15, TBlodsType::ColdBlood, 1.0, (355.8 + 308.75) / 2},
        {15, TBlodsType::FullBlood, 1.0, (355.8 + 308.75) / 2},
        {16, TBlodsType::FullBlood, 1.0, (364.932 + 308.75) / 2},
        {17.9, TBlodsType::WarmBlood, 1.0, (346.76139 + 308.75) / 2},
        {18, TBlodsType::WarmBlood, 1.0, 308.75},
        {18, TBlodsType::ColdBlood, 1.0, 308.75},
        {19, TBlodsType::FullBlood, 1.05, 308.75 * 1.05},
        {14, TBlodsType::WarmBlood, 0.95, (16.47 * 14 - 122.4 - 0.321 * 196 + 277.2) * 0.95},
    };
    for (const GirthCase &c : cases)
        EXPECT_NEAR(KroppsVektFraBrystmal(c.months, c.blood, 150, c.hold), c.expected, 1e-9)
            << c.months << " months, blood type " << int(c.blood);
}

TEST(Brystmal, AgeInMonthsForTheFormulas)
{
    const QDate today(2024, 5, 17);
    // A month counts as 30 days: 450 days is exactly 15, and one day less stays under the limit
    // where the formula changes.
    EXPECT_DOUBLE_EQ(BrystmalAlderManeder(true, today.addDays(-450), today), 15);
    EXPECT_DOUBLE_EQ(BrystmalAlderManeder(true, today.addDays(-449), today), 449.0 / 30);
    EXPECT_DOUBLE_EQ(BrystmalAlderManeder(true, today.addDays(-540), today), 18);
    // Every other category counts as an adult, whatever its birth date.
    EXPECT_DOUBLE_EQ(BrystmalAlderManeder(false, today.addDays(-40), today), 19);
}

TEST(Brystmal, EstimateFindsTheLargestGirthNotAboveTheWeight)
{
    // The answer is the whole centimetre below the first girth that gives more than the weight. At
    // 308.74 kg, 150 cm is already too heavy, so the answer is 149. If no such girth is reached,
    // the result is -1.
    const struct {
        double months;
        double weight;
        int expected;
    } cases[] = {
        {19, 308.75, 150},                                       // exactly the weight at 150 cm
        {19, 308.74, 149}, {19, 1431, 358}, {19, 1432.125, -1},  // the weight at 359 cm: only 360 exceeds it
        {19, 1500, -1},    {5, 70, 64},                          // the weight at 65 cm (72.045) already exceeds it
        {5, 72.05, 65},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EstimerBrystmal(c.months, TBlodsType::WarmBlood, 1.0, c.weight), c.expected) << c.weight;
    // The body-condition factor scales every weight.
    EXPECT_EQ(EstimerBrystmal(19, TBlodsType::WarmBlood, 2.0, 617.5), 150);
}

// ---- Date checks -----------------------------------------------------------------------

TEST(DatoKontroll, AgeChecksAroundThirtySixMonths)
{
    const QDate today(2024, 5, 17);
    // Both checks are strict, so neither is the opposite of the other: at exactly 36 months both
    // fail. Code that needs a category must allow for that day.
    const struct {
        QDate born;
        bool young, adult;
    } cases[] = {
        {QDate(2021, 5, 17), false, false},  // exactly 36 months: neither
        {QDate(2021, 5, 18), true, false},
        {QDate(2021, 5, 16), false, true},
        {today, true, false},
        {QDate(), false, true},  // not set: the date number 0
    };
    for (const auto &c : cases) {
        EXPECT_EQ(UngHestAlderOK(c.born, today), c.young) << c.born.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(VoksenHestAlderOK(c.born, today), c.adult) << c.born.toString(Qt::ISODate).toStdString();
    }
    // Calendar months: 29 February less 36 months is 28 February.
    EXPECT_FALSE(UngHestAlderOK(QDate(2021, 2, 28), QDate(2024, 2, 29)));
    // One day later the horse is still under 36 months.
    EXPECT_TRUE(UngHestAlderOK(QDate(2021, 3, 1), QDate(2024, 2, 29)));
}

TEST(DatoKontroll, MatingAndFoalingWithinTheirMonthsAndNotInTheFuture)
{
    const QDate today(2024, 2, 29);
    // Today is allowed and tomorrow is not. The lower limits are left out: a mating must lie after
    // today less 12 months, a foaling after today less 17 months. So 29 September 2022 fails as a
    // foaling date and the next day passes. A date that is not set fails both.
    const struct {
        QDate date;
        bool mating, foaling;
    } cases[] = {
        {today, true, true},
        {today.addDays(1), false, false},
        {QDate(2023, 2, 28), false, true},  // today less 12 months
        {QDate(2023, 3, 1), true, true},
        {QDate(2022, 9, 29), false, false},  // today less 17 months
        {QDate(2022, 9, 30), false, true},
        {QDate(), false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ParringsDatoOK(c.date, today), c.mating) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(PartusDatoOK(c.date, today), c.foaling) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST(DatoKontroll, AdultAgeCountsCalendarYears)
{
    // Just the year numbers are subtracted, so a single day across New Year already counts as 1.
    EXPECT_EQ(BeregnVoksenAlder(QDate(2023, 12, 31), QDate(2024, 1, 1)), 1);
    // Nearly six full years still give 2024 - 2019 = 5.
    EXPECT_EQ(BeregnVoksenAlder(QDate(2019, 1, 1), QDate(2024, 12, 31)), 5);
    EXPECT_EQ(BeregnVoksenAlder(QDate(2024, 3, 3), QDate(2024, 12, 31)), 0);
}

}  // namespace
}  // namespace havrion
