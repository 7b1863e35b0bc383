#pragma once

#include "base/Exception.h"
#include "base/String.h"

/// Abstract byte input with timed reads and line reading.
///
/// Time-outs are milliseconds: -1 waits without limit, 0 does not wait. A single-byte read answers the byte (0 to
/// 255) or -1 at the end of the stream; a block read answers the count stored (at least 1) or -1 at the end. A
/// stream never owns what it reads from, and belongs to one thread at a time.
class InputStream {
public:
    /// `readLine` met a line longer than the maximum line size.
    NEVARO_DECLARE_EXCEPTION(LineSizeLimitExceeded, IOException, excLineSizeLimitExceededSender);

    InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    /// Used by the reads without a time-out and as the deadline of `readLine`; -1 at first.
    void setDefaultTimeout(int ms) { m_defaultTimeout = ms; }
    int getDefaultTimeout() const { return m_defaultTimeout; }

    virtual int read() { return read(m_defaultTimeout); }
    virtual int read(int timeout) = 0;
    virtual int read(unsigned char* buffer, int size) { return read(buffer, size, m_defaultTimeout); }
    virtual int read(unsigned char* buffer, int size, int timeout) = 0;
    virtual int available() = 0;
    virtual void close() {}

    /// The next line, without its line feed and without one carriage return before it; at the end of the stream
    /// what was collected, possibly empty. The whole line must come within the default time-out, else
    /// `TimeoutException`; a line longer than the maximum line size throws `LineSizeLimitExceeded`. After either,
    /// what was collected stays, and the next call goes on with the same line.
    virtual String readLine();
    /// 0 sets no limit.
    virtual void setMaxLineSize(int size) { m_maxLineSize = size; }
    virtual int getMaxLineSize() { return m_maxLineSize; }

private:
    int m_defaultTimeout = -1;
    int m_maxLineSize = 0;
    String m_line;
};
