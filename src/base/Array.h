#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

/// A growable array that owns its elements by value.
///
/// The storage holds `capacity()` elements, of which the first `count()` are in use. Slots past the count keep what
/// they last held, so refilling an array after emptying it reuses the elements' own buffers. Growing takes the
/// growth step on top of what is needed, and at least half the current capacity, so filling an array one element at
/// a time stays linear. Pointer elements are never deleted: their holder owns what they point to.
///
/// Not thread-safe: a holder that shares an array between threads guards it with a lock of its own.
template <typename T, typename Index = int>
class Array {
public:
    using value_type = T;

    Array() = default;
    explicit Array(Index growthStep)
        : m_growthStep(growthStep)
    {
    }
    Array(const T* values, Index n) { copy(0, values, n); }
    Array(std::initializer_list<T> values) { copy(0, values.begin(), static_cast<Index>(values.size())); }

    Array(const Array& other)
        : m_growthStep(other.m_growthStep)
    {
        *this = other;
    }
    Array(Array&& other) noexcept { swap(other); }
    ~Array() = default;

    /// Copies the elements in use; keeps this array's growth step and, where it is large enough, its storage.
    Array& operator=(const Array& source)
    {
        if (this == &source)
            return *this;
        if (source.m_count > 0) {
            ensureCapacity(source.m_count);
            std::copy_n(source.m_storage.begin(), source.m_count, m_storage.begin());
        }
        m_count = source.m_count;
        return *this;
    }
    Array& operator=(Array&& other) noexcept
    {
        Array moved(std::move(other));
        swap(moved);
        return *this;
    }

    void swap(Array& other) noexcept
    {
        m_storage.swap(other.m_storage);
        std::swap(m_count, other.m_count);
        std::swap(m_growthStep, other.m_growthStep);
    }

    T* items() { return m_storage.data(); }
    const T* items() const { return m_storage.data(); }
    Index count() const { return m_count; }
    Index capacity() const { return static_cast<Index>(m_storage.size()); }
    Index growthStep() const { return m_growthStep; }
    void setGrowthStep(Index step) { m_growthStep = step; }
    bool isEmpty() const { return m_count == 0; }

    T& operator[](Index index) { return m_storage[static_cast<std::size_t>(index)]; }
    const T& operator[](Index index) const { return m_storage[static_cast<std::size_t>(index)]; }

    T* begin() { return items(); }
    T* end() { return items() + m_count; }
    const T* begin() const { return items(); }
    const T* end() const { return items() + m_count; }

    bool operator==(const Array& other) const
    {
        return m_count == other.m_count && std::equal(begin(), end(), other.begin());
    }

    /// Sets the number of elements in use, growing the storage when needed. New slots hold what the storage held.
    void setCount(Index n)
    {
        ensureCapacity(n);
        m_count = std::max<Index>(n, 0);
    }

    /// Makes sure that at least `n` elements fit without another allocation.
    void ensureCapacity(Index n)
    {
        if (capacity() < n)
            reallocate(std::max<Index>(n + m_growthStep, capacity() + capacity() / 2));
    }

    /// Resizes the storage to exactly `n` elements, keeping the first ones; 0 frees it.
    void reallocate(Index n)
    {
        if (n <= 0) {
            freeAllMemory();
            return;
        }
        std::vector<T> storage(static_cast<std::size_t>(n));
        const Index kept = std::min(n, m_count);
        std::move(m_storage.begin(), m_storage.begin() + kept, storage.begin());
        m_storage.swap(storage);
        m_count = kept;
    }

    void append(const T& value)
    {
        if (capacity() < m_count + 1) {
            // `value` may live in the storage that is about to move, so the copy is needed.
            const T copyOfValue = value; // NOLINT(performance-unnecessary-copy-initialization)
            ensureCapacity(m_count + 1);
            m_storage[static_cast<std::size_t>(m_count++)] = copyOfValue;
            return;
        }
        T& slot = m_storage[static_cast<std::size_t>(m_count++)];
        if (&slot != &value)
            slot = value;
    }

    void append(const T* values, Index n) { copy(m_count, values, n); }

    /// Writes `n` values at `index`, raising the count when they reach past it. Overlapping sources are allowed.
    void copy(Index index, const T* values, Index n)
    {
        if (values == nullptr || n <= 0)
            return;
        const Source source(*this, values, n);
        if (m_count < index + n) {
            ensureCapacity(index + n);
            m_count = index + n;
        }
        std::copy_n(source.values, n, items() + index);
    }

    /// Inserts `n` values before `index`; the elements from `index` on move up. Overlapping sources are allowed.
    void insert(Index index, const T* values, Index n)
    {
        if (values == nullptr || n <= 0)
            return;
        const Source source(*this, values, n);
        const Index oldCount = m_count;
        const Index newCount = std::max(m_count, index) + n;
        ensureCapacity(newCount);
        m_count = newCount;
        if (index < oldCount)
            std::move_backward(items() + index, items() + oldCount, items() + oldCount + n);
        std::copy_n(source.values, n, items() + index);
    }

    /// Removes `n` elements at `index`; the range must lie inside the elements in use. The storage stays.
    void remove(Index index, Index n)
    {
        if (n <= 0)
            return;
        std::move(items() + index + n, items() + m_count, items() + index);
        m_count -= n;
    }

    void clear() { m_count = 0; }

    /// Destroys every element and frees the storage.
    void freeAllMemory()
    {
        std::vector<T>().swap(m_storage);
        m_count = 0;
    }

private:
    /// The values to copy, taken aside first when they lie inside this array's own storage.
    struct Source {
        Source(const Array& array, const T* from, Index n)
            : values(from)
        {
            const T* first = array.m_storage.data();
            const T* last = first + array.m_storage.size();
            if (std::greater_equal<const T*>()(from, first) && std::less<const T*>()(from, last)) {
                held.assign(from, from + n);
                values = held.data();
            }
        }
        const T* values;
        std::vector<T> held;
    };

    std::vector<T> m_storage;
    Index m_count = 0;
    Index m_growthStep = 0;
};

/// The program's byte buffer.
using ByteArray = Array<unsigned char, int>;
