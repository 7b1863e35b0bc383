#pragma once

#include "platform/WindowList.h"
#include "platform/x11/X11Connection.h"

#include <optional>
#include <vector>

namespace platform::x11 {

/// The window list from the root window's children, which give the stacking order, and the window manager's hints
/// (EWMH and ICCCM), which tell which windows are the applications' and what they are.
class X11WindowList : public WindowList {
public:
    QList<WindowInfo> windows() override;
    QImage icon(WId window, int size) override;

private:
    /// The child of the root window that holds `window`, or nothing when it is gone.
    std::optional<XId> topLevelOf(XId window);
    /// What the hints tell of `client`, whose frame is `frame`.
    WindowInfo describe(XId client, XId frame, bool popup);
    WindowType typeOf(XId window, bool popup);
    bool isMinimised(XId window);
    QRect rootGeometry(XId window);

    X11Connection m_connection;
};

} // namespace platform::x11
