/*
 * Runs jobs on small pools and checks that items are processed once each, that a throwing item
 * does not stop the others, and that a scope left early still ends its job. A job goes from begin
 * through awaitItem to finish; run serves where the caller waits for no single item.
 */
#include "session/codec/WorkerPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(WorkerPool, ProcessesEveryItemOnceAndHandsThemOutInOrder)
{
    WorkerPool pool(3);
    ASSERT_EQ(pool.threads(), 3);
    // 1000 is no multiple of 7 (142 x 7 = 994), so the second pass has 6 items left over.
    for (const int grain : {1, 7}) {
        std::vector<int> done(1000, 0);
        // Plain ints are enough: each item has its own slot, and the caller reads a slot only
        // after awaitItem has returned for it.
        auto process = [&](int, int item) { ++done[static_cast<std::size_t>(item)]; };
        pool.begin(static_cast<int>(done.size()), grain, process);
        for (int item = 0; item < static_cast<int>(done.size()); ++item) {
            pool.awaitItem(item);
            ASSERT_EQ(done[static_cast<std::size_t>(item)], 1) << item;
        }
        pool.finish();
        EXPECT_THAT(done, testing::Each(1));
    }
}

TEST(WorkerPool, PassesOnAFailureAndStaysUsable)
{
    WorkerPool pool(2);
    auto failing = [](int, int item) {
        if (item == 17)
            throw std::runtime_error("item 17");
    };
    pool.begin(100, 1, failing);
    // Item 17 throws, yet the wait for item 99 must still return; the exception comes out of
    // finish.
    pool.awaitItem(99);
    EXPECT_THROW(pool.finish(), std::runtime_error);

    std::atomic<int> count = 0;
    auto counting = [&](int, int) { ++count; };
    pool.run(500, 3, counting);
    EXPECT_EQ(count, 500);
}

TEST(WorkerPool, FinishOnExitEndsTheJobWhenTheScopeIsLeftByAnException)
{
    WorkerPool pool(2);
    std::atomic<int> count = 0;
    auto counting = [&](int, int item) {
        ++count;
        if (item == 3)
            throw std::runtime_error("item 3");
    };
    try {
        pool.begin(400, 1, counting);
        // Made after begin, so unwinding from the throw below ends a job that has started.
        const WorkerPool::FinishOnExit finish(&pool);
        pool.awaitItem(0);
        throw std::logic_error("the caller gives up");
    } catch (const std::logic_error&) {
    }
    // Every item ran before the scope was left, and the item's failure went with the job.
    EXPECT_EQ(count, 400);
    auto quiet = [&](int, int) { ++count; };
    pool.run(10, 1, quiet);
    EXPECT_EQ(count, 410);
    const WorkerPool::FinishOnExit nothing(nullptr);
}
