#include "session/wire/XPacket.h"

#include "base/DateTime.h"
#include "base/InputStream.h"
#include "base/Log.h"
#include "base/OutputStream.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"

#include <algorithm>
#include <new>

namespace {

/// The payload is received in steps that double with what has arrived, so a header alone cannot make us allocate
/// the length it claims.
constexpr int kFirstReceiveStep = 64 * 1024;

/// Grows `buffer` to `count` bytes; running out of memory is the program's `MemoryException`.
void resize(ByteArray& buffer, int count)
{
    try {
        buffer.setCount(count);
    } catch (const std::bad_alloc&) {
        throw MemoryException();
    }
}

} // namespace

XPacket::Header XPacket::Header::read(ByteReader& in)
{
    Header header;
    header.start = in.readUint8();
    header.length = in.readUint32();
    header.flags = in.readUint8();
    header.plainPrefix = in.readUint16();
    return header;
}

void XPacket::Header::write(unsigned char* out) const
{
    out[0] = start;
    for (int i = 0; i < 4; ++i)
        out[1 + i] = static_cast<unsigned char>(length >> (24 - 8 * i));
    out[5] = flags;
    out[6] = static_cast<unsigned char>(plainPrefix >> 8);
    out[7] = static_cast<unsigned char>(plainPrefix);
}

XPacket::XPacket()
    : XPacket(0)
{
}

XPacket::XPacket(int socket)
    : m_socket(socket)
    , m_received(kHeaderLength)
{
    m_received.setCount(kHeaderLength);
}

XPacket::XPacket(const TCPSocket& socket)
    : XPacket(socket.descriptor)
{
}

XPacket::~XPacket() = default;

void XPacket::setSocket(int socket)
{
    m_socket = socket;
    resetReadState();
}

void XPacket::resetReadState()
{
    m_headerBytes = 0;
    m_payloadReceived = 0;
}

void XPacket::refuseWithoutTransport(const char* function) const
{
    logError("%1: m_hSocket=%2, m_input=%3)", function, m_socket, reinterpret_cast<quintptr>(m_input));
    throw SocketException();
}

void XPacket::requireInput(const char* function) const
{
    if (m_socket == 0 && m_input == nullptr)
        refuseWithoutTransport(function);
}

void XPacket::startDeadline()
{
    m_deadline = DateTime::currentTimeMillis() + m_timeout;
}

int XPacket::receiveBeforeDeadline(unsigned char* buffer, int count)
{
    for (;;) {
        const int wait = m_timeout < 0
                             ? -1
                             : static_cast<int>(std::max<std::int64_t>(0, m_deadline - DateTime::currentTimeMillis()));
        int received = 0;
        if (m_socket != 0) {
            received = SocketSystem::receive(m_socket, buffer, count, wait);
        } else {
            try {
                received = m_input->read(buffer, count, wait);
            } catch (const TimeoutException&) {
                received = 0; // judged against the deadline below, like a socket's empty wait
            }
            if (received < 0)
                throw IOException();
        }
        if (received > 0)
            return received;
        if (m_timeout >= 0 && DateTime::currentTimeMillis() >= m_deadline)
            throw TimeoutException();
    }
}

void XPacket::readHeader()
{
    requireInput("XPacket::readHeader()");
    startDeadline();
    if (m_headerBytes == kHeaderLength)
        return;
    while (m_headerBytes < kHeaderLength)
        m_headerBytes += receiveBeforeDeadline(m_received.items() + m_headerBytes, kHeaderLength - m_headerBytes);

    ByteReader in(m_received.items(), kHeaderLength);
    m_header = Header::read(in);
    m_payloadReceived = 0;
    // Either fault leaves no way to find the next packet in the stream.
    if (m_header.start != m_startByte || m_header.length > static_cast<std::uint32_t>(kMaxLength)) {
        resetReadState();
        throw FormatException();
    }
}

void XPacket::receivePayload()
{
    const int length = static_cast<int>(m_header.length);
    while (m_payloadReceived < length) {
        const int step = std::min(length - m_payloadReceived, std::max(kFirstReceiveStep, m_payloadReceived));
        resize(m_received, kHeaderLength + m_payloadReceived + step);
        m_payloadReceived += receiveBeforeDeadline(m_received.items() + kHeaderLength + m_payloadReceived, step);
    }
}

void XPacket::read(ByteArray& message)
{
    requireInput("XPacket::read()");
    message.clear();
    readHeader();
    receivePayload();
    deliver(message);
}

void XPacket::deliver(ByteArray& message)
{
    // The packet is done with whatever follows: a malformed one is dropped, and the next read starts afresh.
    resetReadState();
    const unsigned char* payload = m_received.items() + kHeaderLength;
    const int length = static_cast<int>(m_header.length);
    if (m_header.flags == 0 || length == 0) {
        message.append(payload, length);
        return;
    }
    const int prefix = m_header.plainPrefix;
    if (m_filter == nullptr || prefix > length)
        throw FormatException();
    if (!m_filter->decode(payload + prefix, length - prefix, m_decoded, m_header.flags))
        throw FormatException();
    message.append(payload, prefix);
    message.append(m_decoded.items(), m_decoded.count());
}

void XPacket::prepareSendBuffer(const unsigned char* data, int length, ByteArray& out)
{
    out.clear();
    if (data == nullptr || length <= 0)
        return;
    Header header;
    header.start = m_startByte;
    header.plainPrefix = m_plainPrefix;
    if (m_filter != nullptr && m_plainPrefix < length)
        header.flags = m_filter->encode(data + m_plainPrefix, length - m_plainPrefix, m_filtered);

    const int prefix = header.flags != 0 ? m_plainPrefix : length;
    const int filtered = header.flags != 0 ? m_filtered.count() : 0;
    header.length = static_cast<std::uint32_t>(prefix + filtered);
    out.setCount(kHeaderLength);
    header.write(out.items());
    out.append(data, prefix);
    out.append(m_filtered.items(), filtered);
}

void XPacket::send(const unsigned char* data, int length)
{
    if (m_socket == 0 && m_output == nullptr)
        refuseWithoutTransport("XPacket::send()");
    prepareSendBuffer(data, length, m_sendBuffer);
    if (m_socket != 0)
        SocketSystem::send(m_socket, m_sendBuffer.items(), m_sendBuffer.count());
    else
        m_output->write(m_sendBuffer.items(), m_sendBuffer.count());
}
