#include "base/SocketSystem.h"

#include "base/DateTime.h"
#include "base/Exception.h"
#include "base/Log.h"

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <memory>
#include <string>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

std::atomic<int> SocketSystem::s_optBufferRatio{-1};

namespace {

/// A pending connect is looked at again at least this often, in milliseconds.
constexpr int kConnectSlice = 100;
/// The receive-buffer size asked for when measuring how the kernel scales buffer sizes.
constexpr int kProbeBufferSize = 5000;
/// Buffer sizes up to this are asked for as they stand.
constexpr int kUnscaledBufferSize = 1024;

/// Throws `Kind` carrying `error` as its error number.
template <typename Kind>
[[noreturn]] void raise(int error)
{
    errno = error;
    throw Kind();
}

[[noreturn]] void raiseLastError()
{
    throw SocketException();
}

/// A failure that leaves the socket healthy: the call only has to be made again.
bool isTransient(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

/// The end of a time-out of `ms` milliseconds from now; a negative time-out never ends.
class Deadline {
public:
    explicit Deadline(int ms)
        : m_unlimited(ms < 0)
        , m_end(DateTime::currentTimeMillis() + std::max(ms, 0))
    {
    }

    bool passed() const { return !m_unlimited && DateTime::currentTimeMillis() > m_end; }
    /// The milliseconds left, as a wait takes them: -1 without limit, else 0 or more.
    int left() const
    {
        if (m_unlimited)
            return -1;
        return static_cast<int>(std::max<std::int64_t>(m_end - DateTime::currentTimeMillis(), 0));
    }

private:
    bool m_unlimited;
    std::int64_t m_end;
};

/// The calling thread's descriptor that ends its waits, -1 for none.
thread_local int t_interruption = -1;

/// Waits until the socket reports one of `wanted`, for at most `ms`; answers whether it did.
bool waitFor(int fd, short events, short wanted, int ms)
{
    pollfd entries[] = {{fd, events, 0}, {t_interruption, POLLIN, 0}};
    const int count = t_interruption < 0 ? 1 : 2;
    if (SocketSystem::poll(entries, count, ms) < 0)
        raiseLastError();
    if (count == 2 && entries[1].revents != 0)
        raise<SocketException>(ECANCELED);
    if ((entries[0].revents & POLLNVAL) != 0)
        raise<SocketException>(EBADF);
    return (entries[0].revents & wanted) != 0;
}

int millisecondsOf(const timeval* timeout)
{
    if (timeout == nullptr)
        return -1;
    if (timeout->tv_sec < 0 || timeout->tv_usec < 0)
        return -2; // not a valid time-out, as select() would say
    constexpr long kMicrosecondsPerMillisecond = 1000;
    const long long ms = static_cast<long long>(timeout->tv_sec) * 1000 +
                         (timeout->tv_usec + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond;
    return static_cast<int>(std::min<long long>(ms, std::numeric_limits<int>::max()));
}

/// The system's sockets never use descriptor 0, which stands for no socket: should it come back (standard input
/// closed), the socket moves to another number.
int avoidZero(int fd)
{
    if (fd != 0)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
    const int error = errno;
    ::close(fd);
    if (moved < 0)
        raise<SocketException>(error);
    return moved;
}

/// One send() without SIGPIPE; a send that would block counts as 0 bytes.
int sendSome(int fd, const unsigned char* data, int length)
{
    const ssize_t sent = ::send(fd, data, static_cast<std::size_t>(length), MSG_NOSIGNAL);
    if (sent >= 0)
        return static_cast<int>(sent);
    if (isTransient(errno))
        return 0;
    if (errno == ENETUNREACH)
        raise<NoRouteToHostException>(errno);
    raiseLastError();
}

/// Waits for readability, then makes `call` once; a would-block or an interrupt waits again with the time left.
/// Answers 0 when nothing came in time, else the count.
template <typename Call>
int receiveWith(int fd, int ms, Call call)
{
    const Deadline deadline(ms);
    for (int wait = ms;; wait = deadline.left()) {
        if (!waitFor(fd, POLLIN, SocketSystem::kReadable, wait))
            return 0;
        const ssize_t received = call();
        if (received > 0)
            return static_cast<int>(received);
        if (received == 0)
            throw NoConnectionException();
        if (!isTransient(errno)) {
            if (errno == ENETUNREACH)
                raise<NoRouteToHostException>(errno);
            raiseLastError();
        }
        if (deadline.passed())
            return 0;
    }
}

/// Starts a connect. Answers 0 when connected at once, EINPROGRESS while it is pending, or the error.
int startConnect(int fd, const SockAddress& address)
{
    if (::connect(fd, address.data(), SockAddress::size()) == 0)
        return 0;
    switch (errno) {
    case EINPROGRESS:
    case EALREADY:
    case EINTR: // the connect goes on by itself
        return EINPROGRESS;
    case EISCONN:
        return 0;
    default:
        return errno;
    }
}

[[noreturn]] void raiseTimedConnectError(int error)
{
    switch (error) {
    case EADDRINUSE:
        raise<BindException>(error);
    case ENETUNREACH:
    case ETIMEDOUT:
        raise<NoRouteToHostException>(error);
    case ECONNREFUSED:
        raise<ConnectException>(error);
    case EPROTO:
        raise<ProtocolException>(error);
    default:
        raise<SocketException>(error);
    }
}

[[noreturn]] void raiseUntimedConnectError(int error)
{
    switch (error) {
    case EADDRINUSE:
        raise<BindException>(error);
    case EADDRNOTAVAIL:
    case ECONNREFUSED:
        raise<ConnectException>(error);
    case ENETUNREACH:
        raise<NoRouteToHostException>(error);
    default:
        raise<SocketException>(error);
    }
}

int getIntOption(int fd, int level, int name)
{
    int value = 0;
    socklen_t length = sizeof value;
    if (::getsockopt(fd, level, name, &value, &length) != 0)
        raiseLastError();
    return value;
}

void setIntOption(int fd, int level, int name, int value)
{
    if (::setsockopt(fd, level, name, &value, sizeof value) != 0)
        raiseLastError();
}

int scaledBufferSize(int size)
{
    const int ratio = SocketSystem::bufferRatio();
    return size > kUnscaledBufferSize && ratio > 0 ? size / ratio : size;
}

int measureBufferRatio()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        raiseLastError();
    const auto closer = qScopeGuard([probe] { ::close(probe); });
    setIntOption(probe, SOL_SOCKET, SO_RCVBUF, kProbeBufferSize);
    const int ratio = getIntOption(probe, SOL_SOCKET, SO_RCVBUF) / kProbeBufferSize;
    return ratio > 0 ? ratio : 1;
}

} // namespace

void ignore_sigpipe()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGPIPE, &action, nullptr) != 0)
        logError(QStringLiteral("sigaction"));
}

