#include "support/Loopback.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <cstdio>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace test {
namespace {

// Below the kernel's ephemeral range, so that no outgoing connection takes a reserved port by chance.
constexpr int kFirstPort = 20000;
constexpr int kEndPort = 32000;

/// Runs bind or connect on a throw-away socket.
bool succeeds(int (*call)(int, const sockaddr*, socklen_t), std::uint16_t port)
{
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto closer = qScopeGuard([handle] { close(handle); });
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    return call(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// An abstract socket name serves as a machine-wide lock that the kernel releases when the process ends.
bool claim(std::uint16_t port)
{
    const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{AF_UNIX, {}};
    std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "nevaro-test-port-%d", port);
    if (bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    close(handle);
    return false;
}

} // namespace

std::uint16_t reservePort()
{
    for (;;) {
        const auto port = static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(kFirstPort, kEndPort));
        if (claim(port) && succeeds(bind, port))
            return port;
    }
}

bool isListening(std::uint16_t port)
{
    return succeeds(connect, port);
}

ListeningSocket listenOnLoopback(int backlog)
{
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    if (handle < 0 || bind(handle, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(handle, backlog) != 0 || getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (handle >= 0)
            close(handle);
        throw std::runtime_error("no loopback listener");
    }
    return {handle, ntohs(address.sin_port)};
}

} // namespace test
