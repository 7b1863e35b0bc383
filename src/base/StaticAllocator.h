#pragma once

#include <cstddef>
#include <mutex>
#include <new>

/// Holds one process-wide object of type `T`, built in place by the first `get()` from any thread.
///
/// Declare a holder `constinit` at namespace scope: it is then ready before any static object is built, so no
/// static object depends on another file's initialisation order to reach the held one. At program exit the holder
/// destroys the object, unless it was made with `AtExit::Keep`: keep what threads may still use while the process
/// ends (they can run past the static destructors), and it stays reachable, so leak checkers do not count it.
/// `get()` after a `Destroy` holder's destructor has run is not allowed.
template <typename T>
class StaticAllocator {
public:
    enum class AtExit { Destroy, Keep };

    explicit constexpr StaticAllocator(AtExit atExit) noexcept
        : m_atExit(atExit)
    {
    }
    StaticAllocator(const StaticAllocator&) = delete;
    StaticAllocator& operator=(const StaticAllocator&) = delete;

    ~StaticAllocator()
    {
        if (m_atExit == AtExit::Destroy && m_object != nullptr)
            m_object->~T();
    }

    /// The object; the first call builds it, and concurrent first calls wait for that one.
    T& get()
    {
        std::call_once(m_built, [this] { m_object = ::new (static_cast<void*>(m_storage)) T(); });
        return *m_object;
    }

private:
    std::once_flag m_built;
    T* m_object = nullptr; // into m_storage once built
    AtExit m_atExit;
    alignas(T) std::byte m_storage[sizeof(T)]{};
};
