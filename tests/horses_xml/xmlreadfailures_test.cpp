// The XML stable and horse readers give the reason of a failure (naming the file) and show
// nothing; a stable or horse read into keeps what it held, and the damaged file stays on disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <limits>
#include <tuple>

#include "feeds_xml/feedlist.h"
#include "foundation/storedchange.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// How a good XML file is damaged.
struct XmlDamage {
    // Becomes part of the damaged file's name and, with its spaces replaced, of the test's name.
    const char *name;
    std::function<QByteArray(const QByteArray &)> apply;  // empty: the path is a folder
};

// The text is taken by value because QByteArray::replace edits in place; the caller's good bytes
// stay intact for the comparison in damagedFile. Every occurrence is replaced.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to) { return text.replace(from, to); }

// The same damages serve the stable and the horse reader, so each must alter both kinds of file;
// damagedFile checks that it did. "bad date" puts 31/02/ in front of the stored date, which leaves
// the XML well-formed but the value no date.
const XmlDamage kXmlDamages[] = {
    {"truncated", [](const QByteArray &t) { return t.left(t.size() / 2); }},
    {"empty", [](const QByteArray &) { return QByteArray(); }},
    {"wrong element",
     [](const QByteArray &t) {
         // Opening and closing tags are renamed together, so the file remains well-formed and is
         // refused for its element names, not for a parse error.
         return replaced(
             replaced(replaced(replaced(t, "<Stable>", "<Stal>"), "</Stable>", "</Stal>"), "<Horse>", "<Paard>"),
             "</Horse>", "</Paard>");
     }},
    {"component text", [](const QByteArray &) { return QByteArray("object TStall\r\n  Navn = 'Noord'\r\nend\r\n"); }},
    {"bad date", [](const QByteArray &t) { return replaced(t, "<BirthDate>", "<BirthDate>31/02/"); }},
    {"unreadable", nullptr},
};

// Each test saves a good file, has damagedFile make the bad copy, reads that into a filled object
// and through the free reader function, and passes both outcomes to expectRefused.
class XmlReadFailures : public ::testing::TestWithParam<XmlDamage> {
protected:
    void SetUp() override
    {
        m_dir = test::testRoot() + QStringLiteral("/xmlreadfailures/");
        QDir().mkpath(m_dir);
    }

    // The damaged copy of good; for "unreadable" a folder of that name.
    QString damagedFile(const char *reader, const QByteArray &good)
    {
        // The reader's name in front keeps the stable's and the horse's damaged files apart in the
        // shared folder.
        const XmlDamage &damage = GetParam();
        const QString file =
            m_dir + QLatin1String(reader) + QLatin1Char('_') + QLatin1String(damage.name) + QStringLiteral(".xml");
        // An empty function stands for the unreadable case: a folder in the file's place cannot be
        // opened for reading, whatever rights the user has.
        if (!damage.apply) {
            QDir().mkpath(file);
            return file;
        }
        const QByteArray bad = damage.apply(good);
        // EXPECT and not ASSERT, since an ASSERT returns without a value and so does not compile
        // in a function that returns one. A damage that finds nothing to replace fails here
        // instead of testing a good file.
        EXPECT_NE(bad, good) << "the damage changes the file";
        EXPECT_TRUE(test::writeFileBytes(file, bad));
        return file;
    }

    // The reader refused with a reason naming the file, showed nothing and left the damaged
    // file as it was.
    void expectRefused(const Outcome &read, const QString &file, const QByteArray &before)
    {
        EXPECT_FALSE(read);
        EXPECT_TRUE(read.error().contains(file) || read.error().contains(QDir::toNativeSeparators(file)))
            << read.error().toStdString();
        EXPECT_TRUE(m_messages.records.empty());
        // A refused read must also end the reading state, or it would still look busy after the
        // failure.
        EXPECT_FALSE(FileReadInProgress());
        // For the unreadable case the path is a folder, so there are no bytes to compare.
        if (GetParam().apply) {
            EXPECT_EQ(test::readFileBytes(file), before);
        }
    }

    // Part of the fixture, so each test starts with an empty record and any message shown by a
    // reader is found in it.
    test::ScriptedMessages m_messages;
    QString m_dir;
};

