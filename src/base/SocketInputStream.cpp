#include "base/SocketInputStream.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"

#include <cxxabi.h>

namespace {

constexpr int kEndOfStream = -1;

/// One receive, with the failures turned into what a stream reports. `onUnknownFailure` answers for a failure from
/// outside the exception family, after it is logged.
template <typename Fallback>
int receive(int fd, unsigned char* buffer, int size, int timeout, Fallback onUnknownFailure)
{
    try {
        const int count = SocketSystem::receive(fd, buffer, size, std::max(timeout, -1));
        if (count == 0)
            throw TimeoutException();
        return count;
    } catch (const TimeoutException&) {
        throw;
    } catch (const NoConnectionException&) {
        return kEndOfStream;
    } catch (const SocketException& e) {
        if (e.getErrorSender() != excSocketSender)
            logError(QStringLiteral("SocketInputStream::read:SocketException %1").arg(e.getErrorSender()));
    } catch (const Exception& e) {
        logError(QStringLiteral("SocketInputStream::read:Exception %1").arg(e.getErrorSender()));
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled while it waits
    } catch (...) {
        logError(QStringLiteral("SocketInputStream::read: Unhandled C Exception"));
        return onUnknownFailure();
    }
    throw IOException();
}

} // namespace

SocketInputStream::SocketInputStream(int descriptor)
    : m_descriptor(descriptor)
{
}

SocketInputStream::SocketInputStream(const TCPSocket& socket)
    : m_descriptor(socket.descriptor)
{
}

SocketInputStream::SocketInputStream(const TCPSocket* socket)
    : m_descriptor(socket != nullptr ? socket->descriptor : 0)
{
}

void SocketInputStream::attach(const TCPSocket& socket)
{
    m_descriptor = socket.descriptor;
}

void SocketInputStream::attach(const TCPSocket* socket)
{
    m_descriptor = socket != nullptr ? socket->descriptor : 0;
}

int SocketInputStream::read(int timeout)
{
    if (m_descriptor == 0)
        return kEndOfStream;
    unsigned char byte = 0;
    const int count = receive(m_descriptor, &byte, 1, timeout, [] { return kEndOfStream; });
    return count == kEndOfStream ? kEndOfStream : byte;
}

int SocketInputStream::read(unsigned char* buffer, int size, int timeout)
{
    if (m_descriptor == 0)
        return kEndOfStream;
    return receive(m_descriptor, buffer, size, timeout, []() -> int { throw IOException(); });
}

int SocketInputStream::available()
{
    if (m_descriptor == 0)
        return 0;
    try {
        return SocketSystem::availableData(m_descriptor);
    } catch (const SocketException&) {
        throw IOException();
    }
}
