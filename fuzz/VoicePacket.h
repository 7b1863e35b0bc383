#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <zlib.h>

namespace fuzz {

/// The bytes with the CRC-32 trailer that every plain voice packet ends with, so that the fuzzer's inputs get past
/// the checksum into the fields behind it.
inline std::vector<std::uint8_t> withChecksum(std::span<const std::uint8_t> body)
{
    std::vector<std::uint8_t> packet(body.begin(), body.end());
    const auto crc = static_cast<std::uint32_t>(::crc32(0, body.data(), static_cast<uInt>(body.size())));
    for (const int shift : {24, 16, 8, 0})
        packet.push_back(static_cast<std::uint8_t>(crc >> shift));
    return packet;
}

} // namespace fuzz
