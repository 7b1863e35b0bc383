#include "video/ArrivingBytes.h"

#include <algorithm>
#include <cstring>

namespace test {

ArrivingBytes::ArrivingBytes()
{
    open(QIODevice::ReadOnly);
}

void ArrivingBytes::arrive(const QByteArray& bytes)
{
    m_waiting += bytes;
}

qint64 ArrivingBytes::bytesAvailable() const
{
    return m_waiting.size() + QIODevice::bytesAvailable();
}

qint64 ArrivingBytes::readData(char* data, qint64 maximum)
{
    const qint64 count = std::min<qint64>(maximum, m_waiting.size());
    if (count <= 0)
        return 0;
    std::memcpy(data, m_waiting.constData(), static_cast<std::size_t>(count));
    m_waiting.remove(0, count);
    return count;
}

} // namespace test
