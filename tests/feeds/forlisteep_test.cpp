/*
 * Checks how energy and protein values are converted between calculation settings. The first tests
 * cover the building blocks: the barley energy of a setting, the exact comparison of settings and
 * the correction factors between energy systems. The fixture tests then apply them to a whole list
 * with SynkroniserEnergiBeregninger, to one feed with SynkForEP, and to a feed moving between
 * lists with AddEPSynchronized. Feeds store values per kilo of feed, while most expectations are
 * stated per kilo of dry matter.
 */
#include <gtest/gtest.h>

#include "feeds/forlisteep.h"
#include "forlistefixture.h"

namespace havrion {
namespace {

using Sys = TEnergyCalculation;
using Basis = TEnergyBasis;
using Unit = TEnergyUnit;
using Prot = TProteinCalculationSystem;

TEnergiRec rec(Sys s, Basis b, Unit u, double f, Prot p) { return TEnergiRec{s, b, u, f, p}; }

TEST(ForListeEP, BarleyEnergyOfASetting)
{
    struct Case {
        TEnergiRec setting;
        double expected;
    };
    // For feed units the result is the factor itself, 1.2. The net energy row in MCal is scaled by
    // its factor, 9.414 / 3.5 * 0.9 = 2.4207, while the ME row keeps 11.7 despite a factor of 0.5.
    const Case cases[] = {
        {rec(Sys::fransk, Basis::NE, Unit::fe, 1.2, Prot::DCP), 1.2},
        {rec(Sys::nrc2007, Basis::DE, Unit::MCal, 1.0, Prot::CP), 12.5 / 3.5},
        {rec(Sys::nrc2007, Basis::NE, Unit::MCal, 0.9, Prot::CP), 9.414 / 3.5 * 0.9},
        {rec(Sys::dutch, Basis::ME, Unit::MJ, 0.5, Prot::CP), 11.7},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(GiByggEnergi(c.setting), c.expected, 1e-12);
    EXPECT_NEAR(GiByggEnergi(cases[1].setting), 3.5714, 1e-4);
}

TEST(ForListeEP, IdenticalSettingsCompareEveryFieldExactly)
{
    const TEnergiRec base = rec(Sys::nrc2007, Basis::DE, Unit::MCal, 1.0, Prot::CP);
    EXPECT_TRUE(IdenticalEPCalculation(base, base));
    TEnergiRec other = base;
    // A difference of 0.00000001 must already count, so the comparison cannot use a tolerance.
    other.EnergiFaktor = 1.00000001;
    EXPECT_FALSE(IdenticalEPCalculation(base, other));
    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // would have four different types and the braced list could not be deduced.
    for (auto change :
         {+[](TEnergiRec &r) { r.EnergiBeregning = Sys::gfe2014; }, +[](TEnergiRec &r) { r.EnergiBasis = Basis::NE; },
          +[](TEnergiRec &r) { r.EnergiEnhet = Unit::fe; }, +[](TEnergiRec &r) { r.ProteinBeregning = Prot::DCP; }}) {
        // Starting again from base keeps the changes from piling up, so each round tests one
        // differing field.
        other = base;
        change(other);
        EXPECT_FALSE(IdenticalEPCalculation(base, other));
    }
}

TEST(ForListeEP, SystemFactorsOfEachPair)
{
    struct Case {
        Sys own, foreign;
        double roughage, concentrate;
    };
    // Swapping own and foreign gives the reciprocal: 1.05 becomes 1 / 1.05 = 0.95238. Pairs that
    // do not set nrc2007 against fransk or dutch get 1 for both kinds of feed.
    const Case cases[] = {
        {Sys::fransk, Sys::nrc2007, 1.05, 1.2},
        {Sys::dutch, Sys::nrc2007, 1.05, 1.2},
        {Sys::nrc2007, Sys::fransk, 1 / 1.05, 1 / 1.2},
        {Sys::nrc2007, Sys::dutch, 0.9523809523809523, 0.8333333333333334},
        {Sys::nrc2007, Sys::nrc2007, 1, 1},
        {Sys::fransk, Sys::dutch, 1, 1},
        {Sys::gfe2014, Sys::nrc2007, 1, 1},
        {Sys::nrc2007, Sys::gfe2014, 1, 1},
    };
    for (const Case &c : cases) {
        const EnergySystemFactors f = EnergySystemConversionFactors(c.own, c.foreign);
        EXPECT_DOUBLE_EQ(f.Roughage, c.roughage);
        EXPECT_DOUBLE_EQ(f.Concentrate, c.concentrate);
        // Concentrates and supplements take the concentrate factor; feed mixes and other
        // feeds the roughage factor.
        for (int category : {3, 4, 7, 8, 9})
            EXPECT_EQ(f.forCategory(category), f.Concentrate);
        for (int category : {0, 1, 2, 5, 6, 10, 11})
            EXPECT_EQ(f.forCategory(category), f.Roughage);
    }
}

class ForListeKonvertering : public test::ForListeFixture {
protected:
    // A list in the setting with a concentrate, a hay, a haylage and a mineral feed
    // (energy and protein given per kilo of dry matter).
    std::unique_ptr<TForListe> list(const TEnergiRec &setting)
    {
        auto l = listOf({{"Brok", 3, 88, 1, true, {{0, 3.0 * 0.88}, {1, 100 * 0.88}}},
                         {"Hooi", 1, 85, 8, true, {{0, 2.0 * 0.85}, {1, 30 * 0.85}}},
                         {"Kuil", 2, 50, 4, true, {{0, 2.2 * 0.5}, {1, 60 * 0.5}}},
                         {"Mineraal", 4, 95, 0.1, true, {{7, 80}}}});
        l->SetEnergiRecordData(setting);
        return l;
    }
    // Undoes the dry-matter scaling of the stored value: Brok holds 2.64 at 88 percent, and 2.64 *
    // 100 / 88 = 3.0. The dry matter must not be 0.
    static double perDM(const TForListe &l, int i, const char *nutrient)
    {
        const TFor &f = *l.GetFor(i);
        return f.GetNutrientValue(QLatin1String(nutrient)) * 100 / f.TorrStoff();
    }
};

TEST_F(ForListeKonvertering, WholeListIntoAnotherSetting)
{
    auto l = list(rec(Sys::nrc2007, Basis::DE, Unit::MCal, 1.0, Prot::CP));
    // The protein system in this record does not decide the outcome. The separate second argument
    // does: the record says CP, the call passes DCP, and the list ends up with DCP.
    const TEnergiRec target = rec(Sys::fransk, Basis::NE, Unit::fe, 1.0, Prot::CP);
    EXPECT_TRUE(l->SynkroniserEnergiBeregninger(target, Prot::DCP));

    // Concentrate: 3.0 MCal DE -> 12.555 MJ DE -> 11.2995 ME -> 8.8972 NE -> 0.945108 FU,
    // times the concentrate factor of NRC 2007 against French, 1/1.2.
    EXPECT_NEAR(perDM(*l, 0, "Energy"), 3.0 * 4.185 * 0.9 / 1.27 / 9.414 / 1.2, 1e-12);
    // A literal beside the formula, so that a mistake shared by formula and code would still show.
    EXPECT_NEAR(perDM(*l, 0, "Energy"), 0.787590, 1e-6);
    EXPECT_NEAR(perDM(*l, 0, "Protein"), 0.95 * 100 - 25.67, 1e-9);
    // Roughage through its own regressions, times 1/1.05.
    const double hayME = 0.8569 * (2.0 * 4.185) - 0.1757;
    // Worked through for hay: 8.37 MJ DE gives 6.9966 ME, then 4.6693 NE, then 0.4960 feed units,
    // and 0.4724 after the system factor. Haylage has its own step from DE to ME but shares the
    // quadratic from ME to NE.
    EXPECT_NEAR(perDM(*l, 1, "Energy"), (0.59 * hayME - 0.051 + 0.0121 * hayME * hayME) / 9.414 / 1.05, 1e-12);
    EXPECT_NEAR(perDM(*l, 1, "Protein"), 0.955 * 30 - 36.69, 1e-9);
    const double haylageME = 0.8636 * (2.2 * 4.185) - 0.5889;
    EXPECT_NEAR(perDM(*l, 2, "Energy"), (0.59 * haylageME - 0.051 + 0.0121 * haylageME * haylageME) / 9.414 / 1.05,
                1e-12);
    // A supplement without protein gets a negative DCP: results are not limited at 0.
    EXPECT_NEAR(perDM(*l, 3, "Protein"), -25.67, 1e-9);
    // Values are per kilo of feed again, and the array follows the embedded feed.
    EXPECT_NEAR(l->GetFor(0)->Analyser()->GetAnalyse(0), 0.88 * 3.0 * 4.185 * 0.9 / 1.27 / 9.414 / 1.2, 1e-12);

    EXPECT_TRUE(l->IdenticalEPCalculation(rec(Sys::fransk, Basis::NE, Unit::fe, 1.0, Prot::DCP)));
    // The text joins system, basis, unit, factor with two decimals, and protein system; the French
    // system appears in it as EURO.
    EXPECT_EQ(l->EPString(), QStringLiteral("EURO_NE_FU_1.00_DCP"));
}

TEST_F(ForListeKonvertering, HayProteinIntoDCPIsNotLimited)
{
    auto l = list(rec(Sys::nrc2007, Basis::DE, Unit::MCal, 1.0, Prot::CP));
    // The energy system stays the same, so no 1.05 correction appears in the energy below. The
    // regression works in MJ, hence the multiplication by 4.185 before it and the division after
    // it.
    ASSERT_TRUE(l->SynkroniserEnergiBeregninger(rec(Sys::nrc2007, Basis::ME, Unit::MCal, 1.0, Prot::CP), Prot::DCP));
    // 0.955 * 30 - 36.69 = -8.04: hay low in protein ends below zero and is kept that way.
    EXPECT_NEAR(perDM(*l, 1, "Protein"), -8.04, 1e-9);
    EXPECT_NEAR(perDM(*l, 1, "Energy"), (0.8569 * 2.0 * 4.185 - 0.1757) / 4.185, 1e-12);
}

TEST_F(ForListeKonvertering, NothingToDoOrRefused)
{
    const TEnergiRec own = rec(Sys::nrc2007, Basis::DE, Unit::MCal, 1.0, Prot::CP);
    struct Case {
        const char *what;
        TEnergiRec target;
        Prot protein;
        bool accepted;
    };
    const Case cases[] = {
        // The energy system alone is not compared: nothing changes, the system stays.
        {"system only", rec(Sys::fransk, Basis::DE, Unit::MCal, 1.0, Prot::CP), Prot::CP, true},
        {"factor 0", rec(Sys::fransk, Basis::NE, Unit::fe, 0.0, Prot::CP), Prot::DCP, false},
        {"factor below 0", rec(Sys::fransk, Basis::NE, Unit::fe, -1.0, Prot::CP), Prot::DCP, false},
    };
    for (const Case &c : cases) {
        // A fresh list per case. Whether the call is accepted or refused, the setting and the
        // values must be as before, so a refusal may not leave some feeds converted.
        auto l = list(own);
        EXPECT_EQ(l->SynkroniserEnergiBeregninger(c.target, c.protein), c.accepted) << c.what;
        EXPECT_TRUE(l->IdenticalEPCalculation(own)) << c.what;
        EXPECT_NEAR(perDM(*l, 0, "Energy"), 3.0, 1e-12) << c.what;
        EXPECT_NEAR(perDM(*l, 1, "Protein"), 30, 1e-12) << c.what;
    }
}

TEST_F(ForListeKonvertering, OneFeedIntoTheListsSetting)
{
    const TEnergiRec own = rec(Sys::nrc2007, Basis::DE, Unit::MJ, 1.0, Prot::CP);
    auto l = list(own);
    auto donor = list(own);
    TFor &concentrate = *donor->GetFor(0);
    TFor &hay = *donor->GetFor(1);
    // The feeds are changed in place and stay in the donor, which is why the results are read from
    // there. Equal settings are no shortcut here, unlike for a whole list: the hay goes through
    // both regressions and ends at 1.99996 instead of 2.0.
    l->SynkForEP(concentrate, own);
    l->SynkForEP(hay, own);
    // x 0.9 then / 0.9 for a concentrate; the two roughage regressions one after the other.
    EXPECT_NEAR(perDM(*donor, 0, "Energy"), 3.0, 1e-12);
    EXPECT_NEAR(perDM(*donor, 1, "Energy"), 1.167 * (0.8569 * 2.0 - 0.1757) + 0.205, 1e-12);
    EXPECT_NEAR(perDM(*donor, 0, "Protein"), 100, 1e-12);
    EXPECT_TRUE(l->IdenticalEPCalculation(own));
}

TEST_F(ForListeKonvertering, FeedUnitsOfADonorAreDividedByItsFactor)
{
    // 1 FU NE of a setting with factor 0.85 is 9.414 / 0.85 MJ NE, whichever way the
    // conversion runs.
    const TEnergiRec feedUnits = rec(Sys::fransk, Basis::NE, Unit::fe, 0.85, Prot::CP);
    const TEnergiRec megajoules = rec(Sys::fransk, Basis::NE, Unit::MJ, 1.0, Prot::CP);

    auto target = list(megajoules);
    auto donor = list(feedUnits);
    TFor *feed = donor->GetFor(0);
    // The feed leaves the donor before it joins the target, so it is never in two lists. The donor
    // itself must live on, as its setting is needed for the conversion.
    donor->Take(feed);
    // Switches the feed to values per kilo of dry matter, so that the 1.0 set next has that
    // meaning; TSTilPrKilo switches back before the feed is handed over. The result is then 9.414
    // / 0.85 = 11.075.
    feed->PrKiloTilTs();
    feed->SetNutrientValue(QStringLiteral("Energy"), 1.0);
    feed->TSTilPrKilo();
    target->AddEPSynchronized(feed, donor.get());
    // The same object is appended after the four existing feeds, not a copy of it.
    EXPECT_EQ(target->GetFor(4), feed);
    EXPECT_NEAR(perDM(*target, 4, "Energy"), 9.414 / 0.85, 1e-12);

    auto whole = list(feedUnits);
    whole->SynkroniserEnergiBeregninger(megajoules, Prot::CP);
    EXPECT_NEAR(perDM(*whole, 0, "Energy"), 3.0 * 9.414 / 0.85, 1e-12);

    // Without a donor the feed is taken as it is.
    auto plain = list(megajoules);
    // A copy, because the original still belongs to the target list.
    TFor *copy = target->GetFor(0)->Autokopier(nullptr);
    plain->AddEPSynchronized(copy, nullptr);
    EXPECT_NEAR(perDM(*plain, 4, "Energy"), perDM(*target, 0, "Energy"), 1e-12);
}

TEST_F(ForListeKonvertering, SystemFactorsAgreeInBothDirections)
{
    const TEnergiRec nrc = rec(Sys::nrc2007, Basis::ME, Unit::MJ, 1.0, Prot::CP);
    const TEnergiRec french = rec(Sys::fransk, Basis::ME, Unit::MJ, 1.0, Prot::CP);

    auto frenchList = list(french);
    auto donor = list(nrc);
    // Stops before the mineral, which has no energy value. Basis and unit are equal on both sides,
    // so the system factor is the whole change: 3.0 / 1.2 = 2.5 for the concentrate.
    for (int i = 0; i < 3; ++i)
        frenchList->SynkForEP(*donor->GetFor(i), nrc);
    EXPECT_NEAR(perDM(*donor, 0, "Energy"), 3.0 / 1.2, 1e-12);
    EXPECT_NEAR(perDM(*donor, 1, "Energy"), 2.0 / 1.05, 1e-12);
    // The list keeps the factors of the last pair it converted for, with itself as own and the
    // donor as foreign; the feed's energy is divided by them.
    EXPECT_DOUBLE_EQ(frenchList->Concentrate_EnergySystemConversionFactor(), 1.2);
    EXPECT_DOUBLE_EQ(frenchList->Roughage_EnergySystemConversionFactor(), 1.05);

    // A whole list is converted only when basis, unit, factor or protein differ (here the
    // factor); the factors of the pair then agree with the single-feed direction.
    auto nrcList = list(nrc);
    // The detour through factor 0.5 makes this call convert, and the next one only has to restore
    // the factor. By then both sides are fransk, so the system correction is applied once and the
    // concentrate ends at 2.5, not at 3.0 / 1.2 / 1.2.
    nrcList->SynkroniserEnergiBeregninger(rec(Sys::fransk, Basis::ME, Unit::MJ, 0.5, Prot::CP), Prot::CP);
    nrcList->SynkroniserEnergiBeregninger(french, Prot::CP);
    EXPECT_NEAR(perDM(*nrcList, 0, "Energy"), 3.0 / 1.2, 1e-12);
    EXPECT_NEAR(perDM(*nrcList, 1, "Energy"), 2.0 / 1.05, 1e-12);
}

}  // namespace
}  // namespace havrion
