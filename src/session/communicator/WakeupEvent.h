#pragma once

namespace session::communicator {

/// Wakes a thread that waits in poll(): any thread may `notify`, and the waiting thread adds `descriptor()` to its
/// poll set for reading and `clear`s it when it reports. Notifications made before the wait are not lost; several of
/// them wake once.
class WakeupEvent {
public:
    /// Throws `SocketException` when the system has no descriptor left.
    WakeupEvent();
    WakeupEvent(const WakeupEvent&) = delete;
    WakeupEvent& operator=(const WakeupEvent&) = delete;
    ~WakeupEvent();

    int descriptor() const { return m_descriptor; }
    void notify();
    /// Forgets the notifications so far; called by the thread that waits.
    void clear();
    /// Waits up to `ms` (-1 without limit) for a notification and clears it. True when one came.
    bool wait(int ms);

private:
    int m_descriptor = -1;
};

} // namespace session::communicator
