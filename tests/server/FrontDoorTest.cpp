#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "server/SessionClient.h"
#include "support/Wait.h"

#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/resource.h>

namespace servertest {
namespace {

using namespace std::chrono_literals;

/// Another machine, as the server sees it: loopback, from another address.
const QHostAddress kOtherMachine(QStringLiteral("127.0.0.2"));

/// The plain length of the largest body `bigEnvelope` makes: a whole number of cipher blocks under 1 MiB.
constexpr int kBigPlainLength = 16 * 65535;

/// Raises this process's descriptor limit; false when it cannot reach `wanted`.
bool allowDescriptors(rlim_t wanted)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= wanted)
        return true;
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= wanted;
}

/// A connection driven by hand, for requests sent in pieces and answers awaited many at a time.
struct RawLink {
    explicit RawLink(std::uint16_t port, const QHostAddress& from = QHostAddress(QHostAddress::LocalHost))
    {
        if (from != QHostAddress(QHostAddress::LocalHost))
            socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    /// The status of the answer that has come, 0 while none has; reads what is there without waiting.
    int status()
    {
        input += socket.readAll();
        const qsizetype space = input.indexOf(' ');
        return input.startsWith("HTTP/1.1 ") && input.size() > space + 3 ? input.mid(space + 1, 3).toInt() : 0;
    }
    bool isClosed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    QByteArray input;
};

class FrontDoor : public testing::Test {
protected:
    void start(const QByteArray& ini)
    {
        if (!ini.isEmpty())
            m_server.writeFile("server.ini", ini);
        m_server.addAccount("alice", "alice-password");
        m_server.start();
    }

    QByteArray listRequest() const
    {
        return ServiceClient::requestXml(
            {{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText("alice")}});
    }

    /// Alice's planned meetings, asked from another machine: the service answers her.
    void expectServingOthers() const
    {
        ServiceClient alice(m_server.webPort(), "alice", "alice-password");
        alice.setLocalAddress(kOtherMachine);
        EXPECT_EQ(alice.post(listRequest()).errorCode(), -1);
    }

    /// The list request enciphered under `key`, filled with blanks to `kBigPlainLength`.
    QByteArray bigEnvelope(const ServiceClient::Key& key) const
    {
        QByteArray xml = listRequest();
        xml.append(kBigPlainLength - xml.size(), ' ');
        QByteArray body(4, '\0');
        qToBigEndian(static_cast<quint32>(xml.size()), body.data());
        return body + ServiceClient::aes(ServiceClient::exchangeKey(key.randomKey, token()), xml, true);
    }
    static QByteArray token() { return ServiceClient::token("alice", "alice-password"); }

    static QByteArray postHead(const QByteArray& path, qint64 length, const QByteArray& cookie = {})
    {
        QByteArray head = "POST " + path + " HTTP/1.1\r\nHost: h\r\nContent-Length: " + QByteArray::number(length) +
                          "\r\nContent-Type: application/octet-stream\r\n";
        if (!cookie.isEmpty())
            head += "Cookie: " + cookie + "\r\n";
        return head + "\r\n";
    }

    ServerProcess m_server;
};

TEST_F(FrontDoor, OneAddressHoldingAThousandSocketsLeavesOthersTheirShare)
{
    constexpr int kHostile = 1000;
    if (!allowDescriptors(2 * kHostile + 200))
        GTEST_SKIP() << "this process may not open " << 2 * kHostile << " sockets";
    start({});

    // One address opens a thousand idle sockets on either port, as many as the whole server takes.
    std::vector<std::unique_ptr<QTcpSocket>> hostile;
    for (const std::uint16_t port : {m_server.webPort(), m_server.sessionPort()}) {
        for (int i = 0; i < kHostile; ++i) {
            hostile.push_back(std::make_unique<QTcpSocket>());
            hostile.back()->connectToHost(QHostAddress::LocalHost, port);
        }
    }
    const auto open = [&] {
        return std::count_if(hostile.begin(), hostile.end(),
                             [](const auto& socket) { return socket->state() != QAbstractSocket::UnconnectedState; });
    };
    // The server keeps that address's share and closes the rest.
    ASSERT_TRUE(test::waitUntil([&] { return open() <= 200; })) << open() << " still open";
    EXPECT_GT(open(), 0) << "an address keeps a share";
    // Once for each kind of share that ran out, not once for each connection.
    const qsizetype lines = m_server.process().output().count("127.0.0.1 refused");
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 3) << m_server.process().output().toStdString();

    // Someone on another machine creates a session and enters it.
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    alice.setLocalAddress(kOtherMachine);
    SessionClient party(SessionClient::createSession(alice, m_server.sessionPort(), QStringLiteral("Alice")), "Alice",
                        kOtherMachine);
    EXPECT_EQ(party.join().refusal, 0);
}

