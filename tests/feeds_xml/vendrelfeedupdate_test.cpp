/*
 * Tests how feeds are fetched from the server into a local collection, with a fake web service in
 * place of the real one. A run reads an order list, compares each entry's time with the stored
 * feed, requests what is missing or older, and merges each reply into the collection. Helper
 * functions build the list and the replies in the shape the update reads, and the fixture records
 * which feed numbers are requested. Later tests cover lists that lead to no download, the writing
 * of the order file, template numbers, and replies that must leave a feed untouched.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "feeds_xml/vendrelfeedupdate.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/vendrelfeedio.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"
#include "support/recordingprogress.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/urltoken.h"

using namespace havrion;

namespace {

using test::RecordingProgress;

// Serves both as the time in the order entries and as the text expected back in the order file, so
// it has to survive the run unchanged.
const QString ServerTime = QStringLiteral("3-11-2014 14:05");

// The "Feed" document the server sends: a template number in place of the template, no brand.
QString serverFeedDocument(const QString &name, int number, const QString &templateId)
{
    QString xml = test::sampleFeed(name, number)->FeedAsXMLString();
    // The pattern [^<]* cannot run past the next tag, so only this element is swapped. Without a
    // match the document would go out with no TemplateID.
    xml.replace(QRegularExpression(QStringLiteral("<FeedTemplate>[^<]*</FeedTemplate>")),
                QStringLiteral("<TemplateID>") + templateId + QStringLiteral("</TemplateID>"));
    xml.remove(QRegularExpression(QStringLiteral("<Brand>[^<]*</Brand>")));
    return xml;
}

// The inner document travels as Base64 text, so its own tags do not mix with those of the reply.
// The name is put in unescaped, both as attribute and at the end of the url, so it must hold no
// XML characters.
QByteArray feedReply(const QString &name, const QString &content)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<feed name=\"%1\" description=\"Feed description missing\" url=\"http://feeds.example/%1\" "
                          "brand_id=\"\"><content>\n  %2\n</content></feed>")
        .arg(name, EncodeBase64Text(content))
        .toUtf8();
}

// Number 11 gives name F11 and vendrel_id 11, since the first arg call fills both %1 places. The
// chained calls work because neither the number nor the time contains a percent sign that a later
// call could take for a place marker.
QByteArray orderEntry(int number, const QString &time, int status)
{
    return QStringLiteral(
               "<feed><name>F%1</name><vendrel_id>%1</vendrel_id><time>%2</time><status code=\"%3\"/></feed>")
        .arg(number)
        .arg(time)
        .arg(status)
        .toUtf8();
}

// Each test gets a fresh instance, so the collection, the prepared replies and the recorded
// requests start empty. The member "use" is built from "web" and therefore has to be declared
// after it.
class VendrelFeedUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::shippedVocabulary();
        http.setTimeout(5000);
        // The ordered feed's number travels inside the token of the address.
        web.setResponder([this](const test::FakeWebService::Request &r) -> std::optional<test::FakeWebService::Reply> {
            // Only single feed downloads are answered here; the order list comes from the reply
            // each test sets for its own path.
            const QString prefix = QStringLiteral("/feed/userget/");
            if (!r.path.startsWith(prefix))
                return std::nullopt;
            const QString token = r.path.mid(prefix.size()).remove(QLatin1Char('/'));
            // The first three characters of the unscrambled text are dropped and the number is
            // what follows the first colon: "xyzab:13" becomes "ab:13" and then 13. Text without a
            // colon gives 0.
            const QString text = test::UnscrambleToken(token, webServiceSettings().key23).mid(3);
            const int number = text.section(QLatin1Char(':'), 1).toInt();
            // Recorded before the reply is chosen, so requests that fail are counted too, in the
            // order they arrive.
            asked << number;
            return feedReplies.value(number, {404, "no such feed"});
        });
    }

    // Replaces the sample's 2024 time with the given one, which decides whether the update orders
    // the feed. The returned pointer lets a test check that the very same object is still stored
    // afterwards.
    FeedPtr storedFeed(int number, const QDateTime &updated)
    {
        FeedPtr feed(test::sampleFeed(QStringLiteral("Stored %1").arg(number), number).release());
        feed->SetLastUpDated(updated);
        collection.AddFeed(number, feed);
        return feed;
    }

    test::ScriptedMessages messages;
    RecordingProgress progress;
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    HttpClient http;
    TFeedCollection collection;
    QMap<int, test::FakeWebService::Reply> feedReplies;
    QList<int> asked;
};

// Covers each outcome of one list in a single run: up to date, older, withdrawn, unknown, and
// three kinds of failed download.
TEST_F(VendrelFeedUpdateTest, OrdersRemovalsAndDownloads)
{
    const QDateTime serverTime = DecodeServerDateTime(ServerTime);
    storedFeed(10, serverTime);                                   // same version: not ordered
    storedFeed(11, serverTime.addSecs(-60));                      // one minute older: ordered
    storedFeed(12, serverTime);                                   // gone on the server
    const FeedPtr kept = storedFeed(13, serverTime.addDays(-3));  // ordered, its request fails
    // Code 404 removes a stored feed (12) and is passed over for an unknown one (14). Code 0 on
    // entry 13 still leads to an order, because the stored copy is three days older.
    web.setReply(QStringLiteral("/feed/userlist/*"),
                 {200, "<orders>" + orderEntry(10, ServerTime, 200) + orderEntry(11, ServerTime, 200) +
                           orderEntry(12, ServerTime, 404) + orderEntry(13, ServerTime, 0) +
                           orderEntry(14, ServerTime, 404) + orderEntry(20, ServerTime, 200) +
                           orderEntry(21, ServerTime, 200) + orderEntry(22, ServerTime, 200) + "</orders>"});
    // The inner document is named "x" while the reply says "Hay 11"; the checks below expect the
    // reply's name to win.
    feedReplies[11] = {
        200, feedReply(QStringLiteral("Hay 11"), serverFeedDocument(QStringLiteral("x"), 11, QStringLiteral("100")))};
    feedReplies[13] = {500, "server fault"};
    feedReplies[20] = {
        200, feedReply(QStringLiteral("Hay 20"), serverFeedDocument(QStringLiteral("y"), 20, QStringLiteral("111")))};
    feedReplies[21] = {200, "<reply><error>withdrawn</error></reply>"};
    // This reply decodes properly, but its root element is not a feed, so number 22 must not enter
    // the collection.
    feedReplies[22] = {200, feedReply(QStringLiteral("Hay 22"), QStringLiteral("<NotAFeed/>"))};
    const FeedPtr before21 = storedFeed(21, serverTime.addDays(-1));

    TVendrelFeedUpdate update(collection, http, 4711);
    update.DownloadAuthorizedVendrelFeeds();

    // The failure of 13 does not stop the run: the three orders after it are still requested.
    EXPECT_EQ(asked, (QList<int>{11, 13, 20, 21, 22}));
    EXPECT_TRUE(update.VendrelUpdateDone);
    EXPECT_TRUE(update.ForceNewGuarantyFeedlist);
    // Only 11 and 20 are stored, yet the update counts as done.
    EXPECT_EQ(update.StoredFeeds, 2);
    EXPECT_FALSE(collection.HasFeed(12));
    EXPECT_FALSE(collection.HasFeed(14));
    EXPECT_FALSE(collection.HasFeed(22));
    EXPECT_EQ(collection.GetFeed(13), kept);      // a failed request keeps the stored feed
    EXPECT_EQ(collection.GetFeed(21), before21);  // so does an error reply
    // Orders that failed do not stay pending in memory, although the order file checked below
    // still lists all five.
    EXPECT_FALSE(collection.FeedOrderPending());

    const FeedPtr hay11 = collection.GetFeed(11);
    ASSERT_TRUE(hay11);
    EXPECT_EQ(hay11->FeedName(), QStringLiteral("Hay 11"));
    // The sample feed carries the text "Early cut", which must not reach the stored feed.
    EXPECT_EQ(hay11->UserText(), QString());
    EXPECT_EQ(hay11->FeedUrl(), QStringLiteral("http://feeds.example/Hay 11"));
    EXPECT_EQ(hay11->FeedTemplate(), TFeedTemplate::TemplateFeed_HayEarlyCut);
    EXPECT_EQ(hay11->BrandName(), MyFeedBrand);
    // The order's time counts here, not the sample's own time in 2024.
    EXPECT_EQ(hay11->LastUpDated(), serverTime);
    EXPECT_EQ(hay11->VendrelID(), 11);
    EXPECT_DOUBLE_EQ(hay11->NutrientValue(QStringLiteral("Calcium")), 4.5);
    ASSERT_TRUE(collection.GetFeed(20));
    EXPECT_EQ(collection.GetFeed(20)->FeedTemplate(), TFeedTemplate::TemplateFeed_NotTemplate);

    // The problems of the run are kept, in order, for the caller to tell; nothing is shown.
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join('|').toStdString();
    // The position in "feed 1" counts from zero (13 comes second, after 11), whereas the progress
    // steps count from one.
    const QString shown = update.Errors.join(QLatin1Char('\r'));
    EXPECT_TRUE(shown.contains(
        QStringLiteral("Error encountered during GET: Could not download feed 1, VendrelID = 13, for User 4711\r")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Error encountered. Download of feed terminated (VendrelID = 21)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("tempfeed.xml is not a valid Feed-file")));

    EXPECT_EQ(progress.calls,
              (QStringList{QStringLiteral("start Controleren op nieuwe of bijgewerkte voeders op server 0"),
                           QStringLiteral("start Voer verkregen van server 5"), QStringLiteral("step Downloaden 1/5"),
                           QStringLiteral("step Downloaden 2/5"), QStringLiteral("step Downloaden 3/5"),
                           QStringLiteral("step Downloaden 4/5"), QStringLiteral("step Downloaden 5/5"),
                           QStringLiteral("finish")}));
    const QString orders = QString::fromLatin1(test::readFileBytes(update.FeedOrderFileName()));
    EXPECT_EQ(orders, QStringLiteral("11=%1\r\n13=%1\r\n20=%1\r\n21=%1\r\n22=%1\r\n").arg(ServerTime));
    EXPECT_TRUE(test::readFileBytes(update.FeedListFileName()).contains("<vendrel_id>14</vendrel_id>"));
}

// Whatever the list holds, no feed is requested and the one stored feed stays. A blank reply is no
// error, but a broken document is.
TEST_F(VendrelFeedUpdateTest, NothingPendingAndUnusableLists)
{
    storedFeed(10, DecodeServerDateTime(ServerTime));
    const struct {
        test::FakeWebService::Reply list;
        QStringList shown;
    } cases[] = {
        {{200, "<orders>" + orderEntry(10, ServerTime, 200) + "</orders>"}, {}},
        {{200, "  "}, {}},
        {{200, "<orders><feed>"}, {QStringLiteral("No feed document received")}},
        {{404, "gone"},
         {QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!\rFoutmelding: No feedorder "
                         "received for user")}},
        // An entry whose time does not read is left out; the others count.
        {{200, "<orders>" + orderEntry(30, QStringLiteral("2014-11-03"), 200) + "</orders>"},
         {QStringLiteral("'2014-11-03' is geen geldige datum en tijd van de server")}},
        // A year no server feed can carry: a feed stored with it would not read back.
        {{200, "<orders>" + orderEntry(31, QStringLiteral("01-01-0099 10:00"), 200) + "</orders>"},
         {QStringLiteral("'01-01-0099 10:00' is geen geldige datum en tijd van de server")}},
    };
    for (const auto &c : cases) {
        messages.records.clear();
        progress.calls.clear();
        web.setReply(QStringLiteral("/feed/userlist/*"), c.list);
        TVendrelFeedUpdate update(collection, http, 4711);
        // Set beforehand so that the check below proves the run itself clears the flag.
        update.VendrelUpdateDone = true;
        update.DownloadAuthorizedVendrelFeeds();
        EXPECT_FALSE(update.VendrelUpdateDone) << c.list.body.constData();
        EXPECT_EQ(update.Errors, c.shown) << c.list.body.constData();
        EXPECT_TRUE(messages.records.empty());
        EXPECT_TRUE(progress.calls.contains(QStringLiteral("step Geen nieuwe of bijgewerkte voeders")));
        EXPECT_EQ(collection.Count(), 1);
    }
    EXPECT_TRUE(asked.isEmpty());
}

// Three orders with one write error show that the file is written after the whole list is read; a
// write per entry would report three errors.
TEST_F(VendrelFeedUpdateTest, TheOrderListIsWrittenOnceForTheWholeList)
{
    QByteArray list = "<orders>";
    for (int number = 40; number < 43; ++number)
        list += orderEntry(number, ServerTime, 200);
    web.setReply(QStringLiteral("/feed/userlist/*"), {200, list + "</orders>"});
    TVendrelFeedUpdate update(collection, http, 4711);
    // A folder in the way of the order file: every write of it fails and says so. The folder
    // goes again with the test, so that later tests write the order file.
    struct FolderInTheWay {
        QString path;
        ~FolderInTheWay() { QDir(path).removeRecursively(); }
    } inTheWay{update.FeedOrderFileName()};
    // An earlier test may have left an order file here, and mkpath cannot make a folder where a
    // file of that name exists.
    QFile::remove(inTheWay.path);
    ASSERT_TRUE(QDir().mkpath(inTheWay.path));
    // Succeeds in spite of the failed write, as the orders are kept in memory as well.
    ASSERT_TRUE(update.MakeFeedOrdersFromVendrel());
    EXPECT_EQ(collection.FeedOrderList.size(), 3);
    EXPECT_EQ(update.Errors.filter(QStringLiteral("niet schrijven")).size(), 1)
        << update.Errors.join('|').toStdString();
}

// Numbers without a template, such as 99 and 111, and text that is empty or not a number all give
// TemplateFeed_NotTemplate.
TEST(VendrelFeedReply, TemplateIDs)
{
    const std::pair<const char *, TFeedTemplate> cases[] = {
        {"100", TFeedTemplate::TemplateFeed_HayEarlyCut},     {"110", TFeedTemplate::TemplateFeed_AlfAlfa},
        {"104", TFeedTemplate::TemplateFeed_HaylageEarlyCut}, {"111", TFeedTemplate::TemplateFeed_NotTemplate},
        {"99", TFeedTemplate::TemplateFeed_NotTemplate},      {"", TFeedTemplate::TemplateFeed_NotTemplate},
        {"x", TFeedTemplate::TemplateFeed_NotTemplate}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(TemplateIDToFeedTemplate(QString::fromLatin1(text)), expected) << text;
}

TEST(VendrelFeedReply, RefusedRepliesLeaveTheFeedAsItWas)
{
    test::shippedVocabulary();
    // Well formed and complete but for one integer element, so a loader that changed the feed
    // while reading would be caught by this reply.
    const QString noBrandId = serverFeedDocument(QStringLiteral("z"), 5, QStringLiteral("100"))
                                  .replace(QRegularExpression(QStringLiteral("<BrandID>[^<]*</BrandID>")), QString());
    const QByteArray replies[] = {
        "<x><error>no</error></x>",
        "not xml",
        "<feed name=\"a\"/>",                                                // no content
        feedReply(QStringLiteral("a"), QStringLiteral("<Feed><FeedName>")),  // broken inner document
        feedReply(QStringLiteral("a"), noBrandId),                           // an integer element missing
    };
    for (const QByteArray &reply : replies) {
        // A new feed for each reply keeps one case from hiding damage done by another. The name
        // "Mine" occurs in none of the replies, so a partly applied one would show.
        auto feed = test::sampleFeed(QStringLiteral("Mine"), 5);
        const Outcome read = LoadfromVendrelFeed(*feed, QString::fromUtf8(reply));
        EXPECT_FALSE(read) << reply.constData();
        EXPECT_FALSE(read.error().isEmpty());
        EXPECT_EQ(feed->FeedName(), QStringLiteral("Mine"));
        EXPECT_DOUBLE_EQ(feed->NutrientValue(QStringLiteral("Energy")), 9.207);
    }
}

}  // namespace
