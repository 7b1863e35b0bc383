#pragma once

#include "platform/CursorSource.h"
#include "platform/x11/X11Connection.h"

namespace platform::x11 {

/// The pointer through the XFIXES extension, which tells of every change of shape.
class X11CursorSource : public CursorSource {
public:
    /// Throws `PlatformException` when the display lacks XFIXES.
    X11CursorSource();

    QPoint position() override;
    std::uint32_t shapeSerial() override;
    CursorImage image() override;

private:
    X11Connection m_connection;
    int m_eventBase = 0;
    std::uint32_t m_serial = 0;
};

} // namespace platform::x11
