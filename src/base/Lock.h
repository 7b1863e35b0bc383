#pragma once

#include <mutex>

/// A plain mutex for the foundation's few pieces of process-wide state (the thread registry, the resolver).
///
/// Not recursive: a thread must not take a `Lock` it already holds. Meets the standard's Lockable requirements, so
/// `std::lock_guard<Lock>` and `std::unique_lock<Lock>` hold it. Code above the foundation uses Qt's mutexes instead.
class Lock {
public:
    Lock() = default;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); } // NOLINT(readability-identifier-naming): the standard's name
    void unlock() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};
