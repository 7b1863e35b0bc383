#pragma once

namespace test {

/// A copy of a container that shares no storage with it, for handing a lock-guarded list to another thread.
///
/// A plain copy of a Qt container shares its storage: the writer then learns from a relaxed load of the reference
/// count that the reader let go of it and appends in place, which the memory model (and the thread sanitizer)
/// counts as a race with the reader's last look at that storage.
template <typename Container>
[[nodiscard]] Container unshared(const Container& container)
{
    return Container(container.cbegin(), container.cend());
}

} // namespace test
