#pragma once

#include "base/Array.h"

#include <QByteArrayView>

#include <cstdint>
#include <span>

/// A bounded cursor over bytes that came from outside: a peer's message, a packet header, a file.
///
/// Reads never pass the end. A read that does not fit marks the reader failed and answers zero or an empty view, and
/// every later read fails as well, so a parser reads the fields it expects one after another and asks `ok()` once at
/// the end. Multi-byte numbers are big-endian, as on the session wire.
///
/// The reader does not own the bytes: they must outlive it and stay unchanged while it is in use.
class ByteReader {
public:
    ByteReader() = default;
    /// A null pointer or a length below 1 gives an empty reader.
    ByteReader(const unsigned char* data, int length);
    explicit ByteReader(std::span<const unsigned char> bytes);
    explicit ByteReader(const ByteArray& bytes);
    explicit ByteReader(QByteArrayView bytes);

    /// False once a read did not fit or `fail` was called.
    bool ok() const { return m_ok; }
    /// Marks the input malformed, for checks the parser makes itself (a value out of range, say).
    void fail();

    int position() const { return static_cast<int>(m_position); }
    int remaining() const { return static_cast<int>(m_bytes.size() - m_position); }
    bool atEnd() const { return m_position == m_bytes.size(); }

    std::uint8_t readUint8();
    std::uint16_t readUint16();
    std::uint32_t readUint32();

    /// The next `count` bytes; a negative count fails.
    std::span<const unsigned char> readBytes(int count);
    void skip(int count) { readBytes(count); }
    /// The bytes before the next NUL, which is consumed and not part of the answer. Fails when no NUL lies within
    /// the bounds.
    QByteArrayView readText();
    /// Everything not read yet; the reader is then at its end.
    std::span<const unsigned char> readRest();

private:
    bool take(std::size_t count);
    template <typename Number>
    Number readBigEndian();

    std::span<const unsigned char> m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};
