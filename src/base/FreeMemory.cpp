/*
 * Trims the allocator's heaps and measures the effect by reading the process's resident size
 * before and after.
 */
#include "base/FreeMemory.h"

#include <fstream>
#include <string>

#include <malloc.h>

namespace base {

namespace {

std::size_t residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is six characters long; stoul skips the blanks after it and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoul(line.substr(6));
    }
    return 0;
}

} // namespace

std::size_t releaseFreeMemory()
{
    const std::size_t before = residentKilobytes();
    ::malloc_trim(0);
    const std::size_t after = residentKilobytes();
    // Other threads may allocate meanwhile, and the unsigned difference would then wrap around.
    return before > after ? before - after : 0;
}

} // namespace base
