/*
 * Checks a single treatment and the list that holds a horse's treatments. A treatment's status
 * comes from its done and planned dates measured against today, which is why the fixture fixes the
 * clock. The list takes over the treatments handed to it, finds the one whose start date holds the
 * horse back longest, and can be written to text, read back and copied. It passes on the changes
 * of its treatments as its own signal for as long as they are in it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "foundation/clock.h"
#include "horses/treatment.h"

namespace havrion {
namespace {

const QDate kToday(2026, 3, 15);

class TreatmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        registerTreatmentClasses();
    }
    // The clock is a member of the fixture, so it is taken back before the fixture is destroyed.
    void TearDown() override { setClock(nullptr); }

    FixedClock m_clock{QDateTime(kToday, QTime(10, 30))};
};

TEST_F(TreatmentTest, NewTreatmentIsPlannedTodayAndDueWithinAWeek)
{
    TTreatmentObj t;
    EXPECT_EQ(t.PlannedDate(), kToday);
    EXPECT_EQ(t.OKToStartDate(), kToday);
    // A date 5000 days ahead stands for "not done yet": a treatment has a done date from the
    // start, and its distance from today tells whether it counts.
    EXPECT_EQ(t.DoneDate(), kToday.addDays(5000));
    EXPECT_FALSE(t.TreatmentDone());
    EXPECT_EQ(t.GetColorCode(), TreatmentStatus::DueWithinWeek);
    EXPECT_TRUE(t.Nodetekst().endsWith(QStringLiteral(": ")));
}

TEST_F(TreatmentTest, StatusFollowsDoneAndPlannedDates)
{
    struct Case {
        int doneInDays;  // done date relative to today
        int plannedInDays;
        bool done;
        int code;
    };
    // Being done wins over the planned date, as in the first row, which is also planned for today.
    // For the others, a plan 7 days ahead is later, 6 days ahead or today is within the week, and
    // yesterday is overdue.
    const Case cases[] = {
        {10, 0, true, TreatmentStatus::Done},            // done date 10 days ahead counts as done
        {11, 0, false, TreatmentStatus::DueWithinWeek},  // 11 days ahead does not
        {5000, 7, false, TreatmentStatus::PlannedLater},
        {5000, 6, false, TreatmentStatus::DueWithinWeek},
        {5000, -1, false, TreatmentStatus::Overdue},
    };
    for (const Case &c : cases) {
        TTreatmentObj t;
        t.SetDoneDate(kToday.addDays(c.doneInDays));
        t.SetPlannedDate(kToday.addDays(c.plannedInDays));
        EXPECT_EQ(t.TreatmentDone(), c.done) << c.doneInDays << " " << c.plannedInDays;
        EXPECT_EQ(t.GetColorCode(), c.code) << c.doneInDays << " " << c.plannedInDays;
    }
}

TEST_F(TreatmentTest, TypeNamesAndUnknownOrdinals)
{
    EXPECT_EQ(TreatmentTypeName(0), QStringLiteral("Behandeling dierenarts"));
    EXPECT_EQ(TreatmentTypeName(5), QStringLiteral("Mijn medische behandeling "));
    // The types run from 0 to 5. Ordinals outside that range give a fixed name, and an unknown
    // type has image -1, so neither needs a check by the caller.
    EXPECT_EQ(TreatmentTypeName(6), QStringLiteral("UnKnown"));
    EXPECT_EQ(TreatmentTypeName(-1), QStringLiteral("UnKnown"));
    EXPECT_EQ(TreatmentTypeImage(2), 62);
    EXPECT_EQ(TreatmentTypeImage(9), -1);
}

TEST_F(TreatmentTest, DominantTreatmentIsTheLatestFutureStartDateFirstOfEquals)
{
    TTreatmentList list;
    list.SetHorseOKToStartDate(QDate(2020, 1, 1));
    // On an empty list this finds no treatment and must leave the horse's date as it was set.
    list.SetDominantTreatment();
    EXPECT_EQ(list.DominantTreatment_HorseOKToStartDate(), nullptr);
    EXPECT_EQ(list.HorseOKToStartDate(), QDate(2020, 1, 1));  // kept without a future date

    // The latest date, 20 days ahead, occurs at indexes 1 and 3. The first of them wins, so index
    // 1 is expected below.
    const int days[] = {0, 20, 5, 20, -3};
    for (int d : days) {
        auto *t = new TTreatmentObj;
        t->SetOKToStartDate(kToday.addDays(d));
        list.AddTreatment(t);
    }
    list.SetDominantTreatment();
    EXPECT_EQ(list.DominantTreatment_HorseOKToStartDate(), list.GetTreatment(1));
    EXPECT_EQ(list.HorseOKToStartDate(), kToday.addDays(20));
}

TEST_F(TreatmentTest, ListQueriesAndReplacement)
{
    TTreatmentList list;
    auto *worm = new TTreatmentObj;
    worm->SetTreatmentType(TTreatmentType::Worm);
    worm->SetPlannedDate(kToday.addDays(3));
    list.AddTreatment(worm);
    EXPECT_TRUE(list.TreatmentTypeExists(TTreatmentType::Worm));
    EXPECT_FALSE(list.TreatmentTypeExists(TTreatmentType::Vacc));
    // The date itself counts as before: a plan on day 3 is found for day 3 but not for day 2.
    EXPECT_TRUE(list.TreatmentPlannedBeforeDate(TTreatmentType::Worm, kToday.addDays(3)));
    EXPECT_FALSE(list.TreatmentPlannedBeforeDate(TTreatmentType::Worm, kToday.addDays(2)));
    // Once done, the treatment is no longer a planned one, although its planned date is unchanged.
    worm->SetDoneDate(kToday);
    EXPECT_FALSE(list.TreatmentPlannedBeforeDate(TTreatmentType::Worm, kToday.addDays(3)));

    // An index outside the list gives null instead of failing, so callers have to test the
    // pointer.
    EXPECT_EQ(list.GetTreatment(1), nullptr);
    EXPECT_EQ(list.GetTreatment(-1), nullptr);
    // Selected on purpose: replacing the treatment below frees it, and the selection must not go
    // on pointing to it.
    list.SelectTreatment(worm, false);
    auto *vacc = new TTreatmentObj;
    list.SetTreatment(0, vacc);  // frees the old one
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.GetTreatment(0), vacc);
    EXPECT_EQ(list.SelectedTreatment(), nullptr);
    // Index 5 lies beyond the single entry, so the treatment is put at the end and no gap arises.
    list.SetTreatment(5, new TTreatmentObj);  // appends
    EXPECT_EQ(list.count(), 2);
}

TEST_F(TreatmentTest, ListRoundTripsWithNotesThatLookLikeBlockEnds)
{
    TTreatmentList list;
    list.SetTreatmentListName(QStringLiteral("Treatmentsystem"));
    auto *t = new TTreatmentObj;
    t->SetTreatmentName(QStringLiteral("Influenza 'A'"));
    // These lines look like the text format's own "object" and "end" lines. A writer that didn't
    // quote them would make the reader close the block too early.
    t->SetNotes(QStringLiteral("    end\r\nobject TTreatmentObj\r\n  end"));
    t->SetComment(QStringLiteral("Café"));
    t->SetCost(125.5);
    t->SetTreatmentType(TTreatmentType::Repro);
    t->SetDoneDate(kToday.addDays(-2));
    list.AddTreatment(t);
    list.AddTreatment(new TTreatmentObj);

    const QByteArray text = WriteComponentToText(list);
    TTreatmentList back;
    EXPECT_TRUE(ReadComponentFromText(back, text, QStringLiteral("list.txt")));
    ASSERT_EQ(back.count(), 2);
    const TTreatmentObj *r = back.GetTreatment(0);
    EXPECT_EQ(r->Notes(), t->Notes());
    EXPECT_EQ(r->TreatmentName(), t->TreatmentName());
    EXPECT_EQ(r->Comment(), t->Comment());
    EXPECT_EQ(r->Cost(), 125.5);
    EXPECT_EQ(r->TreatmentType(), TTreatmentType::Repro);
    EXPECT_EQ(r->DoneDate(), kToday.addDays(-2));
    // The checksum follows the contents, so equal sums show that nothing was lost on the way.
    EXPECT_EQ(back.CheckSum(), list.CheckSum());
    r = back.GetTreatment(1);
    EXPECT_EQ(r->TreatmentType(), TTreatmentType::Vet);  // always written
    // Vet is also what a new treatment starts with, so reading it back proves nothing by itself;
    // the text is searched to see that the value was written.
    EXPECT_NE(text.indexOf("TreatmentType = Vet"), -1);
}

TEST_F(TreatmentTest, CopyGivesIndependentTreatments)
{
    TTreatmentList a;
    auto *t = new TTreatmentObj;
    t->SetTreatmentName(QStringLiteral("Hoefsmid"));
    a.AddTreatment(t);
    TTreatmentList b;
    b.AddTreatment(new TTreatmentObj);
    b.KopierVerdierFra(a);
    // The treatment b already had is replaced, not kept beside the copy.
    ASSERT_EQ(b.count(), 1);
    EXPECT_NE(b.GetTreatment(0), t);
    EXPECT_EQ(b.GetTreatment(0)->TreatmentName(), QStringLiteral("Hoefsmid"));
    EXPECT_EQ(b.CheckSum(), a.CheckSum());
    t->SetTreatmentName(QStringLiteral("changed"));
    // Changing the original must not reach the copy, so the sums part again.
    EXPECT_NE(b.CheckSum(), a.CheckSum());
}

// A list's changes are its treatments' changes and every treatment added, replaced, taken
// out or deleted, so whoever shows the list follows it; a treatment that left the list
// no longer speaks for it.
TEST_F(TreatmentTest, TheListAnnouncesItsTreatmentsChangesAndEveryAddOrRemoval)
{
    TTreatmentList list;
    QSignalSpy changed(&list, &StreamedObject::changed);
    auto *first = new TTreatmentObj;
    list.AddTreatment(first);
    EXPECT_EQ(changed.count(), 1) << "added";
    first->SetTreatmentName(QStringLiteral("Tandarts"));
    EXPECT_EQ(changed.count(), 2) << "a treatment's name";
    first->SetTreatmentName(QStringLiteral("Tandarts"));
    // Setting a value that is already there sends no signal.
    EXPECT_EQ(changed.count(), 2) << "the same name";
    auto *second = new TTreatmentObj;
    list.SetTreatment(0, second);
    // A replacement counts as one change, not as a removal and an addition. It also frees first,
    // which must not be used after this.
    EXPECT_EQ(changed.count(), 3) << "replaced";
    second->SetCost(12.5);
    EXPECT_EQ(changed.count(), 4) << "the new treatment's cost";
    TTreatmentObj *taken = list.TakeTreatment(second);
    ASSERT_EQ(taken, second);
    EXPECT_EQ(changed.count(), 5) << "taken out";
    // The treatment still exists after being taken out, and whoever took it now has to look after
    // it, but the list no longer follows it.
    taken->SetNotes(QStringLiteral("weg"));
    EXPECT_EQ(changed.count(), 5) << "a treatment taken out";
    list.AddTreatment(taken);
    // Unlike taking out, this destroys the treatment, so taken is not valid afterwards.
    list.DeleteTreatment(taken);
    EXPECT_EQ(changed.count(), 7) << "added again and deleted";
    list.AddTreatment(new TTreatmentObj);
    list.Clear();
    EXPECT_EQ(changed.count(), 9) << "added and cleared";
    list.Clear();
    // Nothing was removed, so nothing is announced.
    EXPECT_EQ(changed.count(), 9) << "an empty list cleared";
}

}  // namespace
}  // namespace havrion
