#include "net/HttpMessage.h"

#include "base/Convert.h"
#include "base/Exception.h"
#include "base/InputStream.h"
#include "net/HttpException.h"

#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include <cxxabi.h>

namespace {

constexpr int kEndOfStream = -1;
constexpr char kContentLength[] = "Content-Length";
constexpr unsigned char kDelete = 127;
constexpr unsigned char kBlank = ' ';
constexpr unsigned char kTab = '\t';
/// Storage above this size is released by `clear`, so a reused message does not keep a large body for ever.
constexpr int kRetainedCapacity = 64 * 1024;

/// The time that one read operation may take, counted from its start on a clock that the wall clock cannot move.
class Deadline {
public:
    explicit Deadline(int timeout)
        : m_timeout(timeout)
    {
    }

    void check() const
    {
        if (m_timeout >= 0 && elapsed() > m_timeout)
            throw TimeoutException();
    }

    /// The wait for one read: what is left, or -1 without limit.
    int remaining() const
    {
        return m_timeout < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(m_timeout - elapsed(), 0));
    }

    /// `wait` (-1 without limit), shortened to what is left.
    int bound(int wait) const
    {
        const int left = remaining();
        if (left < 0)
            return wait;
        return wait < 0 ? left : std::min(wait, left);
    }

private:
    std::int64_t elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
            .count();
    }

    int m_timeout;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// Appends, growing the storage to twice what is needed whenever it is full.
void appendGrowing(ByteArray& bytes, const unsigned char* data, int length)
{
    if (length <= 0)
        return;
    const std::int64_t needed = static_cast<std::int64_t>(bytes.count()) + length;
    if (needed > INT_MAX)
        throw HttpException();
    if (needed > bytes.capacity())
        bytes.reallocate(static_cast<int>(std::min<std::int64_t>(2 * needed, INT_MAX)));
    bytes.append(data, length);
}

void keepModestCapacity(ByteArray& bytes)
{
    bytes.clear();
    if (bytes.capacity() < HttpMessage::kMinimumCapacity || bytes.capacity() > kRetainedCapacity)
        bytes.reallocate(HttpMessage::kMinimumCapacity);
}

/// A "Content-Length" value: decimal digits only, within an int.
int parseContentLength(const String& value)
{
    const String text = value.trimmed();
    const std::string_view digits = text.view();
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw HttpException();
    int length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw HttpException();
    return length;
}

bool isControlByte(unsigned char byte)
{
    return byte < kBlank || byte == kDelete;
}

bool holdsControlByte(std::string_view text, bool tabAllowed)
{
    return std::any_of(text.begin(), text.end(), [tabAllowed](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return isControlByte(byte) && !(tabAllowed && byte == kTab);
    });
}

/// A header name is one word: no blank, control byte or ":".
bool isHeaderName(std::string_view name)
{
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= kBlank || byte == kDelete || byte == ':';
    });
}

