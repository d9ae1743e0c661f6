// The shipped requirement list against the NRC (2007) equations, computed here on their
// own from the published coefficients, for reference horses of every category.

#include <gtest/gtest.h>

#include <QFile>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "foundation/oldanalysesupport.h"
#include "horses/behovsliste.h"
#include "horses/uttrykk.h"
#include "support/qtprinters.h"

namespace havrion {
namespace {

// Checks that each requirement expression in the shipped list gives the same daily amount as an
// independent C++ calculation. Builder functions make reference horses, and each horse feeds two
// paths: one turns it into named values for the expression evaluator, the other passes it to a
// function that returns the expected amounts by nutrient. The list is loaded once for the suite,
// and the tests share it through a static pointer without changing it. Category ordinals pick the
// expression and nutrient numbers pick the object, so both enums must keep the numbering the list
// uses.
enum Kategori { Ungdyr, Vedlikehold, Trening, Drektig, Lakterende, Avlsdyr, Udefinert };
// The values are the numbers the list's objects carry in NutrientNo, which is why they jump from
// 17 to 29. Renumbering one makes the lookup by number miss.
enum Nutrient {
    Energy = 0,
    Protein = 1,
    Lysine = 2,
    Ca = 3,
    P = 4,
    Mg = 5,
    CaP = 6,
    Na = 7,
    Fe = 8,
    Cu = 9,
    Mn = 10,
    Zn = 11,
    Se = 12,
    Co = 13,
    I = 14,
    VitA = 15,
    VitD = 16,
    VitE = 17,
    K = 29,
    Cl = 30,
    S = 31
};
// Drives the comparison loop and is also the exact set of numbers the list must hold. A nutrient
// added here needs an entry in the expected map too, or its at() throws.
const int kNutrients[] = {Energy, Protein, Lysine, Ca, P,    Mg,   CaP,  Na, Fe, Cu, Mn,
                          Zn,     Se,      Co,     I,  VitA, VitD, VitE, K,  Cl, S};

// A horse as the names of the language see it. The quantities the calculation derives
// (sweat loss, milk yield, fetal demand, growth) are computed as the calculation does.
struct Horse {
    const char *label;
    Kategori kategori = Vedlikehold;
    double bw = 500;
    // Indexes four-entry tables in the builders, so it must stay within 0 to 3 there. For a young
    // horse 0 means untrained, while for a working horse 0 is already light work.
    int ti = 0;          // work intensity (adult) or training level (young horse)
    int maintlevel = 1;  // min, average, elevated
    int mop = 0;
    int mol = 0;
    int moage = 120;
    double adg = 0;
    double sweat = 0;
    double milk = 0;

    // The demand of the fetus: Mcal DE for energy, g crude protein for any other nutrient.
    double fetus(int nutrient) const
    {
        // Months become days at 30.4 a month, so month 10 is day 304.
        const double t = mop * 30.4;
        const double a = std::pow(t, 3.5512) * 1e-7 * 0.01 * 0.097 * bw;
        // This linear part is zero at day 150 and negative before it, so callers add the fetal
        // demand only from month 5 (day 152).
        const double b = bw * (9e-5 * t - 0.0135);
        // The derivative of a + b by day, so a and b are a mass in kg and c is its daily gain. A
        // change to either term above must be carried over here.
        const double c = std::pow(t, 2.5512) * 3.5512e-7 * 0.01 * 0.097 * bw + bw * 9e-5;
        // Energy pays for both the mass and its gain, protein for the gain alone. At 500 kg in
        // month 10, a + b is about 38.8 kg and c about 0.417 kg, giving 2.58 + 0.97 = 3.56 Mcal on
        // top of 16.65.
        return nutrient == Energy ? (a + b) * 0.0666 + (c * 0.282 + c * 1.12) / 0.6 : c * 1000 * 2 * 0.2 / 0.79;
    }

