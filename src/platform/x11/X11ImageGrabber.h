#pragma once

#include "platform/PixelTarget.h"
#include "platform/x11/X11Connection.h"

#include <QRect>

#include <memory>

namespace platform::x11 {

/// Copies rectangles of windows or pixmaps into caller's pixels, through a shared memory segment where the display
/// allows it, else through the connection. Belongs to the thread of its connection.
class X11ImageGrabber {
public:
    /// Grabs drawables with the visual and depth of `formatWindow`. With `sharedMemory` false, or when the display
    /// refuses shared memory, every pixel comes through the connection.
    X11ImageGrabber(X11Connection& connection, XId formatWindow, bool sharedMemory);
    X11ImageGrabber(const X11ImageGrabber&) = delete;
    X11ImageGrabber& operator=(const X11ImageGrabber&) = delete;
    ~X11ImageGrabber();

    /// 32 bits a pixel in the order 0x??RRGGBB, which is all that `grab` converts. Otherwise the reason, for the log.
    bool isSupportedFormat(QString* reason = nullptr) const;
    bool usesSharedMemory() const;

    /// Copies `area` of `drawable` into `target`, whose top-left word stands for `targetOrigin` in the drawable's
    /// coordinates; only the part of `area` inside `limits` and the target is read. False when the display refused.
    bool grab(XId drawable, const QRect& area, const QRect& limits, const PixelTarget& target, QPoint targetOrigin);

private:
    struct State;

    bool grabShared(XId drawable, const QRect& area, const PixelTarget& target);
    bool grabThroughConnection(XId drawable, const QRect& area, const PixelTarget& target);
    bool reserveSegment(std::size_t bytes);
    void releaseSegment();

    X11Connection& m_connection;
    std::unique_ptr<State> m_state;
};

} // namespace platform::x11
