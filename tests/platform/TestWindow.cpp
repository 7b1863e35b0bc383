/*
 * Creates an X11 window on a connection of its own, gives it the properties that window managers
 * and window lists read, and follows it through the events the display sends back. What is known
 * about mapping, exposure, focus, keys and clicks changes only in processEvents(), so a caller has
 * to keep calling it while it waits. Painted areas are remembered and painted again on exposure,
 * since the display need not keep covered content.
 */
#include "platform/TestWindow.h"

#include "support/Wait.h"

#include <stdexcept>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test {
namespace {

// The structure events bring the map and unmap notices and the exposure events the repaint
// requests; isShown() depends on both. MappingNotify arrives without being selected.
constexpr long kEvents = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                         ButtonReleaseMask | FocusChangeMask;

Atom atom(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

} // namespace

TestWindow::TestWindow(const Options& options)
    : m_display(XOpenDisplay(nullptr))
{
    if (m_display == nullptr)
        throw std::runtime_error("The test window cannot reach the display");
    XSetWindowAttributes attributes{};
    // With override-redirect the window manager leaves the window alone, so it is neither framed
    // nor moved.
    attributes.override_redirect = options.overrideRedirect ? True : False;
    attributes.event_mask = kEvents;
    // Xlib ignores any attribute whose bit is missing here, so a new field needs its bit as well.
    unsigned long mask = CWBackPixel | CWOverrideRedirect | CWEventMask;
    int depth = CopyFromParent;
    Visual* visual = CopyFromParent;
    const Window root = DefaultRootWindow(m_display);
    if (options.alphaVisual) {
        XVisualInfo info{};
        if (!XMatchVisualInfo(m_display, DefaultScreen(m_display), 32, TrueColor, &info))
            throw std::runtime_error("The display has no 32-bit visual");
        depth = 32;
        visual = info.visual;
        // Joined to each colour painted later: 0x00FF00 becomes 0xFF00FF00. With a zero alpha the
        // pixels would count as transparent.
        m_opaque = 0xFF000000;
        // A visual other than the parent's needs a colour map and a border colour of its own.
        attributes.colormap = XCreateColormap(m_display, root, visual, AllocNone);
        // The default border is copied from the parent, which is a BadMatch error when the depths
        // differ.
        attributes.border_pixel = 0;
        mask |= CWColormap | CWBorderPixel;
    }
    attributes.background_pixel = options.colour | m_opaque;
    const QRect& geometry = options.geometry;
    m_window = XCreateWindow(m_display, root, geometry.x(), geometry.y(), static_cast<unsigned int>(geometry.width()),
                             static_cast<unsigned int>(geometry.height()), options.borderWidth, depth, InputOutput,
                             visual, mask, &attributes);
    // Must come before the map, because a window manager reads the properties when it takes charge
    // of the window.
    setProperties(options);
    if (options.show)
        show();
}

TestWindow::~TestWindow()
{
    if (m_cursor != 0)
        XFreeCursor(m_display, m_cursor);
    // Closing the connection also destroys the window if it still exists, so it needs no call of
    // its own.
    XCloseDisplay(m_display);
}

void TestWindow::setProperties(const Options& options)
{
    const QRect& geometry = options.geometry;
    // The window manager is to keep the place asked for.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = geometry.x();
    hints.y = geometry.y();
    hints.width = geometry.width();
    hints.height = geometry.height();
    XSetWMNormalHints(m_display, m_window, &hints);
    if (options.bitmapIcon) {
        // An old-style picture: a bitmap named in the hints, as many older programs give it.
        XWMHints wmHints{};
        wmHints.flags = IconPixmapHint;
        // Depth 1 makes it a bitmap. It lives until the connection closes, so others can look it
        // up through the hints.
        wmHints.icon_pixmap = XCreatePixmap(m_display, DefaultRootWindow(m_display), 16, 16, 1);
        XSetWMHints(m_display, m_window, &wmHints);
    }

    storeTitle(options.title);
    // Two strings, each closed by a zero byte that counts towards the size: "notes" and "Notes"
    // make 12 bytes.
    const QByteArray windowClass = options.instanceName + '\0' + options.className + '\0';
    XChangeProperty(m_display, m_window, XA_WM_CLASS, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(windowClass.constData()), int(windowClass.size()));
    if (options.processId != 0) {
        const long pid = static_cast<long>(options.processId);
        XChangeProperty(m_display, m_window, atom(m_display, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    if (!options.type.isEmpty()) {
        const Atom type = atom(m_display, ("_NET_WM_WINDOW_TYPE_" + options.type).constData());
        XChangeProperty(m_display, m_window, atom(m_display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&type), 1);
    }
    if (!options.icons.isEmpty()) {
        // 32-bit items travel as longs through Xlib.
        std::vector<long> data;
        for (const QImage& icon : options.icons) {
            const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
            // The icons follow one another in a single property, each as width, height and its
            // pixels row by row: 16 by 16 takes 2 + 256 = 258 items.
            data.push_back(argb.width());
            data.push_back(argb.height());
            for (int y = 0; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x)
                    data.push_back(static_cast<long>(argb.pixel(x, y)));
        }
        XChangeProperty(m_display, m_window, atom(m_display, "_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
    }
    XSync(m_display, False);
}

void TestWindow::show()
{
    XMapRaised(m_display, m_window);
    XSync(m_display, False);
    // XSync shows only that the display took the request; a window manager may map the window
    // later. Handling events in the wait is what lets isShown() turn true.
    if (!waitUntil([this] {
            processEvents();
            return isShown();
        }))
        throw std::runtime_error("The test window was not shown");
    // Input goes to the focused window; a window manager may give the focus later than the map, so wait for it.
    if (!waitUntil([this] {
            // The wait above has to come first: focusing a window that is not viewable is a
            // BadMatch error.
            XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
            XSync(m_display, False);
            processEvents();
            return m_focused;
        }))
        throw std::runtime_error("The test window did not get the focus");
}

void TestWindow::hide()
{
    // isShown() changes once processEvents() reads the unmap notice. Events arrive in order, so a
    // later show() handles that notice before the new map.
    XUnmapWindow(m_display, m_window);
    XSync(m_display, False);
}

void TestWindow::iconify()
{
    // This only sends a message to the window manager, so the window may still be on the screen on
    // return.
    XIconifyWindow(m_display, m_window, DefaultScreen(m_display));
    XSync(m_display, False);
}

void TestWindow::move(QPoint position)
{
    // A window manager intercepts this for a window it manages, so the move may take effect after
    // the return.
    XMoveWindow(m_display, m_window, position.x(), position.y());
    XSync(m_display, False);
}

// Does not sync, so the caller has to: setProperties() does it once for all its changes,
// setTitle() right away.
void TestWindow::storeTitle(const QString& text)
{
    const QByteArray title = text.toUtf8();
    XChangeProperty(m_display, m_window, atom(m_display, "_NET_WM_NAME"), atom(m_display, "UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.constData()), int(title.size()));
    const QByteArray latin = text.toLatin1();
    XChangeProperty(m_display, m_window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin.constData()), int(latin.size()));
}

void TestWindow::setTitle(const QString& title)
{
    storeTitle(title);
    XSync(m_display, False);
}

void TestWindow::raise()
{
    XRaiseWindow(m_display, m_window);
    XSync(m_display, False);
}

void TestWindow::destroy()
{
    // The old id stays in m_window and id() still returns it, but no request may use the window
    // from here on.
    XDestroyWindow(m_display, m_window);
    XSync(m_display, False);
}

void TestWindow::fill(const QRect& area, std::uint32_t colour)
{
    // Entries are replayed in the order of the calls, so where two fills overlap the later one
    // stays on top.
    m_painting.append({area, colour});
    paint(area, colour);
}

void TestWindow::paint(const QRect& area, std::uint32_t colour)
{
    GC context = XCreateGC(m_display, m_window, 0, nullptr);
    XSetForeground(m_display, context, colour | m_opaque);
    XFillRectangle(m_display, m_window, context, area.x(), area.y(), static_cast<unsigned int>(area.width()),
                   static_cast<unsigned int>(area.height()));
    XFreeGC(m_display, context);
    XSync(m_display, False);
}

void TestWindow::setCursorShape(unsigned int shape)
{
    // This gives up only the id; the display keeps the old shape while the window still uses it.
    if (m_cursor != 0)
        XFreeCursor(m_display, m_cursor);
    m_cursor = XCreateFontCursor(m_display, shape);
    XDefineCursor(m_display, m_window, m_cursor);
    XSync(m_display, False);
}

void TestWindow::processEvents()
{
    // XPending never blocks, whereas XNextEvent waits on an empty queue. Events that arrive during
    // a repaint are picked up too.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        switch (event.type) {
        case MapNotify:
            m_mapped = true;
            break;
        case UnmapNotify:
            m_mapped = false;
            // Unmapping loses the content, so isShown() must wait for a new exposure after the
            // next map.
            m_exposed = false;
            break;
        case Expose:
            m_exposed = true;
            // Exposures come in runs and `count` tells how many follow, so the whole list is
            // painted once, at the last.
            if (event.xexpose.count == 0)
                for (const auto& [area, colour] : std::as_const(m_painting))
                    paint(area, colour);
            break;
        case FocusIn:
            m_focused = true;
            break;
        case FocusOut:
            m_focused = false;
            break;
        case MappingNotify:
            XRefreshKeyboardMapping(&event.xmapping);
            break;
        case KeyPress:
        case KeyRelease: {
            // The text comes without a closing zero, so its length is passed on; a key without
            // text, such as Shift, adds nothing.
            char text[8] = {};
            KeySym keysym = NoSymbol;
            const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
            const bool down = event.type == KeyPress;
            m_keys.append({keysym, event.xkey.state, down});
            // The release gives the same characters as the press and would double them.
            if (down)
                m_text += QString::fromLatin1(text, length);
            break;
        }
        case ButtonPress:
        case ButtonRelease:
            m_clicks.append(
                {event.xbutton.button, QPoint(event.xbutton.x, event.xbutton.y), event.type == ButtonPress});
            break;
        default:
            break;
        }
    }
}

// Needs a reachable display and a point inside the screen, as XGetImage fails for an area beyond
// it.
std::uint32_t screenPixel(QPoint point)
{
    Display* display = XOpenDisplay(nullptr);
    XImage* image = XGetImage(display, DefaultRootWindow(display), point.x(), point.y(), 1, 1, AllPlanes, ZPixmap);
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    XCloseDisplay(display);
    // Clears the byte above the colour, so the result can be compared with a plain 0x00RRGGBB
    // value.
    return pixel & 0x00FFFFFF;
}

} // namespace test
