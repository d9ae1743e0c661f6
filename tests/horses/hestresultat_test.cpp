/*
 * Checks how a horse's ration is judged: intake, balance, lower and upper limits, the deviation
 * flag per nutrient, and the dry matter, pasture and starch rules. The fixture sets round
 * requirements by hand, so each limit can be worked out on paper. Most result tests add feeds,
 * call Beregnresultat and then read its outcome, which has to be calculated again after each
 * change to the horse or its feeds. The tables, the clock and the energy settings are global, so
 * the fixture sets them before each test and releases the last two afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "horses/hest.h"

namespace havrion {
namespace {

const QDate kToday(2026, 6, 1);
using K = TDyreKategori;
using Values = std::initializer_list<std::pair<const char *, double>>;

// A 500 kg horse with a requirement set by hand: Behov 20 for energy and 10 for every
// other nutrient, NRC = Behov / optimum factor.
class HestResultatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        // The clock belongs to the fixture and is only lent to the global setting, so TearDown has
        // to take it back before the fixture is destroyed.
        setClock(&m_clock);
        registerHorseClasses();
        // Starts without an energy and protein object, so a calculation method chosen by another
        // test has no effect here.
        SetGlobalEPObject(nullptr);
        h.VektListe()->Add(kToday, 500);
        h.SetFodselsdato(kToday.addYears(-8));
        for (int i = 0; i < 24; ++i) {
            const double behov = i == 0 ? 20 : 10;
            h.Behov()->SetAnalyse(i, behov);
            // A divisor of 0 means there is no optimum factor, and dividing by 1 instead leaves
            // the NRC value equal to the requirement. Calcium, with divisor 1.2, gets 10 / 1.2.
            h.NRC()->SetAnalyse(i, behov / (nationalTables().MinIntakeDivisors[size_t(i)] == 0
                                                ? 1
                                                : nationalTables().MinIntakeDivisors[size_t(i)]));
        }
    }
    void TearDown() override
    {
        SetGlobalEPObject(nullptr);
        setClock(nullptr);
    }

    // Values are contents per kilo, so with 1 kg they equal the total intake. The returned pointer
    // lets a test change the feed after it has been added to the list.
    TFor *addFeed(int category, double kg, Values values, bool selected = true, double dm = 88)
    {
        auto *f = new TFor;
        f->SetFortype(category);
        f->SetTorrStoff(dm);
        for (const auto &[name, value] : values)
            f->SetNutrientValue(QString::fromUtf8(name), value);
        f->SetValgt(selected);
        f->SetTildeltKg(kg);
        h.ForListe()->Add(f);
        return f;
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    THest h;
};

TEST_F(HestResultatTest, EnergyFlagAtItsBounds)
{
    struct Case {
        const char *what;
        std::function<void(THest &)> setup;
        double energy;
        bool flagged;
    };
    const auto intens = [](THest &x) {
        x.SetKategori(K::Trening);
        x.SetArbeidsIntensitet(TArbeidsIntensitet::Intens);
    };
    // Intense training again, but with the Dutch energy calculation switched on through the global
    // object.
    const auto intensDutch = [intens](THest &x) {
        intens(x);
        auto ep = std::make_unique<TEnergyProteinObj>();
        ep->SetEnergiberegning(TEnergyCalculation::dutch);
        SetGlobalEPObject(std::move(ep));
    };
    const auto none = [](THest &) {};
    // The requirement is 20, so 17.0 is 85% and 16.98 is 84.9%. The upper bound lies between 22.99
    // and 23.02, around 115%. Intense training lowers the lower bound to 80%, but not under the
    // Dutch calculation and not for moderate work.
    const Case cases[] = {
        {"85 % exactly", none, 17.0, false},
        {"84.9 %", none, 16.98, true},
        {"requirement", none, 20.0, false},
        {"just below the maximum", none, 22.99, false},
        {"above the maximum", none, 23.02, true},
        {"intense training, 80 %", intens, 16.0, false},
        {"intense training, 79.9 %", intens, 15.98, true},
        {"intense training elsewhere, 80 %", intensDutch, 16.0, true},
        {"intense training elsewhere, 85 %", intensDutch, 17.0, false},
        {"moderate training, 80 %",
         [](THest &x) {
             x.SetKategori(K::Trening);
             x.SetArbeidsIntensitet(TArbeidsIntensitet::Moderat);
         },
         16.0, true},
    };
    for (const Case &c : cases) {
        // Each case starts from maintenance, no energy object and an empty list. The reset comes
        // before setup, which changes only what its case needs.
        SetGlobalEPObject(nullptr);
        h.SetKategori(K::Vedlikehold);
        h.SetArbeidsIntensitet(TArbeidsIntensitet::Arbudef);
        h.ForListe()->Clear();
        c.setup(h);
        addFeed(3, 1.0, {{"Energy", c.energy}});
        h.Beregnresultat();
        EXPECT_EQ(h.Avvik()[0], c.flagged) << c.what;
        EXPECT_DOUBLE_EQ(h.Resultat()->GetAnalyse(0), c.energy) << c.what;
        // The balance is intake minus requirement, so a shortage is negative: 17.0 gives -3.
        EXPECT_DOUBLE_EQ(h.Balanse()->GetAnalyse(0), c.energy - 20) << c.what;
    }
}

TEST_F(HestResultatTest, LimitsFollowTheRulesPerNutrient)
{
    h.SetKategori(K::Lakterende);
    // 2 kg give 6 of calcium and 4 of phosphorus, a ratio of 1.5. Adding up per kilo, as for other
    // nutrients, would not give this.
    addFeed(3, 2.0, {{"Calcium", 3}, {"Phosphorus", 2}});
    h.Beregnresultat();
    // Read after the calculation and used below as the base for a limit that grows with dry matter
    // intake.
    const double dm = h.DMIntake_NRC2007();
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(1), 10 * 1.53);                                  // lactating protein
    EXPECT_DOUBLE_EQ(h.Mininntak()->GetAnalyse(1), 10 * 0.85);                                  // no optimum factor
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(3), 10 * 3.2);                                   // calcium
    EXPECT_DOUBLE_EQ(h.Mininntak()->GetAnalyse(3), 10 / 1.2);                                   // the NRC value
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(9), dm * nationalTables().MaxIntakeFactors[9]);  // per kg dry matter
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(16), 500 * 44.0);                                // vitamin D
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(22), 10000);
    EXPECT_DOUBLE_EQ(h.Mininntak()->GetAnalyse(22), 0);
    EXPECT_DOUBLE_EQ(h.Resultat()->GetAnalyse(6), 1.5);  // ratio, not a sum
    // For the ratio the balance repeats the ratio itself; the requirement of 10 is not subtracted.
    EXPECT_DOUBLE_EQ(h.Balanse()->GetAnalyse(6), 1.5);
    EXPECT_FALSE(h.Avvik()[6]);

    // Sodium of a hard-working horse; vitamin D of a young horse in training.
    h.SetKategori(K::Trening);
    // At this training amount the sodium limit is the usual NRC value times its factor, divided by
    // 1.7.
    h.SetTreningsMengde(0.5);
    h.Beregnresultat();
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(7), h.NRC()->GetAnalyse(7) * nationalTables().MaxIntakeFactors[7] / 1.7);
    // No longer lactating, so the protein limit returns from 1.53 to the factor in the table.
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(1), 10 * nationalTables().MaxIntakeFactors[1]);
    h.SetKategori(K::Ungdyr);
    h.SetUngDyrTrening(TUngDyrTrening::YoungSlightTraining);
    h.Beregnresultat();
    // A young horse in training is allowed 100 per kg of body weight, where the lactating mare
    // above had 44.
    EXPECT_DOUBLE_EQ(h.Maxinntak()->GetAnalyse(16), h.Vekt() * 100);

    // No phosphorus: ratio 0, below its minimum.
    h.ForListe()->Clear();
    addFeed(3, 2.0, {{"Calcium", 3}});
    h.Beregnresultat();
    // Without phosphorus there is nothing to divide by, and the ratio is set to 0.
    EXPECT_DOUBLE_EQ(h.Resultat()->GetAnalyse(6), 0);
    EXPECT_TRUE(h.Avvik()[6]);
}

TEST_F(HestResultatTest, CobaltAndVitaminB12AreFlaggedOnlyTogether)
{
    // Cobalt: minimum 10 / 1.3; B12: 0 to 10000.
    struct Case {
        double cobalt, b12;
        bool flag13, flag21;
    };
    // The cobalt minimum is about 7.69, so 1.0 is short and 9.0 is enough, while 20000 exceeds the
    // B12 maximum. One value out of range leaves both flags clear; only the second case raises
    // them, and then both together.
    const Case cases[] = {
        {1.0, 5, false, false},      // cobalt short, B12 in range
        {1.0, 20000, true, true},    // both out
        {9.0, 20000, false, false},  // cobalt in range, B12 out
        {9.0, 5, false, false},
    };
    for (const Case &c : cases) {
        h.ForListe()->Clear();
        addFeed(4, 1.0, {{"Cobalt", c.cobalt}, {"Vitamin_B12", c.b12}});
        h.Beregnresultat();
        EXPECT_EQ(h.Avvik()[13], c.flag13) << c.cobalt << " " << c.b12;
        EXPECT_EQ(h.Avvik()[21], c.flag21) << c.cobalt << " " << c.b12;
    }
}

TEST_F(HestResultatTest, IronCountsRoughageAtHalfAndOnlyAnExcess)
{
    // Calculated once with no feeds, just to obtain the iron limit on which the cases are built.
    h.Beregnresultat();
    const double limit = h.Maxinntak()->GetAnalyse(8);
    ASSERT_GT(limit, 0);
    struct Case {
        const char *what;
        double concentrate, roughage, unselected;
        bool flagged;
    };
    // The second case totals 1.2 times the limit but counts as 0.6 + 0.3 = 0.9. Roughage alone at
    // 1.98 counts as 0.99 and at 2.02 as 1.01. No iron at all raises no flag, and the unselected
    // feed is left out, so the last case stays at 0.5.
    const Case cases[] = {
        {"all from concentrate", 1.2 * limit, 0, 0, true},
        {"half from roughage", 0.6 * limit, 0.6 * limit, 0, false},
        {"roughage alone, twice the limit less a bit", 0, 1.98 * limit, 0, false},
        {"roughage alone above twice the limit", 0, 2.02 * limit, 0, true},
        {"none at all", 0, 0, 0, false},
        {"a feed that is not in the ration", 0.5 * limit, 0, 5 * limit, false},
    };
    for (const Case &c : cases) {
        h.ForListe()->Clear();
        // Every feed weighs 1 kg, so its content is also its intake. Only the second one is
        // roughage, category 1.
        addFeed(3, 1.0, {{"Iron", c.concentrate}});
        addFeed(1, 1.0, {{"Iron", c.roughage}});
        addFeed(3, 1.0, {{"Iron", c.unselected}}, false);
        h.Beregnresultat();
        EXPECT_EQ(h.Avvik()[8], c.flagged) << c.what;
    }
}

TEST_F(HestResultatTest, VitaminAOnlyShortageCountsAndPastureClearsAAndD)
{
    const double minA = 10 / nationalTables().MinIntakeDivisors[15];
    // The same huge amount of both vitamins separates the rules: an excess of A is ignored, an
    // excess of D is flagged.
    addFeed(3, 1.0, {{"Vitamin_A", 1e9}, {"Vitamin_D", 1e9}});
    h.Beregnresultat();
    EXPECT_FALSE(h.Avvik()[15]);
    EXPECT_TRUE(h.Avvik()[16]);

    h.ForListe()->Clear();
    // Ten percent under the minimum for A, and no D at all, so both are flagged.
    addFeed(3, 1.0, {{"Vitamin_A", minA * 0.9}});
    h.Beregnresultat();
    EXPECT_TRUE(h.Avvik()[15]);
    EXPECT_TRUE(h.Avvik()[16]);

    // The pasture feed carries no vitamin values, so the flags below clear because the horse
    // grazes, not because its intake rose.
    addFeed(0, 10.0, {}, true, 20);
    h.SetTimerBeiting(6);
    // Without this the two checks below would not be testing the pasture rule.
    ASSERT_TRUE(h.BrukerBeite());
    h.Beregnresultat();
    EXPECT_FALSE(h.Avvik()[15]);
    EXPECT_FALSE(h.Avvik()[16]);
}

TEST_F(HestResultatTest, DryMatterLimits)
{
    struct Case {
        const char *what;
        K kategori;
        int ageDays;
        TArbeidsIntensitet intens;
        TUngDyrTrening young;
        double maxPercent, minFraction;
    };
    using A = TArbeidsIntensitet;
    using Y = TUngDyrTrening;
    // Ages sit on both sides of each step: the maximum drops from 3.5% to 3.0% at 305 days and to
    // 2.5% at 549. The minimum of roughage is 0.0146 at 305 days and 0.012 at 366, and lower again
    // for a young horse in training.
    const Case cases[] = {
        {"foal", K::Ungdyr, 304, A::Arbudef, Y::YoungNoTraining, 3.5, 0.0146},
        {"yearling", K::Ungdyr, 305, A::Arbudef, Y::YoungNoTraining, 3.0, 0.0146},
        {"yearling at 366", K::Ungdyr, 366, A::Arbudef, Y::YoungNoTraining, 3.0, 0.012},
        {"548 days", K::Ungdyr, 548, A::Arbudef, Y::YoungNoTraining, 3.0, 0.012},
        {"549 days", K::Ungdyr, 549, A::Arbudef, Y::YoungNoTraining, 2.5, 0.012},
        {"young in training", K::Ungdyr, 700, A::Arbudef, Y::YoungMediumTraining, 2.5, 0.0106},
        {"lactating", K::Lakterende, 3000, A::Arbudef, Y::YoungNoTraining, 3.0, 0.01},
        {"intense training", K::Trening, 3000, A::Intens, Y::YoungNoTraining, 3.0, 0.01},
        {"hard training", K::Trening, 3000, A::Hard, Y::YoungNoTraining, 2.5, 0.01},
        {"maintenance", K::Vedlikehold, 3000, A::Arbudef, Y::YoungNoTraining, 2.5, 0.01},
    };
    for (const Case &c : cases) {
        // A new horse for each case, so no weight or category carries over.
        THest x;
        x.SetKategori(c.kategori);
        x.SetFodselsdato(kToday.addDays(-c.ageDays));
        x.SetArbeidsIntensitet(c.intens);
        x.SetUngDyrTrening(c.young);
        x.SetForventetVoksenvekt(500);
        x.VektListe()->Add(kToday, 400);
        // Called after the birth date, expected adult weight and weighing are in place.
        x.SettDagensUngdyrvekt();
        // The limits are checked against the weight the horse itself reports, which for a young
        // horse need not be the 400 kg entered above.
        const double vekt = x.Vekt();
        ASSERT_GT(vekt, 0) << c.what;
        EXPECT_DOUBLE_EQ(x.MaxForTs(), vekt * c.maxPercent / 100) << c.what;
        EXPECT_DOUBLE_EQ(x.MinGrovforTs(), c.minFraction * vekt) << c.what;
    }

    // On pasture: 3.5 % for a lactating mare, 2.5 % for the others.
    h.SetTimerBeiting(8);
    // Category 10 counts as pasture, as category 0 does in other tests.
    addFeed(10, 20, {}, true, 20);
    h.SetKategori(K::Lakterende);
    EXPECT_DOUBLE_EQ(h.MaxForTs(), 500 * 3.5 / 100);
    h.SetKategori(K::Ungdyr);
    h.SetFodselsdato(kToday.addDays(-100));
    h.SettDagensUngdyrvekt();
    // At 100 days the limit without pasture would be 3.5%, so this shows that grazing overrides
    // the age steps.
    EXPECT_DOUBLE_EQ(h.MaxForTs(), h.Vekt() * 2.5 / 100);

    // Without weighings: the expected adult weight.
    THest adult;
    adult.SetForventetVoksenvekt(600);
    // 1% of 600 kg. The maximum does not fall back on the expected weight and stays 0.
    EXPECT_DOUBLE_EQ(adult.MinGrovforTs(), 6.0);
    EXPECT_DOUBLE_EQ(adult.MaxForTs(), 0);
}

TEST_F(HestResultatTest, PastureHoursIntakeAndAmount)
{
    // Later hours count for less: hours 3 to 6 add 2.7, 6 to 9 add 2.4, 9 to 15 add 4.2 and 15 to
    // 22 add 3.5. From 22 on the value stays at 15.8, and negative hours count as 0.
    const std::pair<int, double> hours[] = {{-3, 0},  {0, 0},     {1, 1},     {3, 3},     {6, 5.7},
                                            {9, 8.1}, {15, 12.3}, {22, 15.8}, {24, 15.8}, {30, 15.8}};
    for (const auto &[timer, effective] : hours) {
        h.SetTimerBeiting(timer);
        EXPECT_NEAR(h.EffektivBeitetid(), effective, 1e-9) << timer;
    }

    h.SetTimerBeiting(9);  // 8.1 effective hours
    // Eight effective hours at 0.002 per kg give 0.016 and the remaining 0.1 hour counts at 0.001,
    // together 8.05 kg. The lactating mare below keeps the full rate and reaches 8.1 kg.
    EXPECT_NEAR(h.DMBeiteinntak(), 500 * (0.1 * 0.001 + 0.016), 1e-9);
    h.SetKategori(K::Lakterende);
    EXPECT_NEAR(h.DMBeiteinntak(), 500 * 0.002 * 8.1, 1e-9);
    h.SetKategori(K::Vedlikehold);
    h.SetTimerBeiting(6);
    EXPECT_NEAR(h.DMBeiteinntak(), 500 * 0.002 * 5.7, 1e-9);

    // Not selected, yet the first pasture feed gets the amount; halves go to the even kilo.
    EXPECT_DOUBLE_EQ(h.BeiteInntak(), 0);
    addFeed(3, 2.0, {});
    TFor *grass = addFeed(10, 0, {}, false, 50);
    TFor *second = addFeed(0, 7, {}, true, 50);
    h.SetTimerBeiting(1);
    // One hour gives 1 kg of dry matter, which is 2 kg of grass at 50% dry matter. Factor 1.25
    // makes 2.5, rounded to 2, and factor 1.75 makes 3.5, rounded to 4.
    const std::pair<double, double> factors[] = {{1.25, 2}, {1.75, 4}, {1.0, 2}};
    for (const auto &[factor, kilos] : factors) {
        h.SetBeiteinntaksfaktor(factor);
        EXPECT_DOUBLE_EQ(h.BeiteInntak(), kilos) << factor;
        // Asking for the intake also stores it in the feed, so this call changes the ration.
        EXPECT_DOUBLE_EQ(grass->TildeltKg(), kilos) << factor;
    }
    // Only the first pasture feed in the list is filled in; the second keeps its own kilos
    // although it is the selected one.
    EXPECT_DOUBLE_EQ(second->TildeltKg(), 7);

    // A pasture without dry matter keeps its kilos.
    grass->SetTorrStoff(0);
    EXPECT_DOUBLE_EQ(h.BeiteInntak(), 0);
    // The 2 kg come from the last factor in the loop.
    EXPECT_DOUBLE_EQ(grass->TildeltKg(), 2);

    h.SetTimerBeiting(7);
    // Shows the hours as entered, not the reduced effective hours.
    EXPECT_EQ(h.GiBeiteInfo(), QStringLiteral("7 Graastijd (uren/dag)"));
}

TEST_F(HestResultatTest, UsesPastureNeedsHoursAndASelectedPastureFeed)
{
    h.SetTimerBeiting(8);
    EXPECT_FALSE(h.BrukerBeite());
    TFor *grass = addFeed(0, 5, {}, false, 20);
    EXPECT_FALSE(h.BrukerBeite());
    grass->SetValgt(true);
    EXPECT_TRUE(h.BrukerBeite());
    // Zero hours and more than a day both mean no pasture, even with a selected pasture feed.
    for (int timer : {0, 25}) {
        h.SetTimerBeiting(timer);
        EXPECT_FALSE(h.BrukerBeite()) << timer;
    }
}

TEST_F(HestResultatTest, MealsWithTooMuchStarch)
{
    TFor *oats = addFeed(3, 0, {{"Starch", 400}});
    TFor *hay = addFeed(1, 0, {{"Starch", 0}});
    // Kilos per meal for ten meals. At 400 g of starch per kilo and 500 kg, meal 1 gives 1100 g or
    // 2.2 g per kg, meal 2 only 0.8, meal 3 gives 2.4 and meal 10 gives 2.08.
    oats->SetForFordeling({2.75, 1.0, 3.0, 0, 0, 0, 0, 0, 0, 2.6});
    // Large amounts without starch, showing that the kilos of a meal alone do not count.
    hay->SetForFordeling({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    h.SetHestNoMeals(0);
    // With no meals set, nothing is reported, although the amounts are already there.
    EXPECT_EQ(h.MealStarchStatus(), QString());
    h.SetHestNoMeals(3);
    // Meals are numbered from 1, and meal 10 is left out while the horse has only three.
    EXPECT_EQ(h.MealStarchStatus(), QStringLiteral("1, 3"));  // 2.2 and 2.4 g per kg
    h.SetHestNoMeals(12);                                     // only ten meals can hold amounts
    EXPECT_EQ(h.MealStarchStatus(), QStringLiteral("1, 3, 10"));

    THest light;
    light.ForListe()->Add(new TFor);
    light.SetHestNoMeals(2);
    EXPECT_EQ(light.MealStarchStatus(), QString());  // no weight: nothing to measure against
}

}  // namespace
}  // namespace havrion
