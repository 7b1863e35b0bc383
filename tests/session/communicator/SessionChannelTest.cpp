#include "session/communicator/SessionChannel.h"

#include "ScriptedServer.h"
#include "StreamRelay.h"
#include "base/SocketSystem.h"
#include "session/communicator/WakeupEvent.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>

namespace {

using session::communicator::WakeupEvent;
using session::communicator::channel::PData;
using session::communicator::channel::SessionChannel;
using test::ScriptedServer;
using test::StreamRelay;
using testing::ElementsAre;

namespace modules = session::communicator::channel::modules;

constexpr int kWritableWait = 100;

int connectTo(int port)
{
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, port);
    const int socket = SocketSystem::create(true);
    SocketSystem::connect(socket, address, 5000);
    return socket;
}

QSharedPointer<PData> message(const QByteArray& bytes)
{
    return QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<int>(bytes.size()));
}

QByteArray bytesOf(const QSharedPointer<PData>& message)
{
    return message.isNull() ? QByteArray("(null)")
                            : QByteArray(reinterpret_cast<const char*>(message->data()), message->length());
}

/// Random bytes, which compression cannot shrink below what the socket buffers hold.
QByteArray randomMessage(int size, unsigned seed)
{
    const reference::Bytes bytes = reference::randomBytes(static_cast<std::size_t>(size), seed);
    QByteArray result(reinterpret_cast<const char*>(bytes.data()), size);
    result[0] = char(session::communicator::channel::screen::RESP_SCREEN_DATA);
    return result;
}

ByteArray toByteArray(const reference::Bytes& bytes)
{
    ByteArray result;
    result.append(bytes.data(), static_cast<int>(bytes.size()));
    return result;
}

/// Reads `count` packets from the socket and opens them with `key`; fewer when the peer stops sending.
QList<QByteArray> readMessages(int socket, int count, const reference::Bytes& key)
{
    QList<QByteArray> messages;
    reference::Bytes buffer;
    unsigned char chunk[64 * 1024];
    while (messages.size() < count && SocketSystem::canRead(socket, 5000)) {
        const int received = SocketSystem::receive(socket, chunk, sizeof chunk, 0);
        if (received <= 0)
            break;
        buffer.insert(buffer.end(), chunk, chunk + received);
        constexpr std::size_t kHeader = 8;
        for (;;) {
            if (buffer.size() < kHeader)
                break;
            const std::size_t length = (std::size_t(buffer[1]) << 24) | (std::size_t(buffer[2]) << 16) |
                                       (std::size_t(buffer[3]) << 8) | buffer[4];
            if (buffer.size() < kHeader + length)
                break;
            const reference::Bytes packet(buffer.begin(), buffer.begin() + std::ptrdiff_t(kHeader + length));
            buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(kHeader + length));
            const std::optional<reference::Packet> opened = reference::readPacket(packet, key);
            messages.append(opened ? QByteArray(reinterpret_cast<const char*>(opened->message.data()),
                                                qsizetype(opened->message.size()))
                                   : QByteArray("(unreadable)"));
        }
    }
    return messages;
}

/// Drives the relay's side of a channel from the test's thread.
class SessionChannelTest : public testing::Test {
protected:
    /// Writes until the queue is empty.
    void sendAll()
    {
        while (channel.sendQueue())
            SocketSystem::canWrite(channel.socket(), kWritableWait);
    }

    ScriptedServer server;
    WakeupEvent wakeup;
    SessionChannel channel{&wakeup};
};

TEST_F(SessionChannelTest, AttachingMarksTheConnectionInTheReceiveQueue)
{
    for (const bool reconnected : {false, true}) {
        channel.attach(connectTo(server.port(ScriptedServer::Control)), test::testChannelKey(), reconnected);
        const unsigned char expected =
            reconnected ? static_cast<unsigned char>(modules::CHANNEL_RECONNECTED) : modules::kChannelAttached;
        EXPECT_EQ(bytesOf(channel.receive()), QByteArray(1, char(expected)));
        EXPECT_TRUE(channel.receive().isNull());
    }
}

TEST_F(SessionChannelTest, MessagesQueuedWhileDetachedLeaveInOrderAfterAttach)
{
    channel.send(message("\x01one"));
    channel.send(QSharedPointer<PData>());
    channel.send(message("\x02two"));
    EXPECT_TRUE(wakeup.wait(0)) << "queueing wakes the relay";
    channel.attach(connectTo(server.port(ScriptedServer::Control)), test::testChannelKey(), false);
    sendAll();
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, 2));
    EXPECT_THAT(server.received(ScriptedServer::Control), ElementsAre("\x01one", "\x02two"));
}

