// Linked into every test program of a thread-sanitizer build (tests/support/CMakeLists.txt). Qt is built without the
// sanitizer, which therefore sees neither the way QProcess starts a child, nor the lock of Qt's event queues, nor a
// QRecursiveMutex, nor the start and end of a QThread, nor a function queued to another thread; the functions here
// stand in for those of the C library, GLib and Qt, and tell the sanitizer what they do.

#include "support/ThreadSanitizerSupport.h"

#ifdef NEVARO_THREAD_SANITIZER

#include <QRecursiveMutex>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdarg>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

template <typename Function>
Function loaded(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

/// The address that stands for `thread`'s event queue: one byte into the thread object, whose own address stands
/// for its end.
void* queueOf(QThread* thread)
{
    return reinterpret_cast<char*>(thread) + 1;
}

} // namespace

// QProcess starts a child with clone(CLONE_VM | CLONE_VFORK): the child runs on the parent's memory, the starting
// thread's stack included, until it calls exec. The sanitizer does not intercept that clone, so whatever instrumented
// code the child runs first (a child-process modifier, the interceptors of the calls it makes) changes the starting
// thread's state in the sanitizer, which from then on no longer records that thread's locks: every later access that
// the thread guards with a mutex reads as a race. Such a child starts here with fork() instead, which the sanitizer
// intercepts and which gives the child memory of its own, and its process descriptor is handed back as CLONE_PIDFD
// would. Every other clone goes to the C library's.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);

    constexpr int kSharedMemoryChild = CLONE_VM | CLONE_VFORK;
    if ((flags & kSharedMemoryChild) != kSharedMemoryChild) {
        using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
        static const auto systemClone = next<Clone>("clone");
        return systemClone(function, stack, flags, argument, parentTid, tls, childTid);
    }

    const pid_t child = fork();
    if (child == 0)
        _exit(function(argument));
    if (child < 0 || (flags & CLONE_PIDFD) == 0)
        return child;
    // A child that has already ended is a zombie until it is waited for, which pidfd_open still finds.
    const auto descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (descriptor < 0) {
        const int error = errno;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        errno = error;
        return -1;
    }
    *parentTid = descriptor;
    return child;
}

// Qt posts an event to another thread under the lock of that thread's event queue, then wakes the thread's GLib main
// context; the thread takes its events under the same lock. Waking the context releases what the posting thread wrote
// before, events and queued calls included, and each delivery on the thread acquires it (test::takeOverPostedEvents).
extern "C" void g_main_context_wakeup(void* context)
{
    using Wakeup = void (*)(void*);
    static const auto glibWakeup = next<Wakeup>("g_main_context_wakeup");
    __tsan_release(context);
    glibWakeup(context);
}

// A QThread ends under a wait condition of Qt's, so the sanitizer does not see that what the thread did comes before
// the return of a wait for it. The thread's event dispatcher, the last thing it takes down, lets go of its GLib main
// context here, and a wait that saw the thread end takes over what it released.
extern "C" void g_main_context_pop_thread_default(void* context)
{
    using Pop = void (*)(void*);
    static const auto glibPop = next<Pop>("g_main_context_pop_thread_default");
    __tsan_release(QThread::currentThread());
    glibPop(context);
}

// An event posted to a thread wakes that thread's GLib main context, and so is seen (above), only once the thread has
// its event dispatcher, which the new thread makes itself as it begins. An event posted between the start and then
// would wait unseen, to be taken at the first turn of the thread's loop. A start returns here only once the thread
// has its dispatcher, or has already ended; what was posted before the start is seen through the thread's creation.
void QThread::start(Priority priority)
{
    using Start = void (*)(QThread*, Priority);
    static const auto qtStart = next<Start>("_ZN7QThread5startENS_8PriorityE");
    qtStart(this, priority);
    while (eventDispatcher() == nullptr && isRunning())
        yieldCurrentThread();
}

// A function queued to an object's thread (QMetaObject::invokeMethod) goes into that thread's event queue, which the
// thread may take it from before the wake-up above: a thread already busy with its events takes the ones that come
// meanwhile in the same pass. What the queuing thread wrote, the function object included, is released here before
// Qt queues it, to the address that stands for the receiving thread's queue, which each delivery on that thread
// acquires (test::takeOverPostedEvents).
bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    using Invoke = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const auto qtInvoke = next<Invoke>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    if (QThread* thread = object != nullptr ? object->thread() : nullptr)
        __tsan_release(queueOf(thread));
    return qtInvoke(object, slot, type, ret);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    using Wait = bool (*)(QThread*, QDeadlineTimer);
    static const auto qtWait = next<Wait>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qtWait(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

// A QRecursiveMutex locks and unlocks inside Qt, where the sanitizer cannot see it, unlike a QMutex, whose locking is
// inline. The program's calls come here: a lock acquires what the last holder released.
bool QRecursiveMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    using TryLock = bool (*)(QRecursiveMutex*, int);
    static const auto qtTryLock = next<TryLock>("_ZN15QRecursiveMutex7tryLockEi");
    const bool locked = qtTryLock(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QRecursiveMutex::unlock() noexcept
{
    using Unlock = void (*)(QRecursiveMutex*);
    static const auto qtUnlock = next<Unlock>("_ZN15QRecursiveMutex6unlockEv");
    __tsan_release(this);
    qtUnlock(this);
}

namespace test {

void takeOverPostedEvents()
{
    using Context = void* (*)();
    static const auto threadDefault = loaded<Context>("g_main_context_get_thread_default");
    static const auto processDefault = loaded<Context>("g_main_context_default");
    if (threadDefault == nullptr || processDefault == nullptr)
        return;
    // Qt's threads other than the main one each push a context of their own; the main thread runs the default one.
    void* context = threadDefault();
    __tsan_acquire(context != nullptr ? context : processDefault());
    __tsan_acquire(queueOf(QThread::currentThread()));
}

} // namespace test

#endif
