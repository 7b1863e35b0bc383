#pragma once

#include "base/SockAddress.h"
#include "base/String.h"

#include <atomic>
#include <cstdint>

#include <poll.h>

struct timeval;

/// The program's thin layer over IPv4 BSD sockets: static operations on plain descriptors.
///
/// A descriptor of 0 stands for no socket. Sockets are non-blocking and close-on-exec from the moment they are
/// created or accepted; every operation that could block first waits in poll() for readiness, bounded by the
/// caller's time-out, then makes the system call. Time-outs are milliseconds: -1 waits without limit, 0 only tests.
/// A wait given a time-out below -1 fails with `SocketException`. A wait interrupted by a signal goes on with the
/// time left.
///
/// Each failing call throws a kind of `SocketException` that carries the error number of the failure. Waits that run
/// out of time are not errors, except in `connect`. No state is kept per socket: calls on different descriptors from
/// different threads are independent, and each descriptor is used by one thread at a time.
class SocketSystem {
public:
    SocketSystem() = delete;

    /// Called by every thread that uses sockets, when it starts. Ignores SIGPIPE for the whole process and measures
    /// the kernel's buffer-size ratio once.
    static void initialize();
    /// Called where such a thread ends. Nothing to release on this platform.
    static void cleanup() {}

    /// Gives the calling thread a descriptor that ends its waits: every wait of this thread for one socket also
    /// watches it, and once it is readable the wait throws `SocketException` with ECANCELED instead of waiting on.
    /// Its owner keeps it readable for as long as no wait may block, such as while the thread is stopping, and
    /// outlives the setting. -1 takes it away. The waits of `poll` are the caller's own and do not watch it.
    static void setInterruption(int descriptor);

    static int create(bool stream);
    static void setBlockingMode(int fd, bool blocking);
    /// Shuts both directions down, then closes. Does nothing for 0 and -1; failures are ignored.
    static void close(int fd);
    static void shutdown(int fd, int how);

    static bool canRead(int fd, int ms);
    static bool canWrite(int fd, int ms);
    static bool hasException(int fd, int ms);
    /// A null time-out waits without limit.
    static bool canRead(int fd, const timeval* timeout);
    static bool canWrite(int fd, const timeval* timeout);
    static bool hasException(int fd, const timeval* timeout);
    // The poll() results that count as the readiness select() would report, so that every wait answers alike: an
    // error or a hang-up makes a socket readable, an error makes it writable, and urgent data is exceptional.
    static constexpr short kReadable = POLLIN | POLLHUP | POLLERR;
    static constexpr short kWritable = POLLOUT | POLLERR;
    static constexpr short kExceptional = POLLPRI;

    /// One poll() that a signal does not cut short: it goes on with the time left. Answers as poll() does, -1 with
    /// errno on failure; a time-out below -1 fails with EINVAL.
    static int poll(pollfd* entries, int count, int ms);

    /// Sends for at most `ms` and answers the count sent: running out of time is not an error, the caller compares
    /// the result with `length`. -1 sends everything; a length of 0 or less, or `ms` below -1, sends nothing.
    static int send(int fd, const unsigned char* data, int length, int ms);
    /// Sends everything, waiting without limit; answers `length`.
    static int send(int fd, const unsigned char* data, int length);
    /// Answers 0 when nothing became readable within `ms`, else the count of one recv() (1 to `size`). The peer's
    /// close throws `NoConnectionException`.
    static int receive(int fd, unsigned char* buffer, int size, int ms = -1);
    static int sendTo(int fd, const SockAddress& to, const unsigned char* data, int length, int ms = -1);
    static int receiveFrom(int fd, SockAddress& from, unsigned char* buffer, int size, int ms = -1);
    /// The number of bytes that can be read at once.
    static int availableData(int fd);

    static void bind(int fd, const SockAddress& address);
    static void listen(int fd, int backlog);
    /// Answers true once connected; a refusal, an unreachable network or running out of time throws.
    static bool connect(int fd, const SockAddress& address, int ms);
    static bool connect(int fd, const SockAddress& address);
    /// Answers the new non-blocking descriptor, or 0 when no connection came within `ms`.
    static int accept(int fd, SockAddress& peer, int ms = -1);
    /// The socket's pending error, which reading clears.
    static int getSocketError(int fd);
    /// The calling thread's last error number.
    static int getLastError();

    /// The fresh address (0.0.0.0, port 0) when the call fails.
    static SockAddress getLocalAddress(int fd);
    static SockAddress getPeerAddress(int fd);
    /// In host order; 0 when the call fails.
    static int getLocalPort(int fd);
    static int getPeerPort(int fd);

    static std::uint32_t networkToHostOrder(std::uint32_t value);
    static std::uint32_t hostToNetworkOrder(std::uint32_t value);
    /// The IPv4 address of `name` in network order: a dotted address is taken as it stands, anything else is looked
    /// up. The look-up has no time-out of its own. An unknown name throws `UnknownHostException`.
    static std::uint32_t getAddressByHost(const char* name);
    /// The name that the resolver gives for the address; `UnknownHostException` when it knows none.
    static String getHostByAddress(const SockAddress& address);
    /// The dotted form of a network-order address.
    static String getIPString(std::uint32_t address);

    /// The linger time in seconds while lingering is on, else -1.
    static int getSoLinger(int fd);
    static void setSoLinger(int fd, bool on, int seconds);
    static bool getTCPNoDelay(int fd);
    static void setTCPNoDelay(int fd, bool on);
    /// The setters ask for `size` divided by the kernel's buffer ratio when it is above 1024, so that the size the
    /// kernel reports back comes near the size asked for.
    static int getSoSendBuffer(int fd);
    static void setSoSendBuffer(int fd, int size);
    static int getSoReceiveBuffer(int fd);
    static void setSoReceiveBuffer(int fd, int size);
    static bool getSoKeepAlive(int fd);
    static void setSoKeepAlive(int fd, bool on);

    /// How much larger the kernel makes a socket buffer than asked for; -1 until `initialize` has measured it.
    static int bufferRatio() { return s_optBufferRatio.load(std::memory_order_relaxed); }

private:
    static std::atomic<int> s_optBufferRatio;
};

/// Sets SIGPIPE to be ignored, so that writing to a closed connection fails with an error instead of ending the
/// process. Logs "sigaction" when that fails.
void ignore_sigpipe();

/// The peer of a socket as "<address:port>", for log lines; empty for descriptor 0.
String getSocketInfo(int fd);
