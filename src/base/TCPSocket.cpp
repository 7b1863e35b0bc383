#include "base/TCPSocket.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"

#include <utility>

#include <cxxabi.h>

TCPSocket::TCPSocket(TCPSocket&& other) noexcept
    : descriptor(std::exchange(other.descriptor, 0))
    , timeout(other.timeout)
    , sendTimeout(other.sendTimeout)
{
}

TCPSocket& TCPSocket::operator=(TCPSocket&& other) noexcept
{
    if (this != &other) {
        close();
        descriptor = std::exchange(other.descriptor, 0);
        timeout = other.timeout;
        sendTimeout = other.sendTimeout;
    }
    return *this;
}

TCPSocket::~TCPSocket()
{
    close();
}

int TCPSocket::create()
{
    descriptor = SocketSystem::create(true);
    return descriptor;
}

bool TCPSocket::accept(TCPSocket& client, SockAddress& peer)
{
    try {
        const int accepted = SocketSystem::accept(descriptor, peer, timeout);
        if (accepted == 0)
            return false;
        client.descriptor = accepted;
        return true;
    } catch (const SocketException& e) {
        if (e.getErrorSender() != excSocketSender)
            logError(QStringLiteral("TCPSocket::accept:SocketException: %1").arg(e.getErrorSender()));
    } catch (const Exception& e) {
        logError(QStringLiteral("TCPSocket::accept:Exception: %1").arg(e.getErrorSender()));
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled while it waits
    } catch (...) {
        logError(QStringLiteral("TCPSocket::accept: Unhandled C Exception"));
    }
    return false;
}

void TCPSocket::close()
{
    SocketSystem::close(descriptor);
    descriptor = 0;
}
