#include "platform/x11/X11DamageTracker.h"

#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

namespace platform::x11 {

X11DamageTracker::X11DamageTracker(X11Connection& connection, XId drawable)
    : m_connection(connection)
{
    connection.requireExtension("XFIXES");
    connection.requireExtension("DAMAGE", &m_eventBase);
    Display* display = connection.display();
    int major = XFIXES_MAJOR;
    int minor = XFIXES_MINOR;
    XFixesQueryVersion(display, &major, &minor);
    major = DAMAGE_MAJOR;
    minor = DAMAGE_MINOR;
    XDamageQueryVersion(display, &major, &minor);
    m_region = XFixesCreateRegion(display, nullptr, 0);
    // One notice whenever the damage stops being empty, rather than one for every drawing.
    X11ErrorTrap trap(connection);
    m_damage = XDamageCreate(display, drawable, XDamageReportNonEmpty);
    if (!trap.succeeded())
        m_damage = 0;
}

X11DamageTracker::~X11DamageTracker()
{
    X11ErrorTrap trap(m_connection);
    if (m_damage != 0)
        XDamageDestroy(m_connection.display(), m_damage);
    XFixesDestroyRegion(m_connection.display(), m_region);
    trap.succeeded();
}

bool X11DamageTracker::handle(const XEvent& event)
{
    if (event.type != m_eventBase + XDamageNotify)
        return false;
    if (reinterpret_cast<const XDamageNotifyEvent&>(event).damage != m_damage)
        return false;
    m_pending = true;
    return true;
}

QList<QRect> X11DamageTracker::take(const QRect& limits)
{
    QList<QRect> rectangles;
    if (!m_pending || m_damage == 0)
        return rectangles;
    m_pending = false;
    Display* display = m_connection.display();
    X11ErrorTrap trap(m_connection);
    XDamageSubtract(display, m_damage, None, m_region);
    int count = 0;
    XRectangle* parts = XFixesFetchRegion(display, m_region, &count);
    if (!trap.succeededSoFar()) {
        // Whatever changed is unknown: all of it, to be safe.
        if (parts != nullptr)
            XFree(parts);
        return {limits};
    }
    if (parts == nullptr)
        return rectangles;
    rectangles.reserve(count);
    for (int i = 0; i < count; ++i)
        if (const QRect part = QRect(parts[i].x, parts[i].y, parts[i].width, parts[i].height) & limits; !part.isEmpty())
            rectangles.append(part);
    XFree(parts);
    return rectangles;
}

} // namespace platform::x11
