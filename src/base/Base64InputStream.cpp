#include "base/Base64InputStream.h"

#include <algorithm>

namespace {

constexpr int kEndOfStream = -1;
constexpr unsigned char kPadding = '=';

} // namespace

Base64::InputStream::InputStream(::InputStream& source, bool encode)
{
    attach(source, encode);
}

void Base64::InputStream::attach(::InputStream& source, bool encode)
{
    m_source = &source;
    m_encode = encode;
    m_position = 0;
    m_textCount = 0;
    m_byteCount = 0;
}

void Base64::InputStream::detach()
{
    m_source = nullptr;
}

int Base64::InputStream::read(int timeout)
{
    return m_encode ? readEncoding(timeout) : readDecoding(timeout);
}

int Base64::InputStream::read(unsigned char* buffer, int size, int timeout)
{
    if (size <= 0)
        return size;
    int count = 0;
    while (count < size) {
        const int c = read(timeout);
        if (c == kEndOfStream)
            break;
        buffer[count++] = static_cast<unsigned char>(c);
    }
    return count > 0 ? count : kEndOfStream;
}

int Base64::InputStream::available()
{
    const int ready = m_source != nullptr ? m_source->available() : 0;
    if (m_encode)
        return encodeSize(ready, 0) + m_textCount - m_position;
    return decodeSize(ready, 0) + m_byteCount - m_position;
}

// While encoding, the text group holds the characters being handed out and the byte group the bytes collected.
int Base64::InputStream::readEncoding(int timeout)
{
    if (m_position == m_textCount) {
        fill(m_byteGroup.data(), m_byteCount, kByteGroup, timeout);
        if (m_byteCount == 0)
            return kEndOfStream;
        encode3to4(m_byteGroup.data(), m_byteCount, m_textGroup.data());
        m_textCount = kTextGroup;
        m_byteCount = 0;
        m_position = 0;
    }
    return m_textGroup[static_cast<std::size_t>(m_position++)];
}

// While decoding, the byte group holds the bytes being handed out and the text group the characters collected.
int Base64::InputStream::readDecoding(int timeout)
{
    if (m_position == m_byteCount) {
        fill(m_textGroup.data(), m_textCount, kTextGroup, timeout);
        if (m_textCount == 0)
            return kEndOfStream;
        std::fill(m_textGroup.begin() + m_textCount, m_textGroup.end(), kPadding);
        m_byteCount = decode4to3(m_textGroup.data(), m_byteGroup.data());
        m_textCount = 0;
        m_position = 0;
    }
    return m_byteGroup[static_cast<std::size_t>(m_position++)];
}

void Base64::InputStream::fill(unsigned char* group, int& count, int size, int timeout)
{
    while (m_source != nullptr && count < size) {
        const int read = m_source->read(group + count, size - count, timeout);
        if (read == kEndOfStream)
            return;
        if (read == 0)
            throw TimeoutException(); // the source found nothing in time, yet did not say so
        count += read;
    }
}
