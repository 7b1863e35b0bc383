#pragma once

#include <cstdint>

/// One opcode of a box stream with its operands, which point into the data being read.
struct BoxOperation {
    std::uint8_t opcode = 0;
    /// Boxes that a skip passes or that a one-colour opcode fills (1 for the single forms; a run's count as it
    /// stands, which may be 0 or 1 in damaged data).
    int count = 1;
    /// The colours that come with the opcode, as R, G, B bytes; none for the _NOPAL forms.
    const std::uint8_t* colours = nullptr;
    int colourCount = 0;
    /// Palette opcodes: the index bits; JPEG boxes: the raw JPEG data; raw boxes: 256 × R, G, B.
    const std::uint8_t* payload = nullptr;
    int payloadLength = 0;
    /// The stream start's flags.
    std::uint8_t flags = 0;
};

/// Reads the opcodes of one box-stream chunk in order, never past its end (see `BoxStream.h` for the format).
///
/// The reader only splits the chunk into operations and leaves their meaning to its caller. Unknown opcodes are read
/// as one-byte operations, as the format wants. An opcode whose operands the chunk cuts off ends the reading and
/// counts as truncated, and so does a JPEG box of no data.
class BoxStreamReader {
public:
    BoxStreamReader(const std::uint8_t* data, int length);

    /// The next operation; false at the end of the chunk or at a truncated opcode.
    bool next(BoxOperation& operation);
    bool isTruncated() const { return m_truncated; }
    /// Where the next opcode starts, or where the truncated one started.
    int position() const { return static_cast<int>(m_next - m_begin); }

private:
    const std::uint8_t* m_begin;
    const std::uint8_t* m_next;
    const std::uint8_t* m_end;
    bool m_truncated = false;
};
