/*
 * Drives Thread through starting, pausing, interrupting, stopping, restarting and deletion, and
 * checks how it treats threads that it did not create. WorkThread runs a given function and is
 * owned by the test, while SelfDeletingThread frees itself. Tests wait for a state with
 * waitForState() before they interrupt, since an interrupt sent too early stays pending and takes
 * another path. Results written by a thread are read after stop(true) or a join, when that thread
 * is done with them.
 */
#include "base/Thread.h"

#include "base/Exception.h"
#include "base/LogGroup.h"
#include "support/Wait.h"

#include <QThread>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// Longer than any test waits for: a pause this long that is not ended early fails its test.
const unsigned long long kLongPause = std::chrono::milliseconds(test::kPatience).count();

/// Runs a given function as its work. Its owner deletes it; the destructor stops it first, as subclasses must.
class WorkThread : public Thread {
public:
    explicit WorkThread(std::function<void()> work)
        : m_work(std::move(work))
    {
    }
    // Stopping here and not in the base destructor matters: by then m_work would be gone and the
    // run() override no longer in effect, while the thread might still be using them.
    ~WorkThread() override { stop(true); }

protected:
    void run() override { m_work(); }
    bool autoDelete() override { return false; }

private:
    std::function<void()> m_work;
};

/// Polls its stop flag as the program's loop threads do, and deletes itself when it ends. Its destructor tells on
/// which thread it ran.
class SelfDeletingThread : public Thread {
public:
    explicit SelfDeletingThread(std::promise<std::thread::id>& deletedOn)
        : m_deletedOn(deletedOn)
    {
    }
    // The promise is held by reference, so it must outlive this object, whose deletion happens at
    // a time the test does not choose.
    ~SelfDeletingThread() override { m_deletedOn.set_value(std::this_thread::get_id()); }

protected:
    void run() override
    {
        while (!isStopRequested())
            Thread::sleep(1);
    }
    bool autoDelete() override { return true; }

private:
    std::promise<std::thread::id>& m_deletedOn;
};

void pollUntilStopped()
{
    while (!Thread::getCurrentThread()->isStopRequested())
        Thread::sleep(1);
}

bool waitForState(const Thread& thread, Thread::State state)
{
    return test::waitUntil([&] { return thread.getState() == state; });
}

/// Collects the error lines logged while it exists, from any thread, without their level and line end.
class CapturedErrors {
public:
    CapturedErrors() { LogGroup::Instance()->add(m_sink); }
    ~CapturedErrors() { LogGroup::Instance()->remove(m_sink); }

    std::vector<std::string> take() { return m_sink->take(); }

private:
    class Sink : public Log {
    public:
        Sink()
        {
            // Without time stamps the lines can be compared word for word.
            setTimeStamped(false);
            setEnabled(true);
        }
        std::vector<std::string> take()
        {
            const std::lock_guard lock(m_mutex);
            // Hands the lines over and leaves the list empty, so the next call returns only what
            // was logged since.
            return std::exchange(m_lines, {});
        }

    protected:
        void writeEvent(Level level, const QString& line, const QDateTime&) override
        {
            if (level != Log::Error)
                return;
            // Lines arrive on the thread that logs them while the test may be taking them on
            // another.
            const std::lock_guard lock(m_mutex);
            m_lines.push_back(line.trimmed().toStdString());
        }

    private:
        std::mutex m_mutex;
        std::vector<std::string> m_lines;
    };

    QSharedPointer<Sink> m_sink = QSharedPointer<Sink>::create();
};

