/*
 * Tests how the global feed collection is opened at start-up and how the guaranty list is built
 * from it. The fixture gives each test a save folder of its own, a fixed clock and an emptied
 * global collection. A test then fills the collection through add() or puts a file in the feeds
 * folder, calls the start functions, and looks at the collection, the start's error list and the
 * bytes on disk. Collection, preferences and clock are process-wide, so whatever SetUp installs,
 * TearDown has to take away again. The last two tests need none of this and run without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "feeds/forliste.h"
#include "feeds/initfeedsystem.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "support/filesizelimit.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Base for the tests that touch the global collection. Preferences must exist before the save
// directory can be set on them, and the feeds folder the tests ask for comes from those
// preferences.
class FeedSystemStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        // Static, so it counts on through all tests of one process: the first saves under
        // /feedsystem1/, the second under /feedsystem2/. A collection file left by one test is
        // therefore not found by the next.
        static int run = 0;
        preferences().SetActiveSaveDirectory(test::testRoot() + QStringLiteral("/feedsystem%1/").arg(++run));
        QDir().mkpath(preferences().ActiveSaveDirectory());
        // The clock is handed over as a pointer to a member of the fixture. TearDown has to set it
        // back to nullptr, or the pointer would outlive the object it points to.
        setClock(&m_clock);
        registerFeedListClasses();
        ResetGlobalFeedCollection();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the collection goes while clock and preferences
        // still stand.
        ResetGlobalFeedCollection();
        setClock(nullptr);
        DestroyPreferences();
        // The file name comes from a static function, so it can still be asked for once the
        // preferences object is gone. Without a file, remove just returns false.
        QFile::remove(TPreferences::PreferenceFileName());
    }

    // Puts a sample feed in the global collection under the given number. Type and brand are set
    // here because the guaranty list is ordered by them.
    void add(const QString &name, int number, TFeedType type, const QString &brand)
    {
        auto feed = test::sampleFeed(name, number);
        feed->SetFeedType(type);
        feed->SetBrandName(brand);
        EnsureGlobalFeedCollection().AddFeed(number, FeedPtr(std::move(feed)));
    }

    // Gives the names in list order, so one comparison checks content, order and duplicates
    // together.
    static QStringList names(const TForListe &list)
    {
        QStringList result;
        for (const TFor *feed : list.Liste())
            result.append(feed->Fornavn());
        return result;
    }

    // Keeps the messages shown during a test; tests that expect silence check that records is
    // empty.
    test::ScriptedMessages m_messages;
    // Time stands still, so a date stamped during the test can be compared for equality.
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
};

// The generic feeds come first, from pasture and hay through grain to minerals: numbers 11, 10, 9,
// 8, 7. Gerst precedes Haver because equal types go by name. Then each brand follows in
// alphabetical order, with its roughage before its concentrate and its minerals last: Alfa gives
// 6, 4, 3 and Zeta gives 2, 1.
TEST_F(FeedSystemStartTest, GuarantyListOrdersGenericFeedsFirstThenBrandsByClass)
{
    // Collection order (by number) differs from the expected order on purpose.
    add(QStringLiteral("Zmuesli"), 1, TFeedType::concentrate, QStringLiteral("Zeta"));
    add(QStringLiteral("Zhooi"), 2, TFeedType::hay, QStringLiteral("Zeta"));
    add(QStringLiteral("Avit"), 3, TFeedType::vitminmix, QStringLiteral("Alfa"));
    add(QStringLiteral("Brok"), 4, TFeedType::concentrate, QStringLiteral("Alfa"));
    add(QStringLiteral("BROK"), 5, TFeedType::hay, QStringLiteral("Alfa"));  // one entry per name, any case
    add(QStringLiteral("Kuil"), 6, TFeedType::haylage, QStringLiteral("Alfa"));
    add(QStringLiteral("Mineralen"), 7, TFeedType::vitminmix, GenericBrand);
    add(QStringLiteral("Haver"), 8, TFeedType::grain, GenericBrand);
    add(QStringLiteral("Gerst"), 9, TFeedType::grain, GenericBrand);
    add(QStringLiteral("Hooi"), 10, TFeedType::hay, GenericBrand);
    add(QStringLiteral("Gras"), 11, TFeedType::pasture, GenericBrand);

    const std::unique_ptr<TForListe> list = MakeGarantiforliste(QStringLiteral("Garantie voeders"));
    EXPECT_EQ(names(*list), (QStringList{QStringLiteral("Gras"), QStringLiteral("Hooi"), QStringLiteral("Gerst"),
                                         QStringLiteral("Haver"), QStringLiteral("Mineralen"), QStringLiteral("Kuil"),
                                         QStringLiteral("Brok"), QStringLiteral("Avit"), QStringLiteral("Zhooi"),
                                         QStringLiteral("Zmuesli")}));
    // Positions count from 0, so 6 is the seventh name, Brok. Numbers 4 and 5 differ only in case,
    // and the lower number wins; had the hay been kept, the type would differ.
    EXPECT_EQ(list->GetFor(6)->Fortype(), 7) << "the kept \"Brok\" is the concentrate the collection holds first";
    EXPECT_TRUE(list->ErGarantiForliste());
    EXPECT_EQ(list->ForlisteNavn(), QStringLiteral("Garantie voeders"));
    EXPECT_EQ(list->GarantiForlisteVersjon(), 11000);
    // The list is stamped with the time of the installed clock.
    EXPECT_EQ(list->EndretDato(), m_clock.now());
    for (const TFor *feed : list->Liste())
        EXPECT_EQ(feed->parent(), list.get());
}

// RoughageOrderList() hands out a reference to a list that outlives the call, so names from
// earlier work can still be in it. Here it names a grain while the collection holds no roughage:
// the result must be Haver once, with nothing added on account of the old entry.
TEST_F(FeedSystemStartTest, WithoutRoughageThereIsNoGenericRoughageBlock)
{
    add(QStringLiteral("Haver"), 8, TFeedType::grain, GenericBrand);
    RoughageOrderList() = QStringList{QStringLiteral("Haver")};  // left over from elsewhere
    const std::unique_ptr<TForListe> list = MakeGarantiforliste(QStringLiteral("G"));
    EXPECT_EQ(names(*list), QStringList{QStringLiteral("Haver")});
}

// Nothing is added after the reset in SetUp. The caller still gets a list object that carries the
// guaranty mark and version, not a null pointer.
TEST_F(FeedSystemStartTest, EmptyCollectionGivesAnEmptyMarkedList)
{
    const std::unique_ptr<TForListe> list = MakeGarantiforliste(QStringLiteral("G"));
    EXPECT_EQ(list->AntallFor(), 0);
    EXPECT_TRUE(list->ErGarantiForliste());
    EXPECT_EQ(list->GarantiForlisteVersjon(), 11000);
}

// Joins the fixture with a parameter, so each run has the clean global state and GetParam(), the
// number of feeds to add.
class FeedNameListTextTest : public FeedSystemStartTest, public ::testing::WithParamInterface<int> {};

TEST_P(FeedNameListTextTest, ShowsAtMostThirtyNames)
{
    const int count = GetParam();
    // The numbers are padded to two digits, Feed01 to Feed31, so that order by name and order by
    // number agree.
    for (int i = 1; i <= count; ++i)
        add(QStringLiteral("Feed%1").arg(i, 2, 10, QLatin1Char('0')), i, TFeedType::hay, GenericBrand);
    // Empty parts are skipped, so a line break at the end of the text does not count as a line.
    const QStringList lines = FeedNameListText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const bool cut = count > 30;
    // One feed gives 1 line and 30 give 30. With 31 there are 30 names plus the closing notice,
    // again 31 lines, which is why the notice is looked for separately.
    EXPECT_EQ(lines.size(), std::min(count, 30) + (cut ? 1 : 0));
    EXPECT_EQ(lines.contains(QStringLiteral("Feeds 30.... not shown")), cut);
    EXPECT_EQ(lines.first(), QStringLiteral("Feed01"));
}

// 30 is the largest count shown whole and 31 the smallest that is cut.
INSTANTIATE_TEST_SUITE_P(Counts, FeedNameListTextTest, ::testing::Values(1, 30, 31));

TEST_F(FeedSystemStartTest, OfflineStartLoadsTheCollectionFileWithoutWritingIt)
{
    add(QStringLiteral("Hooi"), 10, TFeedType::hay, GenericBrand);
    const QString file = preferences().FeedsDirectory() + TFeedCollection::CollectionFileName;
    EnsureGlobalFeedCollection().SetCollFileName(file);
    ASSERT_TRUE(EnsureGlobalFeedCollection().SaveToFile());
    const QByteArray before = test::readFileBytes(file);
    // The file is dated back because a rewrite with the same content would pass the comparison of
    // bytes; only the modification time gives it away.
    const QDateTime old(QDate(2020, 1, 1), QTime(0, 0));
    {
        // setFileTime needs an open file. ReadWrite leaves the content alone, and the block closes
        // the file before it is loaded.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // Drops the collection in memory, so the one feed counted below can only have come from the
    // file.
    ResetGlobalFeedCollection();

    FeedSystemStart start;
    start.online = false;
    ASSERT_TRUE(LoadGlobalFeedCollection(start));
    ASSERT_TRUE(GlobalFeedCollection());
    EXPECT_EQ(GlobalFeedCollection()->Count(), 1);
    EXPECT_EQ(GlobalFeedCollection()->ReportList,
              QStringList{QStringLiteral("FeedCollection loaded from local file with 1 feeds")});
    EXPECT_FALSE(start.VendrelUpdateDone);
    EXPECT_EQ(test::readFileBytes(file), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), old);
}

// A file that is no collection at all does not stop the start: the call succeeds, an empty
// collection exists, no line claims a load, and the bytes on disk stay for the user.
TEST_F(FeedSystemStartTest, DamagedCollectionFileLeavesAnEmptyCollection)
{
    const QString file = preferences().FeedsDirectory() + TFeedCollection::CollectionFileName;
    ASSERT_TRUE(test::writeFileBytes(file, "not a collection"));
    FeedSystemStart start;
    EXPECT_TRUE(LoadGlobalFeedCollection(start));
    EXPECT_EQ(GlobalFeedCollection()->Count(), 0);
    EXPECT_TRUE(GlobalFeedCollection()->ReportList.isEmpty());
    EXPECT_EQ(test::readFileBytes(file), QByteArray("not a collection"));
}

// A collection file that does not read: the start gets the reason naming it, nothing is shown
// and the file is kept as it is.
TEST_F(FeedSystemStartTest, ACollectionFileThatDoesNotReadGivesTheStartItsReason)
{
    const QString file = preferences().FeedsDirectory() + TFeedCollection::CollectionFileName;
    // Unlike the plain bytes in the test above, this text goes through EncodeCollectionFile, so it
    // is the XML inside that breaks off, in the middle of the first feed's name.
    const QByteArray cut = TFeedCollection::EncodeCollectionFile(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FeedCollection>\r\n<Feed><FeedName>Hooi"));
    ASSERT_TRUE(test::writeFileBytes(file, cut));
    FeedSystemStart start;
    EXPECT_TRUE(LoadGlobalFeedCollection(start));
    ASSERT_EQ(start.Errors.size(), 1);
    // The message opens with the full path and a carriage return; only that much is compared, not
    // the wording of the reason.
    EXPECT_TRUE(start.Errors.first().startsWith(QStringLiteral("Error in ") + file + QLatin1Char('\r')))
        << start.Errors.first().toStdString();
    // The half-read Hooi is not kept.
    EXPECT_EQ(GlobalFeedCollection()->Count(), 0);
    EXPECT_TRUE(m_messages.records.empty());
    EXPECT_EQ(test::readFileBytes(file), cut);
}

// Opened with the read on its own thread, the collection reports as a read at once does,
// but when the read is finished: the report line of a file that read, the reason of one
// that did not (in the start's errors, nothing shown).
TEST_F(FeedSystemStartTest, AReadOnItsOwnThreadReportsWhenItIsFinished)
{
    add(QStringLiteral("Hooi"), 10, TFeedType::hay, GenericBrand);
    add(QStringLiteral("Haver"), 11, TFeedType::concentrate, GenericBrand);
    const QString file = preferences().FeedsDirectory() + TFeedCollection::CollectionFileName;
    EnsureGlobalFeedCollection().SetCollFileName(file);
    ASSERT_TRUE(EnsureGlobalFeedCollection().SaveToFile());
    const QByteArray cut = TFeedCollection::EncodeCollectionFile(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FeedCollection>\r\n<Feed><FeedName>Hooi"));
    // The intact file has to come first, since the second pass overwrites it with the cut one.
    for (const bool damaged : {false, true}) {
        if (damaged) {
            ASSERT_TRUE(test::writeFileBytes(file, cut));
        }
        ResetGlobalFeedCollection();
        FeedSystemStart start;
        ASSERT_TRUE(OpenGlobalFeedCollection(start, CollectionRead::InBackground));
        // Between open and finish the start only says that a read is going on. The errors are
        // still empty, and the test does not look at the collection before the finish call.
        EXPECT_TRUE(start.collectionReading);
        EXPECT_TRUE(start.Errors.isEmpty());
        FinishGlobalFeedCollectionOpen(start);
        EXPECT_FALSE(start.collectionReading);
        const TFeedCollection &collection = *GlobalFeedCollection();
        if (damaged) {
            ASSERT_EQ(start.Errors.size(), 1);
            EXPECT_TRUE(start.Errors.first().startsWith(QStringLiteral("Error in ") + file + QLatin1Char('\r')));
            EXPECT_EQ(collection.Count(), 0);
            EXPECT_TRUE(collection.ReportList.isEmpty());
        } else {
            EXPECT_TRUE(start.Errors.isEmpty());
            EXPECT_EQ(collection.Count(), 2);
            EXPECT_EQ(collection.ReportList,
                      QStringList{QStringLiteral("FeedCollection loaded from local file with 2 feeds")});
        }
        // A second finish must not report again: the damaged pass stays at one error and does not
        // go to two.
        FinishGlobalFeedCollectionOpen(start);  // once only
        EXPECT_EQ(start.Errors.size(), damaged ? 1 : 0);
    }
    EXPECT_TRUE(m_messages.records.empty());
}

// A feeds folder that cannot take the starter collection (here: full, by a file-size limit
// in a child process) gets a message with the reason, and the shipped collection is read
// where it lies and never written.
TEST_F(FeedSystemStartTest, AFeedsFolderThatCannotTakeTheCollectionUsesTheShippedOneReadOnly)
{
    const QString folder = preferences().FeedsDirectory();
    const QString shipped = StarterGlobalFeedCollectionFile(31);
    ASSERT_FALSE(shipped.isEmpty());
    const QByteArray shippedBytes = test::readFileBytes(shipped);
    // The copy only fails if the shipped file is large enough to run into the limit, so its size
    // is checked beforehand.
    ASSERT_GT(shippedBytes.size(), 16384);
    QByteArray report;
    // Expectations made in the child process would not reach this test. The child therefore packs
    // six facts into lines of text, which are split and checked here. No fact may hold a line
    // break itself, or the count of six is wrong.
    test::reportUnderFileSizeLimit(
        [] {
            test::ScriptedMessages messages;
            FeedSystemStart start;
            start.country = 31;
            const Outcome opened = OpenGlobalFeedCollection(start);
            const TFeedCollection &collection = *GlobalFeedCollection();
            // A braced list is evaluated from left to right, so the save is tried before the
            // messages are counted, and a message shown by the failed save would be seen too.
            const QStringList said{QString::number(collection.Count()),
                                   collection.CollFileName(),
                                   collection.FileReadOnly() ? QStringLiteral("read-only") : QStringLiteral("writable"),
                                   collection.SaveToFile() ? QStringLiteral("saved") : QStringLiteral("not saved"),
                                   opened.error(),
                                   QString::number(messages.records.size())};
            return said.join(QLatin1Char('\n')).toUtf8();
        },
        &report);
    const QStringList said = QString::fromUtf8(report).split(QLatin1Char('\n'));
    ASSERT_EQ(said.size(), 6) << report.toStdString();
    // Shows that the shipped file was really read and not replaced by an empty collection.
    EXPECT_GT(said[0].toInt(), 10);
    EXPECT_EQ(said[1], shipped);
    EXPECT_EQ(said[2], QStringLiteral("read-only"));
    EXPECT_EQ(said[3], QStringLiteral("not saved"));
    EXPECT_TRUE(said[4].startsWith(QStringLiteral("De voedercollectie kon niet in de voedermap geplaatst worden: ")))
        << said[4].toStdString();
    EXPECT_TRUE(said[4].contains(QStringLiteral("Het bestand is te groot"))) << said[4].toStdString();
    EXPECT_TRUE(said[4].contains(QStringLiteral("De meegeleverde voedercollectie wordt gebruikt")));
    EXPECT_EQ(said[5], QStringLiteral("0"));  // the reason is the start's to show
    EXPECT_EQ(test::readFileBytes(shipped), shippedBytes);
    // Hidden files are listed as well, so a partial copy under a dotted name would also be
    // noticed.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Two ways to fail: no collection is shipped for the country, or the folder cannot be made.
TEST(ShippedFeedCollectionSeed, AFailedCopyGivesItsReason)
{
    const Outcome none = SeedGlobalFeedCollectionFile(test::testRoot() + QStringLiteral("/Feeds/99/"), 99);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error(), QStringLiteral("Er wordt geen voedercollectie meegeleverd voor het land 99"));
    // An ordinary file stands where a folder is needed, so creating the path below it fails
    // whatever rights the user running the test has.
    const QString blocker = test::testRoot() + QStringLiteral("/seedblocker");
    ASSERT_TRUE(test::writeFileBytes(blocker, "a file where the folder should be"));
    const Outcome blocked = SeedGlobalFeedCollectionFile(blocker + QStringLiteral("/Feeds/31/"), 31);
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(blocked.error().startsWith(QStringLiteral("Kan "))) << blocked.error().toStdString();
}

// Two countries can share a name, as 353 and 44 do, so the name does not tell which country a list
// was made for.
TEST(GuarantyFeedListName, FollowsTheCountry)
{
    EXPECT_EQ(GuarantyFeedListName(31), QStringLiteral("Garantie voeders"));
    EXPECT_EQ(GuarantyFeedListName(353), QStringLiteral("UK Ireland Guaranty Feeds"));
    EXPECT_EQ(GuarantyFeedListName(44), QStringLiteral("UK Ireland Guaranty Feeds"));
    EXPECT_EQ(GuarantyFeedListName(1), QStringLiteral("Guaranty Feeds"));
}

}  // namespace
}  // namespace havrion
