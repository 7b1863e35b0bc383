/*
 * Implements the two ends of a local stream connection, with the peer's end driven by the tests
 * through blocking sends and receives.
 */
#include "SocketPair.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

SocketPair::SocketPair()
{
    int sockets[2] = {-1, -1};
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
    m_ours = sockets[0];
    m_peer = sockets[1];
}

SocketPair::~SocketPair()
{
    // The writer thread sends on m_peer, so it has to finish before the descriptors are closed.
    if (m_writer.joinable())
        m_writer.join();
    ::close(m_ours);
    closePeer();
}

void SocketPair::peerWrite(const reference::Bytes& bytes) const
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A send may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed other end
        // into a failed assertion instead of a SIGPIPE that ends the test program.
        const ssize_t count = ::send(m_peer, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        ASSERT_GT(count, 0);
        written += static_cast<std::size_t>(count);
    }
}

void SocketPair::peerWriteInBackground(reference::Bytes bytes)
{
    m_writer = std::jthread([this, bytes = std::move(bytes)] { peerWrite(bytes); });
}

void SocketPair::peerRead(std::uint8_t* buffer, std::size_t count) const
{
    while (count > 0) {
        const ssize_t received = ::recv(m_peer, buffer, count, 0);
        ASSERT_GT(received, 0);
        buffer += received;
        count -= static_cast<std::size_t>(received);
    }
}

reference::Bytes SocketPair::peerReadPacket() const
{
    reference::Bytes packet(8);
    peerRead(packet.data(), packet.size());
    // Bytes 1 to 4 hold the payload length, high byte first; it excludes the 8 header bytes.
    const std::size_t length = std::size_t{packet[1]} << 24 | std::size_t{packet[2]} << 16 |
                               std::size_t{packet[3]} << 8 | std::size_t{packet[4]};
    packet.resize(8 + length);
    peerRead(packet.data() + 8, length);
    return packet;
}

void SocketPair::closePeer()
{
    if (m_peer >= 0)
        ::close(m_peer);
    // Makes a second call harmless, as when the destructor follows an explicit close.
    m_peer = -1;
}
