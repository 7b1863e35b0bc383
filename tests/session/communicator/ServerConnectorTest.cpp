#include "session/communicator/ServerConnector.h"

#include "HandshakePeer.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "base/SocketSystem.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "settings/ProxyInfo.h"
#include "support/Dante.h"
#include "support/Loopback.h"
#include "support/MicroSocks.h"
#include "support/Squid.h"
#include "support/Wait.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using session::communicator::ServerConnector;
using test::HandshakePeer;

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kSessionId = 77;

QSharedPointer<ProxyInfo> configuration(ProxyInfo::ProxyType type, quint16 port = 0, const QString& user = {},
                                        const QString& password = {})
{
    return QSharedPointer<ProxyInfo>::create(type, ProxyInfo::PS_MANUAL, port == 0 ? QString() : kLoopback, port, user,
                                             password, QString(), QString());
}

QSharedPointer<ProxyInfo> direct()
{
    return configuration(ProxyInfo::PT_DIRECT);
}

reference::Bytes keyOf(const ServerConnector& connector, int channel)
{
    const ByteArray& key = connector.getKey(channel);
    return {key.begin(), key.end()};
}

/// Accepts every connection and answers it as `answer` says: with bytes that are no HTTP, or not at all.
class SilentOrGarbagePeer {
public:
    explicit SilentOrGarbagePeer(bool garbage)
        : m_garbage(garbage)
    {
        const test::ListeningSocket listener = test::listenOnLoopback(16);
        m_listener = listener.handle;
        m_port = listener.port;
        m_thread = std::thread([this] { serve(); });
    }
    ~SilentOrGarbagePeer()
    {
        m_stopping = true;
        m_thread.join();
        for (const int fd : m_held)
            ::close(fd);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    int accepted() const { return m_accepted; }

private:
    void serve()
    {
        while (!m_stopping) {
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            ++m_accepted;
            if (m_garbage) {
                constexpr char kNoHttp[] = "garbage\r\n\r\n";
                ::send(fd, kNoHttp, sizeof(kNoHttp) - 1, MSG_NOSIGNAL);
                ::close(fd);
            } else {
                m_held.push_back(fd);
            }
        }
    }

    bool m_garbage;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_accepted = 0;
    std::vector<int> m_held;
    std::thread m_thread;
};

class ServerConnectorTest : public testing::Test {
protected:
    ServerConnectorTest()
    {
        SocketSystem::initialize();
        connector.setSessionKey("123456789");
        connector.setScreenName(QString::fromUtf8("Zoë"));
        connector.setApplicationId("Nevaro 1.0");
    }

    void connectBoth(quint16 port, const QSharedPointer<ProxyInfo>& info)
    {
        connector.connect(kLoopback, port, kSessionId, false, false, false, info);
    }

    ServerConnector connector;
};

TEST_F(ServerConnectorTest, AnIndependentPeerCompletesBothHandshakesWithAndWithoutAPassword)
{
    const QString passwords[] = {QString(), "secret", QString::fromUtf8("pässwörd")};
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        HandshakePeer peer({password, 42, std::nullopt});
        ServerConnector fresh;
        fresh.setSessionKey("123456789");
        fresh.setSessionPassword(password);
        fresh.setScreenName(QString::fromUtf8("Zoë"));
        fresh.setApplicationId("Nevaro 1.0");
        EXPECT_TRUE(fresh.connect(kLoopback, peer.port(), kSessionId, false, false, false, direct()));

        ASSERT_TRUE(test::waitUntil([&] { return peer.seen().size() == 2; }));
        const auto seen = peer.seen();
        EXPECT_EQ(fresh.getPartyId(), 42);
        for (int channel : {0, 1}) {
            const HandshakePeer::Seen& s = seen[std::size_t(channel)];
            EXPECT_EQ(s.outcome, "accepted");
            EXPECT_EQ(s.firstFlags, 0x40) << "zlib even where it makes the request longer";
            EXPECT_EQ(s.secondFlags & 0xE0, 0x80) << "AES only";
            EXPECT_EQ(s.secondPrefix, 1);
            EXPECT_EQ(s.secondFirstByte, 1) << "the command byte travels in the clear";
            EXPECT_EQ(s.first.value("session_key"), "123456789");
            EXPECT_EQ(s.first.value("session_id"), "77");
            EXPECT_EQ(s.first.value("reconnecting"), "no");
            EXPECT_EQ(s.second.value("channel_type"), QString::number(channel));
            EXPECT_EQ(s.second.value("screen_name"), HandshakePeer::hexText(QString::fromUtf8("Zoë")));
            EXPECT_EQ(s.second.value("application_id"), "Nevaro 1.0");
            EXPECT_EQ(s.second.value("invisible"), "no");
            EXPECT_EQ(s.second.value("proxy_type"), "0");
            EXPECT_EQ(s.features.size(), 7);
            EXPECT_EQ(s.features.keys(QStringLiteral("yes")).size(), 7);
            EXPECT_EQ(keyOf(fresh, channel), s.finalKey) << "no session key: the derived key stays";
            EXPECT_NE(fresh.getSocket(channel), 0);
        }
        EXPECT_EQ(seen[0].second.value("party_id"), "0");
        EXPECT_EQ(seen[1].second.value("party_id"), "42") << "SCREEN names the id that CONTROL was given";
        EXPECT_NE(seen[0].channelKey, seen[1].channelKey);
    }
}

