#include "ProxyTesting.h"
#include "ScriptedPeer.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"
#include "net/DigestAuthentication.h"
#include "net/HttpException.h"
#include "net/ITcpHttpProxy.h"
#include "net/ProxyClient.h"
#include "support/Loopback.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace {

using test::PeerConnection;
using test::proxyAt;
using test::ScriptedPeer;

constexpr char kTarget[] = "127.0.0.1";
constexpr int kTargetPort = 4567;
constexpr char kConnectHead[] = "CONNECT 127.0.0.1:4567 HTTP/1.0\r\nHost: 127.0.0.1:4567\r\n\r\n";
constexpr char kPipeCheck[] = "through the pipe";

/// What a proxy answers on each of its connections: one reply after each request head it reads. The last reply
/// on a connection is followed by `kPipeCheck`, so that the client can tell that the tunnel starts right after it.
using Exchanges = QList<QList<QByteArray>>;

ScriptedPeer::Script replying(const Exchanges& exchanges)
{
    return [exchanges](PeerConnection& connection, int index) {
        if (index >= exchanges.size())
            return;
        for (const QByteArray& reply : exchanges[index]) {
            if (connection.readHead().isEmpty())
                return;
            connection.send(reply);
        }
        connection.send(kPipeCheck);
        connection.waitForClose();
    };
}

QByteArray status(int code, const QByteArray& headers = {}, const QByteArray& body = {})
{
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(code) + " Status\r\n" + headers;
    if (!body.isEmpty())
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

/// A 407 whose body an unwary client would read as the next answer.
QByteArray challenge(const QByteArray& challenges, bool keepAlive)
{
    return status(407, challenges + (keepAlive ? "Proxy-Connection: keep-alive\r\n" : "Connection: close\r\n"),
                  "HTTP/1.1 200 Connection established\r\n\r\n<html>Proxy Authentication Required</html>\n");
}

/// The bytes the client reads after `connect` returned.
QByteArray readPipe(const TCPSocket& socket)
{
    QByteArray bytes(static_cast<int>(sizeof kPipeCheck) - 1, '\0');
    int got = 0;
    while (got < bytes.size()) {
        const int count = SocketSystem::receive(socket.descriptor, reinterpret_cast<unsigned char*>(bytes.data()) + got,
                                                static_cast<int>(bytes.size()) - got, 10000);
        if (count == 0)
            break;
        got += count;
    }
    return bytes.left(got);
}

/// The value of a header in a request head.
QByteArray headerValue(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ": "))
            return line.mid(name.size() + 2).trimmed();
    }
    return {};
}

/// A parameter of a Digest value whose parameters hold no commas.
QByteArray digestParameter(const QByteArray& value, const QByteArray& name)
{
    for (QByteArray item : value.mid(value.indexOf(' ') + 1).split(',')) {
        item = item.trimmed();
        if (item.startsWith(name + '='))
            return item.mid(name.size() + 1).replace('"', "");
    }
    return {};
}

class ScriptedProxyTest : public testing::Test {
protected:
    ScriptedProxyTest() { SocketSystem::initialize(); }

    ProxyClient client;
    TCPSocket socket;
};

TEST_F(ScriptedProxyTest, TheConnectAnswerDecidesBetweenTunnelAndHostFailure)
{
    struct Case {
        ProxyInfo::ProxyType type;
        QByteArray reply;
        const char* error; // empty for a tunnel
    };
    const Case cases[] = {
        {ProxyInfo::PT_HTTPS, "HTTP/1.0 200 Connection established\r\n\r\n", ""},
        {ProxyInfo::PT_HTTPS, status(201), ""},
        {ProxyInfo::PT_HTTP_WEB, status(299, "X-Proxy: yes\r\n"), ""},
        {ProxyInfo::PT_HTTPS, status(300), "Bad HTTP Proxy response code: 300"},
        {ProxyInfo::PT_HTTP_WEB, status(403, {}, "forbidden"), "Bad HTTP Proxy response code: 403"},
    };
    for (const Case& c : cases) {
        const ScriptedPeer proxy(replying({{c.reply}}));
        ProxyClient fresh;
        TCPSocket tunnel;
        if (*c.error == '\0') {
            fresh.connect(tunnel, kTarget, kTargetPort, proxyAt(c.type, proxy.port()));
            EXPECT_EQ(readPipe(tunnel), kPipeCheck) << c.reply.constData();
        } else {
            EXPECT_THROW(fresh.connect(tunnel, kTarget, kTargetPort, proxyAt(c.type, proxy.port())),
                         ProxyClient::HostException)
                << c.reply.constData();
            EXPECT_EQ(fresh.lastError(), c.error);
        }
        tunnel.close();
        ASSERT_TRUE(proxy.waitForServed(1));
        EXPECT_EQ(proxy.received().value(0), kConnectHead);
    }
}