    // Needs the nutrient because the single fetus value means energy or protein depending on which
    // line is evaluated, so one set of values can't be reused across nutrients.
    UttrykkVerdier verdier(int nutrient) const
    {
        UttrykkVerdier v;
        v.vekt = bw;
        v.treningsintensitet = ti;
        v.ungDyrTrent = kategori == Ungdyr && ti > 0;
        v.maintlevel = maintlevel;
        v.drektighetsManed = mop;
        v.laktasjonsManed = mol;
        v.manedAlder = moage;
        v.tilvekst = adg;
        v.sweat = sweat;
        v.milk = milk;
        v.fetus = fetus(nutrient);
        return v;
    }
};

// Fields not named keep their defaults, so the horse weighs 500 kg, is 120 months old and sits at
// the average maintenance level.
Horse mature(const char *label, Kategori kategori) { return Horse{label, kategori}; }

Horse working(const char *label, int intensity)
{
    Horse h{label, Trening};
    h.ti = intensity;
    // Sweat in kg from body weight: moderate work at 500 kg gives 500 * 0.005 = 2.5. It is fixed
    // here, so a later change to bw would leave it stale.
    h.sweat = h.bw * std::array{0.0025, 0.005, 0.01, 0.02}[intensity];
    return h;
}

Horse atLevel(const char *label, int level)
{
    Horse h{label, Vedlikehold};
    h.maintlevel = level;
    return h;
}

Horse pregnant(const char *label, int month)
{
    Horse h{label, Drektig};
    h.mop = month;
    return h;
}

Horse lactating(const char *label, int month)
{
    Horse h{label, Lakterende};
    h.mol = month;
    // The month counts from 1 and must not pass 6, the length of the table. Month 1 at 500 kg
    // gives 16.3 kg of milk.
    h.milk = h.bw * std::array{0.0326, 0.0324, 0.0299, 0.0271, 0.0244, 0.0218}[month - 1];
    return h;
}

// A foal of a 500 kg horse on the growth curve, with the young-horse training level.
Horse growing(const char *label, int months, int training = 0)
{
    Horse h{label, Ungdyr};
    const double mature = 500;
    h.moage = months;
    // Percent of mature weight, starting at 9.7 and approaching 100. At 12 months it is about 64.2
    // %, or 321 kg.
    h.bw = ((1 - std::exp(-0.0772 * months)) * 90.3 + 9.7) * mature / 100;
    // The slope of the weight curve per day: 6.971 is 0.0772 * 90.3, and 3040 combines the percent
    // with 30.4 days a month. At 12 months it gives about 0.454 kg a day.
    h.adg = std::exp(-0.0772 * months) * 6.971 * mature / 3040;
    h.ti = training;
    // Must follow the weight line, since it uses the foal's own weight and not the 500 kg default.
    h.sweat = h.bw * std::array{0.0, 0.0025, 0.0075, 0.02}[training];
    return h;
}

Horse stallion()
{
    Horse h{"breeding stallion", Avlsdyr};
    h.maintlevel = 2;
    h.sweat = h.bw * 0.0025;
    return h;
}

// NRC (2007) requirements per day, from the published equations and coefficients.
std::map<int, double> nrc2007(const Horse &h)
{
    const double bw = h.bw;
    std::map<int, double> r;
    // Trace minerals and sulphur: concentration in diet DM times the dry-matter intake.
    struct PerKgDm {
        // Defaults that the cases below may override. Sulphur is in g per kg and the trace
        // minerals in mg per kg.
        double s = 1.5, co = 0.05, cu = 10, i = 0.35, fe = 40, mn = 40, se = 0.1, zn = 40;
    } dm;
    // 2 % of body weight, 10 kg for a 500 kg horse, unless a case sets its own intake.
    double dmi = 0.02 * bw;
    r[CaP] = 1;

    switch (h.kategori) {
    case Vedlikehold:
    case Udefinert: {
        const int l = h.maintlevel;
        r[Energy] = std::array{0.0303, 0.0333, 0.0363}[l] * bw;
        r[Protein] = std::array{1.08, 1.26, 1.44}[l] * bw;
        r[Ca] = 0.04 * bw, r[P] = 0.028 * bw, r[Mg] = 0.015 * bw;
        r[K] = 0.05 * bw, r[Na] = 0.02 * bw, r[Cl] = 0.08 * bw;
        r[VitA] = 30 * bw, r[VitD] = 6.6 * bw, r[VitE] = 1.0 * bw;
        break;
    }
    case Trening:
    case Avlsdyr: {
        // Breeding stallions are fed as horses in light work.
        const int w = h.kategori == Avlsdyr ? 0 : h.ti;
        r[Energy] = 0.0333 * bw * std::array{1.2, 1.4, 1.6, 1.9}[w];
        // Light work at 500 kg with 2.5 kg of sweat: 630 + 44.5 + 24.7 = 699 g.
        r[Protein] = 1.26 * bw + std::array{0.089, 0.177, 0.266, 0.354}[w] * bw + h.sweat * 7.8 / 0.79;
        r[Ca] = std::array{0.06, 0.07, 0.08, 0.08}[w] * bw;
        r[P] = std::array{0.036, 0.042, 0.058, 0.058}[w] * bw;
        r[Mg] = std::array{0.019, 0.023, 0.030, 0.030}[w] * bw;
        r[K] = 0.05 * bw + 1.4 * h.sweat;
        r[Na] = 0.02 * bw + 3.1 * h.sweat;
        r[Cl] = 0.08 * bw + 5.3 * h.sweat;
        dmi = std::array{0.02, 0.0225, 0.025, 0.025}[w] * bw;
        r[VitA] = 45 * bw, r[VitD] = 6.6 * bw, r[VitE] = std::array{1.6, 1.8, 2.0, 2.0}[w] * bw;
        break;
    }
    case Drektig: {
        const int x = h.mop;
        // Month 9 already counts as late. The chained conditions below test late first, so the
        // month 7 step covers only months 7 and 8.
        const bool late = x >= 9;
        r[Energy] = 0.0333 * bw + (x >= 5 ? h.fetus(Energy) : 0);
        r[Protein] = 1.26 * bw + (x >= 5 ? h.fetus(Protein) : 0);
        r[Ca] = (late ? 0.072 : x >= 7 ? 0.056 : 0.04) * bw;
        r[P] = (late ? 0.0526 : x >= 7 ? 0.04 : 0.028) * bw;
        r[Mg] = (late ? 0.0154 : 0.015) * bw;
        r[K] = (late ? 0.0526 : 0.05) * bw;
        r[Na] = (late ? 0.0222 : 0.02) * bw;
        r[Cl] = 0.08 * bw;
        // Copper is divided by the intake here because the shared code at the end multiplies by it
        // again: 125 mg / 10 kg = 12.5 mg per kg, then back to 125 mg.
        if (late)
            dm.i = 0.40, dm.fe = 50, dm.cu = 0.25 * bw / dmi;  // copper 0.25 mg per kg BW
        r[VitA] = (late ? 60 : 30) * bw, r[VitD] = 6.6 * bw, r[VitE] = (late ? 1.6 : 1.0) * bw;
        break;
    }
    case Lakterende: {
        // Month 3 is still early; the lower milk coefficients start in month 4.
        const bool early = h.mol <= 3;
        const double m = h.milk;
        r[Energy] = 0.0333 * bw + 0.923 * m;
        r[Protein] = 1.44 * bw + (early ? 50 : 40) * m;
        r[Ca] = 0.04 * bw + m * (early ? 1.2 : 0.8) / 0.5;
        r[P] = 0.028 * bw + m * (early ? 0.75 : 0.5) / 0.5;
        r[Mg] = 0.015 * bw + m * (early ? 0.09 : 0.045) / 0.4;
        r[K] = 0.05 * bw + m * (early ? 0.7 : 0.4) / 0.5;
        r[Na] = 0.02 * bw + 0.17 * m;
        r[Cl] = 0.08 * bw + 0.6 * m;
        dmi = (early ? 0.025 : 0.02) * bw;
        // Must come after the intake is set. The copper total then stays at 0.25 mg per kg body
        // weight in both stages, as 10 mg/kg * 12.5 kg or 12.5 mg/kg * 10 kg.
        dm.fe = 50, dm.cu = 0.25 * bw / dmi;
        r[VitA] = 60 * bw, r[VitD] = 6.6 * bw, r[VitE] = 2.0 * bw;
        break;
    }
    case Ungdyr: {
        const double x = h.moage, adg = h.adg;
        r[Energy] = 56.5 * std::pow(x, -0.145) * bw / 1000 + (1.99 + 1.21 * x - 0.021 * x * x) * adg;
        // Upper bounds are inclusive, so a foal of exactly 6 months still uses 0.5. A lower value
        // raises the protein needed for the same gain.
        const double efficiency = x <= 6 ? 0.5 : x <= 8 ? 0.45 : x <= 10 ? 0.4 : x <= 11 ? 0.35 : 0.3;
        r[Protein] = 1.44 * bw + (adg * 1000 * 0.2 / efficiency) / 0.79 + h.sweat * 7.8 / 0.79;
        r[Ca] = 0.072 * bw + 32 * adg;
        r[P] = 0.04 * bw + 17.8 * adg;
        r[Mg] = 0.015 * bw + 1.25 * adg;
        r[K] = 0.05 * bw + 3.0 * adg + 1.4 * h.sweat;
        r[Na] = 0.02 * bw + 1.0 * adg + 3.1 * h.sweat;
        r[Cl] = 0.08 * bw + 5.3 * h.sweat;
        dmi = 0.025 * bw;
        dm.fe = 50;
        r[VitA] = 45 * bw, r[VitE] = 2.0 * bw;
        r[VitD] = (x <= 6 ? 22.2 : x <= 12 ? 17.4 : x <= 18 ? 15.9 : 13.7) * bw;
        break;
    }
    }
    // Reads the protein entry, so it must follow the switch. Lactation has its own milk term
    // instead of a share of total protein: month 1 at 500 kg gives 30.96 + 53.79 = 84.75 g.
    r[Lysine] = h.kategori == Lakterende ? 0.043 * 1.44 * bw + 3.3 * h.milk : 0.043 * r[Protein];
    // Computed after the switch so that each category's changes to concentration and intake are
    // both in effect.
    r[S] = dm.s * dmi, r[Co] = dm.co * dmi, r[Cu] = dm.cu * dmi, r[I] = dm.i * dmi;
    r[Fe] = dm.fe * dmi, r[Mn] = dm.mn * dmi, r[Se] = dm.se * dmi, r[Zn] = dm.zn * dmi;
    return r;
}

class ShippedNrcList : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterBehovsListeClasses();
        s_list = new TBehovsListe;
        EXPECT_TRUE(s_list->LoadFromFile(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/behovsliste.txt")));
    }
    static void TearDownTestSuite()
    {
        delete s_list;
        s_list = nullptr;
    }

    // Starts as not ok, so a nutrient absent from the list fails the caller's assertion instead of
    // passing as zero.
    struct Result {
        double value = 0;
        bool ok = false;
    };

    // Evaluates the object's line for the horse's category, as the calculation does.
    static Result evaluate(const TBehovsobj &behov, const Horse &h)
    {
        // The category's ordinal is the index of its expression in the object.
        return evaluateLine(behov, behov.Uttrykk(h.kategori), h.verdier(behov.NutrientNo()));
    }

    // Takes the line and values separately so that a test can run an expression against a horse of
    // another category.
    static Result evaluateLine(const TBehovsobj &behov, const QString &line, const UttrykkVerdier &v)
    {
        TUttrykk u;
        u.Nutrient = behov.NutrientNo();
        u.settinn(line);
        Result r;
        r.value = u.beregn(v, r.ok);
        return r;
    }

    // Returns the first match, or null when there is none. The object still belongs to the list.
    static const TBehovsobj *find(int nutrient)
    {
        for (int i = 0; i < s_list->AntallBehovsobjekter(); ++i)
            if (s_list->GetBehov(i)->NutrientNo() == nutrient)
                return s_list->GetBehov(i);
        return nullptr;
    }

    static Result evaluate(int nutrient, const Horse &h)
    {
        const TBehovsobj *behov = find(nutrient);
        return behov ? evaluate(*behov, h) : Result{};
    }

    static TBehovsListe *s_list;
};

TBehovsListe *ShippedNrcList::s_list = nullptr;

TEST_F(ShippedNrcList, HoldsOneObjectPerNutrientWithALinePerCategory)
{
    EXPECT_EQ(s_list->BehovslisteNavn(), QStringLiteral("NRC 2007"));
    std::set<int> numbers;
    const TOldAnalyseSupport names;
    for (int i = 0; i < s_list->AntallBehovsobjekter(); ++i) {
        const TBehovsobj *b = s_list->GetBehov(i);
        // insert reports false for a number already in the set, which exposes duplicates that the
        // final set comparison would hide.
        EXPECT_TRUE(numbers.insert(b->NutrientNo()).second) << "twice: " << b->NutrientNo();
        EXPECT_EQ(b->GlobalNutrientName(), names.GetNutrientNameFromIndex(b->NutrientNo()));
        EXPECT_EQ(b->Behovsstrenger().size(), Udefinert + 1) << b->NutrientNo();
    }
    // The B vitamins (18 to 23) are set by the calculation itself from the dry-matter intake.
    EXPECT_EQ(numbers, std::set<int>(std::begin(kNutrients), std::end(kNutrients)));
}

TEST_F(ShippedNrcList, EveryLineEvaluatesForAnyHorse)
{
    for (int i = 0; i < s_list->AntallBehovsobjekter(); ++i) {
        const TBehovsobj &b = *s_list->GetBehov(i);
        // Each line is run for 3 * 8 * 5 * 3 = 360 combinations, whatever its category. Months 4
        // and 5, and 8 and 9, fall on either side of the pregnancy steps, and intensity 4 goes
        // past the builders' range.
        for (const QString &line : b.Behovsstrenger())
            for (double bw : {40.0, 500.0, 1100.0})
                for (int month : {0, 1, 4, 5, 8, 9, 12, 40})
                    for (int ti = 0; ti <= 4; ++ti)
                        for (int level = 0; level <= 2; ++level) {
                            UttrykkVerdier v;
                            v.vekt = bw, v.drektighetsManed = month, v.laktasjonsManed = month;
                            v.manedAlder = month, v.treningsintensitet = ti, v.maintlevel = level;
                            v.ungDyrTrent = ti > 0, v.tilvekst = 0.8, v.sweat = 0.02 * bw, v.milk = 0.03 * bw;
                            v.fetus = 300;
                            const Result r = evaluateLine(b, line, v);
                            // Stops the test at the first line that can't be evaluated, since its
                            // value would then mean nothing.
                            ASSERT_TRUE(r.ok) << qPrintable(line) << " month " << month << " ti " << ti;
                            EXPECT_GE(r.value, 0) << qPrintable(line);
                        }
    }
}

TEST_F(ShippedNrcList, MatchesTheNrcEquationsForReferenceHorses)
{
    // Stages are chosen to reach different branches: month 3 has no fetal demand, month 7 the
    // middle mineral step and month 10 the late one, while 6 months sits on an inclusive age
    // limit.
    const Horse horses[] = {
        atLevel("maintenance, minimum", 0),
        atLevel("maintenance, average", 1),
        atLevel("maintenance, elevated", 2),
        working("light work", 0),
        working("moderate work", 1),
        working("heavy work", 2),
        working("very heavy work", 3),
        pregnant("pregnant, month 3", 3),
        pregnant("pregnant, month 7", 7),
        pregnant("pregnant, month 10", 10),
        lactating("lactating, month 1", 1),
        lactating("lactating, month 5", 5),
        growing("growing, 4 months", 4),
        growing("growing, 6 months", 6),
        growing("growing, 12 months", 12),
        growing("growing, 18 months", 18),
        growing("growing, 18 months, in training", 18, 2),
        stallion(),
        mature("undefined category", Udefinert),
        [] {
            Horse pony = atLevel("pony, minimum", 0);
            // Changing the weight afterwards works because atLevel derives nothing from it. A
            // working or lactating horse would keep sweat or milk computed for 500 kg.
            pony.bw = 200;
            return pony;
        }(),
    };
    for (const Horse &h : horses) {
        const std::map<int, double> expected = nrc2007(h);
        for (int nutrient : kNutrients) {
            const Result r = evaluate(nutrient, h);
            ASSERT_TRUE(r.ok) << h.label << ", nutrient " << nutrient;
            // The tolerance is relative above 1 and absolute below it: 630 g of protein may differ
            // by 6.3e-7. That leaves room for floating-point rounding but not for a changed
            // coefficient.
            EXPECT_NEAR(r.value, expected.at(nutrient), 1e-9 * std::max(1.0, expected.at(nutrient)))
                << h.label << ", nutrient " << nutrient;
        }
    }
}

// Published figures for a 500 kg horse.
TEST_F(ShippedNrcList, ReproducesThePublishedFiguresFor500kg)
{
    struct Spot {
        Horse horse;
        int nutrient;
        double published;
        // Set per figure to absorb the rounding of the published number: minimum maintenance
        // computes to 15.15 against 15.2, within 0.06.
        double tolerance;
    };
    // NRC assumes a sweat loss of 0.5 % of body weight in light and 2 % in heavy work for
    // its tables; the calculation's own sweat loss is half that.
    Horse lightNrcSweat = working("light work, NRC sweat loss", 0);
    lightNrcSweat.sweat = 2.5;
    Horse heavyNrcSweat = working("heavy work, NRC sweat loss", 2);
    // Replaces the 5 kg that the builder set. Sodium then comes to 10 + 3.1 * 10 = 41 g, the
    // figure expected below.
    heavyNrcSweat.sweat = 10;
    const Horse average = atLevel("maintenance", 1);
    const Horse light = working("light work", 0);
    const Spot spots[] = {
        {atLevel("maintenance, minimum", 0), Energy, 15.2, 0.06},
        {average, Energy, 16.65, 0.005},
        {atLevel("maintenance, elevated", 2), Energy, 18.2, 0.06},
        {average, Protein, 630, 0.5},
        {lightNrcSweat, Protein, 699, 0.5},
        {average, Lysine, 0.054 * 500, 0.1},
        {average, K, 25, 0.05},
        {average, Na, 10, 0.05},
        {average, Cl, 40, 0.05},
        {average, S, 15, 0.05},
        {average, Fe, 400, 0.5},
        {average, I, 3.5, 0.005},
        {average, Mn, 400, 0.5},
        {heavyNrcSweat, Mn, 500, 0.5},
        {heavyNrcSweat, Na, 41, 0.5},
        {average, Se, 1.0, 0.005},
        {average, VitE, 500, 0.5},
        {lightNrcSweat, K, 28.5, 0.05},
        {light, Ca, 0.060 * 500, 0.05},
        {light, P, 0.036 * 500, 0.05},
        {light, Mg, 0.019 * 500, 0.05},
        {light, Cu, 0.2 * 500, 0.5},
        {light, Fe, 0.8 * 500, 0.5},
        {light, Zn, 0.8 * 500, 0.5},
        {light, Mn, 0.8 * 500, 0.5},
        {light, Se, 0.002 * 500, 0.005},
        {light, I, 0.007 * 500, 0.005},
        {light, Co, 0.001 * 500, 0.005},
        {light, VitA, 45 * 500, 0.5},
        {light, VitD, 6.6 * 500, 0.5},
        {light, VitE, 1.6 * 500, 0.5},
        // Digestible energy by month of gestation.
        {pregnant("pregnant, month 4", 4), Energy, 16.7, 0.06},
        {pregnant("pregnant, month 5", 5), Energy, 17.1, 0.06},
        {pregnant("pregnant, month 6", 6), Energy, 17.4, 0.06},
        {pregnant("pregnant, month 7", 7), Energy, 17.9, 0.06},
        {pregnant("pregnant, month 8", 8), Energy, 18.5, 0.06},
        {pregnant("pregnant, month 9", 9), Energy, 19.2, 0.06},
        {pregnant("pregnant, month 10", 10), Energy, 20.2, 0.06},
        {pregnant("pregnant, month 11", 11), Energy, 21.4, 0.06},
        // About 32 Mcal for a mare of 1,100 lb in her first month of lactation.
        {lactating("lactating, month 1", 1), Energy, 32, 0.5},
    };
    for (const Spot &spot : spots) {
        const Result r = evaluate(spot.nutrient, spot.horse);
        ASSERT_TRUE(r.ok) << spot.horse.label;
        EXPECT_NEAR(r.value, spot.published, spot.tolerance) << spot.horse.label << ", nutrient " << spot.nutrient;
    }
}

}  // namespace
}  // namespace havrion
