/*
 * Runs the web service functions against a fake server in the same process and checks what they
 * send, return and store. A test first registers replies by path pattern, then calls a function
 * with the fixture's HttpClient, then looks at the reply, the recorded requests or a file on disk.
 * Settings are shared state: tests copy them, change a field and set them back as a whole, and
 * time and size limits reach the client through ApplyWebServiceSettings. The version file parser
 * is tested on plain strings, without the fixture.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "support/fakewebservice.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The production root points at the stand-in for the length of a test.
class WebServiceTest : public ::testing::Test {
protected:
    // Milliseconds. This is long enough for the local replies; TimeoutComesFromTheSettings
    // replaces it with 1000.
    void SetUp() override { http.setTimeout(5000); }

    // A file that cannot be opened yields a marker text instead of an empty array, so a lost file
    // differs from both the old content and the new body in a comparison.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    test::FakeWebService web;
    // Must stay declared after web: members are constructed in order and destroyed in reverse, so
    // the server exists for as long as this object refers to it.
    test::UseFakeWebService use{web};
    HttpClient http;
};

TEST_F(WebServiceTest, ProbeIsOnlineOnlyWhenTheCatalogueAnswers)
{
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
    EXPECT_TRUE(ProbeWebService(http));
    // A later reply for the same path takes the place of the earlier one.
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {404, "gone"});
    EXPECT_FALSE(ProbeWebService(http));

    // The third case has no HTTP answer at all, unlike the 404 above. The new root is used by the
    // next probe without a call to ApplyWebServiceSettings.
    WebServiceSettings s = webServiceSettings();
    s.productionRoot = QStringLiteral("http://127.0.0.1:%1/").arg(test::FakeWebService::closedPort());
    setWebServiceSettings(s);
    EXPECT_FALSE(ProbeWebService(http));
}

TEST_F(WebServiceTest, DownloadReplacesTheFileOnlyAfterTheReplyWasChecked)
{
    const QString path = test::testRoot() + QStringLiteral("/tmp/FeedCompanyAnalyses.xml");
    const QByteArray old = "<old/>";
    // The reason a reply is not used, after the address it came from.
    const QString notUsed = QStringLiteral("Het antwoord van %1 is niet gebruikt (").arg(FeedAnalysisListURL());
    const struct {
        int status;
        QByteArray body;
        bool replaced;
        QString reason;  // the beginning of the error
    } cases[] = {
        {404, "<FeedAnalyses/>", false, QStringLiteral("De server antwoordde 404")},
        {200, "<FeedAnalyses><a>", false, notUsed + QStringLiteral("het antwoord is geen geldige XML (regel ")},
        {200, "  \r\n", false, notUsed + QStringLiteral("het antwoord is geen geldige XML (regel 2: ")},
        {200, "<FeedAnalyses><a/></FeedAnalyses>", true, QString()},
    };
    for (const auto &c : cases) {
        // The old content is written again for each case, so a replacement in one case cannot hide
        // a failure in the next.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(old);
        f.close();
        web.setReply(QStringLiteral("/feedanalysis/getall/"), {c.status, c.body});
        const Outcome saved = SaveFeedCompanyAnalyses(http, test::testRoot() + QStringLiteral("/tmp"));
        EXPECT_EQ(saved.ok(), c.replaced) << c.body.constData();
        EXPECT_EQ(readFile(path), c.replaced ? c.body : old) << c.body.constData();
        EXPECT_EQ(saved.error().isEmpty(), c.replaced) << saved.error().toStdString();
        // For the successful case the reason is empty and matches trivially; the check that the
        // error is empty covers that case.
        EXPECT_TRUE(saved.error().startsWith(c.reason)) << saved.error().toStdString();
    }
}

TEST_F(WebServiceTest, AnalysisDownloadPostsTheIdentifierToTheUsersAddress)
{
    web.setReply(QStringLiteral("/feedanalysis/download/4711/*"), {200, "analysis"});
    const HttpReply reply = DownloadFeedAnalysis(http, 4711, QStringLiteral("A-17"));
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.text(), QStringLiteral("analysis"));
    // An assertion that stops the test, because first() needs a non-empty list.
    ASSERT_EQ(web.requests().size(), 1);
    const auto &r = web.requests().first();
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_EQ(r.formFields.value(QStringLiteral("analysis_id")), QByteArray("A-17"));
    EXPECT_EQ(r.formFields.size(), 1);
}

TEST_F(WebServiceTest, FeedRequestsReachTheirAddresses)
{
    web.setReply(QStringLiteral("/feed/userlist/*"), {200, "orders"});
    web.setReply(QStringLiteral("/feedcompany/brandlist/"), {200, "brands"});
    web.setReply(QStringLiteral("/res/general/havrionversion.txt"), {200, "*31=2.40*47=2.36*"});
    EXPECT_EQ(FetchUserFeedList(http, 4711, QStringLiteral("2.35")).text(), QStringLiteral("orders"));
    EXPECT_EQ(web.requests().last().query.queryItemValue(QStringLiteral("version")), QStringLiteral("2.35"));
    EXPECT_EQ(FetchBrandList(http).text(), QStringLiteral("brands"));
    const HttpReply version = FetchVersionFile(http);
    ASSERT_TRUE(version.ok) << version.error.toStdString();
    EXPECT_EQ(VersionOfCountry(version.text(), 47), QStringLiteral("2.36"));
}

TEST_F(WebServiceTest, OrderedFeedWithAnErrorReplyFails)
{
    // The status is 200, so the failure has to come from the error element in the body. The
    // message quotes the feed number and the body.
    web.setReply(QStringLiteral("/feed/userget/*"), {200, "<reply><error>unknown feed</error></reply>"});
    const HttpReply reply = FetchOrderedFeed(http, 4711, QStringLiteral("99"));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error,
              QStringLiteral("De voederserver kon voeder 99 niet leveren: <reply><error>unknown feed</error></reply>"));
    web.setReply(QStringLiteral("/feed/userget/*"), {200, "PEZlZWQ+PC9GZWVkPg=="});
    EXPECT_TRUE(FetchOrderedFeed(http, 4711, QStringLiteral("99")).ok);
}

TEST_F(WebServiceTest, TooLongUserNumberMakesNoRequest)
{
    // Any request would get a good reply here, so the failures must arise before sending; the
    // empty request list at the end confirms it.
    web.setReply(QStringLiteral("/*"), {200, "x"});
    for (const HttpReply &reply : {DownloadFeedAnalysis(http, 123456789, QStringLiteral("1")),
                                   FetchUserFeedList(http, 123456789, QStringLiteral("2.35"))}) {
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.error.startsWith(QStringLiteral("Gebruikersnummer 123456789 heeft meer dan ")))
            << reply.error.toStdString();
    }
    EXPECT_TRUE(web.requests().isEmpty());
}

TEST_F(WebServiceTest, TimeoutComesFromTheSettings)
{
    WebServiceSettings s = webServiceSettings();
    s.timeoutSeconds = 1;
    setWebServiceSettings(s);
    ApplyWebServiceSettings(http);
    EXPECT_EQ(http.timeout(), 1000);
    // The reply is held back 2500 ms. It would arrive within the 5000 ms of SetUp, so the probe
    // fails because of the 1000 ms from the settings.
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<late/>", 2500});
    EXPECT_FALSE(ProbeWebService(http));
}

TEST_F(WebServiceTest, DeadlineAndReplyLimitsComeFromTheSettings)
{
    WebServiceSettings s = webServiceSettings();
    s.deadlineSeconds = 45;
    s.maxFeedReplyKB = 1;
    s.maxListReplyKB = 2;
    s.maxPictureReplyKB = 3;
    setWebServiceSettings(s);
    ApplyWebServiceSettings(http);
    EXPECT_EQ(http.deadline(), 45000);
    EXPECT_EQ(http.replyLimit(HttpReplyKind::Feed), 1024);
    EXPECT_EQ(http.replyLimit(HttpReplyKind::List), 2048);
    EXPECT_EQ(http.replyLimit(HttpReplyKind::Picture), 3072);

    // One ordered feed is a feed reply: 1.5 KB is too much for it, not for a list.
    const QByteArray reply(1536, 'A');
    web.setReply(QStringLiteral("/feed/userget/*"), {200, reply});
    const HttpReply feed = FetchOrderedFeed(http, 4711, QStringLiteral("99"));
    EXPECT_FALSE(feed.ok);
    EXPECT_TRUE(feed.tooLarge);
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, reply});
    // The body is not XML, yet the fetch succeeds: the XML check belongs to saving the list, not
    // to fetching it.
    EXPECT_TRUE(FetchFeedAnalysisList(http).ok);
}

TEST(VersionFile, VersionOfCountry)
{
    // A country number must match as a whole: 1 gives 3 and not the 2.40 of 31, and 3 finds
    // nothing. Spaces around a version are dropped, and an absent country gives an empty string.
    const QString file = QStringLiteral("*31=2.40*47= 2.36 *1=3*");
    const struct {
        int country;
        const char *version;
    } cases[] = {{31, "2.40"}, {47, "2.36"}, {1, "3"}, {46, ""}, {3, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(VersionOfCountry(file, c.country), QLatin1String(c.version)) << c.country;
    // The last entry needs no closing asterisk.
    EXPECT_EQ(VersionOfCountry(QStringLiteral("*31=2.50"), 31), QStringLiteral("2.50"));
}

}  // namespace
}  // namespace havrion
