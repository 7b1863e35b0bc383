/*
 * Carries a signal from the handler into the event loop through a pipe. The handler writes the
 * signal number as one byte, the notifier wakes onReadable, and that emits quitRequested once per
 * byte. The handler is a plain function without an object, so it finds the pipe through
 * s_writeEnd.
 */
#include "app/QuitSignals.h"

#include "base/Log.h"

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constinit std::atomic<int> s_writeEnd{-1};
constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

extern "C" void onQuitSignal(int signal)
{
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    if (const int fd = s_writeEnd.load(); fd >= 0) [[maybe_unused]]
        const ssize_t written = ::write(fd, &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    int ends[2];
    // Non-blocking ends keep the handler from hanging on a full pipe and let the read loop stop at
    // an empty one.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        logError("QuitSignals: no pipe for the quit signals");
        return;
    }
    m_read = ends[0];
    s_writeEnd = ends[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_read, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::onReadable);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Handlers go in last, when the pipe and notifier are ready.
    for (const int signal : kQuitSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (m_read < 0)
        return;
    // Default handling returns before the pipe closes, so no later signal writes to a closed
    // descriptor.
    for (const int signal : kQuitSignals)
        std::signal(signal, SIG_DFL);
    ::close(s_writeEnd.exchange(-1));
    m_notifier.reset();
    ::close(m_read);
}

void QuitSignals::onReadable()
{
    unsigned char byte = 0;
    while (::read(m_read, &byte, 1) == 1) {
        logInfo("QuitSignals: signal %1 received, quitting", int(byte));
        emit quitRequested(byte);
    }
}
