// A feed's kilos that no ration holds (below 0, or more than the windows take) are refused from
// every kind of file the program reads, as other bad values are: the file, and the line of a
// component text, with the reason. The same file with the kilos the program writes reads.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <limits>
#include <tuple>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedkilos.h"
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
    // The kilos' text in the file, and what replaces it with the kilos asked for (%1).
    const char *kilos;
    const char *replaced;
    bool hasLines;
};

// Kilos no ration holds: as the file gives them, and as the reason names them.
struct KilosCase {
    const char *name;
    const char *written;
    const char *told;
};

void PrintTo(const FileKind &kind, std::ostream *os) { *os << kind.what; }
void PrintTo(const KilosCase &kilos, std::ostream *os) { *os << kilos.written; }

const KilosCase kRefused[] = {
    {"negative", "-5", "-5 kg voer per dag"},
    {"past_what_the_windows_take", "10000", "10000 kg voer per dag"},
    {"far_past_any_ration", "1e308", "308 kg voer per dag"},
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
     "TildeltKg = [^\\r\\n]+", "TildeltKg = %1", true},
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
     "TildeltKg = [^\\r\\n]+", "TildeltKg = %1", true},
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
     "TildeltKg = [^\\r\\n]+", "TildeltKg = %1", true},
    {"XML feed list", "Winter_hvf.xml",
     [](const QString &file) {
         TFeedList list;
         list.SetFeedListName(QStringLiteral("Winter"));
         list.Add(7, std::make_unique<TFeedInfo>(2.5, 0.3));
         return list.SaveToFile(file);
     },
     [](const QString &file) { return ReadXmlFeedListFile(file).outcome(); }, "<Kilo>[^<]*</Kilo>", "<Kilo>%1</Kilo>",
     false},
    {"XML horse", "Bles.xml",
     [](const QString &file) {
         THorse horse(QStringLiteral("Bles"));
         horse.FeedList().Add(7, std::make_unique<TFeedInfo>(2.5, 0.3));
         return horse.Savetofile(file);
     },
     [](const QString &file) { return ReadHorseFile(file).outcome(); }, "<Kilo>[^<]*</Kilo>", "<Kilo>%1</Kilo>", false},
    {"XML stable", "Stal.xml",
     [](const QString &file) {
         TStable stable(QStringLiteral("Stal"));
         stable.FeedList().Add(7, std::make_unique<TFeedInfo>(2.5, 0.3));
         return stable.Savetofile(file);
     },
     [](const QString &file) { return ReadStableFile(file).outcome(); }, "<Kilo>[^<]*</Kilo>", "<Kilo>%1</Kilo>",
     false},
};

class NegativeKilosTest : public ::testing::TestWithParam<std::tuple<FileKind, KilosCase>> {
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
    const auto &[kind, refused] = GetParam();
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
    text.replace(found.capturedStart(), found.capturedLength(),
                 QString::fromLatin1(kind.replaced).arg(QLatin1String(refused.written)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();

    const Outcome read = kind.read(file);
    ASSERT_FALSE(read) << kind.what;
    const std::string why = read.error().toStdString();
    EXPECT_TRUE(read.error().contains(file)) << why;
    EXPECT_TRUE(read.error().contains(QLatin1String(refused.told))) << why;
    if (kind.hasLines) {
        EXPECT_TRUE(read.error().contains(QStringLiteral("regel %1").arg(line))) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, NegativeKilosTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kRefused)),
                         [](const ::testing::TestParamInfo<std::tuple<FileKind, KilosCase>> &info) {
                             QString name = QString::fromLatin1(std::get<0>(info.param).what);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString() + "_" + std::get<1>(info.param).name;
                         });

// The rule itself: from nothing to the most the windows take, and nothing past it.
TEST(RefusedKilosRule, TakesWhatARationHoldsAndNothingElse)
{
    const struct {
        double kilos;
        bool refused;
    } cases[] = {{0.0, false},
                 {2.5, false},
                 {MostKilosPerDay, false},
                 {10000.0, true},
                 {-0.01, true},
                 {1e308, true},
                 {std::numeric_limits<double>::infinity(), true},
                 {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto &c : cases)
        EXPECT_EQ(!RefusedKilos(c.kilos, QStringLiteral("x")).isEmpty(), c.refused) << c.kilos;
    EXPECT_EQ(RefusedKilos(-5, QStringLiteral("-5")), feedxmltexts::NegatieveKilos.arg(QStringLiteral("-5")));
    EXPECT_TRUE(RefusedKilos(1e308, QStringLiteral("1e308")).startsWith(QStringLiteral("1e308 kg voer per dag")));
}

}  // namespace
}  // namespace havrion
