/*
 * Builds real TCP connections over loopback inside the test process. The listener binds and
 * listens first, then the client connects, then the server end is accepted.
 */
#include "LoopbackConnection.h"

#include "base/SocketSystem.h"
#include "support/Wait.h"

#include <cstring>
#include <stdexcept>

namespace test {

SockAddress loopbackAddress(int port)
{
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, port);
    return address;
}

LoopbackListener::LoopbackListener(int backlog)
{
    socket.create();
    // Port 0 lets the system pick a free port, so the address is known only after the bind.
    SocketSystem::bind(socket.descriptor, loopbackAddress(0));
    SocketSystem::listen(socket.descriptor, backlog);
    address = SocketSystem::getLocalAddress(socket.descriptor);
    socket.timeout = static_cast<int>(std::chrono::milliseconds(kPatience).count());
}

LoopbackConnection::LoopbackConnection()
{
    client.create();
    // The system completes the connect from the backlog, so one thread can connect first and
    // accept afterwards.
    SocketSystem::connect(client.descriptor, listener.address, listener.socket.timeout);
    SockAddress peer;
    if (!listener.socket.accept(server, peer))
        throw std::runtime_error("no connection came in");
}

void LoopbackConnection::serverSends(const char* text) const
{
    const auto length = static_cast<int>(std::strlen(text));
    SocketSystem::send(server.descriptor, reinterpret_cast<const unsigned char*>(text), length);
}

} // namespace test