TEST(Thread, interruptWakesASleepOrAWaitAtOnce)
{
    std::atomic<bool> slept = false;
    std::atomic<int> waited = -1;
    WorkThread thread([&] {
        slept = Thread::sleep(kLongPause);
        waited = Thread::wait(kLongPause);
    });
    thread.start();

    // Makes sure that the interrupt hits a thread already asleep. Sent earlier, it would only end
    // the next pause as a pending interrupt, and waking would not be tested.
    ASSERT_TRUE(waitForState(thread, Thread::State::Sleeping));
    thread.interrupt();
    ASSERT_TRUE(waitForState(thread, Thread::State::Waiting));
    thread.interrupt();
    thread.stop(true);

    EXPECT_TRUE(slept);
    // Woken means that the interrupt came during the wait. One that was there before would give
    // InterruptWasPending.
    EXPECT_EQ(waited, Thread::Woken);
    EXPECT_EQ(thread.getState(), Thread::State::Finished);
}

TEST(Thread, aPendingInterruptEndsTheNextPauseAtOnce)
{
    Thread* const self = Thread::getCurrentThread();

    self->interrupt();
    EXPECT_TRUE(Thread::sleep(kLongPause)) << "sleep uses the interrupt up";
    const auto sleepStart = std::chrono::steady_clock::now();
    // The sleep above has used the interrupt up, so this one runs its full 50 ms and returns
    // false.
    EXPECT_FALSE(Thread::sleep(50));
    EXPECT_GE(std::chrono::steady_clock::now() - sleepStart, 50ms);

    self->interrupt();
    // wait() reports the interrupt without clearing it, so a second call finds it again.
    // waitUninterruptable() ignores it and times out, and testInterrupted() clears it: true, then
    // false. Only then can the last wait() time out.
    EXPECT_EQ(Thread::wait(kLongPause), Thread::InterruptWasPending);
    EXPECT_EQ(Thread::wait(kLongPause), Thread::InterruptWasPending) << "wait leaves the interrupt pending";
    EXPECT_EQ(Thread::waitUninterruptable(1), Thread::TimedOut);
    EXPECT_TRUE(Thread::testInterrupted());
    EXPECT_FALSE(Thread::testInterrupted());
    EXPECT_EQ(Thread::wait(1), Thread::TimedOut);
}

TEST(Thread, threadsMadeElsewhereGetAPlaceholderOfTheirOwn)
{
    Thread* const gui = Thread::getCurrentThread();
    EXPECT_EQ(Thread::getCurrentThread(), gui);
    EXPECT_EQ(gui->getState(), Thread::State::Running);

    std::atomic<bool> reused = false;
    std::atomic<bool> interruptedAtOnce = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        Thread* const placeholder = Thread::getCurrentThread();
        reused = placeholder != gui && Thread::getCurrentThread() == placeholder;
        // A thread can interrupt itself before it pauses, and the long sleep then returns at once.
        placeholder->interrupt();
        interruptedAtOnce = Thread::sleep(kLongPause);
        placeholder->interrupt(); // left pending when the thread ends
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(test::kPatience));
    EXPECT_TRUE(reused);
    EXPECT_TRUE(interruptedAtOnce);

    // The system hands ended threads' ids to new threads: a new thread must not find the old thread's interrupt.
    for (int round = 0; round < 20; ++round) {
        bool slept = true;
        // sleep(0) returns true only if an interrupt was already pending. Many short rounds make
        // it likely that an ended thread's id comes up again.
        std::thread([&] { slept = Thread::sleep(0); }).join();
        EXPECT_FALSE(slept);
    }
}

TEST(Thread, eachObjectIsItsThreadsCurrentThreadAlsoWhenIdsAreReused)
{
    std::thread([] { Thread::getCurrentThread()->interrupt(); }).join(); // leaves a placeholder that has ended
    for (int round = 0; round < 20; ++round) {
        Thread* current = nullptr;
        std::atomic<bool> interrupted = false;
        WorkThread thread([&] {
            current = Thread::getCurrentThread();
            interrupted = Thread::sleep(kLongPause);
        });
        thread.start();
        ASSERT_TRUE(waitForState(thread, Thread::State::Sleeping)) << "round " << round;
        thread.interrupt();
        thread.stop(true);
        // The object itself must be found as the current thread, not a placeholder left behind
        // under the same id.
        EXPECT_EQ(current, &thread);
        EXPECT_TRUE(interrupted);
    }
}

