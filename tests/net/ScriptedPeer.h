#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace test {

/// One accepted connection of a `ScriptedPeer`, as its script sees it. Reads give up after the test's patience,
/// so a script never hangs a test.
class PeerConnection {
public:
    PeerConnection(int socket, int stopSignal)
        : m_socket(socket)
        , m_stopSignal(stopSignal)
    {
    }

    /// Up to and including the blank line that ends an HTTP head; what arrived when the client closed first.
    QByteArray readHead();
    /// Exactly `count` bytes, or fewer when the client closed first.
    QByteArray read(int count);
    void send(QByteArrayView bytes);
    /// Waits until the client closes its end; true when it did in time. Bytes that still arrive are dropped.
    bool waitForClose();
    /// The client's source port.
    std::uint16_t clientPort() const;
    /// Everything read so far.
    const QByteArray& received() const { return m_received; }

private:
    /// Waits until the socket is readable; false on the peer's stop or when the patience ran out.
    bool waitReadable();

    int m_socket;
    int m_stopSignal;
    QByteArray m_received;
};

/// A hand-written peer on a free loopback port: a proxy that misbehaves, or speaks what no proxy of ours does. It
/// accepts connections one after another on a thread of its own and runs the script for each; the connection ends
/// when the script returns. Everything the scripts read is kept, so the test can check it afterwards.
class ScriptedPeer {
public:
    using Script = std::function<void(PeerConnection&, int connectionIndex)>;

    explicit ScriptedPeer(Script script);
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    std::uint16_t port() const { return m_port; }
    int connectionCount() const { return m_connections.load(); }
    /// Waits until `count` connections are served and their scripts have returned.
    [[nodiscard]] bool waitForServed(int count) const;
    /// What the script read on each connection, in order.
    QList<QByteArray> received() const;

private:
    void run();

    Script m_script;
    int m_listener = -1;
    int m_stopPipe[2] = {-1, -1};
    std::uint16_t m_port = 0;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_served{0};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_received;
    std::thread m_thread;
};

} // namespace test
