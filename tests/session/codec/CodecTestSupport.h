#pragma once

#include "base/Array.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test {

inline std::vector<unsigned char> bytesOf(const ByteArray& array)
{
    return {array.begin(), array.end()};
}

/// Where the first segment with this marker begins in a JPEG file (at its 0xFF), counting `skip` such segments
/// first; -1 when there is none before the scan.
inline long findSegment(const std::vector<unsigned char>& file, int marker, int skip = 0)
{
    std::size_t position = 2;
    while (position + 3 < file.size() && file[position] == 0xFF) {
        const int found = file[position + 1];
        if (found == marker && skip-- == 0)
            return static_cast<long>(position);
        if (found == 0xDA)
            break;
        position += 2 + (file[position + 2] << 8 | file[position + 3]);
    }
    return -1;
}

/// The bytes of a segment after its length field.
inline std::vector<unsigned char> segmentPayload(const std::vector<unsigned char>& file, int marker)
{
    const long at = findSegment(file, marker);
    if (at < 0)
        return {};
    const std::size_t length = file[at + 2] << 8 | file[at + 3];
    return {file.begin() + at + 4, file.begin() + at + 2 + static_cast<long>(length)};
}

} // namespace test
