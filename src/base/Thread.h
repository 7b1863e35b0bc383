#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <pthread.h>

/// A thread of the foundation, on POSIX threads. A subclass puts the thread's work in `run()`.
///
/// `start()` runs `run()` on a new thread. While it runs, other threads ask it to end with `stop()` (run() polls
/// `isStopRequested()`) and wake its sleeps with `interrupt()`. The static operations (`sleep`, `wait`, ...) act on
/// the calling thread's object, which the registry (`TLSManager`) finds for any thread, also one this class did not
/// create.
///
/// Ownership: when `autoDelete()` answers true, the object deletes itself on its own thread once run() has returned,
/// after any `stop(true)` callers have left it; nobody else may touch it once it may have finished. Otherwise the
/// owner deletes it after the thread has finished, usually right after `stop(true)`; the destructor waits for the
/// system thread to end. Destroying the object of a thread that still runs is not allowed. A finished object may be
/// started again.
///
/// All members may be called from any thread.
class Thread {
public:
    enum class State { Constructed, Initialised, Running, InterruptPending, Finished, Waiting, Sleeping };
    /// The answers of `wait()` and `waitUninterruptable()`.
    enum WaitResult { TimedOut = 0, InterruptWasPending = 1, Woken = 2 };

    /// A time-out of this many milliseconds, or more, waits without limit.
    static constexpr unsigned long long kNoTimeLimit = 4294967295ULL;
    static constexpr int kLowestPriority = -20;
    static constexpr int kHighestPriority = 20;

    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread();

    /// Runs `run()` on a new thread. Throws `ThreadCreateException` when the system refuses the thread, or when this
    /// object's thread is still running.
    void start();
    /// Asks `run()` to end. With `wait`, also blocks until the thread has finished; returns at once when it is not
    /// running or when the thread stops itself. Does not interrupt a sleep.
    void stop(bool wait);
    /// Ends the thread's current `sleep()` or `wait()` early, or else its next one. Does nothing before the object
    /// is first started and after its thread has finished.
    void interrupt();

    /// Stored, clamped to the range above; the system's scheduling is left alone.
    void setPriority(int priority);
    int getPriority() const;
    /// Bytes of stack for the thread, for the next `start()`; 0 takes the system's default. A size below the
    /// system's minimum gets that minimum when the thread starts; the stored value stays as given.
    void setStackSize(int bytes);
    int getStackSize() const;
    State getState() const;
    bool isStopRequested() const { return m_stopRequested.load(); }

    /// Runs this object on the calling thread, as `start()` would on a new one, then ends the thread with
    /// `pthread_exit`, which unwinds the caller's stack. The calling thread must not run another object.
    [[noreturn]] void attachCurrentThread();
    /// Makes this object stand for the calling thread without running or registering it; for placeholders.
    void assignToCurrentThread();

    /// The calling thread's object.
    static Thread* getCurrentThread();
    /// Sleeps the calling thread for `ms` milliseconds. True when an interrupt ended the sleep early, or was pending
    /// so that it did not sleep at all (the interrupt is then used up); false when the whole time passed.
    static bool sleep(unsigned long long ms);
    /// Like `sleep`, but an interrupt that is pending when it is called stays pending.
    static WaitResult wait(unsigned long long ms);
    /// Waits for `ms` milliseconds; interrupts neither end it nor are used up.
    static WaitResult waitUninterruptable(unsigned long long ms);
    /// Whether an interrupt is pending for the calling thread; uses it up.
    static bool testInterrupted();

protected:
    /// The thread's work, on the thread.
    virtual void run() = 0;
    /// Asked on the thread once `run()` has returned: true when the object is to delete itself.
    virtual bool autoDelete() = 0;

private:
    static void* threadEntry(void* object);
    void runBody();
    void runReportingExceptions();
    void finish() noexcept;
    WaitResult waitForInterrupt(unsigned long long ms, State waiting, bool keepPendingInterrupt);

    mutable std::mutex m_mutex;         // guards everything below but the stop flag
    std::condition_variable m_finished; // also tells a self-deleting thread that its waiters have left
    std::condition_variable m_wake;
    std::condition_variable m_uninterruptible; // nothing signals it
    pthread_t m_threadId{};
    bool m_joinable = false; // a thread made by start() that nobody has joined or detached yet
    int m_waiters = 0;       // callers of stop(true) waiting for the thread to finish
    State m_state = State::Constructed;
    int m_priority = 0;
    int m_stackSize = 0;
    std::atomic<bool> m_stopRequested{false};
};