TEST_F(FrontDoor, ATunnelledClientCountsForItselfNotForTheServer)
{
    start("[limits]\nmax_connections_per_source = 4\n");
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    alice.setLocalAddress(kOtherMachine);
    const SessionClient::Target target =
        SessionClient::createSession(alice, m_server.sessionPort(), QStringLiteral("Alice"));
    ASSERT_FALSE(target.key.isEmpty());

    // The server's own address, where every tunnel reaches the session port from, uses up its share.
    std::vector<std::unique_ptr<QTcpSocket>> local;
    for (int i = 0; i < 5; ++i) {
        local.push_back(std::make_unique<QTcpSocket>());
        local.back()->connectToHost(QHostAddress::LocalHost, m_server.sessionPort());
    }
    ASSERT_TRUE(test::waitUntil([&] {
        return std::count_if(local.begin(), local.end(), [](const auto& socket) {
                   return socket->state() == QAbstractSocket::UnconnectedState;
               }) == 1;
    }));

    // A client on another machine that can reach only the web port enters through the tunnel.
    SessionClient party(target, "Alice", kOtherMachine);
    party.useTunnel(m_server.webPort());
    EXPECT_EQ(party.join().refusal, 0);
}

TEST_F(FrontDoor, BodiesBeforeAnythingIsProvenAreSmall)
{
    start("[limits]\nrequest_timeout = 2\n");
    struct Case {
        const char* what;
        QByteArray head;
    };
    const Case cases[] = {
        {"tunnel data from an address that holds no tunnel", postHead("/tcp", 4 * 1024 * 1024)},
        {"a service request without a key", postHead("/getServer.aspx", 60 * 1024)},
        {"a service request with an unknown key", postHead("/getServer.aspx", 60 * 1024, "NVKEY=00112233")},
        {"a tunnel create with a body", postHead("/tcp?host=h&port=1", 60 * 1024)},
    };
    for (const Case& c : cases) {
        HttpLink link(m_server.webPort());
        link.sendRaw(c.head); // and never the body
        EXPECT_EQ(link.readReply().status, 413) << c.what;
        EXPECT_TRUE(link.waitForClose(test::kPatience)) << c.what;
    }

    // A client's tunnel carries the most a client sends in one relay: a full read for each of its two channels.
    HttpLink tunnel(m_server.webPort());
    const HttpReply opened =
        tunnel.exchange("POST", "/tcp?host=127.0.0.1&port=" + QByteArray::number(m_server.sessionPort()));
    ASSERT_EQ(opened.status, 200);
    const int id = opened.body.toInt();
    QByteArray records;
    for (int i = 0; i < 2; ++i) {
        QByteArray header(9, '\0');
        header[0] = 1;
        qToBigEndian(static_cast<quint32>(id), header.data() + 1);
        qToBigEndian(static_cast<quint32>(102400), header.data() + 5);
        records += header + QByteArray(102400, i == 0 ? '#' : '\0');
    }
    EXPECT_EQ(tunnel.exchange("POST", "/tcp", records).status, 200);
    expectServingOthers();
}

TEST_F(FrontDoor, AKeyOpensOneBodyAtATime)
{
    start("[limits]\nrequest_timeout = 5\n");
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    HttpLink keyLink(m_server.webPort());
    const ServiceClient::Key key = alice.fetchKey(keyLink, ServiceClient::hexText("alice"));
    const QByteArray body = bigEnvelope(key);

    // Twenty connections begin a large body under the same key: one of them holds it, the others are refused at
    // once, without their bodies being read.
    constexpr int kLinks = 20;
    std::vector<std::unique_ptr<RawLink>> links;
    for (int i = 0; i < kLinks; ++i) {
        links.push_back(std::make_unique<RawLink>(m_server.webPort()));
        links.back()->socket.write(postHead("/getServer.aspx", body.size(), key.cookie) + body.left(1000));
    }
    const auto refused = [&] {
        return std::count_if(links.begin(), links.end(), [](const auto& link) { return link->status() == 413; });
    };
    ASSERT_TRUE(test::waitUntil([&] { return refused() == kLinks - 1; }, 10s)) << refused() << " refused";

    // The one that holds the key finishes its body and is answered.
    const auto holder = std::find_if(links.begin(), links.end(), [](const auto& link) { return link->status() == 0; });
    ASSERT_NE(holder, links.end());
    RawLink& link = **holder;
    link.socket.write(body.mid(1000));
    ASSERT_TRUE(test::waitUntil([&] {
        link.socket.waitForReadyRead(50);
        return link.status() != 0 && link.input.contains("\r\n\r\n");
    }));
    EXPECT_EQ(link.status(), 200);
    EXPECT_FALSE(link.input.contains("err_code")) << "an envelope, not a refusal in the clear";
}

