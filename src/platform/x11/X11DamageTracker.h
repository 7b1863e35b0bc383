#pragma once

#include "platform/x11/X11Connection.h"

#include <QList>
#include <QRect>

namespace platform::x11 {

/// Collects what changed in a window (with its children) between two looks. The display sends one notice when the
/// first change comes; the rectangles are fetched only when asked for. Belongs to the thread of its connection.
class X11DamageTracker {
public:
    /// Throws `PlatformException` when the display lacks the DAMAGE or the XFIXES extension.
    X11DamageTracker(X11Connection& connection, XId drawable);
    X11DamageTracker(const X11DamageTracker&) = delete;
    X11DamageTracker& operator=(const X11DamageTracker&) = delete;
    ~X11DamageTracker();

    /// Takes note of the event when it is the tracker's notice, and answers whether it was.
    bool handle(const _XEvent& event);
    /// Whether something changed since the last `take()`, as far as the handled events tell.
    bool isPending() const { return m_pending; }
    /// The changed rectangles inside `limits`, in the window's coordinates, and starts collecting afresh. No round
    /// trip while nothing is pending.
    QList<QRect> take(const QRect& limits);

private:
    X11Connection& m_connection;
    XId m_damage = 0;
    XId m_region = 0;
    int m_eventBase = 0;
    bool m_pending = false;
};

} // namespace platform::x11
