#pragma once

#include "platform/WindowList.h"

#include <QHash>
#include <QSet>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace platform::x11 {

/// The window list from the root window's children, which give the stacking order, and the window manager's hints
/// (EWMH and ICCCM), which tell which windows are the applications' and what they are.
///
/// It speaks to the display through XCB rather than Xlib, so that the questions about all windows go out together
/// and a list costs a few round trips, however many windows there are.
class X11WindowList : public WindowList {
public:
    /// Throws `PlatformException` when the display cannot be reached.
    X11WindowList();
    ~X11WindowList() override;

    QList<WindowInfo> windows() override;
    /// The first call has the display report changes from then on: windows that come, go, move, restack or change
    /// a property, on the root and on every window listed since.
    bool mayHaveChanged() override;
    /// The connection's socket while it works.
    int changeDescriptor() override;
    QImage icon(WId window, int size) override;

private:
    struct Listed;

    /// The root's child that holds each client, keyed by that child.
    QHash<std::uint32_t, std::uint32_t> framesOf(const std::vector<std::uint32_t>& clients);
    std::vector<Listed> listed(const std::vector<std::uint32_t>& children,
                               const QHash<std::uint32_t, std::uint32_t>& clientOfFrame, bool managed);
    QList<WindowInfo> describe(const std::vector<Listed>& windows);
    WindowType typeOf(const std::vector<std::uint32_t>& types, bool transient) const;
    std::vector<std::uint32_t> rootItems(std::uint32_t property);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::vector<std::uint32_t> m_atoms;
    bool m_tracking = false;
    bool m_listedSinceCheck = false;
    /// The windows whose own changes the display reports to us.
    QSet<std::uint32_t> m_watched;
};

} // namespace platform::x11