/// A system thread that first takes a placeholder and then runs `object` in its place.
struct AttachingThread {
    Thread& object;
    std::atomic<bool> returned = false;

    // pthread_create() takes a plain function, so this is static and gets its object through the
    // untyped argument.
    static void* body(void* self)
    {
        auto& attaching = *static_cast<AttachingThread*>(self);
        // Called for its side effect: the thread now has a placeholder, which
        // attachCurrentThread() must replace by the object.
        Thread::getCurrentThread();
        attaching.object.attachCurrentThread();
        // Reached only if attachCurrentThread() came back, which the test rules out.
        attaching.returned = true;
        return nullptr;
    }
};

TEST(Thread, anAttachedThreadRunsTheObjectInPlaceOfItsPlaceholder)
{
    Thread* current = nullptr;
    std::atomic<bool> interrupted = false;
    WorkThread object([&] {
        current = Thread::getCurrentThread();
        interrupted = Thread::sleep(kLongPause);
    });
    AttachingThread attaching{object};
    pthread_t id{};
    ASSERT_EQ(pthread_create(&id, nullptr, &AttachingThread::body, &attaching), 0);
    ASSERT_TRUE(waitForState(object, Thread::State::Sleeping));
    object.interrupt();
    object.stop(true);
    // The system thread still refers to `attaching`, so it must have ended before that variable
    // goes out of scope.
    pthread_join(id, nullptr);

    EXPECT_EQ(current, &object);
    EXPECT_TRUE(interrupted);
    EXPECT_FALSE(attaching.returned) << "attachCurrentThread ends the thread";
}

TEST(Thread, startsStopsAndIsDeletedCleanlyTimeAfterTime)
{
    constexpr int kRounds = 100;
    std::atomic<int> runs = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto quick = std::make_unique<WorkThread>([&] { ++runs; });
        auto looping = std::make_unique<WorkThread>([&] {
            ++runs;
            pollUntilStopped();
        });
        quick->start();
        looping->start();
        // The stop may come before the new thread has reached run(). The total below still counts
        // every run, so an early stop must not skip the work.
        quick->stop(true);
        looping->stop(true);
    }
    EXPECT_EQ(runs, 2 * kRounds);

    WorkThread again([&] {
        ++runs;
        pollUntilStopped();
    });
    for (int round = 0; round < 3; ++round) {
        // A restart has to clear the earlier stop request. Otherwise pollUntilStopped() would
        // return at once and the second start() might meet a finished object instead of a running
        // one.
        again.start();
        EXPECT_THROW(again.start(), ThreadCreateException) << "a running object cannot start again";
        again.stop(true);
        EXPECT_EQ(again.getState(), Thread::State::Finished);
    }
    // 2 * 100 runs from the rounds above and 3 restarts make 203.
    EXPECT_EQ(runs, 2 * kRounds + 3);
}

TEST(Thread, aSelfDeletingObjectIsDeletedOnItsOwnThreadAfterItsWaiterHasLeft)
{
    for (int round = 0; round < 100; ++round) {
        std::promise<std::thread::id> deletedOn;
        auto* const thread = new SelfDeletingThread(deletedOn); // deletes itself
        thread->start();
        // From here on the object may already be deleted, so the test does not touch `thread`
        // again.
        thread->stop(true);
        // The future may be taken after the value was set, because the promise's shared state
        // keeps it. Waiting for it also keeps the promise alive until the destructor has used it.
        auto future = deletedOn.get_future();
        ASSERT_EQ(future.wait_for(test::kPatience), std::future_status::ready);
        EXPECT_NE(future.get(), std::this_thread::get_id());
    }
}

