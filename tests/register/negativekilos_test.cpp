// A feed's kilos below 0 are refused from every kind of file the program reads, as other bad
// values are: the file, and the line of a component text, with the reason. The same file with
// the kilos the program writes reads.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TFor *feedOf(double kilos)
{
    auto *feed = new TFor;
    feed->SetFornavn(QStringLiteral("Hooi"));
    feed->SetTildeltKg(kilos);
    return feed;
}

struct FileKind {
    const char *what;
    const char *name;
    // Writes the kind's file with a feed of 2.5 kg.
    std::function<Outcome(const QString &)> write;
    // Reads it as the program does, its feeds included.
    std::function<Outcome(const QString &)> read;
    // The kilos' text in the file and what replaces it.
    const char *kilos;
    const char *negative;
    bool hasLines;
};

const FileKind kKinds[] = {
    {"feed list", "Winter.hvf",
     [](const QString &file) {
         TForListe list;
         list.Add(feedOf(2.5));
         return list.writeToFile(file);
     },
     [](const QString &file) {
         TForListe list;
         return list.LoadFromFile(file);
     },
     "TildeltKg = [^\\r\\n]+", "TildeltKg = -5", true},
    {"stable", "Stal.hvs",
     [](const QString &file) {
         TStall stall;
         stall.SetstallNavn(QStringLiteral("Stal"));
         stall.ForListe()->Add(feedOf(2.5));
         return stall.writeToFile(file);
     },
     [](const QString &file) {
         TStall stall;
         if (const Outcome read = stall.LoadFromFile(file); !read)
             return read;
         return stall.ForListe()->FeedBlockRead();
     },
     "TildeltKg = [^\\r\\n]+", "TildeltKg = -5.0", true},
    {"horse", "Bles.hvr",
     [](const QString &file) {
         THest horse;
         horse.SetNavn(QStringLiteral("Bles"));
         horse.ForListe()->Add(feedOf(2.5));
         return horse.WriteToFile(file);
     },
     [](const QString &file) {
         Result<std::unique_ptr<THest>> horse = LoadHorseFile(file);
         return horse ? (*horse)->ForListe()->FeedBlockRead() : horse.outcome();
     },
     "TildeltKg = [^\\r\\n]+", "TildeltKg = -5", true},
    {"XML feed list", "Winter_hvf.xml",
     [](const QString &file) {
         TFeedList list;
         list.SetFeedListName(QStringLiteral("Winter"));
         list.Add(7, std::make_unique<TFeedInfo>(2.5, 0.3));
         return list.SaveToFile(file);
     },
     [](const QString &file) { return ReadXmlFeedListFile(file).outcome(); }, "<Kilo>[^<]*</Kilo>",
     "<Kilo>-5</Kilo>", false},
    {"XML horse", "Bles.xml",
     [](const QString &file) {
         THorse horse(QStringLiteral("Bles"));
         horse.FeedList().Add(7, std::make_unique<TFeedInfo>(2.5, 0.3));
         return horse.Savetofile(file);
     },
     [](const QString &file) { return ReadHorseFile(file).outcome(); }, "<Kilo>[^<]*</Kilo>", "<Kilo>-5</Kilo>",
     false},
    {"XML stable", "Stal.xml",
     [](const QString &file) {
         TStable stable(QStringLiteral("Stal"));
         stable.FeedList().Add(7, std::make_unique<TFeedInfo>(2.5, 0.3));
         return stable.Savetofile(file);
     },
     [](const QString &file) { return ReadStableFile(file).outcome(); }, "<Kilo>[^<]*</Kilo>", "<Kilo>-5</Kilo>",
     false},
};

class NegativeKilosTest : public ::testing::TestWithParam<FileKind> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        static int run = 0;
        m_folder = test::testRoot() + QStringLiteral("/negativekilos%1/").arg(++run);
        QDir().mkpath(m_folder);
        preferences().SetActiveSaveDirectory(m_folder);
        setClock(&m_clock);
        registerHorseClasses();
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }
    QString m_folder;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
};

TEST_P(NegativeKilosTest, AreRefusedWithTheFileAndWhere)
{
    const FileKind &kind = GetParam();
    const QString file = m_folder + QLatin1String(kind.name);
    ASSERT_TRUE(kind.write(file));
    const Outcome written = kind.read(file);
    ASSERT_TRUE(written) << written.error().toStdString();

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QRegularExpression kilos(QLatin1String(kind.kilos));
    const QRegularExpressionMatch found = kilos.match(text);
    ASSERT_TRUE(found.hasMatch()) << text.toStdString();
    const int line = int(text.first(found.capturedStart()).count(QLatin1Char('\n'))) + 1;
    text.replace(found.capturedStart(), found.capturedLength(), QLatin1String(kind.negative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();

    const Outcome read = kind.read(file);
    ASSERT_FALSE(read) << kind.what;
    const std::string why = read.error().toStdString();
    EXPECT_TRUE(read.error().contains(file)) << why;
    EXPECT_TRUE(read.error().contains(QStringLiteral("-5 kg voer per dag"))) << why;
    if (kind.hasLines) {
        EXPECT_TRUE(read.error().contains(QStringLiteral("regel %1").arg(line))) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, NegativeKilosTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<FileKind> &info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });

}  // namespace
}  // namespace havrion
