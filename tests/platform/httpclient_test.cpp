#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/httpclient.h"
#include "support/fakewebservice.h"

namespace havrion {
namespace {

using test::FakeWebService;

class HttpClientTest : public ::testing::Test {
protected:
    test::FakeWebService web;
    HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsTheBodyAndRecordsTheRequest)
{
    web.setReply(QStringLiteral("/feed/userlist/abc/"), {200, "orders \xc3\xa6"});
    const HttpReply reply = client.get(web.rootUrl() + QStringLiteral("feed/userlist/abc/?version=2.35"));
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.text(), QStringLiteral("orders æ"));
    ASSERT_EQ(web.requests().size(), 1);
    const auto &request = web.requests().first();
    EXPECT_EQ(request.method, QStringLiteral("GET"));
    EXPECT_EQ(request.path, QStringLiteral("/feed/userlist/abc/"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("version")), QStringLiteral("2.35"));
    EXPECT_EQ(request.headers.value("host"), QByteArray("127.0.0.1:") + QByteArray::number(web.port()));
}

TEST_F(HttpClientTest, MultipartPostCarriesFieldsAndFiles)
{
    web.setReply(QStringLiteral("/upload/*"), {200, "42"});
    const QByteArray binary("\x00\x01\r\n--x\xff", 8);
    const HttpReply reply =
        client.postForm(web.rootUrl() + QStringLiteral("upload/7/"),
                        {HttpFormField::text(QStringLiteral("version"), QStringLiteral("2.35")),
                         HttpFormField::text(QStringLiteral("note"), QStringLiteral("blå hest")),
                         HttpFormField::file(QStringLiteral("data"), QStringLiteral("a.bin"), binary)});
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.text(), QStringLiteral("42"));
    ASSERT_EQ(web.requests().size(), 1);
    const auto &request = web.requests().first();
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_TRUE(request.headers.value("content-type").startsWith("multipart/form-data"));
    EXPECT_EQ(request.formFields.value(QStringLiteral("version")), QByteArray("2.35"));
    EXPECT_EQ(QString::fromUtf8(request.formFields.value(QStringLiteral("note"))), QStringLiteral("blå hest"));
    EXPECT_EQ(request.formFields.value(QStringLiteral("data")), binary);
    EXPECT_EQ(request.fileNames.value(QStringLiteral("data")), QStringLiteral("a.bin"));
    EXPECT_FALSE(request.fileNames.contains(QStringLiteral("version")));
}

TEST_F(HttpClientTest, ErrorStatusesFailWithTheStatusInTheText)
{
    struct Case {
        int status;
        const char *word;
    };
    const Case cases[] = {{404, "404"}, {500, "500"}, {403, "403"}};
    for (const Case &c : cases) {
        web.setReply(QStringLiteral("/x"), {c.status, "nope"});
        const HttpReply reply = client.get(web.rootUrl() + QStringLiteral("x"));
        EXPECT_FALSE(reply.ok) << c.status;
        EXPECT_EQ(reply.status, c.status);
        EXPECT_TRUE(reply.error.contains(QLatin1String(c.word))) << reply.error.toStdString();
        EXPECT_TRUE(reply.error.contains(web.rootUrl())) << reply.error.toStdString();
    }
    // A path without a fixture reply is a 404 of the stand-in.
    EXPECT_EQ(client.get(web.rootUrl() + QStringLiteral("missing")).status, 404);
}

TEST_F(HttpClientTest, NothingListeningIsAFailure)
{
    const QString url =
        QStringLiteral("http://127.0.0.1:%1/feedanalysis/getall/").arg(test::FakeWebService::closedPort());
    const HttpReply reply = client.get(url);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(reply.error.contains(url)) << reply.error.toStdString();
}

TEST_F(HttpClientTest, SlowServerTimesOut)
{
    web.setReply(QStringLiteral("/slow"), {200, "late", 3000});
    client.setTimeout(300);
    // The reply that comes after 3 s is not waited for: the request ends as timed out.
    const HttpReply reply = client.get(web.rootUrl() + QStringLiteral("slow"));
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.timedOut);
    EXPECT_TRUE(reply.error.contains(QStringLiteral("Geen antwoord"))) << reply.error.toStdString();

    // A delay within the timeout is fine.
    web.setReply(QStringLiteral("/slow"), {200, "soon", 50});
    client.setTimeout(2000);
    EXPECT_TRUE(client.get(web.rootUrl() + QStringLiteral("slow")).ok);
}

