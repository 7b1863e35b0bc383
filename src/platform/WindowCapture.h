#pragma once

#include "platform/CaptureSource.h"

#include <qwindowdefs.h>

namespace platform {

/// One window's own content, also where other windows cover it. Its bounds are the window's content area at (0, 0);
/// decoration is not part of it, and neither are the window's pop-ups, which are windows of their own.
///
/// `grab` fails while the window is not shown, such as when it is minimised or on another desktop.
class WindowCapture : public CaptureSource {
public:
    virtual WId window() const = 0;
    /// False once the window has been destroyed (and for a window that never existed); it then stays false.
    virtual bool exists() = 0;
    /// The content area in root coordinates; empty once the window is gone.
    virtual QRect geometry() = 0;
};

} // namespace platform
