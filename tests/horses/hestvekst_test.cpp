#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/vekst.h"
#include "support/testenv.h"

namespace havrion {
namespace {

const QDate kToday(2026, 3, 15);

class HestVekstTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        registerHorseClasses();
        m_dir = test::testRoot() + QStringLiteral("/hestvekst_test");
        QDir().mkpath(m_dir);
    }
    void TearDown() override
    {
        setClock(nullptr);
        SetGlobalEPObject(nullptr);
    }

    static void youngHorse(THest &h, int daysOld, double adult = 500)
    {
        h.SetKategori(TDyreKategori::Ungdyr);
        h.SetFodselsdato(kToday.addDays(-daysOld));
        h.SetForventetVoksenvekt(adult);
    }

    std::unique_ptr<THest> throughFile(THest &h)
    {
        const QString file = m_dir + QStringLiteral("/horse.hvr");
        EXPECT_TRUE(h.WriteToFile(file));
        QString error;
        Result<std::unique_ptr<THest>> backRead = LoadHorseFile(file);
        error = backRead.error();
        auto back = backRead.take();
        EXPECT_TRUE(back) << error.toStdString();
        return back;
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    QString m_dir;
};

TEST_F(HestVekstTest, CurvesOnlyForAYoungHorse)
{
    THest h;
    youngHorse(h, 365);
    h.VektListe()->Add(kToday, 777);
    EXPECT_NEAR(h.TeoretiskVekt(kToday), 321.30731655109, 1e-9);  // NRC curve
    EXPECT_NEAR(h.TeoretiskTilvekst(kToday), 0.45377495203210, 1e-12);
    EXPECT_NEAR(h.TeoretiskVekt(kToday.addDays(-365)), 48.5, 1e-12);  // at birth

    auto french = std::make_unique<TEnergyProteinObj>();
    french->SetEnergiberegning(TEnergyCalculation::fransk);
    SetGlobalEPObject(std::move(french));
    EXPECT_NEAR(h.TeoretiskVekt(kToday), 338.30382516215, 1e-9);
    EXPECT_NEAR(h.TeoretiskTilvekst(kToday), 0.46357967206218, 1e-12);

    h.SetKategori(TDyreKategori::Trening);
    EXPECT_EQ(h.TeoretiskVekt(kToday), 777.0);  // the weight of the last weighing
    EXPECT_EQ(h.TeoretiskTilvekst(kToday), 0.0);
}

TEST_F(HestVekstTest, TodaysYoungHorseWeightNeedsTwoWeighings)
{
    THest h;
    youngHorse(h, 365);
    h.VektListe()->Add(kToday.addDays(-365), 50);
    h.SettDagensUngdyrvekt();
    EXPECT_EQ(h.DagensUngdyrVekt()->date(), kToday);
    EXPECT_NEAR(h.Vekt(), 321.30731655109, 1e-9);

    h.VektListe()->Add(kToday.addDays(4), 340);  // dated in the future
    h.SettDagensUngdyrvekt();
    EXPECT_EQ(h.Vekt(), 340.0);
    EXPECT_EQ(h.DagensUngdyrVekt()->date(), kToday);
}

TEST_F(HestVekstTest, LoadingAYoungHorseKeepsItsLastGainAsText)
{
    m_clock.set(QDateTime(kToday.addDays(-20), QTime(9, 0)));
    THest h;
    youngHorse(h, 365);
    h.VektListe()->Add(h.Fodselsdato(), 50);
    h.SetSistetilvekst(0.85);
    m_clock.set(QDateTime(kToday, QTime(9, 0)));

    auto back = throughFile(h);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ForrigeTilvekstStreng(), QStringLiteral("Laatste gewichtstoename") +
                                                 FloatToFixedPadded(5, 2, 0.85) +
                                                 QStringLiteral(" kg/dag (15/03/2026)"));
    EXPECT_NEAR(back->Sistetilvekst(), 0.45377495203210, 1e-12);  // today's expected gain
    EXPECT_NEAR(back->Vekt(), 321.30731655109, 1e-9);

    h.SetSistetilvekst(0);
    back = throughFile(h);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ForrigeTilvekstStreng(), QStringLiteral("Laatste gewichtstoename * (15/03/2026)"));
    EXPECT_EQ(back->Sistetilvekst(), 0.0);

    // An adult keeps its recorded gain and gets no text.
    h.SetKategori(TDyreKategori::Vedlikehold);
    h.SetSistetilvekst(0.3);
    back = throughFile(h);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ForrigeTilvekstStreng(), QString());
    EXPECT_EQ(back->Sistetilvekst(), 0.3);
}

