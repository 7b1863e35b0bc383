#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <thread>

namespace test {

/// A CONNECT proxy of the tests' own that lets its first connection through without a word and treats the later
/// ones as `later` says: the proxy manager's check of a configuration passes, and what the connector then meets is
/// up to the test. Relays each tunnel on a thread of its own; loopback only.
class GatedProxy {
public:
    enum class Later {
        /// Demands Basic credentials, and relays once they are `user`:`password`.
        DemandBasic,
        /// Answers 503 to every request.
        Refuse,
    };

    GatedProxy(Later later, QByteArray user = {}, QByteArray password = {});
    GatedProxy(const GatedProxy&) = delete;
    GatedProxy& operator=(const GatedProxy&) = delete;
    ~GatedProxy();

    std::uint16_t port() const { return m_port; }
    /// Requests answered with 407.
    int demands() const { return m_demands; }
    int tunnels() const { return m_tunnels; }

private:
    void serve();
    void handle(int client, int number);

    Later m_later;
    QByteArray m_expected;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_demands = 0;
    std::atomic<int> m_tunnels = 0;
    std::mutex m_mutex;
    std::list<std::thread> m_threads;
    std::thread m_thread;
};

} // namespace test
