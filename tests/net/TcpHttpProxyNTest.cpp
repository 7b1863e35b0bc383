#include "net/TcpHttpProxyN.h"

#include "../server/ServerProcess.h"
#include "HttpPeer.h"
#include "ScriptedPeer.h"
#include "base/Exception.h"
#include "base/SockAddress.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"
#include "net/HttpTReq.h"
#include "net/ProxyClient.h"
#include "net/TunnelRecord.h"
#include "session/wire/ChannelCheck.h"
#include "settings/ProxyInfo.h"
#include "support/Squid.h"
#include "support/Wait.h"

#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <netinet/in.h>

namespace {

constexpr int kBulkBytes = 3 * 1024 * 1024;
constexpr int kPollMs = 100;

/// Connects through the tunnel of `client` to the target, as a session channel would.
void connectThroughTunnel(ProxyClient& client, TCPSocket& socket, std::uint16_t targetPort)
{
    const ProxyInfo tunnel(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_MANUAL, {}, 0, {}, {}, {}, {});
    client.connect(socket, QStringLiteral("127.0.0.1"), targetPort, tunnel);
}

void sendAll(const TCPSocket& socket, const QByteArray& bytes)
{
    SocketSystem::send(socket.descriptor, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<int>(bytes.size()));
}

/// Reads until `count` bytes came, the peer closed, or the test's patience ran out.
QByteArray readUpTo(const TCPSocket& socket, int count, bool* closed = nullptr)
{
    QByteArray received;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
    try {
        while (received.size() < count && std::chrono::steady_clock::now() < deadline) {
            const int n =
                SocketSystem::receive(socket.descriptor, reinterpret_cast<unsigned char*>(buffer.data()),
                                      std::min<int>(static_cast<int>(buffer.size()), count - received.size()), kPollMs);
            received.append(buffer.constData(), n);
        }
    } catch (const Exception&) {
        if (closed != nullptr)
            *closed = true;
    }
    return received;
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator generator(static_cast<quint32>(count));
    for (char& c : bytes)
        c = static_cast<char>(generator.generate() & 0xff);
    return bytes;
}

/// A tunnel endpoint of the test's own that echoes every tunnel's bytes back, for bulk transfer; it can be told
/// to fail relay requests.
class EchoEndpoint {
public:
    EchoEndpoint()
        : m_peer([this](test::PeerConnection& connection, int) { serve(connection); })
    {
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/tcp").arg(m_peer.port()); }
    void failRelays() { m_failRelays = true; }
    int createdTunnels() const { return m_nextId.load() - kFirstId; }

private:
    static constexpr int kFirstId = 7;
    static constexpr int kMaximumAnswer = 256 * 1024;

    void serve(test::PeerConnection& connection)
    {
        for (;;) {
            const QByteArray head = connection.readHead();
            if (!head.endsWith("\r\n\r\n"))
                return;
            const QByteArray body = connection.read(test::HttpPeer::headerValue(head, "Content-Length").toInt());
            connection.send(answer(test::HttpPeer::firstLine(head), body));
        }
    }

    QByteArray answer(const QByteArray& requestLine, const QByteArray& body)
    {
        if (requestLine.contains("?host="))
            return test::HttpPeer::answer(200, {}, QByteArray::number(m_nextId++));
        if (m_failRelays)
            return test::HttpPeer::answer(500, {}, "broken");
        const auto records = TunnelRecord::readAll(body);
        if (!records)
            return test::HttpPeer::answer(400);
        for (const TunnelRecord& record : *records) {
            if (record.type == TunnelRecord::kData)
                m_pending[record.tunnelId].append(record.data);
        }
        QByteArray out;
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            const int taken = std::min<int>(kMaximumAnswer, static_cast<int>(it.value().size()));
            if (taken == 0)
                continue;
            TunnelRecord{TunnelRecord::kData, it.key(), it.value().left(taken)}.appendTo(out);
            it.value().remove(0, taken);
        }
        return test::HttpPeer::answer(200, {}, out);
    }

