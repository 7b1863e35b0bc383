#include "session/codec/BoxStreamWriter.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

using namespace boxstream;

void BoxStreamWriter::clear()
{
    m_out.clear();
    m_last = kNone;
}

void BoxStreamWriter::release()
{
    m_out = ByteArray();
    m_last = kNone;
}

std::uint8_t* BoxStreamWriter::grow(int bytes)
{
    const int at = m_out.count();
    m_out.setCount(at + bytes);
    return m_out.items() + at;
}

void BoxStreamWriter::startOpcode(std::uint8_t opcode, int operandBytes)
{
    m_lastAt = m_out.count();
    m_last = opcode;
    *grow(1 + operandBytes) = opcode;
}

std::uint8_t* BoxStreamWriter::putColour(std::uint8_t* out, std::uint32_t colour)
{
    out[0] = static_cast<std::uint8_t>(colour >> 16);
    out[1] = static_cast<std::uint8_t>(colour >> 8);
    out[2] = static_cast<std::uint8_t>(colour);
    return out + kColourBytes;
}

bool BoxStreamWriter::extendCount(int by, int limit)
{
    std::uint8_t* tail = m_out.items() + m_out.count() - 2;
    const int count = qFromBigEndian<quint16>(tail) + by;
    if (count > limit)
        return false;
    qToBigEndian(static_cast<quint16>(count), tail);
    return true;
}

void BoxStreamWriter::writeStreamStart(bool buildUp)
{
    startOpcode(OP_STREAM_START, 1);
    m_out[m_out.count() - 1] = buildUp ? kBuildUpFlag : 0;
    m_palette.fill(0);
    m_last = kNone;
}

void BoxStreamWriter::writeReset()
{
    startOpcode(OP_RESET, 0);
    m_last = kNone;
}

void BoxStreamWriter::writeSkip(int boxes)
{
    if (boxes <= 0)
        return;
    // A skip right after a skip grows it, into the longer form where the sum needs it.
    const auto widen = [this](int sum) {
        m_out.setCount(m_lastAt + 3);
        m_out[m_lastAt] = OP_SKIP_MUL_EXT;
        qToBigEndian(static_cast<quint16>(sum), m_out.items() + m_lastAt + 1);
        m_last = OP_SKIP_MUL_EXT;
    };
    switch (m_last) {
    case OP_SKIP_MUL_EXT:
        if (extendCount(boxes, kMaxSkip))
            return;
        break;
    case OP_SKIP_MUL: {
        const int sum = m_out[m_lastAt + 1] + boxes;
        if (sum <= kShortCountLimit) {
            m_out[m_lastAt + 1] = static_cast<std::uint8_t>(sum);
            return;
        }
        if (sum <= kMaxSkip)
            return widen(sum);
        break;
    }
    case OP_SKIP: {
        const int sum = boxes + 1;
        if (sum <= kShortCountLimit) {
            m_out[m_lastAt] = OP_SKIP_MUL;
            *grow(1) = static_cast<std::uint8_t>(sum);
            m_last = OP_SKIP_MUL;
            return;
        }
        if (sum <= kMaxSkip)
            return widen(sum);
        break;
    }
    default:
        break;
    }

    for (; boxes > kMaxSkip; boxes -= kMaxSkip) {
        startOpcode(OP_SKIP_MUL_EXT, 2);
        qToBigEndian(static_cast<quint16>(kMaxSkip), m_out.items() + m_lastAt + 1);
    }
    if (boxes == 1) {
        startOpcode(OP_SKIP, 0);
    } else if (boxes <= kShortCountLimit) {
        startOpcode(OP_SKIP_MUL, 1);
        m_out[m_lastAt + 1] = static_cast<std::uint8_t>(boxes);
    } else {
        startOpcode(OP_SKIP_MUL_EXT, 2);
        qToBigEndian(static_cast<quint16>(boxes), m_out.items() + m_lastAt + 1);
    }
}

void BoxStreamWriter::writeOneColour(std::uint32_t colour)
{
    if (colour != m_palette[0]) {
        startOpcode(OP_1_COLOR, kColourBytes);
        putColour(m_out.items() + m_lastAt + 1, colour);
        m_palette[0] = colour;
        return;
    }
    // The colour is palette entry 0: the box joins a run right before it, or goes without its colour.
    switch (m_last) {
    case OP_1_COLOR:
    case OP_1_COLORS_NOPAL:
        m_out[m_lastAt] = m_last == OP_1_COLOR ? OP_1_COLOR_MUL : OP_1_COLOR_MUL_NOPAL;
        m_last = m_out[m_lastAt];
        *grow(1) = 2;
        return;
    case OP_1_COLOR_MUL:
    case OP_1_COLOR_MUL_NOPAL: {
        std::uint8_t& count = m_out[m_out.count() - 1];
        if (count < kShortCountLimit) {
            ++count;
            return;
        }
        // The 256th box: the run takes the form with a two-byte count.
        m_last = m_last == OP_1_COLOR_MUL ? OP_1_COLOR_MUL_EXT : OP_1_COLOR_MUL_EXT_NOPAL;
        m_out[m_lastAt] = static_cast<std::uint8_t>(m_last);
        count = 0x01;
        *grow(1) = 0x00;
        return;
    }
    case OP_1_COLOR_MUL_EXT:
    case OP_1_COLOR_MUL_EXT_NOPAL:
        if (extendCount(1, kMaxRun))
            return;
        break;
    default:
        break;
    }
    startOpcode(OP_1_COLORS_NOPAL, 0);
}

void BoxStreamWriter::writePaletteBox(const std::uint32_t* colours, int paletteSize, const std::uint8_t* indexBits)
{
    const bool reuse = std::equal(colours, colours + paletteSize, m_palette.begin());
    const int bits = indexBytes(paletteSize);
    const auto opcode = static_cast<std::uint8_t>(OP_2_COLORS + std::countr_zero(unsigned(paletteSize)) - 1 +
                                                  (reuse ? kNoPaletteOffset : 0));
    startOpcode(opcode, (reuse ? 0 : kColourBytes * paletteSize) + bits);
    std::uint8_t* out = m_out.items() + m_lastAt + 1;
    if (!reuse) {
        for (int entry = 0; entry < paletteSize; ++entry)
            out = putColour(out, colours[entry]);
        std::copy_n(colours, paletteSize, m_palette.begin());
    }
    std::memcpy(out, indexBits, static_cast<std::size_t>(bits));
}

void BoxStreamWriter::writeJpegBox(const std::uint8_t* jpeg, int length)
{
    startOpcode(OP_X_COLORS_JPEG, 2 + length);
    std::uint8_t* out = m_out.items() + m_lastAt + 1;
    qToBigEndian(static_cast<quint16>(length), out);
    std::memcpy(out + 2, jpeg, static_cast<std::size_t>(length));
}

void BoxStreamWriter::writeRawBox(const std::uint32_t* pixels)
{
    startOpcode(OP_X_COLORS_RAW, kColourBytes * kBoxPixels);
    std::uint8_t* out = m_out.items() + m_lastAt + 1;
    for (int i = 0; i < kBoxPixels; ++i)
        out = putColour(out, pixels[i]);
}
