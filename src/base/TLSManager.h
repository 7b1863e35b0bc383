#pragma once

class Thread;

/// The process-wide registry of which `Thread` object stands for each POSIX thread, so that the static operations of
/// `Thread` (`Thread::sleep` and the like) find the calling thread's object whoever created the thread.
///
/// Entries are keyed by the POSIX thread of the caller (`pthread_self()`). The system hands a finished thread's id to
/// a new thread, so registering replaces whatever entry the id still has. Threads that `Thread` did not create (the
/// GUI thread, Qt's and the standard library's threads) get a placeholder object the first time they ask; the
/// registry owns it and drops it when that thread ends. The GUI thread's placeholder lives until the process ends.
///
/// Every operation may be called from any thread at any time, also while the process runs its static destructors.
/// Each takes the registry's lock; the only lock taken under it is the mutex of a placeholder being built.
class TLSManager {
public:
    TLSManager() = delete;

    /// The calling thread's object; a placeholder when `Thread` did not create this thread.
    static Thread* getCurrentThread();
    /// Makes `thread` the calling thread's object. Not owned.
    static void addThread(Thread* thread);
    /// Removes the entry of `thread`, if it has one.
    static void removeThread(Thread* thread);
};
