#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace platform {

/// One monitor's part of the desktop.
struct Monitor {
    QString name;
    /// In root coordinates.
    QRect geometry;
    bool primary = false;

    friend bool operator==(const Monitor&, const Monitor&) = default;
};

/// The monitors that make up the desktop. Holds a display connection of its own; one thread at a time.
class MonitorList {
public:
    MonitorList() = default;
    MonitorList(const MonitorList&) = delete;
    MonitorList& operator=(const MonitorList&) = delete;
    virtual ~MonitorList() = default;

    /// The active monitors, left to right and, at the same left edge, top to bottom. Never empty: a display that
    /// tells of no monitor has one as large as the screen. Exactly one is primary; when the display names none, the
    /// first.
    virtual QList<Monitor> monitors() = 0;
};

} // namespace platform
