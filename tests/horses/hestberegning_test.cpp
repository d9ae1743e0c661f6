/*
 * Checks when a horse's computed ration figures are dropped, computed again and announced. The
 * fixture builds a stable with one horse and one feed and reads the figures once, so a test starts
 * with valid figures and no signal under way. The tests then change the horse, a feed, a weighing
 * or a global setting and watch Gyldig(), the AntallBeregninger() counter and the changed signal.
 * A change drops the figures at once, and the next Beregnet() computes them; the signal waits for
 * the event loop, so settle() must run before it is counted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <functional>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/hestberegning.h"
#include "horses/stall.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A horse of 500 kg with hay in its ration, whose figures were read once.
class HestBeregningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("calculation"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        // Some cases replace the global energy setting, so a copy is kept and TearDown() hands it
        // back. With no setting in force m_setting stays null, and null is what goes back.
        if (const TEnergyProteinObj *inForce = GlobalEPObject())
            m_setting = inForce->Copy();
        registerStableClasses();
        m_stall.SetstallNavn(QStringLiteral("Oost"));
        m_horse = m_stall.OpprettNyHest();
        m_horse->SetNavn(QStringLiteral("Bles"));
        // The list may already hold a weighing; one is added just when it is empty, because the
        // tests call GetLast() and use the result.
        if (m_horse->VektListe()->count() == 0)
            m_horse->VektListe()->Add(QDate(2026, 3, 1), 500);
        m_hay = new TFor(m_horse->ForListe());
        m_hay->SetFornavn(QStringLiteral("Hooi"));
        m_hay->SetTildeltKg(8);
        m_hay->SetValgt(true);
        m_horse->ForListe()->Add(m_hay);
        // Computing after the last setup change and then draining the events leaves no
        // announcement pending. Without this a spy made in a test would also count the setup.
        m_horse->Beregnet();
        settle();
    }
    void TearDown() override
    {
        // The setting, the clock and the preferences belong to the whole process and must not
        // reach the next test. The clock pointer is cleared here because m_clock is destroyed with
        // the fixture, after TearDown().
        SetGlobalEPObject(std::move(m_setting));
        setClock(nullptr);
        DestroyPreferences();
        ResetNationalTables();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    // Lets the announcements of the steps so far go out.
    static void settle() { QCoreApplication::processEvents(); }
    THestBeregning &calc() const { return m_horse->Beregning(); }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_save;
    TStall m_stall;
    // The stall makes the horse and the hay goes into the horse's feed list; the fixture deletes
    // neither pointer.
    THest *m_horse = nullptr;
    TFor *m_hay = nullptr;
    std::unique_ptr<TEnergyProteinObj> m_setting;
};

struct DroppingChange {
    const char *what;
    std::function<void(THest &)> change;
};

// GoogleTest finds this by argument lookup and prints the description when a case fails, instead
// of the raw bytes of the struct.
void PrintTo(const DroppingChange &c, std::ostream *os) { *os << c.what; }

class HestBeregningDropTest : public HestBeregningTest, public ::testing::WithParamInterface<DroppingChange> {};

// Whatever the figures depend on drops them once, and the next read computes them once.
TEST_P(HestBeregningDropTest, AChangeDropsTheFiguresAndIsAnnouncedOnce)
{
    ASSERT_TRUE(calc().Gyldig());
    QSignalSpy announced(&calc(), &THestBeregning::changed);

    GetParam().change(*m_horse);
    // Read after the change and not before it, because one case calls Beregnet() in the middle of
    // its change. The + 1 below then counts just the computation that follows.
    const int computed = calc().AntallBeregninger();
    EXPECT_FALSE(calc().Gyldig());
    EXPECT_EQ(announced.count(), 0) << "announced when the step is done, not in its middle";
    settle();
    EXPECT_EQ(announced.count(), 1);

    // Two reads in a row raise the counter by one: the first computes, the second finds valid
    // figures.
    m_horse->Beregnet();
    m_horse->Beregnet();
    EXPECT_TRUE(calc().Gyldig());
    EXPECT_EQ(calc().AntallBeregninger(), computed + 1);
    settle();
    EXPECT_EQ(announced.count(), 1) << "computing announces nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HestBeregningDropTest,
    ::testing::Values(
        DroppingChange{"the horse's category", [](THest &h) { h.SetKategori(TDyreKategori::Trening); }},
        DroppingChange{"the kilos of a feed", [](THest &h) { h.ForListe()->GetFor(0)->SetTildeltKg(6); }},
        DroppingChange{"the price of a feed", [](THest &h) { h.ForListe()->GetFor(0)->SetPris(0.3); }},
        DroppingChange{"a feed added",
                       [](THest &h) {
                           auto *oats = new TFor(h.ForListe());
                           oats->SetFornavn(QStringLiteral("Haver"));
                           h.ForListe()->Add(oats);
                       }},
        DroppingChange{"a feed added, then its kilos",
                       [](THest &h) {
                           auto *oats = new TFor(h.ForListe());
                           oats->SetFornavn(QStringLiteral("Haver"));
                           h.ForListe()->Add(oats);
                           // This read makes the figures valid again with the new feed in the
                           // list, so it must be the kilos set on that feed that drop them. No
                           // events run in between, so one announcement is still expected.
                           h.Beregnet();
                           oats->SetTildeltKg(2);
                       }},
        DroppingChange{"a weighing added", [](THest &h) { h.VektListe()->Add(QDate(2026, 3, 15), 520); }},
        DroppingChange{"a weighing corrected", [](THest &h) { h.VektListe()->GetLast()->setVekt(480); }},
        DroppingChange{"the settings", [](THest &) { preferences().SetDefaultNutrients(); }},
        DroppingChange{"the energy setting in force",
                       [](THest &) {
                           auto ep = std::make_unique<TEnergyProteinObj>();
                           ep->SetEnergiberegning(TEnergyCalculation::dutch);
                           SetGlobalEPObject(std::move(ep));
                       }},
        DroppingChange{"a value of the energy setting in force",
                       [](THest &) {
                           // The object is fetched again after the replacement, so the value is
                           // changed on the setting now in force and the horse has to follow that
                           // new object.
                           SetGlobalEPObject(std::make_unique<TEnergyProteinObj>());
                           // (the replacement above is announced too; one burst)
                           GlobalEPObject()->SetEnergiberegning(TEnergyCalculation::fransk);
                       }}));

TEST_F(HestBeregningTest, WithoutAChangeTheFiguresAreKept)
{
    const int computed = calc().AntallBeregninger();
    QSignalSpy announced(&calc(), &THestBeregning::changed);
    // Storing the values the horse and its feed already hold changes nothing.
    m_horse->SetNavn(m_horse->Navn());
    m_hay->SetTildeltKg(m_hay->TildeltKg());
    m_horse->VektListe()->GetLast()->setVekt(m_horse->VektListe()->GetLast()->Vekt());
    for (int i = 0; i < 3; ++i)
        m_horse->Beregnet();
    // Lets a queued announcement arrive before the count; without it, zero would prove nothing.
    settle();
    EXPECT_TRUE(calc().Gyldig());
    EXPECT_EQ(calc().AntallBeregninger(), computed);
    EXPECT_EQ(announced.count(), 0);
}

// One user step changes many values: the figures are computed once after it and the
// windows hear of it once.
TEST_F(HestBeregningTest, ABurstOfChangesIsAnnouncedOnce)
{
    const int computed = calc().AntallBeregninger();
    QSignalSpy announced(&calc(), &THestBeregning::changed);
    m_horse->SetKategori(TDyreKategori::Trening);
    m_horse->SetTreningsMengde(0.5);
    m_hay->SetTildeltKg(9);
    m_horse->VektListe()->Add(QDate(2026, 3, 15), 510);
    settle();
    EXPECT_EQ(announced.count(), 1);
    m_horse->Beregnet();
    EXPECT_EQ(calc().AntallBeregninger(), computed + 1);
    // The next step is a burst of its own.
    m_hay->SetTildeltKg(7);
    settle();
    EXPECT_EQ(announced.count(), 2);
}

// The figures follow the change: what the cache gives is what a fresh computation gives.
TEST_F(HestBeregningTest, TheKeptFiguresAreThoseOfTheHorseAsItIs)
{
    m_horse->SetKategori(TDyreKategori::Vedlikehold);
    const double eightKilos = m_horse->Beregnet().Resultat()->GetAnalyse(0);
    m_hay->SetTildeltKg(4);
    const double fourKilos = m_horse->Beregnet().Resultat()->GetAnalyse(0);
    // Hay is the one feed in the ration, so going from 8 to 4 kilos must halve the analysed value;
    // the tolerance allows for floating-point rounding.
    EXPECT_NEAR(fourKilos, eightKilos / 2, 1e-9);
    const double maintenance = m_horse->Beregnet().NetVedlikehold();
    ASSERT_GT(maintenance, 0);
    m_horse->VektListe()->Add(QDate(2026, 3, 15), 600);
    EXPECT_GT(m_horse->Beregnet().NetVedlikehold(), maintenance);
}

// A horse read from its file follows the lists the file brought.
TEST_F(HestBeregningTest, AReadHorseFollowsItsNewLists)
{
    ASSERT_TRUE(m_horse->LagrehestiStallen());
    const QString file = m_horse->Hestedir() + m_horse->HorseObjectFilename();
    // Shares the stall with the first horse and lives on the stack, so it is gone before the
    // fixture's stall is.
    THest read(&m_stall);
    ASSERT_TRUE(read.LoadFromFile(file));
    // The figures must be valid and the events drained before the spy is made; the two changes
    // below then belong to one burst.
    read.Beregnet();
    settle();
    QSignalSpy announced(&read.Beregning(), &THestBeregning::changed);
    read.VektListe()->Add(QDate(2026, 3, 15), 530);
    read.ForListe()->GetFor(0)->SetTildeltKg(3);
    EXPECT_FALSE(read.Beregning().Gyldig());
    settle();
    EXPECT_EQ(announced.count(), 1);
}

}  // namespace
}  // namespace havrion
