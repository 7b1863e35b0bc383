#pragma once

#include "base/Array.h"

#include <cstdint>

namespace session::communicator::recorder {

/// The 24 bytes before each unit of a recording, little-endian, with zero in the gaps:
///
///     offset  size  content
///          0     1  unit type, plus `kCompressed` when the data is a zlib stream
///          1     3  zero
///          4     2  value, unsigned (the channel count of audio, else what the caller gave)
///          6     2  zero
///          8     8  time of the unit in milliseconds since the recording's time base, signed
///         16     8  length of the data that follows (compressed length when compressed), signed
struct RecordUnitHeader {
    enum Type : std::uint8_t {
        /// A whole CONTROL message: mouse information or a cursor shape.
        ControlMessage = 1,
        /// A whole SCREEN message; a screen pause is stored as its command byte alone.
        ScreenMessage = 2,
        /// Interleaved 16-bit samples, 2 x samples x channels bytes.
        MicrophoneAudio = 4,
        SpeakerAudio = 5,
    };
    static constexpr std::uint8_t kCompressed = 0x10;
    static constexpr int kSize = 24;

    std::uint8_t type = 0;
    std::uint16_t value = 0;
    std::int64_t time = 0;
    std::int64_t length = 0;

    /// Sets `out` to the 24 bytes above.
    void composeHeaderData(ByteArray& out) const;
};

} // namespace session::communicator::recorder
