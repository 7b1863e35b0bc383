#include "session/wire/ByteReader.h"

#include <algorithm>

ByteReader::ByteReader(const unsigned char* data, int length)
{
    if (data != nullptr && length > 0)
        m_bytes = {data, static_cast<std::size_t>(length)};
}

ByteReader::ByteReader(std::span<const unsigned char> bytes)
    : m_bytes(bytes)
{
}

ByteReader::ByteReader(const ByteArray& bytes)
    : ByteReader(bytes.items(), bytes.count())
{
}

ByteReader::ByteReader(QByteArrayView bytes)
    : ByteReader(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()))
{
}

void ByteReader::fail()
{
    m_ok = false;
    m_position = m_bytes.size();
}

bool ByteReader::take(std::size_t count)
{
    if (!m_ok || count > m_bytes.size() - m_position) {
        fail();
        return false;
    }
    return true;
}

template <typename Number>
Number ByteReader::readBigEndian()
{
    if (!take(sizeof(Number)))
        return 0;
    Number value = 0;
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        value = static_cast<Number>(value << 8 | m_bytes[m_position++]);
    return value;
}

std::uint8_t ByteReader::readUint8()
{
    return readBigEndian<std::uint8_t>();
}

std::uint16_t ByteReader::readUint16()
{
    return readBigEndian<std::uint16_t>();
}

std::uint32_t ByteReader::readUint32()
{
    return readBigEndian<std::uint32_t>();
}

std::span<const unsigned char> ByteReader::readBytes(int count)
{
    if (count < 0) {
        fail();
        return {};
    }
    if (!take(static_cast<std::size_t>(count)))
        return {};
    const auto bytes = m_bytes.subspan(m_position, static_cast<std::size_t>(count));
    m_position += bytes.size();
    return bytes;
}

QByteArrayView ByteReader::readText()
{
    if (!m_ok)
        return {};
    const auto rest = m_bytes.subspan(m_position);
    const auto nul = std::find(rest.begin(), rest.end(), 0);
    if (nul == rest.end()) {
        fail();
        return {};
    }
    const auto length = static_cast<std::size_t>(nul - rest.begin());
    m_position += length + 1;
    return {reinterpret_cast<const char*>(rest.data()), static_cast<qsizetype>(length)};
}

std::span<const unsigned char> ByteReader::readRest()
{
    return readBytes(m_ok ? remaining() : 0);
}
