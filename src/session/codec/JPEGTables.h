#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The constants that the JPEG encoder and decoder share: the block orders, the standard tables of ITU-T T.81
/// Annex K, and the linear scaling of the quantisation tables that both sides of the screen stream apply.
namespace jpeg {

inline constexpr int kBlockLength = 64;

/// The second byte of the markers that the encoder writes and the parser reads (ITU-T T.81 B.1.1.3).
enum Marker : std::uint8_t {
    Temporary = 0x01,
    StartOfFrame = 0xC0,
    DefineHuffmanTables = 0xC4,
    FirstRestart = 0xD0,
    LastRestart = 0xD7,
    StartOfImage = 0xD8,
    EndOfImage = 0xD9,
    StartOfScan = 0xDA,
    DefineQuantisationTables = 0xDB,
    DefineRestartInterval = 0xDD,
    Application0 = 0xE0,
    Comment = 0xFE,
};

/// The natural index (row × 8 + column) of every position in zigzag order.
inline constexpr std::array<std::uint8_t, kBlockLength> kZigzagToNatural = [] {
    std::array<std::uint8_t, kBlockLength> order{};
    int row = 0;
    int column = 0;
    for (auto& natural : order) {
        natural = static_cast<std::uint8_t>(row * 8 + column);
        const bool upwards = (row + column) % 2 == 0;
        if (upwards) {
            if (column == 7)
                ++row;
            else if (row == 0)
                ++column;
            else {
                --row;
                ++column;
            }
        } else {
            if (row == 7)
                ++column;
            else if (column == 0)
                ++row;
            else {
                ++row;
                --column;
            }
        }
    }
    return order;
}();

/// The index of a natural position in column-major order (column × 8 + row), the layout in which the transform
/// kernels hand over coefficients: it saves each transform one transposition.
constexpr int columnMajor(int natural)
{
    return natural % 8 * 8 + natural / 8;
}

inline constexpr std::array<std::uint8_t, kBlockLength> kZigzagToColumnMajor = [] {
    std::array<std::uint8_t, kBlockLength> order{};
    for (int k = 0; k < kBlockLength; ++k)
        order[k] = static_cast<std::uint8_t>(columnMajor(kZigzagToNatural[k]));
    return order;
}();

/// Tables K.1 and K.2, in natural order.
inline constexpr std::array<std::uint8_t, kBlockLength> kLuminanceQuantisation = {
    16, 11, 10, 16, 24,  40,  51,  61,  //
    12, 12, 14, 19, 26,  58,  60,  55,  //
    14, 13, 16, 24, 40,  57,  69,  56,  //
    14, 17, 22, 29, 51,  87,  80,  62,  //
    18, 22, 37, 56, 68,  109, 103, 77,  //
    24, 35, 55, 64, 81,  104, 113, 92,  //
    49, 64, 78, 87, 103, 121, 120, 101, //
    72, 92, 95, 98, 112, 100, 103, 99,
};
inline constexpr std::array<std::uint8_t, kBlockLength> kChrominanceQuantisation = {
    17, 18, 24, 47, 99, 99, 99, 99, //
    18, 21, 26, 66, 99, 99, 99, 99, //
    24, 26, 56, 99, 99, 99, 99, 99, //
    47, 66, 99, 99, 99, 99, 99, 99, //
    99, 99, 99, 99, 99, 99, 99, 99, //
    99, 99, 99, 99, 99, 99, 99, 99, //
    99, 99, 99, 99, 99, 99, 99, 99, //
    99, 99, 99, 99, 99, 99, 99, 99,
};

/// A Huffman table as a DHT segment carries it: the number of codes of each length 1 … 16, then the symbols in
/// code order.
struct HuffmanSpecification {
    std::array<std::uint8_t, 16> counts;
    std::span<const std::uint8_t> symbols;
};

/// Tables K.3 to K.6.
extern const HuffmanSpecification kDcLuminance;
extern const HuffmanSpecification kDcChrominance;
extern const HuffmanSpecification kAcLuminance;
extern const HuffmanSpecification kAcChrominance;

/// a(k) = √2 × cos(kπ/16) for k > 0 and a(0) = 1: the scale that the floating-point transforms leave on coefficient k.
inline constexpr std::array<double, 8> kTransformScale = {
    1.0, 1.387039845, 1.306562965, 1.175875602, 1.0, 0.785694958, 0.541196100, 0.275899379,
};

/// A standard table scaled by `scale` percent: ⌊(entry × scale + 50) / 100⌋, kept within 1 … 255. Natural order.
std::array<std::uint8_t, kBlockLength> scaledQuantisation(const std::array<std::uint8_t, kBlockLength>& table,
                                                          unsigned char scale);

} // namespace jpeg
