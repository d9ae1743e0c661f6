/*
 * Checks how a vaccination schedule becomes planned treatments on a horse, and how it reads as
 * text. GenerateHorsetreatments takes the current day from the clock that the fixture installs,
 * and adds to the horse's treatment list; plannedOf reads dates and names back from there. Young
 * horses get dates counted from birth, adults one date a year. The other tests cover repeated
 * generation, the changed signal and the lines StableSchedule returns for each selection and
 * stable status.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "foundation/clock.h"
#include "horses/hest.h"
#include "horses/treatmentsystem.h"

namespace havrion {
namespace {

struct Planned {
    QDate date;
    QString name;
};

// Returns the treatments in list order, and checks on the way that each is a vaccination still to
// be done. These checks use EXPECT because the ASSERT macros return without a value and cannot
// stand in a function that returns one.
std::vector<Planned> plannedOf(const THest &hest)
{
    std::vector<Planned> out;
    for (const TTreatmentObj *t : hest.TreatmentListe()->Liste()) {
        EXPECT_EQ(t->TreatmentType(), TTreatmentType::Vacc);
        EXPECT_FALSE(t->TreatmentDone());
        out.push_back({t->PlannedDate(), t->TreatmentName()});
    }
    return out;
}

class TreatmentSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHorseClasses();
        setClock(&m_clock);
    }
    // The clock set here is global while m_clock belongs to the test object, so it must be taken
    // out before that object is destroyed.
    void TearDown() override { setClock(nullptr); }
    void today(const QDate &date) { m_clock.set(QDateTime(date, QTime(8, 0))); }

    // Tests that never call today run on this date.
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(8, 0))};
};

TEST_F(TreatmentSystemTest, GeneratedVaccinationDates)
{
    const QString flu = VaccineName(1), both = VaccineName(0), tet = VaccineName(2);
    struct Case {
        const char *what;
        QDate today;
        TDyreKategori kategori;
        int treatSelect;
        int stablestatus;
        std::vector<Planned> expected;
    };
    // All cases share this birth date, the adults too: the category decides which scheme applies,
    // and for adults the dates do not come from the birth date.
    const QDate born(2025, 3, 1);
    // A foal's first two doses fall on days 48 and 78, or on 56 and 85 in a well-vaccinated
    // stable; later doses are the same. Day 48 after 1 March is 18 April, written out once as a
    // check on the counting. Adults get five yearly dates on 1 November, alternating both vaccines
    // with tetanus. In March the first is that same year, but on 15 December 2026 that day has
    // passed, so it starts in 2027.
    const Case cases[] = {
        {"foal, stable not well vaccinated",
         QDate(2025, 3, 10),
         TDyreKategori::Ungdyr,
         0,
         0,
         {{QDate(2025, 4, 18), both},
          {born.addDays(78), both},
          {born.addDays(270), flu},
          {born.addDays(450), both},
          {born.addDays(630), flu},
          {born.addDays(810), both},
          {born.addDays(1000), flu}}},
        {"foal, well vaccinated stable, tetanus and herpes chosen",
         QDate(2025, 3, 10),
         TDyreKategori::Ungdyr,
         6,
         1,
         {{born.addDays(56), both},
          {born.addDays(85), both},
          {born.addDays(270), flu},
          {born.addDays(450), both},
          {born.addDays(630), flu},
          {born.addDays(810), both},
          {born.addDays(1000), flu}}},
        {"adult in March",
         QDate(2026, 3, 15),
         TDyreKategori::Trening,
         0,
         0,
         {{QDate(2026, 11, 1), both},
          {QDate(2027, 11, 1), tet},
          {QDate(2028, 11, 1), both},
          {QDate(2029, 11, 1), tet},
          {QDate(2030, 11, 1), both}}},
        {"adult on 15 December, tetanus only",
         QDate(2026, 12, 15),
         TDyreKategori::Vedlikehold,
         2,
         0,
         {{QDate(2027, 11, 1), both},
          {QDate(2028, 11, 1), tet},
          {QDate(2029, 11, 1), both},
          {QDate(2030, 11, 1), tet},
          {QDate(2031, 11, 1), both}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        today(c.today);
        // A new horse for each case, because generating adds to the list and does not clear it.
        THest hest;
        hest.SetKategori(c.kategori);
        hest.SetFodselsdato(born);
        TTreatmentSystemObj schedule;
        // The month text does not move the dates: "Januar" is passed, yet the adults are still
        // planned in November. The selection does not change the vaccine names either.
        schedule.GenerateHorsetreatments(hest, c.treatSelect, c.stablestatus, QStringLiteral("Januar"));
        const auto got = plannedOf(hest);
        // The sizes must agree before the loop indexes both lists; a mismatch ends the test here.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].date, c.expected[i].date) << i;
            EXPECT_EQ(got[i].name, c.expected[i].name) << i;
        }
    }
}

TEST_F(TreatmentSystemTest, GeneratingTwiceAddsEverythingTwiceAndOtherTypesAddNothing)
{
    THest hest;
    hest.SetKategori(TDyreKategori::Vedlikehold);
    TTreatmentSystemObj schedule;
    schedule.GenerateHorsetreatments(hest, 0, 0, QString());
    schedule.GenerateHorsetreatments(hest, 0, 0, QString());
    // An adult gets five treatments per run, so two runs give ten: nothing looks for treatments
    // that are already there.
    EXPECT_EQ(hest.TreatmentListe()->count(), 10);

    // The schedule object generated vaccinations without its type being set. With another type,
    // neither treatments nor text lines come out.
    schedule.SetTreatmentType(TTreatmentType::Worm);
    schedule.GenerateHorsetreatments(hest, 0, 0, QString());
    EXPECT_EQ(hest.TreatmentListe()->count(), 10);
    EXPECT_TRUE(schedule.StableSchedule(0, 0, QStringLiteral("November")).isEmpty());
}

TEST_F(TreatmentSystemTest, EachSetterAnnouncesOnlyARealChange)
{
    TTreatmentSystemObj schedule;
    QSignalSpy changed(&schedule, &TTreatmentSystemObj::changed);
    schedule.SetTreatmentName(QStringLiteral("Influenza"));
    schedule.SetComment(QStringLiteral("www.voorbeeld.nl"));
    schedule.SetTreatmentType(TTreatmentType::Worm);
    schedule.SetTreatmentSubtype(2);
    // One signal for each of the four setters, since each value differs from the initial one.
    EXPECT_EQ(changed.count(), 4);
    schedule.SetTreatmentName(QStringLiteral("Influenza"));
    schedule.SetComment(QStringLiteral("www.voorbeeld.nl"));
    schedule.SetTreatmentType(TTreatmentType::Worm);
    schedule.SetTreatmentSubtype(2);
    EXPECT_EQ(changed.count(), 4) << "the same values change nothing";
}

TEST_F(TreatmentSystemTest, ScheduleTexts)
{
    const QString m = QStringLiteral("November");
    struct Case {
        int treatSelect;
        int stablestatus;
        QStringList expected;
    };
    // These lines follow the tetanus text when both are chosen (6) and stand alone for selection
    // 7. The two empty strings at the start belong to the result in both cases.
    const QStringList herpes = {QString(),
                                QString(),
                                "HerpesVirus: No general scheme advocated",
                                "All horses in stable must be vaccinated",
                                "For grunnvaksinering (unghest) kan nyttes",
                                "1) 56d -  8u Herpesvirus",
                                "2) 85d - 14u Herpesvirus"};
    // The lines are compared to the character, spacing included. Stable status 0 starts the foal
    // scheme at 48 and 78 days, status 1 at 56 and 85. The tetanus text leaves out rows but keeps
    // their numbers (1, 2, 4, 7) and writes "Nov" whatever month is passed, while the first two
    // schemes print the month as given. Selection 3 has no text.
    const Case cases[] = {
        {0,
         0,
         {"Skjema for vaksinasjon av Unghest:", "1) 48d -  6u Hesteinfluensa + Tetanus",
          "2) 78d - 13u Hesteinfluensa + Tetanus", "3) 270d  -  9m Hesteinfluensa",
          "4) 450d  - 15m Hesteinfluensa + Tetanus", "5) 630d  - 21m Hesteinfluensa", "6) 810d  - 27m Hesteinfluensa",
          "7) 1000d - 33m Hesteinfluensa + Tetanus", QString(), "Skjema for voksenhest",
          "1) November 2010 Hesteinfluensa + Tetanus", "2) November 2012 Tetanus",
          "3) November 2013 Hesteinfluensa + Tetanus", "4) November 2014 Tetanus", "osv..."}},
        {1,
         1,
         {"Skjema for vaksinasjon av Unghest:", "1) 56d -  8u Hesteinfluensa", "2) 85d - 14u Hesteinfluensa",
          "3) 270d  -  9m Hesteinfluensa", "4) 450d  - 15m Hesteinfluensa", "5) 630d  - 21m Hesteinfluensa",
          "6) 810d  - 27m Hesteinfluensa", "7) 1000d - 33m Hesteinfluensa", QString(), "Skjema for voksenhest",
          "1) November 2010", "2) November 2012", "3) November 2013", "4) November 2014", "osv..."}},
        {6, 1,
         QStringList{"Skjema for vaksinasjon Unghest:", "1) 56d -  8u Tetanus", "2) 85d - 14u Tetanus",
                     "4) 450d  - 15m Tetanus", "7) 1000d - 33m Tetanus", QString(), "Skjema for voksenhest",
                     "1) Nov 2010 Tetanus", "3) Nov 2013 Tetanus", "osv..."} +
             herpes},
        {7, 0, herpes},
        {3, 0, {}},
    };
    // One object serves all cases, so lines from an earlier call must not carry over into the
    // next.
    TTreatmentSystemObj schedule;
    for (const Case &c : cases)
        EXPECT_EQ(schedule.StableSchedule(c.treatSelect, c.stablestatus, m), c.expected) << c.treatSelect;
    // The well-vaccinated first line keeps its trailing blank before the name.
    EXPECT_EQ(schedule.StableSchedule(0, 1, m).at(1), QStringLiteral("1) 56d -  8u Hesteinfluensa + Tetanus"));
}

}  // namespace
}  // namespace havrion
