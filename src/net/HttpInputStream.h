#pragma once

#include "base/InputStream.h"

class BufferedInputStream;
class TCPSocket;

/// One message body, read from the buffered stream of a connection: it ends after `m_remaining` bytes, or with the
/// source when the length is unknown. At the end of the body it closes the connection, unless the connection is kept
/// for the next request.
///
/// Failures of the source become results: a time-out is passed on as `TimeoutException`; any other failure ends a
/// body without a length, and is logged and thrown as `IOException` for a body with one. The source and the socket
/// are not owned. Reused across responses by one thread: its owner sets the source and `m_remaining` for each body.
class HttpInputStream : public InputStream {
public:
    /// `m_remaining` for a body that runs to the end of the source.
    static constexpr int kUntilEnd = -1;

    HttpInputStream() = default;
    explicit HttpInputStream(BufferedInputStream& source);
    /// Releases the connection when the body is finished.
    ~HttpInputStream() override;

    void attach(BufferedInputStream& source) { m_source = &source; }
    void detach() { m_source = nullptr; }
    /// With `keepAlive` false, the end of the body closes `socket`.
    void setKeepAlive(bool keepAlive, TCPSocket* socket);

    using InputStream::read;
    /// A time-out below -1 waits without limit.
    int read(int timeout) override;
    int read(unsigned char* buffer, int size, int timeout) override;
    /// Any failure of the source throws `IOException`.
    int available() override;
    /// Releases the connection when the body is finished, and forgets the source, which stays open.
    void close() override;

    BufferedInputStream* m_source = nullptr;
    /// Body bytes still to deliver, or `kUntilEnd`.
    int m_remaining = 0;
    bool m_keepAlive = true;
    TCPSocket* m_socket = nullptr;

private:
    /// Closes the socket unless it is kept, and forgets it.
    void releaseConnection();
    /// Calls `read` on the source and turns its failures into results (see the class).
    template <typename Read>
    int readSource(Read read);
};