TEST_F(SessionChannelTest, LargePacketIsWrittenOverSeveralPassesThenTheNextFollows)
{
    StreamRelay relay(server.port(ScriptedServer::Screen));
    relay.setStalled(StreamRelay::ToServer, true);
    channel.attach(connectTo(relay.port()), test::testChannelKey(), false);
    const QByteArray large = randomMessage(8 << 20, 1);
    channel.send(message(large));
    channel.send(message("\xe9small"));

    EXPECT_TRUE(channel.sendQueue());
    EXPECT_TRUE(channel.hasPartialPacket());
    EXPECT_TRUE(channel.sendQueue()) << "a stalled peer leaves the packet unfinished";
    EXPECT_TRUE(channel.searchSendQueueforMessage(0xe9)) << "the next message waits behind it";

    relay.setStalled(StreamRelay::ToServer, false);
    sendAll();
    EXPECT_FALSE(channel.hasDataToSend());
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, 2));
    const QList<QByteArray> received = server.received(ScriptedServer::Screen);
    EXPECT_TRUE(received[0] == large);
    EXPECT_EQ(received[1], "\xe9small");
    EXPECT_EQ(server.framingErrors(), 0);
}

TEST_F(SessionChannelTest, FlushFinishesThePacketBeingWrittenAndDropsTheQueue)
{
    StreamRelay relay(server.port(ScriptedServer::Screen));
    relay.setStalled(StreamRelay::ToServer, true);
    channel.attach(connectTo(relay.port()), test::testChannelKey(), false);
    const QByteArray large = randomMessage(8 << 20, 2);
    channel.send(message(large));
    ASSERT_TRUE(channel.sendQueue());
    channel.send(message("\xe9"
                         "dropped"));
    channel.putIntoReceiveQueue(message("\xe2"));

    channel.flush();
    EXPECT_TRUE(channel.receive().isNull());
    relay.setStalled(StreamRelay::ToServer, false);
    sendAll();
    channel.send(message("\xe9"
                         "after"));
    sendAll();
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, 2));
    const QList<QByteArray> received = server.received(ScriptedServer::Screen);
    EXPECT_TRUE(received[0] == large);
    EXPECT_EQ(received[1], "\xe9"
                           "after");
    EXPECT_EQ(server.framingErrors(), 0);
}

TEST_F(SessionChannelTest, ReattachDropsTheHalfWrittenPacketAndKeepsTheQueue)
{
    StreamRelay relay(server.port(ScriptedServer::Screen));
    relay.setStalled(StreamRelay::ToServer, true);
    channel.attach(connectTo(relay.port()), test::testChannelKey(), false);
    channel.send(message(randomMessage(8 << 20, 3)));
    ASSERT_TRUE(channel.sendQueue());
    channel.send(message("\xe9queued"));

    channel.attach(connectTo(server.port(ScriptedServer::Screen)), test::testChannelKey(), true);
    EXPECT_FALSE(channel.hasPartialPacket());
    sendAll();
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, 1));
    EXPECT_THAT(server.received(ScriptedServer::Screen), ElementsAre("\xe9queued"));
    EXPECT_EQ(server.framingErrors(), 0);
}

TEST_F(SessionChannelTest, LargeMessagesBuiltAheadLeaveInOrderUnderTheKeyOfTheirConnection)
{
    // Large and small messages mixed, compressible and not, so that packers and relay share the work; the large ones
    // long enough to be compressed in pieces, so that the compression's own threads serve several callers at once.
    constexpr int kRandomLength = 160 * 1024;
    constexpr int kCompressibleLength = 192 * 1024;
    QList<QByteArray> batch;
    for (int index = 0; index < 12; ++index) {
        QByteArray large =
            index % 2 == 0
                ? randomMessage(kRandomLength, 10 + index)
                : QByteArray(reinterpret_cast<const char*>(reference::compressibleBytes(kCompressibleLength).data()),
                             kCompressibleLength);
        large[1] = char(index);
        batch.append(large);
        batch.append(QByteArray("\xe9small") + char(index));
    }
    const reference::Bytes firstKey = test::testChannelKeyBytes();
    const reference::Bytes secondKey = reference::channelKey({1, 2, 3}, "another connection");
    int first[2];
    int second[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, first), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, second), 0);

    channel.attach(first[0], toByteArray(firstKey), false);
    for (const QByteArray& bytes : batch)
        channel.send(message(bytes));
    std::jthread relay([this] { sendAll(); });
    EXPECT_EQ(readMessages(first[1], int(batch.size()), firstKey), batch);
    relay.join();

    // Queued for the first connection, but sent over the second: whatever was built ahead is built again.
    for (const QByteArray& bytes : batch)
        channel.send(message(bytes));
    channel.attach(second[0], toByteArray(secondKey), true);
    std::jthread again([this] { sendAll(); });
    EXPECT_EQ(readMessages(second[1], int(batch.size()), secondKey), batch);
    again.join();
    SocketSystem::close(first[1]);
    SocketSystem::close(second[1]);
}

