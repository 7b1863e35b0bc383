#include "web/SecureWebClient.h"

#include "base/XMLItem.h"
#include "net/HttpPeer.h"
#include "net/ScriptedPeer.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/wire/Text.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "support/Unshared.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <mutex>

namespace {

using servertest::ServiceClient;

QByteArray bytes(const ByteArray& array)
{
    return {reinterpret_cast<const char*>(array.items()), array.count()};
}

ByteArray array(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())};
}

QByteArray lengthField(quint32 length)
{
    QByteArray field(4, '\0');
    qToBigEndian(length, field.data());
    return field;
}

/// An envelope made with the tests' own OpenSSL cipher and Qt's MD5, not with the client's code.
QByteArray independentSeal(const QByteArray& key, const QByteArray& plain)
{
    return lengthField(static_cast<quint32>(plain.size())) + ServiceClient::aes(key, plain, true);
}

/// A web service of the test's own: hands out keys (or the key text it is told to), deciphers each POSTed envelope
/// with OpenSSL and answers with what the test chose, sealed under the request's key unless given raw.
class ScriptedService {
public:
    struct Exchange {
        QByteArray keyRequest;
        QByteArray randomKey;
        QByteArray post;
        QByteArray postBody;
        /// The request as the independent code deciphered it, cut to the length field.
        QByteArray plain;
    };

    explicit ScriptedService(const QByteArray& secret)
        : m_secret(secret)
        , m_peer([this](test::PeerConnection& connection, int) { serve(connection); })
    {
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(m_peer.port()); }

    /// The plain answer sealed under the request's key; or, when `raw` is set, those bytes as the body.
    void setAnswer(const QByteArray& plain)
    {
        std::lock_guard lock(m_mutex);
        m_answer = plain;
        m_raw.reset();
    }
    void setRawAnswer(const QByteArray& raw)
    {
        std::lock_guard lock(m_mutex);
        m_raw = raw;
    }
    /// Key answers with this text instead of fresh random bytes.
    void setKeyText(const QByteArray& text)
    {
        std::lock_guard lock(m_mutex);
        m_keyText = text;
    }
    /// The POST's answer announces this many bytes, sends a few and stalls.
    void setStall(bool stall)
    {
        std::lock_guard lock(m_mutex);
        m_stall = stall;
    }

    QList<Exchange> exchanges() const
    {
        std::lock_guard lock(m_mutex);
        return test::unshared(m_exchanges);
    }

private:
    void serve(test::PeerConnection& connection)
    {
        for (;;) {
            const QByteArray head = connection.readHead();
            if (!head.endsWith("\r\n\r\n"))
                return;
            const QByteArray body = connection.read(test::HttpPeer::headerValue(head, "Content-Length").toInt());
            std::unique_lock lock(m_mutex);
            if (head.startsWith("GET ")) {
                Exchange exchange;
                exchange.keyRequest = head;
                exchange.randomKey = m_keyText ? QByteArray::fromBase64(*m_keyText) : randomBytes();
                const QByteArray text = m_keyText ? *m_keyText : exchange.randomKey.toBase64();
                m_exchanges.append(exchange);
                const QByteArray cookie =
                    "Set-Cookie: NVKEY=" + QByteArray::number(m_exchanges.size()) + "; Path=/\r\n";
                lock.unlock();
                connection.send(test::HttpPeer::answer(200, cookie, text));
                continue;
            }
            Exchange& exchange = m_exchanges.last();
            exchange.post = head;
            exchange.postBody = body;
            const QByteArray key = ServiceClient::exchangeKey(exchange.randomKey, m_secret);
            if (exchange.randomKey.isEmpty()) {
                exchange.plain = body;
            } else if (body.size() >= 4) {
                const quint32 length = qFromBigEndian<quint32>(body.constData());
                exchange.plain = ServiceClient::aes(key, body.mid(4), false).left(static_cast<qsizetype>(length));
            }
            if (m_stall) {
                lock.unlock();
                connection.send(
                    test::HttpPeer::answer(200, {}, {}, false).replace("\r\n\r\n", "\r\nContent-Length: 100\r\n\r\n") +
                    QByteArray(10, 'x'));
                connection.waitForClose();
                return;
            }
            const QByteArray answer =
                m_raw ? *m_raw : (exchange.randomKey.isEmpty() ? m_answer : independentSeal(key, m_answer));
            lock.unlock();
            connection.send(test::HttpPeer::answer(200, {}, answer));
        }
    }

    static QByteArray randomBytes()
    {
        QByteArray key(32, '\0');
        for (char& byte : key)
            byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        return key;
    }

