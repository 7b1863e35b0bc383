#include "ProxyTesting.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"
#include "net/ProxyClient.h"
#include "support/EchoServer.h"
#include "support/Loopback.h"
#include "support/Squid.h"
#include "support/Wait.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using test::echoes;
using test::proxyAt;
using test::Squid;

constexpr char kTarget[] = "127.0.0.1";

class SquidTest : public testing::Test {
protected:
    SquidTest() { SocketSystem::initialize(); }

    /// A fresh connection of `client` to the echo server; throws what `connect` throws.
    TCPSocket connected(ProxyClient& client, const ProxyInfo& proxy)
    {
        TCPSocket socket;
        client.connect(socket, kTarget, echo.port(), proxy);
        return socket;
    }

    test::EchoServer echo;
};

TEST_F(SquidTest, AnOpenProxyTunnelsAsHttpsHttpAndAutoAndRefusesAClosedPort)
{
    const Squid squid;
    for (const ProxyInfo::ProxyType type : {ProxyInfo::PT_HTTPS, ProxyInfo::PT_HTTP_WEB, ProxyInfo::PT_AUTO}) {
        ProxyClient client;
        QStringList progress;
        const std::pair<void (ProxyClient::*)(), const char*> steps[] = {
            {&ProxyClient::proxyConnecting, "proxy connecting"},
            {&ProxyClient::proxyConnected, "proxy connected"},
            {&ProxyClient::hostConnecting, "host connecting"},
            {&ProxyClient::hostConnected, "host connected"},
        };
        for (const auto& [signal, name] : steps)
            QObject::connect(&client, signal, [&progress, name] { progress << name; });
        const TCPSocket socket = connected(client, proxyAt(type, squid.port()));
        EXPECT_TRUE(echoes(socket)) << type;
        EXPECT_EQ(progress, QStringList({"proxy connecting", "proxy connected", "host connecting", "host connected"}))
            << type;
        EXPECT_FALSE(client.rememberedAuthorization().has_value());
    }
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_TUNNEL/200") == 3; }));

    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(client.connect(socket, kTarget, test::reservePort(), proxyAt(ProxyInfo::PT_HTTPS, squid.port())),
                 ProxyClient::HostException);
    EXPECT_EQ(client.lastError(), "Bad HTTP Proxy response code: 503");
}

TEST_F(SquidTest, BasicAsksForCredentialsRefusesWrongOnesAndRemembersTheRightOnes)
{
    const QString password = QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd"); // not ASCII, with a blank
    const Squid squid(Squid::Authentication::Basic, {{"alice", password}});
    ProxyClient client;
    EXPECT_THROW(connected(client, proxyAt(ProxyInfo::PT_HTTPS, squid.port())),
                 ProxyClient::ProxyBasicAuthenticationRequiredException);
    EXPECT_THROW(connected(client, proxyAt(ProxyInfo::PT_HTTPS, squid.port(), "alice", "wrong")),
                 ProxyClient::ProxyAuthenticationFailedException);
    EXPECT_FALSE(client.rememberedAuthorization().has_value());

    const ProxyInfo right = proxyAt(ProxyInfo::PT_HTTP_WEB, squid.port(), "alice", password);
    EXPECT_TRUE(echoes(connected(client, right)));
    ASSERT_TRUE(client.rememberedAuthorization().has_value());
    EXPECT_TRUE(client.rememberedAuthorization()->startsWith("Basic "));

    // The next connection presents the credentials at once: no further 407 in the log.
    EXPECT_TRUE(echoes(connected(client, right)));
    ASSERT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_TUNNEL/200") == 2; }));
    EXPECT_EQ(squid.countInAccessLog("TCP_DENIED/407"), 4) << squid.accessLog().join('\n').toStdString();
    EXPECT_EQ(squid.accessLog().filter("TCP_TUNNEL/200").filter(" alice ").size(), 2);
}

TEST_F(SquidTest, DigestAnswersARealmWithACommaAndRefusesAWrongPassword)
{
    const QString password = QString::fromUtf8("h\xc3\xbcnter2");
    const Squid squid(Squid::Authentication::Digest, {{"bob", password}}, "Nevaro, test proxy");
    ProxyClient client;
    EXPECT_THROW(connected(client, proxyAt(ProxyInfo::PT_HTTPS, squid.port())),
                 ProxyClient::ProxyDigestAuthenticationRequiredException);
    EXPECT_THROW(connected(client, proxyAt(ProxyInfo::PT_HTTPS, squid.port(), "bob", "hunter2")),
                 ProxyClient::ProxyAuthenticationFailedException);

    const ProxyInfo right = proxyAt(ProxyInfo::PT_HTTPS, squid.port(), "bob", password);
    EXPECT_TRUE(echoes(connected(client, right)));
    ASSERT_TRUE(client.rememberedAuthorization().has_value());
    EXPECT_TRUE(client.rememberedAuthorization()->startsWith("Digest "));
    // The remembered answer holds a used nonce; whatever squid makes of it, the client gets through.
    EXPECT_TRUE(echoes(connected(client, right)));
    EXPECT_TRUE(
        test::waitUntil([&] { return squid.accessLog().filter("TCP_TUNNEL/200").filter(" bob ").size() == 2; }));
}

TEST_F(SquidTest, NtlmRunsTheHandshakeOnOneConnectionAndAgainOnTheNext)
{
    const Squid squid(Squid::Authentication::NTLM);
    ProxyClient client;
    EXPECT_THROW(connected(client, proxyAt(ProxyInfo::PT_HTTPS, squid.port())),
                 ProxyClient::ProxyNTLMAuthenticationRequiredException);

    const ProxyInfo carol = proxyAt(ProxyInfo::PT_HTTPS, squid.port(), "carol", "secret", "CORP");
    EXPECT_TRUE(echoes(connected(client, carol)));
    // A handshake holds for its connection only, so the next connection runs one of its own.
    EXPECT_FALSE(client.rememberedAuthorization().has_value());
    EXPECT_TRUE(echoes(connected(client, carol)));
    // Squid's fake helper passes any credentials, but only after the three messages of a handshake: the first
    // CONNECT, the type-1 message and the type-3 message.
    ASSERT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_TUNNEL/200") == 2; }));
    EXPECT_EQ(squid.countInAccessLog("TCP_DENIED/407"), 5) << squid.accessLog().join('\n').toStdString();
}

} // namespace