TEST_F(ScriptedProxyTest, AnAnswerCutOffInItsHeadIsAnHttpError)
{
    const ScriptedPeer proxy([](PeerConnection& connection, int) {
        connection.readHead();
        connection.send("HTTP/1.1 200 Connection established\r\nVia: 1.1 cut");
    });
    EXPECT_THROW(client.connect(socket, kTarget, kTargetPort, proxyAt(ProxyInfo::PT_HTTP_WEB, proxy.port())),
                 HttpException);
    EXPECT_EQ(client.lastError(), "HttpException while reading HTTP Proxy response");
}

TEST_F(ScriptedProxyTest, DigestReadsItsOwnChallengeAndDrainsTheBodyOfAKeptConnection)
{
    const QByteArray challenges = "Proxy-Authenticate: Negotiate\r\n"
                                  "Proxy-Authenticate: Digest realm=\"Nevaro, test\", nonce=\"n0nce\", "
                                  "qop=\"auth,auth-int\", algorithm=MD5-sess, opaque=\"0paque\"\r\n";
    for (const bool keepAlive : {true, false}) {
        // A proxy that closes after its 407 is reached again for the answer.
        const Exchanges exchanges = keepAlive ? Exchanges{{challenge(challenges, true), status(200)}}
                                              : Exchanges{{challenge(challenges, false)}, {status(200)}};
        const ScriptedPeer proxy([&, script = replying(exchanges)](PeerConnection& connection, int index) {
            if (!keepAlive && index == 0) {
                connection.readHead();
                connection.send(exchanges[0][0]);
                return;
            }
            script(connection, index);
        });
        ProxyClient fresh;
        TCPSocket tunnel;
        fresh.connect(tunnel, kTarget, kTargetPort,
                      proxyAt(ProxyInfo::PT_HTTPS, proxy.port(), "bob", QString::fromUtf8("h\xc3\xbcnter2")));
        EXPECT_EQ(readPipe(tunnel), kPipeCheck);
        tunnel.close();
        ASSERT_TRUE(proxy.waitForServed(keepAlive ? 1 : 2));
        EXPECT_EQ(proxy.connectionCount(), keepAlive ? 1 : 2);

        const QList<QByteArray> received = proxy.received();
        const QByteArray secondHead = keepAlive ? received[0].mid(int(sizeof kConnectHead) - 1) : received[1];
        const QByteArray value = headerValue(secondHead, "Proxy-Authorization");
        ASSERT_TRUE(value.startsWith("Digest ")) << secondHead.constData();
        EXPECT_TRUE(value.contains("realm=\"Nevaro, test\"")) << value.constData();
        EXPECT_EQ(digestParameter(value, "qop"), "auth");
        EXPECT_EQ(digestParameter(value, "opaque"), "0paque");
        const QByteArray cnonce = DigestAuthentication::kClientNonce;
        const QByteArray secret = test::md5Hex(test::md5Hex("bob:Nevaro, test:h\xc3\xbcnter2") + ":n0nce:" + cnonce);
        EXPECT_EQ(digestParameter(value, "response"),
                  test::md5Hex(secret + ":n0nce:00000001:" + cnonce + ":auth:" + test::md5Hex("CONNECT:/")));
        EXPECT_EQ(fresh.rememberedAuthorization().value_or(String()).toByteArray(), value);
    }
}

