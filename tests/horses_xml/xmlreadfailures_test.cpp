// The XML stable and horse readers give the reason of a failure (naming the file) and show
// nothing; a stable or horse read into keeps what it held, and the damaged file stays on disk.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "foundation/storedchange.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// How a good XML file is damaged.
struct XmlDamage {
    const char *name;
    std::function<QByteArray(const QByteArray &)> apply;  // empty: the path is a folder
};

QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to) { return text.replace(from, to); }

const XmlDamage kXmlDamages[] = {
    {"truncated", [](const QByteArray &t) { return t.left(t.size() / 2); }},
    {"empty", [](const QByteArray &) { return QByteArray(); }},
    {"wrong element",
     [](const QByteArray &t) {
         return replaced(
             replaced(replaced(replaced(t, "<Stable>", "<Stal>"), "</Stable>", "</Stal>"), "<Horse>", "<Paard>"),
             "</Horse>", "</Paard>");
     }},
    {"component text", [](const QByteArray &) { return QByteArray("object TStall\r\n  Navn = 'Noord'\r\nend\r\n"); }},
    {"bad date", [](const QByteArray &t) { return replaced(t, "<BirthDate>", "<BirthDate>31/02/"); }},
    {"unreadable", nullptr},
};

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
        const XmlDamage &damage = GetParam();
        const QString file =
            m_dir + QLatin1String(reader) + QLatin1Char('_') + QLatin1String(damage.name) + QStringLiteral(".xml");
        if (!damage.apply) {
            QDir().mkpath(file);
            return file;
        }
        const QByteArray bad = damage.apply(good);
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
        EXPECT_FALSE(FileReadInProgress());
        if (GetParam().apply) {
            EXPECT_EQ(test::readFileBytes(file), before);
        }
    }

    test::ScriptedMessages m_messages;
    QString m_dir;
};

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
    const QString held = kept.StableAsXMLString();
    expectRefused(kept.LoadFromFile(file), file, before);
    EXPECT_EQ(kept.StableAsXMLString(), held);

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
    const int held = kept.GetCheckSumNow();
    expectRefused(kept.LoadFromFile(file), file, before);
    EXPECT_EQ(kept.GetCheckSumNow(), held);
    EXPECT_EQ(kept.HorseName(), QStringLiteral("Vos"));

    const Result<std::unique_ptr<THorse>> read = ReadHorseFile(file);
    expectRefused(read.outcome(), file, before);
}

INSTANTIATE_TEST_SUITE_P(Damages, XmlReadFailures, ::testing::ValuesIn(kXmlDamages),
                         [](const ::testing::TestParamInfo<XmlDamage> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

}  // namespace
}  // namespace havrion