// The horse gets the test data so that the file holds a birth date for "bad date" to spoil.
std::unique_ptr<TStable> goodStable()
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Noord"));
    stable->SetStableOwner(QStringLiteral("Eigenaar"));
    auto *horse = new THorse(QStringLiteral("Blakken"));
    horse->SetData(TAnimalData::CreateTest());
    stable->AddHorse(horse);
    return stable;
}

TEST_P(XmlReadFailures, StableKeepsWhatItHeld)
{
    const QString good = m_dir + QStringLiteral("good_stable.xml");
    ASSERT_TRUE(goodStable()->Savetofile(good));
    const QString file = damagedFile("stable", test::readFileBytes(good));
    const QByteArray before = GetParam().apply ? test::readFileBytes(file) : QByteArray();

    TStable kept(QStringLiteral("Kept"));
    kept.SetStableOwner(QStringLiteral("Was hier"));
    kept.AddHorse(new THorse(QStringLiteral("Vos")));
    // The whole stable as text, its owner and horse included, so a read that replaced just a part
    // before failing is noticed too.
    const QString held = kept.StableAsXMLString();
    expectRefused(kept.LoadFromFile(file), file, before);
    EXPECT_EQ(kept.StableAsXMLString(), held);

    // The free function has no object to preserve; outcome() drops the value's type so that the
    // same checks serve both ways of reading.
    const Result<std::unique_ptr<TStable>> read = ReadStableFile(file);
    expectRefused(read.outcome(), file, before);
}

TEST_P(XmlReadFailures, HorseKeepsWhatItHeld)
{
    const QString good = m_dir + QStringLiteral("good_horse.xml");
    ASSERT_TRUE(THorse::CreateTest()->Savetofile(good));
    const QString file = damagedFile("horse", test::readFileBytes(good));
    const QByteArray before = GetParam().apply ? test::readFileBytes(file) : QByteArray();

    THorse kept(QStringLiteral("Vos"));
    kept.SetHorseOwner(QStringLiteral("Was hier"));
    // Taken after the owner is set, so the comparison covers the horse as it stood just before the
    // read.
    const int held = kept.GetCheckSumNow();
    expectRefused(kept.LoadFromFile(file), file, before);
    EXPECT_EQ(kept.GetCheckSumNow(), held);
    EXPECT_EQ(kept.HorseName(), QStringLiteral("Vos"));

    const Result<std::unique_ptr<THorse>> read = ReadHorseFile(file);
    expectRefused(read.outcome(), file, before);
}

