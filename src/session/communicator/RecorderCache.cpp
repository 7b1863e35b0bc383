#include "session/communicator/RecorderCache.h"

namespace session::communicator::recorder {

void RecorderCache::addData(const unsigned char* data, int length, unsigned short value)
{
    if (data == nullptr || length < 1)
        return;
    QByteArray bytes(reinterpret_cast<const char*>(data), length);
    if (m_seen.contains(bytes))
        return;
    m_seen.insert(bytes);
    m_entries.append({std::move(bytes), value});
}

void RecorderCache::clearCache()
{
    m_entries.clear();
    m_seen.clear();
}

} // namespace session::communicator::recorder
