#include "platform/x11/X11WindowCapture.h"

#include "platform/Platform.h"
#include "platform/x11/X11ErrorTrap.h"

#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xcomposite.h>

namespace platform::x11 {

namespace {

/// In 32-bit units, as the window list reads titles: a bound on what a misbehaving client can make us read.
constexpr long kTitleLength = 4096;

/// A text property of the window with its type; empty when the window lacks it or is gone.
std::pair<QByteArray, Atom> textProperty(X11Connection& connection, WId window, Atom name, Atom type)
{
    X11ErrorTrap trap(connection);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(connection.display(), window, name, 0, kTitleLength, False, type, &actualType,
                                          &format, &count, &after, &data);
    std::pair<QByteArray, Atom> result;
    if (status == Success && trap.succeededSoFar() && data != nullptr && format == 8)
        result = {QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count)), actualType};
    if (data != nullptr)
        XFree(data);
    return result;
}

} // namespace

X11WindowCapture::X11WindowCapture(WId window, bool sharedMemory)
    : m_window(window)
{
    m_connection.requireExtension("Composite");
    Display* display = m_connection.display();
    int major = 0;
    int minor = 4;
    XCompositeQueryVersion(display, &major, &minor);
    m_exists = readAttributes();
    m_netWmName = m_connection.atom("_NET_WM_NAME");
    m_utf8 = m_connection.atom("UTF8_STRING");
    m_grabber = std::make_unique<X11ImageGrabber>(m_connection, window, sharedMemory);
    if (!m_exists)
        return;
    if (QString reason; !m_grabber->isSupportedFormat(&reason)) {
        PlatformException error;
        error.setReason(QStringLiteral("The window's pixel format cannot be captured: %1").arg(reason));
        throw error;
    }
    X11ErrorTrap trap(m_connection);
    // Events tell of moves, resizes, mapping and the window's end, and of new titles.
    XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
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
        if (std::exchange(m_titleChanged, false))
            return WaitResult::Woken;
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

QString X11WindowCapture::title()
{
    processEvents();
    m_titleChanged = false;
    if (!m_exists)
        return {};
    if (std::exchange(m_titleStale, false))
        m_title = readTitle();
    return m_title;
}

QString X11WindowCapture::readTitle()
{
    // The window manager's name in UTF-8 first; the old name may be in Latin-1, UTF-8 or compound text, the last
    // read as Latin-1, which is right for the Latin-1 characters it holds.
    if (const auto [name, type] = textProperty(m_connection, m_window, m_netWmName, m_utf8); type == m_utf8)
        return QString::fromUtf8(name);
    const auto [name, type] = textProperty(m_connection, m_window, XA_WM_NAME, AnyPropertyType);
    return type == m_utf8 ? QString::fromUtf8(name) : QString::fromLatin1(name);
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
        case PropertyNotify:
            if (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == m_netWmName) {
                m_titleStale = true;
                m_titleChanged = true;
            }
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
