#include "net/SocketTunnel.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"

#include <array>

namespace {

/// A CONNECT target the tunnel may pass on: no control bytes, blanks or URL delimiters in the host.
bool isAcceptableHost(const QByteArray& host)
{
    for (const char c : host) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f)
            return false;
    }
    return true;
}

} // namespace

SocketTunnel::SocketTunnel(TCPSocket socket, std::shared_ptr<RelayQueue> queue)
    : m_queue(std::move(queue))
    , m_socket(std::move(socket))
{
    m_socket.timeout = 0;
    m_socket.sendTimeout = -1;
}

bool SocketTunnel::process()
{
    try {
        if (m_state == WaitingForRequest)
            return checkForRequest();
        if (m_state == Relaying)
            return doRelay();
    } catch (const Exception& exception) {
        logError1("SocketTunnel::process:Exception: %1, stop the tunnel.", qPrintable(exception.getErrorSender()));
        stop(m_state == Relaying);
    } catch (...) {
        logError("SocketTunnel::process: Unhandled C Exception, stop the tunnel.");
        stop(m_state == Relaying);
    }
    return false;
}

bool SocketTunnel::checkForRequest()
{
    std::array<unsigned char, kRequestReadSize> buffer{};
    try {
        const int received = SocketSystem::receive(m_socket.descriptor, buffer.data(), kRequestReadSize, 0);
        if (m_request.addData(buffer.data(), received) < 0)
            throw SocketException();
        if (m_request.state() != HttpTReq::Complete)
            return received > 0;
        const QByteArray& uri = m_request.uri();
        const qsizetype colon = uri.indexOf(':');
        if (m_request.method() != "CONNECT" || colon < 0 || !isAcceptableHost(uri.left(colon)))
            throw SocketException();
        m_targetHost = QString::fromLatin1(uri.left(colon));
        bool ok = false;
        const uint port = uri.mid(colon + 1).toUInt(&ok);
        m_targetPort = ok && port <= 0xffff ? static_cast<quint16>(port) : 0;
        m_state = WaitingForTunnel;
        return true;
    } catch (const SocketException& exception) {
        logWarning1("SocketTunnel::checkForRequest:SocketException %1, stop the tunnel.",
                    qPrintable(exception.getErrorSender()));
    } catch (const Exception& exception) {
        logError1("SocketTunnel::checkForRequest:Exception: %1, stop the tunnel.",
                  qPrintable(exception.getErrorSender()));
    }
    stop(false);
    return false;
}

bool SocketTunnel::doRelay()
{
    QByteArray data(kRelayReadSize, Qt::Uninitialized);
    try {
        const int received = SocketSystem::receive(m_socket.descriptor, reinterpret_cast<unsigned char*>(data.data()),
                                                   kRelayReadSize, 0);
        data.truncate(received);
        m_queue->append(TunnelRecord{TunnelRecord::kData, m_tunnelId, data});
        return received > 0;
    } catch (const SocketException& exception) {
        logWarning1("SocketTunnel::doRelay:SocketException %1, stop the tunnel.",
                    qPrintable(exception.getErrorSender()));
    } catch (const Exception& exception) {
        logError1("SocketTunnel::doRelay:Exception: %1, stop the tunnel.", qPrintable(exception.getErrorSender()));
    }
    stop(true);
    return false;
}

int SocketTunnel::send(const QByteArray& data)
{
    if (m_state == Stopped && m_socket.descriptor == 0)
        return 0;
    try {
        return SocketSystem::send(m_socket.descriptor, reinterpret_cast<const unsigned char*>(data.constData()),
                                  static_cast<int>(data.size()), m_socket.sendTimeout);
    } catch (const SocketException& exception) {
        logWarning1("SocketTunnel::send:SocketException %1, stop the tunnel.", qPrintable(exception.getErrorSender()));
    } catch (const Exception& exception) {
        logError1("SocketTunnel::send:Exception: %1, stop the tunnel.", qPrintable(exception.getErrorSender()));
    }
    stop(m_state == Relaying);
    return 0;
}

void SocketTunnel::stop(bool notifyServer)
{
    if (m_state == Stopped && m_socket.descriptor == 0)
        return;
    m_socket.close();
    if (notifyServer && m_state != Stopped)
        m_queue->append(TunnelRecord{TunnelRecord::kClose, m_tunnelId, {}});
    m_state = Stopped;
}
