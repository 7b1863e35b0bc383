#include "server/ChannelConnection.h"

#include "base/Log.h"
#include "base/PeerInput.h"
#include "session/wire/ByteReader.h"
#include "session/wire/Zip.h"

#include <QTcpSocket>

#include <algorithm>
#include <cerrno>

#include <sys/socket.h>
#include <sys/uio.h>

ChannelConnection::ChannelConnection(QTcpSocket* socket, Limits limits, Pace pace, BufferBudget* budget,
                                     QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peerAddress(socket->peerAddress())
    , m_peerPort(socket->peerPort())
    , m_limits(limits)
    , m_pace(pace)
{
    m_receiveFilter.setMaxDecodedLength(limits.maxDecoded);
    if (budget != nullptr)
        // Only closed here: its buffers may be in use further up the stack, and go when `closed` has been emitted.
        m_account = budget->open(m_peerAddress, m_peerPort, [this] { abort(); });
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadBufferSize);
    m_lastReceived.start();
    connect(m_socket, &QTcpSocket::readyRead, this, &ChannelConnection::read);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ChannelConnection::account);
    connect(m_socket, &QTcpSocket::disconnected, this, &ChannelConnection::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // A peer that closed its side after we asked to close is the normal end; everything else ends it too.
        m_socket->abort();
        finish();
    });
    connect(&m_liveness, &QTimer::timeout, this, &ChannelConnection::checkLiveness);
    // Every second: the packet in the making must keep its pace from the first packet on.
    m_liveness.start(std::chrono::seconds(1));
    // Bytes may already wait: the first one was read by whoever accepted the connection.
    m_readQueued = true;
    QMetaObject::invokeMethod(this, &ChannelConnection::read, Qt::QueuedConnection);
}

ChannelConnection::~ChannelConnection() = default;

void ChannelConnection::setLimits(Limits limits)
{
    m_limits = limits;
    m_receiveFilter.setMaxDecodedLength(limits.maxDecoded);
}

void ChannelConnection::setKey(const ByteArray& key)
{
    setReceiveKey(key);
    m_sendFilter.setKey(key);
}

void ChannelConnection::setReceiveKey(const ByteArray& key)
{
    m_receiveFilter.setKey(key);
}

void ChannelConnection::sendPlain(const QByteArray& message)
{
    write(message, false);
}

void ChannelConnection::send(const QByteArray& message)
{
    write(message, true);
}

void ChannelConnection::write(const QByteArray& message, bool filtered)
{
    if (m_closed || message.isEmpty())
        return;
    const auto* data = reinterpret_cast<const unsigned char*>(message.constData());
    const int length = static_cast<int>(message.size());
    if (!filtered) {
        XPacket::Header header;
        header.length = static_cast<std::uint32_t>(length);
        header.write(m_head);
        m_socket->write(reinterpret_cast<const char*>(m_head), XPacket::kHeaderLength);
        m_socket->write(message);
        if (m_socket->bytesToWrite() > kMaxUnsent)
            abort();
        account();
        return;
    }
    // Compressed where that shortens it, then enciphered once keyed. The compressed form lives for this call only,
    // so a large message leaves no buffer of its size behind.
    ByteArray packed;
    unsigned char compression = 0;
    if (Zip::zipBuffer(data, length, packed, Zip::COMPRESSION_FAST) && packed.count() < length) {
        compression = XPacket::FlagZlib;
    } else {
        packed.clear();
        packed.append(data, length);
    }
    sendWireForm({&packed, compression});
}

ChannelConnection::WireForm ChannelConnection::receivedWireForm() const
{
    if (!m_wireValid)
        return {};
    return {&m_wire, m_wireCompression};
}

void ChannelConnection::sendWireForm(const WireForm& form)
{
    prepareSend();
    encipherAndSend(form);
    completeSend();
}

void ChannelConnection::prepareSend()
{
    m_sendPrepared = !m_closed;
    m_directDescriptor = -1;
    m_sentDirectly = 0;
    if (m_sendPrepared && m_socket->bytesToWrite() == 0 && m_socket->state() == QAbstractSocket::ConnectedState)
        m_directDescriptor = m_socket->socketDescriptor();
}

