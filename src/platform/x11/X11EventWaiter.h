#pragma once

#include "platform/x11/X11Connection.h"

#include <chrono>

namespace platform::x11 {

/// Sleeps until a connection has something to read or another thread calls `wake()`.
class X11EventWaiter {
public:
    enum class Result { Readable, Woken, TimedOut };

    X11EventWaiter();
    X11EventWaiter(const X11EventWaiter&) = delete;
    X11EventWaiter& operator=(const X11EventWaiter&) = delete;
    ~X11EventWaiter();

    /// Waits at most `limit` for the connection's socket. Call it only once every event that has arrived has been
    /// handled (`X11Connection::processEvents`), since events that Xlib has already read leave the socket quiet.
    Result wait(const X11Connection& connection, std::chrono::milliseconds limit);
    /// Ends the current wait, or the next one. Any thread.
    void wake();

private:
    int m_wakeDescriptor = -1;
};

} // namespace platform::x11