TEST_F(ServerConnectorTest, TheSessionKeyOfTheReplyOverlaysTheDerivedKeyAndOneTooLongFails)
{
    reference::Bytes shortKey(20, 0xA5);
    HandshakePeer overlay({QString(), 5, shortKey});
    connectBoth(overlay.port(), direct());
    ASSERT_TRUE(test::waitUntil([&] { return overlay.seen().size() == 2; }));
    const reference::Bytes key = keyOf(connector, 0);
    const reference::Bytes derived = overlay.seen()[0].channelKey;
    EXPECT_EQ(key, overlay.seen()[0].finalKey);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(reference::Bytes(key.begin(), key.begin() + 20), shortKey);
    EXPECT_EQ(reference::Bytes(key.begin() + 20, key.end()), reference::Bytes(derived.begin() + 20, derived.end()))
        << "the derived key keeps its bytes past the overlay";

    HandshakePeer tooLong({QString(), 5, reference::Bytes(33, 1)});
    try {
        connectBoth(tooLong.port(), direct());
        FAIL() << "a 33-byte key was taken";
    } catch (const ServerConnector::JoinFailedException& e) {
        EXPECT_EQ(e.getErrorSender(), "JoinFailedException");
    }
    EXPECT_EQ(connector.getSocket(0), 0);
    EXPECT_EQ(connector.getSocket(1), 0);
}

