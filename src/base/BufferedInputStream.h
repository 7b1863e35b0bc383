#pragma once

#include "base/Array.h"
#include "base/InputStream.h"

/// Reads another input stream in blocks, and hands the bytes out from its read-ahead.
///
/// A block read answers at most what one refill of the source brings, so it never waits twice. Time-outs and
/// failures of the source pass through unchanged. The source is not owned, and never closed by this stream.
///
/// The read-ahead is open to its user: an HTTP client that has read a head line by line takes over the bytes
/// between `position()` and `end()` as the start of the body, and moves the position past what it took.
class BufferedInputStream : public InputStream {
public:
    /// Each refill asks the source for up to this many bytes.
    static constexpr int kBufferSize = 10000;

    BufferedInputStream();
    explicit BufferedInputStream(InputStream& source);

    /// Reads `source` from now on; bytes read ahead from the previous one are dropped.
    void attach(InputStream& source);
    /// Forgets the source and drops the bytes read ahead; the source is not closed.
    void detach();
    void close() override { detach(); }

    using InputStream::read;
    /// -1 at the end of the source, or when no source is attached.
    int read(int timeout) override;
    int read(unsigned char* buffer, int size, int timeout) override;
    /// The bytes read ahead and not yet handed out, and what the source has ready.
    int available() override;

    const Array<unsigned char, int>& buffer() const { return m_buffer; }
    /// The index in `buffer()` of the next byte to hand out.
    int position() const { return m_position; }
    /// The index in `buffer()` past the last byte read ahead.
    int end() const { return m_fill; }
    /// Makes `position` (kept within the read-ahead) the index of the next byte to hand out.
    void setPosition(int position);

private:
    /// Refills an empty read-ahead from the source. False at the end of the source.
    bool refill(int timeout);

    InputStream* m_source = nullptr;
    Array<unsigned char, int> m_buffer;
    int m_position = 0;
    int m_fill = 0;
};
