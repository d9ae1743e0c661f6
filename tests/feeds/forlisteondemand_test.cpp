// A feed list loaded on demand: its own properties at once, its feeds when first asked for,
// and then the same list, byte for byte, as one read whole.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <optional>

#include "feeds/feedsreadway.h"
#include "feeds/forliste.h"
#include "feeds/forlistereadahead.h"
#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/progress.h"
#include "support/addressspacelimit.h"
#include "support/localescope.h"
#include "support/recordingprogress.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class ForListeOnDemandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(test::testRoot() + QStringLiteral("/save/"));
        setClock(&fixed);
        registerFeedListClasses();
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }

    QString write(const QByteArray &text)
    {
        const QString path = test::testRoot() + QStringLiteral("/ondemand.hvf");
        EXPECT_TRUE(test::writeFileBytes(path, text));
        return path;
    }

    FixedClock fixed{QDateTime(QDate(2024, 2, 1), QTime(9, 30))};
    test::ScriptedMessages messages;
};

const QByteArray kOldList = "object TForListe\r\n"
                            "  ForlisteNavn = 'Oud'\r\n"
                            "  EndretDato = 45000.5\r\n"
                            "  ForBlanding = True\r\n"
                            "  EnergiBeregning = dutch\r\n"
                            "  EnergiBasis = NE\r\n"
                            "  EnergiEnhet = fe\r\n"
                            "  ProteinType = DCP\r\n"
                            "  object TFor\r\n"
                            "    Fornavn = 'Kuil'\r\n"
                            "    Fortype = 2\r\n"
                            "    VendrelID = 7\r\n"
                            "    TildeltKg = 3.5\r\n"
                            "    Versjon = 2.1\r\n"
                            "    Analyser = {20202020322C3530300D0A}\r\n"
                            "  end\r\n"
                            "  OBJECT TFor\r\n"
                            "    Fornavn = 'Object haver'\r\n"
                            "    UserText = 'object in text'\r\n"
                            "  end\r\n"
                            "end\r\n";

// Lists of every shape: the stored golden list, an old list without an EPString whose feeds
// the reading brings up to date, a list without feeds.
struct ListFile {
    const char *what;
    std::function<QByteArray()> text;
    int feeds;
};

