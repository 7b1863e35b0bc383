/*
 * Asks whether a compositor runs and sets a window's input and bounding shapes on the X server.
 * Each public function opens its own connection through connect() and drops it on return, so the
 * calls share no state. The setters return without effect when there is no connection, the window
 * is 0 or the extension they need is absent. Input shapes go through XFIXES, bounding shapes
 * through SHAPE.
 */
#include "platform/Platform.h"
#include "platform/WindowShape.h"
#include "platform/x11/X11Connection.h"

#include <optional>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

namespace platform {
namespace {

// Turns a failed connection into an empty optional, so that callers can give up quietly instead of
// handling PlatformException.
std::optional<x11::X11Connection> connect()
{
    try {
        return std::optional<x11::X11Connection>(std::in_place);
    } catch (const PlatformException&) {
        return std::nullopt;
    }
}

std::vector<XRectangle> rectanglesOf(const QRegion& region)
{
    // XRectangle has 16-bit members: positions must fit -32768 to 32767, and sizes 0 to 65535.
    std::vector<XRectangle> rectangles;
    rectangles.reserve(static_cast<std::size_t>(region.rectCount()));
    for (const QRect& rect : region)
        rectangles.push_back({static_cast<short>(rect.x()), static_cast<short>(rect.y()),
                              static_cast<unsigned short>(rect.width()), static_cast<unsigned short>(rect.height())});
    return rectangles;
}

} // namespace

bool WindowShape::hasCompositor()
{
    std::optional<x11::X11Connection> connection = connect();
    if (!connection)
        return false;
    // A compositing manager owns one selection per screen, "_NET_WM_CM_S0" for screen 0; no owner
    // means that none runs there.
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(connection->screen());
    return XGetSelectionOwner(connection->display(), connection->atom(selection.constData())) != None;
}

void WindowShape::setInputPassThrough(WId window, bool passThrough)
{
    std::optional<x11::X11Connection> connection = connect();
    if (!connection || window == 0 || !connection->hasExtension("XFIXES"))
        return;
    Display* display = connection->display();
    // No region (None) restores the default input shape, which is the window's bounding shape.
    XserverRegion region = passThrough ? XFixesCreateRegion(display, nullptr, 0) : None;
    XFixesSetWindowShapeRegion(display, static_cast<Window>(window), ShapeInput, 0, 0, region);
    if (region != None)
        XFixesDestroyRegion(display, region);
    // Xlib buffers requests; the flush sends them off while the connection still exists.
    XFlush(display);
}

void WindowShape::setInputRegion(WId window, const QRegion& region)
{
    std::optional<x11::X11Connection> connection = connect();
    if (!connection || window == 0 || !connection->hasExtension("XFIXES"))
        return;
    Display* display = connection->display();
    std::vector<XRectangle> rectangles = rectanglesOf(region);
    // An empty region gives zero rectangles and so an empty input shape, the same state as
    // pass-through.
    XserverRegion input = XFixesCreateRegion(display, rectangles.data(), static_cast<int>(rectangles.size()));
    XFixesSetWindowShapeRegion(display, static_cast<Window>(window), ShapeInput, 0, 0, input);
    XFixesDestroyRegion(display, input);
    XFlush(display);
}

void WindowShape::setVisibleRegion(WId window, const QRegion& visible)
{
    std::optional<x11::X11Connection> connection = connect();
    if (!connection || window == 0 || !connection->hasExtension("SHAPE"))
        return;
    Display* display = connection->display();
    std::vector<XRectangle> rectangles = rectanglesOf(visible);
    // Unsorted promises nothing about the rectangles' order. ShapeSet replaces the previous shape,
    // so an empty region leaves nothing of the window visible.
    XShapeCombineRectangles(display, static_cast<Window>(window), ShapeBounding, 0, 0, rectangles.data(),
                            static_cast<int>(rectangles.size()), ShapeSet, Unsorted);
    XFlush(display);
}

void WindowShape::showWholeWindow(WId window)
{
    std::optional<x11::X11Connection> connection = connect();
    if (!connection || window == 0 || !connection->hasExtension("SHAPE"))
        return;
    // A mask of None removes the bounding shape set earlier and brings back the window's default
    // one.
    XShapeCombineMask(connection->display(), static_cast<Window>(window), ShapeBounding, 0, 0, None, ShapeSet);
    XFlush(connection->display());
}

} // namespace platform
