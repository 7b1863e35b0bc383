#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

namespace test {

/// A loopback hop between a client and a server port that can cut the stream into single bytes, each sent as a
/// segment of its own, or hold either direction back. A new client replaces the one before; when either end closes,
/// the other is closed too. Its receive buffers are small, so a held direction soon stalls the sender.
///
/// One thread of its own owns every descriptor; the settings may be changed from any thread.
class StreamRelay {
public:
    enum Direction { ToServer = 0, ToClient = 1 };

    explicit StreamRelay(int targetPort);
    ~StreamRelay();
    StreamRelay(const StreamRelay&) = delete;
    StreamRelay& operator=(const StreamRelay&) = delete;

    int port() const { return m_port; }
    void setSingleBytes(bool on) { m_singleBytes = on; }
    void setStalled(Direction direction, bool stalled) { m_stalled[direction] = stalled; }
    /// The bytes passed on in that direction so far.
    std::int64_t forwarded(Direction direction) const { return m_forwarded[direction]; }

private:
    void run(const std::stop_token& stop);
    void accept(int& client, int& server) const;
    /// False when the connection is over.
    bool forward(int from, int to, Direction direction);

    int m_listener = 0;
    int m_port = 0;
    int m_targetPort = 0;
    std::atomic<bool> m_singleBytes = false;
    std::array<std::atomic<bool>, 2> m_stalled{};
    std::array<std::atomic<std::int64_t>, 2> m_forwarded{};
    std::jthread m_thread;
};

} // namespace test
