#include "server/VoiceRelayThread.h"

#include <QEventLoop>

#include <condition_variable>
#include <mutex>
#include <optional>

VoiceRelayThread::~VoiceRelayThread()
{
    if (m_thread == nullptr)
        return;
    // Ends the thread's loop, or keeps it from starting; the relay then goes with the thread's function.
    m_thread->quit();
    m_thread->wait();
}

bool VoiceRelayThread::start(const VoiceRelay::Settings& settings, const QHostAddress& address, quint16 port,
                             QString* error)
{
    struct Outcome {
        bool listening = false;
        QString reason;
        quint16 port = 0;
    };
    std::mutex mutex;
    std::condition_variable told;
    std::optional<Outcome> outcome;
    m_thread.reset(QThread::create([&mutex, &told, &outcome, settings, address, port] {
        VoiceRelay relay(settings);
        Outcome result;
        result.listening = relay.listen(address, port, &result.reason);
        result.port = relay.port();
        const bool listening = result.listening;
        {
            // Told under the lock: the waiting thread, whose stack holds all three, returns only after it.
            std::lock_guard lock(mutex);
            outcome = std::move(result);
            told.notify_one();
        }
        if (listening) {
            QEventLoop loop;
            loop.exec();
        }
    }));
    m_thread->setObjectName(QStringLiteral("voice relay"));
    m_thread->start();
    std::unique_lock lock(mutex);
    told.wait(lock, [&outcome] { return outcome.has_value(); });
    m_port = outcome->port;
    if (!outcome->listening) {
        *error = outcome->reason;
        lock.unlock();
        m_thread->wait();
        m_thread.reset();
        return false;
    }
    return true;
}
