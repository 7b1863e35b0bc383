#pragma once

#include "base/Array.h"
#include "server/BufferBudget.h"
#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

#include <zlib.h>

class QTcpSocket;

/// One CONTROL or SCREEN connection of the session server: reassembles the packets that arrive, a piece at a time,
/// without ever blocking, and sends messages as packets under the connection's own key.
///
/// Reading is bounded: the socket buffers at most `kReadBufferSize`, and a packet whose header claims more than the
/// current packet limit ends the connection at once, so one connection never holds more than one packet in the
/// making. Decompression stops at the decoded limit, which fits what the server reads of the channel: a packet that
/// would inflate past it ends the connection too, as does anything else that a peer's bytes make the server throw.
/// A packet in the making must keep a pace: each period of `Pace::packetTime` from its first byte on must bring
/// `Pace::minRate` bytes a second of it, so a packet is whole within about the time its length takes at that rate,
/// and a peer that trickles a packet in, or sends most of one and then a byte now and then, is cut. Buffers that a
/// large packet grew are given back once it has passed, and what the connection holds, in both directions, is counted
/// in the server's `BufferBudget`, which may cut it. After `startPinging` the connection pings after `kPingInterval` of
/// silence and gives up after `kSilenceLimit`. Reading yields to the event loop once `kTurnBytes`
/// have come or been inflated in one turn, so one peer's packets never hold the thread for long.
///
/// Lives on the server's thread. It owns the socket; `closed` is emitted once, after which the owner deletes it
/// (with `deleteLater`: the signal may come from inside one of its slots).
class ChannelConnection : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kReadBufferSize = 256 * 1024;
    /// What may wait unsent before the peer counts as gone: a peer that stops reading cannot grow the server.
    static constexpr qint64 kMaxUnsent = 64 * 1024 * 1024;
    static constexpr std::chrono::seconds kPingInterval{10};
    static constexpr std::chrono::seconds kSilenceLimit{30};
    /// Buffers larger than this are given back after the packet that grew them.
    static constexpr int kKeptCapacity = 256 * 1024;
    /// Bytes read in one turn of the event loop, past which reading goes on in the next.
    static constexpr qint64 kTurnBytes = 1024 * 1024;
    /// Bytes inflated in one turn, past which inflating goes on in the next. Inflating costs far more a byte than
    /// reading, and many connections may inflate at once: each one's share of a turn stays well below a
    /// millisecond, so that the others are not kept waiting.
    static constexpr qint64 kTurnInflated = 16 * 1024;

    /// What a packet may carry, and what a message that the server reads may inflate to.
    struct Limits {
        int maxPacket = 16 * 1024;
        int maxDecoded = 16 * 1024;
    };
    /// How fast a packet must arrive once its first byte came.
    struct Pace {
        std::chrono::milliseconds packetTime{std::chrono::seconds(20)};
        /// Bytes a second, over each period; 0 wants every packet whole within `packetTime`.
        int minRate = 16 * 1024;
    };

    /// Takes the socket over; `limits` bound the packets it accepts until `setLimits`. `budget` may be null.
    ChannelConnection(QTcpSocket* socket, Limits limits, Pace pace, BufferBudget* budget, QObject* parent = nullptr);
    ~ChannelConnection() override;

    QHostAddress peerAddress() const { return m_peerAddress; }
    quint16 peerPort() const { return m_peerPort; }
    bool isOpen() const { return !m_closed; }

    void setLimits(Limits limits);
    /// Keys both directions from the next packet on; until then packets travel and are read without AES.
    void setKey(const ByteArray& key);
    /// Keys only what arrives: the peer enciphers before it has read our answer.
    void setReceiveKey(const ByteArray& key);

    /// Sends the message as it stands, flags 0.
    void sendPlain(const QByteArray& message);
    /// Sends the message compressed and, once keyed, enciphered.
    void send(const QByteArray& message);

    /// A message as it travels less the encryption: its bytes after compression, and the compression flag of the
    /// packet header (0 for bytes that travel as they are).
    struct WireForm {
        const ByteArray* bytes = nullptr;
        unsigned char compression = 0;
    };
    /// The wire form of the message that `messageReceived` is handing out, so that a relay can forward it without
    /// compressing it again. Empty outside that signal, and for a message that came with a plain prefix.
    WireForm receivedWireForm() const;
    /// Messages that begin with one of these bytes and came zlib-compressed without a plain prefix are handed out
    /// as that first byte alone, without decompressing the rest: their owner only forwards them in their wire form.
    /// The same holds for such a message that came uncompressed. Such a message is then never held whole here, so the
    /// packet limit bounds only its compressed length.
    void setForwardedCommands(std::vector<unsigned char> commands) { m_forwardedCommands = std::move(commands); }
    /// Sends a message in its wire form, enciphered with this connection's key: a message that goes to many
    /// connections is compressed once, or not at all when it is forwarded as it came.
    void sendWireForm(const WireForm& form);

    /// `sendWireForm` in three steps, so that a relay can encipher and send to many connections on several threads:
    /// `prepareSend` on the connection's thread; then `encipherAndSend`, on any one thread while the connection's
    /// thread waits for it, which enciphers and hands the kernel what the socket takes at once when nothing else
    /// waits to be sent before it; then `completeSend` on the connection's thread, which queues the rest.
    void prepareSend();
    void encipherAndSend(const WireForm& form);
    void completeSend();
    /// What waits unsent.
    qint64 unsent() const;
    /// What the connection buffers now, as its budget account counts it.
    qint64 buffered() const;

    /// Pings with this message after silence; the peer answers with the same bytes.
    void startPinging(const QByteArray& ping);

    /// Sends what is queued, then closes. `closed` follows.
    void closeAfterSending();
    /// Closes at once. `closed` follows, from the event loop.
    void abort();

