#include "platform/x11/X11EventWaiter.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform::x11 {

X11EventWaiter::X11EventWaiter()
    : m_wakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_wakeDescriptor < 0) {
        PlatformException error;
        error.setReason(QStringLiteral("No event descriptor for capture"));
        throw error;
    }
}

X11EventWaiter::~X11EventWaiter()
{
    close(m_wakeDescriptor);
}

X11EventWaiter::Result X11EventWaiter::wait(const X11Connection& connection, std::chrono::milliseconds limit)
{
    // Requests still in Xlib's buffer may be what the display is to answer.
    XFlush(connection.display());
    pollfd descriptors[] = {{connection.descriptor(), POLLIN, 0}, {m_wakeDescriptor, POLLIN, 0}};
    const int timeout = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INT32_MAX));
    int ready = 0;
    do
        ready = poll(descriptors, 2, timeout);
    while (ready < 0 && errno == EINTR);
    if (descriptors[1].revents != 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto ignored = read(m_wakeDescriptor, &count, sizeof count);
        return Result::Woken;
    }
    return ready > 0 ? Result::Readable : Result::TimedOut;
}

void X11EventWaiter::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = write(m_wakeDescriptor, &one, sizeof one);
}

} // namespace platform::x11
