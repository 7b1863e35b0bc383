#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSet>

#include <cstdint>
#include <mutex>
#include <optional>

namespace session::communicator::channel {
struct CursorShape;
}

namespace session::view {

/// One shape of the presenter's pointer, ready to draw.
struct CachedCursor {
    std::uint32_t id = 0;
    QPoint hotSpot;
    /// `QImage::Format_ARGB32_Premultiplied`.
    QImage image;

    static CachedCursor fromShape(const communicator::channel::CursorShape& shape);
};

/// The presenter's pointer shapes by id, as they arrived: each shape travels once, later mouse notices name it by its
/// id. Any thread; one mutex guards the table.
class CursorCache {
public:
    /// Keeps the shape; a shape with a known id replaces the earlier one.
    void insert(const CachedCursor& cursor);
    std::optional<CachedCursor> find(std::uint32_t id) const;
    bool contains(std::uint32_t id) const;
    /// Notes that a shape was asked for: true the first time for each id not cached, so that an id is asked for once
    /// until some shape arrives.
    bool markRequested(std::uint32_t id);
    void clear();

private:
    mutable std::mutex m_mutex;
    QHash<std::uint32_t, CachedCursor> m_shapes;
    QSet<std::uint32_t> m_requested;
};

} // namespace session::view
