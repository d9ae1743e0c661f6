#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <zlib.h>

#include "platform/httpclient.h"
#include "platform/httpnetwork.h"
#include "support/fakewebservice.h"

namespace havrion {
namespace {

// The program finds its network library (built beside the tests, in the build tree) and
// loads it once; requests go through it.
TEST(HttpNetworkLibraryTest, TheProgramsFoldersHoldTheLibrary)
{
    const QStringList folders = HttpNetworkLibraryFolders();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_TRUE(
        folders.first().startsWith(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))))
        << folders.first().toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(folders.last()).filePath(HttpNetworkLibraryName())))
        << "a test runs from the build tree: " << folders.join(QStringLiteral(", ")).toStdString();

    const HttpNetworkLoad &library = HttpNetworkLibrary();
    ASSERT_TRUE(library.ok()) << library.error().toStdString();
    ASSERT_NE(*library, nullptr);
    EXPECT_EQ(&HttpNetworkLibrary(), &library) << "loaded once";
    EXPECT_EQ(dynamic_cast<QObject *>(*library)->thread(), QCoreApplication::instance()->thread());
}

// A client prepared on a thread of its own sends its requests as any other; one that is
// prepared and never asked ends cleanly.
TEST(HttpNetworkLibraryTest, APreparedClientSendsItsRequests)
{
    test::FakeWebService web;
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<list/>"});
    {
        HttpClient idle;
        idle.prepareNetwork();
    }
    HttpClient client;
    client.prepareNetwork();
    client.prepareNetwork();  // a second call changes nothing
    const HttpReply reply = client.get(web.rootUrl() + QStringLiteral("feedanalysis/getall/"));
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_EQ(reply.text(), QStringLiteral("<list/>"));
    EXPECT_EQ(web.requests().size(), 1);
}

// A client prepared for its first request tries that request's server straight. A server
// that refuses is told by the first request at once, without the network layer; the verdict
// serves that one request, only to that server and only without a proxy; later requests go
// through the layer.
struct PreparedServerCase {
    const char *name;
    bool preparedForAServerThatRefuses;  // false: for the live stand-in
    bool firstRequestToTheLiveServer;    // false: to the server that refuses
    bool proxySetAfterThePreparation;    // a proxy (that refuses too) in force
    bool firstMadeTheLayer;
    bool firstOk;
};

class PreparedServerTest : public ::testing::TestWithParam<PreparedServerCase> {};

TEST_P(PreparedServerTest, TheFirstRequestUsesTheVerdictOnlyWhereItHolds)
{
    const PreparedServerCase &c = GetParam();
    test::FakeWebService web;
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<list/>"});
    const QString refusing =
        QStringLiteral("http://127.0.0.1:%1/feedanalysis/getall/").arg(test::FakeWebService::closedPort());
    const QString live = web.rootUrl() + QStringLiteral("feedanalysis/getall/");
    HttpClient client;
    client.prepareNetwork(c.preparedForAServerThatRefuses ? refusing : live);
    if (c.proxySetAfterThePreparation)
        client.setProxy({QStringLiteral("127.0.0.1"), test::FakeWebService::closedPort(), QString(), QString()});
    const QString url = c.firstRequestToTheLiveServer ? live : refusing;
    const HttpReply first = client.get(url);
    EXPECT_EQ(first.ok, c.firstOk) << first.error.toStdString();
    EXPECT_EQ(client.hasNetworkLayer(), c.firstMadeTheLayer);
    if (!first.ok) {
        EXPECT_EQ(first.status, 0);
        EXPECT_FALSE(first.timedOut);
        EXPECT_TRUE(first.error.contains(url)) << first.error.toStdString();
    }
    // The next request to the same address goes through the layer, with the same outcome.
    const HttpReply second = client.get(url);
    EXPECT_EQ(second.ok, first.ok) << second.error.toStdString();
    EXPECT_TRUE(client.hasNetworkLayer());
}

const PreparedServerCase kPreparedServerCases[] = {
    {"RefusingServerToldAtOnce", true, false, false, false, false},
    {"RefusingServerThroughAProxy", true, false, true, true, false},
    {"FirstRequestToAnotherServer", true, true, false, true, true},
    {"LiveServer", false, true, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Servers, PreparedServerTest, ::testing::ValuesIn(kPreparedServerCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A folder without a usable library: the load gives the reason, and a client over it fails
// every request with that reason and sends nothing.
struct MissingNetworkCase {
    const char *name;
    enum { NoFile, TextFile, OtherLibrary } file;
    const char *reasonHas;  // part of the reason, empty: any reason
};

class HttpNetworkLibraryMissingTest : public ::testing::TestWithParam<MissingNetworkCase> {};

TEST_P(HttpNetworkLibraryMissingTest, RequestsFailWithTheReason)
{
    const MissingNetworkCase &c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(HttpNetworkLibraryName());
    if (c.file == MissingNetworkCase::TextFile) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    } else if (c.file == MissingNetworkCase::OtherLibrary) {
        // A real shared library that is no Qt plugin: the one zlib's compress() lives in.
        Dl_info where{};
        ASSERT_NE(dladdr(reinterpret_cast<void *>(&compress), &where), 0);
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(where.dli_fname), file));
    }

    const HttpNetworkLoad missing = LoadHttpNetwork({folder.path()});
    EXPECT_FALSE(missing.ok());
    ASSERT_FALSE(missing.error().isEmpty());
    EXPECT_TRUE(missing.error().contains(QString::fromUtf8(c.reasonHas))) << missing.error().toStdString();

    test::FakeWebService web;
    web.setReply(QStringLiteral("/x"), {200, "never"});
    HttpClient client(missing);
    client.prepareNetwork();  // nothing to prepare
    const HttpReply get = client.get(web.rootUrl() + QStringLiteral("x"));
    const HttpReply post =
        client.postForm(web.rootUrl() + QStringLiteral("x"), {HttpFormField::text(QStringLiteral("a"), "b")});
    for (const HttpReply &reply : {get, post}) {
        EXPECT_FALSE(reply.ok);
        EXPECT_FALSE(reply.timedOut);
        EXPECT_EQ(reply.status, 0);
        EXPECT_TRUE(reply.error.contains(web.rootUrl())) << reply.error.toStdString();
        EXPECT_TRUE(reply.error.contains(missing.error())) << reply.error.toStdString();
    }
    EXPECT_TRUE(web.requests().isEmpty());
}

const MissingNetworkCase kMissingNetworkCases[] = {
    {"NoFile", MissingNetworkCase::NoFile, "libhavrion_httpnetwork.so is niet gevonden"},
    {"TextFile", MissingNetworkCase::TextFile, "libhavrion_httpnetwork.so"},
    {"OtherLibrary", MissingNetworkCase::OtherLibrary, ""},
};

INSTANTIATE_TEST_SUITE_P(Folders, HttpNetworkLibraryMissingTest, ::testing::ValuesIn(kMissingNetworkCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
