#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace test {

/// A TCP server on a free loopback port that sends every byte back on the connection it came on: the far end of
/// a connection under test. Serves any number of connections at once, on a thread of its own.
class EchoServer {
public:
    EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;
    ~EchoServer();

    std::uint16_t port() const { return m_port; }
    /// Connections accepted so far.
    int connectionCount() const { return m_connections.load(); }

private:
    void run();

    int m_listener = -1;
    /// Written to end the thread's wait.
    int m_stopPipe[2] = {-1, -1};
    std::uint16_t m_port = 0;
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace test
