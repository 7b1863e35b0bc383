#pragma once

#include "server/AdmissionPolicy.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <chrono>

class QTcpSocket;

/// One connection that a client carries through the HTTP tunnel: the server end of it is a connection of its own to
/// the session port. What the session server sends waits in the socket until the client's next request fetches it;
/// while it waits, the socket reads no more, so a client that stops fetching holds the session server back rather
/// than the server's memory.
///
/// Owned by `TunnelService`; lives on the server's thread.
class Tunnel : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    /// Bytes from the session server that may wait for the client.
    static constexpr qint64 kMaxWaitingBytes = 4 * 1024 * 1024;

    /// `ticket` is the tunnel's share of its source's tunnels, given back when the tunnel goes.
    Tunnel(int id, const QHostAddress& clientAddress, AdmissionTicket ticket, QObject* parent);

    int id() const { return m_id; }
    const QHostAddress& clientAddress() const { return m_clientAddress; }
    QTcpSocket& socket() { return *m_socket; }
    const QTcpSocket& socket() const { return *m_socket; }

    /// The time a request last named this tunnel.
    Clock::time_point lastNamed() const { return m_lastNamed; }
    void touch() { m_lastNamed = Clock::now(); }

    /// Up to `limit` bytes that the session server has sent.
    QByteArray take(qint64 limit);
    /// The session server has closed its end and everything it sent has been taken.
    bool isDrained() const;

private:
    int m_id;
    QHostAddress m_clientAddress;
    AdmissionTicket m_ticket;
    QTcpSocket* m_socket;
    Clock::time_point m_lastNamed = Clock::now();
    /// What was still unread when the session server closed its end.
    QByteArray m_leftover;
    bool m_closedByServer = false;
};
