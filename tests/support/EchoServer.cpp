/*
 * One thread polls the stop pipe, the listener and the accepted clients, and sends back what it
 * reads. The constructor opens the handles before it starts that thread, which uses them at once.
 * The destructor writes to the pipe, joins the thread and only then closes the handles it was
 * using.
 */
#include "support/EchoServer.h"

#include "support/Loopback.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

constexpr int kBacklog = 64;
constexpr std::size_t kChunk = 64 * 1024;

/// Sends everything, waiting while the peer's window is full.
bool sendAll(int socket, const char* data, std::size_t length)
{
    while (length > 0) {
        // MSG_NOSIGNAL turns sending on a broken connection into an error return; otherwise
        // SIGPIPE would end the whole test program.
        const ssize_t sent = ::send(socket, data, length, MSG_NOSIGNAL);
        if (sent < 0)
            return false;
        // send may take only a part: if it takes 40000 of 65536 bytes, the next turn sends the
        // other 25536.
        data += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

EchoServer::EchoServer()
{
    const test::ListeningSocket listener = test::listenOnLoopback(kBacklog);
    m_listener = listener.handle;
    m_port = listener.port;
    if (::pipe2(m_stopPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("the echo server cannot listen");
    m_thread = std::thread([this] { run(); });
}

EchoServer::~EchoServer()
{
    const char stop = 0;
    (void)::write(m_stopPipe[1], &stop, 1);
    m_thread.join();
    for (const int handle : {m_listener, m_stopPipe[0], m_stopPipe[1]})
        ::close(handle);
}

void EchoServer::run()
{
    // Entries 0 and 1 stay in place for the whole loop; clients begin at index 2, which the loops
    // below rely on.
    std::vector<pollfd> entries{{m_stopPipe[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
    std::vector<char> buffer(kChunk);
    for (;;) {
        if (::poll(entries.data(), entries.size(), -1) < 0)
            continue;
        if (entries[0].revents != 0)
            break;
        if (entries[1].revents & POLLIN) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                entries.push_back({client, POLLIN, 0});
                ++m_connections;
            }
        }
        // A client accepted just above still has revents 0, so it is passed over until the next
        // poll.
        for (std::size_t i = 2; i < entries.size();) {
            bool open = true;
            if (entries[i].revents != 0) {
                const ssize_t count = ::recv(entries[i].fd, buffer.data(), buffer.size(), 0);
                // A count of 0 means that the peer has finished sending, a negative one an error;
                // either closes the connection.
                open = count > 0 && sendAll(entries[i].fd, buffer.data(), static_cast<std::size_t>(count));
            }
            if (open) {
                ++i;
                continue;
            }
            ::close(entries[i].fd);
            // Erasing moves the next client to index i, so i is not advanced here.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = 2; i < entries.size(); ++i)
        ::close(entries[i].fd);
}

} // namespace test
