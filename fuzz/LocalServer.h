#pragma once

// The whole nevaro-server inside a fuzz target, on loopback ports of its own choosing, driven by the target's thread:
// the target sends its bytes and then runs the server's event loop until the server has answered.

#include "server/Server.h"
#include "server/ServerOptions.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace fuzz {

struct Ports {
    quint16 web = 0;
    quint16 session = 0;
    quint16 voice = 0;
};

/// Starts the application and the server once, and aborts when the server does not start. The application, the data
/// folder and the server stay until the process ends: the fuzzer leaves by exit(), and the server's store must not be
/// closed after the application that it belongs to.
inline Server& startLocalServer(int* argc, char*** argv, Ports& ports)
{
    new QCoreApplication(*argc, *argv);
    // Held here for good, so that the leak check finds them still in use.
    static QTemporaryDir* data = new QTemporaryDir;
    static Server* server = nullptr;
    QString error;
    const auto options = ServerOptions::parse(
        {QStringLiteral("--data"), data->path(), QStringLiteral("--web-port"), QStringLiteral("0"),
         QStringLiteral("--session-port"), QStringLiteral("0"), QStringLiteral("--voice-port"), QStringLiteral("0")},
        &error);
    server = options ? Server::start(*options, &error).release() : nullptr;
    if (server == nullptr) {
        std::fprintf(stderr, "the server did not start: %s\n", qPrintable(error));
        std::abort();
    }
    const auto found =
        QRegularExpression(QStringLiteral(R"(:(\d+)/.*:(\d+), voice relay .*:(\d+))")).match(server->readyLine());
    ports = {found.captured(1).toUShort(), found.captured(2).toUShort(), found.captured(3).toUShort()};
    if (ports.web == 0 || ports.session == 0 || ports.voice == 0) {
        std::fprintf(stderr, "no ports in: %s\n", qPrintable(server->readyLine()));
        std::abort();
    }
    return *server;
}

inline sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// Runs the server's event loop until `done`, until the server has had nothing to do for a few milliseconds, or until
/// `limitMs` is up.
template <typename Done>
void serveUntil(Done done, qint64 limitMs)
{
    constexpr int kIdlePasses = 5;
    QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
    QElapsedTimer clock;
    clock.start();
    int idle = 0;
    while (!done() && idle < kIdlePasses && clock.elapsed() < limitMs) {
        if (dispatcher->processEvents(QEventLoop::AllEvents)) {
            idle = 0;
        } else {
            ++idle;
            ::poll(nullptr, 0, 1);
        }
    }
}

/// True once the peer has closed or reset the connection; reads and drops what it sent.
inline bool closedByPeer(int socket)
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

} // namespace fuzz