TEST_F(HttpClientTest, MultipartNamesAreQuotedAndEscaped)
{
    web.setReply(QStringLiteral("/upload/*"), {200, "ok"});
    // Names that, unquoted or unescaped, would end the parameter, add parameters or add headers.
    const QString fieldName = QStringLiteral("a\"; filename=\"evil.exe");
    const QString fileName = QStringLiteral("my \"best\"; hay\\oats.txt");
    const QString breakName = QStringLiteral("x\r\nContent-Type: text/html");
    const HttpReply reply = client.postForm(web.rootUrl() + QStringLiteral("upload/1/"),
                                            {HttpFormField::text(fieldName, QStringLiteral("1")),
                                             HttpFormField::file(QStringLiteral("data"), fileName, "bytes"),
                                             HttpFormField::text(breakName, QStringLiteral("2")),
                                             HttpFormField::text(QStringLiteral("v\u00e6kt"), QStringLiteral("3"))});
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    ASSERT_EQ(web.requests().size(), 1);
    const auto &request = web.requests().first();
    EXPECT_EQ(request.formFields.value(fieldName), QByteArray("1"));
    EXPECT_FALSE(request.fileNames.contains(fieldName));  // no file name smuggled in
    EXPECT_EQ(request.fileNames.value(QStringLiteral("data")), fileName);
    EXPECT_EQ(request.formFields.value(QStringLiteral("x%0D%0AContent-Type: text/html")), QByteArray("2"));
    EXPECT_EQ(request.formFields.value(QStringLiteral("v\u00e6kt")), QByteArray("3"));
    EXPECT_EQ(request.formFields.size(), 4);

    EXPECT_EQ(HttpClient::formDisposition(HttpFormField::file(QStringLiteral("f"), QStringLiteral("a\"b\\c"), {})),
              QByteArray("form-data; name=\"f\"; filename=\"a\\\"b\\\\c\""));
}

TEST_F(HttpClientTest, ATricklingServerEndsAtTheDeadline)
{
    // A byte every two seconds keeps the transfer timeout from ever firing.
    web.setReply(QStringLiteral("/drip"), {200, QByteArray(100, 'x'), 0, "text/plain", 2000});
    client.setDeadline(3000);
    ASSERT_EQ(client.timeout(), HttpClient::DefaultTimeoutSeconds * 1000);
    // Not ended before the deadline (a busy machine can only make it later).
    QElapsedTimer timer;
    timer.start();
    const HttpReply reply = client.get(web.rootUrl() + QStringLiteral("drip"));
    EXPECT_GE(timer.elapsed(), 2900);
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.timedOut);
    EXPECT_TRUE(reply.error.contains(QStringLiteral("binnen 3 seconden"))) << reply.error.toStdString();
    EXPECT_TRUE(reply.error.contains(web.rootUrl())) << reply.error.toStdString();
}

// Requests made while a budget lives share it: a trickle ends at the budget's end, the
// next request is not even sent, and when the budget goes the client's own deadline is back.
TEST_F(HttpClientTest, RequestsShareABudgetAndAreNotSentOnceItIsSpent)
{
    web.setReply(QStringLiteral("/drip"), {200, QByteArray(100, 'x'), 0, "text/plain", 200});
    web.setReply(QStringLiteral("/quick"), {200, "ok"});
    {
        const HttpBudget budget(client, 1200);
        EXPECT_FALSE(budget.spent());
        EXPECT_TRUE(client.get(web.rootUrl() + QStringLiteral("quick")).ok);
        const HttpReply slow = client.get(web.rootUrl() + QStringLiteral("drip"));
        EXPECT_TRUE(slow.timedOut);
        EXPECT_TRUE(budget.spent());

        web.clearRequests();
        const HttpReply unsent = client.get(web.rootUrl() + QStringLiteral("quick"));
        EXPECT_FALSE(unsent.ok);
        EXPECT_TRUE(unsent.timedOut);
        EXPECT_TRUE(unsent.error.contains(web.rootUrl())) << unsent.error.toStdString();
        EXPECT_TRUE(web.requests().isEmpty());

        // A budget made inside a spent one does not lengthen it.
        const HttpBudget inner(client, 60000);
        EXPECT_TRUE(inner.spent());
    }
    EXPECT_FALSE(client.hasBudget());
    EXPECT_TRUE(client.get(web.rootUrl() + QStringLiteral("quick")).ok);
}

// A budget counts the time its requests wait on the network, not the time between them (a
// box the user reads): quick requests far apart in time are all sent and answered.
TEST_F(HttpClientTest, ABudgetCountsOnlyTheTimeItsRequestsTake)
{
    web.setReply(QStringLiteral("/quick"), {200, "ok"});
    const HttpBudget budget(client, 1000);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(client.get(web.rootUrl() + QStringLiteral("quick")).ok);
        QTest::qWait(600);  // the user meanwhile
        EXPECT_FALSE(budget.spent());
    }
    EXPECT_EQ(web.requests().size(), 3);
}

