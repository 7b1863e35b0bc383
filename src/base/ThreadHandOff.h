#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// The thread sanitizer sees the locks of instrumented code only: Qt's event queue, built without it, hands an event
// from the thread that posts it to the thread that receives it under a lock of its own. These two calls tell the
// sanitizer of that hand-over; in every other build they are nothing.
#if defined(__SANITIZE_THREAD__)
#define NEVARO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define NEVARO_THREAD_SANITIZER 1
#endif
#endif

#ifdef NEVARO_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace threads {

/// What this thread wrote before the call is seen by the thread that calls `takeOver(object)` after it.
inline void handOver([[maybe_unused]] const void* object)
{
#ifdef NEVARO_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(object));
#endif
}

/// Sees what the thread that called `handOver(object)` wrote before.
inline void takeOver([[maybe_unused]] const void* object)
{
#ifdef NEVARO_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(object));
#endif
}

/// Posts `event` to `receiver`'s thread, which takes it over when it is delivered (`takeOver` in the application's
/// `notify()`); Qt owns the event from here on.
inline void postAcross(QObject* receiver, QEvent* event)
{
    handOver(event);
    QCoreApplication::postEvent(receiver, event);
}

} // namespace threads
