#include "session/viewer/CursorCache.h"

namespace session::view {

void CursorCache::insert(const CursorShape& shape)
{
    std::lock_guard lock(m_mutex);
    m_shapes.insert(shape.id, shape);
}

std::optional<CursorShape> CursorCache::find(std::uint32_t id) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_shapes.constFind(id);
    if (found == m_shapes.constEnd())
        return std::nullopt;
    return *found;
}

bool CursorCache::contains(std::uint32_t id) const
{
    std::lock_guard lock(m_mutex);
    return m_shapes.contains(id);
}

bool CursorCache::markRequested(std::uint32_t id)
{
    std::lock_guard lock(m_mutex);
    if (m_shapes.contains(id) || m_requested.contains(id))
        return false;
    m_requested.insert(id);
    return true;
}

void CursorCache::clear()
{
    std::lock_guard lock(m_mutex);
    m_shapes.clear();
    m_requested.clear();
}

} // namespace session::view
