/*
 * Checks what lies behind the treatment editing page. A TreatmentEditSession works directly on the
 * list: beginning a new treatment puts it in the list at once, cancelling removes it or restores
 * an existing one, and saving writes the editor's values and ends the edit. The remaining tests
 * cover functions for the page's date checks, captions, web links, own treatment names and delete
 * texts. Dates are counted from a fixed today, set through the clock before each test.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/treatmentediting.h"

namespace havrion {
namespace {

const QDate kToday(2026, 3, 15);

class TreatmentEditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        registerTreatmentClasses();
    }
    // The clock belongs to the fixture and must be withdrawn before it is destroyed.
    void TearDown() override { setClock(nullptr); }

    // A list holding one saved worming treatment, planned ten days ago and not done.
    TTreatmentObj *addExisting()
    {
        // Put in the list directly, without a session, so to the session it is an existing
        // treatment.
        auto *t = new TTreatmentObj(&m_list);
        t->SetTreatmentType(TTreatmentType::Worm);
        t->SetTreatmentName(QStringLiteral("Ivermectine"));
        t->SetPlannedDate(kToday.addDays(-10));
        t->SetNotes(QStringLiteral("old notes"));
        t->SetCost(12.5);
        m_list.AddTreatment(t);
        return t;
    }

    FixedClock m_clock{QDateTime(kToday, QTime(10, 30))};
    TTreatmentList m_list;
};

TEST_F(TreatmentEditingTest, CancellingANewTreatmentRemovesItAndAnExistingOneIsLeftUnchanged)
{
    TTreatmentObj *existing = addExisting();
    TreatmentEditSession session(m_list);

    session.beginNew(TTreatmentType::Shoe);
    // The new treatment is in the list before anything is saved, which is why a cancel has to take
    // it out again.
    ASSERT_EQ(m_list.count(), 2);
    EXPECT_TRUE(session.isNew());
    session.cancel();
    EXPECT_EQ(m_list.count(), 1);
    EXPECT_EQ(m_list.GetTreatment(0), existing);
    // The cancel also clears the selection and the list's mark for a new treatment, so neither
    // refers to the one that was removed.
    EXPECT_EQ(m_list.SelectedTreatment(), nullptr);
    EXPECT_FALSE(m_list.SelectedIsNew());

    // Taken before the session begins, so that it describes the state a cancel must return to.
    const int before = existing->CheckSum();
    session.beginExisting(existing);
    EXPECT_FALSE(session.isNew());
    // The page writes a picked planned date and the shown report's values into the
    // treatment before it is saved; a cancel takes them back.
    existing->SetPlannedDate(kToday.addDays(3));
    existing->SetNotes(QStringLiteral("changed"));
    existing->SetCost(99);
    session.cancel();
    EXPECT_EQ(m_list.count(), 1);
    // The checksum covers the three changed values together.
    EXPECT_EQ(existing->CheckSum(), before);
    EXPECT_EQ(existing->Notes(), QStringLiteral("old notes"));
}

TEST_F(TreatmentEditingTest, ANewTreatmentLeftForAnotherIsDropped)
{
    TTreatmentObj *existing = addExisting();
    TreatmentEditSession session(m_list);
    session.beginNew(TTreatmentType::Vacc);
    ASSERT_EQ(m_list.count(), 2);
    // Beginning another edit ends the open one as a cancel would: the unsaved Vacc treatment
    // leaves the list.
    session.beginExisting(existing);
    EXPECT_EQ(m_list.count(), 1);
    EXPECT_EQ(session.treatment(), existing);
    // A new one over a new one: only the last stays.
    session.beginNew(TTreatmentType::Vet);
    session.beginNew(TTreatmentType::Own);
    // The existing treatment and the Own one remain; the Vet one went when Own was begun.
    EXPECT_EQ(m_list.count(), 2);
    EXPECT_EQ(session.treatment()->TreatmentType(), TTreatmentType::Own);
}

TEST_F(TreatmentEditingTest, SavingTakesTheEditorValuesAndTheDatesFollowTheirRules)
{
    // One save: the three dates entered, as days from today, and what must come out of them.
    struct Case {
        const char *what;
        int planned, done, okToStart;  // days from today
        int expectedPlanned;
        bool startBan;  // the list's start-ban date becomes the OK-to-start date
    };
    // A treatment can't stay planned for after it was done: planned 5 and done -2 make both -2.
    // Done today with a plan of -5 changes nothing. A done date of 5000 days ahead means not done,
    // so the plan of 4 stays. An OK-to-start date of today is no start ban, but one 20 days ahead
    // is.
    const Case cases[] = {
        {"done before planned: both the done date", 5, -2, 0, -2, false},
        {"done after planned: dates kept", -5, 0, 0, -5, false},
        {"not done: dates kept", 4, 5000, 0, 4, false},
        {"a later OK-to-start date is the start ban", -1, 0, 20, -1, true},
    };
    for (const Case &c : cases) {
        // A new list for each row, so that a start ban from one row can't show up in the next.
        TTreatmentList list;
        TreatmentEditSession session(list);
        TTreatmentObj *t = session.beginNew(TTreatmentType::Vet);
        TreatmentEditValues values;
        // Differs from the Vet type the session was begun with, to show that the editor's type is
        // the one kept.
        values.type = TTreatmentType::Repro;
        values.name = QStringLiteral("Echo");
        values.planned = kToday.addDays(c.planned);
        values.done = kToday.addDays(c.done);
        values.okToStart = kToday.addDays(c.okToStart);
        values.notes = QStringLiteral("n");
        values.cost = 40;
        ASSERT_TRUE(session.save(values)) << c.what;
        // t is still the same object: saving fills in the treatment that beginNew put in the list
        // and doesn't replace it.
        EXPECT_EQ(t->PlannedDate(), kToday.addDays(c.expectedPlanned)) << c.what;
        EXPECT_EQ(t->DoneDate(), kToday.addDays(c.done)) << c.what;
        EXPECT_EQ(t->TreatmentType(), TTreatmentType::Repro) << c.what;
        EXPECT_EQ(t->TreatmentName(), QStringLiteral("Echo")) << c.what;
        EXPECT_EQ(t->Cost(), 40) << c.what;
        EXPECT_EQ(list.SelectedTreatment(), nullptr) << c.what;
        EXPECT_EQ(list.count(), 1) << c.what;
        // Compared in both directions, so rows without a ban also check that this treatment is not
        // the one holding the horse back.
        EXPECT_EQ(list.DominantTreatment_HorseOKToStartDate() == t, c.startBan) << c.what;
        if (c.startBan) {
            EXPECT_EQ(list.HorseOKToStartDate(), kToday.addDays(c.okToStart)) << c.what;
        }
        // A saved treatment is no longer taken back by a cancel.
        session.cancel();
        EXPECT_EQ(list.count(), 1) << c.what;
    }
}

TEST_F(TreatmentEditingTest, SavingWithNothingOpenDoesNothing)
{
    TreatmentEditSession session(m_list);
    // Without a treatment begun there is nothing to save into, so save reports false and adds
    // nothing to the list.
    EXPECT_FALSE(session.save({}));
    EXPECT_EQ(m_list.count(), 0);
}

TEST_F(TreatmentEditingTest, DoneDatesAheadAreAskedOrRefused)
{
    // Days ahead of today. Up to today a date is taken, 1 to 7 days ahead needs a confirmation,
    // and 8 to 3999 is refused. From 4000 on it is taken again, because a treatment that isn't
    // done carries a date 5000 days ahead and must pass.
    const struct {
        int ahead;
        DoneDateVerdict verdict;
    } cases[] = {
        {-30, DoneDateVerdict::Take},  {0, DoneDateVerdict::Take},    {1, DoneDateVerdict::Ask},
        {7, DoneDateVerdict::Ask},     {8, DoneDateVerdict::Refuse},  {3999, DoneDateVerdict::Refuse},
        {4000, DoneDateVerdict::Take}, {5000, DoneDateVerdict::Take},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckDoneDate(kToday.addDays(c.ahead), kToday), c.verdict) << c.ahead;
    EXPECT_EQ(DoneDateQuestion(), QStringLiteral("Behandeling data vooraf niet toegestaan \rDoorgaan ?"));
    const QString refusal = DoneDateRefusal(kToday);
    EXPECT_TRUE(
        refusal.startsWith(QStringLiteral("Behandeling data vooraf niet toegestaan \rMaximaal aanvaardbaar is ")));
    // Only the day number is looked for, so the way the date is written isn't fixed here.
    EXPECT_TRUE(refusal.contains(QStringLiteral("22")));  // today + 7: the 22nd
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("\r* nieuwe datum!")));
}

TEST_F(TreatmentEditingTest, DateModesAndTheirCaptions)
{
    TTreatmentObj t;
    // The flag for a new treatment decides first. Without it, the mode depends on whether the
    // treatment is done.
    EXPECT_EQ(DateModeOf(t, true), TreatmentDateMode::New);
    EXPECT_EQ(DateModeOf(t, false), TreatmentDateMode::Planned);
    EXPECT_EQ(TreatmentDatesCaption(t, TreatmentDateMode::New),
              QStringLiteral("Geef de datum voor de behandeling aan "));
    const QString planned = TreatmentDatesCaption(t, TreatmentDateMode::Planned);
    // The double spaces in these captions belong to the text.
    EXPECT_TRUE(planned.startsWith(QStringLiteral("Behandeling  geplande "))) << planned.toStdString();
    EXPECT_TRUE(planned.endsWith(QStringLiteral("Geef de datum voor de behandeling aan  gedaan ")))
        << planned.toStdString();
    t.SetDoneDate(kToday);
    EXPECT_EQ(DateModeOf(t, false), TreatmentDateMode::Done);
    EXPECT_TRUE(TreatmentDatesCaption(t, TreatmentDateMode::Done).startsWith(QStringLiteral("Behandeling  gedaan ")));
    // A done treatment has no image on the button; one that isn't done uses its status code as the
    // image number.
    EXPECT_EQ(DoneButtonImage(t), -1);
    // Going back to the initial done date makes the treatment undone again, so yesterday's planned
    // date counts as overdue.
    t.SetDoneDate(TTreatmentObj::InitialDonedate());
    t.SetPlannedDate(kToday.addDays(-1));
    EXPECT_EQ(DoneButtonImage(t), TreatmentStatus::Overdue);

    TTreatmentList list;
    // The picker is shown only for a date after today: no date and today itself both give false.
    EXPECT_FALSE(ShowOKToStartPicker(list, kToday));
    list.SetHorseOKToStartDate(kToday);
    EXPECT_FALSE(ShowOKToStartPicker(list, kToday));
    list.SetHorseOKToStartDate(kToday.addDays(1));
    EXPECT_TRUE(ShowOKToStartPicker(list, kToday));
}

TEST_F(TreatmentEditingTest, TheWebLinkEncodesTheNameOrTakesTheRegisterAddress)
{
    const struct {
        const char *name;
        const char *comment;
        const char *address;
    } cases[] = {
        {"Tetanus", "", "https://duckduckgo.com/?q=Paard+Tetanus"},
        {"Influenza & tetanus", "see vet", "https://duckduckgo.com/?q=Paard+Influenza%20%26%20tetanus"},
        {"a#b?c=d", "", "https://duckduckgo.com/?q=Paard+a%23b%3Fc%3Dd"},
        {"Herpes", "www.example.org/herpes", "https://www.example.org/herpes"},
        {"Herpes", "http://WWW.example.org", "http://WWW.example.org"},
    };
    for (const auto &c : cases) {
        const QString address = TreatmentWebAddress(QString::fromUtf8(c.name), QString::fromUtf8(c.comment));
        EXPECT_EQ(address, QString::fromUtf8(c.address)) << c.name;
        EXPECT_TRUE(QUrl(address).isValid()) << c.name;
    }
    // The query the search engine receives is the word and the whole name.
    const QUrl url(TreatmentWebAddress(QStringLiteral("Influenza & tetanus"), QString()));
    // QUrlQuery doesn't turn "+" into a space, so the plus between the two words is still there
    // after decoding.
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("Paard+Influenza & tetanus"));
    EXPECT_EQ(TreatmentLinkHint(QStringLiteral("Tetanus"), QString()),
              QStringLiteral("https://duckduckgo.com/?q=Tetanus"));
    EXPECT_EQ(TreatmentLinkHint(QStringLiteral("Tetanus"), QStringLiteral("www.x.nl")), QStringLiteral("www.x.nl"));
    EXPECT_EQ(TreatmentLinkCaption(QStringLiteral("Tetanus")), QStringLiteral("Zoeken op het web : Tetanus"));
}

TEST_F(TreatmentEditingTest, AnOwnNameIsAppendedToTheRegisterOfItsType)
{
    TPreferences prefs;
    // The register has one text per treatment type. In it, "%" ends a name, an optional web
    // address follows, and "#" ends the entry, so type 0 holds A with an address and B without
    // one.
    prefs.SetTreatmentRegister(
        QStringList{QStringLiteral("A%www.a.nl#B%#"), QStringLiteral(""), QString(), QString(), QString(), QString()});
    // An empty name is turned down and the register stays as it was.
    EXPECT_FALSE(AddOwnTreatmentName(prefs, 0, QString()));
    EXPECT_EQ(prefs.TreatmentRegister().at(0), QStringLiteral("A%www.a.nl#B%#"));
    ASSERT_TRUE(AddOwnTreatmentName(prefs, 0, QStringLiteral("C")));
    // The new entry is "C%#", a name with nothing after the percent sign, added behind the last
    // "#".
    EXPECT_EQ(prefs.TreatmentRegister().at(0), QStringLiteral("A%www.a.nl#B%#C%#"));
    QStringList names, comments;
    prefs.GetTreatmentNames(0, names, comments);
    // Read back through the preferences, to show that the added text is a valid entry.
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // An empty entry gets the name alone.
    ASSERT_TRUE(AddOwnTreatmentName(prefs, 1, QStringLiteral("Hoefsmid")));
    EXPECT_EQ(prefs.TreatmentRegister().at(1), QStringLiteral("Hoefsmid%#"));
    EXPECT_EQ(OwnTreatmentNameCaption(0), QStringLiteral("Behandeling dierenarts: Naam toevoegen van de behandeling "));
}

TEST_F(TreatmentEditingTest, DeleteTexts)
{
    EXPECT_EQ(DeleteTreatmentQuestion(QStringLiteral("x")), QStringLiteral("Verwijderen van behandeling  x"));
    EXPECT_EQ(DeleteTreatmentError(QStringLiteral("x")), QStringLiteral("Fout Verwijderen van x"));
    EXPECT_EQ(NoTreatmentSelectedText(), QStringLiteral("Behandeling  paard niet geselecteerd"));
    // The flag works the other way round: false groups the tree by type.
    EXPECT_TRUE(TreeGroupedByType(false));
    EXPECT_FALSE(TreeGroupedByType(true));
}

}  // namespace
}  // namespace havrion
