#include "server/TunnelService.h"

#include "base/Log.h"
#include "net/TunnelRecord.h"
#include "server/Tunnel.h"

#include <QRandomGenerator>
#include <QTcpSocket>

#include <climits>

namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kBadGateway = 502;
constexpr int kUnavailable = 503;

} // namespace

TunnelService::TunnelService(AdmissionPolicy& policy, const QHostAddress& sessionAddress, quint16 sessionPort,
                             std::chrono::milliseconds idleTimeout, QObject* parent)
    : QObject(parent)
    , m_policy(policy)
    , m_sessionAddress(sessionAddress)
    , m_sessionPort(sessionPort)
    , m_idleTimeout(idleTimeout)
{
    // Checked often enough that a tunnel outlives its time-out by a small part of it at most.
    m_expiry.setInterval(
        std::clamp(m_idleTimeout / 10, std::chrono::milliseconds(100), std::chrono::milliseconds(5000)));
    connect(&m_expiry, &QTimer::timeout, this, &TunnelService::expireIdle);
}

TunnelService::~TunnelService() = default;

void TunnelService::handle(const WebRequest& request, const WebHandler::Responder& respond)
{
    if (request.method != "POST") {
        respond(WebAnswer::failure(kBadRequest));
        return;
    }
    if (request.hasQuery)
        create(request, respond);
    else
        respond(relay(request));
}

int TunnelService::freshId() const
{
    for (;;) {
        const int id = static_cast<int>(QRandomGenerator::system()->bounded(1, INT_MAX));
        if (!m_tunnels.contains(id))
            return id;
    }
}

void TunnelService::create(const WebRequest& request, const WebHandler::Responder& respond)
{
    bool portOk = false;
    const uint port = request.queryValue("port").toUInt(&portOk);
    if (!portOk || port != m_sessionPort) {
        logWarning("TunnelService::create: %1 asked for port %2, which is not the session port",
                   request.peerAddress.toString(), QString::fromLatin1(request.queryValue("port")));
        respond(WebAnswer::failure(kForbidden));
        return;
    }
    std::optional<AdmissionTicket> ticket = m_policy.admit(Budget::Tunnels, request.source);
    if (!ticket) {
        respond(WebAnswer::failure(kUnavailable));
        return;
    }
    auto* tunnel = new Tunnel(freshId(), request.peerAddress, std::move(*ticket), this);
    const int id = tunnel->id();
    m_tunnels.insert(id, tunnel);
    if (!m_expiry.isActive())
        m_expiry.start();

    // Until it is connected, the tunnel answers its creator once: with its id, or with a failure. After that, a
    // failure of the connection is a close that the client learns of from its next request.
    auto answered = std::make_shared<bool>(false);
    QTcpSocket& socket = tunnel->socket();
    connect(&socket, &QTcpSocket::connected, tunnel, [respond, answered, id] {
        *answered = true;
        respond(WebAnswer::ok("text/plain", QByteArray::number(id)));
    });
    const auto fail = [this, respond, answered, id] {
        if (*answered)
            return;
        *answered = true;
        respond(WebAnswer::failure(kBadGateway));
        close(id);
    };
    connect(&socket, &QTcpSocket::errorOccurred, tunnel, fail);
    QTimer::singleShot(kConnectTimeout, tunnel, fail);
    if (!socket.bind(m_sessionAddress, 0)) {
        logWarning("TunnelService::create: cannot bind a tunnel's end to %1: %2", m_sessionAddress.toString(),
                   socket.errorString());
        fail();
        return;
    }
    socket.connectToHost(m_sessionAddress, m_sessionPort);
}

WebAnswer TunnelService::relay(const WebRequest& request)
{
    const auto records = TunnelRecord::readAll(request.body);
    if (!records) {
        logWarning("TunnelService::relay: malformed records from %1", request.peerAddress.toString());
        return WebAnswer::failure(kBadRequest);
    }
    QList<int> named;
    QList<int> closedByClient;
    for (const TunnelRecord& record : *records) {
        if (!named.contains(record.tunnelId))
            named.append(record.tunnelId);
        Tunnel* tunnel = m_tunnels.value(record.tunnelId);
        if (tunnel == nullptr)
            continue;
        tunnel->touch();
        if (record.type == TunnelRecord::kClose) {
            closedByClient.append(record.tunnelId);
            close(record.tunnelId);
            continue;
        }
        if (record.type != TunnelRecord::kData || record.data.isEmpty())
            continue;
        tunnel->socket().write(record.data);
        if (tunnel->socket().bytesToWrite() > kMaxBacklog) {
            logWarning("TunnelService::relay: the session server does not read tunnel %1; it is closed",
                       record.tunnelId);
            close(record.tunnelId);
        }
    }

    QByteArray body;
    for (int id : std::as_const(named)) {
        if (closedByClient.contains(id))
            continue;
        Tunnel* tunnel = m_tunnels.value(id);
        if (tunnel != nullptr) {
            if (QByteArray data = tunnel->take(kMaxDataPerAnswer); !data.isEmpty())
                TunnelRecord{TunnelRecord::kData, id, std::move(data)}.appendTo(body);
            if (!tunnel->isDrained())
                continue;
            close(id);
        }
        TunnelRecord{TunnelRecord::kClose, id, {}}.appendTo(body);
    }
    return WebAnswer::ok("application/octet-stream", body);
}

void TunnelService::close(int id)
{
    Tunnel* tunnel = m_tunnels.take(id);
    if (tunnel == nullptr)
        return;
    tunnel->socket().abort();
    tunnel->deleteLater();
    if (m_tunnels.isEmpty())
        m_expiry.stop();
}

void TunnelService::expireIdle()
{
    const auto oldest = Tunnel::Clock::now() - m_idleTimeout;
    QList<int> idle;
    for (const Tunnel* tunnel : std::as_const(m_tunnels)) {
        if (tunnel->lastNamed() < oldest)
            idle.append(tunnel->id());
    }
    for (int id : idle) {
        logInfo("TunnelService::expireIdle: tunnel %1 was not used for %2 s", id,
                static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(m_idleTimeout).count()));
        close(id);
    }
}

QHostAddress TunnelService::clientAddressOf(const QHostAddress& peer, quint16 localPort) const
{
    return peer.isEqual(m_sessionAddress, QHostAddress::ConvertV4MappedToIPv4) ? clientAddressOf(localPort)
                                                                               : QHostAddress();
}

QHostAddress TunnelService::clientAddressOf(quint16 localPort) const
{
    for (const Tunnel* tunnel : m_tunnels) {
        if (tunnel->socket().localPort() == localPort)
            return tunnel->clientAddress();
    }
    return {};
}
