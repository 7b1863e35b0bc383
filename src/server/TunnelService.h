#pragma once

#include "server/AdmissionPolicy.h"
#include "server/WebHandler.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <chrono>

class Tunnel;

/// The server end of the HTTP tunnel, on the web port. A POST with "?host=" and "&port=" opens a tunnel to the
/// session port and answers its id; a POST without a query carries records of data and closes for the tunnels it
/// names, and its answer carries what waits for those tunnels. A client has no other identity than the ids its
/// requests name, and names every live tunnel of its own in every request.
///
/// Tunnels lead to the session server only. Ids are random, above 0, unique among live tunnels and hard to guess; a
/// tunnel that no request names for the idle time-out is closed, since a client that went away sends no close. The
/// admission policy grants each source its share of the tunnels. A tunnel's end on the session port has a local port
/// fixed before it connects, so that the session port finds the client behind it from its first moment.
///
/// Lives on the server's thread.
class TunnelService : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kPath = "/tcp";
    /// The largest body of a tunnel request.
    static constexpr int kMaxBodyBytes = 4 * 1024 * 1024;
    /// Bytes from the client that may wait for the session server to read them; beyond, the tunnel is closed.
    static constexpr qint64 kMaxBacklog = 8 * 1024 * 1024;
    /// The most data that one answer carries for one tunnel.
    static constexpr qint64 kMaxDataPerAnswer = 1024 * 1024;
    static constexpr std::chrono::seconds kConnectTimeout{10};

    TunnelService(AdmissionPolicy& policy, const QHostAddress& sessionAddress, quint16 sessionPort,
                  std::chrono::milliseconds idleTimeout, QObject* parent = nullptr);
    ~TunnelService() override;

    /// Serves one request to `kPath`.
    void handle(const WebRequest& request, const WebHandler::Responder& respond);

    int count() const { return static_cast<int>(m_tunnels.size()); }
    /// The address of the client whose tunnel reaches the session port from this local port; null when no tunnel
    /// does. Tunnel connections come from the server itself, so the session server asks here who is behind one.
    QHostAddress clientAddressOf(quint16 localPort) const;
    /// The same for a connection that came from `peer`: null unless the peer is where tunnels start.
    QHostAddress clientAddressOf(const QHostAddress& peer, quint16 localPort) const;

private:
    void create(const WebRequest& request, const WebHandler::Responder& respond);
    WebAnswer relay(const WebRequest& request);
    int freshId() const;
    void close(int id);
    void expireIdle();

    AdmissionPolicy& m_policy;
    QHostAddress m_sessionAddress;
    quint16 m_sessionPort;
    std::chrono::milliseconds m_idleTimeout;
    /// The tunnels are children of this object; the hash only finds them.
    QHash<int, Tunnel*> m_tunnels;
    QTimer m_expiry;
};
