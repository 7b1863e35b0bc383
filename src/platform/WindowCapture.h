#pragma once

#include "platform/CaptureSource.h"

#include <QString>

#include <qwindowdefs.h>

namespace platform {

/// One window's own content, also where other windows cover it. Its bounds are the window's content area at (0, 0);
/// decoration is not part of it, and neither are the window's pop-ups, which are windows of their own.
///
/// `grab` fails while the window is not shown, such as when it is minimised or on another desktop. A change of the
/// window's title ends `waitForDamage` as a wake does, so that a caller that shares the window only under some titles
/// looks at the new one at once.
class WindowCapture : public CaptureSource {
public:
    virtual WId window() const = 0;
    /// False once the window has been destroyed (and for a window that never existed); it then stays false.
    virtual bool exists() = 0;
    /// The content area in root coordinates; empty once the window is gone.
    virtual QRect geometry() = 0;
    /// The window's title, read as the window list reads it. The display reports every change, so the title is read
    /// again only after one: asking costs no round trip while it stays. Empty once the window is gone.
    virtual QString title() = 0;
};

} // namespace platform
