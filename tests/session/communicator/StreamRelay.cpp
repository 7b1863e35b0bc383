#include "StreamRelay.h"

#include "base/Exception.h"
#include "base/SocketSystem.h"

#include <netinet/in.h>
#include <poll.h>

namespace test {

namespace {

constexpr int kPollInterval = 5;
constexpr int kSmallBuffer = 4096;

SockAddress loopback(int port)
{
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, port);
    return address;
}

void closeBoth(int& client, int& server)
{
    SocketSystem::close(client);
    SocketSystem::close(server);
    client = 0;
    server = 0;
}

} // namespace

StreamRelay::StreamRelay(int targetPort)
    : m_targetPort(targetPort)
{
    SocketSystem::initialize();
    m_listener = SocketSystem::create(true);
    // Accepted sockets inherit the small buffer, so that a held direction fills up after a few kilobytes.
    SocketSystem::setSoReceiveBuffer(m_listener, kSmallBuffer);
    SocketSystem::bind(m_listener, loopback(0));
    SocketSystem::listen(m_listener, 4);
    m_port = SocketSystem::getLocalPort(m_listener);
    m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
}

StreamRelay::~StreamRelay()
{
    m_thread.request_stop();
    m_thread.join();
    SocketSystem::close(m_listener);
}

void StreamRelay::accept(int& client, int& server) const
{
    SockAddress peer;
    const int accepted = SocketSystem::accept(m_listener, peer, 0);
    if (accepted == 0)
        return;
    closeBoth(client, server);
    client = accepted;
    server = SocketSystem::create(true);
    SocketSystem::setSoReceiveBuffer(server, kSmallBuffer);
    SocketSystem::connect(server, loopback(m_targetPort), 5000);
    SocketSystem::setTCPNoDelay(client, true);
    SocketSystem::setTCPNoDelay(server, true);
}

bool StreamRelay::forward(int from, int to, Direction direction)
{
    unsigned char chunk[65536];
    const int wanted = m_singleBytes ? 1 : int(sizeof chunk);
    int count = 0;
    try {
        count = SocketSystem::receive(from, chunk, wanted, 0);
        if (count > 0)
            SocketSystem::send(to, chunk, count);
    } catch (const Exception&) {
        return false;
    }
    m_forwarded[direction] += count;
    return true;
}

void StreamRelay::run(const std::stop_token& stop)
{
    int client = 0;
    int server = 0;
    while (!stop.stop_requested()) {
        const short toServer = m_stalled[ToServer] ? 0 : POLLIN;
        const short toClient = m_stalled[ToClient] ? 0 : POLLIN;
        pollfd entries[] = {{m_listener, POLLIN, 0}, {client, toServer, 0}, {server, toClient, 0}};
        SocketSystem::poll(entries, client > 0 ? 3 : 1, kPollInterval);
        if ((entries[0].revents & POLLIN) != 0) {
            try {
                accept(client, server);
            } catch (const Exception&) {
                closeBoth(client, server);
            }
            continue;
        }
        if (client <= 0)
            continue;
        // A held direction is not read, even when its socket reports a hang-up.
        const auto ready = [&](const pollfd& entry, Direction direction) {
            return !m_stalled[direction] && (entry.revents & SocketSystem::kReadable) != 0;
        };
        const bool open = (!ready(entries[1], ToServer) || forward(client, server, ToServer)) &&
                          (!ready(entries[2], ToClient) || forward(server, client, ToClient));
        if (!open)
            closeBoth(client, server);
    }
    closeBoth(client, server);
}

} // namespace test
