#include "server/ServerSignals.h"

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// The two ends of the pair; written by the handler, which may touch nothing but such plain values.
int g_pipe[2] = {-1, -1};

constexpr int kHandled[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int number)
{
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void ServerSignals::ignoreHangUpForNow()
{
    std::signal(SIGHUP, SIG_IGN);
    // A client that goes away while it is sent to must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
}

ServerSignals::ServerSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        bool stop = false;
        bool again = false;
        while (::read(g_pipe[0], &byte, 1) > 0) {
            stop = stop || byte != SIGHUP;
            again = again || byte == SIGHUP;
        }
        if (stop)
            emit terminate();
        else if (again)
            emit reload();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kHandled)
        ::sigaction(number, &action, nullptr);
}

ServerSignals::~ServerSignals()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_IGN);
    m_notifier.reset();
    for (int& end : g_pipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}
