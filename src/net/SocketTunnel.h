#pragma once

#include "base/TCPSocket.h"
#include "net/HttpTReq.h"
#include "net/TunnelRecord.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

/// One local connection of the HTTP tunnel: reads the client's CONNECT request, then moves its bytes into the
/// tunnel's relay queue and the server's bytes back to it. Used on the tunnel's thread only.
class SocketTunnel {
public:
    using RelayQueue = QList<TunnelRecord>;

    enum State {
        WaitingForRequest = 1,
        WaitingForTunnel = 2,
        Relaying = 3,
        Stopped = 4,
    };

    static constexpr int kRequestReadSize = 600;
    static constexpr int kRelayReadSize = 102400;

    SocketTunnel(TCPSocket socket, std::shared_ptr<RelayQueue> queue);
    virtual ~SocketTunnel() = default;
    SocketTunnel(const SocketTunnel&) = delete;
    SocketTunnel& operator=(const SocketTunnel&) = delete;

    /// One step of the current state; a failure stops this tunnel only. Answers whether the client sent bytes.
    bool process();
    /// Writes every byte to the client, blocking until done; a failure stops the tunnel and queues a close record.
    int send(const QByteArray& data);
    /// Closes the local connection; with `notifyServer` a close record for the server is queued.
    void stop(bool notifyServer);

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    std::int32_t tunnelId() const { return m_tunnelId; }
    void setTunnelId(std::int32_t id) { m_tunnelId = id; }
    const QString& targetHost() const { return m_targetHost; }
    quint16 targetPort() const { return m_targetPort; }
    int descriptor() const { return m_socket.descriptor; }

private:
    bool checkForRequest();
    bool doRelay();

    std::int32_t m_tunnelId = 0;
    QString m_targetHost;
    quint16 m_targetPort = 0;
    std::shared_ptr<RelayQueue> m_queue;
    TCPSocket m_socket;
    HttpTReq m_request;
    State m_state = WaitingForRequest;
};
