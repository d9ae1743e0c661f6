/*
 * Counts how often stored objects emit their changed signal: once for a real edit, and not at all
 * for reading, reporting, saving or writing an equal value. Each test first brings its objects
 * into a known state, then attaches a QSignalSpy or a counter, and only then acts, so that the
 * preparation is not counted. Single operations are listed in tables, while stored fields are
 * found through Qt's property system, which brings a newly added property under test by itself.
 * The fixture provides a stable with one horse and one feed, a fixed clock and a save folder, and
 * clears the shared state again afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <functional>

#include "feeds/for.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/horsewindowrules.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class ChangeSignalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("emitted"), m_clock);
        // An empty path means the folder could not be prepared. A fatal failure in SetUp makes the
        // test framework skip the test body, but TearDown still runs.
        ASSERT_FALSE(m_save.isEmpty());
        registerStableClasses();
        m_stall.SetstallNavn(QStringLiteral("Oost"));
        m_horse = m_stall.OpprettNyHest();
        // The feed has an amount and is selected, so that the reports, the ration pages and the
        // meal chart have something to work on.
        auto *hay = new TFor(m_horse->ForListe());
        hay->SetFornavn(QStringLiteral("Hooi"));
        hay->SetTildeltKg(8);
        hay->SetValgt(true);
        m_horse->ForListe()->Add(hay);
    }
    void TearDown() override
    {
        // This must come before the fixture's members are destroyed, as the global clock points at
        // m_clock.
        setClock(nullptr);
        DestroyPreferences();
        ResetNationalTables();
        // Later tests start from the default preferences.
        QFile::remove(TPreferences::PreferenceFileName());
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_save;
    TStall m_stall;
    // Borrowed from m_stall, which keeps the horse; nothing here deletes it.
    THest *m_horse = nullptr;
};

TEST_F(ChangeSignalsTest, EachStoredOperationEmitsOnce)
{
    // One row is one operation, with the object that has to announce it.
    struct Case {
        const char *what;
        std::function<void(TStall &, THest &)> edit;
        bool onHorse;  // else on the stable
    };
    const Case cases[] = {
        {"horse renamed", [](TStall &, THest &h) { ASSERT_TRUE(h.RegistrerNyttNavn(QStringLiteral("Storm"))); }, true},
        {"horse reset",
         [](TStall &, THest &h) {
             {
                 const QSignalBlocker quiet(&h);  // the state to reset from, unannounced
                 h.SetHoldFaktor(1.3);
             }
             // The blocker has to be out of scope by now; otherwise the reset's own signal would
             // be swallowed too and the count would be 0.
             h.ResetHorseObjectvalues(true);
         },
         true},
        {"horse copied",
         [](TStall &, THest &h) {
             // The other horse gets a breed name of its own, so that the copy really changes
             // something. However many fields are copied, one signal is expected.
             THest other;
             other.SetRaseNavn(QStringLiteral("Fries"));
             h.KopierVerdierFra(other);
         },
         true},
        {"stable renamed", [](TStall &s, THest &) { ASSERT_TRUE(s.RegistrerNyttStallNavn(QStringLiteral("West"))); },
         false},
        {"horse added", [](TStall &s, THest &) { s.OpprettNyHest(); }, false},
        {"horse deleted", [](TStall &s, THest &h) { ASSERT_TRUE(s.SlettHest(h.Navn())); }, false},
    };
    for (const Case &c : cases) {
        // Each row gets a new stable, since renaming or deleting in one row would disturb the
        // next. The spies are attached after the horse is created, which keeps that first addition
        // out of the count.
        TStall stall;
        stall.SetstallNavn(QStringLiteral("Oost"));
        THest *horse = stall.OpprettNyHest();
        QSignalSpy horseSpy(horse, &StreamedObject::changed);
        QSignalSpy stallSpy(&stall, &StreamedObject::changed);
        c.edit(stall, *horse);
        // Only the spy of the object named in the row is checked; the row says nothing about
        // signals from the other one.
        EXPECT_EQ((c.onHorse ? horseSpy : stallSpy).count(), 1) << c.what;
    }
    // An operation that changes nothing says nothing.
    QSignalSpy spy(m_horse, &StreamedObject::changed);
    // Taking its own name again counts as success but not as a change. The category check finds
    // nothing to report for this horse, and must not write any field while looking.
    ASSERT_TRUE(m_horse->RegistrerNyttNavn(m_horse->Navn()));
    EXPECT_EQ(m_horse->KontrollerKategoridata(), QString());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ChangeSignalsTest, ReadingReportingAndDrawingEmitNothing)
{
    int emitted = 0;
    // The stable, its feed list, the horse, the horse's list and each feed are connected
    // separately, so a signal counts even when the object above does not pass it on.
    const auto count = [&emitted](StreamedObject *o) {
        QObject::connect(o, &StreamedObject::changed, [&emitted] { ++emitted; });
    };
    count(&m_stall);
    count(m_stall.ForListe());
    count(m_horse);
    count(m_horse->ForListe());
    for (TFor *feed : m_horse->ForListe()->Liste())
        count(feed);

    // The results are thrown away; only side effects matter. A getter that stores a computed value
    // through its setter would raise the count here.
    m_stall.CheckSum();
    m_horse->CheckSum();
    m_stall.Hesteliste();
    m_stall.DagsForKostnad();
    m_stall.StallInfoAsHTML();
    m_stall.HorseRationsAsHTML();
    m_horse->MealHours();
    m_horse->Hestedir();
    m_horse->PathHorseInfoFileName(1);
    m_horse->ShopMailMessage({QStringLiteral("klant@voorbeeld.nl")});
    // The chart is drawn into an image in memory, so no window is needed.
    QImage chart(400, 300, QImage::Format_RGB32);
    m_horse->DrawMealchart(chart);
    EXPECT_EQ(emitted, 0);

    // Saving writes files but changes nothing stored.
    ASSERT_TRUE(m_stall.LagreStallen());
    ASSERT_TRUE(m_stall.LagreStallenshester());
    EXPECT_EQ(emitted, 0);

    // Reading the saved horse into a watched object announces nothing either.
    THest read;
    QSignalSpy readSpy(&read, &StreamedObject::changed);
    // This works only after the save above, which put the horse's file on disk. Comparing the
    // names afterwards proves that something was read, as a load that did nothing would be silent
    // as well.
    EXPECT_TRUE(read.LoadFromFile(m_horse->Hestedir() + m_horse->HorseObjectFilename()));
    EXPECT_EQ(read.Navn(), m_horse->Navn());
    EXPECT_EQ(readSpy.count(), 0);
}

// A value of the property's type that differs from the current one.
QVariant OtherValue(const QMetaProperty &p, const QVariant &current)
{
    // Enum values need not be consecutive, so the search goes by key index and takes the next key,
    // wrapping at the end: with 4 keys, index 3 leads to 0. A current value that matches no key
    // leaves index at 4, and (4 + 1) % 4 gives key 1.
    if (p.isEnumType()) {
        const QMetaEnum e = p.enumerator();
        int index = 0;
        while (index < e.keyCount() && e.value(index) != current.toInt())
            ++index;
        return e.value((index + 1) % e.keyCount());
    }
    switch (p.metaType().id()) {
    case QMetaType::Bool: return !current.toBool();
    case QMetaType::Int: return current.toInt() + 1;
    // The cast keeps the variant a uchar, since the addition itself yields an int. At 255 it wraps
    // to 0, which still differs.
    case QMetaType::UChar: return QVariant::fromValue(uchar(current.value<uchar>() + 1));
    case QMetaType::Double: return current.toDouble() + 1.5;
    case QMetaType::QDate: {
        const QDate d = current.toDate();
        // Adding a day to an invalid date gives an invalid date again, so an unset field needs a
        // fixed one.
        return d.isValid() ? d.addDays(1) : QDate(2025, 6, 1);
    }
    case QMetaType::QString: return current.toString() + QStringLiteral("x");
    case QMetaType::QStringList: return current.toStringList() << QStringLiteral("3600");
    // An invalid variant makes the caller's ASSERT fail, so a property of a type not handled here
    // is reported by name instead of being passed over.
    default: return {};
    }
}

// Every stored field of the horse, the stable, a treatment list with its treatment and the
// requirement list with a requirement (the properties the files hold) is written through
// its setter: a real change is announced once, the same value not at all.
TEST_F(ChangeSignalsTest, EachStoredFieldAnnouncesOnlyARealChange)
{
    THest horse;
    TStall stall;
    TTreatmentList treatments;
    TTreatmentObj treatment;
    TBehovsListe requirements;
    TBehovsobj requirement;
    // The casts give the braced list one element type; the range loop cannot deduce it from six
    // different pointer types.
    for (StreamedObject *object :
         {static_cast<StreamedObject *>(&horse), static_cast<StreamedObject *>(&stall),
          static_cast<StreamedObject *>(&treatments), static_cast<StreamedObject *>(&treatment),
          static_cast<StreamedObject *>(&requirements), static_cast<StreamedObject *>(&requirement)}) {
        const QMetaObject *mo = object->metaObject();
        // Property indexes run from the base class down, so starting at StreamedObject's own count
        // skips what it and QObject declare and leaves the fields of the derived classes.
        for (int i = StreamedObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (!p.isWritable())
                continue;
            const QVariant before = p.read(object);
            QVariant other = OtherValue(p, before);
            ASSERT_TRUE(other.isValid()) << p.name();
            // A new spy for each property starts at zero, whatever the earlier properties emitted.
            QSignalSpy spy(object, &StreamedObject::changed);
            ASSERT_TRUE(p.write(object, other)) << p.name();
            // The value read back is compared with the old one and not with the one written, which
            // leaves a setter free to adjust what it stores.
            EXPECT_NE(p.read(object), before) << p.name();
            EXPECT_EQ(spy.count(), 1) << p.name();
            // What the object now holds is written back, not the value in other: if the setter had
            // adjusted that, writing it again might count as a change.
            p.write(object, p.read(object));
            EXPECT_EQ(spy.count(), 1) << p.name() << " written with its own value";
        }
    }
}

// The horse's fields that no file holds: each announces a real change once (the young-horse
// flag as a change of the horse, which its window and calculation follow; the others on
// their own signal), the same value not at all, and none changes the horse's checksum (so
// none raises the save question).
TEST_F(ChangeSignalsTest, TheHorsesUnstoredFieldsAnnounceOnlyARealChange)
{
    THest horse;
    // Taken before any change, so the comparison in the loop covers all the changes made up to
    // that row.
    const int checksum = horse.CheckSum();
    // The rows name their own signal, because only the first field reports through changed. Each
    // has one edit that must be announced and one that must not.
    const struct {
        const char *field;
        void (THest::*signal)();
        std::function<void(THest &)> change;
        std::function<void(THest &)> same;
    } cases[] = {
        {"UnghestDefinert", &THest::changed, [](THest &h) { h.SetUnghestDefinert(!h.UnghestDefinert()); },
         [](THest &h) { h.SetUnghestDefinert(h.UnghestDefinert()); }},
        {"StartChecksum", &THest::startChecksumChanged, [](THest &h) { h.TakeStartChecksum(); },
         [](THest &h) { h.TakeStartChecksum(); }},
        {"AgentMessage", &THest::agentMessageChanged,
         [](THest &h) { h.SetAgentMessage(h.AgentMessage() + QStringLiteral("Minder zout")); },
         [](THest &h) { h.SetAgentMessage(h.AgentMessage()); }},
    };
    for (const auto &c : cases) {
        QSignalSpy spy(&horse, c.signal);
        c.change(horse);
        EXPECT_EQ(spy.count(), 1) << c.field;
        c.same(horse);
        EXPECT_EQ(spy.count(), 1) << c.field << " written with its own value";
        EXPECT_EQ(horse.CheckSum(), checksum) << c.field;
    }
    // Marking the horse unsaved and emptying its message touch no stored field, so the signal that
    // stands for stored changes must stay out of it.
    QSignalSpy stored(&horse, &StreamedObject::changed);
    horse.MarkUnsaved();
    horse.SetAgentMessage(QString());
    EXPECT_EQ(stored.count(), 0);
}

// The rules the horse window calls announce what they change: an open window and the
// tree follow without being told.
TEST_F(ChangeSignalsTest, CategoryAndMatingRulesAnnounceTheirChanges)
{
    const QDate today = m_clock.today();
    m_horse->SetKategori(TDyreKategori::Drektig);
    // An invalid date is put in first, so that registering today's mating is a real change. The
    // spy follows after these setters.
    m_horse->SetParringsDato(QDate());
    QSignalSpy spy(m_horse, &StreamedObject::changed);
    RegisterNewMating(*m_horse, today);
    EXPECT_EQ(m_horse->ParringsDato(), today);
    EXPECT_EQ(spy.count(), 1);
    // The same date again is no change, so the count stays at 1.
    RegisterNewMating(*m_horse, today);
    EXPECT_EQ(spy.count(), 1);

    m_horse->SetKategori(TDyreKategori::Lakterende);
    m_horse->SetPartusDato(QDate());
    // The training amount is set above zero to show that the rule brings it back to 0 along with
    // filling in the date.
    m_horse->SetTreningsMengde(0.3);
    spy.clear();
    ApplyAdultCategoryDates(*m_horse, today);
    EXPECT_EQ(m_horse->PartusDato(), today);
    EXPECT_EQ(m_horse->TreningsMengde(), 0.0);
    // The date and the training amount each announce themselves, hence at least two; the lower
    // bound leaves room for further fields the rule may set.
    EXPECT_GE(spy.count(), 2);
    spy.clear();
    ApplyAdultCategoryDates(*m_horse, today);
    // With the date filled and the training at 0, the second run has nothing left to change.
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ChangeSignalsTest, ReadingAStableAnnouncesNothing)
{
    // Two fields are given values of their own, so that the checks after loading fail if the file
    // was not really read.
    m_stall.SetStallEier(QStringLiteral("Jansen"));
    m_stall.SetErModellHestStall(true);
    ASSERT_TRUE(m_stall.LagreStallen());
    TStall read;
    QSignalSpy spy(&read, &StreamedObject::changed);
    EXPECT_TRUE(read.LoadFromFile(m_stall.StallFilPath()));
    EXPECT_EQ(read.StallEier(), QStringLiteral("Jansen"));
    EXPECT_TRUE(read.ErModellHestStall());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ChangeSignalsTest, AddressBookEditsEmitOnce)
{
    TAdresser book;
    QSignalSpy spy(&book, &StreamedObject::changed);
    TAdrRec rec;
    rec.navn = QStringLiteral("Jan");
    ASSERT_TRUE(book.AddRecord(rec));
    // The new record, the changed name and the deletion each add one signal, which takes the count
    // from 1 to 3.
    EXPECT_EQ(spy.count(), 1);
    ASSERT_TRUE(book.UpdateRecord(0, rec));  // the same record: no change
    EXPECT_EQ(spy.count(), 1);
    rec.navn = QStringLiteral("Piet");
    ASSERT_TRUE(book.UpdateRecord(0, rec));
    EXPECT_EQ(spy.count(), 2);
    book.DeleteRecord(0);
    EXPECT_EQ(spy.count(), 3);
    // The book is empty by now: looking up a name that is gone and listing no names are both
    // silent.
    book.GetEmail(QStringLiteral("Piet"));
    book.NameList();
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(ChangeSignalsTest, PreferencesAnnounceStoredChangesButNotReading)
{
    TPreferences &prefs = preferences();
    QSignalSpy spy(&prefs, &StreamedObject::changed);
    // The setter returns true only when the value was new, which lets a caller tell a change from
    // a repeat. The repeat two lines down returns false, and the next count of 2 shows that it
    // emitted nothing.
    EXPECT_TRUE(prefs.SetShopName(QStringLiteral("De Hoefijzer")));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(prefs.SetShopName(QStringLiteral("De Hoefijzer")));
    EXPECT_TRUE(prefs.SetForwardReportingDays(14));
    EXPECT_EQ(spy.count(), 2);
    // Resetting a whole group of preferences is one announcement, not one for each preference in
    // it.
    prefs.SetDefaultNutrients();
    EXPECT_EQ(spy.count(), 3);
    prefs.SetDefaults();
    EXPECT_EQ(spy.count(), 4);

    // Set again after the defaults were restored, so the file holds a name that the reading object
    // cannot have by itself.
    prefs.SetShopName(QStringLiteral("De Hoefijzer"));
    const QString file = m_save + QStringLiteral("prefs.pref");
    EXPECT_TRUE(prefs.WriteToFile(file));
    // Counted after writing, so the last check looks only at the load: filling a second object
    // must not make the shared preferences announce anything.
    const int before = int(spy.count());
    TPreferences read;
    QSignalSpy readSpy(&read, &StreamedObject::changed);
    EXPECT_TRUE(read.Loadfromfile(file));
    EXPECT_EQ(read.ShopName(), QStringLiteral("De Hoefijzer"));
    EXPECT_EQ(readSpy.count(), 0);
    EXPECT_EQ(spy.count(), before);
}

}  // namespace
}  // namespace havrion