TEST_F(FrontDoor, BodiesOfOneSourceShareItsBudget)
{
    start("[limits]\nrequest_timeout = 5\nmax_body_bytes_per_source = 2100000\n");
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    HttpLink keyLink(m_server.webPort());

    // Three large bodies begin at once from one address; its budget holds two.
    std::vector<ServiceClient::Key> keys;
    std::vector<std::unique_ptr<RawLink>> links;
    for (int i = 0; i < 3; ++i) {
        keys.push_back(alice.fetchKey(keyLink, ServiceClient::hexText("alice")));
        links.push_back(std::make_unique<RawLink>(m_server.webPort()));
        const QByteArray body = bigEnvelope(keys.back());
        links.back()->socket.write(postHead("/getServer.aspx", body.size(), keys.back().cookie) + body.left(1000));
    }
    const auto withStatus = [&](int status) {
        return std::count_if(links.begin(), links.end(),
                             [status](const auto& link) { return link->status() == status; });
    };
    ASSERT_TRUE(test::waitUntil([&] { return withStatus(503) == 1; }, 10s));
    EXPECT_EQ(withStatus(0), 2);

    // Another machine is served meanwhile, and the two bodies that were let in are answered.
    expectServingOthers();
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i]->status() == 0)
            links[i]->socket.write(bigEnvelope(keys[i]).mid(1000));
    }
    ASSERT_TRUE(test::waitUntil([&] {
        for (auto& link : links)
            link->socket.waitForReadyRead(5);
        return withStatus(200) == 2;
    }));
}

TEST_F(FrontDoor, ABodyThatKeepsAMinimumRateMayTakeLongerThanTheRequestTimeOut)
{
    start("[limits]\nrequest_timeout = 1\nmin_transfer_rate = 65536\n");
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    HttpLink keyLink(m_server.webPort());
    const ServiceClient::Key key = alice.fetchKey(keyLink, ServiceClient::hexText("alice"));
    const QByteArray body = bigEnvelope(key);

    // A megabyte at about 300 kB a second: three seconds and more, far above the minimum rate.
    RawLink link(m_server.webPort());
    ASSERT_TRUE(link.socket.waitForConnected(5000));
    link.socket.write(postHead("/getServer.aspx", body.size(), key.cookie));
    constexpr int kPiece = 64 * 1024;
    for (qsizetype sent = 0; sent < body.size(); sent += kPiece) {
        const auto next = std::chrono::steady_clock::now() + 200ms;
        link.socket.write(body.mid(sent, kPiece));
        link.socket.waitForBytesWritten(1000);
        ASSERT_TRUE(test::waitUntil([&] { return std::chrono::steady_clock::now() >= next; }));
        ASSERT_FALSE(link.isClosed()) << "cut off after " << sent << " bytes";
    }
    ASSERT_TRUE(test::waitUntil([&] {
        link.socket.waitForReadyRead(50);
        return link.status() != 0 && link.input.contains("\r\n\r\n");
    }));
    EXPECT_EQ(link.status(), 200);

    // A body that stalls is cut off all the same.
    HttpLink stalled(m_server.webPort());
    stalled.sendRaw(postHead("/getServer.aspx", 100) + "0123456789");
    EXPECT_TRUE(stalled.waitForClose(5s));
}

TEST_F(FrontDoor, OneSourcesKeyRequestsPushOutNoOneElsesKey)
{
    start({});
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    HttpLink aliceLink(m_server.webPort(), kOtherMachine);
    const ServiceClient::Key aliceKey = alice.fetchKey(aliceLink, ServiceClient::hexText("alice"));
    ASSERT_EQ(aliceKey.randomKey.size(), 32);

    // Another address asks for more keys than the server holds, many at a time on one connection.
    RawLink flood(m_server.webPort());
    ASSERT_TRUE(flood.socket.waitForConnected(5000));
    const QByteArray request = "GET /getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=41 HTTP/1.1\r\nHost: h\r\n\r\n";
    constexpr int kBatch = 500;
    constexpr int kRequests = 12'000;
    qsizetype answered = 0;
    for (int sent = 0; sent < kRequests; sent += kBatch) {
        flood.socket.write(request.repeated(kBatch));
        ASSERT_TRUE(test::waitUntil([&] {
            flood.socket.waitForReadyRead(20);
            flood.input += flood.socket.readAll();
            return flood.input.count("HTTP/1.1 ") >= sent + kBatch || flood.isClosed();
        }));
    }
    answered = flood.input.count("HTTP/1.1 200 OK");
    EXPECT_EQ(answered, kRequests) << "every key request of the flood is answered";

    EXPECT_EQ(alice.send(aliceLink, aliceKey, listRequest()).errorCode(), -1);
}

TEST_F(FrontDoor, AnExpiredKeyIsToldAsExpiredNotAsAWrongPassword)
{
    start("[limits]\nkey_lifetime = 1\n");
    ServiceClient alice(m_server.webPort(), "alice", "alice-password");
    HttpLink link(m_server.webPort());
    const ServiceClient::Key key = alice.fetchKey(link, ServiceClient::hexText("alice"));
    const auto expired = std::chrono::steady_clock::now() + 1200ms;
    ASSERT_TRUE(test::waitUntil([&] { return std::chrono::steady_clock::now() >= expired; }));

    const HttpReply reply =
        link.exchange("POST", "/getServer.aspx", bigEnvelope(key).left(4 + 16 * 4), {{"Cookie", key.cookie}});
    EXPECT_EQ(reply.status, 403);
    EXPECT_TRUE(reply.body.contains("expired")) << reply.body.toStdString();
    EXPECT_FALSE(reply.body.contains("err_code"));

    // The client asks again with a fresh key, and is served.
    EXPECT_EQ(alice.post(listRequest()).errorCode(), -1);
}

} // namespace
} // namespace servertest
