#include "platform/x11/X11ScreenCapture.h"

#include "platform/Platform.h"

#include <X11/Xlib.h>

namespace platform::x11 {

X11ScreenCapture::X11ScreenCapture(bool sharedMemory)
    : m_grabber(m_connection, m_connection.root(), sharedMemory)
    , m_damage(m_connection, m_connection.root())
{
    if (QString reason; !m_grabber.isSupportedFormat(&reason)) {
        PlatformException error;
        error.setReason(QStringLiteral("The screen's pixel format cannot be captured: %1").arg(reason));
        throw error;
    }
    // A change of the screen's size comes as a configure event of the root window.
    XSelectInput(m_connection.display(), m_connection.root(), StructureNotifyMask);
    readSize();
}

QRect X11ScreenCapture::bounds()
{
    processEvents();
    return {QPoint(), m_size};
}

bool X11ScreenCapture::grab(const QRect& area, const PixelTarget& target)
{
    return m_grabber.grab(m_connection.root(), area, bounds(), target, area.topLeft());
}

QList<QRect> X11ScreenCapture::takeDamage()
{
    processEvents();
    if (m_everything) {
        m_everything = false;
        m_damage.take({});
        return {QRect(QPoint(), m_size)};
    }
    return m_damage.take(QRect(QPoint(), m_size));
}

CaptureSource::WaitResult X11ScreenCapture::waitForDamage(std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        processEvents();
        if (m_everything || m_damage.isPending())
            return WaitResult::Damaged;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return WaitResult::TimedOut;
        if (const auto result = m_waiter.wait(m_connection, left); result == X11EventWaiter::Result::Woken)
            return WaitResult::Woken;
    }
}

void X11ScreenCapture::processEvents()
{
    m_connection.processEvents([this](const XEvent& event) {
        if (m_damage.handle(event))
            return;
        if (event.type == ConfigureNotify && event.xconfigure.window == m_connection.root() &&
            QSize(event.xconfigure.width, event.xconfigure.height) != m_size) {
            m_size = QSize(event.xconfigure.width, event.xconfigure.height);
            m_everything = true;
        }
    });
}

void X11ScreenCapture::readSize()
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_connection.display(), m_connection.root(), &attributes);
    m_size = QSize(attributes.width, attributes.height);
}

} // namespace platform::x11
