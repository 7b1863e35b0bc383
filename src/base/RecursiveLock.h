#pragma once

#include <mutex>

/// A mutex that its holder may take again, as the date functions do when a formatter calls a getter.
///
/// The holder must unlock it as often as it locked it before another thread gets it. Meets the standard's Lockable
/// requirements, so the standard's lock holders work with it.
class RecursiveLock {
public:
    RecursiveLock() = default;
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;

    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); } // NOLINT(readability-identifier-naming): the standard's name
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
