/*
 * Spreads the items of one job over threads through a shared counter, from which the caller and
 * the pool's threads take batches until it passes the item count. A new generation number wakes
 * the threads, a flag per item releases whoever waits for its result, and a busy count tells the
 * caller when the last thread has left the job. Each `beginJob` needs its `finish` before the next
 * one.
 */
#include "session/codec/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

WorkerPool::WorkerPool(int threads)
{
    for (int worker = 1; worker <= threads; ++worker) {
        try {
            m_threads.emplace_back([this, worker] { workLoop(worker); });
        } catch (const std::system_error&) {
            // The pool goes on with the threads it has. With none at all, the caller processes
            // every item itself.
            break;
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerPool::beginJob(int count, int grain, void* job, Call call)
{
    if (count > m_doneCapacity) {
        m_doneCapacity = std::max(count, m_doneCapacity + m_doneCapacity / 2);
        m_done = std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(m_doneCapacity));
    }
    for (int item = 0; item < count; ++item)
        m_done[item].store(0, std::memory_order_relaxed);
    m_job = job;
    m_call = call;
    m_count = count;
    m_grain = std::max(grain, 1);
    m_next.store(0, std::memory_order_relaxed);
    {
        const std::lock_guard lock(m_mutex);
        ++m_generation;
        // Every thread counts as busy, even one that wakes late and finds no item, so `finish`
        // cannot return while a thread may still read the job's fields.
        m_busy = threads();
        m_failure = nullptr;
    }
    m_wake.notify_all();
}

bool WorkerPool::processBatch(int worker)
{
    const int first = m_next.fetch_add(m_grain, std::memory_order_relaxed);
    if (first >= m_count)
        return false;
    const int last = std::min(first + m_grain, m_count);
    for (int item = first; item < last; ++item) {
        try {
            m_call(m_job, worker, item);
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
        }
        // Set after a failure too, or `awaitItem` would wait for this item forever.
        m_done[item].store(1, std::memory_order_release);
        m_done[item].notify_one();
    }
    return true;
}

void WorkerPool::awaitItem(int item)
{
    while (m_done[item].load(std::memory_order_acquire) == 0) {
        if (!processBatch(0))
            m_done[item].wait(0, std::memory_order_acquire);
    }
}

void WorkerPool::finish()
{
    while (processBatch(0)) {
    }
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_busy == 0; });
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void WorkerPool::workLoop(int worker)
{
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping)
                return;
            seen = m_generation;
        }
        while (processBatch(worker)) {
        }
        const std::lock_guard lock(m_mutex);
        if (--m_busy == 0)
            m_idle.notify_one();
    }
}
