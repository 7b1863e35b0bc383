#pragma once

#include "base/Array.h"
#include "base/TCPSocket.h"
#include "session/wire/PData.h"
#include "session/wire/XPacketZipAes.h"

#include <QList>
#include <QSharedPointer>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace session::communicator {
class WakeupEvent;
}

namespace session::communicator::channel {

/// One of the two encrypted connections to the session server, CONTROL or SCREEN, with a queue for each direction.
///
/// Threads: the relay thread (the session communicator's) alone touches the socket, the packet reader and the packet
/// being written: `attach`, `close`, `detach`, `emptySendQueue` and the relay operations below. Any thread may `send`,
/// `receive` and `flush`; the presenter's and viewer's channel threads do. The send queue and the receive queue each
/// have a mutex of their own, never held together, and `send` rings the relay's wake-up so that a queued message
/// leaves at once.
///
/// The relay never blocks on the socket: packets are written as far as the socket takes them and resumed on the next
/// pass, and reads take only what has arrived, resuming a partial packet on the next call. The send buffer holds at
/// most one packet, empty or partly written; the receive queue holds only whole messages.
///
/// Compressing and enciphering a large message takes longer than writing it, so messages of `kPackAheadLength` bytes
/// or more are built into packets ahead of the relay by `kPackers` threads of the channel, several at a time, while
/// the relay writes the ones before them; they still leave in the order they were queued, and the relay builds
/// whatever no packer has taken yet itself. A packet built under the key of an earlier connection is built again.
///
/// `attach` puts a one-byte pseudo message into the receive queue so that readers learn of the connection in order
/// with the traffic: `modules::kChannelAttached` after the channel's first connection, `modules::CHANNEL_RECONNECTED`
/// after a reconnection.
class SessionChannel {
public:
    /// Milliseconds that `receive` waits at most.
    static constexpr int kReceiveWait = 10;
    /// Messages this long or longer are built into packets ahead of the relay.
    static constexpr int kPackAheadLength = 8 * 1024;
    static constexpr int kPackers = 2;

    /// `wakeup` is rung whenever a message is queued for sending; it is not owned and must outlive the channel.
    explicit SessionChannel(WakeupEvent* wakeup = nullptr);
    SessionChannel(const SessionChannel&) = delete;
    SessionChannel& operator=(const SessionChannel&) = delete;
    virtual ~SessionChannel();

    // Connection management, on the relay thread.

    /// Takes over a connected and authenticated socket; the channel closes it when it is done with it. The packet
    /// that was half written on the previous connection is dropped, the queued messages stay. `key` is the channel
    /// key of the handshake (32 bytes).
    void attach(int socket, const ByteArray& key, bool reconnected);
    /// Closes the socket and drops everything queued in both directions.
    void close();
    /// As `close`, but forgets the socket without closing it.
    void detach();
    /// Drops the send queue and the packet being written.
    void emptySendQueue();
    void emptyReceiveQueue();
    /// 0 while no connection is attached.
    int socket() const { return m_socket.descriptor; }

    // Producers and consumers, on any thread.

    /// Queues a message for sending; a null pointer is ignored.
    void send(const QSharedPointer<PData>& message);
    /// The oldest received message, or null when none arrives within `kReceiveWait`.
    QSharedPointer<PData> receive();
    /// As `receive`, but waits up to `limit`, and returns null at once when `stop` is requested: a consumer with
    /// nothing to do sleeps until a message comes or it must end.
    QSharedPointer<PData> receive(std::chrono::milliseconds limit, std::stop_token stop);
    /// Drops the queued messages of both directions and keeps the connection. A packet that the relay is writing is
    /// finished: cutting it short would break the stream for the server.
    void flush();

    // The relay, on the relay thread.

    /// Writes as much as the socket takes now. True while bytes of a packet are left unwritten. When the next packet
    /// is being built ahead, waits for it: the relay would otherwise build it itself.
    bool sendQueue();
    /// Writes what the socket takes of the packet being written.
    void sendBuffer();
    /// The message whose packet completed during this call, or an empty message when none did. Throws the socket
    /// exceptions of a lost connection and `XPacket::FormatException` for a malformed packet.
    QSharedPointer<PData> readIntoQueue();
    void putIntoReceiveQueue(const QSharedPointer<PData>& message);
    /// True when `message` is not empty, its byte 0 is `id`, and a message with that byte 0 already waits in the
    /// receive queue.
    bool searchReceiveQueueforMessage(const QSharedPointer<PData>& message, unsigned char id);
    bool searchSendQueueforMessage(unsigned char id);
    /// A packet is partly written or a message waits to be sent.
    bool hasDataToSend();
    /// A packet is partly written: the relay waits for the socket to take more.
    bool hasPartialPacket() const { return !m_sendBuffer.isEmpty(); }

private:
    /// A queued message, and its packet once a packer has built it.
    struct Outgoing {
        enum class State { Queued, Packing, Packed };

        QSharedPointer<PData> message;
        State state = State::Queued;
        ByteArray packet;
        /// The connection whose key `packet` is enciphered with.
        std::uint64_t connection = 0;
        /// Why a packer could not build the packet; `sendQueue` throws it on the relay thread.
        std::exception_ptr failure;
    };

    void release(bool closeSocket);
    void clearSendQueue();
    void startPackers();
    void stopPackers();
    void pack(std::stop_token stop);
    /// The oldest message that waits for a packer; null when none does. Under the send mutex.
    std::shared_ptr<Outgoing> nextToPack() const;
    /// Sets up a packet object's filter as this channel's connections have it.
    static void prepareFilter(XPacketZipAes& packet, const ByteArray& key);

    WakeupEvent* m_wakeup = nullptr;
    TCPSocket m_socket;
    XPacketZipAes m_packet;

    std::mutex m_sendMutex;
    std::condition_variable_any m_packWork;
    std::condition_variable m_packDone;
    QList<std::shared_ptr<Outgoing>> m_sendQueue;
    /// The key of the connection now attached, and its number, so that packers notice a new one. Under the send
    /// mutex.
    ByteArray m_key;
    std::uint64_t m_connection = 0;
    /// Started with the first large message.
    std::vector<std::jthread> m_packers;

    std::mutex m_receiveMutex;
    std::condition_variable_any m_receiveCondition;
    QList<QSharedPointer<PData>> m_receiveQueue;

    ByteArray m_sendBuffer;
    int m_written = 0;
    /// The storage of a packet sent before, which the next packer writes into: a large packet's buffer would
    /// otherwise come fresh from the system, page by page, for every message. Under the send mutex.
    ByteArray m_sparePacket;
};

} // namespace session::communicator::channel
