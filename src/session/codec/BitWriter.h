#pragma once

#include "base/Array.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace jpeg {

/// Writes JPEG entropy-coded data into a byte array, most significant bit first, 64 bits at a time, with a 0x00 after
/// every 0xFF byte.
///
/// The writer owns the array's storage while it works: callers `reserve()` room before each stretch of writing, so the
/// bit path never checks for space, and `finish()` sets the array's count to what was written.
///
/// A writer is a small value. A hot loop works on a copy of its own and hands it back, which lets the compiler keep
/// the window in registers: stores of bytes may alias anything, a local copy's fields excepted.
class BitWriter {
public:
    /// The room one 8 × 8 block can take at worst, stuffing and a pending word included.
    static constexpr int kMaxBlockBytes = 512;

    /// Writes after the array's current content.
    explicit BitWriter(ByteArray& out)
        : m_out(&out)
    {
        attach(out.count());
    }

    void reserve(int bytes)
    {
        if (m_limit - m_next >= bytes)
            return;
        const int used = written();
        m_out->setCount(used);
        m_out->ensureCapacity(used + bytes);
        attach(used);
    }

    /// Bytes as they stand, without stuffing; only while no bits are pending.
    void writeBytes(const void* bytes, int count)
    {
        reserve(count);
        std::memcpy(m_next, bytes, static_cast<std::size_t>(count));
        m_next += count;
    }

    /// The low `count` bits of `bits` (1 … 32); the bits above them must be 0.
    [[gnu::always_inline]] void writeBits(std::uint32_t bits, int count)
    {
        m_free -= count;
        if (m_free > 0) {
            m_window = (m_window << count) | bits;
            return;
        }
        // The window is full: it goes out with the leading part of `bits`, and the rest starts the next window. The
        // bits of `bits` that went out stay above the new window's content and are shifted out before they matter.
        const int rest = -m_free;
        m_window = (m_window << (count - rest)) | (std::uint64_t{bits} >> rest);
        writeWord(m_window);
        m_window = bits;
        m_free = 64 - rest;
    }

    /// Completes the last byte with 1-bits and writes the pending bits out. When no bit is pending this writes a whole
    /// byte 0xFF, followed by its 0x00: readers of the screen stream rely on that ending.
    void padWithOnes()
    {
        const int fill = 8 - (64 - m_free) % 8;
        writeBits((1u << fill) - 1, fill);
        const int pending = 64 - m_free;
        if (pending == 0)
            return;
        const std::uint64_t window = m_window << m_free;
        for (int shift = 56; shift >= 64 - pending; shift -= 8)
            writeByte(static_cast<std::uint8_t>(window >> shift));
        m_window = 0;
        m_free = 64;
    }

    /// Sets the array's count to the bytes written. The writer must not be used afterwards.
    void finish() { m_out->setCount(written()); }

private:
    static bool holdsByteFF(std::uint64_t word)
    {
        return ((word & 0x8080808080808080u) & ~(word + 0x0101010101010101u)) != 0;
    }

    int written() const { return static_cast<int>(m_next - m_out->items()); }

    void attach(int used)
    {
        m_next = m_out->items() + used;
        m_limit = m_out->items() + m_out->capacity();
    }

    void writeByte(std::uint8_t byte)
    {
        *m_next++ = byte;
        if (byte == 0xFF)
            *m_next++ = 0x00;
    }

    void writeWord(std::uint64_t word)
    {
        if (!holdsByteFF(word)) {
            const std::uint64_t bigEndian = qToBigEndian(word);
            std::memcpy(m_next, &bigEndian, sizeof bigEndian);
            m_next += sizeof bigEndian;
            return;
        }
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(static_cast<std::uint8_t>(word >> shift));
    }

    ByteArray* m_out;
    std::uint8_t* m_next = nullptr;
    std::uint8_t* m_limit = nullptr;
    std::uint64_t m_window = 0;
    int m_free = 64;
};

} // namespace jpeg