const ListFile kListFiles[] = {
    {"golden list", [] { return test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/feeds/winter.hvf")); }, 2},
    {"old mix list", [] { return kOldList; }, 2},
    {"no feeds",
     [] {
         return QByteArray("object TForListe\r\n"
                           "  ForlisteNavn = 'Leeg'\r\n"
                           "end\r\n");
     },
     0},
};

TEST_F(ForListeOnDemandTest, GivesTheListThatAWholeReadGives)
{
    test::LocaleScope c(QLocale::c());
    for (const ListFile &file : kListFiles) {
        const QByteArray bytes = file.text();
        ASSERT_FALSE(bytes.isEmpty()) << file.what;
        const QString path = write(bytes);
        TForListe whole;
        ASSERT_TRUE(whole.LoadFromFile(path)) << file.what;
        TForListe onDemand;
        ASSERT_TRUE(onDemand.LoadFromFileOnDemand(path)) << file.what;
        EXPECT_EQ(onDemand.FeedsPending(), file.feeds > 0) << file.what;
        // Its own properties are there before the feeds are read.
        EXPECT_EQ(onDemand.ForlisteNavn(), whole.ForlisteNavn()) << file.what;
        EXPECT_EQ(onDemand.EndretDato(), whole.EndretDato()) << file.what;
        EXPECT_EQ(onDemand.EPString(), whole.EPString()) << file.what;
        EXPECT_EQ(onDemand.ForListeType(), whole.ForListeType()) << file.what;
        EXPECT_EQ(onDemand.ForListeFilNavn(), path) << file.what;

        EXPECT_EQ(onDemand.AntallFor(), file.feeds) << file.what;
        EXPECT_FALSE(onDemand.FeedsPending()) << file.what;
        EXPECT_EQ(WriteComponentToText(onDemand), WriteComponentToText(whole)) << file.what;
        EXPECT_EQ(onDemand.CheckSum(), whole.CheckSum()) << file.what;
        for (int i = 0; i < file.feeds; ++i) {
            EXPECT_EQ(onDemand.GetFor(i)->parent(), &onDemand) << file.what;
            EXPECT_DOUBLE_EQ(onDemand.GetFor(i)->GetNutrientValue(QStringLiteral("Energy")),
                             whole.GetFor(i)->GetNutrientValue(QStringLiteral("Energy")))
                << file.what << " feed " << i << " synchronised";
            EXPECT_EQ(onDemand.GetFor(i)->LastUpDated(), whole.GetFor(i)->LastUpDated()) << file.what;
        }
    }
}

// The stored golden list read on demand and written again gives the file's bytes.
TEST_F(ForListeOnDemandTest, WrittenAgainGivesTheSameBytes)
{
    test::LocaleScope c(QLocale::c());
    const QByteArray golden = test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/feeds/winter.hvf"));
    const QString path = write(golden);
    TForListe list;
    ASSERT_TRUE(list.LoadFromFileOnDemand(path));
    list.SetForListeFilNavn(QString());  // as the golden list was written
    const QString again = test::testRoot() + QStringLiteral("/again.hvf");
    ASSERT_TRUE(list.writeToFile(again));
    EXPECT_EQ(test::readFileBytes(again), golden);
}

// Whatever first asks for the feeds reads them, and only once.
TEST_F(ForListeOnDemandTest, EveryWayToTheFeedsReadsThem)
{
    struct Way {
        const char *what;
        std::function<void(TForListe &)> ask;
    };
    const Way ways[] = {
        {"Liste", [](TForListe &l) { EXPECT_EQ(l.Liste().size(), 2); }},
        {"Count", [](TForListe &l) { EXPECT_EQ(l.Count(), 2); }},
        {"GetFor", [](TForListe &l) { EXPECT_EQ(l.GetFor(1)->Fornavn(), QStringLiteral("Object haver")); }},
        {"by name", [](TForListe &l) { EXPECT_NE(l.FinnForNodeFraNavn(QStringLiteral("Kuil")), nullptr); }},
        {"keyed list", [](TForListe &l) { EXPECT_TRUE(l.FeedList().HasFeed(7)); }},
        {"checksum", [](TForListe &l) { l.CheckSum(); }},
        {"copy", [](TForListe &l) { EXPECT_EQ(l.AutoKopier(false)->Count(), 2); }},
        {"sum", [](TForListe &l) { EXPECT_DOUBLE_EQ(l.KiloFormiddelTotalt(), 3.5); }},
        {"add",
         [](TForListe &l) {
             auto *feed = new TFor;
             feed->SetFornavn(QStringLiteral("Nieuw"));
             ASSERT_TRUE(l.Add(feed));
             EXPECT_EQ(l.NodeNr(feed), 2) << "a new feed comes after the file's feeds";
         }},
        {"take from",
         [](TForListe &l) {
             TForListe other;
             other.TakeFeedsFrom(l);
             EXPECT_EQ(other.Count(), 2);
             EXPECT_EQ(l.Count(), 0);
         }},
    };
    const QString path = write(kOldList);
    for (const Way &way : ways) {
        TForListe list;
        ASSERT_TRUE(list.LoadFromFileOnDemand(path)) << way.what;
        list.PrepareFeedList();
        ASSERT_TRUE(list.FeedsPending()) << way.what;
        way.ask(list);
        EXPECT_FALSE(list.FeedsPending()) << way.what;
    }
}

// Cleared or freed before anyone asked, the feeds are never read.
TEST_F(ForListeOnDemandTest, ClearedBeforeUseReadsNothing)
{
    QByteArray broken = kOldList;
    broken.replace("    Fortype = 2\r\n", "    Fortype = 'twee'\r\n");
    const QString path = write(broken);
    int told = 0;
    {
        TForListe list;
        ASSERT_TRUE(list.LoadFromFileOnDemand(path, [&](TForListe &, const QString &) { ++told; }));
        list.Clear();
        EXPECT_FALSE(list.FeedsPending());
        EXPECT_EQ(list.Count(), 0);
    }
    {
        TForListe list;
        ASSERT_TRUE(list.LoadFromFileOnDemand(path, [&](TForListe &, const QString &) { ++told; }));
    }
    EXPECT_EQ(told, 0);
}

// Feeds that do not read leave the list without them and say why, with the file and line;
// properties that do not read are refused at once, as by a whole read.
TEST_F(ForListeOnDemandTest, FeedsThatDoNotReadAreReportedWhenAskedFor)
{
    QByteArray broken = kOldList;
    broken.replace("    Fortype = 2\r\n", "    Fortype = 'twee'\r\n");
    const QString path = write(broken);
    TForListe list;
    QString why;
    ASSERT_TRUE(list.LoadFromFileOnDemand(path, [&](TForListe &l, const QString &reason) {
        why = reason;
        EXPECT_EQ(&l, &list);
        auto *feed = new TFor;
        feed->SetFornavn(QStringLiteral("In de plaats"));
        l.Add(feed);
    }));
    EXPECT_EQ(list.ForlisteNavn(), QStringLiteral("Oud"));
    EXPECT_TRUE(why.isEmpty());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetFor(0)->Fornavn(), QStringLiteral("In de plaats"));
    EXPECT_TRUE(why.contains(path)) << qPrintable(why);
    EXPECT_TRUE(why.contains(QStringLiteral("11"))) << "the line of the bad value: " << qPrintable(why);
    EXPECT_FALSE(FileReadInProgress());

    TForListe without;
    ASSERT_TRUE(without.LoadFromFileOnDemand(path));
    EXPECT_EQ(without.Count(), 0);

    QByteArray badHead = kOldList;
    badHead.replace("  ForBlanding = True\r\n", "  ForBlanding = 'ja'\r\n");
    TForListe head;
    head.SetForlisteNavn(QStringLiteral("Eerder"));
    const QString badHeadFile = write(badHead);
    const Outcome refused = head.LoadFromFileOnDemand(badHeadFile);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(badHeadFile)) << qPrintable(refused.error());
    EXPECT_EQ(head.ForlisteNavn(), QStringLiteral("Eerder"));
    EXPECT_FALSE(head.FeedsPending());
    EXPECT_FALSE(FileReadInProgress());
}

