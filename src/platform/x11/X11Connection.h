#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// Xlib's own names, declared here so that this header needs no X header.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)
union _XEvent;    // NOLINT(bugprone-reserved-identifier)

namespace platform::x11 {

/// A resource id of the X protocol: a window, pixmap, atom and so on.
using XId = unsigned long;

/// One connection to the X display named in DISPLAY, closed with the object.
///
/// The connection belongs to one thread at a time. Requests that fail do not end the program: the process-wide error
/// handler records the failure on its connection, where an `X11ErrorTrap` finds it, and logs failures that no trap
/// expects.
class X11Connection {
public:
    /// A failed request, as the display reported it.
    struct Error {
        int code = 0;
        int request = 0;
        int minorRequest = 0;
        unsigned long serial = 0;
    };

    /// Throws `PlatformException` when the display cannot be reached.
    X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;
    ~X11Connection();

    _XDisplay* display() const { return m_display; }
    XId root() const { return m_root; }
    int screen() const { return m_screen; }
    /// The connection's socket, readable when the display has sent something.
    int descriptor() const;

    /// The atom of `name`, interned on first use.
    XId atom(const char* name);
    /// Whether the display offers the extension. Its first event number goes to `eventBase` when given.
    bool hasExtension(const char* name, int* eventBase = nullptr) const;
    /// Throws `PlatformException` naming the extension when the display lacks it.
    void requireExtension(const char* name, int* eventBase = nullptr) const;

    /// Hands every event that has arrived to `handler`, without waiting for more.
    void processEvents(const std::function<void(const _XEvent&)>& handler);

    /// The last failure reported on this connection, and forgets it.
    std::optional<Error> takeError();

    /// For the error handler. Logs failures that no trap expects.
    void recordError(const Error& error);
    /// For `X11ErrorTrap`: how many traps are set.
    void addTrap(int count) { m_traps += count; }

private:
    _XDisplay* m_display = nullptr;
    XId m_root = 0;
    int m_screen = 0;
    QHash<QByteArray, XId> m_atoms;
    std::optional<Error> m_lastError;
    int m_traps = 0;
};

} // namespace platform::x11
