#include "platform/Platform.h"
#include "platform/WindowDecoration.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11ErrorTrap.h"

#include <array>
#include <optional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

/// The window manager's name, as its check window gives it; empty when none says.
QByteArray windowManagerName(x11::X11Connection& connection)
{
    Display* display = connection.display();
    const auto readWindow = [&](Window from) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window found = None;
        if (XGetWindowProperty(display, from, connection.atom("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW,
                               &type, &format, &count, &after, &data) == Success &&
            type == XA_WINDOW && format == 32 && count == 1)
            found = *reinterpret_cast<Window*>(data);
        if (data)
            XFree(data);
        return found;
    };
    const Window check = readWindow(connection.root());
    // A manager that died leaves its property on the root behind: the check window names itself while it lives.
    if (check == None || readWindow(check) != check)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QByteArray name;
    if (XGetWindowProperty(display, check, connection.atom("_NET_WM_NAME"), 0, 64, False,
                           connection.atom("UTF8_STRING"), &type, &format, &count, &after, &data) == Success &&
        format == 8)
        name = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    if (data)
        XFree(data);
    return name;
}

} // namespace

void WindowDecoration::keepTitleAndCloseOnly(WId window)
{
    if (window == 0)
        return;
    std::optional<x11::X11Connection> connection;
    try {
        connection.emplace();
    } catch (const PlatformException&) {
        return;
    }
    x11::X11ErrorTrap trap(*connection);
    if (windowManagerName(*connection) != "Openbox")
        return;
    // The tool-bar type first, which Openbox takes; the dialog type after it for anything that skips the first.
    const std::array<Atom, 2> types{connection->atom("_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                    connection->atom("_NET_WM_WINDOW_TYPE_DIALOG")};
    XChangeProperty(connection->display(), static_cast<Window>(window), connection->atom("_NET_WM_WINDOW_TYPE"),
                    XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(types.data()),
                    static_cast<int>(types.size()));
    // Waits for the display, so that the type is in place before Qt's own connection maps the window.
    trap.succeeded();
}

} // namespace platform
