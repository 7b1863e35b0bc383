#include "base/Thread.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"
#include "base/TLSManager.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstddef>

#include <cxxabi.h>

namespace {

bool isAlive(Thread::State state)
{
    using enum Thread::State;
    return state == Running || state == InterruptPending || state == Waiting || state == Sleeping;
}

/// Waits on `condition` until `done` holds or `ms` milliseconds have passed; answers `done()`. Wake-ups that leave
/// `done` false go back to waiting.
template <typename Predicate>
bool waitFor(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, unsigned long long ms,
             Predicate done)
{
    if (ms >= Thread::kNoTimeLimit) {
        condition.wait(lock, done);
        return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(ms));
    return condition.wait_until(lock, deadline, done);
}

/// The attributes of a new thread, with the stack size asked for, but never less than the system's minimum.
class ThreadAttributes {
public:
    explicit ThreadAttributes(int stackSize)
    {
        pthread_attr_init(&m_attributes);
        if (stackSize > 0)
            pthread_attr_setstacksize(&m_attributes, std::max(static_cast<std::size_t>(stackSize),
                                                              static_cast<std::size_t>(PTHREAD_STACK_MIN)));
    }
    ThreadAttributes(const ThreadAttributes&) = delete;
    ThreadAttributes& operator=(const ThreadAttributes&) = delete;
    ~ThreadAttributes() { pthread_attr_destroy(&m_attributes); }

    const pthread_attr_t* get() const { return &m_attributes; }

private:
    pthread_attr_t m_attributes{};
};

} // namespace

Thread::~Thread()
{
    if (!m_joinable)
        return;
    if (pthread_equal(m_threadId, pthread_self()))
        pthread_detach(m_threadId); // deleting itself once run() has returned
    else
        pthread_join(m_threadId, nullptr);
}

void Thread::start()
{
    const std::lock_guard lock(m_mutex);
    if (isAlive(m_state))
        throw ThreadCreateException();
    if (m_state == State::Finished) {
        if (m_joinable)
            pthread_join(m_threadId, nullptr);
        m_joinable = false;
        m_stopRequested = false;
    }
    m_state = State::Initialised;

    const ThreadAttributes attributes(m_stackSize);
    pthread_t id{};
    if (pthread_create(&id, attributes.get(), &Thread::threadEntry, this) != 0)
        throw ThreadCreateException();
    // The new thread waits for this lock before it can touch its state.
    m_threadId = id;
    m_joinable = true;
    m_state = State::Running;
}

void Thread::stop(bool wait)
{
    std::unique_lock lock(m_mutex);
    m_stopRequested = true;
    if (!wait || !isAlive(m_state) || pthread_equal(m_threadId, pthread_self()))
        return;
    ++m_waiters;
    m_finished.wait(lock, [this] { return m_state == State::Finished; });
    if (--m_waiters == 0)
        m_finished.notify_all(); // a self-deleting thread waits for the last of us to leave
}

void Thread::interrupt()
{
    const std::lock_guard lock(m_mutex);
    if (m_state == State::Constructed || m_state == State::Finished)
        return;
    m_state = State::InterruptPending;
    m_wake.notify_all();
}

void Thread::setPriority(int priority)
{
    const std::lock_guard lock(m_mutex);
    m_priority = std::clamp(priority, kLowestPriority, kHighestPriority);
}

int Thread::getPriority() const
{
    const std::lock_guard lock(m_mutex);
    return m_priority;
}

void Thread::setStackSize(int bytes)
{
    const std::lock_guard lock(m_mutex);
    m_stackSize = bytes;
}

int Thread::getStackSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_stackSize;
}

Thread::State Thread::getState() const
{
    const std::lock_guard lock(m_mutex);
    return m_state;
}

void Thread::attachCurrentThread()
{
    assignToCurrentThread();
    runBody();
    pthread_exit(nullptr);
}

void Thread::assignToCurrentThread()
{
    const std::lock_guard lock(m_mutex);
    m_threadId = pthread_self();
    m_state = State::Running;
}

Thread* Thread::getCurrentThread()
{
    return TLSManager::getCurrentThread();
}

bool Thread::sleep(unsigned long long ms)
{
    return getCurrentThread()->waitForInterrupt(ms, State::Sleeping, false) != TimedOut;
}

Thread::WaitResult Thread::wait(unsigned long long ms)
{
    return getCurrentThread()->waitForInterrupt(ms, State::Waiting, true);
}

Thread::WaitResult Thread::waitUninterruptable(unsigned long long ms)
{
    Thread* const self = getCurrentThread();
    std::unique_lock lock(self->m_mutex);
    waitFor(self->m_uninterruptible, lock, ms, [] { return false; });
    return TimedOut;
}

bool Thread::testInterrupted()
{
    Thread* const self = getCurrentThread();
    const std::lock_guard lock(self->m_mutex);
    if (self->m_state != State::InterruptPending)
        return false;
    self->m_state = State::Running;
    return true;
}

void* Thread::threadEntry(void* object)
{
    if (object != nullptr)
        static_cast<Thread*>(object)->runBody();
    return nullptr;
}

void Thread::runBody()
{
    TLSManager::addThread(this);
    try {
        SocketSystem::initialize();
    } catch (const Exception&) {
        logError("Thread::run: SocketSystem failed to initialize");
    }
    // Also runs when the thread ends early through pthread_exit or cancellation, which unwind the stack.
    struct Finisher {
        Thread& thread;
        ~Finisher() { thread.finish(); }
    } const finisher{*this};
    runReportingExceptions();
}

// The system's unwinding for pthread_exit and cancellation has no exception object, so the handler below binds its
// reference to null; that is how the system means it to be caught, not a fault.
__attribute__((no_sanitize("null"))) void Thread::runReportingExceptions()
{
    try {
        run();
    } catch (const abi::__forced_unwind&) {
        throw; // pthread_exit or cancellation: the system ends the thread only if this unwinding goes on
    } catch (const ThreadStopException&) {
        logError("Thread::run: Unhandled ThreadStopException !");
    } catch (const Exception&) {
        logError("Thread::run: Unhandled Exception !");
    } catch (...) {
        logError("Thread::run: Unhandled unknown Exception !");
    }
}

void Thread::finish() noexcept
{
    int previousCancelState = 0;
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &previousCancelState);
    SocketSystem::cleanup();
    // Asked before "finished" is published: from then on an owner back from stop(true) may destroy this object.
    const bool deleteItself = autoDelete();
    TLSManager::removeThread(this);

    std::unique_lock lock(m_mutex);
    m_state = State::Finished;
    m_finished.notify_all();
    if (!deleteItself)
        return; // once the lock is released, nothing here touches the object again
    m_finished.wait(lock, [this] { return m_waiters == 0; });
    lock.unlock();
    delete this;
}

Thread::WaitResult Thread::waitForInterrupt(unsigned long long ms, State waiting, bool keepPendingInterrupt)
{
    std::unique_lock lock(m_mutex);
    if (m_state == State::InterruptPending) {
        if (!keepPendingInterrupt)
            m_state = State::Running;
        return InterruptWasPending;
    }
    m_state = waiting;
    const bool interrupted = waitFor(m_wake, lock, ms, [this] { return m_state == State::InterruptPending; });
    m_state = State::Running;
    return interrupted ? Woken : TimedOut;
}
