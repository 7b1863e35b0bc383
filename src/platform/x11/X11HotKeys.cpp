#include "platform/x11/X11HotKeys.h"

#include "platform/x11/X11ErrorTrap.h"

#include <QSocketNotifier>

#include <array>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform::x11 {
namespace {

struct Combination {
    HotKeys::Key key;
    KeySym keysym;
};
constexpr std::array kCombinations{
    Combination{HotKeys::Key::ControlEscape, XK_Escape},
    Combination{HotKeys::Key::ControlF12, XK_F12},
};

} // namespace

X11HotKeys::X11HotKeys()
    : m_notifier(new QSocketNotifier(m_connection.descriptor(), QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &X11HotKeys::processEvents);
}

X11HotKeys::~X11HotKeys()
{
    ungrabAll();
}

bool X11HotKeys::setEnabled(bool on)
{
    if (on == isEnabled())
        return true;
    if (!on) {
        ungrabAll();
        return true;
    }
    Display* display = m_connection.display();
    // A grab matches the modifiers exactly, so the locks that may be on need grabs of their own.
    const unsigned int numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    const std::array<unsigned int, 4> locks{0, LockMask, numLock, LockMask | numLock};
    X11ErrorTrap trap(m_connection);
    for (const Combination& combination : kCombinations) {
        const unsigned int keycode = XKeysymToKeycode(display, combination.keysym);
        if (keycode == 0)
            continue;
        for (const unsigned int lock : locks) {
            const unsigned int modifiers = ControlMask | lock;
            XGrabKey(display, static_cast<int>(keycode), modifiers, m_connection.root(), False, GrabModeAsync,
                     GrabModeAsync);
            m_grabs.append({combination.key, keycode, modifiers});
        }
    }
    if (!trap.succeeded()) {
        // Another program holds a combination.
        ungrabAll();
        return false;
    }
    processEvents();
    return true;
}

void X11HotKeys::processEvents()
{
    m_connection.processEvents([this](const XEvent& event) {
        // Only grabbed keys reach this connection, and the keys pressed while a grabbed one is held.
        if (event.type != KeyPress || (event.xkey.state & ControlMask) == 0)
            return;
        for (const Grab& grab : std::as_const(m_grabs))
            if (grab.keycode == event.xkey.keycode) {
                emit pressed(grab.key);
                return;
            }
    });
}

void X11HotKeys::ungrabAll()
{
    X11ErrorTrap trap(m_connection);
    for (const Grab& grab : std::as_const(m_grabs))
        XUngrabKey(m_connection.display(), static_cast<int>(grab.keycode), grab.modifiers, m_connection.root());
    m_grabs.clear();
    trap.succeeded();
}

} // namespace platform::x11
