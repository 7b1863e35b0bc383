#pragma once

#include <cstddef>

namespace base {

/// Hands the allocator's free memory back to the system, in every thread's arena, and returns how many kilobytes
/// the process's resident size shrank by (0 where that cannot be told). Worth it after a large structure of many
/// allocations has gone, such as a whole meeting's pictures and threads: the allocator keeps freed memory of threads
/// that have ended in their arenas, where no later thread may reuse it. Any thread; it takes the allocator's locks.
std::size_t releaseFreeMemory();

} // namespace base