// The list's own lines are read in pieces up to the first feed: wherever that feed's line
// falls against the pieces (within the first, cut at the end of one, far beyond it), the
// list reads as a whole read gives it.
TEST_F(ForListeOnDemandTest, OwnLinesOfAnyLengthReadAsAWholeRead)
{
    test::LocaleScope c(QLocale::c());
    const qsizetype piece = 64 * 1024;
    const QByteArray head = "object TForListe\r\n  ForlisteNavn = 'Lang'\r\n";
    const QByteArray versionLine = "  Versjonstekst = '";
    const QByteArray firstFeed = "  object TFor\r\n";
    // The first feed's line begins this many bytes before the end of the first piece
    // (negative: after it), or lies in a third piece.
    for (const qsizetype beforeEnd :
         {piece - 200, qsizetype(40), qsizetype(9), qsizetype(3), qsizetype(0), qsizetype(-5), -2 * piece}) {
        const qsizetype padding = piece - beforeEnd - head.size() - versionLine.size() - 3;
        QByteArray text = head + versionLine + QByteArray(padding, 'x') + "'\r\n";
        ASSERT_EQ(text.size(), piece - beforeEnd);
        text += firstFeed + "    Fornavn = 'Kuil'\r\n    VendrelID = 7\r\n  end\r\n";
        text += "  object TFor\r\n    Fornavn = 'Hooi'\r\n  end\r\nend\r\n";
        const QString path = write(text);
        TForListe whole;
        ASSERT_TRUE(whole.LoadFromFile(path)) << beforeEnd;
        TForListe onDemand;
        ASSERT_TRUE(onDemand.LoadFromFileOnDemand(path)) << beforeEnd;
        EXPECT_TRUE(onDemand.FeedsPending()) << beforeEnd;
        EXPECT_EQ(onDemand.Versjonstekst(), whole.Versjonstekst()) << beforeEnd;
        EXPECT_EQ(onDemand.Count(), 2) << beforeEnd;
        EXPECT_EQ(WriteComponentToText(onDemand), WriteComponentToText(whole)) << beforeEnd;
    }
}

// The feeds come from the file when first asked for: a file that is gone by then leaves the
// list without them and says why; a rename or a delete of the list's file first reads them.
TEST_F(ForListeOnDemandTest, FeedsComeFromTheFileWhenFirstAskedFor)
{
    // The feeds folder, where a rename moves the file.
    const QString folder = preferences().FeedsDirectory();
    ASSERT_FALSE(folder.isEmpty());
    struct Case {
        const char *what;
        std::function<void(TForListe &, const QString &)> before;
        int feeds;
        bool told;
    };
    const Case cases[] = {
        {"file gone", [](TForListe &, const QString &path) { ASSERT_TRUE(QFile::remove(path)); }, 0, true},
        {"renamed",
         [folder](TForListe &l, const QString &) {
             ASSERT_TRUE(l.RegistrerNyttNavn(QStringLiteral("Hernoemd")));
             // A mix list: its file is a ".mix" one.
             EXPECT_EQ(l.ForListeFilNavn(), folder + QStringLiteral("Hernoemd.mix"));
             EXPECT_TRUE(QFile::exists(l.ForListeFilNavn()));
         },
         2, false},
        {"file deleted",
         [](TForListe &l, const QString &path) {
             ASSERT_TRUE(l.SlettForlisteFiler());
             EXPECT_FALSE(QFile::exists(path));
         },
         2, false},
    };
    for (const Case &c : cases) {
        const QString path = folder + QStringLiteral("Oud.hvf");
        QFile::remove(folder + QStringLiteral("Hernoemd.mix"));
        ASSERT_TRUE(test::writeFileBytes(path, kOldList)) << c.what;
        TForListe list;
        QString why;
        ASSERT_TRUE(list.LoadFromFileOnDemand(path, [&](TForListe &, const QString &reason) { why = reason; }))
            << c.what;
        ASSERT_TRUE(list.FeedsPending()) << c.what;
        c.before(list, path);
        EXPECT_EQ(list.Count(), c.feeds) << c.what;
        EXPECT_EQ(!why.isEmpty(), c.told) << c.what << ": " << qPrintable(why);
        if (c.told) {
            EXPECT_TRUE(why.contains(path)) << qPrintable(why);
        }
        EXPECT_FALSE(FileReadInProgress()) << c.what;
    }
}