signals:
    void messageReceived(const QByteArray& message);
    /// Once, however the connection ended.
    void closed();

private:
    void read();
    /// Takes the whole packets that the buffer holds; false when the turn is used up or the connection ended, the
    /// rest then left for a later turn.
    bool processPackets();
    enum class Inflation { Done, Pending, Unreadable };
    /// Goes on inflating the zlib message in `m_wire` into `m_decoded`, a turn's worth at most. Throws
    /// `XPacket::FormatException` past the decoded limit; a stream that does not inflate leaves `m_decoded` empty.
    /// Inflates the wire form after `prefix` into `m_inflated`, a turn's share at most.
    Inflation inflateSome(QByteArrayView prefix);
    /// Whether this turn's share of reading or of inflating is used up.
    bool turnSpent() const { return m_turnBytes >= kTurnBytes || m_turnInflated >= kTurnInflated; }
    /// Takes one whole packet off the buffer; false while none is whole. Ends the connection on a malformed one.
    bool takePacket();
    /// For a zlib-compressed message in `m_wire`: whether it is one of the forwarded commands, its first byte then
    /// alone in `m_decoded`.
    bool isForwarded();
    void checkLiveness();
    void write(const QByteArray& message, bool filtered);
    void finish();
    /// Gives back buffers that a large packet grew, and tells the budget what is held now.
    void trimBuffers();
    void account();

    QTcpSocket* m_socket;
    QHostAddress m_peerAddress;
    quint16 m_peerPort = 0;
    Limits m_limits;
    Pace m_pace;
    QByteArray m_buffer;
    /// Since the start of the current period of the packet in the making, and what of it had come by then.
    QElapsedTimer m_paceMark;
    qsizetype m_paceBytes = 0;
    XPacketFilterZipAes m_receiveFilter;
    XPacketFilterZipAes m_sendFilter;
    BufferBudget::Account m_account;
    /// Read, and inflated, in this turn of the event loop.
    qint64 m_turnBytes = 0;
    qint64 m_turnInflated = 0;
    bool m_readQueued = false;
    ByteArray m_decoded;
    /// What zlib inflated so far, after the plain prefix: the message once it is done. Grows without being filled
    /// first, and without a copy where the allocator can extend it, so a large message costs no long turn.
    QByteArray m_inflated;
    qsizetype m_inflatedPrefix = 0;
    struct InflaterEnd {
        void operator()(z_stream* stream) const;
    };
    /// The inflating of the packet in the buffer, while it takes more than one turn.
    std::unique_ptr<z_stream, InflaterEnd> m_inflater;
    ByteArray m_encoded;
    /// The received message's bytes before decompression; valid while `m_wireValid`.
    ByteArray m_wire;
    unsigned char m_wireCompression = 0;
    bool m_wireValid = false;
    std::vector<unsigned char> m_forwardedCommands;
    QElapsedTimer m_lastReceived;
    QElapsedTimer m_lastPing;
    QTimer m_liveness;
    QByteArray m_ping;
    bool m_closed = false;
    /// `closed` was emitted.
    bool m_finished = false;

    // The send in steps. Set by `prepareSend`: the descriptor to send on directly, or -1 when bytes wait in the
    // socket's buffer (they must go first) or the connection is closed.
    qintptr m_directDescriptor = -1;
    bool m_sendPrepared = false;
    unsigned char m_head[XPacket::kHeaderLength] = {};
    /// The bytes of head and `m_encoded` that the kernel took in `encipherAndSend`.
    qint64 m_sentDirectly = 0;
};
