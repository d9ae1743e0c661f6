/*
 * Tests how a feed collection is written to disk and read back, and how it keeps and finds feeds
 * in memory. A save turns the collection's XML into Windows-1252 bytes and those into Base64 lines
 * of 76 characters; a load reverses this and takes the feeds over only if the whole file reads.
 * Most tests share a fixture with one collection, its file path and a recorder of messages, and
 * check the result through a second collection or the raw bytes. Failures must arrive as an error
 * string or an Outcome, with nothing shown. The last tests cover reading on a separate thread,
 * where a begun load has to be finished before its feeds count.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QDir>
#include <QFile>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "platform/codepage.h"
#include "support/filesizelimit.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

// Gives each test a collection tied to a file path where no file exists yet. Tests that need a
// broken or differently laid out file write it to the same path themselves.
class FeedCollectionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = test::testRoot() + QStringLiteral("/collection");
        QDir().mkpath(folder);
        path = folder + QStringLiteral("/GlobalFeedCollection.xml");
        // The path is the same for every test of the fixture, so a file left by an earlier one
        // would otherwise be read here, or make the "no file" check fail.
        QFile::remove(path);
        collection.SetCollFileName(path);
    }

    // The result of AddFeed is not checked: a number that is already taken keeps its old feed, so
    // callers have to pass unused numbers.
    void addFeed(const QString &name, int number)
    {
        collection.AddFeed(number, FeedPtr(test::sampleFeed(name, number)));
    }

    QString path;
    TFeedCollection collection;
    // Records what would have been shown to the user. Tests expect it to stay empty even when a
    // load or save fails, because the collection reports through errorString().
    test::ScriptedMessages messages;
};

}  // namespace

TEST_F(FeedCollectionFile, EmptyCollectionHasAFixedFileText)
{
    ASSERT_TRUE(collection.SaveToFile());
    // The bytes are spelled out instead of computed, so a change in the XML header, the line ends
    // or the wrapping shows here. A save and load that changed together would still pass a round
    // trip.
    const QByteArray expected = "PD94bWwgdmVyc2lvbj0iMS4wIiBlbmNvZGluZz0iVVRGLTgiPz4NCjxGZWVkQ29sbGVjdGlvbj4N\r\n"
                                "CjwvRmVlZENvbGxlY3Rpb24+DQo=\r\n";
    EXPECT_EQ(test::readFileBytes(path), expected);
    EXPECT_TRUE(collection.HasSavedEncryptedCollectionFile());

    // This feed is not in the file. It has to be gone after the load, which shows that
    // LoadFromFile replaces the contents instead of adding to them, and that an empty collection
    // counts as a good read.
    addFeed(QStringLiteral("Hay"), 3);
    ASSERT_TRUE(collection.LoadFromFile());
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_TRUE(messages.records.empty());
}

// A feed stored under a number carries that number, so the file gives it back under it; a
// number that is taken keeps its feed, and the feed offered keeps its own number.
TEST_F(FeedCollectionFile, AFeedIsReadBackUnderTheNumberItWasStoredUnder)
{
    // Made without a number of its own, so the -12 checked below can only have been set by
    // AddFeed.
    auto own = std::make_shared<TFeed>();
    own->SetFeedName(QStringLiteral("Eigen voer"));
    ASSERT_TRUE(collection.AddFeed(-12, own));
    EXPECT_EQ(own->VendrelID(), -12);
    addFeed(QStringLiteral("Hay"), 3);
    auto offered = std::make_shared<TFeed>();
    offered->SetVendrelID(5);
    EXPECT_FALSE(collection.AddFeed(3, offered));
    EXPECT_EQ(offered->VendrelID(), 5);
    ASSERT_TRUE(collection.SaveToFile());

    TFeedCollection loaded;
    loaded.SetCollFileName(path);
    ASSERT_TRUE(loaded.LoadFromFile());
    EXPECT_EQ(loaded.FeedNumbers(), (QList<int>{-12, 3}));
    EXPECT_EQ(loaded.GetFeed(-12)->FeedName(), QStringLiteral("Eigen voer"));
    EXPECT_EQ(loaded.GetFeed(3)->FeedName(), QStringLiteral("Hay"));
}

TEST(FeedCollectionEncoding, FullLastLineIsFollowedByAnEmptyLine)
{
    // 57 bytes give exactly 57 / 3 * 4 = 76 characters, one full line. It gets its own CR LF and
    // the file's closing CR LF follows, so the size is 80 and the text ends in an empty line.
    const QByteArray file = TFeedCollection::EncodeCollectionFile(QString(57, QLatin1Char('a')));
    ASSERT_EQ(file.size(), 76 + 2 + 2);
    EXPECT_TRUE(file.endsWith("\r\n\r\n"));
    EXPECT_EQ(TFeedCollection::DecodeCollectionFile(file), QString(57, QLatin1Char('a')));

    // 100 bytes give 34 groups of four, 136 characters, which are cut into 76 and 60. The last
    // line is not full, so only the closing CR LF follows it.
    const QByteArray longer = TFeedCollection::EncodeCollectionFile(QString(100, QLatin1Char('b')));
    const QList<QByteArray> lines = longer.split('\n');
    ASSERT_EQ(lines.size(), 3);  // 76 characters, the rest, and nothing after the final line end
    // The split is at LF, so the CR still belongs to the line.
    EXPECT_EQ(lines[0].size(), 76 + 1);
    EXPECT_TRUE(lines[2].isEmpty());
}

// The file's form for every length of text around its lines of 57 bytes: the Base64 of the
// whole in lines of 76 characters, each full line ended by CR LF (a last line of 55 or 56
// bytes, padded, is full too), and one CR LF at the end.
TEST(FeedCollectionEncoding, EveryLengthIsCutIntoLinesOf76Characters)
{
    // Runs from the empty text to 173 bytes, past three full lines, so each remainder of the
    // division by three meets a line that is nearly full, full and just begun. For length 0 the
    // file is a lone CR LF.
    for (int length = 0; length <= 3 * 57 + 2; ++length) {
        QString clear;
        // Each third character is an e with acute accent, one byte in Windows-1252 but two in
        // UTF-8. Encoding by way of UTF-8 would therefore give other bytes and shift the line
        // cuts.
        for (int i = 0; i < length; ++i)
            clear += QChar(i % 3 == 0 ? u'\u00e9' : char16_t(u'a' + i % 26));
        const QByteArray base64 = toWindows1252(clear).toBase64();
        QByteArray expected;
        // Only a piece that reaches 76 characters gets a line end here. A shorter last piece gets
        // just the closing one added after the loop.
        for (qsizetype at = 0; at < base64.size(); at += 76)
            expected += base64.mid(at, 76) + (at + 76 <= base64.size() ? "\r\n" : "");
        expected += "\r\n";
        const QByteArray file = TFeedCollection::EncodeCollectionFile(clear);
        EXPECT_EQ(file, expected) << length;
        EXPECT_EQ(TFeedCollection::DecodeCollectionFile(file), clear) << length;
    }
}

// The save writes the file as it makes it, in pieces: a collection of many pieces gives the
// same bytes as its whole clear text encoded at once, and reads back.
TEST_F(FeedCollectionFile, ALargeCollectionIsSavedAsItsWholeTextEncoded)
{
    for (int n = 1; n <= 1500; ++n)
        addFeed(QStringLiteral("Feed %1 \u00e9 & <co>").arg(n), n);
    const QString clear = collection.CollectionClearText();
    // Guards the test itself: 3 * 57 * 4096 is 700416 characters, about 467 for each of the 1500
    // feeds. If the sample feeds became much shorter, the save might no longer need several pieces
    // and the comparison would prove little.
    ASSERT_GT(clear.size(), 3 * 57 * 4096);  // several pieces
    ASSERT_TRUE(collection.SaveToFile());
    EXPECT_EQ(test::readFileBytes(path), TFeedCollection::EncodeCollectionFile(clear));
    TFeedCollection loaded;
    loaded.SetCollFileName(path);
    ASSERT_TRUE(loaded.LoadFromFile());
    EXPECT_EQ(loaded.CollectionClearText(), clear);
}

TEST_F(FeedCollectionFile, SaveAndLoadRoundTripInTheCodePage)
{
    addFeed(QStringLiteral("Hay \u00e9 & <co>"), 12);
    // The check mark has no place in Windows-1252, so it is saved as a question mark and comes
    // back as "Oats ?". The accented letter of the feed above does have one and survives, as do
    // the characters that XML must escape.
    addFeed(QStringLiteral("Oats \u2713"), -1);
    addFeed(QStringLiteral("Barley"), 40);
    ASSERT_TRUE(collection.SaveToFile());
    const QByteArray saved = test::readFileBytes(path);
    for (char c : saved)
        ASSERT_TRUE(c == '\r' || c == '\n' || QByteArray("+/=").contains(c) || QChar(c).isLetterOrNumber());
    // 76 characters plus the CR that the split at LF leaves on the line.
    for (const QByteArray &line : saved.split('\n'))
        EXPECT_LE(line.size(), 77);

    TFeedCollection loaded;
    loaded.SetCollFileName(path);
    ASSERT_TRUE(loaded.HasSavedEncryptedCollectionFile());
    ASSERT_TRUE(loaded.LoadFromFile());
    // The feeds were added as 12, -1, 40; the numbers come back in ascending order, negative ones
    // first.
    EXPECT_EQ(loaded.FeedNumbers(), (QList<int>{-1, 12, 40}));
    EXPECT_EQ(loaded.GetFeed(12)->FeedName(), QStringLiteral("Hay \u00e9 & <co>"));
    EXPECT_EQ(loaded.GetFeed(-1)->FeedName(), QStringLiteral("Oats ?"));
    EXPECT_EQ(loaded.GetFeed(40)->FeedAsXMLString(), collection.GetFeed(40)->FeedAsXMLString());
    EXPECT_EQ(test::readFileBytes(path), saved);  // a load never rewrites the file
    EXPECT_TRUE(messages.records.empty());
}

// The stored Base64 text read whatever its line layout: lines whose length is no multiple of
// four, lone line ends of either kind, blanks between the characters, one long line.
TEST_F(FeedCollectionFile, EveryLineLayoutOfTheStoredTextReadsTheSameFeeds)
{
    // The numbers run from -20 to 19, so negative numbers, zero and positive ones are all in the
    // file.
    for (int k = 0; k < 40; ++k)
        addFeed(QStringLiteral("Feed %1 \u00e9").arg(k), k - 20);
    ASSERT_TRUE(collection.SaveToFile());
    const QByteArray saved = test::readFileBytes(path);
    const QByteArray characters = QByteArray(saved).replace("\r\n", "");
    // Cuts the bare Base64 text into lines of the given width, each followed by lineEnd, the last
    // and possibly shorter one included.
    const auto wrapped = [&characters](int width, const QByteArray &lineEnd) {
        QByteArray text;
        for (qsizetype at = 0; at < characters.size(); at += width)
            text += characters.mid(at, width) + lineEnd;
        return text;
    };
    struct Layout {
        const char *name;
        QByteArray text;
    };
    // Widths such as 1, 3, 5, 75 and 77 split the groups of four Base64 characters over two or
    // more lines. A reader that decoded line by line would fail on them; the groups have to be put
    // together across line ends.
    for (const Layout &layout : {Layout{"as saved", saved},
                                 {"one line", characters},
                                 {"lines of 1, LF", wrapped(1, "\n")},
                                 {"lines of 3, CR", wrapped(3, "\r")},
                                 {"lines of 5, CR LF", wrapped(5, "\r\n")},
                                 {"lines of 75, CR LF", wrapped(75, "\r\n")},
                                 {"lines of 77, blank and LF", wrapped(77, " \n")},
                                 {"lines of 4, empty lines between", wrapped(4, "\r\n\r\n")},
                                 {"byte-order mark, lines of 6", "\xEF\xBB\xBF" + wrapped(6, "\n")}}) {
        ASSERT_TRUE(test::writeFileBytes(path, layout.text)) << layout.name;
        // A new collection for each layout, so feeds read from an earlier layout cannot hide a
        // failed read.
        TFeedCollection loaded;
        loaded.SetCollFileName(path);
        ASSERT_TRUE(loaded.LoadFromFile()) << layout.name;
        ASSERT_EQ(loaded.Count(), 40) << layout.name;
        for (const auto &entry : collection.Feeds())
            EXPECT_EQ(loaded.GetFeed(entry.first)->FeedAsXMLString(), entry.second->FeedAsXMLString())
                << layout.name << " " << entry.first;
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(FeedCollectionFile, ValidityTestAndByteOrderMark)
{
    EXPECT_FALSE(collection.HasSavedEncryptedCollectionFile());  // no file
    addFeed(QStringLiteral("Hay"), 5);
    ASSERT_TRUE(collection.SaveToFile());
    const QByteArray saved = test::readFileBytes(path);

    // A UTF-8 byte-order mark in front of the Base64 text must be skipped both by the validity
    // test and by the load.
    ASSERT_TRUE(test::writeFileBytes(path, "\xEF\xBB\xBF" + saved));
    EXPECT_TRUE(collection.HasSavedEncryptedCollectionFile());
    ASSERT_TRUE(collection.LoadFromFile());
    EXPECT_EQ(collection.Count(), 1);

    ASSERT_TRUE(test::writeFileBytes(path, collection.CollectionClearText().toUtf8()));
    EXPECT_FALSE(collection.HasSavedEncryptedCollectionFile());  // clear XML is not the stored form
    ASSERT_TRUE(collection.LoadFromFileClearText());             // but reads as clear text
}

TEST_F(FeedCollectionFile, FirstFeedOfANumberWins)
{
    // The second feed 7 is put into the XML by hand, because AddFeed would refuse the taken number
    // and the collection could not write such a file. It goes in just before the closing tag, so
    // it comes after "First".
    const QString second = test::sampleFeed(QStringLiteral("Second"), 7)->FeedAsXMLString();
    addFeed(QStringLiteral("First"), 7);
    QString clear = collection.CollectionClearText();
    clear.insert(clear.lastIndexOf(QStringLiteral("</FeedCollection>")), second);
    ASSERT_TRUE(test::writeFileBytes(path, TFeedCollection::EncodeCollectionFile(clear)));
    ASSERT_TRUE(collection.LoadFromFile());
    ASSERT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.GetFeed(7)->FeedName(), QStringLiteral("First"));
}

TEST_F(FeedCollectionFile, MalformedFilesGiveAMessageNamingTheFileAndLeaveTheCollection)
{
    addFeed(QStringLiteral("Kept"), 1);
    // A pending order is part of the state that a failed load must leave alone; FeedOrderPending()
    // is checked after each case below.
    collection.AddFeedOrder(QStringLiteral("1=3-11-2014 14:05"));
    const QString good = collection.CollectionClearText();
    const QString header = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    const QString secondFeed = test::sampleFeed(QStringLiteral("Second"), 2)->FeedAsXMLString();
    const QString twoFeeds = QString(good).insert(good.indexOf(QStringLiteral("</FeedCollection>")), secondFeed);
    struct Case {
        QString clearText;
        QString message;  // after "Error in <path>\r"
    } cases[] = {
        {header + QStringLiteral("<Feeds></Feeds>"), QStringLiteral("Wrong DocumentElement Feeds")},
        {QString(), QStringLiteral("Could not load feed collection xml-file")},
        // Cut inside the second feed: the first one read completely.
        {twoFeeds.left(twoFeeds.indexOf(QStringLiteral("</FeedCollection>"))) + QStringLiteral("<Feed><FeedName>x"),
         QString()},
        {twoFeeds.left(twoFeeds.indexOf(QStringLiteral("<Nutrients>"), twoFeeds.indexOf(QStringLiteral("Second")))),
         QString()},
        {QString(good).replace(QStringLiteral("<VendrelID>1<"), QStringLiteral("<VendrelID>one<")),
         QStringLiteral("Feed at line 3: 'one' is geen geldig geheel getal (element VendrelID)")},
    };
    // The same collection goes through all cases, so feed 1 and its order have to survive one
    // failed load after another.
    for (const Case &c : cases) {
        messages.records.clear();
        ASSERT_TRUE(test::writeFileBytes(path, TFeedCollection::EncodeCollectionFile(c.clearText)));
        EXPECT_FALSE(collection.LoadFromFile());
        // Nothing of a file that did not read is taken over, and nothing is lost.
        EXPECT_EQ(collection.FeedNumbers(), QList<int>{1});
        EXPECT_EQ(collection.GetFeed(1)->FeedName(), QStringLiteral("Kept"));
        EXPECT_TRUE(collection.FeedOrderPending());
        // The reason names the file; the collection shows nothing itself.
        const QString reason = collection.errorString();
        // A carriage return separates the path from the reason itself.
        EXPECT_TRUE(reason.startsWith(QStringLiteral("Error in ") + path + QLatin1Char('\r'))) << reason.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(reason.endsWith(c.message)) << reason.toStdString();
        }
        EXPECT_TRUE(messages.records.empty());
    }
    // Not Base64 at all.
    ASSERT_TRUE(test::writeFileBytes(path, QByteArray("\x01\x02\xff garbage ###")));
    EXPECT_FALSE(collection.HasSavedEncryptedCollectionFile());
    EXPECT_FALSE(collection.LoadFromFile());
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_TRUE(collection.errorString().startsWith(QStringLiteral("Error in ") + path));
    EXPECT_TRUE(messages.records.empty());
    // A load that works forgets the last reason.
    ASSERT_TRUE(test::writeFileBytes(path, TFeedCollection::EncodeCollectionFile(good)));
    EXPECT_TRUE(collection.LoadFromFile());
    EXPECT_TRUE(collection.errorString().isEmpty());
}

// A read-only collection (the shipped one, read where it lies) is never written, and that
// is nothing to tell.
TEST_F(FeedCollectionFile, AReadOnlyCollectionIsNotWrittenAndGivesNoReason)
{
    addFeed(QStringLiteral("Hay"), 1);
    collection.SetFileReadOnly(true);
    // False here means only that nothing was written. The empty error string tells this apart from
    // a failed save, and SaveFeedCollection below accordingly reports success.
    EXPECT_FALSE(collection.SaveToFile());
    EXPECT_TRUE(collection.errorString().isEmpty());
    EXPECT_TRUE(SaveFeedCollection(collection));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(FeedCollectionFile, AFileThatDidNotReadIsNeverSavedOver)
{
    addFeed(QStringLiteral("Hay"), 1);
    addFeed(QStringLiteral("Oats"), 2);
    const QString clear = collection.CollectionClearText();
    // The second feed cut short: the whole file must survive the next save.
    const QByteArray broken = TFeedCollection::EncodeCollectionFile(clear.left(clear.indexOf(QStringLiteral("Oats"))));
    ASSERT_TRUE(test::writeFileBytes(path, broken));

    TFeedCollection started;
    started.SetCollFileName(path);
    EXPECT_FALSE(started.LoadFromFile());
    EXPECT_EQ(started.Count(), 0);
    EXPECT_TRUE(started.CollFileLoadFailed());
    // Something worth saving now exists in memory. Writing it would replace the damaged file, from
    // which feed 1 might still be recovered, by a file with feed 3 alone.
    started.AddFeed(3, FeedPtr(test::sampleFeed(QStringLiteral("Downloaded"), 3)));
    messages.records.clear();
    EXPECT_FALSE(started.SaveToFile());
    EXPECT_EQ(test::readFileBytes(path), broken);
    // Where the plain save gives just false, the wrapper also hands on the reason, and it has to
    // be the same text as the collection's own errorString().
    const Outcome saved = SaveFeedCollection(started);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith(QStringLiteral("Error in ") + path + QLatin1Char('\r')))
        << saved.error().toStdString();
    EXPECT_TRUE(saved.error().contains(QStringLiteral("kon niet gelezen worden"))) << saved.error().toStdString();
    EXPECT_EQ(started.errorString(), saved.error());
    EXPECT_TRUE(messages.records.empty());

    // Once the file reads again, or is gone, saving is allowed.
    ASSERT_TRUE(collection.SaveToFile());
    // The other collection has repaired the file. This load lifts the block on saving and replaces
    // the contents, so feed 3, which was never saved, is gone.
    EXPECT_TRUE(started.LoadFromFile());
    EXPECT_FALSE(started.CollFileLoadFailed());
    EXPECT_EQ(started.FeedNumbers(), (QList<int>{1, 2}));
    EXPECT_TRUE(started.SaveToFile());

    ASSERT_TRUE(test::writeFileBytes(path, broken));
    EXPECT_FALSE(started.LoadFromFile());
    // The last load failed, yet with the file gone there is nothing left to protect. The save goes
    // through without a new load and writes feeds 1 and 2, which the failed load left in memory.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(started.SaveToFile());
    EXPECT_TRUE(started.LoadFromFile());
    EXPECT_EQ(started.FeedNumbers(), (QList<int>{1, 2}));
}

TEST_F(FeedCollectionFile, AClearTextThatDidNotReadAddsNothing)
{
    addFeed(QStringLiteral("Hay"), 1);
    const QString clear = test::sampleFeed(QStringLiteral("Oats"), 2)->FeedAsXMLString();
    // The text holds feed 2 complete and then a feed that is cut off. Feed 2 must not be added
    // from it, although it could be read.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FeedCollection>\r\n") + clear +
                         QStringLiteral("<Feed><FeedName>cut");
    EXPECT_FALSE(collection.LoadFromClearText(text, QStringLiteral("text")));
    EXPECT_EQ(collection.FeedNumbers(), QList<int>{1});
    // The same text without the cut feed and properly closed. Feed 2 now joins feed 1: loading
    // from clear text adds to the collection, while LoadFromFile replaces it.
    EXPECT_TRUE(collection.LoadFromClearText(text.left(text.lastIndexOf(QStringLiteral("<Feed>"))) +
                                                 QStringLiteral("</FeedCollection>"),
                                             QStringLiteral("text")));
    EXPECT_EQ(collection.FeedNumbers(), (QList<int>{1, 2}));
}

TEST_F(FeedCollectionFile, EveryUpdateTimeSavesInAFormTheNextLoadReads)
{
    // Each case pairs the time set on a feed with the time expected after a save and load. QDate
    // takes the year 99 literally, so reading it back as 1999 would fail. An invalid time, a year
    // of five digits and a negative year must not make the file unreadable.
    const struct {
        QDateTime updated;
        QDateTime loaded;
    } cases[] = {
        {QDateTime(QDate(99, 1, 1), QTime(10, 0)), QDateTime(QDate(99, 1, 1), QTime(10, 0))},
        {QDateTime(QDate(1, 12, 31), QTime(23, 59)), QDateTime(QDate(1, 12, 31), QTime(23, 59))},
        {QDateTime(QDate(999, 6, 15), QTime(0, 0)), QDateTime(QDate(999, 6, 15), QTime(0, 0))},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59)), QDateTime(QDate(9999, 12, 31), QTime(23, 59))},
        // No stored text holds these: they come back as the date-time 0.
        {QDateTime(), ZeroDateTime()},
        {QDateTime(QDate(12000, 1, 1), QTime(0, 0)), ZeroDateTime()},
        {QDateTime(QDate(-5, 1, 1), QTime(0, 0)), ZeroDateTime()},
    };
    int number = 0;
    for (const auto &c : cases) {
        ++number;
        FeedPtr feed(test::sampleFeed(QStringLiteral("Feed %1").arg(number), number));
        feed->SetLastUpDated(c.updated);
        collection.AddFeed(number, feed);
    }
    // An ordinary feed after the unusual dates shows that the read goes on past them; the count
    // below is therefore the seven cases plus one.
    addFeed(QStringLiteral("Last"), 1000);
    ASSERT_TRUE(collection.SaveToFile());

    TFeedCollection loaded;
    loaded.SetCollFileName(path);
    ASSERT_TRUE(loaded.LoadFromFile()) << messages.texts().join('|').toStdString();
    ASSERT_EQ(loaded.Count(), number + 1);
    // Counting starts again so that each case meets the feed saved under its own number.
    number = 0;
    for (const auto &c : cases) {
        ++number;
        ASSERT_TRUE(loaded.HasFeed(number));
        EXPECT_EQ(loaded.GetFeed(number)->LastUpDated(), c.loaded) << number;
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST(FeedCollection, RemovedOrClearedFeedsStayValidWhereTheyAreHeld)
{
    TFeedCollection collection;
    collection.AddFeed(1, FeedPtr(test::sampleFeed(QStringLiteral("Hay"), 1)));
    collection.AddFeed(2, FeedPtr(test::sampleFeed(QStringLiteral("Oats"), 2)));
    // The collection shares its feeds with whoever asked for them, so both pointers have to
    // outlast the removal and the clearing below.
    const FeedPtr held = collection.GetFeed(1);
    const FeedPtr other = collection.GetFeed(QStringLiteral("Oats"));

    EXPECT_FALSE(collection.AddFeed(1, FeedPtr(test::sampleFeed(QStringLiteral("Other"), 1))));
    EXPECT_EQ(collection.GetFeed(1), held);  // the stored feed stays
    collection.Removefeed(1);
    // Once feed 1 is removed its number is free again, so the same call that was refused above now
    // succeeds.
    EXPECT_TRUE(collection.AddFeed(1, FeedPtr(test::sampleFeed(QStringLiteral("Replacement"), 1))));
    collection.Clear();
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_EQ(held->FeedName(), QStringLiteral("Hay"));
    EXPECT_EQ(other->FeedName(), QStringLiteral("Oats"));
    EXPECT_DOUBLE_EQ(held->NutrientValue(QStringLiteral("Calcium")), 4.5);
}

TEST(FeedCollection, LookupsNamesAndNumbers)
{
    TFeedCollection collection;
    EXPECT_EQ(collection.GetFirstFreeUserFeedID(), -1);
    for (const auto &[name, number] : std::initializer_list<std::pair<const char *, int>>{
             {"Hay", 123}, {"Oats", -5}, {"Hay", 1234567}, {"Bran", -7}})
        collection.AddFeed(number, FeedPtr(test::sampleFeed(QString::fromLatin1(name), number)));

    // Two feeds are called "Hay"; the one with the lowest number, 123, is found. The next line
    // shows that names are compared with regard to case.
    EXPECT_EQ(collection.GetFeed(QStringLiteral("Hay"))->VendrelID(), 123);
    EXPECT_EQ(collection.GetFeed(QStringLiteral("hay")), nullptr);
    EXPECT_TRUE(collection.HasFeed(QStringLiteral("Bran")));
    EXPECT_FALSE(collection.HasFeed(99));
    EXPECT_EQ(collection.GetFeedCopy(99), nullptr);
    EXPECT_EQ(collection.GetFeedCopy(-5)->FeedName(), QStringLiteral("Oats"));

    // The old entry must disappear: both list methods replace the contents of the list they are
    // given.
    QStringList names = {QStringLiteral("stale")};
    collection.GetFeedNameList(names);
    // Names follow the numbers -7, -5, 123 and 1234567, and a name used twice is listed twice.
    EXPECT_EQ(names, (QStringList{"Bran", "Oats", "Hay", "Hay"}));
    QStringList ids = {QStringLiteral("stale")};
    collection.GetFeedIDList(ids);
    // Each entry has a minus sign or a zero in front and then at least six digits, so 1234567
    // becomes eight characters. The order is that of the texts, not of the numbers: "-000005"
    // comes before "-000007".
    EXPECT_EQ(ids, (QStringList{"-000005", "-000007", "0000123", "01234567"}));

    // The free number is one below the lowest in use, and at most -1: from 5, -2 and -7 follows
    // -8, although -1 is free. Below INT_MIN there is no further int, so then the highest unused
    // negative number is taken: with INT_MIN, -1 and -2 in use that is -3, and with -1 and -3 in
    // use the gap at -2.
    const struct {
        QList<int> keys;
        int expected;
    } cases[] = {{{12, 40}, -1},
                 {{12, -3}, -4},
                 {{5, -2, -7}, -8},
                 {{-1}, -2},
                 {{INT_MIN}, -1},
                 {{INT_MIN, -1, -2, 7}, -3},
                 {{INT_MIN, INT_MIN + 1, -1, -3}, -2}};
    for (const auto &c : cases) {
        TFeedCollection keys;
        for (int key : c.keys)
            keys.AddFeed(key, std::make_shared<TFeed>());
        EXPECT_EQ(keys.GetFirstFreeUserFeedID(), c.expected);
    }
}

TEST(FeedCollection, GlobalCollectionIsCreatedOnce)
{
    // The collection belongs to the whole process and may be left from another test; the reset at
    // the end keeps this one from being left to the next.
    ResetGlobalFeedCollection();
    EXPECT_EQ(GlobalFeedCollection(), nullptr);
    TFeedCollection &created = EnsureGlobalFeedCollection();
    EXPECT_EQ(&EnsureGlobalFeedCollection(), &created);
    EXPECT_EQ(GlobalFeedCollection(), &created);
    ResetGlobalFeedCollection();
}

TEST_F(FeedCollectionFile, NutrientValuesReadAsTextToFloatReadsThem)
{
    // Well-formed numbers, with a point or a comma, stand beside texts that are no number, an
    // empty one and one of 45 digits. None of them may stop the load, and each must give exactly
    // what TextToFloat gives for the same text.
    const char *values[] = {
        "12.345", "-0,5",  "7", "12.", ".25", "1e3",   "+2",
        " 3",     "1.2.3", "",  "-",   "x",   "1,5,0", "123456789012345678901234567890123456789012345"};
    QString clear = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FeedCollection>\r\n");
    // The index serves as the feed's number, so the check below can fetch the feed belonging to
    // each value.
    for (int i = 0; i < int(std::size(values)); ++i)
        clear += QStringLiteral("<Feed><BrandID>1</BrandID><Origin>1</Origin><VendrelID>%1</VendrelID><Nutrients>"
                                "<Nutrient Name=\"Zinc\" Value=\"%2\" Source=\"Analysed\"/></Nutrients></Feed>\r\n")
                     .arg(i)
                     .arg(QString::fromLatin1(values[i]));
    clear += QStringLiteral("</FeedCollection>\r\n");
    ASSERT_TRUE(test::writeFileBytes(path, TFeedCollection::EncodeCollectionFile(clear)));
    ASSERT_TRUE(collection.LoadFromFile());
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(collection.GetFeed(i)->NutrientValue(QStringLiteral("Zinc")),
                  TextToFloat(QString::fromLatin1(values[i])))
            << values[i];
}

TEST_F(FeedCollectionFile, FilesLargerThanTheReadingWindowReadWholeAndPlaceTheirFaults)
{
    for (int number = 1; number <= 3000; ++number)
        addFeed(QStringLiteral("Feed %1").arg(number), number);
    ASSERT_TRUE(collection.SaveToFile());
    const QString clear = collection.CollectionClearText();
    // Makes sure the text stays larger than the reading window; with a smaller file the test would
    // pass without crossing it.
    ASSERT_GT(clear.size(), 2 * 1024 * 1024);

    TFeedCollection loaded;
    loaded.SetCollFileName(path);
    ASSERT_TRUE(loaded.LoadFromFile());
    EXPECT_EQ(loaded.CollectionClearText(), clear);

    // A fault far into the file: the message gives the line of its feed.
    const qsizetype at = clear.indexOf(QStringLiteral("<VendrelID>2850<"));
    ASSERT_GT(at, 0);
    const qsizetype feedStart = clear.lastIndexOf(QStringLiteral("<Feed>"), at);
    // The line ends before the feed's opening tag are counted, plus one because lines are numbered
    // from 1. The message names the line where the feed begins, not the line of the faulty
    // element.
    const qsizetype line = clear.left(feedStart).count(QLatin1Char('\n')) + 1;
    // The 16 characters replaced are the opening tag (11), the number (4) and the next angle
    // bracket. The replacement is as long, so nothing else in the text moves.
    const QString broken = QString(clear).replace(at, 16, QStringLiteral("<VendrelID>x850<"));
    ASSERT_TRUE(test::writeFileBytes(path, TFeedCollection::EncodeCollectionFile(broken)));
    messages.records.clear();
    EXPECT_FALSE(loaded.LoadFromFile());
    EXPECT_TRUE(loaded.errorString().endsWith(
        QStringLiteral("Feed at line %1: 'x850' is geen geldig geheel getal (element VendrelID)").arg(line)))
        << loaded.errorString().toStdString();
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(loaded.Count(), 3000);

    // Cut anywhere: never a part of it.
    const QByteArray file = TFeedCollection::EncodeCollectionFile(clear);
    // The cuts fall near the start, inside the file and close to its end. The last takes off 40
    // characters, more than the closing tag needs, so nearly all the feeds are still there and the
    // load must fail all the same.
    for (const qsizetype cut : {qsizetype(100), file.size() / 3, file.size() / 2 + 1, file.size() - 40}) {
        ASSERT_TRUE(test::writeFileBytes(path, file.left(cut)));
        EXPECT_FALSE(loaded.LoadFromFile()) << cut;
        EXPECT_EQ(loaded.Count(), 3000);
    }
}

// A read on a thread of its own ends as a read at once does, for a file that reads and for
// files that do not: the same feeds, the same reason, the same memory of a failed file.
TEST_F(FeedCollectionFile, AReadOnItsOwnThreadEndsAsAReadAtOnce)
{
    for (int number = 1; number <= 40; ++number)
        addFeed(QStringLiteral("Feed %1").arg(number), number);
    const QString good = collection.CollectionClearText();
    const QByteArray files[] = {
        TFeedCollection::EncodeCollectionFile(good),
        TFeedCollection::EncodeCollectionFile(good.left(good.indexOf(QStringLiteral("Feed 30")))),  // cut short
        QByteArray("\x01\x02\xff garbage ###"),
    };
    for (const QByteArray &file : files) {
        ASSERT_TRUE(test::writeFileBytes(path, file));
        TFeedCollection atOnce;
        TFeedCollection onThread;
        // Both collections start out alike, with a feed that is not in the file. A good read must
        // drop it and a failed one keep it, so comparing the feed numbers shows whether both ways
        // treat the old contents the same.
        for (TFeedCollection *c : {&atOnce, &onThread}) {
            c->SetCollFileName(path);
            c->AddFeed(-1, FeedPtr(test::sampleFeed(QStringLiteral("Own"), -1)));
        }
        const bool loaded = atOnce.LoadFromFile();
        onThread.BeginLoadFromFile();
        // A read stays pending until FinishLoadFromFile() has taken it over, even if the thread is
        // done sooner; otherwise this check would depend on timing.
        EXPECT_TRUE(onThread.LoadPending());
        EXPECT_EQ(onThread.FinishLoadFromFile(), loaded);
        EXPECT_FALSE(onThread.LoadPending());
        EXPECT_EQ(onThread.FinishLoadFromFile(), loaded);  // the last read's result, once more
        EXPECT_EQ(onThread.FeedNumbers(), atOnce.FeedNumbers());
        EXPECT_EQ(onThread.errorString(), atOnce.errorString());
        EXPECT_EQ(onThread.CollFileLoadFailed(), atOnce.CollFileLoadFailed());
        if (loaded) {
            EXPECT_EQ(onThread.CollectionClearText(), good);
        }
    }
    EXPECT_TRUE(messages.records.empty());
}

// Nobody sees the process-wide collection half read: asking for it waits for the read and
// gives it whole. A collection that goes while its file is read waits for the thread.
TEST_F(FeedCollectionFile, TheProcessWideCollectionIsGivenOutOnlyWhenItsReadIsDone)
{
    for (int number = 1; number <= 200; ++number)
        addFeed(QStringLiteral("Feed %1").arg(number), number);
    ASSERT_TRUE(collection.SaveToFile());

    ResetGlobalFeedCollection();
    TFeedCollection &global = EnsureGlobalFeedCollection();
    global.SetCollFileName(path);
    global.BeginLoadFromFile();
    // No call to FinishLoadFromFile() comes first: asking for the collection has to finish the
    // read itself, which is why it is no longer pending below.
    TFeedCollection *asked = GlobalFeedCollection();
    ASSERT_EQ(asked, &global);
    EXPECT_FALSE(global.LoadPending());
    EXPECT_EQ(asked->Count(), 200);
    EXPECT_TRUE(global.FinishLoadFromFile());

    // EnsureGlobalFeedCollection() must wait in the same way, so the count in the next line
    // already covers the whole file.
    EnsureGlobalFeedCollection().BeginLoadFromFile();
    EXPECT_EQ(EnsureGlobalFeedCollection().Count(), 200);
    EnsureGlobalFeedCollection().BeginLoadFromFile();
    ResetGlobalFeedCollection();  // while the thread reads
    EXPECT_EQ(GlobalFeedCollection(), nullptr);
}

// A process that can have no more threads (here: no room left for a thread's stack) still
// reads its collection: at once, and taken as from a thread.
TEST_F(FeedCollectionFile, WithoutAThreadToBeHadTheFileIsReadAtOnce)
{
    for (int number = 1; number <= 20; ++number)
        addFeed(QStringLiteral("Feed %1").arg(number), number);
    ASSERT_TRUE(collection.SaveToFile());
    QByteArray report;
    // The function's return value arrives in report, so the outcome of the read and the number of
    // feeds are checked together as one text.
    test::reportUnderFileSizeLimit(
        [this] {
            // The address space is held to what the process has mapped and a little more: a
            // new thread's stack does not fit.
            QFile status(QStringLiteral("/proc/self/status"));
            // Stays 0 if the status file cannot be read or has no VmSize line. The function then
            // answers "no limit" and the test fails, rather than passing without having held back
            // a thread.
            rlim_t mapped = 0;
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("VmSize:"))
                        mapped = rlim_t(line.mid(7).trimmed().split(' ').value(0).toLongLong()) * 1024;
            TFeedCollection reading;
            reading.SetCollFileName(path);
            // The 4 MiB on top of what is mapped must still be enough for reading the 20 feeds
            // without a thread. The hard limit is lowered too, and a process without privileges
            // cannot raise it again.
            const rlimit limit{mapped + (4 << 20), mapped + (4 << 20)};
            if (mapped == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                return QByteArray("no limit");
            // With no thread to be had, the caller still uses the same pair of calls and need not
            // know that the file was read at once.
            reading.BeginLoadFromFile();
            const bool loaded = reading.FinishLoadFromFile();
            return QByteArray(loaded ? "loaded " : "failed ") + QByteArray::number(reading.Count());
        },
        &report);
    EXPECT_EQ(report, QByteArray("loaded 20"));
}