// The keyed form asked for before the feeds were read is made of them as they stood when
// they were read, at that moment, whenever it is first looked at.
TEST_F(ForListeOnDemandTest, KeyedFormIsTheListAsItsFeedsWereRead)
{
    QByteArray twice = kOldList;
    // A second feed of number 7: the first one's kilos and price count.
    twice.replace("    Fornavn = 'Object haver'\r\n", "    Fornavn = 'Object haver'\r\n    VendrelID = 7\r\n");
    const QString path = write(twice);
    TForListe list;
    ASSERT_TRUE(list.LoadFromFileOnDemand(path));
    list.PrepareFeedList();
    ASSERT_TRUE(list.FeedsPending());
    const QDateTime read(QDate(2024, 2, 2), QTime(10, 0));
    fixed.set(read);
    ASSERT_EQ(list.Count(), 2);  // the feeds are read now
    fixed.set(read.addDays(3));
    list.Liste().at(0)->SetTildeltKg(9.0);
    list.Liste().at(0)->SetPris(4.0);
    list.SetForlisteNavn(QStringLiteral("Later"));
    const TFeedList &keyed = list.FeedList();
    EXPECT_EQ(keyed.Count(), 1);
    ASSERT_NE(keyed.GetInfo(7), nullptr);
    EXPECT_EQ(keyed.GetInfo(7)->Kilo(), 3.5);
    EXPECT_EQ(keyed.GetInfo(7)->Price(), 0.0);
    EXPECT_EQ(keyed.FeedListName(), QStringLiteral("Oud"));
    EXPECT_EQ(keyed.LastUpdated(), read);
    // Prepared again, it is the list as it stands.
    list.PrepareFeedList();
    EXPECT_EQ(list.FeedList().GetInfo(7)->Kilo(), 9.0);
    EXPECT_EQ(list.FeedList().FeedListName(), QStringLiteral("Later"));
}

// A list of many feeds as the program writes it: one with a name long enough to be cut over
// lines, one whose text begins as a block's closing line would.
QByteArray manyFeedsList(int feeds)
{
    TForListe list;
    list.SetForlisteNavn(QStringLiteral("Veel"));
    for (int i = 0; i < feeds; ++i) {
        auto *feed = new TFor;
        feed->SetFornavn(i == 3 ? QStringLiteral("Lang ").repeated(40) : QStringLiteral("Voer %1").arg(i));
        feed->SetVendrelID(100 + i);
        feed->SetTildeltKg(0.5 * i);
        if (i == 4)
            feed->SetUserText(QStringLiteral("end\r\nobject TFor\r\nend"));
        list.Add(feed);
    }
    return WriteComponentToText(list);
}