TEST_F(ScriptedProxyTest, NtlmFollowsNegotiateAndRunsOnOneKeptConnection)
{
    const QByteArray type2 = "Proxy-Authenticate: NTLM " + test::ntlmChallenge().toBase64() + "\r\n";
    const ScriptedPeer proxy(
        replying({{challenge("Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: NTLM\r\n", false)},
                  {challenge(type2, true), status(200)}}));
    client.connect(socket, kTarget, kTargetPort, proxyAt(ProxyInfo::PT_HTTPS, proxy.port(), "carol", "pw", "CORP"));
    EXPECT_EQ(readPipe(socket), kPipeCheck);
    socket.close();
    ASSERT_TRUE(proxy.waitForServed(2));

    const QByteArray handshake = proxy.received()[1];
    const int second = handshake.indexOf("CONNECT", 1);
    ASSERT_GT(second, 0);
    const std::pair<QByteArray, char> messages[] = {{handshake.left(second), '\x01'}, {handshake.mid(second), '\x03'}};
    for (const auto& [head, type] : messages) {
        EXPECT_EQ(headerValue(head, "Proxy-Connection"), "Keep-Alive");
        const QByteArray value = headerValue(head, "Proxy-Authorization");
        ASSERT_TRUE(value.startsWith("NTLM ")) << head.constData();
        EXPECT_TRUE(QByteArray::fromBase64(value.mid(5)).startsWith(QByteArray("NTLMSSP\0", 8) + type));
    }
}

