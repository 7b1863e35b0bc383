#include "platform/x11/X11WindowCapture.h"

#include "platform/Platform.h"
#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xcomposite.h>

namespace platform::x11 {

X11WindowCapture::X11WindowCapture(WId window, bool sharedMemory)
    : m_window(window)
{
    m_connection.requireExtension("Composite");
    Display* display = m_connection.display();
    int major = 0;
    int minor = 4;
    XCompositeQueryVersion(display, &major, &minor);
    m_exists = readAttributes();
    m_grabber = std::make_unique<X11ImageGrabber>(m_connection, window, sharedMemory);
    if (!m_exists)
        return;
    if (QString reason; !m_grabber->isSupportedFormat(&reason)) {
        PlatformException error;
        error.setReason(QStringLiteral("The window's pixel format cannot be captured: %1").arg(reason));
        throw error;
    }
    X11ErrorTrap trap(m_connection);
    // Events tell of moves, resizes, mapping and the window's end.
    XSelectInput(display, window, StructureNotifyMask);
    // Automatic redirection keeps the window on the screen as well. It ends with this connection.
    XCompositeRedirectWindow(display, window, CompositeRedirectAutomatic);
    m_damage = std::make_unique<X11DamageTracker>(m_connection, window);
    // The window may have ended before it was watched.
    m_exists = trap.succeeded() && readAttributes();
}

X11WindowCapture::~X11WindowCapture()
{
    if (!m_exists)
        return;
    X11ErrorTrap trap(m_connection);
    XCompositeUnredirectWindow(m_connection.display(), m_window, CompositeRedirectAutomatic);
    m_damage.reset();
    trap.succeeded();
}

QRect X11WindowCapture::bounds()
{
    processEvents();
    return {QPoint(), m_size};
}

bool X11WindowCapture::grab(const QRect& area, const PixelTarget& target)
{
    processEvents();
    if (!m_exists || !m_mapped)
        return false;
    Display* display = m_connection.display();
    X11ErrorTrap trap(m_connection);
    // The window's storage changes with each resize and mapping; naming it anew each time is cheap.
    const Pixmap pixmap = XCompositeNameWindowPixmap(display, m_window);
    // The storage includes the border around the content.
    const QPoint border(m_borderWidth, m_borderWidth);
    const bool grabbed =
        m_grabber->grab(pixmap, area.translated(border), QRect(border, m_size), target, area.topLeft() + border);
    XFreePixmap(display, pixmap);
    return trap.succeeded() && grabbed;
}

QList<QRect> X11WindowCapture::takeDamage()
{
    processEvents();
    if (!m_exists)
        return {};
    if (m_everything) {
        m_everything = false;
        m_damage->take({});
        return {QRect(QPoint(), m_size)};
    }
    return m_damage->take(QRect(QPoint(), m_size));
}

CaptureSource::WaitResult X11WindowCapture::waitForDamage(std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        processEvents();
        if (m_exists && (m_everything || m_damage->isPending()))
            return WaitResult::Damaged;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return WaitResult::TimedOut;
        if (m_waiter.wait(m_connection, left) == X11EventWaiter::Result::Woken)
            return WaitResult::Woken;
    }
}

bool X11WindowCapture::exists()
{
    processEvents();
    return m_exists;
}

QRect X11WindowCapture::geometry()
{
    processEvents();
    if (!m_exists)
        return {};
    X11ErrorTrap trap(m_connection);
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(m_connection.display(), m_window, m_connection.root(), 0, 0, &x, &y, &child) ||
        !trap.succeededSoFar())
        return {};
    return {QPoint(x, y), m_size};
}

void X11WindowCapture::processEvents()
{
    m_connection.processEvents([this](const XEvent& event) {
        if (m_damage && m_damage->handle(event))
            return;
        if (event.xany.window != m_window)
            return;
        switch (event.type) {
        case DestroyNotify:
            m_exists = false;
            m_mapped = false;
            break;
        case UnmapNotify:
            m_mapped = false;
            break;
        case MapNotify:
            m_mapped = true;
            m_everything = true;
            break;
        case ConfigureNotify:
            if (const QSize size(event.xconfigure.width, event.xconfigure.height); size != m_size) {
                m_size = size;
                m_everything = true;
            }
            // A window manager's own notice of a move gives the border the window once asked for, not the one it
            // has inside its frame (none): only the server's notices tell the border that the storage holds.
            if (!event.xconfigure.send_event)
                m_borderWidth = event.xconfigure.border_width;
            break;
        default:
            break;
        }
    });
}

bool X11WindowCapture::readAttributes()
{
    XWindowAttributes attributes{};
    X11ErrorTrap trap(m_connection);
    if (!XGetWindowAttributes(m_connection.display(), m_window, &attributes) || !trap.succeededSoFar())
        return false;
    m_size = QSize(attributes.width, attributes.height);
    m_borderWidth = attributes.border_width;
    m_mapped = attributes.map_state == IsViewable;
    return true;
}

} // namespace platform::x11