TEST(Thread, anExceptionFromRunEndsOnlyTheThreadAndIsReported)
{
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string expected;
    };
    // ThreadStopException gets a message of its own, other Exception types share one, and whatever
    // is not an Exception counts as unknown, be it a std::runtime_error or an int.
    const Case cases[] = {
        {"ThreadStopException", [] { throw ThreadStopException(); },
         "ERROR> Thread::run: Unhandled ThreadStopException !"},
        {"another Exception", [] { throw FileCantOpenException(); }, "ERROR> Thread::run: Unhandled Exception !"},
        {"a standard exception", [] { throw std::runtime_error("broken"); },
         "ERROR> Thread::run: Unhandled unknown Exception !"},
        {"anything else", [] { throw 7; }, "ERROR> Thread::run: Unhandled unknown Exception !"},
    };
    CapturedErrors errors;
    for (const Case& c : cases) {
        WorkThread thread(c.raise);
        thread.start();
        thread.stop(true);
        EXPECT_EQ(thread.getState(), Thread::State::Finished) << c.what;
        // take() empties the list, so each case is compared with its own single line.
        EXPECT_EQ(errors.take(), std::vector{c.expected}) << c.what;
    }
}

TEST(Thread, aThreadThatExitsOnItsOwnStillFinishes)
{
    CapturedErrors errors;
    std::atomic<bool> wentOn = false;
    WorkThread thread([&] {
        // In glibc pthread_exit() unwinds the stack much like an exception. A catch-all that did
        // not rethrow it would abort the process.
        pthread_exit(nullptr); // unwinds through run() and the thread body, which must let it pass
        wentOn = true;
    });
    thread.start();
    thread.stop(true);
    EXPECT_EQ(thread.getState(), Thread::State::Finished);
    EXPECT_FALSE(wentOn);
    // The unwinding must not be reported as an unhandled exception.
    EXPECT_TRUE(errors.take().empty());
}

TEST(Thread, theStackIsAsLargeAsAskedAndAtLeastTheSystemsMinimum)
{
    struct Case {
        int asked;
        std::size_t atLeast;
    };
    // 1000 bytes is below the system's minimum, so at least PTHREAD_STACK_MIN must be applied. 4
    // << 20 is 4,194,304 bytes and must be met as asked.
    const Case cases[] = {{1000, static_cast<std::size_t>(PTHREAD_STACK_MIN)}, {4 << 20, 4 << 20}};
    for (const Case& c : cases) {
        std::size_t applied = 0;
        WorkThread thread([&] {
            pthread_attr_t attributes;
            // Reads the attributes of the running thread, a GNU extension. They must be destroyed
            // afterwards, as they may hold memory.
            pthread_getattr_np(pthread_self(), &attributes);
            pthread_attr_getstacksize(&attributes, &applied);
            pthread_attr_destroy(&attributes);
        });
        thread.setStackSize(c.asked);
        thread.start();
        thread.stop(true);
        // The getter gives back the size asked for, even where a larger one was applied.
        EXPECT_EQ(thread.getStackSize(), c.asked);
        EXPECT_GE(applied, c.atLeast) << "asked " << c.asked;
    }
}

TEST(Thread, anObjectThatNeverRanIsLeftAlone)
{
    WorkThread thread([] {});
    // Priorities are limited to -20 to 20: 50 is stored as 20 and -50 as -20, while 7 stays.
    for (const auto& [given, stored] : {std::pair{50, 20}, {-50, -20}, {7, 7}}) {
        thread.setPriority(given);
        EXPECT_EQ(thread.getPriority(), stored);
    }
    thread.interrupt();
    // With no thread to wait for, stop(true) returns and leaves only the request behind. The
    // destructor calls it once more, so repeating it must work too.
    thread.stop(true);
    EXPECT_TRUE(thread.isStopRequested());
    EXPECT_EQ(thread.getState(), Thread::State::Constructed);
}

} // namespace
