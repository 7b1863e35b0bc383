#pragma once

#include "base/Array.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace session::communicator::recorder {

/// The 32 bytes at the start of a recording, little-endian:
///
///     offset  size  content
///          0     4  marker 0x77ABCDEF (EF CD AB 77); 0 while recording
///          4     4  zero
///          8     8  time of the last unit in milliseconds, signed; 0 while recording
///         16    16  session key, 8-bit characters padded with NUL; all zero while recording
///
/// The header stays zero until the recording is stopped, so a file whose marker is 0 was never finished.
struct RecordFileHeader {
    static constexpr std::uint32_t kMarker = 0x77ABCDEF;
    static constexpr int kSize = 32;
    static constexpr int kKeySize = 16;

    /// Written as 64 bits: the four bytes after the marker are its zero high half.
    std::uint64_t marker = 0;
    std::int64_t lastTime = 0;
    /// Always ends with at least one NUL.
    std::array<char, kKeySize> key{};

    /// Keeps the first `kKeySize - 1` characters, so that the field ends with a NUL whatever the key.
    void setKey(std::string_view text);
    /// Sets `out` to the 32 bytes above.
    void composeHeaderData(ByteArray& out) const;
};

} // namespace session::communicator::recorder
