#pragma once

#include "session/viewer/ViewerMessages.h"

#include <QHash>
#include <QSet>

#include <mutex>
#include <optional>

namespace session::view {

/// The presenter's pointer shapes by id, as they arrived: each shape travels once per session, later mouse notices
/// name it by its id. Any thread; one mutex guards the table.
class CursorCache {
public:
    /// Keeps the shape; a shape with a known id replaces the earlier one.
    void insert(const CursorShape& shape);
    std::optional<CursorShape> find(std::uint32_t id) const;
    bool contains(std::uint32_t id) const;
    /// Notes that a shape was asked for: true the first time for each id, so each is asked for once.
    bool markRequested(std::uint32_t id);
    void clear();

private:
    mutable std::mutex m_mutex;
    QHash<std::uint32_t, CursorShape> m_shapes;
    QSet<std::uint32_t> m_requested;
};

} // namespace session::view
