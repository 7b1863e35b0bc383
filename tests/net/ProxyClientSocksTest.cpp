#include "ProxyTesting.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"
#include "net/ProxyClient.h"
#include "support/Dante.h"
#include "support/EchoServer.h"
#include "support/Loopback.h"
#include "support/MicroSocks.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace {

using test::echoes;
using test::proxyAt;

class SocksTest : public testing::Test {
protected:
    SocksTest() { SocketSystem::initialize(); }

    TCPSocket connected(ProxyClient& client, const QString& host, const ProxyInfo& proxy)
    {
        TCPSocket socket;
        client.connect(socket, host, echo.port(), proxy);
        return socket;
    }

    test::EchoServer echo;
};

TEST_F(SocksTest, DanteRelaysSocks4AndSocks5AndReportsAClosedPort)
{
    test::Dante dante;
    ProxyClient client;
    // SOCKS4 resolves the name on the client, SOCKS5 leaves it to the proxy.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        EXPECT_TRUE(echoes(connected(client, host, proxyAt(ProxyInfo::PT_SOCKS4, dante.port(), "nevaro")))) << host;
        EXPECT_TRUE(echoes(connected(client, host, proxyAt(ProxyInfo::PT_SOCKS5, dante.port())))) << host;
    }
    EXPECT_TRUE(test::waitUntil([&] { return dante.output().count("pass(") >= 4; })) << dante.output().constData();

    TCPSocket socket;
    EXPECT_THROW(client.connect(socket, "127.0.0.1", test::reservePort(), proxyAt(ProxyInfo::PT_SOCKS4, dante.port())),
                 ProxyClient::HostException);
    EXPECT_EQ(client.lastError(), "Failed: Exception.");
    TCPSocket other;
    EXPECT_THROW(client.connect(other, "127.0.0.1", test::reservePort(), proxyAt(ProxyInfo::PT_SOCKS5, dante.port())),
                 ProxyClient::HostException);
}

TEST_F(SocksTest, AutoTriesHttpsFirstThenSocks5)
{
    test::Dante dante;
    ProxyClient client;
    EXPECT_TRUE(echoes(connected(client, "127.0.0.1", proxyAt(ProxyInfo::PT_AUTO, dante.port()))));
    EXPECT_EQ(client.configuration().type(), ProxyInfo::PT_SOCKS5);
}

TEST_F(SocksTest, MicroSocksAsksForItsLoginRefusesAWrongOneAndTakesTheLongestThereIs)
{
    // A length byte announces at most 255 bytes, and these are 255 bytes of UTF-8.
    const QString user = QString(126, QChar(0xe4)) + "abc";
    const QString password = QString(127, QChar(0xf6)) + "!";
    const test::MicroSocks microsocks(user, password);
    ProxyClient client;
    EXPECT_THROW(connected(client, "127.0.0.1", proxyAt(ProxyInfo::PT_SOCKS5, microsocks.port())),
                 ProxyClient::ProxyException);
    EXPECT_EQ(client.lastError(), "Failed: Socket exception.");
    EXPECT_THROW(connected(client, "127.0.0.1", proxyAt(ProxyInfo::PT_SOCKS5, microsocks.port(), user, "wrong")),
                 ProxyClient::ProxyException);
    EXPECT_TRUE(
        echoes(connected(client, "127.0.0.1", proxyAt(ProxyInfo::PT_SOCKS5, microsocks.port(), user, password))));
}

} // namespace
