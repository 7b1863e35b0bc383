/*
 * Checks that a lock taken twice by one thread stays closed to others after one release and opens
 * after the second.
 */
#include "base/RecursiveLock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(RecursiveLock, reachesAnotherThreadOnlyWhenReleasedAsOftenAsTaken)
{
    RecursiveLock lock;
    // Joining before the return makes the result ready to read.
    const auto anotherThreadGetsIt = [&] {
        bool got = false;
        std::thread([&] {
            got = lock.try_lock();
            if (got)
                lock.unlock();
        }).join();
        return got;
    };

    lock.lock();
    lock.lock();
    EXPECT_FALSE(anotherThreadGetsIt());
    lock.unlock();
    EXPECT_FALSE(anotherThreadGetsIt());
    lock.unlock();
    EXPECT_TRUE(anotherThreadGetsIt());
}

} // namespace
