#pragma once

/// Abstract byte output. A stream never owns what it writes to, and belongs to one thread at a time.
class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    virtual ~OutputStream() = default;

    virtual void write(unsigned char byte) = 0;
    /// Writes all `length` bytes.
    virtual void write(const unsigned char* data, int length) = 0;
    virtual void close() {}

    /// Writes the text and a line feed with one `write`; a null text writes the line feed alone.
    void writeLine(const char* text);
};
