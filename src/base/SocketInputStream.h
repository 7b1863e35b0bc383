#pragma once

#include "base/InputStream.h"

class TCPSocket;

/// Reads a socket through the socket layer.
///
/// A read that finds nothing within its time-out throws `TimeoutException` and leaves the stream as it was; the peer's
/// close is the end of the stream (-1); any other failure is an `IOException`. Without a socket the stream is at its
/// end. The socket is not owned: detaching, closing or destroying the stream leaves it open.
class SocketInputStream : public InputStream {
public:
    SocketInputStream() = default;
    explicit SocketInputStream(int descriptor);
    explicit SocketInputStream(const TCPSocket& socket);
    /// A null socket is no socket.
    explicit SocketInputStream(const TCPSocket* socket);

    void attach(int descriptor) { m_descriptor = descriptor; }
    void attach(const TCPSocket& socket);
    void attach(const TCPSocket* socket);
    void detach() { m_descriptor = 0; }
    void close() override { detach(); }
    int descriptor() const { return m_descriptor; }

    using InputStream::read;
    /// A time-out below -1 waits without limit.
    int read(int timeout) override;
    int read(unsigned char* buffer, int size, int timeout) override;
    int available() override;

private:
    int m_descriptor = 0;
};