TEST_F(SessionChannelTest, PacketArrivingInPiecesCompletesOnTheLastRead)
{
    const int listener = SocketSystem::create(true);
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, 0);
    SocketSystem::bind(listener, address);
    SocketSystem::listen(listener, 1);
    channel.attach(connectTo(SocketSystem::getLocalPort(listener)), test::testChannelKey(), false);
    SockAddress peerAddress;
    const int peer = SocketSystem::accept(listener, peerAddress, 5000);
    ASSERT_NE(peer, 0);

    const QByteArray sent = "\x3c\x80" + QByteArray(300, 'x');
    reference::Options options;
    options.compression = reference::Compression::Zlib;
    options.key = test::testChannelKeyBytes();
    const reference::Bytes packet = reference::writePacket(reference::Bytes(sent.begin(), sent.end()), options);
    for (std::size_t i = 0; i < packet.size(); ++i) {
        SocketSystem::send(peer, &packet[i], 1);
        ASSERT_TRUE(SocketSystem::canRead(channel.socket(), 5000));
        const QSharedPointer<PData> read = channel.readIntoQueue();
        if (i + 1 < packet.size()) {
            ASSERT_TRUE(read->isEmpty()) << "after byte " << i;
        } else {
            EXPECT_EQ(bytesOf(read), sent);
        }
    }
    SocketSystem::close(peer);
    SocketSystem::close(listener);
}

TEST_F(SessionChannelTest, SearchesLookOnlyForTheirId)
{
    channel.putIntoReceiveQueue(message("\xe2"));
    channel.send(message("\xeb"));
    EXPECT_TRUE(channel.searchReceiveQueueforMessage(message("\xe2"), 0xe2));
    EXPECT_FALSE(channel.searchReceiveQueueforMessage(message("\xe3"), 0xe2));
    EXPECT_FALSE(channel.searchReceiveQueueforMessage(QSharedPointer<PData>(), 0xe2));
    EXPECT_FALSE(channel.searchReceiveQueueforMessage(QSharedPointer<PData>::create(), 0xe2));
    EXPECT_TRUE(channel.searchSendQueueforMessage(0xeb));
    EXPECT_FALSE(channel.searchSendQueueforMessage(0xed));
}

TEST_F(SessionChannelTest, ReceiveWaitsBrieflyAndWakesForAMessage)
{
    EXPECT_TRUE(channel.receive().isNull());
    std::atomic<bool> waiting = false;
    std::jthread producer([&] {
        while (!waiting)
            std::this_thread::yield();
        channel.putIntoReceiveQueue(message("\x3d"));
    });
    QSharedPointer<PData> received;
    while (received.isNull()) {
        waiting = true;
        received = channel.receive();
    }
    EXPECT_EQ(bytesOf(received), "\x3d");
}

TEST_F(SessionChannelTest, ALongReceiveWakesForAMessageAndForAStopRequest)
{
    // Far longer than either wake-up may take.
    constexpr std::chrono::seconds limit{60};
    std::stop_source stop;
    const auto start = std::chrono::steady_clock::now();
    std::jthread producer([&] { channel.putIntoReceiveQueue(message("\x3e")); });
    EXPECT_EQ(bytesOf(channel.receive(limit, stop.get_token())), "\x3e");
    producer.join();

    std::jthread stopper([&] { stop.request_stop(); });
    EXPECT_TRUE(channel.receive(limit, stop.get_token()).isNull());
    EXPECT_LT(std::chrono::steady_clock::now() - start, limit / 2);
}

TEST_F(SessionChannelTest, CloseWithoutSocketEmptiesTheQueues)
{
    channel.send(message("\x01"));
    channel.putIntoReceiveQueue(message("\x02"));
    channel.close();
    EXPECT_FALSE(channel.hasDataToSend());
    EXPECT_TRUE(channel.receive().isNull());
    EXPECT_EQ(channel.socket(), 0);
}

} // namespace
