#include "net/TcpHttpProxyN.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"

#include <QUrl>

#include <vector>

#include <netinet/in.h>
#include <poll.h>

namespace {

bool hasControlBytes(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

ByteArray toByteArray(const QByteArray& bytes)
{
    return ByteArray(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()));
}

QByteArray toQByteArray(const ByteArray& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.items()), bytes.count());
}

} // namespace

TcpHttpProxyN::TcpHttpProxyN()
{
    m_client.setRequestTimeout(kRequestTimeout);
    m_client.setPersistentConnections(true);
    createListenerSocket();
}

TcpHttpProxyN::~TcpHttpProxyN()
{
    stop(true);
}

void TcpHttpProxyN::createListenerSocket()
{
    m_listener.create();
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, 0);
    SocketSystem::bind(m_listener.descriptor, address);
    SocketSystem::listen(m_listener.descriptor, kListenBacklog);
    m_listener.timeout = 0;
    m_listenPort = static_cast<quint16>(SocketSystem::getLocalPort(m_listener.descriptor));
}

void TcpHttpProxyN::setConfiguration(const ProxyInfo& configuration)
{
    m_configuration.copyInfo(configuration);
    const std::lock_guard lock(m_ownerLock);
    m_pendingConfiguration = std::make_unique<ProxyInfo>(configuration);
}

void TcpHttpProxyN::setTunnelAddress(const QString& address)
{
    const std::lock_guard lock(m_ownerLock);
    m_tunnelAddress = address;
}

void TcpHttpProxyN::admitClient(quint16 sourcePort)
{
    const std::lock_guard lock(m_ownerLock);
    m_admittedPorts.insert(sourcePort);
}

std::optional<QByteArray> TcpHttpProxyN::generateRequestUrl(const QString& address, const QString& host, quint16 port)
{
    if (hasControlBytes(address) || hasControlBytes(host))
        return std::nullopt;
    QByteArray url = address.toUtf8();
    if (!host.isEmpty())
        url += "?host=" + QUrl::toPercentEncoding(host);
    if (port != 0)
        url += "&port=" + QByteArray::number(port);
    return url;
}

void TcpHttpProxyN::run()
{
    while (!isStopRequested()) {
        applyOwnerChanges();
        bool busy = doListening();
        busy = doTransmission() || busy;
        if (!busy)
            waitForWork();
    }
    m_client.disconnect();
}

void TcpHttpProxyN::applyOwnerChanges()
{
    std::unique_ptr<ProxyInfo> configuration;
    {
        const std::lock_guard lock(m_ownerLock);
        configuration = std::move(m_pendingConfiguration);
        m_activeAddress = m_tunnelAddress;
    }
    if (configuration == nullptr)
        return;
    m_client.setProxy(*configuration);
    m_client.forgetProxyAuthorization();
    m_client.disconnect();
}

bool TcpHttpProxyN::doListening()
{
    bool accepted = false;
    TCPSocket client;
    SockAddress peer;
    while (m_listener.accept(client, peer)) {
        onClientConnection(client, peer);
        client.close();
        accepted = true;
    }
    return accepted;
}

void TcpHttpProxyN::onClientConnection(TCPSocket& client, const SockAddress& peer)
{
    bool admitted = false;
    if (peer.getAddressHostOrder() == INADDR_LOOPBACK) {
        const std::lock_guard lock(m_ownerLock);
        admitted = m_admittedPorts.remove(static_cast<quint16>(peer.getPort()));
    }
    if (!admitted) {
        logWarning1("TcpHttpProxyN: refused a local connection from port %1 that its owner did not open.",
                    QByteArray::number(peer.getPort()).constData());
        return; // the caller closes it
    }
    m_tunnels.append(std::make_shared<SocketTunnel>(std::move(client), m_queue));
}

bool TcpHttpProxyN::doTransmission()
{
    if (m_tunnels.isEmpty() && m_queue->isEmpty()) {
        m_client.disconnect();
        return false;
    }
    bool busy = false;
    for (const Tunnel& tunnel : std::as_const(m_tunnels)) {
        busy = tunnel->process() || busy;
        if (tunnel->state() == SocketTunnel::WaitingForTunnel)
            sendRequestCreateTunnel(tunnel);
    }
    busy = relayQueue() || busy;
    cleanStoppedTunnels();
    return busy;
}

void TcpHttpProxyN::sendRequestCreateTunnel(const Tunnel& tunnel)
{
    const std::optional<QByteArray> url =
        generateRequestUrl(m_activeAddress, tunnel->targetHost(), tunnel->targetPort());
    const Answer answer = url ? sendRequest(*url, ByteArray()) : Answer{};
    if (answer.status == kStatusOk) {
        bool ok = false;
        const int id = toQByteArray(answer.body).trimmed().toInt(&ok);
        tunnel->setTunnelId(ok ? id : 0);
        tunnel->setState(SocketTunnel::Relaying);
        sendResponse(tunnel, kStatusOk, "OK");
        logInfo("Created tunnel successfully.");
        return;
    }
    // The server's or the proxy's own status, 407 included, so that the local client can ask for credentials.
    sendResponse(tunnel, answer.status != 0 ? answer.status : kStatusBadGateway, "Cannot Connect");
    tunnel->stop(false);
    logWarning("Bad response in processWaitingAck, stop the tunnel.");
}