void SocketSystem::initialize()
{
    ignore_sigpipe();
    if (s_optBufferRatio.load(std::memory_order_relaxed) == -1)
        s_optBufferRatio.store(measureBufferRatio(), std::memory_order_relaxed);
}

int SocketSystem::create(bool stream)
{
    const int type = (stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC;
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0)
        raiseLastError();
    return avoidZero(fd);
}

void SocketSystem::setBlockingMode(int fd, bool blocking)
{
    int nonBlocking = blocking ? 0 : 1;
    if (::ioctl(fd, FIONBIO, &nonBlocking) != 0)
        raiseLastError();
}

void SocketSystem::close(int fd)
{
    if (fd == 0 || fd == -1)
        return;
    const int error = errno; // a failure here is nobody's business
    ::shutdown(fd, SHUT_WR);
    ::shutdown(fd, SHUT_RD);
    ::close(fd);
    errno = error;
}

void SocketSystem::shutdown(int fd, int how)
{
    if (::shutdown(fd, how) != 0)
        raiseLastError();
}

void SocketSystem::setInterruption(int descriptor)
{
    t_interruption = descriptor;
}

int SocketSystem::poll(pollfd* entries, int count, int ms)
{
    if (ms < -1) {
        errno = EINVAL;
        return -1;
    }
    const Deadline deadline(ms);
    for (int wait = ms;; wait = deadline.left()) {
        const int ready = ::poll(entries, static_cast<nfds_t>(count), wait);
        if (ready >= 0 || errno != EINTR)
            return ready;
    }
}

bool SocketSystem::canRead(int fd, int ms)
{
    return waitFor(fd, POLLIN, SocketSystem::kReadable, ms);
}

bool SocketSystem::canWrite(int fd, int ms)
{
    return waitFor(fd, POLLOUT, SocketSystem::kWritable, ms);
}