// Feeds read ahead of their first use, in pieces of any size, stopped anywhere: the first use
// gives the list, and tells the reason, that a use without the read ahead gives. A file that
// does not read whole tells nothing while it is read ahead; it is told at the first use.
TEST_F(ForListeOnDemandTest, FeedsReadAheadGiveWhatTheFirstUseGives)
{
    test::LocaleScope c(QLocale::c());
    const QByteArray many = manyFeedsList(25);
    const auto withFeedLine = [&many](int feed, const QByteArray &from, const QByteArray &to) {
        QByteArray text = many;
        const qsizetype at = text.indexOf(from, text.indexOf("'Voer " + QByteArray::number(feed) + "'"));
        return text.replace(at, from.size(), to);
    };
    struct Text {
        const char *what;
        QByteArray text;
        bool readsAhead;  // the read ahead ends with the feeds in the list
    };
    const Text texts[] = {
        {"golden list", test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/feeds/winter.hvf")), true},
        {"old mix list", kOldList, true},
        {"many feeds", many, true},
        {"a bad value in a later feed", withFeedLine(20, "VendrelID = 120", "VendrelID = 'x'"), false},
        {"a feed without its end", withFeedLine(9, "  end\r\n", ""), false},
        {"cut within a feed", many.first(many.indexOf("'Voer 17'")), false},
        {"text after the list's end", many + "object\r\n", false},
        {"the list's own line after a feed", withFeedLine(12, "  end\r\n", "  end\r\n  ForlisteNavn = 'Na'\r\n"),
         false},
    };
    for (const Text &t : texts) {
        const QString path = write(t.text);
        QString firstUseWhy;
        TForListe firstUse;
        ASSERT_TRUE(firstUse.LoadFromFileOnDemand(path, [&](TForListe &, const QString &why) { firstUseWhy = why; }))
            << t.what;
        firstUse.Count();
        for (const int piece : {1, 3, 1000}) {
            for (const bool toTheEnd : {false, true}) {
                const std::string what = std::string(t.what) + ", pieces of " + std::to_string(piece) +
                                         (toTheEnd ? ", to the end" : ", one piece");
                TForListe list;
                QString why;
                ASSERT_TRUE(list.LoadFromFileOnDemand(path, [&](TForListe &, const QString &reason) { why = reason; }))
                    << what;
                bool more = list.ReadFeedsAhead(piece);
                while (more && toTheEnd)
                    more = list.ReadFeedsAhead(piece);
                EXPECT_TRUE(why.isEmpty()) << what << ": told while read ahead: " << qPrintable(why);
                EXPECT_FALSE(FileReadInProgress()) << what;
                if (toTheEnd)
                    EXPECT_EQ(list.FeedsPending(), !t.readsAhead) << what;
                else
                    EXPECT_EQ(list.FeedsPending(), more || !t.readsAhead) << what;
                EXPECT_EQ(list.Count(), firstUse.Count()) << what;
                EXPECT_FALSE(list.FeedsPending()) << what;
                EXPECT_EQ(why, firstUseWhy) << what;
                EXPECT_EQ(WriteComponentToText(list), WriteComponentToText(firstUse)) << what;
                EXPECT_EQ(list.CheckSum(), firstUse.CheckSum()) << what;
                for (const TFor *feed : list.Liste())
                    EXPECT_EQ(feed->parent(), &list) << what;
                EXPECT_FALSE(list.ReadFeedsAhead(piece)) << what << ": nothing left to read ahead";
            }
        }
    }
}

// A list whose feeds were asked for, or that has no file behind it, has nothing to read ahead.
TEST_F(ForListeOnDemandTest, NothingToReadAheadWithoutPendingFeeds)
{
    TForListe made;
    EXPECT_FALSE(made.ReadFeedsAhead(10));
    const QString path = write(kOldList);
    TForListe used;
    ASSERT_TRUE(used.LoadFromFileOnDemand(path));
    used.Count();
    EXPECT_FALSE(used.ReadFeedsAhead(10));
    EXPECT_EQ(used.Count(), 2);
}


using test::RecordingProgress;

class ForListeLargeFileTest : public ForListeOnDemandTest {
protected:
    // A list file of LargeListFileBytes and a little more; `feeds` is the number of its feeds.
    QString largeFile()
    {
        c.emplace(QLocale::c());
        TForListe made;
        made.SetForlisteNavn(QStringLiteral("Groot"));
        feeds = int(LargeListFileBytes / 8000) + 100;
        for (int i = 0; i < feeds; ++i) {
            auto *feed = new TFor;
            feed->SetFornavn(QStringLiteral("Voer %1").arg(i));
            feed->SetUserText(QString(8000, QLatin1Char('a' + i % 26)));
            made.Add(feed);
        }
        const QString path = write(WriteComponentToText(made));
        EXPECT_GE(QFileInfo(path).size(), LargeListFileBytes);
        return path;
    }
    int feeds = 0;
    std::optional<test::LocaleScope> c;
};

// Reading the feeds of a large file shows how far it is, a step for each hundredth of the file,
// and the display goes when the feeds are read; they are the feeds a whole read gives. A use of
// the feeds cannot be stopped: nothing offers it. A small file's feeds are read without it.
TEST_F(ForListeLargeFileTest, ReadingALargeFileShowsHowFarItIs)
{
    const QString path = largeFile();
    const qint64 size = QFileInfo(path).size();
    TForListe whole;
    ASSERT_TRUE(whole.LoadFromFile(path));

    RecordingProgress progress;
    progress.stopAfterSteps = 0;  // asked, but a use of the feeds does not stop
    TForListe list;
    ASSERT_TRUE(list.LoadFromFileOnDemand(path));
    EXPECT_TRUE(progress.calls.isEmpty()) << "nothing shown before the feeds are asked for";
    EXPECT_EQ(list.Count(), feeds);
    ASSERT_EQ(progress.calls.size(), 102) << qPrintable(progress.calls.mid(0, 5).join(QLatin1Char('|')));
    EXPECT_EQ(progress.calls.first(), QStringLiteral("start Voederlijst \"Groot\" inlezen 100"));
    for (int i = 1; i <= 100; ++i)
        EXPECT_TRUE(progress.calls[i].startsWith(QStringLiteral("step"))) << i;
    const QString megabytes = QString::number(size / (1024 * 1024));
    EXPECT_EQ(progress.calls[100], QStringLiteral("step %1 van %1 MB gelezen").arg(megabytes));
    EXPECT_EQ(progress.calls.last(), QStringLiteral("dismiss"));
    EXPECT_EQ(WriteComponentToText(list), WriteComponentToText(whole));

    progress.calls.clear();
    TForListe small;
    ASSERT_TRUE(small.LoadFromFileOnDemand(write(kOldList)));
    EXPECT_EQ(small.Count(), 2);
    EXPECT_TRUE(progress.calls.isEmpty());
}

// A large file's feeds are read in pieces side by side: the list is the one a whole read gives,
// every feed belongs to the list's thread, and a file whose pieces would not stand for it (the
// list's own lines between feeds, its end before its last feeds, a bad value in a feed) is
// read whole, telling what the whole read tells. The odd lines come every 25 feeds, so that
// every piece holds some.
TEST_F(ForListeLargeFileTest, FeedsReadSideBySideGiveWhatTheWholeReadGives)
{
    const QByteArray plain = test::readFileBytes(largeFile());
    const auto everyFewFeeds = [](QByteArray text, const QByteArray &from, const QByteArray &to) {
        int seen = 0;
        for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + 1)) {
            if (++seen % 25 != 0)
                continue;
            text.replace(at, from.size(), to);
            at += to.size() - 1;
        }
        return text;
    };
    // Its feeds have no date of their own: they take the list's.
    ASSERT_FALSE(plain.contains("LastUpDated"));
    struct Case {
        const char *what;
        QByteArray text;
        bool reads;
    };
    const Case cases[] = {
        {"as written", plain, true},
        {"the list's date between feeds", everyFewFeeds(plain, "  end\r\n", "  end\r\n  EndretDato = 40000.5\r\n"),
         false},
        {"the list's end before its last feeds", everyFewFeeds(plain, "  end\r\n", "  end\r\nend\r\n"), false},
        {"a bad value in a feed", everyFewFeeds(plain, "    Fortype = ", "    Fortype = 'x'\r\n    Pris = "), false},
    };
    for (const Case &c : cases) {
        const QString path = write(c.text);
        TForListe whole;
        const Outcome wholeRead = whole.LoadFromFile(path);
        ASSERT_EQ(bool(wholeRead), c.reads) << c.what;
        TForListe list;
        QString why;
        ASSERT_TRUE(list.LoadFromFileOnDemand(path, [&why](TForListe &, const QString &reason) { why = reason; }))
            << c.what;
        if (c.reads) {
            EXPECT_EQ(list.Count(), feeds) << c.what;
            EXPECT_TRUE(why.isEmpty()) << c.what << ": " << qPrintable(why);
            EXPECT_EQ(WriteComponentToText(list), WriteComponentToText(whole)) << c.what;
        } else {
            EXPECT_EQ(list.Count(), 0) << c.what;
            EXPECT_EQ(why, wholeRead.error()) << c.what;
        }
        for (const TFor *feed : list.Liste()) {
            EXPECT_EQ(feed->parent(), &list) << c.what;
            ASSERT_EQ(feed->thread(), list.thread()) << c.what;
        }
    }
}

