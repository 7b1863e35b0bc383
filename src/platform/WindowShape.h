#pragma once

#include <QRegion>
#include <QWindow>

namespace platform {

/// Where a top-level window takes the mouse and which of its pixels show, for overlays that the desktop beneath must
/// stay usable through. X11 ignores a pixel's alpha for input, so a translucent window still swallows every click over
/// it; these give it an explicit input region instead. Each call opens a short connection of its own and flushes it,
/// so any thread may call them; they do nothing when the display cannot be reached.
class WindowShape {
public:
    /// Whether a compositing manager runs on the window's screen: only then do translucent pixels show what is beneath.
    static bool hasCompositor();
    /// With `passThrough` the window takes no mouse input at all (an empty input region); otherwise the whole window.
    static void setInputPassThrough(WId window, bool passThrough);
    /// The window takes the mouse only inside `region`, in window coordinates; elsewhere it reaches what lies beneath.
    static void setInputRegion(WId window, const QRegion& region);
    /// Limits what shows of the window to `visible`, in window coordinates; an empty region shows nothing. The
    /// fallback where no compositor blends translucent pixels.
    static void setVisibleRegion(WId window, const QRegion& visible);
    /// Undoes `setVisibleRegion`: all of the window shows.
    static void showWholeWindow(WId window);
};

} // namespace platform
