/*
 * Runs SocketSystem against real sockets on the loopback interface: connecting, binding, sending,
 * receiving, options and address lookups. Most tests build a listener or a connected pair from the
 * test helpers and then call SocketSystem on the bare descriptors, so that time-outs, partial
 * results and exceptions can be told apart. Some tests change state that belongs to the whole
 * process: the action for SIGPIPE, descriptor 0 and the handler for SIGUSR1. The test that writes
 * to a closed peer therefore has to run before the one that calls initialize(), and the close test
 * restores descriptor 0 itself when an earlier test has closed it.
 */
#include "base/SocketSystem.h"

#include "LoopbackConnection.h"
#include "base/Exception.h"
#include "base/SocketGroup.h"
#include "support/Loopback.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Time taken by `call`, which must throw `Expected`.
template <typename Expected>
Clock::duration timeToThrow(const std::function<void()>& call)
{
    // EXPECT_THROW records a missing or wrong exception and goes on, so the caller gets a duration
    // in either case. ASSERT_THROW would not compile here, since it returns without a value.
    const auto start = Clock::now();
    EXPECT_THROW(call(), Expected);
    return Clock::now() - start;
}

TEST(SocketSystem, aRefusedConnectionThrowsConnectException)
{
    const SockAddress closed = test::loopbackAddress(test::reservePort());
    // The refusal must show as ConnectException whether the time-out is negative, zero or ample,
    // and never as a time-out. Each round takes a new socket because POSIX leaves a socket's state
    // unspecified once its connect has failed.
    for (const int ms : {-1, 0, 5000}) {
        SCOPED_TRACE(ms);
        TCPSocket socket;
        socket.create();
        EXPECT_THROW(SocketSystem::connect(socket.descriptor, closed, ms), ConnectException);
    }
}

TEST(SocketSystem, aConnectThatNobodyAnswersTimesOutOnTime)
{
    // With a backlog of 0 the kernel completes one connection and leaves further ones unanswered.
    test::LoopbackListener listener(0);
    // Takes the one connection that the kernel completes. It has to stay open and unaccepted while
    // the later sockets try, or the queue would have room again.
    TCPSocket first;
    first.create();
    ASSERT_TRUE(SocketSystem::connect(first.descriptor, listener.address, -1));

    TCPSocket second;
    second.create();
    constexpr int kTimeout = 150;
    const auto taken =
        timeToThrow<TimeoutException>([&] { SocketSystem::connect(second.descriptor, listener.address, kTimeout); });
    // The lower bound proves that the call really waited, and the upper one is wide so that a busy
    // machine does not fail the test.
    EXPECT_GE(taken, std::chrono::milliseconds(kTimeout));
    EXPECT_LT(taken, test::kPatience);

    // A time-out of -2 ends in TimeoutException as well, so negative values do not all behave like
    // the -1 used above.
    TCPSocket third;
    third.create();
    EXPECT_THROW(SocketSystem::connect(third.descriptor, listener.address, -2), TimeoutException);
}

TEST(SocketSystem, anUnknownHostThrowsUnknownHostException)
{
    // The top-level domain "invalid" is reserved and never resolves, so the lookup fails on any
    // network.
    EXPECT_THROW(SocketSystem::getAddressByHost("nowhere.invalid"), UnknownHostException);
    SockAddress address;
    EXPECT_THROW(address.setHostName("nowhere.invalid", 80), UnknownHostException);
}

TEST(SocketSystem, bindingAnAddressInUseThrowsBindException)
{
    const test::LoopbackListener listener;
    TCPSocket second;
    second.create();
    EXPECT_THROW(SocketSystem::bind(second.descriptor, listener.address), BindException);
    // The failed bind leaves the descriptor usable. Port 0 lets the kernel choose a free port,
    // which is why the local port read back must differ from 0.
    SocketSystem::bind(second.descriptor, test::loopbackAddress(0));
    EXPECT_NE(SocketSystem::getLocalPort(second.descriptor), 0);
    EXPECT_THROW(SocketSystem::listen(-1, 1), SocketException);
}

