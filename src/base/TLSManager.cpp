#include "base/TLSManager.h"

#include "base/Lock.h"
#include "base/StaticAllocator.h"
#include "base/Thread.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <pthread.h>

namespace {

/// Stands for a thread that `Thread` did not create, so that `Thread::sleep` and the like work there too.
class DummyThread final : public Thread {
protected:
    void run() override {}
    bool autoDelete() override { return true; }
};

/// One entry of the registry: the object that stands for a system thread.
struct ThreadLocalStorage {
    pthread_t id{};
    Thread* thread = nullptr;
    std::unique_ptr<Thread> placeholder; // set when the registry made `thread` itself
};

void dropPlaceholderOfEndingThread(void* placeholder);

/// The registry's entries, guarded by the lock in `tlsManagerLock_Allocator`. Deleting a placeholder takes no lock.
class TLSManagerImpl {
public:
    TLSManagerImpl() { pthread_key_create(&m_endsWithPlaceholder, &dropPlaceholderOfEndingThread); }
    TLSManagerImpl(const TLSManagerImpl&) = delete;
    TLSManagerImpl& operator=(const TLSManagerImpl&) = delete;

    Thread* getCurrentThread()
    {
        const auto entry = findCallingThread();
        if (entry != m_entries.end())
            return entry->thread;
        auto placeholder = std::make_unique<DummyThread>();
        placeholder->assignToCurrentThread();
        Thread* const thread = placeholder.get();
        // Any non-null value makes the system call dropPlaceholderOfEndingThread when this thread ends.
        pthread_setspecific(m_endsWithPlaceholder, thread);
        m_entries.push_back({pthread_self(), thread, std::move(placeholder)});
        return thread;
    }

    void addThread(Thread* thread)
    {
        const auto entry = findCallingThread();
        if (entry == m_entries.end()) {
            m_entries.push_back({pthread_self(), thread, nullptr});
            return;
        }
        // This thread's own placeholder, or what an ended thread with the same id left behind.
        entry->thread = thread;
        entry->placeholder.reset();
    }

    void removeThread(Thread* thread)
    {
        const auto entry = std::ranges::find(m_entries, thread, &ThreadLocalStorage::thread);
        if (entry != m_entries.end())
            m_entries.erase(entry);
    }

    /// Removes the calling thread's entry if it holds a placeholder, and deletes that.
    void dropPlaceholder()
    {
        const auto entry = findCallingThread();
        if (entry != m_entries.end() && entry->placeholder != nullptr)
            m_entries.erase(entry);
    }

private:
    std::vector<ThreadLocalStorage>::iterator findCallingThread()
    {
        const pthread_t self = pthread_self();
        return std::ranges::find_if(m_entries,
                                    [self](const ThreadLocalStorage& entry) { return pthread_equal(entry.id, self); });
    }

    std::vector<ThreadLocalStorage> m_entries;
    pthread_key_t m_endsWithPlaceholder{};
};

// Kept past the static destructors: foundation threads may still finish while the process ends.
constinit StaticAllocator<TLSManagerImpl> tlsManager_Allocator{StaticAllocator<TLSManagerImpl>::AtExit::Keep};
constinit StaticAllocator<Lock> tlsManagerLock_Allocator{StaticAllocator<Lock>::AtExit::Keep};

/// Runs on a thread that ends after it was given a placeholder.
void dropPlaceholderOfEndingThread(void* /*placeholder*/)
{
    const std::lock_guard lock(tlsManagerLock_Allocator.get());
    tlsManager_Allocator.get().dropPlaceholder();
}

} // namespace

Thread* TLSManager::getCurrentThread()
{
    const std::lock_guard lock(tlsManagerLock_Allocator.get());
    return tlsManager_Allocator.get().getCurrentThread();
}

void TLSManager::addThread(Thread* thread)
{
    const std::lock_guard lock(tlsManagerLock_Allocator.get());
    tlsManager_Allocator.get().addThread(thread);
}

void TLSManager::removeThread(Thread* thread)
{
    const std::lock_guard lock(tlsManagerLock_Allocator.get());
    tlsManager_Allocator.get().removeThread(thread);
}