// The read of an open may be stopped: offered at its start, asked after each piece of the file,
// it stops at the first ask, the display goes and the list is as it was: no feed taken or
// announced, the file as it was, the feeds still to read. Their next use reads them all. A read
// nobody stops, and a small file's (nothing shown, nothing offered), read every feed.
TEST_F(ForListeLargeFileTest, AnOpensReadStopsAtTheNextPieceWhenTheUserAsks)
{
    const QString path = largeFile();
    const QByteArray bytes = test::readFileBytes(path);
    TForListe whole;
    ASSERT_TRUE(whole.LoadFromFile(path));

    RecordingProgress progress;
    progress.stopAfterSteps = 10;
    TForListe list;
    ASSERT_TRUE(list.LoadFromFileOnDemand(path));
    int announced = 0;
    QObject::connect(&list, &TForListe::feedAdded, [&] { ++announced; });
    QObject::connect(&list, &TForListe::feedsReset, [&] { ++announced; });
    EXPECT_FALSE(list.ReadFeedsUnlessStopped());
    ASSERT_GE(progress.calls.size(), 4);
    EXPECT_EQ(progress.calls[0], QStringLiteral("start Voederlijst \"Groot\" inlezen 100"));
    EXPECT_EQ(progress.calls[1], QStringLiteral("offer"));
    EXPECT_EQ(progress.calls.indexOf(QStringLiteral("stop asked")), progress.calls.size() - 2)
        << "nothing after the ask but the display's end";
    EXPECT_EQ(progress.calls.last(), QStringLiteral("dismiss"));
    EXPECT_LT(progress.steps, 100) << "stopped before the end of the file";
    EXPECT_TRUE(list.FeedsPending());
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(test::readFileBytes(path), bytes);

    progress.calls.clear();
    EXPECT_EQ(list.Count(), feeds);
    EXPECT_FALSE(progress.calls.contains(QStringLiteral("offer")));
    EXPECT_EQ(WriteComponentToText(list), WriteComponentToText(whole));

    progress.stopAfterSteps = -1;
    TForListe notStopped;
    ASSERT_TRUE(notStopped.LoadFromFileOnDemand(path));
    EXPECT_TRUE(notStopped.ReadFeedsUnlessStopped());
    EXPECT_FALSE(notStopped.FeedsPending());
    EXPECT_EQ(WriteComponentToText(notStopped), WriteComponentToText(whole));

    progress.calls.clear();
    progress.stopAfterSteps = 0;
    TForListe small;
    ASSERT_TRUE(small.LoadFromFileOnDemand(write(kOldList)));
    EXPECT_TRUE(small.ReadFeedsUnlessStopped());
    EXPECT_EQ(small.Count(), 2);
    EXPECT_TRUE(progress.calls.isEmpty());
}

