#include "platform/x11/X11MonitorList.h"

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform::x11 {
namespace {

// Monitors as one list came with RandR 1.5.
constexpr int kMonitorListMinor = 5;

} // namespace

X11MonitorList::X11MonitorList()
{
    int major = 0;
    int minor = 0;
    m_randr =
        m_connection.hasExtension("RANDR") && XRRQueryVersion(m_connection.display(), &major, &minor) && major == 1;
    m_randrMinor = minor;
}

QList<Monitor> X11MonitorList::monitors()
{
    QList<Monitor> list;
    if (m_randr)
        list = m_randrMinor >= kMonitorListMinor ? fromMonitorList() : fromOutputs();
    if (list.isEmpty())
        list.append({QStringLiteral("screen"), screenRectangle(), true});
    std::stable_sort(list.begin(), list.end(), [](const Monitor& a, const Monitor& b) {
        return a.geometry.x() != b.geometry.x() ? a.geometry.x() < b.geometry.x() : a.geometry.y() < b.geometry.y();
    });
    if (std::none_of(list.begin(), list.end(), [](const Monitor& each) { return each.primary; }))
        list.front().primary = true;
    return list;
}

QList<Monitor> X11MonitorList::fromMonitorList()
{
    Display* display = m_connection.display();
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, m_connection.root(), True, &count);
    QList<Monitor> list;
    bool primaryTaken = false;
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& monitor = monitors[i];
        char* name = monitor.name != None ? XGetAtomName(display, monitor.name) : nullptr;
        list.append({QString::fromLatin1(name), QRect(monitor.x, monitor.y, monitor.width, monitor.height),
                     monitor.primary != 0 && !primaryTaken});
        primaryTaken = primaryTaken || monitor.primary != 0;
        if (name != nullptr)
            XFree(name);
    }
    if (monitors != nullptr)
        XRRFreeMonitors(monitors);
    return list;
}

QList<Monitor> X11MonitorList::fromOutputs()
{
    Display* display = m_connection.display();
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, m_connection.root());
    if (resources == nullptr)
        return {};
    const RROutput primary = XRRGetOutputPrimary(display, m_connection.root());
    QList<Monitor> list;
    for (int i = 0; i < resources->noutput; ++i) {
        XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
        if (output == nullptr)
            continue;
        if (output->connection == RR_Connected && output->crtc != None) {
            if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, output->crtc)) {
                list.append({QString::fromLatin1(output->name, output->nameLen),
                             QRect(crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)),
                             resources->outputs[i] == primary});
                XRRFreeCrtcInfo(crtc);
            }
        }
        XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(resources);
    return list;
}

QRect X11MonitorList::screenRectangle()
{
    // The size now, which may differ from the one the connection was opened with.
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_connection.display(), m_connection.root(), &attributes);
    return {0, 0, attributes.width, attributes.height};
}

} // namespace platform::x11
