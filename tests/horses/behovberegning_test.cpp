/*
 * Checks the nutrient requirement calculation for horses, from its parts up to the whole. The
 * functions for the NRC 2007 quantities and for the French, Dutch and GfE 2014 systems are called
 * directly and compared with formulas or hand-computed rows. The three systems put their energy
 * into the Energi fields of a BehovTilstand, and Energibehov converts it to the basis and unit of
 * a setting. BeregnBehov runs the whole over a small list of expressions built by the fixture. The
 * BehovTilstand is input as well as result, so several tests seed it with marker values to see
 * what is kept and what is overwritten.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/enproobj.h"
#include "horses/behovberegning.h"
#include "horses/behovsliste.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

using K = TDyreKategori;

// Metabolic body weight, w to the power 0.75: 500 kg gives about 105.74. Most expected values
// below are a coefficient times this number.
double w075(double w) { return std::exp(0.75 * std::log(w)); }

// Fields not set here keep the defaults of BehovHest, and the expected values below rely on them,
// for instance on a warm-blood mare.
BehovHest hest(K kategori, double vekt = 500)
{
    BehovHest h;
    h.Kategori = kategori;
    h.Vekt = vekt;
    h.ManedAlder = 35;
    return h;
}

std::unique_ptr<TEnergyProteinObj> setting(TEnergyCalculation system, TEnergyBasis basis, TEnergyUnit unit,
                                           double faktor = 1.0,
                                           TProteinCalculationSystem protein = TProteinCalculationSystem::CP)
{
    auto ep = std::make_unique<TEnergyProteinObj>();
    ep->SetEnergiberegning(system);
    ep->SetEnergiBasis(basis);
    ep->SetEnergiEnhet(unit);
    ep->SetEnergiFaktor(faktor);
    ep->SetProteinBeregning(protein);
    return ep;
}

// ---- NRC 2007 quantities ---------------------------------------------------------------

TEST(NrcStorrelser, SweatDryMatterAndMaintenanceLevelByCategory)
{
    struct Case {
        K kategori;
        TArbeidsIntensitet arbeid;
        TUngDyrTrening ung;
        double sweat, dm;
    };
    // The category decides which training field counts. Trening takes its sweat loss from arbeid
    // and Ungdyr from ung, while the other categories ignore both, so their rows carry Intens to
    // show it. Dry matter is a share of the 500 kg: 2 % gives 10, 2.25 % gives 11.25 and 2.5 %
    // gives 12.5. An undefined category gives 0 for both.
    const Case cases[] = {
        {K::Trening, TArbeidsIntensitet::Lett, TUngDyrTrening::YoungNoTraining, 1.25, 10},
        {K::Trening, TArbeidsIntensitet::Moderat, TUngDyrTrening::YoungNoTraining, 2.5, 11.25},
        {K::Trening, TArbeidsIntensitet::Hard, TUngDyrTrening::YoungNoTraining, 5, 12.5},
        {K::Trening, TArbeidsIntensitet::Intens, TUngDyrTrening::YoungNoTraining, 10, 12.5},
        {K::Trening, TArbeidsIntensitet::Arbudef, TUngDyrTrening::YoungNoTraining, 0, 12.5},
        {K::Ungdyr, TArbeidsIntensitet::Hard, TUngDyrTrening::YoungNoTraining, 0, 12.5},
        {K::Ungdyr, TArbeidsIntensitet::Hard, TUngDyrTrening::YoungSlightTraining, 1.25, 12.5},
        {K::Ungdyr, TArbeidsIntensitet::Hard, TUngDyrTrening::YoungMediumTraining, 3.75, 12.5},
        {K::Ungdyr, TArbeidsIntensitet::Hard, TUngDyrTrening::YoungMaxTraining, 10, 12.5},
        {K::Avlsdyr, TArbeidsIntensitet::Intens, TUngDyrTrening::YoungNoTraining, 1.25, 10},
        {K::Vedlikehold, TArbeidsIntensitet::Intens, TUngDyrTrening::YoungNoTraining, 0, 10},
        {K::Drektig, TArbeidsIntensitet::Intens, TUngDyrTrening::YoungNoTraining, 0, 10},
        {K::Lakterende, TArbeidsIntensitet::Intens, TUngDyrTrening::YoungNoTraining, 0, 12.5},
        {K::Udefinert, TArbeidsIntensitet::Intens, TUngDyrTrening::YoungNoTraining, 0, 0},
    };
    for (const Case &c : cases) {
        BehovHest h = hest(c.kategori);
        h.ArbeidsIntensitet = c.arbeid;
        h.UngDyrTrening = c.ung;
        SCOPED_TRACE(testing::Message() << int(c.kategori) << "/" << int(c.arbeid) << "/" << int(c.ung));
        EXPECT_DOUBLE_EQ(Sweatloss(h), c.sweat);
        EXPECT_DOUBLE_EQ(DMIntake_NRC2007(h), c.dm);
    }

    BehovHest h = hest(K::Vedlikehold);
    const std::pair<TBlodsType, TMaintLevel_NRC2007> levels[] = {
        {TBlodsType::ColdBlood, TMaintLevel_NRC2007::min},
        {TBlodsType::WarmBlood, TMaintLevel_NRC2007::average},
        {TBlodsType::FullBlood, TMaintLevel_NRC2007::elevated}};
    // Blood type sets the level for a gelding, but a stallion is at the elevated level with each
    // of the three blood types.
    for (const auto &[blod, level] : levels) {
        h.BlodsType = blod;
        h.Kjonn = TKjonn::Kastrert;
        EXPECT_EQ(Maintenancelevel_NRC2007(h), level);
        h.Kjonn = TKjonn::Hann;
        EXPECT_EQ(Maintenancelevel_NRC2007(h), TMaintLevel_NRC2007::elevated);
    }
}

TEST(NrcStorrelser, MilkFactorByDaysSinceFoaling)
{
    // The pairs sit on both sides of each band limit: day 30 still has 0.0326 and day 31 has
    // 0.0324. A negative day falls into the last band, like day 156. For the 600 kg mare day 30
    // gives 600 * 0.0326 = 19.56.
    const std::pair<int, double> cases[] = {{0, 0.0326},   {30, 0.0326},  {31, 0.0324},  {61, 0.0324},
                                            {62, 0.0299},  {92, 0.0299},  {93, 0.0271},  {123, 0.0271},
                                            {124, 0.0244}, {155, 0.0244}, {156, 0.0218}, {-3, 0.0218}};
    BehovHest h = hest(K::Lakterende, 600);
    for (const auto &[dager, faktor] : cases) {
        h.DagerEtterPartus = dager;
        EXPECT_DOUBLE_EQ(MilkProduction(h), 600 * faktor) << dager;
    }
    // The days since foaling are still set here, so the category alone makes the result 0.
    h.Kategori = K::Drektig;
    EXPECT_EQ(MilkProduction(h), 0.0);
}

TEST(NrcStorrelser, FetalDemandsEnergyAndProtein)
{
    BehovHest h = hest(K::Drektig, 500);
    h.DrektighetsManed = 10;
    // Month 10 of pregnancy must come out as day 304 for the tolerances below to hold.
    const double t = 304;
    const double a = std::pow(t, 3.5512) * 1e-9 * 0.097 * 500;
    const double b = 500 * (9e-5 * t - 0.0135);
    // The derivative of a + b with respect to t, that is the gain per day at day t. Energy depends
    // on the tissue present (a + b) and on this gain, protein on the gain alone.
    const double c = std::pow(t, 2.5512) * 3.5512e-9 * 0.097 * 500 + 500 * 9e-5;
    EXPECT_NEAR(FetalDemands(h, 0), (a + b) * 0.0666 + c * 1.402 / 0.6, 1e-12);
    EXPECT_NEAR(FetalDemands(h, 1), c * 400 / 0.79, 1e-9);
    // Index 0 asks for energy; 7 gives the same protein value as 1.
    EXPECT_NEAR(FetalDemands(h, 7), c * 400 / 0.79, 1e-9);
}

TEST(NrcStorrelser, ExerciseSessionsAreReadFromTheirLeadingDigits)
{
    // A line is weight:duration:speed:->text. Each number is read up to its first non-digit, so
    // "600kg" gives 600. A missing part gives 0, and a number too large for an int stops at
    // 2147483647 instead of wrapping round.
    const struct {
        const char *line;
        int w, d, s;
    } cases[] = {
        {"600:30:300:->Trav 30 min", 600, 30, 300},
        {"600kg:30 min:300:->x", 600, 30, 300},
        {"580:45", 580, 45, 0},
        {":->nothing", 0, 0, 0},
        {"", 0, 0, 0},
        {"99999999999:1:1:->", 2147483647, 1, 1},
    };
    for (const auto &c : cases) {
        const TreningsOkt o = LesTreningsOkt(QString::fromLatin1(c.line));
        EXPECT_EQ(o.tweight, c.w) << c.line;
        EXPECT_EQ(o.lduration, c.d) << c.line;
        EXPECT_EQ(o.lspeed, c.s) << c.line;
    }

    // Energy of one session: a cost per kg and minute at speed 300, times 30 minutes and the 600
    // kg that are moved. It is about 1.097, and divided by the maintenance of the 500 kg horse,
    // about 4.346, the result is a share of maintenance of about 0.25.
    const double a = (std::exp(0.0065 * 300 + 3.02) - 13.92) * 4.184e-6 / 8.93 * 30 * 600;
    EXPECT_NEAR(TrainingEnergyRequirement(500, 600, 30, 300), a / (0.0411 * w075(500)), 1e-12);
    // Speed 0 is a case of its own: the formula would still give a positive cost there, since
    // exp(3.02) is larger than 13.92.
    EXPECT_EQ(TrainingEnergyRequirement(500, 600, 30, 0), 0.0);
    // No weight: no maintenance to compare with.
    EXPECT_EQ(TrainingEnergyRequirement(0, 600, 30, 300), 0.0);
    // The two equal sessions add up, and the walk with speed 0 adds nothing, which leaves 2 * a.
    EXPECT_NEAR(TotalExerciseEnergy(500, {QStringLiteral("600:30:300:->a"), QStringLiteral("600:30:300:->b"),
                                          QStringLiteral("700:20:0:->walk")}),
                2 * a / (0.0411 * w075(500)), 1e-12);
}

// ---- French, Dutch and GfE 2014 per category ---------------------------------------------

struct SystemCase {
    const char *navn;
    K kategori;
    double vekt;
    TKjonn kjonn;
    int alder, drektig, laktasjon;
    // Training as a share of maintenance: 0.5 turns the French 9326.01 into 13989.02, a factor of
    // 1.5.
    double trening;
    double energi;   // NetEnergyBehov (French, Dutch) or MetabolisableEnergyBehov (GfE)
    double protein;  // Behov[1]
    double lysin;    // Behov[2]; < 0: not set by the system
};

BehovHest fraCase(const SystemCase &c)
{
    // The growth inputs set below are the same for each row, while ManedAlder replaces the 35
    // months given by hest.
    BehovHest h = hest(c.kategori, c.vekt);
    h.Kjonn = c.kjonn;
    h.ManedAlder = c.alder;
    h.DrektighetsManed = c.drektig;
    h.LaktasjonsManed = c.laktasjon;
    h.TreningsMengde = c.trening;
    h.ForventetVoksenvekt = 550;
    h.Sistetilvekst = 0.5;
    h.AlderDager = 300.5;
    return h;
}

// Hand-computed from the published formulas for a 500 kg warm-blood mare (a 300 kg young
// horse of 10 months gaining 0.5 kg a day, expected adult weight 550 kg).
const SystemCase franskeCases[] = {
    {"Vedlikehold", K::Vedlikehold, 500, TKjonn::Hunn, 35, 0, 0, 0, 9326.014543545778, 334.5374645549065, -1},
    {"Trening", K::Trening, 500, TKjonn::Hunn, 35, 0, 0, 0.5, 13989.021815318667, 501.8061968323597, -1},
    {"Drektig", K::Drektig, 500, TKjonn::Hunn, 35, 9, 0, 0, 10724.916725077645, 459.5374645549065, -1},
    {"Lakterende", K::Lakterende, 500, TKjonn::Hunn, 35, 0, 3, 0, 18829.66745934957, 994.5374645549065, -1},
    {"Avlsdyr", K::Avlsdyr, 500, TKjonn::Hann, 35, 0, 0, 0, 10658.302335480888, 382.328530919893, -1},
    {"Ungdyr", K::Ungdyr, 300, TKjonn::Hunn, 10, 0, 0, 0, 9296.462399980219, 444.76990688526166, 24.01757497180413},
};

TEST(FranskSystem, EnergyAndProteinPerCategory)
{
    for (const SystemCase &c : franskeCases) {
        SCOPED_TRACE(c.navn);
        const BehovHest h = fraCase(c);
        // A fresh state per row. Energy is calculated into it before protein, because the protein
        // requirement builds on the maintenance energy: 13322.88 * 0.004185 * 6 gives the 334.54
        // of the first row.
        BehovTilstand t;
        ASSERT_TRUE(BeregnFranskEnergi(h, t.Energi));
        BeregnFranskProtein(h, t);
        EXPECT_NEAR(t.Energi.NetEnergyBehov, c.energi, 1e-9);
        // Metabolisable energy follows from net energy by 120/84 for adult horses, so 9326.01
        // becomes 13322.88. Young horses use the factor 1.429.
        EXPECT_NEAR(t.Energi.MetabolisableEnergyBehov, c.kategori == K::Ungdyr ? c.energi * 1.429 : c.energi / 84 * 120,
                    1e-9);
        EXPECT_NEAR(t.behov(1), c.protein, 1e-9);
        // Without a value in the row, lysine is expected as 5.4 % of the protein: 334.54 gives
        // 18.07.
        EXPECT_NEAR(t.behov(2), c.lysin >= 0 ? c.lysin : c.protein * 0.054, 1e-9);
    }
}

TEST(FranskSystem, EdgeCases)
{
    // A warm-blood gelding of 500 kg at maintenance.
    BehovHest h = hest(K::Vedlikehold, 500);
    h.Kjonn = TKjonn::Kastrert;
    EnergiFelt e;
    ASSERT_TRUE(BeregnFranskEnergi(h, e));
    // A gelding has the same factor 1.05 as a mare. The stallion in the Avlsdyr row above has 1.2,
    // which gives 10658.30.
    EXPECT_DOUBLE_EQ(e.NetVedlikehold, 84 * w075(500) * 1.05);

    // Milk protein in month 7 of lactation does not depend on the weight class.
    for (double vekt : {150.0, 600.0}) {
        BehovHest l = hest(K::Lakterende, vekt);
        l.LaktasjonsManed = 7;
        BehovTilstand t;
        BeregnFranskEnergi(l, t.Energi);
        BeregnFranskProtein(l, t);
        // Taking the maintenance part away leaves the milk protein, here 1.5 % of body weight
        // times 40: 90 for 150 kg and 360 for 600 kg.
        EXPECT_NEAR(t.behov(1) - t.Energi.MetabolisableVedlikehold * 6 * 0.004185, vekt * 0.015 * 40, 1e-9);
    }

    // Undefined: maintenance values, totals and protein kept.
    BehovHest u = hest(K::Udefinert, 500);
    BehovTilstand t;
    // Marker values: the total 123 and the protein 77 must survive, while the maintenance field is
    // filled in.
    t.Energi.NetEnergyBehov = 123;
    t.Behov = {0, 77, 7};
    BeregnFranskEnergi(u, t.Energi);
    BeregnFranskProtein(u, t);
    EXPECT_DOUBLE_EQ(t.Energi.NetVedlikehold, 84 * w075(500) * 1.05);
    EXPECT_EQ(t.Energi.NetEnergyBehov, 123);
    EXPECT_EQ(t.behov(1), 77);

    // A negative weight is refused; the calculation shows nothing.
    test::ScriptedMessages messages;
    // A negative weight has no real power 0.75. The function returns false before it writes, so
    // the marker 9 stays in place.
    BehovHest neg = hest(K::Vedlikehold, -5);
    EnergiFelt before;
    before.NetVedlikehold = 9;
    EXPECT_FALSE(BeregnFranskEnergi(neg, before));
    EXPECT_EQ(before.NetVedlikehold, 9);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Training of 0.1 just adds its share: 4.3458 * 1.1 = 4.7804. At 0.11 the base rises as well:
// 5.0459 - 0.11 * 4.3458 = 4.5678, which is 0.0432 instead of 0.0411 per unit of metabolic weight.
// The stallion needs more energy than the mare but the same protein. An undefined category gets
// the maintenance result here, whereas the French system leaves the totals alone.
const SystemCase dutchCases[] = {
    {"Vedlikehold", K::Vedlikehold, 500, TKjonn::Hunn, 35, 0, 0, 0, 4.345795892740719, 317.2113790321693, -1},
    {"Trening 0.1", K::Trening, 500, TKjonn::Hunn, 35, 0, 0, 0.1, 4.780375482014791, 348.9356890491766, -1},
    {"Trening 0.11", K::Trening, 500, TKjonn::Hunn, 35, 0, 0, 0.11, 5.0458814062647175, 368.31762151942115, -1},
    {"Trening 0.5", K::Trening, 500, TKjonn::Hunn, 35, 0, 0, 0.5, 6.740741804433598, 492.04243058574946, -1},
    {"Drektig", K::Drektig, 500, TKjonn::Hunn, 35, 9, 0, 0, 4.9043994315214, 447.28516263872666, -1},
    {"Lakterende", K::Lakterende, 500, TKjonn::Hunn, 35, 0, 3, 0, 8.734093765081145, 977.2113790321694, -1},
    {"Avlsdyr", K::Avlsdyr, 500, TKjonn::Hann, 35, 0, 0, 0, 4.789067073800274, 317.2113790321693, -1},
    {"Udefinert", K::Udefinert, 500, TKjonn::Hunn, 35, 0, 0, 0, 4.345795892740719, 317.2113790321693, -1},
    {"Ungdyr", K::Ungdyr, 300, TKjonn::Hunn, 10, 0, 0, 0, 4.355371297451359, 496.90653286514544, -1},
};

TEST(DutchSystem, EnergyAndProteinPerCategory)
{
    for (const SystemCase &c : dutchCases) {
        SCOPED_TRACE(c.navn);
        BehovTilstand t;
        BeregnDutchEnergiProteinbehov(fraCase(c), t);
        EXPECT_NEAR(t.Energi.NetEnergyBehov, c.energi, 1e-12);
        // In this system digestible energy is net energy times 1.667, so 4.3458 becomes 7.2444.
        EXPECT_NEAR(t.Energi.DigestibleEnergyBehov, c.energi * 1.667, 1e-12);
        EXPECT_NEAR(t.Energi.MetabolisableVedlikehold, t.Energi.NetVedlikehold * 1.429, 1e-12);
        EXPECT_NEAR(t.behov(1), c.protein, 1e-9);
        EXPECT_NEAR(t.behov(2), c.protein * 0.054, 1e-9);
    }
}

TEST(DutchSystem, YoungHorseMaintenanceFollowsTheGrowthCurveNotTheWeighing)
{
    // Picked by position: index 8 is the Ungdyr row, so a row inserted above it would change what
    // this test runs on.
    BehovHest h = fraCase(dutchCases[8]);
    BehovTilstand a, b;
    BeregnDutchEnergiProteinbehov(h, a);
    h.Vekt = 250;
    BeregnDutchEnergiProteinbehov(h, b);
    // The weighed 300 kg would give 0.0464 * 72.08, about 3.345, so the larger value shows that
    // another weight is used. The next check is exact because the weighing does not enter at all.
    EXPECT_NEAR(a.Energi.NetVedlikehold, 3.468268100532087, 1e-12);
    EXPECT_EQ(a.Energi.NetVedlikehold, b.Energi.NetVedlikehold);

    // Without an expected adult weight there is no growth curve: its own weight, no growth.
    h.ForventetVoksenvekt = 0;
    // The weight is still 250 kg here: maintenance is 62.87 * 0.0464, about 2.917, and the total
    // equals it because no growth is added.
    BehovTilstand c;
    BeregnDutchEnergiProteinbehov(h, c);
    EXPECT_NEAR(c.Energi.NetVedlikehold, w075(250) * 0.0464, 1e-12);
    EXPECT_NEAR(c.Energi.NetEnergyBehov, c.Energi.NetVedlikehold, 1e-12);
    EXPECT_NEAR(c.behov(1), w075(250) * 3.5, 1e-9);
}

// Adult maintenance is 0.45 * metabolic weight * 1.15, or * 1.2 for the stallion. Protein follows
// the energy: 54.719 * 6 = 328.31 for maintenance, and 41.220 * 8 = 329.76 for the young horse.
const SystemCase gfeCases[] = {
    {"Vedlikehold", K::Vedlikehold, 500, TKjonn::Hunn, 35, 0, 0, 0, 54.7189628830492, 328.31377729829524, -1},
    {"Trening", K::Trening, 500, TKjonn::Hunn, 35, 0, 0, 0.5, 82.07844432457381, 492.47066594744285, -1},
    {"Drektig", K::Drektig, 500, TKjonn::Hunn, 35, 9, 0, 0, 62.92680731550658, 502.5608438930395, -1},
    {"Lakterende", K::Lakterende, 500, TKjonn::Hunn, 35, 0, 3, 0, 107.53465749190539, 988.3137772982952, -1},
    {"Avlsdyr", K::Avlsdyr, 500, TKjonn::Hann, 35, 0, 0, 0, 57.09804822579048, 342.58828935474287, -1},
    {"Ungdyr", K::Ungdyr, 300, TKjonn::Hunn, 10, 0, 0, 0, 41.220150177176244, 329.76120141740995,
     329.76120141740995 * 0.054},
};

TEST(GfESystem, EnergyAndProteinPerCategory)
{
    for (const SystemCase &c : gfeCases) {
        SCOPED_TRACE(c.navn);
        BehovTilstand t;
        // The 99 marks the lysine slot, so a value that was never written can be told from a
        // calculated one.
        t.Behov = {0, 0, 99};
        BeregnGfE2014EnergiProtein(fraCase(c), t);
        EXPECT_NEAR(t.Energi.MetabolisableEnergyBehov, c.energi, 1e-12);
        EXPECT_NEAR(t.behov(1), c.protein, 1e-9);
        // Maintenance and breeding horses keep the lysine of the optimum step.
        const bool lysinSatt = c.kategori != K::Vedlikehold && c.kategori != K::Avlsdyr;
        EXPECT_NEAR(t.behov(2), lysinSatt ? (c.lysin >= 0 ? c.lysin : c.protein * 0.054) : 99.0, 1e-9);
    }
}

TEST(GfESystem, FastGrowthRaisesColdAndWarmBloodsOnly)
{
    // Index 5 is the Ungdyr row. For a warm-blood, fast growth multiplies its total by 1.25:
    // 41.2202 becomes 51.5252.
    BehovHest h = fraCase(gfeCases[5]);
    h.OnsketVekstHastighet = TWeightGainRate::Fast;
    BehovTilstand t;
    BeregnGfE2014EnergiProtein(h, t);
    EXPECT_NEAR(t.Energi.MetabolisableEnergyBehov, 51.5251877214703, 1e-12);
    h.BlodsType = TBlodsType::FullBlood;
    BeregnGfE2014EnergiProtein(h, t);
    EXPECT_NEAR(t.Energi.MetabolisableEnergyBehov, 49.97839778169742, 1e-12);

    // Undefined: maintenance only, the total kept.
    BehovTilstand u;
    // The marker 42 must remain, while maintenance is calculated as for the 500 kg mare in the
    // first row.
    u.Energi.MetabolisableEnergyBehov = 42;
    BeregnGfE2014EnergiProtein(hest(K::Udefinert), u);
    EXPECT_NEAR(u.Energi.MetabolisableVedlikehold, 0.45 * w075(500) * 1.15, 1e-12);
    EXPECT_EQ(u.Energi.MetabolisableEnergyBehov, 42);
}

// ---- Conversion ----------------------------------------------------------------------

TEST(Energiomregning, NrcEnergyInEverySetting)
{
    BehovTilstand t;
    // The NRC energy is digestible energy in Mcal. It is converted to MJ first and then to the
    // basis: 20 * 4.185 = 83.7 MJ DE, which is 71.73 MJ ME or 50.22 MJ NE.
    t.NRC = {20};
    // The divisor for fe depends on the basis: 12.5 for DE, 11.7 for ME and 9.414 for NE. The
    // factor of the setting counts for fe but not for MCal, so the last row ignores its 2. Its x
    // of 0.1 adds a tenth of the requirement: 20 * 1.1 = 22.
    const struct {
        TEnergyBasis basis;
        TEnergyUnit unit;
        double faktor, x, expected;
    } cases[] = {
        {TEnergyBasis::DE, TEnergyUnit::MCal, 1, 0, 20},
        {TEnergyBasis::ME, TEnergyUnit::MJ, 1, 0, 20 * 4.185 * 0.857},
        {TEnergyBasis::NE, TEnergyUnit::fe, 1, 0, 20 * 4.185 * 0.6 / 9.414},
        {TEnergyBasis::DE, TEnergyUnit::fe, 0.9, 0, 20 * 4.185 / 12.5 * 0.9},
        {TEnergyBasis::ME, TEnergyUnit::fe, 1, 0, 20 * 4.185 * 0.857 / 11.7},
        {TEnergyBasis::DE, TEnergyUnit::MCal, 2, 0.1, 22},
    };
    for (const auto &c : cases) {
        // The calculation system keeps its default, with which Energibehov reads the NRC value.
        TEnergiRec ep;
        ep.EnergiBasis = c.basis;
        ep.EnergiEnhet = c.unit;
        ep.EnergiFaktor = c.faktor;
        EXPECT_NEAR(Energibehov(c.x, t, ep), c.expected, 1e-12);
    }
    TEnergiRec ep;
    ep.EnergiBasis = TEnergyBasis::ME;
    ep.EnergiEnhet = TEnergyUnit::MJ;
    EXPECT_NEAR(Energibehov(0, t, ep), 71.7309, 1e-9);
}

TEST(Energiomregning, FrenchDutchAndGfEFieldsByBasis)
{
    BehovTilstand t;
    // Three maintenance values and then three totals, each in the order DE, ME, NE. The first
    // argument of Energibehov is a share of the maintenance value in the chosen basis, added to
    // the total: 0.1 * 8400 + 9000. French energy is in kcal, hence the factor 0.004185 to MJ.
    t.Energi = {14000, 12000, 8400, 15000, 13000, 9000};
    TEnergiRec ep;
    ep.EnergiBeregning = TEnergyCalculation::fransk;
    ep.EnergiEnhet = TEnergyUnit::MJ;
    ep.EnergiBasis = TEnergyBasis::NE;
    EXPECT_NEAR(Energibehov(0.1, t, ep), (840 + 9000) * 0.004185, 1e-9);
    ep.EnergiBasis = TEnergyBasis::DE;
    EXPECT_NEAR(Energibehov(0, t, ep), 15000 * 0.004185, 1e-9);

    // Dutch values are already in fe, so fe passes through unchanged. For the other units 9.414 is
    // used with the ME basis too: 7.7 * 9.414 / 4.185, about 17.32 Mcal.
    t.Energi = {7, 6, 4, 7.5, 6.5, 5};
    ep.EnergiBeregning = TEnergyCalculation::dutch;
    ep.EnergiBasis = TEnergyBasis::NE;
    ep.EnergiEnhet = TEnergyUnit::fe;
    EXPECT_NEAR(Energibehov(0, t, ep), 5, 1e-12);
    ep.EnergiBasis = TEnergyBasis::ME;
    ep.EnergiEnhet = TEnergyUnit::MCal;
    EXPECT_NEAR(Energibehov(0.2, t, ep), (0.2 * 6 + 6.5) * 9.414 / 4.185, 1e-12);

    // GfE energy (MJ ME) reaches the setting's basis and unit like the others.
    t.Energi.MetabolisableEnergyBehov = 70;
    ep.EnergiBeregning = TEnergyCalculation::gfe2014;
    ep.EnergiBasis = TEnergyBasis::ME;
    ep.EnergiEnhet = TEnergyUnit::MJ;
    EXPECT_NEAR(Energibehov(0, t, ep), 70, 1e-12);
    ep.EnergiEnhet = TEnergyUnit::fe;
    EXPECT_NEAR(Energibehov(0, t, ep), 70 / 11.7, 1e-12);
    // GfE supplies ME, so net energy is derived from it as 0.7 * ME and not read from the NE
    // field, which still holds 5.
    ep.EnergiBasis = TEnergyBasis::NE;
    ep.EnergiEnhet = TEnergyUnit::MCal;
    EXPECT_NEAR(Energibehov(0, t, ep), 70 * 0.7 / 4.185, 1e-12);
}

TEST(Energiomregning, FrenchProteinDigestibilityOfTheSelectedFeeds)
{
    RasjonsProtein r;
    r.ForListeTom = false;
    // Each entry is amount, protein per kg and feed group, and the group selects the equation. Hay
    // gives 8 * 58.81 and concentrate 2 * 88.33, together 647.14. The poor grass adds nothing to
    // that sum, but its 20 stays in the total of 1060, so the result is about 0.61.
    r.ValgteFor = {{8, 100, 1}, {2, 120, 3}, {1, 20, 0}};  // hay, concentrate, a poor grass
    r.Protein = 8 * 100 + 2 * 120 + 1 * 20;
    const double sum = 8 * (100 * 0.955 - 36.69) + 2 * (120 * 0.95 - 25.67);
    EXPECT_NEAR(FranskFordoyelighet(r), sum / r.Protein, 1e-12);
    r.ValgteFor.clear();
    r.Protein = 0;
    // With no feeds and no protein a fixed 0.7 is returned, which avoids dividing by zero.
    EXPECT_EQ(FranskFordoyelighet(r), 0.7);
}

// ---- The whole calculation over a small requirement list ---------------------------

// Requirement objects with constant expressions: nutrient n, category k gives n * 100 + k;
// energy (nutrient 0) gives 10 + k.
class BeregnBehovTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 0; n < 18; ++n) {
            auto *b = new TBehovsobj;
            b->SetNutrientNo(n);
            QStringList lines;
            // One expression per category, in the order of the category numbers. The constants
            // make a wrong column or nutrient visible: 302 can come only from nutrient 3, category
            // 2.
            for (int k = 0; k < 7; ++k)
                lines << QString::number(n == 0 ? 10 + k : n * 100 + k);
            b->SetBehovsstrenger(lines);
            liste.add(b);
        }
        // Optimum factors by nutrient number. All start at 1.0, so the entries set after this line
        // are the ones that change a result.
        optimum.fill(1.0);
        optimum[3] = 1.2;
        optimum[4] = 1.2;
        optimum[14] = 1.15;
        optimum[2] = 1.5;
    }

    // Starts from an empty state, so no earlier requirement plays a part. Without an energy
    // setting the NRC calculation applies.
    BehovTilstand beregn(const BehovHest &h, const TEnergyProteinObj *ep = nullptr, int land = 47,
                         const RasjonsProtein &r = {})
    {
        BehovTilstand t;
        BehovOppsett o;
        o.Liste = &liste;
        o.EP = ep;
        o.Land = land;
        o.Optimum = &optimum;
        BeregnBehov(h, r, o, t);
        return t;
    }

    TBehovsListe liste;
    std::array<double, 30> optimum{};
};

TEST_F(BeregnBehovTest, NrcValuesPerCategory)
{
    struct Case {
        K kategori;
        double trening;
        int kolonne;      // the category whose expressions apply
        double energi;    // NRC[0]
        double b1Faktor;  // B1 requirement per kg dry matter
    };
    // A 500 kg warm-blood mare: maintenance 500 * 0.0333 Mcal.
    const double vedlikehold = 500 * 0.0333;
    // With training, energy comes from maintenance and not from the expressions: 1.5 * 16.65 =
    // 24.975. Trening with an amount of 0 is treated as maintenance throughout: column 1, energy
    // 11 and the lower B1 factor. The pregnant mare takes her energy from maintenance, 1.2 * 16.65
    // = 19.98, but the other nutrients from her own column.
    const Case cases[] = {
        {K::Ungdyr, 0, 0, 10, 3},
        {K::Vedlikehold, 0, 1, 11, 3},
        {K::Trening, 0.5, 2, 1.5 * vedlikehold, 5},
        {K::Trening, 0, 1, 11, 3},
        {K::Drektig, 0.2, 3, 1.2 * vedlikehold, 3},
        {K::Lakterende, 0, 4, 14, 3},
        {K::Avlsdyr, 0, 5, 15, 3},
        {K::Udefinert, 0, 6, 16, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kategori) << " " << c.trening);
        BehovHest h = hest(c.kategori);
        h.TreningsMengde = c.trening;
        const BehovTilstand t = beregn(h);
        // The list covers 0 to 17 and the calculation adds entries up to 23. Both sizes are
        // asserted first, because the reads below depend on them.
        ASSERT_EQ(t.NRC.size(), 24u);
        ASSERT_EQ(t.Behov.size(), 24u);
        EXPECT_NEAR(t.nrc(0), c.energi, 1e-12);
        EXPECT_NEAR(t.behov(0), c.energi, 1e-12);  // DE MCal, no extra maintenance
        EXPECT_NEAR(t.Energi.NetVedlikehold, vedlikehold, 1e-12);
        EXPECT_EQ(t.nrc(1), 100 + c.kolonne);
        EXPECT_EQ(t.nrc(17), 1700 + c.kolonne);
        EXPECT_EQ(t.behov(2), (200 + c.kolonne) * 1.5);
        // Young horses get 1.25 for nutrient 3 in place of the optimum factor 1.2.
        EXPECT_EQ(t.behov(3), (300 + c.kolonne) * (c.kategori == K::Ungdyr ? 1.25 : 1.2));
        EXPECT_EQ(t.behov(14), (1400 + c.kolonne) * 1.15);
        const double dm = DMIntake_NRC2007(h);
        EXPECT_DOUBLE_EQ(t.behov(18), dm * c.b1Faktor);
        EXPECT_DOUBLE_EQ(t.behov(21), dm * 0.01);
        EXPECT_DOUBLE_EQ(t.behov(22), dm * 10);
    }
}

TEST_F(BeregnBehovTest, PregnantMareEnergyFromMaintenanceAndWork)
{
    // A weight chosen so that maintenance is 16 Mcal; with work of 0.2 that makes 16 * 1.2 = 19.2.
    BehovHest h = hest(K::Drektig, 16 / 0.0333);
    h.TreningsMengde = 0.2;
    EXPECT_NEAR(beregn(h).nrc(0), 19.2, 1e-12);

    // A stallion has elevated maintenance whatever its blood type.
    BehovHest s = hest(K::Avlsdyr, 500);
    // Cold blood alone would mean the lowest level. The stallion rule comes first and gives 500 *
    // 0.0363 = 18.15.
    s.Kjonn = TKjonn::Hann;
    s.BlodsType = TBlodsType::ColdBlood;
    EXPECT_NEAR(beregn(s).Energi.NetVedlikehold, 500 * 0.0363, 1e-12);
}

TEST_F(BeregnBehovTest, YoungHorseTrainingSupplement)
{
    const std::pair<TUngDyrTrening, double> cases[] = {{TUngDyrTrening::YoungNoTraining, 0},
                                                       {TUngDyrTrening::YoungSlightTraining, 0.25},
                                                       {TUngDyrTrening::YoungMediumTraining, 0.5},
                                                       {TUngDyrTrening::YoungMaxTraining, 0.75}};
    for (const auto &[trening, faktor] : cases) {
        BehovHest h = hest(K::Ungdyr, 400);
        h.ManedAlder = 0;  // read as one month
        h.UngDyrTrening = trening;
        const BehovTilstand t = beregn(h);
        // The supplement is added to the expression value: the highest step gives 10 + 22.6 * 0.75
        // = 26.95. Any training also lifts the B1 factor from 3 to 5.
        EXPECT_NEAR(t.nrc(0), 10 + 400 * 0.0565 * faktor, 1e-12);
        EXPECT_DOUBLE_EQ(t.behov(18), 10 * (faktor > 0 ? 5 : 3));
    }
}

TEST_F(BeregnBehovTest, CountrySwedenSkipsOptimumOfIodineAndRaisesPhosphorus)
{
    const BehovTilstand t = beregn(hest(K::Vedlikehold), nullptr, 46);
    // Iodine keeps the plain expression value, without the 1.15. Phosphorus gets 1.1 instead of
    // the optimum factor 1.2: 441.1, not 481.2.
    EXPECT_EQ(t.behov(14), 1401);
    EXPECT_NEAR(t.behov(4), 401 * 1.1, 1e-12);
}

TEST_F(BeregnBehovTest, ExpressionsReadThePreviousRequirementAndFailuresGiveZero)
{
    auto *b = new TBehovsobj;
    b->SetNutrientNo(5);
    // The division by zero makes the whole expression fail, and a failed expression counts as 0.
    b->SetBehovsstrenger(QStringList(7, QStringLiteral("euro + cp + bw/0")));
    liste.Setbehov(5, b);
    auto *c = new TBehovsobj;
    c->SetNutrientNo(6);
    c->SetBehovsstrenger(QStringList(7, QStringLiteral("euro + cp + 1")));
    liste.Setbehov(6, c);
    auto *bad = new TBehovsobj;
    // No result slot belongs to a negative nutrient number; the calculation has to get past this
    // object.
    bad->SetNutrientNo(-1);
    bad->SetBehovsstrenger(QStringList(7, QStringLiteral("1")));
    liste.add(bad);

    BehovTilstand t;
    // The previous requirement, read by the expressions: euro is the old value of the same
    // nutrient and cp the old protein. Nutrient 6 thus gives 7 + 50 + 1 = 58, with the old 50 and
    // not the new protein value of 101.
    t.Behov = std::vector<double>(24, 0.0);
    t.Behov[1] = 50;
    t.Behov[6] = 7;
    BehovOppsett o;
    o.Liste = &liste;
    o.Optimum = &optimum;
    BeregnBehov(hest(K::Vedlikehold), {}, o, t);
    EXPECT_EQ(t.nrc(5), 0.0);
    EXPECT_EQ(t.nrc(6), 58.0);
}

TEST_F(BeregnBehovTest, NoWeightNoCalculation)
{
    BehovTilstand t;
    // Only three entries and no optimum table: with weight 0 the calculation returns before it
    // resizes or reads anything, so both vectors stay as they are.
    t.Behov = {1, 2, 3};
    BehovOppsett o;
    o.Liste = &liste;
    BeregnBehov(hest(K::Vedlikehold, 0), {}, o, t);
    EXPECT_EQ(t.Behov, (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(t.NRC.empty());
}

TEST_F(BeregnBehovTest, NrcDigestibleProteinAndExtraMaintenance)
{
    auto ep =
        setting(TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MCal, 1.0, TProteinCalculationSystem::DCP);
    BehovHest h = hest(K::Vedlikehold);
    h.VedlikeholdsTurbo = 0.1;
    BehovTilstand t = beregn(h, ep.get());
    // The extra maintenance raises energy by a tenth, 11 to 12.1. Digestible protein is 0.55 of
    // the crude value for the adult and 0.65 for the young horse, and the extra share does not
    // touch it.
    EXPECT_NEAR(t.behov(0), 11 * 1.1, 1e-12);
    EXPECT_NEAR(t.behov(1), 101 * 0.55, 1e-12);
    h.Kategori = K::Ungdyr;
    EXPECT_NEAR(beregn(h, ep.get()).behov(1), 100 * 0.65, 1e-12);
}

TEST_F(BeregnBehovTest, FrenchSettingWholeCalculation)
{
    auto ep = setting(TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::MCal);
    BehovHest h = hest(K::Vedlikehold);
    h.TreningsMengde = UtegangTreningsMengde;  // active: 10 % more
    RasjonsProtein r;
    // Energy leaves the calculation in Mcal: maintenance of 9326.01 kcal becomes 9.326, and the
    // tenth for activity makes 10.259. The protein below does not get that tenth.
    BehovTilstand t = beregn(h, ep.get(), 33, r);
    const double nv = 84 * w075(500) * 1.05;
    EXPECT_NEAR(t.behov(0), (0.1 * nv + nv) / 1000, 1e-12);
    EXPECT_NEAR(t.Energi.NetVedlikehold, nv / 1000, 1e-12);
    const double dp = 334.5374645549065;
    EXPECT_NEAR(t.behov(1), dp, 1e-9);  // empty feed list: digestible protein

    r.ForListeTom = false;
    r.ValgteFor = {{10, 100, 1}};
    r.Protein = 1000;
    t = beregn(h, ep.get(), 33, r);
    // With feeds selected, the digestible requirement is divided by their digestibility: 334.54 /
    // 0.5881, about 568.84. Lysine is still 5.4 % of the undivided value.
    EXPECT_NEAR(t.behov(1), dp / ((100 * 0.955 - 36.69) * 10 / 1000), 1e-9);
    EXPECT_NEAR(t.behov(2), dp * 0.054, 1e-9);
    EXPECT_FALSE(t.VektUnderNull);
}

TEST_F(BeregnBehovTest, WeightBelowZeroIsReportedAndShowsNothing)
{
    test::ScriptedMessages messages;
    const struct {
        TEnergyCalculation system;
        double vekt;
        bool underNull;
    } cases[] = {
        {TEnergyCalculation::fransk, -5, true},
        {TEnergyCalculation::fransk, 500, false},
        {TEnergyCalculation::dutch, 500, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.system));
        auto ep = setting(c.system, TEnergyBasis::NE, TEnergyUnit::MCal);
        const BehovTilstand t = beregn(hest(K::Vedlikehold, c.vekt), ep.get(), 33, RasjonsProtein());
        // The caller learns of a negative weight through this flag, and the message list checked
        // after the loop stays empty.
        EXPECT_EQ(t.VektUnderNull, c.underNull);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(BeregnBehovTest, DutchSettingWholeCalculation)
{
    auto ep = setting(TEnergyCalculation::dutch, TEnergyBasis::NE, TEnergyUnit::fe);
    BehovHest h = hest(K::Lakterende);
    h.LaktasjonsManed = 3;
    h.TreningsMengde = 0.2;
    const BehovTilstand t = beregn(h, ep.get(), 31);
    const double nv = 0.0411 * w075(500);
    // Work is added on top of the lactation total as a share of maintenance: 0.2 * 4.3458 + 8.7341
    // = 9.6033. The protein is the same as without work.
    EXPECT_NEAR(t.behov(0), 0.2 * nv + 8.734093765081145, 1e-12);
    EXPECT_NEAR(t.Energi.NetVedlikehold, nv, 1e-12);
    EXPECT_NEAR(t.behov(1), 977.2113790321694, 1e-9);
}

TEST_F(BeregnBehovTest, GfEEnergyIsConvertedIntoTheSetting)
{
    BehovHest h = hest(K::Vedlikehold);
    const double meb = 54.7189628830492;
    auto mj = setting(TEnergyCalculation::gfe2014, TEnergyBasis::ME, TEnergyUnit::MJ);
    BehovTilstand t = beregn(h, mj.get(), 49);
    EXPECT_NEAR(t.behov(0), meb, 1e-12);
    EXPECT_EQ(t.behov(2), 201 * 1.5);  // lysine of the optimum step
    // Maintenance remains the NRC value, 16.65 Mcal, even though the requirement itself comes from
    // GfE.
    EXPECT_NEAR(t.Energi.NetVedlikehold, 500 * 0.0333, 1e-12);

    auto fe = setting(TEnergyCalculation::gfe2014, TEnergyBasis::ME, TEnergyUnit::fe, 1.2);
    // Here the factor of the setting applies, as the unit is fe: 54.719 / 11.7 * 1.2, about 5.612.
    EXPECT_NEAR(beregn(h, fe.get(), 49).behov(0), meb / 11.7 * 1.2, 1e-12);
}

TEST_F(BeregnBehovTest, EmptyListKeepsPreviousValuesApartFromVitaminsAndEnergy)
{
    TBehovsListe tom;
    BehovTilstand t;
    t.NRC = std::vector<double>(24, 2.0);
    BehovOppsett o;
    o.Liste = &tom;
    o.Optimum = &optimum;
    BehovHest h = hest(K::Ungdyr, 400);
    h.UngDyrTrening = TUngDyrTrening::YoungMaxTraining;
    h.ManedAlder = 1;
    BeregnBehov(h, {}, o, t);
    // With no expressions to replace it, the earlier energy 2 is the base to which the training
    // supplement of 16.95 is added.
    EXPECT_NEAR(t.nrc(0), 2 + 400 * 0.0565 * 0.75, 1e-12);
    EXPECT_EQ(t.nrc(5), 2);
    // B1 is computed from dry matter and needs no list entry: 400 * 0.025 = 10 kg, times 5 for a
    // horse in training.
    EXPECT_EQ(t.nrc(18), 400 * 0.025 * 5);
}

}  // namespace
}  // namespace havrion
