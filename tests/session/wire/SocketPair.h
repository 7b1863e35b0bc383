#pragma once

#include "ReferencePeer.h"

#include <thread>

/// Two connected stream sockets: the program's end and the reference peer's end. Blocking, closed when destroyed.
class SocketPair {
public:
    SocketPair();
    ~SocketPair();
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    int ours() const { return m_ours; }

    /// Writes every byte from the peer's end.
    void peerWrite(const reference::Bytes& bytes) const;
    /// Writes from a thread of its own, for more than the socket buffers hold; joined by the destructor.
    void peerWriteInBackground(reference::Bytes bytes);
    /// Reads one whole packet at the peer's end.
    reference::Bytes peerReadPacket() const;
    /// Closes the peer's end.
    void closePeer();

private:
    void peerRead(std::uint8_t* buffer, std::size_t count) const;

    int m_ours = -1;
    int m_peer = -1;
    std::jthread m_writer;
};
