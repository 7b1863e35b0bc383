#pragma once

#include <cstdint>

/// The palette indices of a box's 256 pixels as the screen stream carries them.
///
/// The indices, in raster order, form one bit stream that fills each byte from bit 0 (the least significant) up to
/// bit 7, while each index goes in most significant bit first. So with 2 bits, pixel 4j + m holds bits 2m and 2m + 1
/// of byte j, and palette entry 1 shows as the field value 2; with 4 bits, pixel 2j is the low nibble of byte j with
/// its index bits mirrored. A palette of 2, 4, 8 or 16 colours takes 1, 2, 3 or 4 bits per index, which makes 32, 64,
/// 96 or 128 bytes.
class IndexBits {
public:
    IndexBits() = delete;

    /// Writes `boxstream::indexBytes(paletteSize)` bytes for 256 indices, each below `paletteSize`.
    static void pack(const std::uint8_t* indices, int paletteSize, std::uint8_t* out);
    /// Reads the indices back and writes each pixel's palette entry: 256 pixels in raster order.
    static void unpack(const std::uint8_t* bits, int paletteSize, const std::uint32_t* palette, std::uint32_t* pixels);
};
