#pragma once

#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace jpeg {

/// Reads JPEG entropy-coded data most significant bit first, through a 64-bit window.
///
/// A 0xFF byte followed by 0x00 stands for 0xFF. At a marker (0xFF followed by anything else) and at the end of the
/// data the reader stops and supplies 1-bits from then on, so a damaged or truncated stream decodes to codes that
/// match nothing instead of reading past its length. `fill()` keeps at least 32 bits in the window, which is the most
/// that one Huffman code and its extra bits take.
class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t length)
        : m_next(data)
        , m_end(data + length)
    {
    }

    void fill()
    {
        if (m_count < 32)
            refill();
    }

    /// The next `count` bits (1 … 32) without taking them.
    std::uint32_t peek(int count) const { return static_cast<std::uint32_t>(m_window >> (64 - count)); }
    void skip(int count)
    {
        m_window <<= count;
        m_count -= count;
    }
    /// Takes `count` bits (0 … 32).
    std::uint32_t take(int count)
    {
        const auto bits = static_cast<std::uint32_t>((m_window >> 1) >> (63 - count));
        skip(count);
        return bits;
    }

    /// Drops the bits of the interval that ended and moves past the restart marker that follows it. After damaged data
    /// the marker may lie further on; the bytes before it are passed over. Another marker stops the search.
    void restart()
    {
        m_window = 0;
        m_count = 0;
        m_stopped = false;
        while (m_next < m_end) {
            if (*m_next != 0xFF || m_end - m_next < 2) {
                ++m_next;
                continue;
            }
            const std::uint8_t marker = m_next[1];
            if (marker >= 0xD0 && marker <= 0xD7) {
                m_next += 2;
                return;
            }
            if (marker != 0x00 && marker != 0xFF)
                return;
            ++m_next;
        }
    }

private:
    static bool holdsByteFF(std::uint64_t word)
    {
        return ((word & 0x8080808080808080u) & ~(word + 0x0101010101010101u)) != 0;
    }

    void refill()
    {
        // Eight bytes at once while none of them needs a second look. The window then holds a few bits beyond its
        // count, which are the stream's own next bits: the next fill writes the same values over them.
        if (!m_stopped && m_end - m_next >= 8) {
            std::uint64_t word;
            std::memcpy(&word, m_next, sizeof word);
            word = qFromBigEndian(word);
            if (!holdsByteFF(word)) {
                m_window |= word >> m_count;
                m_next += (63 - m_count) >> 3;
                m_count |= 56;
                return;
            }
        }
        while (m_count <= 56) {
            std::uint64_t byte = 0xFF;
            if (!m_stopped) {
                if (m_next < m_end && *m_next != 0xFF)
                    byte = *m_next++;
                else if (m_end - m_next >= 2 && m_next[1] == 0x00)
                    m_next += 2;
                else
                    m_stopped = true;
            }
            m_window |= byte << (56 - m_count);
            m_count += 8;
        }
    }

    const std::uint8_t* m_next;
    const std::uint8_t* m_end;
    std::uint64_t m_window = 0;
    int m_count = 0;
    bool m_stopped = false;
};

} // namespace jpeg
