#include <gtest/gtest.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "horses/hest.h"
#include "horses/rasjonsoptimering.h"

namespace havrion {
namespace {

const QDate kToday(2026, 6, 1);

// A 500 kg horse needing 100 energy a day, with hay, oats, pellets and minerals; every other
// nutrient without limits.
class RasjonsOptimeringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        setClock(&m_clock);
        registerHorseClasses();
        SetGlobalEPObject(nullptr);
        h.VektListe()->Add(kToday, 500);
        h.SetFodselsdato(kToday.addYears(-8));
        for (int i = 0; i < 24; ++i) {
            h.Behov()->SetAnalyse(i, i == 0 ? 100 : 0);
            h.Mininntak()->SetAnalyse(i, 0);
            h.Maxinntak()->SetAnalyse(i, 0);
        }
        add("Hooi", 6, 85, 0.20, 8, 3.0);
        add("Haver", 8, 88, 0.35, 12, 1.5);
        add("Brokken", 3, 90, 0.50, 13, 0.5);
        add("Mineralen", 9, 95, 2.00, 0, 0.1);
    }
    void TearDown() override { setClock(nullptr); }

    void add(const char *name, int category, double dm, double price, double energy, double kg)
    {
        auto *f = new TFor;
        f->SetFornavn(QString::fromLatin1(name));
        f->SetFortype(category);
        f->SetTorrStoff(dm);
        f->SetPris(price);
        f->SetNutrientValue(QStringLiteral("Energy"), energy);
        f->SetValgt(true);
        f->SetTildeltKg(kg);
        h.ForListe()->Add(f);
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    THest h;
};

TEST_F(RasjonsOptimeringTest, ProblemHoldsTheFeedsAndTwentySixConstraints)
{
    const RationProblem p = BuildRationProblem(h);
    EXPECT_EQ(p.s, 26);
    EXPECT_EQ(p.f, 4);
    EXPECT_DOUBLE_EQ(p.NutMin[0], 100);
    EXPECT_DOUBLE_EQ(p.NutMax[0], 100);
    EXPECT_DOUBLE_EQ(p.NutMax[6], 1000);
    EXPECT_DOUBLE_EQ(p.NutMin[24], h.MinGrovforTs());
    EXPECT_DOUBLE_EQ(p.NutMax[25], h.MaxForTs());
    // Roughage dry matter counts hay only; total dry matter every feed.
    EXPECT_DOUBLE_EQ(p.A[0 * kAnalysisRowLength + 24], 0.85);
    EXPECT_DOUBLE_EQ(p.A[1 * kAnalysisRowLength + 24], 0.0);
    EXPECT_DOUBLE_EQ(p.A[1 * kAnalysisRowLength + 25], 0.88);
    EXPECT_DOUBLE_EQ(p.Price[3], 2.0);
}

TEST_F(RasjonsOptimeringTest, CheapestRationLeavesTheHorsesAmounts)
{
    const RationOptimum o = OptimaliserRasjon(h);
    ASSERT_EQ(o.status, SimplexOptimum) << o.text.toStdString();
    // Hay is the cheapest energy and fits within the dry-matter limits: 12.5 kg.
    ASSERT_EQ(o.amounts.size(), 4u);
    EXPECT_NEAR(o.amounts[0], 12.5, 1e-6);
    EXPECT_NEAR(o.amounts[1] + o.amounts[2] + o.amounts[3], 0.0, 1e-6);
    EXPECT_NEAR(o.price, 2.5, 1e-6);
    EXPECT_NEAR(h.Optimalisert()->GetAnalyse(0), 100, 1e-6);
    EXPECT_NEAR(o.totalDM, 12.5 * 0.85, 1e-6);
    EXPECT_DOUBLE_EQ(h.ForListe()->GetFor(0)->TildeltKg(), 3.0);
    EXPECT_DOUBLE_EQ(h.ForListe()->GetFor(1)->TildeltKg(), 1.5);
}

TEST_F(RasjonsOptimeringTest, TooNarrowBoundsGiveTheFailureText)
{
    h.Behov()->SetAnalyse(0, 1000);  // more energy than the maximum dry matter can carry
    const RationOptimum o = OptimaliserRasjon(h);
    EXPECT_EQ(o.status, SimplexInfeasible);
    EXPECT_EQ(o.text, QStringLiteral("Ikke tilfredsstilt, skranker for snevre"));
}

}  // namespace
}  // namespace havrion
