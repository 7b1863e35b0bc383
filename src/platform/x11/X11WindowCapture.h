#pragma once

#include "platform/WindowCapture.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DamageTracker.h"
#include "platform/x11/X11EventWaiter.h"
#include "platform/x11/X11ImageGrabber.h"

#include <memory>

namespace platform::x11 {

/// One window, kept in off-screen storage by the Composite extension so that its content can be read where other
/// windows cover it. The display keeps drawing it on the screen as before.
class X11WindowCapture : public WindowCapture {
public:
    /// Throws `PlatformException` when the display lacks the Composite, DAMAGE or XFIXES extension.
    X11WindowCapture(WId window, bool sharedMemory);
    ~X11WindowCapture() override;

    QRect bounds() override;
    bool grab(const QRect& area, const PixelTarget& target) override;
    QList<QRect> takeDamage() override;
    WaitResult waitForDamage(std::chrono::milliseconds limit) override;
    void wake() override { m_waiter.wake(); }
    WId window() const override { return m_window; }
    bool exists() override;
    QRect geometry() override;
    QString title() override;

private:
    void processEvents();
    bool readAttributes();
    QString readTitle();

    X11Connection m_connection;
    WId m_window = 0;
    bool m_exists = false;
    bool m_mapped = false;
    QSize m_size;
    int m_borderWidth = 0;
    std::unique_ptr<X11ImageGrabber> m_grabber;
    std::unique_ptr<X11DamageTracker> m_damage;
    X11EventWaiter m_waiter;
    bool m_everything = true;
    XId m_netWmName = 0;
    XId m_utf8 = 0;
    QString m_title;
    /// The title has not been read since the display reported a change of it.
    bool m_titleStale = true;
    /// A change of the title that no `waitForDamage` has ended on yet.
    bool m_titleChanged = false;
};

} // namespace platform::x11