TcpHttpProxyN::Answer TcpHttpProxyN::sendRequest(const QByteArray& url, const ByteArray& body)
{
    Answer answer;
    try {
        m_client.addRequestHeader("Pragma", "no-cache");
        m_client.addRequestHeader("Content-Type", "application/octet-stream");
        m_client.post(url.constData(), body, answer.body);
        answer.status = m_client.response().m_code;
    } catch (const Exception& exception) {
        logError1("TcpHttpProxyN::sendRequest: Exception %1", qPrintable(exception.getErrorSender()));
        answer = failedAnswer();
    } catch (...) {
        logError("TcpHttpProxyN::sendRequest: Unhandled C Exception");
        answer = failedAnswer();
    }
    return answer;
}

TcpHttpProxyN::Answer TcpHttpProxyN::failedAnswer() const
{
    // The status of a refusal, a proxy's 407 among them, is what the local client must see to ask for credentials.
    // The client forgets each answer when the next request begins, so this one belongs to the request that failed;
    // a 200 whose body broke off carries nothing usable.
    const int status = m_client.response().m_code;
    if (status == kStatusOk)
        return {};
    // Only the proxy may ask for the proxy's credentials; a server that does is a bad gateway.
    if (status == kStatusProxyAuthenticationRequired && !m_client.answerFromProxy())
        return Answer{kStatusBadGateway, {}};
    return Answer{status, {}};
}

bool TcpHttpProxyN::relayQueue()
{
    QByteArray body;
    bool carriedData = false;
    for (const TunnelRecord& record : std::as_const(*m_queue)) {
        record.appendTo(body);
        carriedData = carriedData || !record.data.isEmpty();
    }
    m_queue->clear();

    const std::optional<QByteArray> url = generateRequestUrl(m_activeAddress, {}, 0);
    const Answer answer = url ? sendRequest(*url, toByteArray(body)) : Answer{};
    const std::optional<QList<TunnelRecord>> records =
        answer.status == kStatusOk ? TunnelRecord::readAll(toQByteArray(answer.body)) : std::nullopt;
    if (!records) {
        // The records of this request, and whatever the answer carried, are lost: without sequence numbers they
        // cannot be sent again, so the streams they belonged to end here rather than go on with a hole.
        logWarning1("Bad response (%1) in RelayQueue.", QByteArray::number(answer.status).constData());
        stopRelayingTunnels();
        return false;
    }
    for (const TunnelRecord& record : *records) {
        const Tunnel tunnel = getTunnelByID(record.tunnelId);
        if (tunnel == nullptr || tunnel->state() == SocketTunnel::Stopped)
            continue;
        if (!record.data.isEmpty()) {
            tunnel->send(record.data);
            carriedData = true;
        }
        if (record.type == TunnelRecord::kClose) {
            logWarning1("Server reported that Tunnel %1 is closed.", QByteArray::number(record.tunnelId).constData());
            tunnel->setState(SocketTunnel::Stopped);
        }
    }
    return carriedData;
}

void TcpHttpProxyN::stopRelayingTunnels()
{
    for (const Tunnel& tunnel : std::as_const(m_tunnels)) {
        if (tunnel->state() == SocketTunnel::Relaying)
            tunnel->stop(true);
    }
}

TcpHttpProxyN::Tunnel TcpHttpProxyN::getTunnelByID(std::int32_t id) const
{
    for (const Tunnel& tunnel : m_tunnels) {
        if (tunnel->tunnelId() == id && tunnel->state() != SocketTunnel::WaitingForRequest &&
            tunnel->state() != SocketTunnel::WaitingForTunnel)
            return tunnel;
    }
    return nullptr;
}

void TcpHttpProxyN::sendResponse(const Tunnel& tunnel, int code, const char* text)
{
    if (tunnel == nullptr)
        return;
    tunnel->send("HTTP/1.1 " + QByteArray::number(code) + ' ' + text + "\r\n\r\n");
}

void TcpHttpProxyN::cleanStoppedTunnels()
{
    m_tunnels.removeIf([](const Tunnel& tunnel) { return tunnel->state() == SocketTunnel::Stopped; });
}

void TcpHttpProxyN::waitForWork()
{
    std::vector<pollfd> entries{{m_listener.descriptor, POLLIN, 0}};
    for (const Tunnel& tunnel : std::as_const(m_tunnels)) {
        if (tunnel->descriptor() != 0)
            entries.push_back({tunnel->descriptor(), POLLIN, 0});
    }
    SocketSystem::poll(entries.data(), static_cast<int>(entries.size()), kPassInterval);
}