    QByteArray m_secret;
    mutable std::mutex m_mutex;
    QByteArray m_answer = "<xml><err_code>-1</err_code></xml>";
    std::optional<QByteArray> m_raw;
    std::optional<QByteArray> m_keyText;
    bool m_stall = false;
    QList<Exchange> m_exchanges;
    test::ScriptedPeer m_peer; // last: its thread goes before the state it uses
};

class SecureWebClientScripted : public testing::Test {
protected:
    static constexpr const char* kSecret = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";

    SecureWebClientScripted()
        : m_service(kSecret)
        , m_client(m_service.url(), tools::Text::encode("alice"), kSecret)
    {
    }

    ByteArray post(const QByteArray& request)
    {
        ByteArray answer;
        m_client.post(array(request), answer);
        return answer;
    }

    ScriptedService m_service;
    SecureWebClient m_client;
};

TEST_F(SecureWebClientScripted, IndependentServiceDeciphersEveryRequestUnderAFreshKey)
{
    struct Case {
        int requestLength;
        int bodyLength;
    };
    const Case cases[] = {{5, 20}, {16, 20}, {17, 36}, {0, 4}, {1000, 1012}};
    for (const Case& c : cases) {
        QByteArray request(c.requestLength, '\0');
        for (int i = 0; i < request.size(); ++i)
            request[i] = static_cast<char>('A' + i % 26);
        const QByteArray answer = "<xml><n>" + QByteArray::number(c.requestLength) + "</n></xml>";
        m_service.setAnswer(answer);
        EXPECT_EQ(bytes(post(request)), answer) << c.requestLength;

        const ScriptedService::Exchange last = m_service.exchanges().last();
        EXPECT_EQ(last.postBody.size(), c.bodyLength);
        EXPECT_EQ(last.postBody.left(4), lengthField(static_cast<quint32>(c.requestLength)));
        EXPECT_EQ(last.plain, request);
        if (c.requestLength > 0) {
            EXPECT_FALSE(last.postBody.contains(request.left(5))) << "no plain text on the wire";
        }
        EXPECT_EQ(test::HttpPeer::headerValue(last.post, "Content-Type"), "application/octet-stream");
    }

    const QList<ScriptedService::Exchange> exchanges = m_service.exchanges();
    QSet<QByteArray> keys;
    for (int i = 0; i < exchanges.size(); ++i) {
        keys.insert(exchanges[i].randomKey);
        const QByteArray& get = exchanges[i].keyRequest;
        EXPECT_TRUE(test::HttpPeer::firstLine(get).startsWith(
            "GET /getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=" + tools::Text::encode("alice").toLatin1() + " "))
            << get.toStdString();
        // The cookie of this exchange's key answer goes back with its POST; the next key request carries it too.
        EXPECT_TRUE(
            test::HttpPeer::headerValue(exchanges[i].post, "Cookie").contains("NVKEY=" + QByteArray::number(i + 1)));
        if (i > 0) {
            EXPECT_TRUE(test::HttpPeer::headerValue(get, "Cookie").contains("NVKEY=" + QByteArray::number(i)));
            EXPECT_EQ(test::HttpPeer::headerValue(get, "Content-Type"), "application/octet-stream");
        }
    }
    EXPECT_EQ(keys.size(), exchanges.size());
}

TEST_F(SecureWebClientScripted, PlainXmlAnswerIsTakenAsItComes)
{
    const QByteArray refusal = "<xml><err_code>6</err_code></xml>";
    m_service.setRawAnswer(refusal);
    XMLItem request;
    request.addSubItem(XMLItem("cmd", "PROFILES"));
    XMLItem answer;
    m_client.post(request, answer);
    EXPECT_EQ(answer["err_code"].m_value, "6");
    EXPECT_EQ(m_service.exchanges().last().plain, bytes(array(request.generate(0, true).toByteArray())));
}

TEST_F(SecureWebClientScripted, EmptyKeyAnswerSendsAndReadsInTheClear)
{
    m_service.setKeyText({});
    m_service.setAnswer("plain answer");
    EXPECT_EQ(bytes(post("plain request")), "plain answer");
    EXPECT_EQ(m_service.exchanges().last().postBody, "plain request");
}

TEST_F(SecureWebClientScripted, KeyOfAnotherLengthPostsNothing)
{
    m_service.setKeyText(QByteArray(16, 'k').toBase64());
    EXPECT_THROW(post("request"), SecureWebClientException);
    EXPECT_TRUE(m_service.exchanges().last().post.isEmpty());
}

