#include "server/ChannelConnection.h"

#include "session/wire/ByteReader.h"

#include <QTcpSocket>

#include <algorithm>

ChannelConnection::ChannelConnection(QTcpSocket* socket, int maxPacketLength, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peerAddress(socket->peerAddress())
    , m_peerPort(socket->peerPort())
    , m_maxPacketLength(maxPacketLength)
{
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

void ChannelConnection::sendCompressed(const ByteArray& compressed)
{
    if (m_closed || compressed.count() == 0)
        return;
    XPacket::Header header;
    header.flags = XPacket::FlagZlib;
    const ByteArray* payload = &compressed;
    if (m_sendFilter.aes().hasKey()) {
        constexpr int kBlock = 16;
        header.flags |= XPacket::FlagAes | static_cast<unsigned char>((kBlock - compressed.count() % kBlock) % kBlock);
        m_sendFilter.aes().encrypt(compressed.items(), compressed.count(), m_encoded);
        payload = &m_encoded;
    }
    header.length = static_cast<std::uint32_t>(payload->count());
    unsigned char head[XPacket::kHeaderLength];
    header.write(head);
    m_socket->write(reinterpret_cast<const char*>(head), XPacket::kHeaderLength);
    m_socket->write(reinterpret_cast<const char*>(payload->items()), payload->count());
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
        while (!m_closed && takePacket()) {
        }
    }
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
    if (header.flags == 0) {
        message = m_buffer.mid(XPacket::kHeaderLength, length);
    } else {
        const int prefix = header.plainPrefix;
        m_decoded.clear();
        if (prefix > length || !m_receiveFilter.decode(payload + prefix, length - prefix, m_decoded, header.flags) ||
            m_decoded.count() > m_maxPacketLength) {
            abort();
            return false;
        }
        message.reserve(prefix + m_decoded.count());
        message.append(reinterpret_cast<const char*>(payload), prefix);
        message.append(reinterpret_cast<const char*>(m_decoded.items()), m_decoded.count());
    }
    m_buffer.remove(0, total);
    if (!message.isEmpty())
        emit messageReceived(message);
    return true;
}
