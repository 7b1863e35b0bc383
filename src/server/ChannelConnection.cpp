#include "server/ChannelConnection.h"

#include "base/PeerInput.h"
#include "session/wire/ByteReader.h"
#include "session/wire/Zip.h"

#include <QTcpSocket>

#include <algorithm>
#include <cerrno>

#include <sys/socket.h>
#include <sys/uio.h>

ChannelConnection::ChannelConnection(QTcpSocket* socket, int maxPacketLength, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peerAddress(socket->peerAddress())
    , m_peerPort(socket->peerPort())
    , m_maxPacketLength(maxPacketLength)
{
    m_receiveFilter.setMaxDecodedLength(maxPacketLength);
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadBufferSize);
    m_sendFilter.setCompressionMethod(XPacketFilterZipAes::ZipFast);
    m_packet.setFilter(&m_sendFilter);
    m_lastReceived.start();
    connect(m_socket, &QTcpSocket::readyRead, this, &ChannelConnection::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &ChannelConnection::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // A peer that closed its side after we asked to close is the normal end; everything else ends it too.
        m_socket->abort();
        finish();
    });
    connect(&m_liveness, &QTimer::timeout, this, &ChannelConnection::checkLiveness);
    // Bytes may already wait: the first one was read by whoever accepted the connection.
    QMetaObject::invokeMethod(this, &ChannelConnection::read, Qt::QueuedConnection);
}

ChannelConnection::~ChannelConnection() = default;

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
    m_packet.setFilter(filtered ? &m_sendFilter : nullptr);
    m_packet.prepareSendBuffer(reinterpret_cast<const unsigned char*>(message.constData()),
                               static_cast<int>(message.size()), m_encoded);
    m_socket->write(reinterpret_cast<const char*>(m_encoded.items()), m_encoded.count());
    if (m_socket->bytesToWrite() > kMaxUnsent)
        abort();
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
}

qint64 ChannelConnection::unsent() const
{
    return m_closed ? 0 : m_socket->bytesToWrite();
}

void ChannelConnection::startPinging(const QByteArray& ping)
{
    m_ping = ping;
    m_liveness.start(std::chrono::seconds(1));
}

void ChannelConnection::checkLiveness()
{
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
    m_liveness.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    QMetaObject::invokeMethod(this, &ChannelConnection::finish, Qt::QueuedConnection);
}

void ChannelConnection::finish()
{
    if (m_closed)
        return;
    m_closed = true;
    m_liveness.stop();
    disconnect(m_socket, nullptr, this, nullptr);
    emit closed();
}

void ChannelConnection::read()
{
    while (!m_closed && m_socket->bytesAvailable() > 0) {
        m_lastReceived.restart();
        // Read no further than the packet in the making needs, so the buffer stays one packet long.
        const qint64 need = m_buffer.size() < XPacket::kHeaderLength
                                ? XPacket::kHeaderLength - m_buffer.size()
                                : XPacket::kHeaderLength + qint64(m_maxPacketLength) - m_buffer.size();
        m_buffer += m_socket->read(std::clamp<qint64>(need, 1, m_socket->bytesAvailable()));
        // Whatever a packet makes the server throw, here or in the owner's handling of the message, ends this
        // connection alone.
        const bool handled = handlePeerInput("ChannelConnection::read", m_peerAddress.toString(), [this] {
            while (!m_closed && takePacket()) {
            }
        });
        if (!handled) {
            m_wireValid = false;
            abort();
        }
    }
}

bool ChannelConnection::isForwarded()
{
    if (m_forwardedCommands.empty() || !Zip::unzipPrefix(m_wire.items(), m_wire.count(), m_decoded, 1))
        return false;
    return std::find(m_forwardedCommands.begin(), m_forwardedCommands.end(), m_decoded[0]) != m_forwardedCommands.end();
}

bool ChannelConnection::takePacket()
{
    if (m_buffer.size() < XPacket::kHeaderLength)
        return false;
    ByteReader headerBytes(QByteArrayView(m_buffer).first(XPacket::kHeaderLength));
    const XPacket::Header header = XPacket::Header::read(headerBytes);
    if (header.start != XPacket::kStartByte || header.length > std::uint32_t(m_maxPacketLength)) {
        abort();
        return false;
    }
    const qsizetype total = XPacket::kHeaderLength + qsizetype(header.length);
    if (m_buffer.size() < total)
        return false;
    const auto* payload = reinterpret_cast<const unsigned char*>(m_buffer.constData()) + XPacket::kHeaderLength;
    const int length = static_cast<int>(header.length);
    QByteArray message;
    const unsigned char compression = header.flags & (XPacket::FlagZlib | XPacket::FlagLzo);
    const int prefix = header.plainPrefix;
    if (header.flags == 0) {
        message = m_buffer.mid(XPacket::kHeaderLength, length);
        m_wire.clear();
        m_wire.append(payload, length);
        m_wireCompression = 0;
    } else {
        // Deciphered and decompressed in two steps: the compressed form may be forwarded as it is.
        if (prefix > length || !m_receiveFilter.decipher(payload + prefix, length - prefix, m_wire, header.flags)) {
            abort();
            return false;
        }
        m_wireCompression = compression;
        const ByteArray* plain = &m_wire;
        if (compression == XPacket::FlagZlib && prefix == 0 && isForwarded()) {
            plain = &m_decoded;
        } else if (compression != 0) {
            m_decoded.clear();
            // Stops once the output passes the packet limit, which throws.
            if (!m_receiveFilter.decode(m_wire.items(), m_wire.count(), m_decoded, compression)) {
                abort();
                return false;
            }
            plain = &m_decoded;
        }
        if (plain->count() > m_maxPacketLength) {
            abort();
            return false;
        }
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
    return true;
}
