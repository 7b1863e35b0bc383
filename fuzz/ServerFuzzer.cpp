// The server's three ports as a client on this machine reaches them: a web request, the first bytes of a session
// connection, or a voice datagram. One server runs for the whole fuzzing run, as it does for many clients.
#include "FuzzInput.h"
#include "VoicePacket.h"
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"
#include "server/Server.h"
#include "server/ServerOptions.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// How long one input may keep the server busy before the next one comes. The server's own time-outs are longer:
/// an input that leaves a connection waiting simply leaves it open for the server to end.
constexpr qint64 kTurnLimitMs = 200;

struct Ports {
    quint16 web = 0;
    quint16 session = 0;
    quint16 voice = 0;
};

Ports g_ports;
// The application, the data folder and the server stay until the process ends: the fuzzer leaves by exit(), and the
// server's store must not be closed after the application that it belongs to.
QTemporaryDir* g_data = nullptr;
Server* g_server = nullptr;

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// Runs the server's event loop until `done`, until the server has had nothing to do for a few milliseconds, or until
/// the turn's time is up.
template <typename Done>
void serveUntil(Done done)
{
    constexpr int kIdlePasses = 5;
    QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
    QElapsedTimer clock;
    clock.start();
    int idle = 0;
    while (!done() && idle < kIdlePasses && clock.elapsed() < kTurnLimitMs) {
        if (dispatcher->processEvents(QEventLoop::AllEvents)) {
            idle = 0;
        } else {
            ++idle;
            ::poll(nullptr, 0, 1);
        }
    }
}

/// True once the peer has closed or reset the connection; reads and drops what it sent.
bool closedByPeer(int socket)
{
    pollfd entry{socket, POLLIN, 0};
    while (::poll(&entry, 1, 0) > 0) {
        char buffer[4096];
        const auto received = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received <= 0)
            return true;
    }
    return false;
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
    new QCoreApplication(*argc, *argv);
    g_data = new QTemporaryDir;
    QString error;
    const auto options = ServerOptions::parse(
        {QStringLiteral("--data"), g_data->path(), QStringLiteral("--web-port"), QStringLiteral("0"),
         QStringLiteral("--session-port"), QStringLiteral("0"), QStringLiteral("--voice-port"), QStringLiteral("0")},
        &error);
    if (options)
        g_server = Server::start(*options, &error).release();
    if (!g_server) {
        std::fprintf(stderr, "the server did not start: %s\n", qPrintable(error));
        std::abort();
    }
    const auto ports =
        QRegularExpression(QStringLiteral(R"(:(\d+)/.*:(\d+), voice relay .*:(\d+))")).match(g_server->readyLine());
    g_ports = {ports.captured(1).toUShort(), ports.captured(2).toUShort(), ports.captured(3).toUShort()};
    if (g_ports.web == 0 || g_ports.session == 0 || g_ports.voice == 0) {
        std::fprintf(stderr, "no ports in: %s\n", qPrintable(g_server->readyLine()));
        std::abort();
    }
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
