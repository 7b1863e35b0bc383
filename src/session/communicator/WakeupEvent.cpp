/*
 * An eventfd counter carries the wake-ups: `notify` adds one, `clear` reads the sum and sets it
 * back to zero, and `wait` polls for a sum above zero, so three notifications before a wait end it
 * once.
 */
#include "session/communicator/WakeupEvent.h"

#include "base/Exception.h"
#include "base/SocketSystem.h"

#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace session::communicator {

WakeupEvent::WakeupEvent()
    : m_descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (m_descriptor < 0)
        throw SocketException();
}

WakeupEvent::~WakeupEvent()
{
    ::close(m_descriptor);
}

void WakeupEvent::notify()
{
    const std::uint64_t one = 1;
    // Only a counter at its maximum refuses, and that one wakes the waiter already.
    [[maybe_unused]] const ssize_t written = ::write(m_descriptor, &one, sizeof one);
}

void WakeupEvent::clear()
{
    std::uint64_t count = 0;
    // With nothing notified this fails at once instead of blocking, because the descriptor is
    // non-blocking.
    [[maybe_unused]] const ssize_t read = ::read(m_descriptor, &count, sizeof count);
}

bool WakeupEvent::wait(int ms)
{
    pollfd entry{m_descriptor, POLLIN, 0};
    if (SocketSystem::poll(&entry, 1, ms) <= 0)
        return false;
    clear();
    return true;
}

} // namespace session::communicator