    std::atomic<bool> m_failRelays{false};
    std::atomic<int> m_nextId{kFirstId};
    QMap<std::int32_t, QByteArray> m_pending; // the peer's thread only
    test::ScriptedPeer m_peer;
};

TEST(TcpHttpProxyN, CarriesMegabytesThroughTwoTunnelsUnchangedBothWays)
{
    EchoEndpoint endpoint;
    ProxyClient client;
    client.setTunnelAddress(endpoint.address());
    TCPSocket sockets[2];
    for (TCPSocket& socket : sockets)
        connectThroughTunnel(client, socket, 9);
    EXPECT_EQ(endpoint.createdTunnels(), 2);

    const QByteArray payloads[2] = {randomBytes(kBulkBytes), randomBytes(kBulkBytes + 1)};
    QByteArray echoes[2];
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] { sendAll(sockets[i], payloads[i]); });
        threads.emplace_back([&, i] { echoes[i] = readUpTo(sockets[i], static_cast<int>(payloads[i].size())); });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(echoes[i].size(), payloads[i].size()) << "tunnel " << i;
        EXPECT_TRUE(echoes[i] == payloads[i]) << "tunnel " << i;
    }
}

TEST(TcpHttpProxyN, FailedRelayRequestClosesTheTunnelsInsteadOfLeavingAHole)
{
    EchoEndpoint endpoint;
    ProxyClient client;
    client.setTunnelAddress(endpoint.address());
    TCPSocket sockets[2];
    for (TCPSocket& socket : sockets)
        connectThroughTunnel(client, socket, 9);
    sendAll(sockets[0], "before");
    EXPECT_EQ(readUpTo(sockets[0], 6), "before");

    endpoint.failRelays();
    for (const TCPSocket& socket : sockets) {
        sendAll(socket, "after");
        bool closed = false;
        const QByteArray rest = readUpTo(socket, 1024, &closed);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(rest.isEmpty() || rest == "after");
    }
}

TEST(TcpHttpProxyN, RefusesALocalConnectionItsOwnerDidNotOpen)
{
    EchoEndpoint endpoint;
    ProxyClient client;
    client.setTunnelAddress(endpoint.address());
    TCPSocket owned;
    connectThroughTunnel(client, owned, 9); // starts the tunnel

    // The listener's port is the one the owner's connection went to as a proxy.
    const quint16 listenPort = static_cast<quint16>(SocketSystem::getPeerPort(owned.descriptor));
    TCPSocket foreign;
    foreign.create();
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, listenPort);
    ASSERT_TRUE(SocketSystem::connect(foreign.descriptor, address, 5000));
    sendAll(foreign, "CONNECT 127.0.0.1:9 HTTP/1.0\r\n\r\n");
    bool closed = false;
    EXPECT_TRUE(readUpTo(foreign, 100, &closed).isEmpty());
    EXPECT_TRUE(closed);
    EXPECT_EQ(endpoint.createdTunnels(), 1);
}

TEST(TcpHttpProxyN, ReachesTheSessionPortOfTheRealServer)
{
    servertest::ServerProcess server;
    server.start();
    ProxyClient client;
    client.setTunnelAddress(QStringLiteral("http://127.0.0.1:%1/tcp").arg(server.webPort()));
    for (int i = 0; i < 2; ++i) {
        TCPSocket socket;
        connectThroughTunnel(client, socket, server.sessionPort());
        sendAll(socket, QByteArray(1, static_cast<char>(ChannelCheck::kServiceByte)) +
                            QByteArray(ChannelCheck::kDefaultProbeWord.data(), ChannelCheck::kWordLength) + "\r\n");
        bool closed = false;
        const QByteArray answer = readUpTo(socket, 64, &closed);
        EXPECT_EQ(answer, QByteArray(ChannelCheck::kDefaultAnswerWord.data(), ChannelCheck::kWordLength));
        EXPECT_TRUE(closed); // the server's close travels back as a close record
    }
    TCPSocket refused; // the server's tunnel leads to its session port only
    EXPECT_ANY_THROW(connectThroughTunnel(client, refused, server.webPort()));
}

