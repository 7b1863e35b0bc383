#include "platform/x11/X11Connection.h"

#include "platform/Platform.h"

#include <QtDebug>

#include <algorithm>
#include <mutex>
#include <vector>

#include <X11/Xlib.h>

namespace platform::x11 {
namespace {

// Xlib has one error handler for the whole process, shared with Qt. Ours keeps the failures of our own connections
// and passes those of anyone else's to the handler it replaced.
std::mutex g_registryMutex;
std::vector<X11Connection*> g_connections;
XErrorHandler g_previousHandler = nullptr;

int handleError(Display* display, XErrorEvent* event)
{
    X11Connection* connection = nullptr;
    XErrorHandler previous = nullptr;
    {
        const std::lock_guard lock(g_registryMutex);
        const auto found = std::find_if(g_connections.begin(), g_connections.end(),
                                        [display](const X11Connection* each) { return each->display() == display; });
        if (found != g_connections.end())
            connection = *found;
        previous = g_previousHandler;
    }
    if (connection == nullptr)
        return previous != nullptr ? previous(display, event) : 0;
    connection->recordError({event->error_code, event->request_code, event->minor_code, event->serial});
    return 0;
}

void installErrorHandler()
{
    const std::lock_guard lock(g_registryMutex);
    const XErrorHandler previous = XSetErrorHandler(handleError);
    if (previous != handleError)
        g_previousHandler = previous;
}

} // namespace

X11Connection::X11Connection()
{
    installErrorHandler();
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr) {
        PlatformException error;
        error.setReason(QStringLiteral("Cannot open the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY")));
        throw error;
    }
    m_screen = DefaultScreen(m_display);
    m_root = RootWindow(m_display, m_screen);
    const std::lock_guard lock(g_registryMutex);
    g_connections.push_back(this);
}

X11Connection::~X11Connection()
{
    // Failures still on their way belong to this connection, not to whoever handled errors before us.
    XSync(m_display, False);
    {
        const std::lock_guard lock(g_registryMutex);
        std::erase(g_connections, this);
    }
    XCloseDisplay(m_display);
}

int X11Connection::descriptor() const
{
    return ConnectionNumber(m_display);
}

XId X11Connection::atom(const char* name)
{
    const QByteArray key(name);
    const auto found = m_atoms.constFind(key);
    if (found != m_atoms.constEnd())
        return *found;
    const XId atom = XInternAtom(m_display, name, False);
    m_atoms.insert(key, atom);
    return atom;
}

bool X11Connection::hasExtension(const char* name, int* eventBase) const
{
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(m_display, name, &opcode, &firstEvent, &firstError))
        return false;
    if (eventBase != nullptr)
        *eventBase = firstEvent;
    return true;
}

void X11Connection::requireExtension(const char* name, int* eventBase) const
{
    if (hasExtension(name, eventBase))
        return;
    PlatformException error;
    error.setReason(QStringLiteral("The X display lacks the %1 extension").arg(QLatin1StringView(name)));
    throw error;
}

void X11Connection::processEvents(const std::function<void(const _XEvent&)>& handler)
{
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        handler(event);
    }
}

std::optional<X11Connection::Error> X11Connection::takeError()
{
    return std::exchange(m_lastError, std::nullopt);
}

void X11Connection::recordError(const Error& error)
{
    m_lastError = error;
    if (m_traps == 0)
        qWarning("An X request (%d.%d) failed unexpectedly with error %d", error.request, error.minorRequest,
                 error.code);
}

} // namespace platform::x11
