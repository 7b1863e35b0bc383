#pragma once

#include "base/Exception.h"
#include "platform/CaptureSupport.h"
#include "platform/CursorSource.h"
#include "platform/HotKeys.h"
#include "platform/InputInjector.h"
#include "platform/MonitorList.h"
#include "platform/ScreenCapture.h"
#include "platform/WindowCapture.h"
#include "platform/WindowList.h"

#include <memory>

// The desktop services of the display that DISPLAY names. Each object opens a connection of its own, so objects may
// live on different threads. The functions throw `PlatformException`, with the reason set, when the display cannot be
// reached or lacks what the object needs.

namespace platform {

inline constexpr QLatin1StringView excPlatformSender{"PlatformException"};
NEVARO_DECLARE_EXCEPTION(PlatformException, Exception, excPlatformSender);

/// Whether the screen can be captured here, and if not, why. Looks at the environment, the Qt platform when a GUI
/// application runs, and the display.
CaptureSupport probeCapture();

enum class CaptureMethod {
    /// Shared memory where the display offers it, else the display connection.
    Fastest,
    /// Every pixel through the display connection, as over a network.
    ThroughConnection,
};

std::unique_ptr<ScreenCapture> openScreenCapture(CaptureMethod method = CaptureMethod::Fastest);
/// Also succeeds for a window that does not exist; its `exists()` is then false.
std::unique_ptr<WindowCapture> openWindowCapture(WId window);
std::unique_ptr<MonitorList> openMonitorList();
std::unique_ptr<WindowList> openWindowList();
std::unique_ptr<CursorSource> openCursorSource();
std::unique_ptr<InputInjector> openInputInjector();
std::unique_ptr<HotKeys> openHotKeys();

} // namespace platform
