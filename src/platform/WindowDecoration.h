#pragma once

#include <QWindow>

namespace platform {

/// What the window manager draws around a top-level window, beyond what Qt's own hints ask for.
class WindowDecoration {
public:
    /// Before the window is first shown: asks the window manager for a title bar whose only button closes the window.
    /// Qt's hints already ask that of managers that follow the Motif hints; Openbox draws minimise and maximise on
    /// every dialog whatever those say and leaves them off only tool-bar windows, so there the window is announced as
    /// one. Does nothing under other window managers, or when the display cannot be reached. GUI thread.
    static void keepTitleAndCloseOnly(WId window);
};

} // namespace platform
