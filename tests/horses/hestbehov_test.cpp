#include <gtest/gtest.h>

#include <cmath>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "horses/behovberegning.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/horsewindowrules.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

const QDate kToday(2026, 3, 15);

// The horse's requirement through the global requirement list and setting: a small list
// of constant expressions (nutrient n gives n * 100 + the category ordinal, energy 10 +
// the ordinal) and one that reads the horse.
class HestBehovTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        registerHorseClasses();
        GlobalBehovsListe().clear();
        for (int n = 0; n < 18; ++n) {
            auto *b = new TBehovsobj;
            b->SetNutrientNo(n);
            QStringList lines;
            for (int k = 0; k < 7; ++k)
                lines << QString::number(n == 0 ? 10 + k : n * 100 + k);
            b->SetBehovsstrenger(lines);
            GlobalBehovsListe().add(b);
        }
        auto *les = new TBehovsobj;
        les->SetNutrientNo(17);
        les->SetBehovsstrenger(QStringList(7, QStringLiteral("bw + mop * 1000 + euro")));
        GlobalBehovsListe().Setbehov(17, les);
        m_optimum = nationalTables().MinIntakeDivisors;
        nationalTables().MinIntakeDivisors.fill(1.0);
        SetGlobalEPObject(nullptr);
    }
    void TearDown() override
    {
        GlobalBehovsListe().clear();
        nationalTables().MinIntakeDivisors = m_optimum;
        SetGlobalEPObject(nullptr);
        setClock(nullptr);
    }

    static void settIKraft(TEnergyCalculation system, TEnergyBasis basis, TEnergyUnit unit)
    {
        auto ep = std::make_unique<TEnergyProteinObj>();
        ep->SetEnergiberegning(system);
        ep->SetEnergiBasis(basis);
        ep->SetEnergiEnhet(unit);
        SetGlobalEPObject(std::move(ep));
    }

    FixedClock m_clock{QDateTime(kToday, QTime(12, 0))};
    std::array<double, 30> m_optimum{};
};

TEST_F(HestBehovTest, HorseWithoutWeightIsNotCalculated)
{
    THest h;
    h.Behov()->SetAnalyse(3, 7);
    h.Beregnbehov();
    EXPECT_EQ(h.Behov()->count(), 4);
    EXPECT_EQ(h.NRC()->GetAnalyse(0), 0);
    EXPECT_EQ(h.NetVedlikehold(), 0);
}

// A clock that counts how often it is asked.
class CountingClock final : public Clock {
public:
    explicit CountingClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override
    {
        ++calls;
        return m_moment;
    }
    mutable int calls = 0;

private:
    QDateTime m_moment;
};

// Every date of one calculation counts from one reading of the clock (the ages in months,
// the days since birth and foaling): a reading is a time-zone lookup, and two readings
// could fall on either side of midnight.
TEST_F(HestBehovTest, OneCalculationReadsTheClockOnce)
{
    THest h;
    h.VektListe()->Add(kToday.addDays(-10), 500);
    h.SetKategori(TDyreKategori::Lakterende);
    h.SetParringsDato(kToday.addDays(-100));
    h.SetPartusDato(kToday.addDays(-40));
    CountingClock counting(QDateTime(kToday, QTime(9, 0)));
    setClock(&counting);
    h.Beregnbehov();
    setClock(&m_clock);
    EXPECT_EQ(counting.calls, 1);
}

