#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that work through numbered items together with the thread that hands them out.
///
/// `begin()` publishes items 0 … count − 1. The pool's threads and the caller claim them in increasing order, `grain`
/// at a time, and each item is processed exactly once. Meanwhile the caller may take the results in order as they
/// become ready (`awaitItem()`), processing unclaimed items itself while it waits. `finish()` ends the job: it returns
/// once every item is done and no thread of the pool touches the job any more.
///
/// One thread drives a pool. The work of an item runs on any of the threads, so it may only touch what belongs to its
/// item and to its worker slot: worker 0 is the caller, the pool's own threads are 1 … threads(). Threads sleep while
/// there is no job. An exception that escapes the work of an item is passed on by `finish()`.
class WorkerPool {
public:
    /// Starts `threads` threads besides the caller; fewer when the system refuses more.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return static_cast<int>(m_threads.size()); }

    /// Starts the job; `process(worker, item)` must stay callable until `finish()` returns.
    template <typename Process>
    void begin(int count, int grain, Process& process)
    {
        beginJob(count, grain, &process,
                 [](void* job, int worker, int item) { (*static_cast<Process*>(job))(worker, item); });
    }
    /// Returns once `item` is processed.
    void awaitItem(int item);
    /// Processes what is left, waits for the pool's threads, and passes on the first exception of the job.
    void finish();

    /// Calls `finish()` when the scope that began the job ends, however it ends, so that no thread of the pool still
    /// runs the job once what it refers to is gone. Meant for jobs whose items keep their own failures: an exception
    /// that still escapes an item is dropped here, since a destructor cannot pass it on. A null pool does nothing.
    class FinishOnExit {
    public:
        explicit FinishOnExit(WorkerPool* pool)
            : m_pool(pool)
        {
        }
        ~FinishOnExit()
        {
            try {
                if (m_pool != nullptr)
                    m_pool->finish();
            } catch (...) {
            }
        }
        FinishOnExit(const FinishOnExit&) = delete;
        FinishOnExit& operator=(const FinishOnExit&) = delete;

    private:
        WorkerPool* m_pool;
    };

    /// `begin()` and `finish()`.
    template <typename Process>
    void run(int count, int grain, Process& process)
    {
        begin(count, grain, process);
        finish();
    }

private:
    using Call = void (*)(void* job, int worker, int item);

    void beginJob(int count, int grain, void* job, Call call);
    /// Claims and processes the next batch; false when none is left.
    bool processBatch(int worker);
    void workLoop(int worker);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::uint64_t m_generation = 0;
    int m_busy = 0;
    bool m_stopping = false;
    std::exception_ptr m_failure;

    // The job, written by `begin()` before the threads wake and read-only until `finish()`.
    void* m_job = nullptr;
    Call m_call = nullptr;
    int m_count = 0;
    int m_grain = 1;
    std::atomic<int> m_next = 0;
    std::unique_ptr<std::atomic<int>[]> m_done;
    int m_doneCapacity = 0;
};
