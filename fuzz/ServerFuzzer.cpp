// The server's three ports as a client on this machine reaches them: a web request, the first bytes of a session
// connection, or a voice datagram. One server runs for the whole fuzzing run, as it does for many clients.
#include "FuzzInput.h"
#include "LocalServer.h"
#include "VoicePacket.h"
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"

#include <cerrno>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using fuzz::closedByPeer;
using fuzz::loopback;

/// How long one input may keep the server busy before the next one comes. The server's own time-outs are longer:
/// an input that leaves a connection waiting simply leaves it open for the server to end.
constexpr qint64 kTurnLimitMs = 200;

fuzz::Ports g_ports;

template <typename Done>
void serveUntil(Done done)
{
    fuzz::serveUntil(done, kTurnLimitMs);
}

/// Sends the bytes on a new connection, lets the server answer, and resets the connection unless the server has
/// closed it.
void sendStream(quint16 port, const std::uint8_t* data, std::size_t size)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return;
    }
    std::size_t sent = 0;
    // The server reads while we wait on it, so a long input cannot fill both socket buffers.
    serveUntil([&] {
        while (sent < size) {
            const auto count = ::send(socket, data + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count <= 0)
                return count < 0 && errno != EAGAIN;
            sent += static_cast<std::size_t>(count);
        }
        return true;
    });
    serveUntil([&] { return closedByPeer(socket); });
    // The connection ends with a reset, never with our close first: hundreds of connections a second would otherwise
    // leave tens of thousands of local ports waiting out their close, on which no program of this machine could
    // listen meanwhile.
    const linger reset{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(socket);
}

void sendDatagram(const std::uint8_t* data, std::size_t size, bool encipher)
{
    static voice::VoiceCipher cipher(voice::kDefaultServerPassword);
    std::vector<std::uint8_t> packet(data, data + size);
    if (encipher)
        packet = cipher.encipher(fuzz::withChecksum(packet));
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(g_ports.voice);
    ::sendto(socket, packet.data(), packet.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
             sizeof address);
    // An answer, if the relay gives one, tells that it has read the datagram; else the turn's time ends the wait.
    serveUntil([&] {
        pollfd entry{socket, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0;
    });
    ::close(socket);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startLocalServer(argc, argv, g_ports);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Choices choices(data, size);
    switch (choices.byte() % 4) {
    case 0:
        sendStream(g_ports.web, data, size);
        break;
    case 1:
        sendStream(g_ports.session, data, size);
        break;
    case 2:
        sendDatagram(data, size, true);
        break;
    default:
        sendDatagram(data, size, false);
        break;
    }
    return 0;
}