TEST(SocketSystem, aSilentPeerTimesOutOnTime)
{
    const test::LoopbackConnection connection;
    std::array<unsigned char, 16> buffer{};
    // Silence gives 0, unlike recv(), where 0 means that the peer has closed. Here a close is
    // reported by NoConnectionException.
    EXPECT_EQ(SocketSystem::receive(connection.client.descriptor, buffer.data(), buffer.size(), 0), 0);

    constexpr int kTimeout = 200;
    const auto start = Clock::now();
    EXPECT_EQ(SocketSystem::receive(connection.client.descriptor, buffer.data(), buffer.size(), kTimeout), 0);
    const auto taken = Clock::now() - start;
    EXPECT_GE(taken, std::chrono::milliseconds(kTimeout));
    EXPECT_LT(taken, test::kPatience);

    SockAddress peer;
    EXPECT_EQ(SocketSystem::accept(connection.listener.socket.descriptor, peer, 0), 0);
}

TEST(SocketSystem, receiveHandsOverWhatArrivedAndReportsThePeersClose)
{
    test::LoopbackConnection connection;
    connection.serverSends("hello");
    std::array<unsigned char, 16> buffer{};
    int received = 0;
    // TCP keeps no message borders, so the five bytes may come in pieces. Each round appends
    // behind what is there and offers only the room left, for instance 16 - 2 = 14 bytes after the
    // first two.
    while (received < 5)
        received += SocketSystem::receive(connection.client.descriptor, buffer.data() + received, 16 - received, -1);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + received), "hello");

    connection.server.close();
    EXPECT_THROW(SocketSystem::receive(connection.client.descriptor, buffer.data(), buffer.size(), 0),
                 NoConnectionException);
}

TEST(SocketSystem, aStalledReaderGivesAPartialCount)
{
    const test::LoopbackConnection connection; // the server's end never reads
    // 64 << 20 is 67,108,864 bytes, meant to exceed what the socket buffers of both ends can hold,
    // so that the send must stop partway.
    const std::vector<unsigned char> data(64 << 20, 'x');
    const int length = static_cast<int>(data.size());
    const int sent = SocketSystem::send(connection.client.descriptor, data.data(), length, 200);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, length);

    // With the buffers full, the socket never becomes writable within the time.
    EXPECT_EQ(SocketSystem::send(connection.client.descriptor, data.data(), length, 50), 0);
    EXPECT_EQ(SocketSystem::send(connection.client.descriptor, data.data(), 0, 50), 0);
    // On the full socket a time-out of -2 also returns 0 rather than waiting or throwing.
    EXPECT_EQ(SocketSystem::send(connection.client.descriptor, data.data(), length, -2), 0);
}

TEST(SocketSystem, writingToAClosedPeerFailsWithoutEndingTheProcess)
{
    // No initialize(): SIGPIPE keeps its default action, which would end the process.
    test::LoopbackConnection connection;
    connection.server.close();
    const std::array<unsigned char, 1024> data{};
    // A single send would not do: the kernel may still accept data until the peer's reset arrives.
    // The loop has no other way out than the exception.
    auto sendUntilFailure = [&] {
        for (;;)
            SocketSystem::send(connection.client.descriptor, data.data(), data.size());
    };
    EXPECT_THROW(sendUntilFailure(), SocketException);
}