TEST_F(HttpClientTest, AnOversizeReplyIsAbortedAndFails)
{
    const QByteArray big(3 * 1024 * 1024, 'x');
    struct Case {
        const char *what;
        HttpReplyKind kind;
        bool announced;
    } cases[] = {{"feed, announced", HttpReplyKind::Feed, true},
                 {"list, not announced", HttpReplyKind::List, false},
                 {"picture, announced", HttpReplyKind::Picture, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient limited;
        limited.setReplyLimit(c.kind, 1024 * 1024);
        FakeWebService::Reply big200{200, big, 0, "application/octet-stream"};
        big200.announceLength = c.announced;
        web.setReply(QStringLiteral("/big"), big200);
        const HttpReply reply = limited.get(web.rootUrl() + QStringLiteral("big"), c.kind);
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.tooLarge);
        EXPECT_TRUE(reply.body.isEmpty());
        EXPECT_TRUE(reply.error.contains(web.rootUrl())) << reply.error.toStdString();
        EXPECT_TRUE(reply.error.contains(QStringLiteral("1048576"))) << reply.error.toStdString();

        // The limit belongs to its kind: another kind takes the same reply.
        const HttpReplyKind other = c.kind == HttpReplyKind::List ? HttpReplyKind::Feed : HttpReplyKind::List;
        const HttpReply taken = limited.get(web.rootUrl() + QStringLiteral("big"), other);
        EXPECT_TRUE(taken.ok) << taken.error.toStdString();
        EXPECT_EQ(taken.body.size(), big.size());
    }
    // A reply of exactly the limit is taken.
    HttpClient exact;
    exact.setReplyLimit(HttpReplyKind::Feed, 1000);
    web.setReply(QStringLiteral("/exact"), {200, QByteArray(1000, 'y')});
    EXPECT_TRUE(exact.get(web.rootUrl() + QStringLiteral("exact"), HttpReplyKind::Feed).ok);
}

TEST(HttpClientSettings, DefaultsAndBadValues)
{
    HttpClient client;
    EXPECT_EQ(client.deadline(), HttpClient::DefaultDeadlineSeconds * 1000);
    EXPECT_GT(client.deadline(), client.timeout());
    for (HttpReplyKind kind : {HttpReplyKind::Feed, HttpReplyKind::List, HttpReplyKind::Picture}) {
        EXPECT_EQ(client.replyLimit(kind), HttpClient::defaultReplyLimit(kind));
        EXPECT_GE(client.replyLimit(kind), 1024 * 1024);
        EXPECT_LE(client.replyLimit(kind), 256 * 1024 * 1024);
        client.setReplyLimit(kind, 0);
        EXPECT_EQ(client.replyLimit(kind), HttpClient::defaultReplyLimit(kind));
    }
    client.setDeadline(-1);
    EXPECT_EQ(client.deadline(), HttpClient::DefaultDeadlineSeconds * 1000);
}

TEST_F(HttpClientTest, InvalidAddressesFailWithoutANetworkRequest)
{
    for (const QString &url : {QString(), QStringLiteral("feedanalysis/getall/"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("ftp://127.0.0.1/")}) {
        const HttpReply reply = client.get(url);
        EXPECT_FALSE(reply.ok) << url.toStdString();
        EXPECT_FALSE(reply.error.isEmpty());
    }
    EXPECT_TRUE(web.requests().isEmpty());
}

TEST_F(HttpClientTest, ProxySettingsAreUsedForRequests)
{
    // The stand-in plays the proxy: a request through it arrives with the full address.
    HttpProxySettings proxy;
    proxy.server = QStringLiteral("127.0.0.1");
    proxy.port = web.port();
    client.setProxy(proxy);
    web.setReply(QStringLiteral("/via-proxy"), {200, "proxied"});
    const HttpReply reply = client.get(QStringLiteral("http://feeds.havrion.invalid/via-proxy"));
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.text(), QStringLiteral("proxied"));
    ASSERT_EQ(web.requests().size(), 1);
    EXPECT_EQ(web.requests().first().headers.value("host"), QByteArray("feeds.havrion.invalid"));

    client.setProxy({});
    EXPECT_FALSE(
        client.get(QStringLiteral("http://127.0.0.1:%1/via-proxy").arg(test::FakeWebService::closedPort())).ok);
}

}  // namespace
}  // namespace havrion
