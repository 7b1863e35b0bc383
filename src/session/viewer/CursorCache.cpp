#include "session/viewer/CursorCache.h"

#include "session/wire/CursorShape.h"

#include <algorithm>

namespace session::view {

CachedCursor CachedCursor::fromShape(const communicator::channel::CursorShape& shape)
{
    CachedCursor cursor;
    cursor.id = shape.cursorId;
    cursor.hotSpot = {shape.hotX, shape.hotY};
    // The presenter sends the words as its display gives them: premultiplied alpha.
    cursor.image = QImage(shape.width, shape.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shape.height; ++y)
        std::copy_n(shape.pixels.constData() + static_cast<qsizetype>(y) * shape.width, shape.width,
                    reinterpret_cast<QRgb*>(cursor.image.scanLine(y)));
    return cursor;
}

void CursorCache::insert(const CachedCursor& cursor)
{
    std::lock_guard lock(m_mutex);
    m_shapes.insert(cursor.id, cursor);
    // The presenter answers with the shape it shows now, which may not be the one asked for: any id still missing
    // may be asked for again.
    m_requested.clear();
}

std::optional<CachedCursor> CursorCache::find(std::uint32_t id) const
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