INSTANTIATE_TEST_SUITE_P(Damages, XmlReadFailures, ::testing::ValuesIn(kXmlDamages),
                         [](const ::testing::TestParamInfo<XmlDamage> &info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so "wrong element" becomes wrong_element.
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

// ---- Numbers that are no numbers ---------------------------------------------------------------

// A kilo, price or weight in a stable, horse or feed-list file that is no finite number is
// refused with the file and the line it stands on, as the first model's files are; it is
// never read as 0.
struct BadNumberCase {
    const char *file;     // "stable", "horse" or "feedlist"
    const char *pattern;  // the value's place in the file (its first occurrence)
    const char *replace;  // what takes its place; %1 is the bad text
};

// Each pattern must match in the good file that goodFile writes for its kind; an entry for a new
// place may need a value added there first.
const BadNumberCase kBadNumberPlaces[] = {
    {"stable", "<Kilo>[^<]*</Kilo>", "<Kilo>%1</Kilo>"},
    {"stable", "<Price>[^<]*</Price>", "<Price>%1</Price>"},
    {"stable", "Kg=\"[^\"]*\"", "Kg=\"%1\""},
    {"horse", "<Kilo>[^<]*</Kilo>", "<Kilo>%1</Kilo>"},
    {"horse", "<Price>[^<]*</Price>", "<Price>%1</Price>"},
    {"horse", "Kg=\"[^\"]*\"", "Kg=\"%1\""},
    {"horse", "<ExpectedAdultWeight>[^<]*</ExpectedAdultWeight>", "<ExpectedAdultWeight>%1</ExpectedAdultWeight>"},
    {"feedlist", "<Kilo>[^<]*</Kilo>", "<Kilo>%1</Kilo>"},
    {"feedlist", "<Price>[^<]*</Price>", "<Price>%1</Price>"},
};

// Each place is combined with each bad text: 9 places and 3 texts give 27 tests.
class XmlBadNumbers : public ::testing::TestWithParam<std::tuple<BadNumberCase, const char *>> {
protected:
    // The good file of the kind, written by the model itself.
    static QString goodFile(const QString &kind, const QString &dir)
    {
        const QString file = dir + kind + QStringLiteral("_good.xml");
        auto horse = std::make_unique<THorse>(QStringLiteral("Blakken"));
        horse->SetData(TAnimalData::CreateTest());
        horse->FeedList().Add(5, std::make_unique<TFeedInfo>(1.25, 0.6));
        horse->EditBodyWeights([](TWeights &weights) { weights.Add(QDate(2024, 5, 1), 480); });
        if (kind == QLatin1String("horse")) {
            EXPECT_TRUE(horse->Savetofile(file));
        } else if (kind == QLatin1String("stable")) {
            TStable stable(QStringLiteral("Noord"));
            stable.FeedList().Add(5, std::make_unique<TFeedInfo>(2.5, 0.4));
            // release() gives the horse up to the stable, so it is not deleted twice; in the other
            // branches the unique_ptr deletes it.
            stable.AddHorse(horse.release());
            EXPECT_TRUE(stable.Savetofile(file));
        } else {
            TFeedList list;
            list.SetFeedListName(QStringLiteral("Zomer"));
            list.Add(5, std::make_unique<TFeedInfo>(6.5, 0.21));
            EXPECT_TRUE(list.SaveToFile(file));
        }
        return file;
    }

    static Outcome read(const QString &kind, const QString &file)
    {
        if (kind == QLatin1String("horse"))
            return ReadHorseFile(file).outcome();
        if (kind == QLatin1String("stable"))
            return ReadStableFile(file).outcome();
        // Any kind other than "horse" and "stable" is read as a feed list, matching the last
        // branch of goodFile.
        return ReadXmlFeedListFile(file).outcome();
    }
};

TEST_P(XmlBadNumbers, AreRefusedWithTheFileAndTheLine)
{
    const auto &[place, bad] = GetParam();
    const QString kind = QString::fromLatin1(place.file);
    const QString dir = test::testRoot() + QStringLiteral("/xmlbadnumbers/");
    QDir().mkpath(dir);
    const QString good = goodFile(kind, dir);
    // Shows that the untouched file is accepted, so the refusal further down comes from the one
    // value replaced.
    ASSERT_TRUE(read(kind, good)) << "the good file reads";

    QString text = QString::fromUtf8(test::readFileBytes(good));
    const QRegularExpression where(QString::fromLatin1(place.pattern));
    const QRegularExpressionMatch found = where.match(text);
    ASSERT_TRUE(found.hasMatch()) << place.pattern;
    // The feed list's lines end in CR alone, the others' in CR LF.
    QString before = text.left(found.capturedStart());
    before.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int line = int(before.count(QLatin1Char('\n'))) + 1;
    // The positions come from the match in the unchanged text; the line ends were rewritten in a
    // copy, so they still fit.
    text.replace(found.capturedStart(), found.capturedLength(),
                 QString::fromLatin1(place.replace).arg(QString::fromLatin1(bad)));
    const QString file = dir + kind + QStringLiteral("_bad.xml");
    ASSERT_TRUE(test::writeFileBytes(file, text.toUtf8()));

    const Outcome refused = read(kind, file);
    ASSERT_FALSE(refused) << "a value that is no number reads as a number";
    EXPECT_TRUE(refused.error().contains(file) || refused.error().contains(QDir::toNativeSeparators(file)))
        << refused.error().toStdString();
    EXPECT_TRUE(refused.error().contains(QStringLiteral("'%1'").arg(QString::fromLatin1(bad))))
        << refused.error().toStdString();
    EXPECT_TRUE(refused.error().endsWith(QStringLiteral(" op regel %1").arg(line))) << refused.error().toStdString();
}

// "1e999999" is written like an ordinary number but lies far beyond the range of a double, so
// checking the characters alone would let it through.
INSTANTIATE_TEST_SUITE_P(Places, XmlBadNumbers,
                         ::testing::Combine(::testing::ValuesIn(kBadNumberPlaces),
                                            ::testing::Values("NaN", "INF", "1e999999")));

// A kilo, price or weight in memory that is no finite number is written as 0, which the reader
// takes: the saved file reads again, with 0 in its place, instead of being refused.
class XmlNoNumberWritten : public ::testing::TestWithParam<std::tuple<const char *, double>> {};

TEST_P(XmlNoNumberWritten, AsZeroSoTheSavedFileReadsAgain)
{
    const auto &[kind, bad] = GetParam();
    const QString dir = test::testRoot() + QStringLiteral("/xmlnonumberwritten/");
    QDir().mkpath(dir);
    const QString file = dir + QLatin1String(kind) + QStringLiteral(".xml");
    auto horse = std::make_unique<THorse>(QStringLiteral("Blakken"));
    horse->SetData(TAnimalData::CreateTest());
    // The init-capture copies the value because a structured binding cannot be captured by name
    // before C++20.
    horse->EditData([bad = bad](TAnimalData &data) {
        data.ExpectedAdultWeight = bad;
        data.ChestGirth = bad;
    });
    horse->FeedList().Add(5, std::make_unique<TFeedInfo>(bad, bad));
    // The values read back: the horse's (none for a feed list) and its feed list's.
    const auto readsAsZero = [](const THorse *read, const TFeedList &list) {
        if (read) {
            EXPECT_DOUBLE_EQ(read->Data().ExpectedAdultWeight, 0);
            EXPECT_DOUBLE_EQ(read->Data().ChestGirth, 0);
        }
        ASSERT_NE(list.GetInfo(5), nullptr);
        EXPECT_DOUBLE_EQ(list.GetInfo(5)->Kilo(), 0);
        EXPECT_DOUBLE_EQ(list.GetInfo(5)->Price(), 0);
    };
    // Compared as std::string, since two const char pointers would be compared by address.
    if (kind == std::string("horse")) {
        ASSERT_TRUE(horse->Savetofile(file));
        const auto read = ReadHorseFile(file);
        ASSERT_TRUE(read) << read.error().toStdString();
        readsAsZero(read->get(), (*read)->FeedList());
    } else if (kind == std::string("stable")) {
        TStable stable(QStringLiteral("Noord"));
        // The stable's own list gets the bad values as well as the horse's, and the two are
        // checked separately after reading.
        stable.FeedList().Add(5, std::make_unique<TFeedInfo>(bad, bad));
        stable.AddHorse(horse.release());
        ASSERT_TRUE(stable.Savetofile(file));
        const auto read = ReadStableFile(file);
        ASSERT_TRUE(read) << read.error().toStdString();
        readsAsZero(nullptr, (*read)->FeedList());
        // Belongs to the stable held by read, so it is valid until the end of this branch.
        const THorse *back = (*read)->GetHorse(QStringLiteral("Blakken"));
        ASSERT_NE(back, nullptr);
        readsAsZero(back, back->FeedList());
    } else {
        TFeedList list;
        list.SetFeedListName(QStringLiteral("Zomer"));
        list.Add(5, std::make_unique<TFeedInfo>(bad, bad));
        ASSERT_TRUE(list.SaveToFile(file));
        const auto read = ReadXmlFeedListFile(file);
        ASSERT_TRUE(read) << read.error().toStdString();
        readsAsZero(nullptr, **read);
    }
}

// Both infinities are tried, as a check against an upper bound alone would miss the negative one;
// NaN fails every ordered comparison and needs a case of its own.
INSTANTIATE_TEST_SUITE_P(Values, XmlNoNumberWritten,
                         ::testing::Combine(::testing::Values("stable", "horse", "feedlist"),
                                            ::testing::Values(std::numeric_limits<double>::quiet_NaN(),
                                                              std::numeric_limits<double>::infinity(),
                                                              -std::numeric_limits<double>::infinity())));

}  // namespace
}  // namespace havrion
