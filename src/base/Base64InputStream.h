#pragma once

#include "base/Base64.h"
#include "base/InputStream.h"

#include <array>

/// Reads another input stream through Base64: encoding yields the Base64 text of the source's bytes, decoding the
/// bytes of the source's Base64 text.
///
/// A group is completed from as many source reads as it takes, so a source that delivers its bytes in pieces gives
/// the same result as one that delivers them at once; a time-out of the source leaves what the group has collected
/// for the next read. The source is not owned, and never closed by this stream.
class Base64::InputStream : public ::InputStream {
public:
    InputStream() = default;
    InputStream(::InputStream& source, bool encode);

    void attach(::InputStream& source, bool encode);
    void detach();
    /// Leaves the source open.
    void close() override {}

    using ::InputStream::read;
    /// The next character or byte (0 to 255), -1 at the end. The time-out goes to each read of the source.
    int read(int timeout) override;
    /// Up to `size` characters or bytes, -1 at the end; `size` itself when it is 0 or less.
    int read(unsigned char* buffer, int size, int timeout) override;
    int available() override;

private:
    static constexpr int kTextGroup = 4;
    static constexpr int kByteGroup = 3;

    int readEncoding(int timeout);
    int readDecoding(int timeout);
    /// Reads from the source until `group` holds `size` bytes or the source ends.
    void fill(unsigned char* group, int& count, int size, int timeout);

    ::InputStream* m_source = nullptr;
    bool m_encode = false;
    /// The next character or byte to hand out from the finished group.
    int m_position = 0;
    std::array<unsigned char, kTextGroup> m_textGroup{};
    int m_textCount = 0;
    std::array<unsigned char, kByteGroup> m_byteGroup{};
    int m_byteCount = 0;
};
