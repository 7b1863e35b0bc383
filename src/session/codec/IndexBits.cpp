#include "session/codec/IndexBits.h"

#include "session/codec/BoxStream.h"

#include <array>

namespace {

/// Each value of `bits` bits with its bit order reversed.
template <int bits>
constexpr std::array<std::uint8_t, 1 << bits> kMirrored = [] {
    std::array<std::uint8_t, 1 << bits> table{};
    for (int value = 0; value < (1 << bits); ++value)
        for (int bit = 0; bit < bits; ++bit)
            if (value & (1 << bit))
                table[value] |= static_cast<std::uint8_t>(1 << (bits - 1 - bit));
    return table;
}();

/// Indices of `bits` bits, `perGroup` of them filling `bytes` bytes: each group as one little-endian word.
template <int bits>
void packGroups(const std::uint8_t* indices, std::uint8_t* out)
{
    constexpr int perGroup = bits == 3 ? 8 : 8 / bits;
    constexpr int bytes = perGroup * bits / 8;
    for (int first = 0; first < boxstream::kBoxPixels; first += perGroup) {
        std::uint32_t word = 0;
        for (int m = 0; m < perGroup; ++m)
            word |= std::uint32_t{kMirrored<bits>[indices[first + m]]} << (bits * m);
        for (int b = 0; b < bytes; ++b)
            *out++ = static_cast<std::uint8_t>(word >> (8 * b));
    }
}

template <int bits>
void unpackGroups(const std::uint8_t* in, const std::uint32_t* palette, std::uint32_t* pixels)
{
    constexpr int perGroup = bits == 3 ? 8 : 8 / bits;
    constexpr int bytes = perGroup * bits / 8;
    constexpr std::uint32_t mask = (1u << bits) - 1;
    for (int first = 0; first < boxstream::kBoxPixels; first += perGroup) {
        std::uint32_t word = 0;
        for (int b = 0; b < bytes; ++b)
            word |= std::uint32_t{*in++} << (8 * b);
        for (int m = 0; m < perGroup; ++m)
            *pixels++ = palette[kMirrored<bits>[word >> (bits * m) & mask]];
    }
}

} // namespace

void IndexBits::pack(const std::uint8_t* indices, int paletteSize, std::uint8_t* out)
{
    switch (boxstream::indexBits(paletteSize)) {
    case 1:
        return packGroups<1>(indices, out);
    case 2:
        return packGroups<2>(indices, out);
    case 3:
        return packGroups<3>(indices, out);
    default:
        return packGroups<4>(indices, out);
    }
}

void IndexBits::unpack(const std::uint8_t* bits, int paletteSize, const std::uint32_t* palette, std::uint32_t* pixels)
{
    switch (boxstream::indexBits(paletteSize)) {
    case 1:
        return unpackGroups<1>(bits, palette, pixels);
    case 2:
        return unpackGroups<2>(bits, palette, pixels);
    case 3:
        return unpackGroups<3>(bits, palette, pixels);
    default:
        return unpackGroups<4>(bits, palette, pixels);
    }
}