TEST(SocketSystem, initializeIgnoresSigpipeAndMeasuresTheBufferRatio)
{
    SocketSystem::initialize();
    struct sigaction action {};
    // With a null new action, sigaction() only reads the current one. Ignoring SIGPIPE lasts for
    // the rest of the process.
    sigaction(SIGPIPE, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
    EXPECT_GE(SocketSystem::bufferRatio(), 1);
}

TEST(SocketSystem, socketsAreNonBlockingAndCloseOnExec)
{
    const test::LoopbackConnection connection;
    // On Linux an accepted socket does not inherit these flags from its listener, so the server's
    // end is checked as well as the client's.
    for (const int fd : {connection.client.descriptor, connection.server.descriptor}) {
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        EXPECT_NE(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    }
}

TEST(SocketSystem, aSocketNeverGetsDescriptorZero)
{
    ::close(STDIN_FILENO); // the next descriptor the process is given would be 0
    TCPSocket socket;
    // The system hands out the lowest free descriptor. TCPSocket uses 0 for "no socket", so a real
    // socket with that number could not be told from an empty one.
    EXPECT_GT(socket.create(), 0);
    // Descriptor 0 must be free again afterwards, not left occupied by a leftover of the attempt.
    EXPECT_EQ(fcntl(STDIN_FILENO, F_GETFD), -1);
}

TEST(SocketSystem, closeIgnoresNoSocket)
{
    // An earlier test in the same process may have closed descriptor 0. Since open() takes the
    // lowest free number, it fills the gap, and the last check can then show that close(0) left an
    // open descriptor alone.
    if (fcntl(STDIN_FILENO, F_GETFD) == -1) {
        ASSERT_EQ(open("/dev/null", O_RDONLY), STDIN_FILENO);
    }
    SocketSystem::close(0);
    SocketSystem::close(-1);
    EXPECT_NE(fcntl(STDIN_FILENO, F_GETFD), -1);
}

TEST(SocketSystem, addressesAndSocketInfo)
{
    const test::LoopbackConnection connection;
    const int port = connection.listener.address.getPort();
    // An accepted socket keeps its listener's port, so the client's peer port and the server's
    // local port are the same number.
    EXPECT_EQ(SocketSystem::getPeerPort(connection.client.descriptor), port);
    EXPECT_EQ(SocketSystem::getLocalPort(connection.server.descriptor), port);
    EXPECT_EQ(getSocketInfo(connection.client.descriptor), ("<127.0.0.1:" + std::to_string(port) + ">").c_str());
    EXPECT_EQ(getSocketInfo(0), "");
    // INADDR_LOOPBACK is in host order while the lookup answers in network order, hence the
    // conversion. Below, 0x0a010203 splits into the bytes 10, 1, 2 and 3.
    EXPECT_EQ(SocketSystem::getAddressByHost("127.0.0.1"), SocketSystem::hostToNetworkOrder(INADDR_LOOPBACK));
    EXPECT_EQ(SocketSystem::getIPString(SocketSystem::hostToNetworkOrder(0x0a010203)), "10.1.2.3");
}

TEST(SocketSystem, options)
{
    const test::LoopbackConnection connection;
    const int fd = connection.client.descriptor;
    SocketSystem::setTCPNoDelay(fd, true);
    EXPECT_TRUE(SocketSystem::getTCPNoDelay(fd));
    SocketSystem::setSoKeepAlive(fd, true);
    EXPECT_TRUE(SocketSystem::getSoKeepAlive(fd));
    // -1 says that lingering is off, which keeps it distinct from lingering for 0 seconds.
    EXPECT_EQ(SocketSystem::getSoLinger(fd), -1);
    SocketSystem::setSoLinger(fd, true, 3);
    EXPECT_EQ(SocketSystem::getSoLinger(fd), 3);
    EXPECT_THROW(SocketSystem::setTCPNoDelay(-1, true), SocketException);
}

// Global because a signal handler can capture nothing, and atomic because the handler runs on the
// waiting thread while the test thread reads the count.
std::atomic<int> g_signalsCaught{0};

/// Waits that a signal must not cut short: each runs on another thread, is hit by signals while it waits, and must
/// still see the byte that comes afterwards.
TEST(SocketSystem, waitsGoOnAfterASignal)
{
    struct sigaction action {};
    action.sa_handler = [](int) { ++g_signalsCaught; };
    // sa_flags stays 0 from the initialisation, so SA_RESTART is not set. With it the kernel could
    // resume some blocked calls itself and the retry under test would not be reached.
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);

    // Each function returns 1 once the single byte can be seen, be it as a byte count, a yes or a
    // number of ready sockets, so one check serves them all.
    const std::vector<std::pair<const char*, std::function<int(int)>>> waits = {
        {"receive",
         [](int fd) {
             unsigned char byte = 0;
             return SocketSystem::receive(fd, &byte, 1, -1);
         }},
        {"timed receive",
         [](int fd) {
             unsigned char byte = 0;
             return SocketSystem::receive(fd, &byte, 1, 60'000);
         }},
        {"canRead", [](int fd) { return SocketSystem::canRead(fd, 60'000) ? 1 : 0; }},
        {"SocketGroup",
         [](int fd) {
             SocketGroup group;
             group.timeout = -1;
             group.add(fd);
             return group.selectRead();
         }},
    };
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        test::LoopbackConnection connection;
        g_signalsCaught = 0;
        std::packaged_task<int()> task([&, &wait = wait] { return wait(connection.client.descriptor); });
        auto result = task.get_future();
        std::thread waiter(std::move(task));
        const pthread_t handle = waiter.native_handle();
        // One signal could land before the thread has begun to wait, so they are repeated until
        // ten were handled. The loop also stops if the wait ends too early. The handle stays valid
        // until join(), even when the thread has already finished.
        EXPECT_TRUE(test::waitUntil([&] {
            pthread_kill(handle, SIGUSR1);
            return g_signalsCaught >= 10 || result.wait_for(0s) == std::future_status::ready;
        }));
        connection.serverSends("!");
        waiter.join();
        EXPECT_EQ(result.get(), 1);
    }
}

} // namespace