TEST_F(SecureWebClientScripted, AnswersThatAreNoEnvelopeAreRefused)
{
    const QByteArray key = QByteArray(32, 'r');
    m_service.setKeyText(key.toBase64());
    const QByteArray exchangeKey = ServiceClient::exchangeKey(key, kSecret);
    const QByteArray block = ServiceClient::aes(exchangeKey, "hello", true);
    const QByteArray cases[] = {
        {},                              // empty
        QByteArray("\0\0\0", 3),         // shorter than the length field
        lengthField(5) + block.left(15), // not whole blocks
        lengthField(40) + block,         // longer than the blocks hold
        lengthField(0x7fffffff) + block, // a lying length
        lengthField(0xffffffff) + block, // negative as a signed number
        lengthField(5) + block + block,  // more blocks than the length needs
    };
    for (const QByteArray& raw : cases) {
        m_service.setRawAnswer(raw);
        EXPECT_THROW(post("request"), SecureWebClientException) << raw.toHex().toStdString();
    }
    m_service.setRawAnswer(lengthField(5) + block);
    EXPECT_EQ(bytes(post("request")), "hello") << "the length field cuts the deciphered block";
}

TEST_F(SecureWebClientScripted, StalledAnswerBodyEndsInTimeout)
{
    m_service.setStall(true);
    m_client.setInactivityLimit(std::chrono::milliseconds(300));
    EXPECT_THROW(post("request"), TimeoutException);
}

/// The real server, with an account of its own and the shared account it has from the start.
class SecureWebClientServer : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.addAccount("alice", "alice-password");
        m_server.start();
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(m_server.webPort()); }

    static XMLItem request(std::initializer_list<std::pair<const char*, QString>> fields)
    {
        XMLItem xml;
        for (const auto& [name, value] : fields)
            xml.addSubItem(XMLItem(name, value.toUtf8().constData()));
        return xml;
    }

    servertest::ServerProcess m_server;
};

TEST_F(SecureWebClientServer, AccountListsItsMeetingsUnderAFreshKeyEachTime)
{
    const AccountAuthInfo alice = AccountAuthInfo::fromPlainPassword("alice", "alice-password");
    SecureWebClient webClient(url(), tools::Text::encode(alice.login()), alice.password());
    webClient.setPersistentConnections(true);
    const XMLItem list = request({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", tools::Text::encode("alice")}});
    QSet<QByteArray> keys;
    for (int round = 0; round < 3; ++round) {
        XMLItem answer;
        webClient.post(list, answer);
        EXPECT_EQ(answer["err_code"].m_value, "-1") << answer.generate(0, true).c_str();
        EXPECT_NE(answer.getSubItem("list"), nullptr);
        keys.insert(bytes(webClient.randomKey()));
    }
    EXPECT_EQ(keys.size(), 3) << "a key serves one request, so each round fetched its own";
}

TEST_F(SecureWebClientServer, SharedAccountLoadsItsProfile)
{
    const AccountAuthInfo shared = ConfigurationManager().getSharedAccountAuthInfo();
    ASSERT_TRUE(shared.isValid());
    SecureWebClient webClient(url(), tools::Text::encode(shared.login()), shared.password());
    XMLItem answer;
    webClient.post(
        request(
            {{"cmd", "PROFILES"}, {"pcmd", "load"}, {"session_key", ""}, {"uid", tools::Text::encode(shared.login())}}),
        answer);
    EXPECT_EQ(answer["err_code"].m_value, "-1") << answer.generate(0, true).c_str();
    EXPECT_NE(answer.getSubItem("profiles_list"), nullptr);
}

TEST_F(SecureWebClientServer, WrongPasswordGetsThePlainXmlRefusal)
{
    const AccountAuthInfo wrong = AccountAuthInfo::fromPlainPassword("alice", "not-her-password");
    SecureWebClient webClient(url(), tools::Text::encode(wrong.login()), wrong.password());
    const XMLItem load =
        request({{"cmd", "PROFILES"}, {"pcmd", "load"}, {"session_key", ""}, {"uid", tools::Text::encode("alice")}});
    const String text = load.generate(0, true);
    ByteArray answer;
    webClient.post(array(text.toByteArray()), answer);
    ASSERT_FALSE(answer.isEmpty());
    EXPECT_EQ(answer[0], '<');
    XMLItem parsed;
    ASSERT_TRUE(parsed.parse(bytes(answer).constData()));
    EXPECT_EQ(parsed["err_code"].m_value, "6");
}

} // namespace