// The French setting refuses a weight below 0 kg: the horse says so after the
// calculation, the calculation itself shows nothing, and the next good weight clears it.
TEST_F(HestBehovTest, AWeightBelowZeroIsReportedByTheHorseAndShowsNothing)
{
    test::ScriptedMessages messages;
    settIKraft(TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::MCal);
    THest h;
    TVekt *weighing = h.VektListe()->Add(kToday.addDays(-10), 500);
    h.Beregnbehov();
    const double before = h.DigestibleVedlikehold();
    ASSERT_NE(before, 0);
    weighing->setVekt(-5);
    h.Beregnbehov();
    const Outcome below = h.BehovVekt();
    EXPECT_FALSE(below);
    EXPECT_EQ(below.error(), QStringLiteral("Bodyweight < 0 kg, Check weight table!"));
    EXPECT_EQ(h.DigestibleVedlikehold(), before) << "the energy fields are left as they were";
    EXPECT_TRUE(messages.records.empty());

    weighing->setVekt(500);
    h.Beregnbehov();
    EXPECT_TRUE(h.BehovVekt());
    settIKraft(TEnergyCalculation::nrc2007, TEnergyBasis::DE, TEnergyUnit::MCal);
    weighing->setVekt(-5);
    h.Beregnbehov();
    EXPECT_TRUE(h.BehovVekt()) << "only the French energy step reads the weight so";
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(HestBehovTest, PregnantMareUnderNrc)
{
    THest h;
    h.VektListe()->Add(kToday.addDays(-10), 500);
    h.SetKategori(TDyreKategori::Drektig);
    h.SetParringsDato(kToday.addDays(-100));  // fourth month
    h.SetTreningsMengde(0.2);
    h.Behov()->SetAnalyse(17, 5);
    h.Beregnbehov();

    ASSERT_EQ(h.NRC()->count(), 24);
    ASSERT_EQ(h.Behov()->count(), 24);
    EXPECT_NEAR(h.NetVedlikehold(), 500 * 0.0333, 1e-12);
    EXPECT_NEAR(h.NRC()->GetAnalyse(0), 1.2 * 500 * 0.0333, 1e-12);
    EXPECT_NEAR(h.Behov()->GetAnalyse(0), 1.2 * 500 * 0.0333, 1e-12);
    EXPECT_EQ(h.Behov()->GetAnalyse(5), 503);
    // bw + mop * 1000 + the previous requirement of the nutrient.
    EXPECT_EQ(h.NRC()->GetAnalyse(17), 500 + 4 * 1000 + 5);
    EXPECT_EQ(h.Behov()->GetAnalyse(18), 500 * 0.02 * 3);

    // A second calculation reads the requirement of the first.
    h.Beregnbehov();
    EXPECT_EQ(h.NRC()->GetAnalyse(17), 500 + 4 * 1000 + 4505);
}

TEST_F(HestBehovTest, DutchSettingFillsTheEnergyFields)
{
    settIKraft(TEnergyCalculation::dutch, TEnergyBasis::NE, TEnergyUnit::fe);
    THest h;
    h.VektListe()->Add(kToday, 500);
    h.SetKategori(TDyreKategori::Trening);
    h.SetTreningsMengde(0.5);
    h.Beregnbehov();
    EXPECT_NEAR(h.NetEnergyBehov(), 6.740741804433598, 1e-12);
    EXPECT_NEAR(h.Behov()->GetAnalyse(0), 6.740741804433598, 1e-12);
    EXPECT_NEAR(h.MetabolisableEnergyBehov(), 6.740741804433598 * 1.429, 1e-12);
    EXPECT_NEAR(h.Behov()->GetAnalyse(1), 492.04243058574946, 1e-9);
}

// A horse switched from work to maintenance gets the energy of maintenance: no work amount
// stays behind to raise it (the active-horse mark does).
TEST_F(HestBehovTest, ASwitchFromWorkToMaintenanceRecomputesTheEnergy)
{
    for (TEnergyCalculation system : {TEnergyCalculation::dutch, TEnergyCalculation::fransk}) {
        settIKraft(system, TEnergyBasis::NE, TEnergyUnit::MCal);
        THest resting;
        resting.VektListe()->Add(kToday, 500);
        resting.SetKategori(TDyreKategori::Vedlikehold);
        resting.Beregnbehov();

        THest h;
        h.VektListe()->Add(kToday, 500);
        h.SetKategori(TDyreKategori::Trening);
        h.SetTreningsMengde(0.6);
        h.Beregnbehov();
        EXPECT_GT(h.NetEnergyBehov(), resting.NetEnergyBehov() * 1.3);
        h.SetKategori(TDyreKategori::Vedlikehold);
        ApplyAdultCategoryDates(h, kToday);
        h.Beregnbehov();
        EXPECT_DOUBLE_EQ(h.NetEnergyBehov(), resting.NetEnergyBehov()) << int(system);

        h.SetUtegang(true);
        resting.SetUtegang(true);
        ApplyAdultCategoryDates(h, kToday);
        EXPECT_TRUE(h.Utegang());
    }
}

TEST_F(HestBehovTest, FrenchCrudeProteinFromTheDigestibilityOfTheSelectedFeeds)
{
    settIKraft(TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::MCal);
    THest h;
    h.VektListe()->Add(kToday, 500);
    const double fordoyeligProtein = 334.5374645549065;
    h.Beregnbehov();
    EXPECT_NEAR(h.Behov()->GetAnalyse(1), fordoyeligProtein, 1e-9);  // no feeds: digestible protein

    auto addFor = [&h](int fortype, double protein, double kg, bool valgt) {
        auto *f = new TFor;
        f->SetFortype(fortype);
        f->SetNutrientValue(QStringLiteral("Protein"), protein);
        f->SetTildeltKg(kg);
        f->SetValgt(valgt);
        h.ForListe()->Add(f);
    };
    addFor(3, 300, 5, false);
    h.Beregnbehov();
    EXPECT_NEAR(h.Behov()->GetAnalyse(1), fordoyeligProtein / 0.7, 1e-9);

    addFor(1, 100, 8, true);  // hay
    addFor(3, 120, 2, true);  // concentrate
    h.Beregnbehov();
    const double c = (8 * (100 * 0.955 - 36.69) + 2 * (120 * 0.95 - 25.67)) / (8 * 100 + 2 * 120);
    EXPECT_NEAR(h.Behov()->GetAnalyse(1), fordoyeligProtein / c, 1e-9);
    EXPECT_NEAR(h.Behov()->GetAnalyse(2), fordoyeligProtein * 0.054, 1e-9);
}

TEST_F(HestBehovTest, HorseValuesOfTheCalculation)
{
    THest h;
    h.VektListe()->Add(kToday, 600);
    h.SetKategori(TDyreKategori::Lakterende);
    h.SetPartusDato(kToday.addDays(40));  // foaling ahead
    EXPECT_DOUBLE_EQ(h.MilkProduction(), 600 * 0.0218);
    h.SetPartusDato(kToday.addDays(-40));
    EXPECT_DOUBLE_EQ(h.MilkProduction(), 600 * 0.0324);
    h.SetPartusDato(QDate());
    EXPECT_DOUBLE_EQ(h.MilkProduction(), 600 * 0.0218);

    h.SetKjonn(TKjonn::Hann);
    h.SetBlodsType(TBlodsType::ColdBlood);
    EXPECT_EQ(h.Maintenancelevel_NRC2007(), TMaintLevel_NRC2007::elevated);
    EXPECT_DOUBLE_EQ(h.DMIntake_NRC2007(), 15);

    h.SetslTreningsSessions({QStringLiteral("600:30:300:->Trav"), QStringLiteral("600:30:300:->Trav")});
    EXPECT_DOUBLE_EQ(h.TotalExerciseEnergy(), 2 * h.TrainingEnergyRequirement(600, 30, 300));
    EXPECT_GT(h.TotalExerciseEnergy(), 0);

    // The names of the expression language read the horse.
    h.SetKategori(TDyreKategori::Ungdyr);
    h.SetUngDyrTrening(TUngDyrTrening::YoungMediumTraining);
    h.SetFodselsdato(kToday.addDays(-100));
    h.SetForventetVoksenvekt(500);
    const BehovHest g = h.BehovGrunnlag();
    EXPECT_NEAR(g.AlderDager, 100.5, 1e-9);
    EXPECT_NEAR(g.TeoretiskTilvekstIdag, std::exp(-0.0772 * 100 / 30.4) * 6.971 * 500 / 3040, 1e-12);
    TUttrykk u;
    u.settinn(QStringLiteral("ti * 10 + adg * 0"));
    bool ok = true;
    EXPECT_EQ(u.beregn(h.Uttrykkskilde(), ok), 20);
    EXPECT_TRUE(ok);
}

// The shipped NRC 2007 list: a 500 kg warm-blood gelding at maintenance and a lactating
// mare in her second month.
TEST_F(HestBehovTest, ShippedListGivesTheNrcMaintenanceAndLactationFigures)
{
    RegisterBehovsListeClasses();
    GlobalBehovsListe().clear();
    EXPECT_TRUE(GlobalBehovsListe().LoadFromFile(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/behovsliste.txt")));
    ASSERT_GE(GlobalBehovsListe().AntallBehovsobjekter(), 18);

    THest h;
    h.VektListe()->Add(kToday, 500);
    h.SetKjonn(TKjonn::Kastrert);
    h.Beregnbehov();
    EXPECT_NEAR(h.Behov()->GetAnalyse(0), 16.65, 1e-9);
    EXPECT_NEAR(h.NRC()->GetAnalyse(1), 630, 1e-9);

    h.SetKategori(TDyreKategori::Lakterende);
    h.SetKjonn(TKjonn::Hunn);
    h.SetPartusDato(kToday.addDays(-45));
    h.Beregnbehov();
    EXPECT_NEAR(h.NRC()->GetAnalyse(0), 16.65 + 500 * 0.0324 * 0.923, 1e-9);
}

}  // namespace
}  // namespace havrion
