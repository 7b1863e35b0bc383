#pragma once

#include <mutex>
#include <utility>

namespace session {

/// A value that several threads read and write, such as a text of the running session: each access copies it under
/// a lock of its own, held only for the copy. A read, decide and write sequence is not atomic.
template <typename T>
class LockedValue {
public:
    LockedValue() = default;
    explicit LockedValue(T value)
        : m_value(std::move(value))
    {
    }
    LockedValue(const LockedValue&) = delete;
    LockedValue& operator=(const LockedValue&) = delete;

    T get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }
    void set(T value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }
    /// Changes the value under the lock; `change` must not call back into this object. It works on a copy that
    /// then replaces the value, so that data a reader still shares is never changed in place.
    template <typename Change>
    void update(Change&& change)
    {
        const std::lock_guard lock(m_mutex);
        T changed = m_value;
        change(changed);
        m_value = std::move(changed);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

} // namespace session
