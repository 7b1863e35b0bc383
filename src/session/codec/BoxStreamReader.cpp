#include "session/codec/BoxStreamReader.h"

#include "session/codec/BoxStream.h"

#include <array>

using namespace boxstream;

namespace {

/// What follows each opcode byte: flags, colours, a count of 1 or 2 bytes, and a payload of fixed size or of the
/// 2-byte length before it. Opcodes without operands, known or not, keep the empty layout.
struct Layout {
    std::uint8_t colours = 0;
    std::uint8_t countBytes = 0;
    std::uint16_t payload = 0;
    bool lengthPrefixed = false;
    bool hasFlags = false;
};

constexpr std::array<Layout, 256> kLayouts = [] {
    std::array<Layout, 256> layouts{};
    layouts[OP_SKIP_MUL] = {.countBytes = 1};
    layouts[OP_SKIP_MUL_EXT] = {.countBytes = 2};
    layouts[OP_1_COLOR] = {.colours = 1};
    layouts[OP_1_COLOR_MUL] = {.colours = 1, .countBytes = 1};
    layouts[OP_1_COLOR_MUL_NOPAL] = {.countBytes = 1};
    layouts[OP_1_COLOR_MUL_EXT] = {.colours = 1, .countBytes = 2};
    layouts[OP_1_COLOR_MUL_EXT_NOPAL] = {.countBytes = 2};
    for (int size = 2; size <= kPaletteSize; size *= 2) {
        const int opcode = OP_2_COLORS + indexBits(size) - 1;
        const auto bytes = static_cast<std::uint16_t>(indexBytes(size));
        layouts[opcode] = {.colours = static_cast<std::uint8_t>(size), .payload = bytes};
        layouts[opcode + kNoPaletteOffset] = {.payload = bytes};
    }
    layouts[OP_X_COLORS_JPEG] = {.lengthPrefixed = true};
    layouts[OP_X_COLORS_RAW] = {.payload = kColourBytes * kBoxPixels};
    layouts[OP_STREAM_START] = {.hasFlags = true};
    return layouts;
}();

} // namespace

BoxStreamReader::BoxStreamReader(const std::uint8_t* data, int length)
    : m_begin(data)
    , m_next(data)
    , m_end(data == nullptr || length <= 0 ? data : data + length)
{
}

bool BoxStreamReader::next(BoxOperation& operation)
{
    if (m_truncated || m_next == m_end)
        return false;
    const std::uint8_t* in = m_next;
    const auto remaining = [&] { return m_end - in; };
    const auto truncated = [this] {
        m_truncated = true;
        return false;
    };

    operation = BoxOperation{};
    operation.opcode = *in++;
    const Layout& layout = kLayouts[operation.opcode];

    if (layout.hasFlags) {
        if (remaining() < 1)
            return truncated();
        operation.flags = *in++;
    }
    if (layout.colours > 0) {
        const int bytes = kColourBytes * layout.colours;
        if (remaining() < bytes)
            return truncated();
        operation.colours = in;
        operation.colourCount = layout.colours;
        in += bytes;
    }
    if (layout.countBytes > 0) {
        if (remaining() < layout.countBytes)
            return truncated();
        operation.count = layout.countBytes == 1 ? in[0] : in[0] << 8 | in[1];
        in += layout.countBytes;
    }
    int payload = layout.payload;
    if (layout.lengthPrefixed) {
        if (remaining() < 2)
            return truncated();
        payload = in[0] << 8 | in[1];
        in += 2;
        if (payload == 0)
            return truncated();
    }
    if (remaining() < payload)
        return truncated();
    operation.payload = payload > 0 ? in : nullptr;
    operation.payloadLength = payload;
    in += payload;

    m_next = in;
    return true;
}
