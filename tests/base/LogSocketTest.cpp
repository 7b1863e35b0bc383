/*
 * Sends log lines through a socket sink to two loopback TCP connections and reads them back at the
 * far ends. The listener makes connected pairs; the served descriptor is handed to the sink, while
 * the peer end stays owned by the test. Sending and closing happen in the sink's workers, so the
 * tests wait for text or for the end of the stream before they compare.
 */
#include "base/LogSocket.h"

#include "support/Wait.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    // The source is left with -1, so the descriptor is closed once, by its new owner.
    Descriptor(Descriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_descriptor; }
    void close()
    {
        if (m_descriptor >= 0)
            ::close(std::exchange(m_descriptor, -1));
    }

private:
    int m_descriptor;
};

/// Both ends of a loopback TCP connection. The served end goes to the sink, which closes it.
struct Connection {
    int served;
    Descriptor peer;

    /// Reads what has arrived until it holds `expected`, or the peer's end is closed. What it read so far.
    QByteArray readUntil(const QByteArray& expected)
    {
        bool closed = false;
        (void)test::waitUntil([&] {
            char bytes[256];
            // Without blocking, recv answers -1 while nothing has arrived, and the wait tries
            // again. Zero means the other end has closed.
            const ssize_t count = recv(peer.get(), bytes, sizeof bytes, MSG_DONTWAIT);
            if (count > 0)
                received.append(bytes, count);
            closed = count == 0;
            return closed || received.contains(expected);
        });
        return received;
    }

    bool waitForClose()
    {
        // This text never arrives, so the read goes on until the stream ends or the wait gives up.
        // The recv after it tells which: a closed stream answers 0 again.
        readUntil("never sent");
        char byte = 0;
        return recv(peer.get(), &byte, 1, MSG_DONTWAIT) == 0;
    }

    // Grows over successive reads, so later expectations include the earlier lines.
    QByteArray received;
};

class Listener {
public:
    Listener()
        : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The port stays zero, so the system picks a free one; getsockname then stores it in the
        // address for connecting.
        m_address.sin_family = AF_INET;
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof m_address;
        if (bind(m_socket.get(), reinterpret_cast<sockaddr*>(&m_address), length) != 0 ||
            listen(m_socket.get(), 4) != 0 ||
            getsockname(m_socket.get(), reinterpret_cast<sockaddr*>(&m_address), &length) != 0)
            ADD_FAILURE() << "no loopback listener";
    }

    Connection connectOne()
    {
        Descriptor peer(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // The backlog completes the connection before accept is called, so one thread can do both
        // steps.
        if (connect(peer.get(), reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0)
            ADD_FAILURE() << "no loopback connection";
        const int served = accept4(m_socket.get(), nullptr, nullptr, SOCK_CLOEXEC);
        return {served, std::move(peer), {}};
    }

private:
    Descriptor m_socket;
    sockaddr_in m_address{};
};

/// A socket sink with two connections; its workers are gone when the test ends.
class SocketSink : public testing::Test {
protected:
    SocketSink()
    {
        sink.setEnabled(true);
        sink.addSocket(first.served);
        sink.addSocket(second.served);
    }

    ~SocketSink() override
    {
        sink.removeAll();
        // Delivers what the workers posted to this thread first. Deferred deletions need the
        // second call, which asks for them by type, as no event loop runs here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The order matters: the connections need the listener, and the sink, declared last, is
    // destroyed first.
    Listener listener;
    Connection first = listener.connectOne();
    Connection second = listener.connectOne();
    LogSocket sink;
};

} // namespace

TEST_F(SocketSink, SendsLinesWithoutTimeToEveryPeer)
{
    EXPECT_EQ(sink.count(), 2);
    EXPECT_TRUE(sink.hasSocket(first.served));
    // Adding a socket twice or adding 0 changes nothing, so the count stays at 2.
    sink.addSocket(first.served);
    sink.addSocket(0);
    EXPECT_EQ(sink.count(), 2);
    EXPECT_FALSE(sink.hasSocket(0));

    std::thread([this] { sink.log(Log::Warning, "from a thread"); }).join();
    EXPECT_EQ(first.readUntil("\r\n"), "WARN> from a thread\r\n");
    EXPECT_EQ(second.readUntil("\r\n"), "WARN> from a thread\r\n");

    sink.log(Log::Info, "from the main thread");
    const QByteArray both = "WARN> from a thread\r\nfrom the main thread\r\n";
    EXPECT_EQ(first.readUntil(both), both);
    EXPECT_EQ(second.readUntil(both), both);
}

TEST_F(SocketSink, APeerThatLeavesEndsOnlyItsOwnWorker)
{
    first.peer.close();
    // The worker notices the closed peer in its own time, so the removal has to be waited for.
    EXPECT_TRUE(test::waitUntil([&] { return !sink.hasSocket(first.served); }));
    EXPECT_TRUE(sink.hasSocket(second.served));

    sink.log(Log::Error, "still heard");
    EXPECT_EQ(second.readUntil("\r\n"), "ERROR> still heard\r\n");
}

TEST_F(SocketSink, RemovingASocketClosesItsConnection)
{
    sink.removeSocket(second.served);
    // Removal takes effect in the list at once, while the closing of the connection is waited for
    // below.
    EXPECT_FALSE(sink.hasSocket(second.served));
    EXPECT_EQ(sink.count(), 1);
    EXPECT_TRUE(second.waitForClose());

    sink.log(Log::Debug, "only the first");
    EXPECT_EQ(first.readUntil("\r\n"), "DEBUG> only the first\r\n");

    sink.removeAll();
    EXPECT_EQ(sink.count(), 0);
    EXPECT_TRUE(first.waitForClose());
}