TEST(TcpHttpProxyN, BehindAProxyThatWantsCredentialsTheRefusalReachesTheLocalClient)
{
    using test::Squid;
    for (const Squid::Authentication scheme : {Squid::Authentication::Basic, Squid::Authentication::Digest}) {
        const Squid squid(scheme, {{"alice", "secret"}});
        EchoEndpoint endpoint;
        const auto through = [&](const QString& name, const QString& password) {
            return ProxyInfo(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"), squid.port(),
                             name, password, {}, {});
        };
        ProxyClient client;
        client.setTunnelAddress(endpoint.address());

        // The tunnel's answer carries the proxy's 407, not a bad gateway, and no scheme: a demand for credentials of
        // unknown kind.
        TCPSocket refused;
        EXPECT_THROW(client.connect(refused, QStringLiteral("127.0.0.1"), 9, through({}, {})),
                     ProxyClient::ProxyUnknownAuthenticationRequiredException);
        TCPSocket wrong;
        EXPECT_THROW(client.connect(wrong, QStringLiteral("127.0.0.1"), 9, through("alice", "wrong")),
                     ProxyClient::ProxyAuthenticationFailedException);
        EXPECT_EQ(endpoint.createdTunnels(), 0);

        TCPSocket socket;
        client.connect(socket, QStringLiteral("127.0.0.1"), 9, through("alice", "secret"));
        sendAll(socket, "through the proxy");
        EXPECT_EQ(readUpTo(socket, 17), "through the proxy");
        EXPECT_EQ(endpoint.createdTunnels(), 1);
        EXPECT_TRUE(test::waitUntil([&] { return squid.accessLog().filter("POST").filter(" alice ").size() >= 2; }))
            << squid.accessLog().join('\n').toStdString();
    }
}

TEST(TcpHttpProxyN, AServersRefusalOfTheCreateRequestReachesTheLocalClientAsAFailedConnection)
{
    struct Case {
        QByteArray answer;
        const char* lastError;
    };
    const Case cases[] = {
        {test::HttpPeer::answer(503, {}, "busy"), "Bad HTTP Proxy response code: 503"},
        // Reached directly, the server has no business asking for proxy credentials.
        {test::HttpPeer::answer(407, "Proxy-Authenticate: Basic realm=\"r\"\r\n", "log in"),
         "Bad HTTP Proxy response code: 502"},
    };
    for (const Case& c : cases) {
        test::ScriptedPeer server([&](test::PeerConnection& connection, int) {
            if (connection.readHead().endsWith("\r\n\r\n"))
                connection.send(c.answer);
        });
        ProxyClient client;
        client.setTunnelAddress(QStringLiteral("http://127.0.0.1:%1/tcp").arg(server.port()));
        TCPSocket socket;
        EXPECT_THROW(connectThroughTunnel(client, socket, 9), ProxyClient::HostException) << c.lastError;
        EXPECT_EQ(client.lastError(), c.lastError);
    }
}

TEST(TcpHttpProxyN, EmptyTunnelAddressThrows)
{
    ProxyClient client;
    TCPSocket socket;
    EXPECT_THROW(connectThroughTunnel(client, socket, 9), ProxyClient::ProxyException);
}

TEST(TcpHttpProxyN, CreateAddressEncodesTheHostAndRejectsControlBytes)
{
    const QString address = QStringLiteral("http://h/tcp");
    EXPECT_EQ(TcpHttpProxyN::generateRequestUrl(address, "a.b", 40), "http://h/tcp?host=a.b&port=40");
    EXPECT_EQ(TcpHttpProxyN::generateRequestUrl(address, "a&port=1 x", 40),
              "http://h/tcp?host=a%26port%3D1%20x&port=40");
    EXPECT_EQ(TcpHttpProxyN::generateRequestUrl(address, {}, 0), "http://h/tcp");
    EXPECT_FALSE(TcpHttpProxyN::generateRequestUrl(address, "a\r\nX: y", 40));
    EXPECT_FALSE(TcpHttpProxyN::generateRequestUrl("http://h/tcp\r\n", {}, 0));
}

TEST(HttpTReq, FindsAHeadTerminatorSplitOverReads)
{
    const QByteArray pieces[][3] = {
        {"CONNECT a:1 HTTP/1.0\r\n\r", "\n", ""},
        {"CONNECT a:1 HTTP/1.0\n", "\n", ""},
        {"CONNECT a:1 HTTP/1.0\r\nContent-Length: 3\r\n", "\r\n", "xyz"},
    };
    for (const auto& set : pieces) {
        HttpTReq request;
        for (const QByteArray& piece : set)
            request.addData(reinterpret_cast<const unsigned char*>(piece.constData()), static_cast<int>(piece.size()));
        EXPECT_EQ(request.state(), HttpTReq::Complete) << set[0].constData();
        EXPECT_EQ(request.method(), "CONNECT");
        EXPECT_EQ(request.uri(), "a:1");
    }
    HttpTReq endless;
    const QByteArray line(HttpTReq::kMaximumHeaderLength + 1, 'x');
    EXPECT_EQ(endless.addData(reinterpret_cast<const unsigned char*>(line.constData()), static_cast<int>(line.size())),
              -1);
}

} // namespace