// In a process at its address-space limit, where the pieces of a large file's read find no
// memory (nor a thread to read them on): the process goes on, and the list holds every feed
// (the file's read that follows found room) or none, and then tells why; a small list reads
// afterwards. Ends the process, with 0 when it went on so; what it told goes to the error
// output.
[[noreturn]] void readALargeFileAtTheAddressSpaceLimit(const QString &large, int feeds, const QString &small)
{
    TForListe list;
    QString why;
    if (!list.LoadFromFileOnDemand(large, [&why](TForListe &, const QString &reason) { why = reason; }))
        std::_Exit(2);
    if (!test::limitAddressSpaceToWhatIsMapped())
        std::_Exit(2);
    const int read = list.Count();
    if (why.isEmpty())
        why = list.LastFeedsRead().error();  // no memory for the feeds: they are still to read
    std::fprintf(stderr, "read %d of %d feeds, told: %s\n", read, feeds, qPrintable(why));
    if (read == feeds ? !why.isEmpty() : read != 0 || why.isEmpty())
        std::_Exit(3);
    TForListe other;
    if (!other.LoadFromFile(small) || other.Count() != 2)
        std::_Exit(4);
    std::_Exit(0);
}

TEST_F(ForListeLargeFileTest, AtItsMemoryLimitALargeListHoldsAllItsFeedsOrNoneAndTellsWhy)
{
    const QString large = largeFile();
    const QString small = test::testRoot() + QStringLiteral("/small.hvf");
    ASSERT_TRUE(test::writeFileBytes(small, kOldList));
    // The address sanitizer lets an allocation that finds no memory fail (as the C library
    // does) instead of ending the process.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizer + ":allocator_may_return_null=1");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readALargeFileAtTheAddressSpaceLimit(large, feeds, small), ::testing::ExitedWithCode(0),
                "read [0-9]+ of [0-9]+ feeds");
    qputenv("ASAN_OPTIONS", sanitizer);
}

// In a process whose address space has room for the side-by-side read's threads and some of
// the list's feeds above what it has mapped (`headroom`): the read that opening the list
// makes ends, within a minute, with the list holding all its feeds and telling nothing, or
// with the list unread (its feeds still to read, nothing of them taken, nothing built in
// their place) and the reason in the program's own words, and then only when the room is
// short of what a read of the file one piece at a time counts on; a small list reads
// afterwards.
// Ends the process, with 0 when it went so; what it told goes to the error output.
[[noreturn]] void openALargeListWithLittleRoom(const QString &large, int feeds, const QString &small, rlim_t headroom)
{
    alarm(60);  // a read that hangs ends the process
    TForListe list;
    bool rebuilt = false;
    if (!list.LoadFromFileOnDemand(large, [&rebuilt](TForListe &, const QString &) { rebuilt = true; }))
        std::_Exit(2);
    if (!test::limitAddressSpaceToWhatIsMapped(headroom))
        std::_Exit(2);
    const bool opened = list.ReadFeedsUnlessStopped();
    const QString why = list.LastFeedsRead().error();
    std::fprintf(stderr, "opened %d, pending %d, read %d of %d feeds, told: %s\n", int(opened),
                 int(list.FeedsPending()), int(list.Liste().size()), feeds, qPrintable(why));
    const bool whole = opened && !list.FeedsPending() && list.Liste().size() == feeds && why.isEmpty();
    const bool unread = !opened && list.FeedsPending() && list.Liste().isEmpty() &&
                        why.contains(QStringLiteral("geheugen")) && why.contains(large) &&
                        !why.contains(QStringLiteral("bad_alloc"));
    if ((!whole && !unread) || rebuilt)
        std::_Exit(3);
    if (unread &&
        qint64(headroom) >= FeedsReadNeeds(QFileInfo(large).size(), FeedsReadWay::PieceByPiece, 1).addressSpace)
        std::_Exit(5);  // there was room for the feeds
    TForListe other;
    if (!other.LoadFromFile(small) || other.Count() != 2)
        std::_Exit(4);
    std::_Exit(0);
}

TEST_F(ForListeLargeFileTest, OpenedWithLittleRoomALargeListIsReadWholeOrStaysUnreadAndSaysWhy)
{
    const QString large = largeFile();
    const QString small = test::testRoot() + QStringLiteral("/small.hvf");
    ASSERT_TRUE(test::writeFileBytes(small, kOldList));
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizer + ":allocator_may_return_null=1");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // From less room than the side-by-side read's buffers take to room for a read one piece at
    // a time.
    for (const rlim_t kilobytes : {512, 2048, 4096, 6144, 8192, 10240, 12288, 16384, 24576, 163840}) {
        SCOPED_TRACE(kilobytes);
        EXPECT_EXIT(openALargeListWithLittleRoom(large, feeds, small, kilobytes << 10), ::testing::ExitedWithCode(0),
                    "opened [01], pending [01], read [0-9]+ of [0-9]+ feeds");
    }
    qputenv("ASAN_OPTIONS", sanitizer);
}

