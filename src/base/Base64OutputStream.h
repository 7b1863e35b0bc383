#pragma once

#include "base/Base64.h"
#include "base/OutputStream.h"

#include <array>

/// Writes to another output stream through Base64: encoding writes the Base64 text of the bytes written, decoding the
/// bytes of the Base64 text written.
///
/// A group goes out when the next byte after it arrives, or at `flush`, `close` or destruction, which write out a
/// partial group as well (padded with "="). The target is not owned, and neither flushed nor closed by this stream.
class Base64::OutputStream : public ::OutputStream {
public:
    OutputStream() = default;
    OutputStream(::OutputStream& target, bool encode);
    /// Flushes; a failure of the target is not reported from here.
    ~OutputStream() override;

    /// Starts anew: a group collected for the previous target is dropped.
    void attach(::OutputStream& target, bool encode);
    /// Forgets the target and what was collected for it, writing nothing.
    void detach();

    void write(unsigned char byte) override;
    void write(const unsigned char* data, int length) override;
    void flush();
    void close() override { flush(); }

private:
    static constexpr int kTextGroup = 4;
    static constexpr int kByteGroup = 3;

    void writeEncoding(unsigned char byte);
    void writeDecoding(unsigned char character);
    void flushEncoding();
    void flushDecoding();

    ::OutputStream* m_target = nullptr;
    bool m_encode = false;
    /// Bytes or characters collected for the current group.
    int m_pending = 0;
    std::array<unsigned char, kTextGroup> m_textGroup{};
    std::array<unsigned char, kByteGroup> m_byteGroup{};
};
