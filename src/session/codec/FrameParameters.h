#pragma once

#include "session/codec/HuffmanDecodingTable.h"
#include "session/codec/JPEGTables.h"

#include <array>
#include <cstdint>

namespace jpeg {

/// What the decoder needs to know to decode one scan: the tables, the three components and the image size. Raw data
/// takes them from the screen stream's conventions, a JFIF file from its segments.
struct FrameParameters {
    static constexpr int kTables = 4;
    enum ComponentIndex { Luma, BlueChroma, RedChroma };

    struct Component {
        int horizontal = 1;
        int vertical = 1;
        int quantisation = 0;
        int dc = 0;
        int ac = 0;
    };

    /// Dequantisation multipliers in column-major order, each with a(row) × a(column) folded in for the transform.
    alignas(32) std::array<std::array<float, kBlockLength>, kTables> quantisation{};
    std::array<HuffmanDecodingTable, kTables> dc;
    std::array<HuffmanDecodingTable, kTables> ac;
    /// Y, Cb and Cr; Cb and Cr are always sampled 1 × 1, Y 1 or 2 in each direction.
    std::array<Component, 3> components{};
    /// The components in the order in which the scan interleaves their blocks.
    std::array<int, 3> scanOrder = {Luma, BlueChroma, RedChroma};
    int width = 0;
    int height = 0;
    /// MCUs between restart markers; 0 for none.
    int restartInterval = 0;

    /// Table `id` from entries in natural order.
    void setQuantisation(int id, const std::array<std::uint8_t, kBlockLength>& entries);
    /// The conventions of raw data: tables 0 for Y and 1 for Cb and Cr, the standard Huffman tables, all components
    /// sampled 1 × 1, no restart markers.
    void setRawLayout(unsigned char scale);
    /// Forgets every table and the size, as before a JFIF file.
    void clear();
};

} // namespace jpeg
