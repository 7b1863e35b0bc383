#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"
#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "support/Wait.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace servertest {
namespace {

using voice::Message;
using voice::MessageType;

/// One UDP port that speaks to the relay as a client's would, and counts what goes each way.
class VoicePort {
public:
    explicit VoicePort(std::uint16_t relayPort, const QHostAddress& from = QHostAddress::LocalHost)
        : m_relayPort(relayPort)
        , m_cipher(voice::kDefaultServerPassword)
    {
        EXPECT_TRUE(m_socket.bind(from, 0));
    }

    void send(const Message& message)
    {
        const auto packet = m_cipher.encipher(message.toBytes());
        m_sent += static_cast<qint64>(packet.size());
        m_socket.writeDatagram(reinterpret_cast<const char*>(packet.data()), static_cast<qint64>(packet.size()),
                               QHostAddress::LocalHost, m_relayPort);
    }
    void hello(const std::string& nickname)
    {
        Message hello;
        hello.type = MessageType::Hello;
        hello.text = nickname;
        hello.secondText = "identity of " + nickname;
        send(hello);
    }
    void acknowledge(std::uint16_t sequence)
    {
        Message ack;
        ack.type = MessageType::Ack;
        ack.sequence = sequence;
        send(ack);
    }

    /// The next message, waiting at most `milliseconds`; control messages are acknowledged on the way when `ack`.
    std::optional<Message> next(int milliseconds, bool ack = false)
    {
        if (!m_socket.hasPendingDatagrams() && !m_socket.waitForReadyRead(milliseconds))
            return std::nullopt;
        QByteArray data(static_cast<qsizetype>(m_socket.pendingDatagramSize()), '\0');
        m_socket.readDatagram(data.data(), data.size());
        m_received += data.size();
        const auto plain = m_cipher.decipher(
            std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())));
        auto message = plain ? Message::fromBytes(*plain) : std::nullopt;
        if (message && ack && voice::isReliable(message->type))
            acknowledge(message->sequence);
        return message;
    }
    /// Everything that waits now.
    std::vector<Message> pending()
    {
        std::vector<Message> messages;
        while (m_socket.hasPendingDatagrams()) {
            if (auto message = next(0))
                messages.push_back(*message);
        }
        return messages;
    }

    /// Hello, challenge, answer: the way in of a client that receives where it sends from. The challenge, or
    /// nothing when none came.
    std::optional<Message> join(const std::string& nickname)
    {
        std::optional<Message> challenge;
        // A client says Hello again until it hears from the relay.
        for (int attempt = 0; attempt < 40 && !challenge; ++attempt) {
            hello(nickname);
            challenge = next(150);
        }
        if (challenge)
            acknowledge(challenge->sequence);
        return challenge;
    }

    qint64 sent() const { return m_sent; }
    qint64 received() const { return m_received; }

private:
    std::uint16_t m_relayPort;
    voice::VoiceCipher m_cipher;
    QUdpSocket m_socket;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

/// Waits for the message of that type, acknowledging what comes before it.
std::optional<Message> await(VoicePort& port, MessageType type)
{
    std::optional<Message> found;
    const bool came = test::waitUntil([&] {
        auto message = port.next(100, true);
        if (message && message->type == type)
            found = message;
        return found.has_value();
    });
    return came ? found : std::nullopt;
}

class VoiceRelay : public testing::Test {
protected:
    void SetUp() override { m_server.start(); }
    ServerProcess m_server;
};

TEST_F(VoiceRelay, AnAddressBecomesAClientOnlyOnceItProvesThatItReceives)
{
    VoicePort witness(m_server.voicePort());
    const auto challenge = witness.join("Witness");
    ASSERT_TRUE(challenge.has_value());
    // A Hello that the client takes for a repeat of what it has had, which it acknowledges without handling it.
    EXPECT_EQ(challenge->type, MessageType::Hello);
    EXPECT_GT(challenge->sequence, 0x8000);
    ASSERT_TRUE(await(witness, MessageType::Synced).has_value());

    // An address that never answers gets challenges alone, at most three times the bytes it sent.
    VoicePort stranger(m_server.voicePort());
    for (int i = 0; i < 10; ++i)
        stranger.hello("Stranger");
    // A second address that answers: its arrival is what the witness hears first.
    VoicePort newcomer(m_server.voicePort());
    ASSERT_TRUE(newcomer.join("Newcomer").has_value());
    const auto welcome = await(newcomer, MessageType::Welcome);
    ASSERT_TRUE(welcome.has_value());
    const auto moved = await(witness, MessageType::ClientMoved);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->client, welcome->client) << "the stranger was never announced";

    const std::vector<Message> toStranger = stranger.pending();
    EXPECT_FALSE(toStranger.empty());
    for (const Message& message : toStranger) {
        EXPECT_EQ(message.type, MessageType::Hello);
        EXPECT_EQ(message.sequence, toStranger.front().sequence);
    }
    EXPECT_LE(stranger.received(), 3 * stranger.sent());
    // A wrong answer does not let it in either.
    stranger.acknowledge(static_cast<std::uint16_t>(toStranger.front().sequence ^ 1));
    stranger.hello("Stranger");
    const auto after = stranger.next(2000);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->type, MessageType::Hello);
}

