// Every reader of the program's own files gives the reason of a failure and shows nothing
// itself; the object it reads into keeps what it held (or, for a new object, none is handed
// out).

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// How a good file is damaged.
struct Damage {
    const char *name;
    std::function<QByteArray(const QByteArray &)> apply;  // empty: the path is a folder
    const char *reasonStart;                              // what the reason begins with
};

const Damage kDamages[] = {
    {"truncated", [](const QByteArray &t) { return t.left(t.size() / 2); }, ""},
    {"empty", [](const QByteArray &) { return QByteArray(); }, "'object' verwacht op regel 1"},
    {"wrong class",
     [](const QByteArray &t) {
         QByteArray c = t;
         return c.replace(t.indexOf("object T") + 7, 1, "TX");
     },
     ""},
    {"not a component text", [](const QByteArray &) { return QByteArray("<?xml version=\"1.0\"?><Horse/>\r\n"); },
     "'object' verwacht op regel 1"},
    {"unreadable", nullptr, "Kan bestand"},
};

// One reader: writes its good file, reads a damaged copy into an object that holds a
// known state, and tells whether that state is still there.
struct Reader {
    const char *name;
    std::function<QByteArray()> goodText;
    std::function<Outcome(const QString &)> read;  // reads into the kept object
    std::function<bool()> kept;                    // the kept object is unchanged
};

class ReadFailures : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        ResetNationalTables();
        registerStableClasses();
        RegisterBehovsListeClasses();
        m_dir = test::testRoot() + QStringLiteral("/readfailures/");
        QDir().mkpath(m_dir);
    }
    void TearDown() override { setClock(nullptr); }

    // The damaged file of the reader; for "unreadable" a folder of that name.
    QString damagedFile(const Reader &reader, const Damage &damage)
    {
        const QString file = m_dir + QLatin1String(reader.name) + QLatin1Char('_') + QLatin1String(damage.name);
        if (!damage.apply) {
            QDir().mkpath(file);
            return file;
        }
        const QByteArray good = reader.goodText();
        const QByteArray bad = damage.apply(good);
        EXPECT_NE(bad, good);
        EXPECT_TRUE(test::writeFileBytes(file, bad));
        return file;
    }

    void check(const Reader &reader)
    {
        const Damage &damage = GetParam();
        SCOPED_TRACE(std::string(reader.name) + " / " + damage.name);
        const QString file = damagedFile(reader, damage);
        test::ScriptedMessages messages;
        const Outcome read = reader.read(file);
        EXPECT_FALSE(read);
        EXPECT_TRUE(read.error().contains(file)) << read.error().toStdString();
        EXPECT_TRUE(read.error().startsWith(QLatin1String(damage.reasonStart))) << read.error().toStdString();
        EXPECT_TRUE(messages.records.empty());
        EXPECT_TRUE(reader.kept());
        EXPECT_FALSE(FileReadInProgress());
    }

    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0))};
    QString m_dir;
};

TEST_P(ReadFailures, FeedListKeepsItsFeeds)
{
    TForListe written;
    written.SetForlisteNavn(QStringLiteral("Winter"));
    auto *hay = new TFor;
    hay->SetFornavn(QStringLiteral("Hooi"));
    written.Add(hay);
    TForListe kept;
    kept.SetForlisteNavn(QStringLiteral("Kept"));
    auto *oats = new TFor;
    oats->SetFornavn(QStringLiteral("Haver"));
    kept.Add(oats);
    const QByteArray before = WriteComponentToText(kept);
    check({"feedlist", [&] { return WriteComponentToText(written); },
           [&](const QString &file) { return kept.LoadFromFile(file); },
           [&] { return WriteComponentToText(kept) == before; }});
}

TEST_P(ReadFailures, HorseIsNotHandedOut)
{
    THest horse;
    horse.SetNavn(QStringLiteral("Blesen"));
    check({"horse", [&] { return WriteComponentToText(horse); },
           [&](const QString &file) { return LoadHorseFile(file).outcome(); }, [] { return true; }});
}

// A stable is read into a new stable: what it read before the failure is dropped with it.
TEST_P(ReadFailures, StableGivesTheReason)
{
    TStall written;
    written.SetstallNavn(QStringLiteral("Noord"));
    check({"stable", [&] { return WriteComponentToText(written); },
           [&](const QString &file) {
               TStall read;
               return read.LoadFromFile(file);
           },
           [] { return true; }});
}

TEST_P(ReadFailures, StableEnergyTextGivesTheReason)
{
    // The energy text is taken from the parse tree, whatever the classes are called.
    if (std::string(GetParam().name) == "wrong class")
        GTEST_SKIP();
    TStall written;
    written.SetstallNavn(QStringLiteral("Noord"));
    check({"eptext", [&] { return WriteComponentToText(written); },
           [&](const QString &file) { return GetEPStringFromForlisteFile(file).outcome(); }, [] { return true; }});
}

TEST_P(ReadFailures, RequirementListGivesTheReason)
{
    TBehovsListe written;
    written.add(new TBehovsobj);
    written.add(new TBehovsobj);
    check({"requirements", [&] { return WriteComponentToText(written); },
           [&](const QString &file) {
               TBehovsListe read;
               return read.LoadFromFile(file);
           },
           [] { return true; }});
}

INSTANTIATE_TEST_SUITE_P(Damages, ReadFailures, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

}  // namespace
}  // namespace havrion