TEST_F(ServerConnectorTest, RefusalsCarryTheServersCodeAndCloseBothChannels)
{
    struct Case {
        const char* what;
        HandshakePeer::Script script;
        QString password;
        int code;
    };
    const Case cases[] = {
        {"wrong password", {"right", 1, std::nullopt}, "wrong", 107},
        {"SCREEN refused after CONTROL", {QString(), 1, std::nullopt, 1, 104}, QString(), 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandshakePeer peer(c.script);
        connector.setSessionPassword(c.password);
        try {
            connectBoth(peer.port(), direct());
            ADD_FAILURE() << "not refused";
        } catch (const ServerConnector::JoinFailedException& e) {
            EXPECT_EQ(e.getCode(), c.code);
            EXPECT_FALSE(e.getReason().isEmpty());
        }
        EXPECT_EQ(connector.getSocket(0), 0);
        EXPECT_EQ(connector.getSocket(1), 0);
    }
}

TEST_F(ServerConnectorTest, AReconnectionConnectsOnlyTheChannelsAskedFor)
{
    HandshakePeer peer({QString(), 9, std::nullopt});
    connector.setPartyId(9);
    connector.connect(kLoopback, peer.port(), kSessionId, true, false, true, direct());
    ASSERT_TRUE(test::waitUntil([&] { return peer.seen().size() == 1; }));
    EXPECT_EQ(peer.seen()[0].second.value("channel_type"), "1");
    EXPECT_EQ(peer.seen()[0].second.value("reconnecting"), "yes");
    EXPECT_EQ(peer.seen()[0].first.value("reconnecting"), "yes");
    EXPECT_EQ(connector.getSocket(0), 0);
    EXPECT_NE(connector.getSocket(1), 0);

    const int handle = connector.takeSocket(1);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(connector.getSocket(1), 0);
    ::close(handle);
}

TEST_F(ServerConnectorTest, HttpErrorsCountAsAttemptsAndUsedUpAttemptsThrow)
{
    SilentOrGarbagePeer proxy(true);
    const auto info = configuration(ProxyInfo::PT_HTTPS, proxy.port());
    EXPECT_THROW(connectBoth(test::reservePort(), info), ProxyClient::HostException);
    EXPECT_EQ(proxy.accepted(), ServerConnector::kMaxAttempts);
    EXPECT_EQ(info->type(), ProxyInfo::PT_HTTP_WEB) << "an HTTP error through CONNECT falls back to plain HTTP";
    EXPECT_EQ(connector.getSocket(0), 0);
}

TEST_F(ServerConnectorTest, ADirectConnectionThatTimesOutMovesToTheWebProxyType)
{
    SilentOrGarbagePeer silent(false);
    connector.setTimeout(1);
    const auto info = direct();
    // The second attempt goes to a plain HTTP proxy without an address, which fails at once.
    EXPECT_THROW(connectBoth(silent.port(), info), ProxyClient::ProxyException);
    EXPECT_EQ(info->type(), ProxyInfo::PT_HTTP_WEB);
    EXPECT_TRUE(info->host().isEmpty());
    EXPECT_EQ(info->port(), 0);
    EXPECT_EQ(silent.accepted(), 1);
}

TEST_F(ServerConnectorTest, APlainHttpProxyThatFailsAsHttpsIsTriedAgainAsPlainHttp)
{
    SilentOrGarbagePeer closedAtOnce(true);
    const auto info = configuration(ProxyInfo::PT_HTTP_WEB, test::reservePort());
    // Nothing listens on the proxy's port: the HTTPS trial and the plain attempt both fail to connect.
    EXPECT_THROW(connectBoth(closedAtOnce.port(), info), ProxyClient::ProxyException);
    EXPECT_EQ(info->type(), ProxyInfo::PT_HTTP_WEB);
}

/// The real session server, with a session that the directory created.
class ServerConnectorWithServer : public ServerConnectorTest {
protected:
    void SetUp() override
    {
        LogGroup::Instance()->add(logLines);
        server.addAccount("alice", "alice-password");
        server.start();
    }
    void TearDown() override { LogGroup::Instance()->remove(logLines); }

    QString logText() const { return logLines->lines().join(QString()); }

    /// Creates a session and sets the connector up for it; answers its id.
    int createSession(const QString& password)
    {
        servertest::ServiceClient alice(server.webPort(), "alice", "alice-password");
        const servertest::ServiceAnswer answer = alice.post(servertest::ServiceClient::createSessionRequest(
            QStringLiteral("alice"), QStringLiteral("Alice"), password));
        EXPECT_EQ(answer.errorCode(), -1) << answer.text.toStdString();
        connector.setSessionKey(answer.field("session_key"));
        tunnelUrl = answer.root().firstChildElement("server_info").firstChildElement("tcp_http_url").text();
        return answer.field("session_id").toInt();
    }

    void join(int sessionId, const QSharedPointer<ProxyInfo>& info)
    {
        connector.connect(kLoopback, server.sessionPort(), sessionId, false, false, false, info);
        EXPECT_NE(connector.getPartyId(), 0);
        EXPECT_NE(connector.getSocket(0), 0);
        EXPECT_NE(connector.getSocket(1), 0);
        EXPECT_EQ(connector.getKey(0).count(), 32);
    }

    const QSharedPointer<test::RecordingSink> logLines = QSharedPointer<test::RecordingSink>::create();
    servertest::ServerProcess server;
    QString tunnelUrl;
};

TEST_F(ServerConnectorWithServer, JoinsWithTheRightPasswordAndIsRefusedWithAWrongOne)
{
    const int sessionId = createSession("open sesame");
    connector.setSessionPassword("open sesame");
    join(sessionId, direct());

    ServerConnector intruder;
    intruder.setSessionKey(connector.getSessionKey());
    intruder.setScreenName("Mallory");
    intruder.setSessionPassword("guess");
    try {
        intruder.connect(kLoopback, server.sessionPort(), sessionId, false, false, false, direct());
        FAIL() << "a wrong password was let in";
    } catch (const ServerConnector::JoinFailedException& e) {
        EXPECT_EQ(e.getCode(), 107);
    }
    EXPECT_EQ(intruder.getSocket(0), 0);

    ServerConnector open;
    open.setSessionKey(connector.getSessionKey());
    open.setScreenName("Bob");
    const int freeSession = createSession(QString());
    open.setSessionKey(connector.getSessionKey());
    EXPECT_NO_THROW(open.connect(kLoopback, server.sessionPort(), freeSession, false, false, false, direct()));
    EXPECT_NE(open.getPartyId(), 0);
    EXPECT_FALSE(logText().contains("open sesame"));
    EXPECT_FALSE(logText().contains("guess"));
}

TEST_F(ServerConnectorWithServer, JoinsThroughEveryKindOfProxyAndTheTunnel)
{
    const int sessionId = createSession(QString());
    const test::Squid squid;
    const test::Squid basic(test::Squid::Authentication::Basic, {{"alice", "squid-pass"}});
    const test::Squid digest(test::Squid::Authentication::Digest, {{"carol", "digest-pass"}});
    const test::Squid ntlm(test::Squid::Authentication::NTLM);
    test::Dante dante;
    const test::MicroSocks socks;
    const test::MicroSocks socksLogin("bob", "socks-pass");
    struct Case {
        const char* what;
        QSharedPointer<ProxyInfo> info;
        ProxyInfo::ProxyType after;
    };
    const Case cases[] = {
        {"CONNECT", configuration(ProxyInfo::PT_HTTPS, squid.port()), ProxyInfo::PT_HTTPS},
        {"plain HTTP, tried as CONNECT", configuration(ProxyInfo::PT_HTTP_WEB, squid.port()), ProxyInfo::PT_HTTPS},
        {"CONNECT with Basic", configuration(ProxyInfo::PT_HTTPS, basic.port(), "alice", "squid-pass"),
         ProxyInfo::PT_HTTPS},
        {"CONNECT with Digest", configuration(ProxyInfo::PT_HTTPS, digest.port(), "carol", "digest-pass"),
         ProxyInfo::PT_HTTPS},
        {"CONNECT with NTLM", configuration(ProxyInfo::PT_HTTPS, ntlm.port(), "dave", "ntlm-pass"),
         ProxyInfo::PT_HTTPS},
        {"SOCKS4", configuration(ProxyInfo::PT_SOCKS4, dante.port()), ProxyInfo::PT_SOCKS4},
        {"SOCKS5", configuration(ProxyInfo::PT_SOCKS5, socks.port()), ProxyInfo::PT_SOCKS5},
        {"SOCKS5 with login", configuration(ProxyInfo::PT_SOCKS5, socksLogin.port(), "bob", "socks-pass"),
         ProxyInfo::PT_SOCKS5},
        {"HTTP tunnel", configuration(ProxyInfo::PT_TCP_HTTP), ProxyInfo::PT_TCP_HTTP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerConnector through;
        through.setSessionKey(connector.getSessionKey());
        through.setScreenName(c.what);
        through.setTunnelUrl(tunnelUrl);
        EXPECT_NO_THROW(through.connect(kLoopback, server.sessionPort(), sessionId, false, false, false, c.info));
        EXPECT_NE(through.getPartyId(), 0);
        EXPECT_NE(through.getSocket(0), 0);
        EXPECT_NE(through.getSocket(1), 0);
        EXPECT_EQ(c.info->type(), c.after);
    }
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_TUNNEL/200") == 4; }));
    EXPECT_FALSE(logText().contains("squid-pass"));
    EXPECT_FALSE(logText().contains("socks-pass"));
    EXPECT_FALSE(logText().contains("digest-pass"));
    EXPECT_FALSE(logText().contains("ntlm-pass"));
    EXPECT_TRUE(logText().contains("[bob:**********/]")) << "a password shows as its length only";
}

} // namespace