TEST_F(VoiceRelay, HellosFromAThousandPortsBuyAFewChallengesAndDelayNothing)
{
    std::vector<std::unique_ptr<VoicePort>> flood;
    for (int i = 0; i < 1000; ++i)
        flood.push_back(std::make_unique<VoicePort>(m_server.voicePort()));
    for (int round = 0; round < 3; ++round) {
        for (auto& port : flood)
            port->hello("Flood");
    }
    // The web service answers meanwhile.
    HttpLink web(m_server.webPort());
    EXPECT_EQ(web.exchange("GET", "/getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=00").status, 200);
    // Another address is not held back by this one's flood; it comes after the flood in the relay's queue.
    VoicePort other(m_server.voicePort(), QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(other.join("Other").has_value());
    ASSERT_TRUE(await(other, MessageType::Synced).has_value());

    qint64 replies = 0;
    for (auto& port : flood) {
        for (const Message& message : port->pending()) {
            EXPECT_EQ(message.type, MessageType::Hello) << "nothing but a challenge";
            ++replies;
        }
        EXPECT_LE(port->received(), 3 * port->sent());
    }
    // The burst and what the rate adds while the test runs, far below one a Hello.
    EXPECT_LE(replies, 200);
    // The same address gets in once the rate lets it, as a client that repeats its Hello does.
    VoicePort late(m_server.voicePort());
    EXPECT_TRUE(late.join("Late").has_value());
}

class FewVoicePeers : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini", "[limits]\nmax_voice_peers_per_source = 2\n");
        m_server.start();
    }
    ServerProcess m_server;
};

TEST_F(FewVoicePeers, OneSourceHoldsOnlyItsShareOfTheClients)
{
    // Two proven clients of one address are its share; the third proves itself and is not welcomed.
    std::vector<std::unique_ptr<VoicePort>> mine;
    for (const char* name : {"First", "Second"}) {
        mine.push_back(std::make_unique<VoicePort>(m_server.voicePort()));
        ASSERT_TRUE(mine.back()->join(name).has_value());
        ASSERT_TRUE(await(*mine.back(), MessageType::Welcome).has_value()) << name;
    }
    VoicePort third(m_server.voicePort());
    ASSERT_TRUE(third.join("Third").has_value());
    // Another address is welcomed meanwhile, and the second client hears of it alone.
    VoicePort other(m_server.voicePort(), QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(other.join("Other").has_value());
    const auto welcome = await(other, MessageType::Welcome);
    ASSERT_TRUE(welcome.has_value());
    const auto moved = await(*mine.back(), MessageType::ClientMoved);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->client, welcome->client);
    for (const Message& message : third.pending())
        EXPECT_NE(message.type, MessageType::Welcome);
    EXPECT_TRUE(test::waitUntil([&] { return m_server.process().output().contains("refused a voice client"); }));

    // Clients that leave give their share back: the third gets in on its next try.
    Message bye;
    bye.type = MessageType::Bye;
    // After the Hello, the first of each client's control messages.
    bye.sequence = 1;
    for (auto& port : mine)
        port->send(bye);
    const auto left = await(other, MessageType::ClientMoved);
    ASSERT_TRUE(left.has_value());
    ASSERT_TRUE(await(other, MessageType::ClientMoved).has_value());
    ASSERT_TRUE(third.join("Third").has_value());
    EXPECT_TRUE(await(third, MessageType::Welcome).has_value());
}

} // namespace
} // namespace servertest