TEST_F(ScriptedProxyTest, ChallengesThatCannotBeAnsweredEndInTheirOwnKinds)
{
    const QByteArray ntlm = "Proxy-Authenticate: NTLM\r\n";
    const QByteArray type2 = "Proxy-Authenticate: NTLM " + test::ntlmChallenge().toBase64() + "\r\n";
    struct Case {
        const char* name;
        Exchanges exchanges;
        std::function<void(ProxyClient&, TCPSocket&, const ProxyInfo&)> expectation;
        const char* error;
    };
    const auto throws = [](auto kind) {
        return [](ProxyClient& c, TCPSocket& s, const ProxyInfo& p) {
            EXPECT_THROW(c.connect(s, kTarget, kTargetPort, p), decltype(kind));
        };
    };
    const Case cases[] = {
        {"only Negotiate",
         {{challenge("Proxy-Authenticate: Negotiate\r\n", true)}},
         throws(ProxyClient::ProxyUnknownAuthenticationRequiredException()),
         ""},
        {"no challenge", {{status(407)}}, throws(ProxyClient::ProxyUnknownAuthenticationRequiredException()), ""},
        {"type 1 answered 200",
         {{challenge(ntlm, false)}, {status(200)}},
         throws(ProxyClient::ProxyAuthenticationFailedException()),
         ""},
        {"type 2 without challenge",
         {{challenge(ntlm, false)}, {challenge(ntlm, true)}},
         throws(ProxyClient::ProxyAuthenticationFailedException()),
         ""},
        {"type 3 refused",
         {{challenge(ntlm, false)}, {challenge(type2, true), status(407)}},
         throws(ProxyClient::ProxyException()),
         "NTLM HTTP Proxy Authentication code: 407"},
        {"type 2 on a closing connection",
         {{challenge(ntlm, false)}, {challenge(type2, false)}},
         throws(ProxyClient::ProxyException()),
         "NTLM HTTP Proxy Authentication: the proxy closed the connection"},
        {"Basic answered 502",
         {{challenge("Proxy-Authenticate: Basic realm=\"r\"\r\n", false)}, {status(502)}},
         throws(ProxyClient::ProxyException()),
         "Basic HTTP Proxy Authentication response code: 502"},
        {"Digest answered 407",
         {{challenge("Proxy-Authenticate: Digest realm=\"r\", nonce=\"n\"\r\n", true), status(407)}},
         throws(ProxyClient::ProxyAuthenticationFailedException()),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptedPeer proxy(replying(c.exchanges));
        ProxyClient fresh;
        TCPSocket tunnel;
        c.expectation(fresh, tunnel, proxyAt(ProxyInfo::PT_HTTPS, proxy.port(), "u", "p"));
        EXPECT_EQ(fresh.lastError(), c.error);
        EXPECT_FALSE(fresh.rememberedAuthorization().has_value());
    }
}

TEST_F(ScriptedProxyTest, TheRememberedBasicValueGoesWithTheFirstConnectUntilForgotten)
{
    const ScriptedPeer proxy(replying({{challenge("Proxy-Authenticate: Basic realm=\"r\"\r\n", false)},
                                       {status(200)},
                                       {status(200)},
                                       {status(200)}}));
    const ProxyInfo info = proxyAt(ProxyInfo::PT_HTTPS, proxy.port(), "u", QString::fromUtf8("p\xc3\xa4ss"));
    for (int round = 0; round < 3; ++round) {
        if (round == 2)
            client.forgetAuthorization();
        TCPSocket tunnel;
        client.connect(tunnel, kTarget, kTargetPort, info);
        EXPECT_EQ(readPipe(tunnel), kPipeCheck);
    }
    ASSERT_TRUE(proxy.waitForServed(4));
    const QByteArray basic = "Basic " + QByteArray("u:p\xc3\xa4ss").toBase64();
    const QList<QByteArray> received = proxy.received();
    EXPECT_EQ(headerValue(received[0], "Proxy-Authorization"), "");
    EXPECT_EQ(headerValue(received[1], "Proxy-Authorization"), basic);
    EXPECT_EQ(headerValue(received[2], "Proxy-Authorization"), basic);
    EXPECT_EQ(received[3], kConnectHead);
}

/// A SOCKS proxy that reads the requests it expects, byte for byte, and answers each with its reply.
ScriptedPeer::Script socksReplying(QList<std::pair<int, QByteArray>> steps)
{
    return [steps](PeerConnection& connection, int) {
        for (const auto& [length, reply] : steps) {
            if (connection.read(length).size() < length)
                return;
            connection.send(reply);
        }
        connection.send(kPipeCheck);
        connection.waitForClose();
    };
}

QByteArray port(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

TEST_F(ScriptedProxyTest, Socks4aAndSocks5SendTheirRequestsByteForByte)
{
    const QByteArray host = "nevaro-no-such-host.invalid";
    const QByteArray socks4a = QByteArray("\x04\x01", 2) + port(kTargetPort) + QByteArray("\0\0\0\xff", 4) +
                               QByteArray("nevaro\0", 7) + host + '\0';
    const ScriptedPeer four(socksReplying({{socks4a.size(), QByteArray("\0\x5a\0\0\0\0\0\0", 8)}}));
    client.connect(socket, host, kTargetPort, proxyAt(ProxyInfo::PT_SOCKS4, four.port(), "nevaro"));
    EXPECT_EQ(readPipe(socket), kPipeCheck);
    socket.close();
    ASSERT_TRUE(four.waitForServed(1));
    EXPECT_EQ(four.received()[0], socks4a);

    // The login, and a bound address given as a name, which the client must read to its end.
    const QByteArray greeting("\x05\x02\x00\x02", 4);
    const QByteArray login = QByteArray("\x01\x05", 2) + "alice" + '\x06' + "s3cr3t";
    const QByteArray request = QByteArray("\x05\x01\x00\x03", 4) + char(host.size()) + host + port(kTargetPort);
    const QByteArray reply = QByteArray("\x05\x00\x00\x03\x0a", 5) + "bound.name" + port(1080);
    const ScriptedPeer five(socksReplying({{greeting.size(), QByteArray("\x05\x02", 2)},
                                           {login.size(), QByteArray("\x01\x00", 2)},
                                           {request.size(), reply}}));
    TCPSocket other;
    client.connect(other, host, kTargetPort, proxyAt(ProxyInfo::PT_SOCKS5, five.port(), "alice", "s3cr3t"));
    EXPECT_EQ(readPipe(other), kPipeCheck);
    other.close();
    ASSERT_TRUE(five.waitForServed(1));
    EXPECT_EQ(five.received()[0], greeting + login + request);
}

TEST_F(ScriptedProxyTest, Socks5FieldsLongerThanALengthByteFailBeforeAnythingIsSent)
{
    const ScriptedPeer proxy(socksReplying({}));
    const QString long256(256, 'x');
    struct Case {
        QString user;
        QString password;
        QString host;
        bool hostFailure;
    };
    const Case cases[] = {
        {long256, "pw", kTarget, false},
        {"user", QString(128, QChar(0xe9)), kTarget, false}, // 256 bytes of UTF-8
        {{}, long256, long256, true},
    };
    for (const Case& c : cases) {
        TCPSocket unused;
        const ProxyInfo info = proxyAt(ProxyInfo::PT_SOCKS5, proxy.port(), c.user, c.password);
        if (c.hostFailure)
            EXPECT_THROW(client.connect(unused, c.host, kTargetPort, info), ProxyClient::HostException);
        else
            EXPECT_THROW(client.connect(unused, c.host, kTargetPort, info), ProxyClient::ProxyException);
        EXPECT_TRUE(client.lastError().contains("longer than 255 bytes")) << client.lastError().toStdString();
    }
    EXPECT_EQ(proxy.connectionCount(), 0);
}

TEST_F(ScriptedProxyTest, Socks5AnswersThatCannotBeUsedFailTheirStage)
{
    const QByteArray request = QByteArray("\x05\x01\x00\x03\x09", 5) + kTarget + port(kTargetPort);
    struct Case {
        const char* name;
        QByteArray method;
        QByteArray reply;
        bool hostFailure;
    };
    const Case cases[] = {
        {"no acceptable method", QByteArray("\x05\xff", 2), {}, false},
        {"unsupported method", QByteArray("\x05\x01", 2), {}, false},
        {"wrong version", QByteArray("\x04\x00", 2), {}, false},
        {"IPv6 bound address", QByteArray("\x05\x00", 2), QByteArray("\x05\x00\x00\x04", 4) + QByteArray(18, '\1'),
         true},
        {"empty bound name", QByteArray("\x05\x00", 2), QByteArray("\x05\x00\x00\x03\x00", 5), true},
        {"host unreachable", QByteArray("\x05\x00", 2), QByteArray("\x05\x04\x00\x01", 4) + QByteArray(6, '\0'), true},
        {"general failure", QByteArray("\x05\x00", 2), QByteArray("\x05\x01\x00\x01", 4) + QByteArray(6, '\0'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<std::pair<int, QByteArray>> steps{{3, c.method}};
        if (!c.reply.isEmpty())
            steps.append({static_cast<int>(request.size()), c.reply});
        const ScriptedPeer proxy(socksReplying(steps));
        TCPSocket tunnel;
        const ProxyInfo info = proxyAt(ProxyInfo::PT_SOCKS5, proxy.port());
        if (c.hostFailure)
            EXPECT_THROW(client.connect(tunnel, kTarget, kTargetPort, info), ProxyClient::HostException);
        else
            EXPECT_THROW(client.connect(tunnel, kTarget, kTargetPort, info), ProxyClient::ProxyException);
        EXPECT_EQ(client.lastError(), "Failed: Socket exception.");
    }
}

TEST_F(ScriptedProxyTest, SilentProxiesFailWithinTheTimeOut)
{
    const ScriptedPeer proxy([](PeerConnection& connection, int) { connection.waitForClose(); });
    struct Case {
        ProxyInfo::ProxyType type;
        bool hostFailure;
        const char* error;
    };
    const Case cases[] = {
        {ProxyInfo::PT_HTTPS, false, "Exception while reading HTTPS Proxy response"},
        {ProxyInfo::PT_HTTP_WEB, false, "Exception while reading HTTP Proxy response"},
        {ProxyInfo::PT_SOCKS4, true, "Failed: Timeout expired."},
        {ProxyInfo::PT_SOCKS5, false, "Failed: Timeout expired."},
        {ProxyInfo::PT_AUTO, false, "Unknown proxy type"},
    };
    constexpr int kTimeout = 300;
    client.setTimeout(kTimeout);
    for (const Case& c : cases) {
        TCPSocket tunnel;
        QElapsedTimer clock;
        clock.start();
        if (c.hostFailure)
            EXPECT_THROW(client.connect(tunnel, kTarget, kTargetPort, proxyAt(c.type, proxy.port())),
                         ProxyClient::HostException);
        else
            EXPECT_THROW(client.connect(tunnel, kTarget, kTargetPort, proxyAt(c.type, proxy.port())),
                         ProxyClient::ProxyException);
        // Each of the three automatic attempts has the whole time-out, give or take the clock's millisecond.
        const int attempts = c.type == ProxyInfo::PT_AUTO ? 3 : 1;
        EXPECT_GE(clock.elapsed(), attempts * (kTimeout - 2)) << c.type;
        EXPECT_LT(clock.elapsed(), attempts * kTimeout + 5000) << c.type;
        EXPECT_EQ(client.lastError(), c.error) << c.type;
    }
}

TEST_F(ScriptedProxyTest, BadTargetsAndTypesFailBeforeAnythingIsSent)
{
    const ScriptedPeer proxy(socksReplying({}));
    for (const char* host : {"", "two words", "host\r\nX-Injected: yes", "tab\there"}) {
        TCPSocket unused;
        EXPECT_THROW(client.connect(unused, host, kTargetPort, proxyAt(ProxyInfo::PT_HTTPS, proxy.port())),
                     UnknownHostException)
            << host;
    }
    EXPECT_THROW(client.connect(socket, kTarget, 0, proxyAt(ProxyInfo::PT_HTTPS, proxy.port())), UnknownHostException);
    for (const int type : {-1, 7}) {
        TCPSocket unused;
        EXPECT_THROW(client.connect(unused, kTarget, kTargetPort,
                                    proxyAt(static_cast<ProxyInfo::ProxyType>(type), proxy.port())),
                     ProxyClient::ProxyException);
        EXPECT_EQ(client.lastError(), QString("Failed: Unknown proxy type #%1").arg(type));
    }
    EXPECT_EQ(proxy.connectionCount(), 0);
}

TEST_F(ScriptedProxyTest, AutoTriesEachKindOnceAgainstWhatIsNoProxy)
{
    for (const bool withTunnel : {false, true}) {
        const ScriptedPeer closer([](PeerConnection&, int) {});
        ProxyClient fresh;
        if (withTunnel)
            fresh.setTunnelAddress("http://127.0.0.1/tunnel");
        TCPSocket tunnel;
        EXPECT_THROW(fresh.connect(tunnel, kTarget, kTargetPort, proxyAt(ProxyInfo::PT_AUTO, closer.port())),
                     ProxyClient::ProxyException);
        EXPECT_EQ(fresh.lastError(), "Unknown proxy type");
        EXPECT_TRUE(closer.waitForServed(withTunnel ? 4 : 3));
        EXPECT_EQ(closer.connectionCount(), withTunnel ? 4 : 3);
        EXPECT_NE(tunnel.descriptor, 0); // a fresh socket for the caller to close
    }
}

/// A tunnel that stands in for the program's own: its "listener" is a scripted CONNECT proxy.
class FakeTunnel : public ITcpHttpProxy {
public:
    struct Record {
        int created = 0;
        int started = 0;
        int configured = 0;
        int setting = 0;
        QString address;
        QList<quint16> admitted;
        ProxyInfo configuration;
    };

    FakeTunnel(quint16 port, Record& record)
        : m_port(port)
        , m_record(record)
    {
        ++m_record.created;
    }

    quint16 listenPort() const override { return m_port; }
    const ProxyInfo& configuration() const override { return m_record.configuration; }
    void setConfiguration(const ProxyInfo& configuration) override
    {
        ++m_record.configured;
        m_record.configuration.copyInfo(configuration);
    }
    void setTunnelAddress(const QString& address) override { m_record.address = address; }
    void setTunnelSetting(int setting) override { m_record.setting = setting; }
    void admitClient(quint16 sourcePort) override { m_record.admitted << sourcePort; }
    void start() override { ++m_record.started; }

private:
    quint16 m_port;
    Record& m_record;
};

class TunnelledClient : public ProxyClient {
public:
    TunnelledClient(quint16 port, FakeTunnel::Record& record)
        : m_port(port)
        , m_record(record)
    {
    }

protected:
    std::unique_ptr<ITcpHttpProxy> createTcpHttpProxy() override
    {
        return std::make_unique<FakeTunnel>(m_port, m_record);
    }

private:
    quint16 m_port;
    FakeTunnel::Record& m_record;
};

TEST_F(ScriptedProxyTest, TunnelConnectionsGoThroughTheLocalListenerFromAnAnnouncedPort)
{
    QList<quint16> sourcePorts;
    std::mutex mutex;
    const ScriptedPeer listener(
        [&, script = replying({{status(200)}, {status(200)}})](PeerConnection& connection, int index) {
            {
                const std::lock_guard lock(mutex);
                sourcePorts << connection.clientPort();
            }
            script(connection, index);
        });
    FakeTunnel::Record record;
    TunnelledClient tunnelled(listener.port(), record);
    const ProxyInfo webProxy = proxyAt(ProxyInfo::PT_TCP_HTTP, 3128, "user", "pw");

    EXPECT_THROW(tunnelled.connect(socket, kTarget, kTargetPort, webProxy), ProxyClient::ProxyException);
    EXPECT_EQ(record.created, 0); // no tunnel address, no tunnel

    tunnelled.setTunnelAddress("http://relay.example/tcp");
    for (const char* host : {"10.0.0.1", "10.0.0.2"}) {
        TCPSocket tunnel;
        tunnelled.connect(tunnel, host, kTargetPort, webProxy);
        EXPECT_EQ(readPipe(tunnel), kPipeCheck);
        EXPECT_EQ(tunnelled.configuration().type(), ProxyInfo::PT_HTTPS);
        EXPECT_EQ(tunnelled.configuration().port(), listener.port());
    }
    ASSERT_TRUE(listener.waitForServed(2));
    EXPECT_EQ(record.created, 1);
    EXPECT_EQ(record.started, 1);
    EXPECT_EQ(record.configured, 1);
    EXPECT_TRUE(record.configuration.isEqual(webProxy));
    EXPECT_EQ(record.address, "http://relay.example/tcp");
    EXPECT_EQ(record.setting, ProxyClient::kDefaultTunnelSetting);
    EXPECT_EQ(record.admitted, sourcePorts);
    EXPECT_TRUE(listener.received()[1].startsWith("CONNECT 10.0.0.2:4567 HTTP/1.0\r\n"));

    // The program's own tunnel, with no relay behind its address, refuses the connection instead of returning it.
    ProxyClient plain;
    plain.setTunnelAddress(QStringLiteral("http://127.0.0.1:%1/tcp").arg(test::reservePort()));
    TCPSocket unused;
    EXPECT_ANY_THROW(plain.connect(unused, kTarget, kTargetPort,
                                   ProxyInfo(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_MANUAL, {}, 0, {}, {}, {}, {})));
}

TEST(ProxyAddressTest, ParsesOneLineDescriptions)
{
    struct Case {
        const char* text;
        ProxyInfo::ProxyType defaultType;
        bool usable;
        ProxyInfo::ProxyType type;
        const char* host;
        quint16 port;
        const char* user;
        const char* password;
        const char* domain;
    };
    const Case cases[] = {
        {"proxy.example:3128", ProxyInfo::PT_HTTPS, true, ProxyInfo::PT_HTTPS, "proxy.example", 3128, "", "", ""},
        {"  proxy 1080 socks5 alice secret CORP extra ", ProxyInfo::PT_HTTPS, true, ProxyInfo::PT_SOCKS5, "proxy", 1080,
         "alice", "secret", "CORP"},
        {"proxy:\t: 8080::w:bob", ProxyInfo::PT_HTTPS, true, ProxyInfo::PT_HTTP_WEB, "proxy", 8080, "bob", "", ""},
        {"proxy 1080 s4", ProxyInfo::PT_HTTPS, true, ProxyInfo::PT_SOCKS4, "proxy", 1080, "", "", ""},
        {"proxy 8080 gopher", ProxyInfo::PT_SOCKS4, true, ProxyInfo::PT_SOCKS4, "proxy", 8080, "", "", ""},
        {"proxy 3128", ProxyInfo::PT_DIRECT, false, ProxyInfo::PT_DIRECT, "proxy", 3128, "", "", ""},
        {"proxy port", ProxyInfo::PT_HTTPS, false, ProxyInfo::PT_HTTPS, "proxy", 0, "", "", ""},
        {":3128", ProxyInfo::PT_HTTPS, false, ProxyInfo::PT_HTTPS, "", 3128, "", "", ""},
    };
    for (const Case& c : cases) {
        ProxyClient client;
        EXPECT_EQ(client.parseProxyAddress(c.text, c.defaultType), c.usable) << c.text;
        const ProxyInfo& info = client.configuration();
        EXPECT_EQ(info.type(), c.type) << c.text;
        EXPECT_EQ(info.host(), c.host) << c.text;
        EXPECT_EQ(info.port(), c.port) << c.text;
        EXPECT_EQ(info.name(), c.user) << c.text;
        EXPECT_EQ(info.password(), c.password) << c.text;
        EXPECT_EQ(info.domain(), c.domain) << c.text;
        EXPECT_EQ(info.requiresDomain(), *c.domain != '\0') << c.text;
    }
}

} // namespace
