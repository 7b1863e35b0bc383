#pragma once

#include <QByteArray>

/// The request a local client sends to the HTTP tunnel, accumulated from the pieces read off its socket: the head
/// and, when it names a "Content-Length", the body. Used on the tunnel's thread only.
class HttpTReq {
public:
    enum State {
        ReadingHeader = 0,
        ReadingBody = 1,
        Complete = 2,
    };

    /// A head longer than this without its terminator fails the request.
    static constexpr int kMaximumHeaderLength = 16 * 1024;

    virtual ~HttpTReq() = default;

    /// Adds a piece as read. The end of the head is looked for in everything received so far, so a terminator split
    /// over two reads is found; the bytes after it are dropped. Answers the count of bytes used; -1 when the head
    /// grew past `kMaximumHeaderLength` without ending.
    int addData(const unsigned char* data, int length);
    void reset();

    State state() const { return m_state; }
    bool isFailed() const { return m_failed; }
    const QByteArray& method() const { return m_method; }
    const QByteArray& uri() const { return m_uri; }
    const QByteArray& version() const { return m_version; }
    const QByteArray& requestLine() const { return m_requestLine; }
    int contentLength() const { return m_contentLength; }
    /// The body received so far (empty while the head is read).
    const QByteArray& body() const { return m_buffer; }

    /// The offset of the first CR LF CR LF, else of the first LF LF, else -1; with the terminator's length.
    static int findEOH(const QByteArray& bytes, int& terminatorLength);

private:
    void parseHeaders();

    State m_state = ReadingHeader;
    bool m_failed = false;
    QByteArray m_buffer;
    QByteArray m_requestLine;
    QByteArray m_method;
    QByteArray m_uri;
    QByteArray m_version;
    int m_contentLength = 0;
    int m_received = 0;
};