bool SocketSystem::hasException(int fd, int ms)
{
    return waitFor(fd, POLLPRI, SocketSystem::kExceptional, ms);
}

bool SocketSystem::canRead(int fd, const timeval* timeout)
{
    return canRead(fd, millisecondsOf(timeout));
}

bool SocketSystem::canWrite(int fd, const timeval* timeout)
{
    return canWrite(fd, millisecondsOf(timeout));
}

bool SocketSystem::hasException(int fd, const timeval* timeout)
{
    return hasException(fd, millisecondsOf(timeout));
}

int SocketSystem::send(int fd, const unsigned char* data, int length, int ms)
{
    if (ms == -1)
        return send(fd, data, length);
    if (length <= 0 || ms < -1)
        return 0;
    const Deadline deadline(ms);
    int sent = 0;
    for (int wait = ms; canWrite(fd, wait); wait = deadline.left()) {
        sent += sendSome(fd, data + sent, length - sent);
        if (sent == length || deadline.passed())
            break;
    }
    return sent;
}

int SocketSystem::send(int fd, const unsigned char* data, int length)
{
    for (int sent = 0; sent < length;) {
        canWrite(fd, -1);
        sent += sendSome(fd, data + sent, length - sent);
    }
    return std::max(length, 0);
}

int SocketSystem::receive(int fd, unsigned char* buffer, int size, int ms)
{
    return receiveWith(fd, ms, [&] { return ::recv(fd, buffer, static_cast<std::size_t>(size), 0); });
}

int SocketSystem::sendTo(int fd, const SockAddress& to, const unsigned char* data, int length, int ms)
{
    if (!canWrite(fd, ms))
        return 0;
    const ssize_t sent =
        ::sendto(fd, data, static_cast<std::size_t>(std::max(length, 0)), MSG_NOSIGNAL, to.data(), SockAddress::size());
    if (sent >= 0)
        return static_cast<int>(sent);
    if (isTransient(errno))
        return 0;
    if (errno == ENETUNREACH)
        raise<NoRouteToHostException>(errno);
    raiseLastError();
}

int SocketSystem::receiveFrom(int fd, SockAddress& from, unsigned char* buffer, int size, int ms)
{
    return receiveWith(fd, ms, [&] {
        socklen_t length = SockAddress::size();
        return ::recvfrom(fd, buffer, static_cast<std::size_t>(size), 0, from.data(), &length);
    });
}

int SocketSystem::availableData(int fd)
{
    int count = 0;
    if (::ioctl(fd, FIONREAD, &count) != 0)
        raiseLastError();
    return count;
}

void SocketSystem::bind(int fd, const SockAddress& address)
{
    if (::bind(fd, address.data(), SockAddress::size()) == 0)
        return;
    switch (errno) {
    case EPERM:
    case EACCES:
    case EADDRINUSE:
    case EADDRNOTAVAIL:
        raise<BindException>(errno);
    default:
        raiseLastError();
    }
}

void SocketSystem::listen(int fd, int backlog)
{
    if (::listen(fd, backlog) != 0)
        raiseLastError();
}

bool SocketSystem::connect(int fd, const SockAddress& address, int ms)
{
    if (ms == -1)
        return connect(fd, address);
    const std::int64_t start = DateTime::currentTimeMillis();
    int error = startConnect(fd, address);
    for (std::int64_t left = ms; error == EINPROGRESS && left >= 0; left = start + ms - DateTime::currentTimeMillis()) {
        const bool settled = canWrite(fd, static_cast<int>(std::min<std::int64_t>(left, kConnectSlice)));
        error = getSocketError(fd);
        if (settled)
            break; // connected, or failed with the error just read
        if (error == 0)
            error = EINPROGRESS;
    }
    if (error == 0)
        return true;
    if (error == EINPROGRESS)
        throw TimeoutException();
    raiseTimedConnectError(error);
}

bool SocketSystem::connect(int fd, const SockAddress& address)
{
    int error = startConnect(fd, address);
    if (error == EINPROGRESS) {
        canWrite(fd, -1);
        error = getSocketError(fd);
    }
    if (error == 0)
        return true;
    raiseUntimedConnectError(error);
}

int SocketSystem::accept(int fd, SockAddress& peer, int ms)
{
    const Deadline deadline(ms);
    for (int wait = ms;; wait = deadline.left()) {
        if (!canRead(fd, wait))
            return 0;
        socklen_t length = SockAddress::size();
        const int client = ::accept4(fd, peer.data(), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client >= 0)
            return avoidZero(client);
        // The connection may have gone again between the wait and the call.
        if (!isTransient(errno) && errno != ECONNABORTED)
            raiseLastError();
        if (deadline.passed())
            return 0;
    }
}