TEST_F(HestVekstTest, BodyWeightFromGirthByCategoryAgeAndBloodType)
{
    const struct {
        TDyreKategori kategori;
        int daysOld;
        TBlodsType blood;
        double hold;
        double expected;  // at 150 cm
    } cases[] = {
        {TDyreKategori::Ungdyr, 480, TBlodsType::FullBlood, 1.0, (364.932 + 308.75) / 2},  // 16 months
        {TDyreKategori::Ungdyr, 420, TBlodsType::FullBlood, 1.0, 16.47 * 14 - 122.4 - 0.321 * 196 + 277.2},
        {TDyreKategori::Ungdyr, 420, TBlodsType::ColdBlood, 1.0, 20.85 * 14 + 38.4 - 0.378 * 196 + 89.7},
        {TDyreKategori::Ungdyr, 540, TBlodsType::ColdBlood, 1.0, 308.75},
        // Every other category uses the adult formula, whatever the birth date.
        {TDyreKategori::Drektig, 420, TBlodsType::ColdBlood, 0.95, 308.75 * 0.95},
    };
    for (const auto &c : cases) {
        THest h;
        h.SetKategori(c.kategori);
        h.SetFodselsdato(kToday.addDays(-c.daysOld));
        h.SetBlodsType(c.blood);
        h.SetHoldFaktor(c.hold);
        h.Setbrystmal(150);
        EXPECT_NEAR(h.BeregnKroppsVekt(), c.expected, 1e-9) << c.daysOld << " days";
    }
}

TEST_F(HestVekstTest, GirthEstimateLeavesTheHorsesGirth)
{
    THest h;
    h.Setbrystmal(171);
    EXPECT_EQ(h.EstimerBrystmal(308.75), 150);
    EXPECT_EQ(h.EstimerBrystmal(5000), -1);
    EXPECT_EQ(h.brystmal(), 171);
    // The estimate is the inverse of the weight from girth.
    h.Setbrystmal(190);
    EXPECT_EQ(h.EstimerBrystmal(h.BeregnKroppsVekt()), 190);
}

TEST_F(HestVekstTest, TrainingCategoryFromTheTrainingAmount)
{
    using K = TDyreKategori;
    using A = TArbeidsIntensitet;
    const struct {
        K kategori;
        double mengde;
        double mengdeEtter;
        A intensitet;
    } cases[] = {
        {K::Trening, 0, 0.01, A::Lett},        {K::Trening, 0.2599, 0.2599, A::Lett},
        {K::Trening, 0.26, 0.26, A::Moderat},  {K::Trening, 0.625, 0.625, A::Hard},
        {K::Trening, 0.8999, 0.8999, A::Hard}, {K::Trening, 0.9, 0.9, A::Intens},
        {K::Trening, 1.7, 1.7, A::Intens},     {K::Trening, -0.2, -0.2, A::Arbudef},
        {K::Drektig, 0.5, 0.5, A::Moderat},    {K::Drektig, 0, 0, A::Arbudef},
        {K::Vedlikehold, 0, 0, A::Arbudef},    {K::Vedlikehold, 0.7, 0.7, A::Arbudef},
        {K::Ungdyr, 0.3, 0.3, A::Arbudef},
    };
    for (const auto &c : cases) {
        THest h;
        h.SetKategori(c.kategori);
        h.SetTreningsMengde(c.mengde);
        h.SettTreningsKategori();
        EXPECT_EQ(h.TreningsMengde(), c.mengdeEtter) << int(c.kategori) << " " << c.mengde;
        EXPECT_EQ(h.ArbeidsIntensitet(), c.intensitet) << int(c.kategori) << " " << c.mengde;
    }
}

TEST_F(HestVekstTest, DateChecksUseTodayOfTheClock)
{
    THest h;
    h.SetFodselsdato(kToday.addMonths(-36));
    EXPECT_FALSE(h.UngHestAlderOK());
    EXPECT_FALSE(h.VoksenHestAlderOK());
    h.SetParringsDato(kToday.addMonths(-12).addDays(1));
    h.SetPartusDato(kToday.addDays(1));
    EXPECT_TRUE(h.ParringsDatoOK());
    EXPECT_FALSE(h.PartusDatoOK());
    m_clock.set(QDateTime(QDate(2027, 1, 1), QTime(0, 5)));
    EXPECT_EQ(h.BeregnVoksenAlder(QDate(2026, 12, 31)), 1);
}

}  // namespace
}  // namespace havrion
