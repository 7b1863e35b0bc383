#include "ScriptedPeer.h"

#include "support/Loopback.h"
#include "support/Unshared.h"
#include "support/Wait.h"

#include <stdexcept>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

constexpr int kBacklog = 16;
constexpr char kHeadEnd[] = "\r\n\r\n";

int patienceMs()
{
    return static_cast<int>(std::chrono::milliseconds(kPatience).count());
}

} // namespace

bool PeerConnection::waitReadable()
{
    pollfd entries[] = {{m_socket, POLLIN, 0}, {m_stopSignal, POLLIN, 0}};
    return ::poll(entries, 2, patienceMs()) > 0 && entries[1].revents == 0;
}

QByteArray PeerConnection::readHead()
{
    const qsizetype start = m_received.size();
    const auto complete = [&] { return m_received.size() - start >= 4 && m_received.endsWith(kHeadEnd); };
    char byte = 0;
    while (!complete() && waitReadable() && ::recv(m_socket, &byte, 1, 0) == 1)
        m_received += byte;
    return m_received.mid(start);
}

QByteArray PeerConnection::read(int count)
{
    QByteArray bytes(count, '\0');
    int done = 0;
    while (done < count && waitReadable()) {
        const ssize_t got = ::recv(m_socket, bytes.data() + done, static_cast<std::size_t>(count - done), 0);
        if (got <= 0)
            break;
        done += static_cast<int>(got);
    }
    bytes.resize(done);
    m_received += bytes;
    return bytes;
}

void PeerConnection::send(QByteArrayView bytes)
{
    const char* data = bytes.data();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t sent = ::send(m_socket, data, static_cast<std::size_t>(left), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        data += sent;
        left -= sent;
    }
}

std::uint16_t PeerConnection::clientPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool PeerConnection::waitForClose()
{
    char chunk[512];
    while (waitReadable()) {
        if (::recv(m_socket, chunk, sizeof chunk, 0) <= 0)
            return true;
    }
    return false;
}

ScriptedPeer::ScriptedPeer(Script script)
    : m_script(std::move(script))
{
    const test::ListeningSocket listener = test::listenOnLoopback(kBacklog);
    m_listener = listener.handle;
    m_port = listener.port;
    if (::pipe2(m_stopPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("the scripted peer cannot listen");
    m_thread = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    const char stop = 0;
    (void)::write(m_stopPipe[1], &stop, 1);
    m_thread.join();
    for (const int handle : {m_listener, m_stopPipe[0], m_stopPipe[1]})
        ::close(handle);
}

bool ScriptedPeer::waitForServed(int count) const
{
    return waitUntil([&] { return m_served.load() >= count; });
}

QList<QByteArray> ScriptedPeer::received() const
{
    const std::lock_guard lock(m_mutex);
    return test::unshared(m_received);
}

void ScriptedPeer::run()
{
    for (;;) {
        pollfd entries[] = {{m_listener, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0)
            continue;
        if (entries[1].revents != 0)
            return;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const int index = m_connections++;
        PeerConnection connection(client, m_stopPipe[0]);
        m_script(connection, index);
        ::close(client);
        {
            const std::lock_guard lock(m_mutex);
            m_received.append(connection.received());
        }
        ++m_served;
    }
}

} // namespace test
