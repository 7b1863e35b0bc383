#include "platform/Platform.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11CursorSource.h"
#include "platform/x11/X11HotKeys.h"
#include "platform/x11/X11ImageGrabber.h"
#include "platform/x11/X11InputInjector.h"
#include "platform/x11/X11MonitorList.h"
#include "platform/x11/X11ScreenCapture.h"
#include "platform/x11/X11WindowCapture.h"
#include "platform/x11/X11WindowList.h"

#include <QGuiApplication>

#include <array>

namespace platform {
namespace {

using Status = CaptureSupport::Status;

// Qt platforms whose windows are X windows on DISPLAY, or that show no window at all.
constexpr std::array<QLatin1StringView, 3> kCompatibleQtPlatforms{
    QLatin1StringView("xcb"), QLatin1StringView("offscreen"), QLatin1StringView("minimal")};
// What capture needs of the display.
constexpr std::array kCaptureExtensions{"DAMAGE", "XFIXES"};

std::optional<CaptureSupport> probeEnvironment()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        const QString platform = QGuiApplication::platformName();
        if (std::find(kCompatibleQtPlatforms.begin(), kCompatibleQtPlatforms.end(), platform) ==
            kCompatibleQtPlatforms.end())
            return CaptureSupport{Status::NotX11, platform};
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1StringView("wayland"), Qt::CaseInsensitive) == 0)
        return CaptureSupport{Status::Wayland, {}};
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return CaptureSupport{Status::NoDisplay, {}};
    return std::nullopt;
}

} // namespace

CaptureSupport probeCapture()
{
    if (const std::optional<CaptureSupport> refused = probeEnvironment())
        return *refused;
    std::optional<x11::X11Connection> connection;
    try {
        connection.emplace();
    } catch (const PlatformException&) {
        return {Status::CannotConnect, qEnvironmentVariable("DISPLAY")};
    }
    // An X server inside a Wayland desktop sees only the windows of X clients.
    if (connection->hasExtension("XWAYLAND"))
        return {Status::Wayland, {}};
    for (const char* extension : kCaptureExtensions)
        if (!connection->hasExtension(extension))
            return {Status::MissingExtension, QLatin1StringView(extension)};
    const x11::X11ImageGrabber grabber(*connection, connection->root(), false);
    if (QString format; !grabber.isSupportedFormat(&format))
        return {Status::UnsupportedFormat, format};
    return {};
}

std::unique_ptr<ScreenCapture> openScreenCapture(CaptureMethod method)
{
    return std::make_unique<x11::X11ScreenCapture>(method == CaptureMethod::Fastest);
}

std::unique_ptr<WindowCapture> openWindowCapture(WId window)
{
    return std::make_unique<x11::X11WindowCapture>(window, true);
}

std::unique_ptr<MonitorList> openMonitorList()
{
    return std::make_unique<x11::X11MonitorList>();
}

std::unique_ptr<WindowList> openWindowList()
{
    return std::make_unique<x11::X11WindowList>();
}

std::unique_ptr<CursorSource> openCursorSource()
{
    return std::make_unique<x11::X11CursorSource>();
}

std::unique_ptr<InputInjector> openInputInjector()
{
    return std::make_unique<x11::X11InputInjector>();
}

std::unique_ptr<HotKeys> openHotKeys()
{
    return std::make_unique<x11::X11HotKeys>();
}

} // namespace platform
