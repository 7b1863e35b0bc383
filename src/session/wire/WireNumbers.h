#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace session::communicator::channel::wire {

// Big-endian writers that pair with ByteReader's readers.

inline void appendUint16(QByteArray& out, std::uint16_t value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

inline void appendUint32(QByteArray& out, std::uint32_t value)
{
    appendUint16(out, static_cast<std::uint16_t>(value >> 16));
    appendUint16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

/// A coordinate or size in the 16 bits that the wire gives it.
inline std::uint16_t clampUint16(int value)
{
    return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF));
}

} // namespace session::communicator::channel::wire
