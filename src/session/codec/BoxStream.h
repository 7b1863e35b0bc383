#pragma once

#include <cstdint>

/// The presenter-to-viewer screen stream: a screen header (see `ScreenHeader`), then box streams that describe the
/// screen as a grid of 16 × 16 boxes in raster order. Both ends of a meeting may run different builds, so every value
/// here is part of the wire format and never changes.
///
/// A stream is the stream start and its flags, then six passes, each opened by `OP_RESET`. Pass k carries the changed
/// boxes of type k (one colour; two; three or four; five to eight; nine to sixteen; more, as JPEG) in increasing box
/// index, with skips over the boxes in between. In build-up mode the stream travels in chunks; the box index restarts
/// at 0 in every chunk, while the palette survives chunks and resets.
namespace boxstream {

inline constexpr int kBoxSide = 16;
inline constexpr int kBoxPixels = kBoxSide * kBoxSide;
inline constexpr int kPaletteSize = 16;
/// Bytes of one colour on the wire: R, G, B.
inline constexpr int kColourBytes = 3;
/// In build-up mode, a chunk leaves as soon as a box has brought the unsent part to this many bytes.
inline constexpr int kChunkThreshold = 20000;

/// Counts of the short forms of skips and runs; the extended forms carry two bytes.
inline constexpr int kShortCountLimit = 255;
inline constexpr int kMaxSkip = 65535;
/// A run of one-colour boxes ends here; the next equal box starts a new one.
inline constexpr int kMaxRun = 65534;

/// Bit 0 of the flags after the stream start.
inline constexpr std::uint8_t kBuildUpFlag = 0x01;

/// The opcode bytes. Every byte value that is not listed is a one-byte opcode that does nothing.
enum Opcode : std::uint8_t {
    OP_SKIP = 0,
    OP_SKIP_MUL = 20,     ///< n (1 byte)
    OP_SKIP_MUL_EXT = 40, ///< n (2 bytes)

    OP_1_COLOR = 1,                ///< RGB; palette entry 0 := RGB
    OP_1_COLORS_NOPAL = 21,        ///< a box of palette entry 0
    OP_1_COLOR_MUL = 41,           ///< RGB, n (1 byte): n boxes
    OP_1_COLOR_MUL_NOPAL = 42,     ///< n (1 byte)
    OP_1_COLOR_MUL_EXT = 43,       ///< RGB, n (2 bytes)
    OP_1_COLOR_MUL_EXT_NOPAL = 44, ///< n (2 bytes)

    OP_2_COLORS = 2,  ///< 2 colours, 32 bytes of 1-bit indices
    OP_4_COLORS = 3,  ///< 4 colours, 64 bytes of 2-bit indices
    OP_8_COLORS = 4,  ///< 8 colours, 96 bytes of 3-bit indices
    OP_16_COLORS = 5, ///< 16 colours, 128 bytes of 4-bit indices
    OP_2_COLORS_NOPAL = 22,
    OP_4_COLORS_NOPAL = 23,
    OP_8_COLORS_NOPAL = 24,
    OP_16_COLORS_NOPAL = 25,

    OP_X_COLORS_JPEG = 6, ///< L (2 bytes), L bytes of raw JPEG data of the 16 × 16 box
    OP_X_COLORS_RAW = 7,  ///< 256 × RGB in raster order

    OP_RESET = 200,        ///< box index := 0
    OP_STREAM_START = 201, ///< flags (1 byte); all palette entries := black
};

/// The palette opcodes are OP_2_COLORS … OP_16_COLORS; their _NOPAL forms lie this much higher.
inline constexpr int kNoPaletteOffset = OP_2_COLORS_NOPAL - OP_2_COLORS;

/// Bits per index of a palette of 2, 4, 8 or 16 colours; bytes of the 256 indices.
constexpr int indexBits(int paletteSize)
{
    return paletteSize <= 2 ? 1 : paletteSize <= 4 ? 2 : paletteSize <= 8 ? 3 : 4;
}
constexpr int indexBytes(int paletteSize)
{
    return kBoxPixels * indexBits(paletteSize) / 8;
}
/// The palette size (2, 4, 8, 16) that a box of `colours` distinct colours (2 … 16) travels with.
constexpr int paletteSizeFor(int colours)
{
    return colours <= 2 ? 2 : colours <= 4 ? 4 : colours <= 8 ? 8 : 16;
}

/// The opcode's name for log lines, "UNKNOWN" for a byte without effect.
const char* opcodeName(std::uint8_t opcode);

} // namespace boxstream
