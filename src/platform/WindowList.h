#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <qwindowdefs.h>

namespace platform {

/// What the window manager tells of a window's role.
enum class WindowType {
    Normal,
    Dialog,
    /// The desktop: icons and wallpaper behind every other window.
    Desktop,
    /// A panel such as the taskbar.
    Dock,
    Toolbar,
    Utility,
    Splash,
    /// Menus, tooltips, notifications and other windows that the window manager does not manage.
    Popup,
};

/// One top-level window as the window list sees it.
struct WindowInfo {
    /// The application's own window, the one that `WindowCapture` takes.
    WId id = 0;
    QString title;
    /// The application's class, such as "XTerm"; its instance name when it gives no class.
    QString application;
    /// 0 when the window does not tell.
    qint64 processId = 0;
    WindowType type = WindowType::Normal;
    /// The content area, in root coordinates.
    QRect geometry;
    /// The window with the window manager's frame around it; the same as `geometry` without one.
    QRect frameGeometry;
    bool minimised = false;
    /// Drawn on the screen at the moment: neither minimised nor on another desktop nor otherwise unmapped.
    bool viewable = false;
};

/// The top-level windows of the desktop. Holds a display connection of its own; one thread at a time.
class WindowList {
public:
    WindowList() = default;
    WindowList(const WindowList&) = delete;
    WindowList& operator=(const WindowList&) = delete;
    virtual ~WindowList() = default;

    /// In stacking order, bottom first: the windows that the window manager manages (all of them, shown or not),
    /// and the pop-ups that are shown. Without a window manager, the shown windows.
    virtual QList<WindowInfo> windows() = 0;
    /// Whether `windows()` may now answer differently from its last answer: true until the list has been read once,
    /// and whenever the display has reported a change since. A caller that asks often can skip a list that cannot
    /// have changed; one that must not miss a change reads `windows()` every time.
    virtual bool mayHaveChanged() { return true; }
    /// A descriptor that becomes readable when the display reports something, from the first `mayHaveChanged()` on;
    /// -1 when there is none, or no longer one. A caller that must follow changes at once watches it and asks
    /// `mayHaveChanged()` when it is readable, which also takes what made it readable, and once more after each
    /// `windows()`: what the display reports while the list is read is taken off the descriptor with the answers.
    virtual int changeDescriptor() { return -1; }
    /// The window's icon in the size closest to `size` from above (the largest there is when all are smaller), in
    /// `QImage::Format_ARGB32`; null when the window has none or is gone.
    virtual QImage icon(WId window, int size) = 0;
};

} // namespace platform
