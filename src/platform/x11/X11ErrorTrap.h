#pragma once

#include "platform/x11/X11Connection.h"

namespace platform::x11 {

/// Tells whether the requests sent on a connection since the trap was set all succeeded.
///
///     X11ErrorTrap trap(connection);
///     XGrabKey(...);
///     if (!trap.succeeded()) ...
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(X11Connection& connection);
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
    ~X11ErrorTrap();

    /// Waits until the display has handled every request sent so far, then answers whether none of those since the
    /// trap was set failed.
    bool succeeded();
    /// The same without waiting, for when the last request had a reply that has already come.
    bool succeededSoFar();

private:
    X11Connection& m_connection;
    unsigned long m_firstSerial = 0;
    bool m_failed = false;
};

} // namespace platform::x11
