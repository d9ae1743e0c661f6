#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>

#include "platform/serverconnection.h"
#include "support/fakewebservice.h"

namespace havrion {
namespace {

// What a direct connection to a server tells: a port nothing listens on refuses, a
// listening one takes it (the kernel completes the connection without the server's event
// loop), and an address that cannot be asked gives no verdict.
struct ServerConnectionCase {
    const char *name;
    enum { Closed, Listening, NoHost, NoPort } server;
    ServerConnection expected;
};

class ServerConnectionTest : public ::testing::TestWithParam<ServerConnectionCase> {};

TEST_P(ServerConnectionTest, TellsWhatTheServerDid)
{
    const ServerConnectionCase &c = GetParam();
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
    QByteArray host = "127.0.0.1";
    int port = listening.serverPort();
    switch (c.server) {
    case ServerConnectionCase::Closed: port = test::FakeWebService::closedPort(); break;
    case ServerConnectionCase::Listening: break;
    case ServerConnectionCase::NoHost: host.clear(); break;
    case ServerConnectionCase::NoPort: port = 0; break;
    }
    EXPECT_EQ(TryServerConnection(host, port, 2000), c.expected);
}

const ServerConnectionCase kServerConnectionCases[] = {
    {"NothingListens", ServerConnectionCase::Closed, ServerConnection::Refused},
    {"AServerListens", ServerConnectionCase::Listening, ServerConnection::Taken},
    {"NoHost", ServerConnectionCase::NoHost, ServerConnection::Unknown},
    {"NoPort", ServerConnectionCase::NoPort, ServerConnection::Unknown},
};

INSTANTIATE_TEST_SUITE_P(Servers, ServerConnectionTest, ::testing::ValuesIn(kServerConnectionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A name is looked up within the wait too: "localhost" comes from the hosts file.
TEST(ServerConnectionByName, ALocalNameIsLookedUp)
{
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(TryServerConnection("localhost", listening.serverPort(), 2000), ServerConnection::Taken);
}

}  // namespace
}  // namespace havrion
