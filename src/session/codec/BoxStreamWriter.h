#pragma once

#include "base/Array.h"
#include "session/codec/BoxStream.h"

#include <array>
#include <cstdint>

/// Writes box streams (see `BoxStream.h`): opcodes with their operands, in the shortest form the stream allows.
///
/// The writer keeps a copy of the palette that the reader holds, so a box whose colours are already there travels
/// without them (the _NOPAL forms), and it remembers the opcode written last, so that an equal one-colour box right
/// after it lengthens a run in place and a skip right after a skip grows that skip. Colours are pixels 0x00RRGGBB;
/// palette slots that a box does not fill hold `BoxPalette::kFreeSlot`, take part in the comparison and travel as
/// black.
///
/// The output grows as needed and keeps its storage when cleared, so a writer that is reused allocates nothing once
/// it has seen its largest stream.
class BoxStreamWriter {
public:
    const std::uint8_t* data() const { return m_out.items(); }
    int size() const { return m_out.count(); }
    /// Makes sure that `bytes` more fit without growing.
    void reserve(int bytes) { m_out.ensureCapacity(m_out.count() + bytes); }
    /// Empties the output, as after sending a chunk. The palette stays, as it does on the reader's side.
    void clear();
    /// `clear()`, and gives the output's storage back.
    void release();

    /// The stream start and its flags. Both sides' palettes become black.
    void writeStreamStart(bool buildUp);
    /// Opens a pass: the reader's box index returns to 0.
    void writeReset();
    /// Moves the reader's box index on by `boxes`; nothing for 0.
    void writeSkip(int boxes);
    /// A box of one colour; an equal box right after a one-colour box extends it to a run of up to 65534 boxes.
    void writeOneColour(std::uint32_t colour);
    /// A box with a palette of `paletteSize` (2, 4, 8 or 16) colours and its packed index bits.
    void writePaletteBox(const std::uint32_t* colours, int paletteSize, const std::uint8_t* indexBits);
    /// A box as raw JPEG data (1 … 65535 bytes).
    void writeJpegBox(const std::uint8_t* jpeg, int length);
    /// A box as 256 pixels in raster order.
    void writeRawBox(const std::uint32_t* pixels);
    /// Makes sure that nothing written later extends the last opcode: a new pass or chunk starts its own runs.
    void endOpcode() { m_last = kNone; }

private:
    static constexpr int kNone = 255;

    std::uint8_t* grow(int bytes);
    void startOpcode(std::uint8_t opcode, int operandBytes);
    std::uint8_t* putColour(std::uint8_t* out, std::uint32_t colour);
    /// Grows the skip or run count that ends the output; false when it would pass `limit`.
    bool extendCount(int by, int limit);

    ByteArray m_out;
    /// The last opcode written, or kNone, and where it starts.
    int m_last = kNone;
    int m_lastAt = 0;
    std::array<std::uint32_t, boxstream::kPaletteSize> m_palette{};
};
