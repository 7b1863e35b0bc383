#include "GatedProxy.h"

#include "support/Loopback.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

namespace {

constexpr int kPollMs = 20;

bool sendAll(int fd, const QByteArray& bytes)
{
    return ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

/// The request head, up to its empty line; empty when the peer closed or stopped first.
QByteArray readHead(int fd, const std::atomic<bool>& stopping)
{
    QByteArray head;
    while (!stopping && !head.contains("\r\n\r\n") && head.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) <= 0)
            continue;
        char byte = 0;
        if (::recv(fd, &byte, 1, 0) != 1)
            return {};
        head.append(byte);
    }
    return head;
}

int connectTo(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void relay(int a, int b, const std::atomic<bool>& stopping)
{
    char buffer[16384];
    while (!stopping) {
        pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        if (::poll(p, 2, kPollMs) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if ((p[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            const ssize_t n = ::recv(p[i].fd, buffer, sizeof(buffer), 0);
            if (n <= 0 || !sendAll(p[1 - i].fd, QByteArray(buffer, n)))
                return;
        }
    }
}

} // namespace

GatedProxy::GatedProxy(Later later, QByteArray user, QByteArray password)
    : m_later(later)
    , m_expected("Basic " + (user + ':' + password).toBase64())
{
    const test::ListeningSocket listener = test::listenOnLoopback(16);
    m_listener = listener.handle;
    m_port = listener.port;
    m_thread = std::thread([this] { serve(); });
}

GatedProxy::~GatedProxy()
{
    m_stopping = true;
    m_thread.join();
    for (std::thread& t : m_threads)
        t.join();
    ::close(m_listener);
}

void GatedProxy::serve()
{
    for (int number = 0; !m_stopping;) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) <= 0)
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const std::lock_guard lock(m_mutex);
        m_threads.emplace_back([this, client, n = number++] {
            handle(client, n);
            ::close(client);
        });
    }
}

void GatedProxy::handle(int client, int number)
{
    const QByteArray head = readHead(client, m_stopping);
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    if (start.value(0) != "CONNECT")
        return;
    bool authorised = number == 0;
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("proxy-authorization:") && line.mid(20).trimmed() == m_expected)
            authorised = authorised || m_later == Later::DemandBasic;
    }
    if (!authorised && m_later == Later::Refuse) {
        sendAll(client, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    if (!authorised) {
        ++m_demands;
        sendAll(client, "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"gate\"\r\n"
                        "Content-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    const QByteArray target = start.value(1);
    const int target_fd = connectTo(static_cast<std::uint16_t>(target.mid(target.lastIndexOf(':') + 1).toUInt()));
    if (target_fd < 0) {
        sendAll(client, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    ++m_tunnels;
    sendAll(client, "HTTP/1.1 200 Connection established\r\n\r\n");
    relay(client, target_fd, m_stopping);
    ::close(target_fd);
}

} // namespace test
