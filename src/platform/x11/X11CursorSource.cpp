#include "platform/x11/X11CursorSource.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace platform::x11 {

X11CursorSource::X11CursorSource()
{
    m_connection.requireExtension("XFIXES", &m_eventBase);
    Display* display = m_connection.display();
    int major = XFIXES_MAJOR;
    int minor = XFIXES_MINOR;
    XFixesQueryVersion(display, &major, &minor);
    XFixesSelectCursorInput(display, m_connection.root(), XFixesDisplayCursorNotifyMask);
    m_serial = image().serial;
}

QPoint X11CursorSource::position()
{
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    XQueryPointer(m_connection.display(), m_connection.root(), &root, &child, &x, &y, &windowX, &windowY, &buttons);
    return {x, y};
}

std::uint32_t X11CursorSource::shapeSerial()
{
    m_connection.processEvents([this](const XEvent& event) {
        if (event.type == m_eventBase + XFixesCursorNotify)
            m_serial = reinterpret_cast<const XFixesCursorNotifyEvent&>(event).cursor_serial;
    });
    return m_serial;
}

CursorImage X11CursorSource::image()
{
    CursorImage image;
    XFixesCursorImage* cursor = XFixesGetCursorImage(m_connection.display());
    if (cursor == nullptr)
        return image;
    image.serial = static_cast<std::uint32_t>(cursor->cursor_serial);
    if (cursor->name != nullptr)
        image.name = QString::fromLatin1(cursor->name);
    image.size = QSize(cursor->width, cursor->height);
    image.hotSpot = QPoint(cursor->xhot, cursor->yhot);
    // Xlib hands the 32-bit pixels over as longs, whatever the size of a long.
    const std::size_t count = std::size_t(cursor->width) * cursor->height;
    image.pixels.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        image.pixels.push_back(static_cast<std::uint32_t>(cursor->pixels[i]));
    XFree(cursor);
    return image;
}

} // namespace platform::x11