const unsigned char* bytesOf(const String& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

HttpMessage::HttpMessage()
{
    HttpMessage::clear();
}

void HttpMessage::clear()
{
    m_startLine.clear();
    m_headers.clear();
    keepModestCapacity(m_body);
    keepModestCapacity(m_buffer);
    m_readPos = 0;
    m_state = StartLineState;
    m_contentLength = kUndetermined;
    m_hasContentLength = kUndetermined;
}

void HttpMessage::addData(const unsigned char* data, int length)
{
    if (data == nullptr || length <= 0)
        return;
    if (m_state == BodyState) {
        addBody(data, length);
        return;
    }
    appendGrowing(m_buffer, data, length);
    String line;
    while (getLine(line)) {
        parseLine(line);
        if (m_state >= BodyState)
            return;
    }
    if (m_buffer.count() > kMaxHeadSize)
        throw HttpException();
}

void HttpMessage::parseLine(const String& line)
{
    switch (m_state) {
    case StartLineState:
        m_startLine = line;
        m_state = HeadersState;
        getStartLineData();
        break;
    case HeadersState:
        if (line.isEmpty())
            finishHead();
        else
            parseHeaderLine(line);
        break;
    default:
        throw HttpException(); // a line after the message was complete
    }
}

void HttpMessage::parseHeaderLine(const String& line)
{
    const int colon = line.find(":");
    if (colon <= 0)
        throw HttpException();
    const String name = String(line.data(), colon).trimmed();
    const String value = String(line.data() + colon + 1, line.length() - colon - 1).trimmed();
    addHeader(name.c_str(), value.c_str());
    if (HttpHeaders::isSameName(name.view(), kContentLength))
        m_contentLength = parseContentLength(std::as_const(m_headers)[kContentLength].value);
}

void HttpMessage::finishHead()
{
    onHeadersParsed();
    m_state = BodyState;
    determineContentLength();
    int taken = m_buffer.count() - m_readPos;
    if (hasContentLength())
        taken = std::min(taken, m_contentLength);
    const int start = m_readPos;
    m_readPos += taken;
    addBody(m_buffer.items() + start, taken);
}

bool HttpMessage::getLine(String& line)
{
    const int count = m_buffer.count();
    for (int i = m_readPos; i < count - 1; ++i) {
        const unsigned char byte = m_buffer[i];
        if (byte != '\n' && byte != '\r')
            continue;
        const unsigned char next = m_buffer[i + 1];
        const bool pair = (byte == '\r' && next == '\n') || (byte == '\n' && next == '\r');
        line = String(reinterpret_cast<const char*>(m_buffer.items()) + m_readPos, i - m_readPos).trimmed();
        m_readPos = i + (pair ? 2 : 1);
        return true;
    }
    return false;
}

void HttpMessage::addBody(const unsigned char* data, int length)
{
    if (data == nullptr || length < 0)
        return;
    determineContentLength();
    if (hasContentLength())
        length = std::clamp(m_contentLength - m_body.count(), 0, length);
    appendGrowing(m_body, data, length);
    if (hasContentLength() && m_body.count() >= m_contentLength) {
        m_body.setCount(m_contentLength);
        m_state = CompleteState;
    }
}

void HttpMessage::determineContentLength()
{
    const int index = m_headers.getHeaderIndex(kContentLength);
    if (m_contentLength == kUndetermined)
        m_contentLength = index >= 0 ? parseContentLength(m_headers.at(index).value) : 0;
    if (m_hasContentLength == kUndetermined)
        m_hasContentLength = index >= 0 ? 1 : 0;
}

void HttpMessage::readHeaders(InputStream& stream)
{
    if (m_state >= BodyState)
        return;
    const Deadline deadline(m_timeout);
    const int maxLineSize = stream.getMaxLineSize();
    String line;
    while (m_state < BodyState) {
        deadline.check();
        int byte = kEndOfStream;
        try {
            byte = stream.read(deadline.remaining());
        } catch (const TimeoutException&) {
            continue; // only the deadline ends the wait
        }
        if (byte == kEndOfStream)
            throw HttpException(); // the connection ended inside the head
        if (byte != '\n') {
            if (maxLineSize > 0 && line.length() >= maxLineSize)
                throw InputStream::LineSizeLimitExceeded();
            if (m_buffer.count() + line.length() >= kMaxHeadSize)
                throw HttpException();
            line += static_cast<char>(byte);
            continue;
        }
        // A two-byte line end lets `getLine` see the line at once.
        String fed = line.trimmed();
        fed += kHttpLineEnd;
        line.clear();
        addData(bytesOf(fed), fed.length());
    }
}

void HttpMessage::readMessage(InputStream& stream)
{
    const Deadline deadline(m_timeout);
    readHeaders(stream);
    determineContentLength();
    std::vector<unsigned char> chunk;
    while (m_state != CompleteState) {
        deadline.check();
        const int wanted =
            hasContentLength() ? std::min(kReadChunkSize, m_contentLength - m_body.count()) : kReadChunkSize;
        chunk.resize(static_cast<std::size_t>(wanted));
        int count = kEndOfStream;
        try {
            count = stream.read(chunk.data(), wanted, deadline.bound(stream.getDefaultTimeout()));
        } catch (const TimeoutException&) {
            throw;
        } catch (const Exception&) {
            if (hasContentLength())
                throw;
            m_state = CompleteState; // a connection that fails after the head ends a body without a length
            return;
        } catch (abi::__forced_unwind&) {
            throw; // the thread is being cancelled while it waits
        } catch (...) {
            throw HttpException();
        }
        if (count == kEndOfStream) {
            if (hasContentLength())
                throw HttpException(); // the body was cut short
            m_state = CompleteState;
            return;
        }
        addData(chunk.data(), count);
    }
}

void HttpMessage::setBody(InputStream& stream)
{
    m_body.clear();
    std::array<unsigned char, kBodyChunkSize> chunk{};
    for (;;) {
        const int count = stream.read(chunk.data(), kBodyChunkSize);
        if (count == kEndOfStream)
            break;
        appendGrowing(m_body, chunk.data(), count);
    }
    m_contentLength = m_body.count();
    m_headers[kContentLength].value = Convert::int2str(m_body.count());
    m_hasContentLength = 1;
}

String HttpMessage::getHeader()
{
    setStartLineData();
    if (holdsControlByte(m_startLine.view(), false))
        throw HttpException();
    for (const HttpHeaders::Header& header : m_headers) {
        if (!isHeaderName(header.name.view()) || holdsControlByte(header.value.view(), true))
            throw HttpException();
    }
    String head = m_startLine;
    head += kHttpLineEnd;
    head += m_headers.toString();
    head += kHttpLineEnd;
    return head;
}

void HttpMessage::getBufferToSend(ByteArray& out)
{
    const String head = getHeader();
    out.clear();
    out.append(bytesOf(head), head.length());
    out.append(m_body.items(), m_body.count());
}

String HttpMessage::makeMultyHeader(const char* name, const char* value)
{
    const String list(value);
    String lines;
    if (list.isEmpty())
        return lines;
    Array<String, int> pieces;
    list.split(',', pieces, false);
    for (const String& piece : pieces) {
        lines += name;
        lines += ": ";
        lines += piece;
        lines += kHttpLineEnd;
    }
    return lines;
}

void HttpMessage::addHeader(const char* name, const char* value)
{
    m_headers.add(name, value);
}