// In a process whose address space has less room above what it has mapped (`headroom`) than
// a read of the large list's feeds takes, even one piece at a time: opening the list reads
// nothing of it (nothing shown, no memory taken for it, no thread started), the list stays
// unread and says why in the program's own words. With the limit lifted, the next open reads
// every feed. Ends the process, with 0 when it went so; what it told goes to the error output.
[[noreturn]] void openALargeListThatDoesNotFit(const QString &large, int feeds, rlim_t headroom)
{
    alarm(60);
    test::RecordingProgress progress;
    TForListe list;
    if (!list.LoadFromFileOnDemand(large))
        std::_Exit(2);
    rlimit unlimited{};
    if (getrlimit(RLIMIT_AS, &unlimited) != 0 || !test::limitAddressSpaceToWhatIsMapped(headroom))
        std::_Exit(2);
    const rlim_t before = test::mappedBytes();
    // The read ahead, which may come first, does not begin either.
    const bool readingAhead = list.ReadFeedsAhead(ForListeReadAhead::PieceFeeds);
    const bool opened = list.ReadFeedsUnlessStopped();
    const rlim_t grown = test::peakAddressSpace() > before ? test::peakAddressSpace() - before : 0;
    const QString why = list.LastFeedsRead().error();
    std::fprintf(stderr,
                 "reading ahead %d, opened %d, pending %d, read %d feeds, shown: %s, address space grown by %llu KB, "
                 "told: %s\n",
                 int(readingAhead), int(opened), int(list.FeedsPending()), int(list.Liste().size()),
                 qPrintable(progress.calls.join(QLatin1Char('|'))), static_cast<unsigned long long>(grown >> 10),
                 qPrintable(why));
    if (readingAhead || opened || !list.FeedsPending() || !list.Liste().isEmpty() ||
        !why.contains(QStringLiteral("geheugen")) || !why.contains(large))
        std::_Exit(3);
    if (!progress.calls.isEmpty() || grown > 1024 * 1024)
        std::_Exit(4);  // the read was begun
    if (setrlimit(RLIMIT_AS, &unlimited) != 0)
        std::_Exit(2);
    if (!list.ReadFeedsUnlessStopped() || list.Count() != feeds || !list.LastFeedsRead())
        std::_Exit(5);
    std::_Exit(0);
}

TEST_F(ForListeLargeFileTest, OpenedWithoutRoomForItsFeedsALargeListIsNotReadAtAll)
{
    const QString large = largeFile();
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizer + ":allocator_may_return_null=1");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const rlim_t megabytes : {8, 32, 64}) {
        SCOPED_TRACE(megabytes);
        EXPECT_EXIT(openALargeListThatDoesNotFit(large, feeds, megabytes << 20), ::testing::ExitedWithCode(0),
                    "reading ahead 0, opened 0, pending 1, read 0 feeds");
    }
    qputenv("ASAN_OPTIONS", sanitizer);
}

// A figure of this process's status in bytes ("VmHWM:", "VmRSS:").
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Looking for server numbers in the file of a large list whose feeds are still to read finds
// what the file holds, without holding the file whole: the peak of the process's memory
// grows by less than a quarter of the file. Ends the process, with 0 when it went so.
[[noreturn]] void lookForNumbersInALargeFile(const QString &large)
{
    TForListe list;
    if (!list.LoadFromFileOnDemand(large))
        std::_Exit(2);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));  // "5": the peak starts again from now
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        std::_Exit(2);
    clear.close();
    const qint64 before = statusBytes("VmRSS:");
    const bool other = list.PendingFeedsMayHold({987654});
    const bool zero = list.PendingFeedsMayHold({0});
    const qint64 grown = statusBytes("VmHWM:") - before;
    std::fprintf(stderr, "may hold another number %d, may hold 0 %d, grown by %lld KB of a file of %lld KB\n",
                 int(other), int(zero), static_cast<long long>(grown >> 10),
                 static_cast<long long>(QFileInfo(large).size() >> 10));
    if (other || !zero || !list.FeedsPending())
        std::_Exit(3);
    std::_Exit(grown < QFileInfo(large).size() / 4 ? 0 : 4);
}

TEST_F(ForListeLargeFileTest, ItsNumbersAreLookedForWithoutHoldingTheFileWhole)
{
    const QString large = largeFile();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(lookForNumbersInALargeFile(large), ::testing::ExitedWithCode(0), "may hold another number 0");
}

}  // namespace
}  // namespace havrion