void ChannelConnection::encipherAndSend(const WireForm& form)
{
    m_encoded.clear();
    if (!m_sendPrepared || form.bytes == nullptr || form.bytes->count() == 0) {
        m_sendPrepared = false;
        return;
    }
    XPacket::Header header;
    header.flags = static_cast<unsigned char>(
        form.compression | m_sendFilter.encipher(form.bytes->items(), form.bytes->count(), m_encoded));
    header.length = static_cast<std::uint32_t>(m_encoded.count());
    header.write(m_head);
    if (m_directDescriptor < 0)
        return;
    // Straight from our buffer into the kernel's; what it does not take now goes through the socket's buffer. An
    // error leaves everything to the socket, which then reports it in its own way.
    iovec parts[2] = {{m_head, XPacket::kHeaderLength},
                      {m_encoded.items(), static_cast<std::size_t>(m_encoded.count())}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    ssize_t sent = 0;
    do {
        sent = ::sendmsg(static_cast<int>(m_directDescriptor), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    m_sentDirectly = std::max<ssize_t>(sent, 0);
}

void ChannelConnection::completeSend()
{
    if (!m_sendPrepared || m_closed)
        return;
    m_sendPrepared = false;
    const qint64 head = XPacket::kHeaderLength;
    if (m_sentDirectly < head)
        m_socket->write(reinterpret_cast<const char*>(m_head) + m_sentDirectly, head - m_sentDirectly);
    const qint64 body = std::max<qint64>(m_sentDirectly - head, 0);
    if (body < m_encoded.count())
        m_socket->write(reinterpret_cast<const char*>(m_encoded.items()) + body, m_encoded.count() - body);
    if (m_socket->bytesToWrite() > kMaxUnsent)
        abort();
    // The socket holds its own copy of what it did not take.
    if (m_encoded.capacity() > kKeptCapacity)
        m_encoded = ByteArray();
    account();
}

qint64 ChannelConnection::unsent() const
{
    return m_closed ? 0 : m_socket->bytesToWrite();
}

qint64 ChannelConnection::buffered() const
{
    // What arrived of the packet in the making counts by its size: the rest of its room is not yet touched.
    return m_buffer.size() + m_wire.capacity() + m_decoded.capacity() + m_inflated.capacity() + m_encoded.capacity() +
           unsent();
}

void ChannelConnection::account()
{
    m_account.hold(buffered());
}

void ChannelConnection::trimBuffers()
{
    if (m_buffer.capacity() > kKeptCapacity)
        m_buffer.squeeze();
    for (ByteArray* buffer : {&m_wire, &m_decoded}) {
        if (buffer->capacity() > kKeptCapacity || m_finished)
            *buffer = ByteArray();
    }
    if (m_inflated.capacity() > kKeptCapacity || m_finished)
        m_inflated = QByteArray();
    if (m_finished) {
        m_inflater.reset();
        m_buffer = QByteArray();
        m_encoded = ByteArray();
    }
}

void ChannelConnection::startPinging(const QByteArray& ping)
{
    m_ping = ping;
    m_lastReceived.restart();
}

void ChannelConnection::checkLiveness()
{
    // A packet that is whole and being inflated owes nothing more.
    if (!m_buffer.isEmpty() && !m_inflater && m_paceMark.isValid() &&
        m_paceMark.elapsed() >= qint64(m_pace.packetTime.count())) {
        // Every period of `packetTime` must bring its share of the packet in the making, however often a byte comes.
        const qint64 owed = qint64(m_pace.minRate) * m_paceMark.elapsed() / 1000;
        const qint64 came = m_buffer.size() - m_paceBytes;
        if (m_pace.minRate == 0 || came < owed) {
            logWarning("ChannelConnection: %1 sent %2 bytes of a packet in %3 ms, too slowly; the connection is cut",
                       m_peerAddress.toString(), came, m_paceMark.elapsed());
            abort();
            return;
        }
        m_paceMark.restart();
        m_paceBytes = m_buffer.size();
    }
    if (m_ping.isEmpty())
        return;
    const auto silent = std::chrono::milliseconds(m_lastReceived.elapsed());
    if (silent >= kSilenceLimit) {
        abort();
        return;
    }
    // One ping per interval of silence: the answer resets the clock.
    if (silent >= kPingInterval &&
        (!m_lastPing.isValid() || m_lastPing.elapsed() >= std::chrono::milliseconds(kPingInterval).count())) {
        m_lastPing.start();
        send(m_ping);
    }
}

void ChannelConnection::closeAfterSending()
{
    if (m_closed)
        return;
    m_liveness.stop();
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        finish();
}

void ChannelConnection::abort()
{
    if (m_closed)
        return;
    // Closed for reading and writing from here on; `closed` follows from the event loop.
    m_closed = true;
    m_liveness.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    QMetaObject::invokeMethod(this, &ChannelConnection::finish, Qt::QueuedConnection);
}

void ChannelConnection::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_closed = true;
    m_liveness.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    trimBuffers();
    m_account.hold(0);
    emit closed();
}

void ChannelConnection::read()
{
    m_readQueued = false;
    m_turnBytes = 0;
    m_turnInflated = 0;
    // A packet whose inflating was left for this turn goes on first.
    if (m_inflater && !processPackets())
        return;
    while (!m_closed && m_socket->bytesAvailable() > 0) {
        m_lastReceived.restart();
        if (m_buffer.isEmpty()) {
            m_paceMark.start();
            m_paceBytes = 0;
        }
        // Read no further than the packet in the making needs, so the buffer stays one packet long.
        const qint64 need = m_buffer.size() < XPacket::kHeaderLength
                                ? XPacket::kHeaderLength - m_buffer.size()
                                : XPacket::kHeaderLength + qint64(m_limits.maxPacket) - m_buffer.size();
        const qsizetype before = m_buffer.size();
        m_buffer += m_socket->read(std::clamp<qint64>(need, 1, m_socket->bytesAvailable()));
        m_turnBytes += m_buffer.size() - before;
        account();
        if (!processPackets())
            return;
    }
}

bool ChannelConnection::processPackets()
{
    // Whatever a packet makes the server throw, here or in the owner's handling of the message, ends this
    // connection alone.
    const bool handled = handlePeerInput("ChannelConnection::read", m_peerAddress.toString(), [this] {
        while (!m_closed && !turnSpent() && takePacket()) {
        }
    });
    if (!handled) {
        m_wireValid = false;
        abort();
        // What a refused packet inflated to goes at once, not when the event loop comes to `closed`.
        m_inflater.reset();
        m_decoded = ByteArray();
        m_inflated = QByteArray();
    }
    if (m_closed || !turnSpent())
        return !m_closed;
    // The rest waits for the next turn, after what else the server has to do.
    if (!m_readQueued) {
        m_readQueued = true;
        QMetaObject::invokeMethod(this, &ChannelConnection::read, Qt::QueuedConnection);
    }
    return false;
}

void ChannelConnection::InflaterEnd::operator()(z_stream* stream) const
{
    inflateEnd(stream);
    delete stream;
}

ChannelConnection::Inflation ChannelConnection::inflateSome(QByteArrayView prefix)
{
    if (!m_inflater) {
        auto stream = std::make_unique<z_stream>();
        if (inflateInit(stream.get()) != Z_OK)
            return Inflation::Unreadable;
        m_inflater.reset(stream.release());
        m_inflater->next_in = m_wire.items();
        m_inflater->avail_in = static_cast<uInt>(m_wire.count());
        m_inflated.clear();
        m_inflated.append(prefix);
        m_inflatedPrefix = prefix.size();
    }
    z_stream& stream = *m_inflater;
    const qsizetype base = m_inflatedPrefix;
    // One byte past the bound tells a stream that is too large.
    const qint64 limit = qint64(m_limits.maxDecoded) + 1;
    for (;;) {
        const qint64 produced = qint64(stream.total_out);
        if (m_inflated.size() - base == produced) {
            const qint64 grown = std::min(limit, std::max<qint64>(2 * produced, 4 * qint64(m_wire.count())));
            m_inflated.resize(base + std::min(std::max(grown, produced + 1), limit));
            // What it grows to counts at once; the budget may cut this connection, or another that holds more.
            account();
            if (m_closed)
                return Inflation::Pending;
        }
        // A turn's share at most, so that a packet that inflates far is spread over several turns.
        const qint64 room =
            std::min<qint64>(m_inflated.size() - base - produced, std::max<qint64>(1, kTurnInflated - m_turnInflated));
        stream.next_out = reinterpret_cast<Bytef*>(m_inflated.data()) + base + produced;
        stream.avail_out = static_cast<uInt>(room);
        const int status = ::inflate(&stream, Z_NO_FLUSH);
        const qint64 now = qint64(stream.total_out);
        m_turnInflated += now - produced;
        if (now > qint64(m_limits.maxDecoded))
            throw XPacket::FormatException();
        if (status == Z_STREAM_END) {
            m_inflated.resize(base + now);
            m_inflater.reset();
            return Inflation::Done;
        }
        // Z_BUF_ERROR with output room left means the input ended before the stream did.
        if (status != Z_OK && !(status == Z_BUF_ERROR && stream.avail_out == 0)) {
            m_inflater.reset();
            m_inflated.resize(base);
            return Inflation::Unreadable;
        }
        if (turnSpent())
            return Inflation::Pending;
    }
}

bool ChannelConnection::isForwarded()
{
    if (m_forwardedCommands.empty() || m_wire.count() == 0)
        return false;
    if (m_wireCompression == XPacket::FlagZlib) {
        if (!Zip::unzipPrefix(m_wire.items(), m_wire.count(), m_decoded, 1))
            return false;
    } else if (m_wireCompression == 0) {
        m_decoded.clear();
        m_decoded.append(m_wire.items(), 1);
    } else {
        return false;
    }
    return std::find(m_forwardedCommands.begin(), m_forwardedCommands.end(), m_decoded[0]) != m_forwardedCommands.end();
}

bool ChannelConnection::takePacket()
{
    if (m_buffer.size() < XPacket::kHeaderLength)
        return false;
    ByteReader headerBytes(QByteArrayView(m_buffer).first(XPacket::kHeaderLength));
    const XPacket::Header header = XPacket::Header::read(headerBytes);
    // A length past what this channel carries is refused as soon as it is announced.
    if (header.start != XPacket::kStartByte || header.length > std::uint32_t(m_limits.maxPacket)) {
        abort();
        return false;
    }
    const qsizetype total = XPacket::kHeaderLength + qsizetype(header.length);
    if (m_buffer.size() < total)
        return false;
    const auto* payload = reinterpret_cast<const unsigned char*>(m_buffer.constData()) + XPacket::kHeaderLength;
    const int length = static_cast<int>(header.length);
    const unsigned char compression = header.flags & (XPacket::FlagZlib | XPacket::FlagLzo);
    const int prefix = header.flags == 0 ? 0 : header.plainPrefix;
    const ByteArray* plain = &m_wire;
    bool inflate = m_inflater != nullptr;
    if (inflate) {
        plain = &m_decoded;
    } else {
        // Deciphered and decompressed in two steps: the compressed form may be forwarded as it is.
        if (header.flags == 0) {
            m_wire.clear();
            m_wire.append(payload, length);
        } else if (prefix > length ||
                   !m_receiveFilter.decipher(payload + prefix, length - prefix, m_wire, header.flags)) {
            abort();
            return false;
        }
        m_wireCompression = compression;
        if (prefix == 0 && isForwarded()) {
            plain = &m_decoded;
        } else if (compression != 0) {
            plain = &m_decoded;
            inflate = compression == XPacket::FlagZlib;
            if (compression == XPacket::FlagLzo) {
                // LZO inflates at once: the budget must have room for the most it may inflate to, and cuts whoever
                // holds the most when not.
                m_account.hold(buffered() + m_limits.maxDecoded);
                if (m_closed)
                    return false;
                m_decoded.clear();
                // Stops once the output passes the decoded limit, which throws.
                if (!m_receiveFilter.decode(m_wire.items(), m_wire.count(), m_decoded, compression)) {
                    abort();
                    return false;
                }
                m_turnInflated += m_decoded.count();
            }
        }
    }
    QByteArray message;
    if (inflate) {
        // zlib inflates a turn's share at a time; the packet stays in the buffer until it is done.
        if (inflateSome(QByteArrayView(reinterpret_cast<const char*>(payload), prefix)) == Inflation::Pending)
            return false;
        message = std::move(m_inflated);
        m_inflated = QByteArray();
    } else {
        message.reserve(prefix + plain->count());
        message.append(reinterpret_cast<const char*>(payload), prefix);
        message.append(reinterpret_cast<const char*>(plain->items()), plain->count());
    }
    m_buffer.remove(0, total);
    if (!message.isEmpty()) {
        // The bytes of a plain prefix travel outside the compressed form: such a message is compressed anew.
        m_wireValid = prefix == 0;
        emit messageReceived(message);
        m_wireValid = false;
    }
    trimBuffers();
    account();
    return true;
}
