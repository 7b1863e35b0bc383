#pragma once

#include "platform/ScreenCapture.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DamageTracker.h"
#include "platform/x11/X11EventWaiter.h"
#include "platform/x11/X11ImageGrabber.h"

namespace platform::x11 {

/// The root window, grabbed through `X11ImageGrabber`, its changes told by `X11DamageTracker`.
class X11ScreenCapture : public ScreenCapture {
public:
    /// Throws `PlatformException` when the display lacks an extension or has a pixel format that cannot be grabbed.
    explicit X11ScreenCapture(bool sharedMemory);

    QRect bounds() override;
    bool grab(const QRect& area, const PixelTarget& target) override;
    QList<QRect> takeDamage() override;
    WaitResult waitForDamage(std::chrono::milliseconds limit) override;
    void wake() override { m_waiter.wake(); }
    bool usesSharedMemory() const override { return m_grabber.usesSharedMemory(); }

private:
    void processEvents();
    void readSize();

    X11Connection m_connection;
    X11ImageGrabber m_grabber;
    X11DamageTracker m_damage;
    X11EventWaiter m_waiter;
    QSize m_size;
    // Set at the start and when the screen changes size: the next damage is the whole screen.
    bool m_everything = true;
};

} // namespace platform::x11
