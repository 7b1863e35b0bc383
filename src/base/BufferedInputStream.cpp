#include "base/BufferedInputStream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kEndOfStream = -1;

} // namespace

BufferedInputStream::BufferedInputStream()
{
    m_buffer.setCount(kBufferSize);
}

BufferedInputStream::BufferedInputStream(InputStream& source)
    : BufferedInputStream()
{
    m_source = &source;
}

void BufferedInputStream::attach(InputStream& source)
{
    m_source = &source;
    m_position = 0;
    m_fill = 0;
}

void BufferedInputStream::detach()
{
    m_source = nullptr;
    m_position = 0;
    m_fill = 0;
}

int BufferedInputStream::read(int timeout)
{
    if (!refill(timeout))
        return kEndOfStream;
    if (m_position == m_fill)
        throw TimeoutException(); // the source found nothing in time, yet did not say so
    return m_buffer[m_position++];
}

int BufferedInputStream::read(unsigned char* buffer, int size, int timeout)
{
    if (!refill(timeout))
        return kEndOfStream;
    const int count = std::clamp(m_fill - m_position, 0, std::max(size, 0));
    if (count > 0)
        std::memcpy(buffer, m_buffer.items() + m_position, static_cast<std::size_t>(count));
    m_position += count;
    return count;
}

int BufferedInputStream::available()
{
    const int buffered = m_fill - m_position;
    return m_source != nullptr ? buffered + m_source->available() : buffered;
}

void BufferedInputStream::setPosition(int position)
{
    m_position = std::clamp(position, 0, m_fill);
}

bool BufferedInputStream::refill(int timeout)
{
    if (m_position < m_fill)
        return true;
    m_position = 0;
    m_fill = 0;
    if (m_source == nullptr)
        return false;
    const int count = m_source->read(m_buffer.items(), kBufferSize, timeout);
    if (count == kEndOfStream)
        return false;
    m_fill = std::clamp(count, 0, kBufferSize);
    return true;
}
