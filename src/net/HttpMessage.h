#pragma once

#include "base/Array.h"
#include "base/String.h"
#include "net/HttpHeaders.h"

#include <cstdint>

class InputStream;

/// An HTTP/1.x message: start line, headers and body, with an incremental parser and the bytes to send.
///
/// The parser is fed raw bytes (`addData`) or reads a stream (`readHeaders`, `readMessage`). A body is delimited by
/// "Content-Length" or by the end of the connection; there is no chunked coding and no header folding (a line that
/// begins with blanks is a header line of its own). Failures throw `HttpException`, and leave the parse state where
/// it was: the owner clears the message before using it again.
///
/// The members are open: the proxy and HTTP clients read and set them directly. Belongs to one thread at a time.
class HttpMessage {
public:
    /// Where the parser stands.
    enum State : std::uint8_t {
        StartLineState = 0,
        HeadersState = 1,
        BodyState = 2,
        CompleteState = 3,
    };

    /// `m_contentLength` and `m_hasContentLength` before the head has told them.
    static constexpr int kUndetermined = -1;
    /// The body and buffer keep at least this room after `clear`, and grow by at least the step.
    static constexpr int kMinimumCapacity = 500;
    static constexpr int kGrowthStep = 1000;
    /// `readMessage` reads the body in blocks of this size, whatever length the head announces.
    static constexpr int kReadChunkSize = 10000;
    /// `setBody` reads its stream in blocks of this size.
    static constexpr int kBodyChunkSize = 2048;
    /// A longer head (start line and header lines) is refused, so a peer cannot fill the memory with one.
    static constexpr int kMaxHeadSize = 64 * 1024;

    HttpMessage();
    virtual ~HttpMessage() = default;

    /// Back to the start line: empties the start line, headers, body and buffer. Keeps `m_timeout`.
    virtual void clear();

    /// Feeds received bytes to the parser. In the body state they go to `addBody`.
    void addData(const unsigned char* data, int length);
    /// Takes the next complete line out of `m_buffer`, trimmed. A line end ("\r", "\n", "\r\n" or "\n\r") counts
    /// only when a byte follows its first byte. False, consuming nothing, when no line is complete.
    bool getLine(String& line);
    /// Appends body bytes, cut to what "Content-Length" still allows; the last one completes the message. A length of
    /// 0 completes a message of length 0.
    void addBody(const unsigned char* data, int length);
    /// Sets `m_contentLength` and `m_hasContentLength` from the headers while they are undetermined: the first
    /// "Content-Length", or 0 without one. A value that is not a decimal number that fits an int (a negative one,
    /// one too large, text) throws `HttpException`.
    void determineContentLength();

    /// Reads the start line and the headers from `stream`, and no byte more. Within `m_timeout` of the call, if it is
    /// not -1; else `TimeoutException`. Time-outs of single reads only mean waiting on. A stream that ends before the
    /// blank line that closes the head throws `HttpException`, as does a head longer than `kMaxHeadSize`; a line
    /// longer than the stream's maximum line size throws `InputStream::LineSizeLimitExceeded`.
    void readHeaders(InputStream& stream);
    /// `readHeaders`, then the body: up to "Content-Length", or to the end of the stream without one. The body grows
    /// only with the bytes that arrive. A stream that ends, or fails, before a "Content-Length" body is complete
    /// throws (`HttpException` for the end); without a length, a failure after the head ends the body.
    void readMessage(InputStream& stream);
    /// Replaces the body with everything the stream delivers up to its end, and sets "Content-Length" to its size.
    void setBody(InputStream& stream);

    /// The start line, the headers and the blank line. Throws `HttpException`, before building anything, for a start
    /// line or header that holds a line end or another control byte, or a header name that is no single word: such
    /// a text would change the message that the peer reads.
    String getHeader();
    /// Replaces `out` with the head and the body, as they go on the wire. Throws as `getHeader` does, leaving `out`
    /// as it was.
    void getBufferToSend(ByteArray& out);
    /// One header line for each piece of the value cut at ","; the pieces are not trimmed. Empty for an empty value.
    static String makeMultyHeader(const char* name, const char* value);

    /// Stores a parsed or added header.
    virtual void addHeader(const char* name, const char* value);

    HttpHeaders m_headers;
    ByteArray m_body = ByteArray(kGrowthStep);
    /// Bytes given to `addData` while the head was parsed; `m_readPos` is the first one not yet taken.
    ByteArray m_buffer = ByteArray(kGrowthStep);
    /// Without its line end.
    String m_startLine;
    int m_readPos = 0;
    State m_state = StartLineState;
    int m_contentLength = kUndetermined;
    /// 1 when the head has a "Content-Length", 0 when not, `kUndetermined` before the head is parsed.
    int m_hasContentLength = kUndetermined;
    /// Milliseconds that `readHeaders` and `readMessage` may take, each from its start; -1 without limit.
    int m_timeout = -1;

protected:
    HttpMessage(const HttpMessage&) = default;
    HttpMessage& operator=(const HttpMessage&) = default;

    /// After the blank line that ends the head.
    virtual void onHeadersParsed() {}
    /// Reads the parsed `m_startLine` into the subclass's fields; a malformed line throws `HttpException`.
    virtual void getStartLineData() = 0;
    /// Builds `m_startLine` from the subclass's fields.
    virtual void setStartLineData() = 0;

private:
    void parseLine(const String& line);
    void parseHeaderLine(const String& line);
    void finishHead();
    bool hasContentLength() const { return m_hasContentLength == 1; }
};