int SocketSystem::getSocketError(int fd)
{
    return getIntOption(fd, SOL_SOCKET, SO_ERROR);
}

int SocketSystem::getLastError()
{
    return errno;
}

SockAddress SocketSystem::getLocalAddress(int fd)
{
    SockAddress address;
    socklen_t length = SockAddress::size();
    if (::getsockname(fd, address.data(), &length) != 0)
        return {};
    return address;
}

SockAddress SocketSystem::getPeerAddress(int fd)
{
    SockAddress address;
    socklen_t length = SockAddress::size();
    if (::getpeername(fd, address.data(), &length) != 0)
        return {};
    return address;
}

int SocketSystem::getLocalPort(int fd)
{
    return getLocalAddress(fd).getPort();
}

int SocketSystem::getPeerPort(int fd)
{
    return getPeerAddress(fd).getPort();
}

std::uint32_t SocketSystem::networkToHostOrder(std::uint32_t value)
{
    return ntohl(value);
}

std::uint32_t SocketSystem::hostToNetworkOrder(std::uint32_t value)
{
    return htonl(value);
}

std::uint32_t SocketSystem::getAddressByHost(const char* name)
{
    std::uint32_t address = 0;
    if (SockAddress::parseIPString(name, address))
        return address;
    if (name == nullptr)
        throw UnknownHostException();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answer = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &answer) != 0 || answer == nullptr)
        throw UnknownHostException();
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(answer, &::freeaddrinfo);
    return reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr.s_addr;
}

String SocketSystem::getHostByAddress(const SockAddress& address)
{
    std::string name(NI_MAXHOST, '\0');
    if (::getnameinfo(address.data(), SockAddress::size(), name.data(), static_cast<socklen_t>(name.size()), nullptr, 0,
                      NI_NAMEREQD) != 0)
        throw UnknownHostException();
    return String(name.c_str());
}

String SocketSystem::getIPString(std::uint32_t address)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address); // first octet first
    String text;
    text.format("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

int SocketSystem::getSoLinger(int fd)
{
    linger value{};
    socklen_t length = sizeof value;
    if (::getsockopt(fd, SOL_SOCKET, SO_LINGER, &value, &length) != 0)
        raiseLastError();
    return value.l_onoff != 0 ? value.l_linger : -1;
}

void SocketSystem::setSoLinger(int fd, bool on, int seconds)
{
    const linger value{on ? 1 : 0, seconds};
    if (::setsockopt(fd, SOL_SOCKET, SO_LINGER, &value, sizeof value) != 0)
        raiseLastError();
}

bool SocketSystem::getTCPNoDelay(int fd)
{
    return getIntOption(fd, IPPROTO_TCP, TCP_NODELAY) != 0;
}

void SocketSystem::setTCPNoDelay(int fd, bool on)
{
    setIntOption(fd, IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0);
}

int SocketSystem::getSoSendBuffer(int fd)
{
    return getIntOption(fd, SOL_SOCKET, SO_SNDBUF);
}

void SocketSystem::setSoSendBuffer(int fd, int size)
{
    setIntOption(fd, SOL_SOCKET, SO_SNDBUF, scaledBufferSize(size));
}

int SocketSystem::getSoReceiveBuffer(int fd)
{
    return getIntOption(fd, SOL_SOCKET, SO_RCVBUF);
}

void SocketSystem::setSoReceiveBuffer(int fd, int size)
{
    setIntOption(fd, SOL_SOCKET, SO_RCVBUF, scaledBufferSize(size));
}

bool SocketSystem::getSoKeepAlive(int fd)
{
    return getIntOption(fd, SOL_SOCKET, SO_KEEPALIVE) != 0;
}

void SocketSystem::setSoKeepAlive(int fd, bool on)
{
    setIntOption(fd, SOL_SOCKET, SO_KEEPALIVE, on ? 1 : 0);
}

String getSocketInfo(int fd)
{
    if (fd == 0)
        return {};
    const SockAddress peer = SocketSystem::getPeerAddress(fd);
    String info;
    info.format("<%s:%d>", peer.getIPString().c_str(), peer.getPort());
    return info;
}
