/*
 * Checks that StaticAllocator builds its object on the first get(), once even when several threads
 * race for it, and that its destructor destroys the object only when it was built and the mode is
 * Destroy. Both tests judge this by the static counters in Counted, which they reset themselves.
 */
#include "base/StaticAllocator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <thread>
#include <vector>

namespace {

struct Counted {
    static inline std::atomic<int> built = 0;
    static inline std::atomic<int> destroyed = 0;

    Counted() { ++built; }
    ~Counted() { ++destroyed; }
    int value = 42;
};

using Holder = StaticAllocator<Counted>;

TEST(StaticAllocator, buildsTheObjectOnceForConcurrentFirstCallers)
{
    Counted::built = 0;
    Holder holder(Holder::AtExit::Keep);
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    threads.reserve(seen.size());
    // Each thread writes to its own element, so the vector needs no lock.
    for (Counted*& object : seen)
        threads.emplace_back([&] { object = &holder.get(); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(Counted::built, 1);
    for (Counted* object : seen)
        EXPECT_EQ(object, &holder.get());
}

TEST(StaticAllocator, destroysAtExitOnlyWhatItBuiltAndWasNotToKeep)
{
    struct Case {
        Holder::AtExit atExit;
        bool used;
        int destroyed;
    };
    const Case cases[] = {
        {Holder::AtExit::Destroy, true, 1},
        {Holder::AtExit::Destroy, false, 0},
        {Holder::AtExit::Keep, true, 0},
    };
    for (const Case& c : cases) {
        Counted::destroyed = 0;
        // Raw storage lets the test call the destructor by hand, as would happen at exit, while
        // the bytes stay valid for reading the kept object afterwards.
        alignas(Holder) std::byte storage[sizeof(Holder)];
        auto* const holder = new (storage) Holder(c.atExit);
        Counted* const object = c.used ? &holder->get() : nullptr;
        holder->~Holder();
        EXPECT_EQ(Counted::destroyed, c.destroyed);
        if (c.atExit == Holder::AtExit::Keep) {
            EXPECT_EQ(object->value, 42) << "a kept object outlives its holder";
        }
    }
}

} // namespace
