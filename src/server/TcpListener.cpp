#include "server/TcpListener.h"

#include <QTcpSocket>

namespace {

/// Keeps a connection's ticket as long as its socket: a child of the socket, wherever the socket goes.
class TicketHolder : public QObject {
public:
    TicketHolder(AdmissionTicket ticket, QObject* socket)
        : QObject(socket)
        , m_ticket(std::move(ticket))
    {
    }

private:
    AdmissionTicket m_ticket;
};

} // namespace

TcpListener::TcpListener(AdmissionPolicy& policy, Budget connections, Acceptor acceptor, QObject* parent)
    : QObject(parent)
    , m_policy(policy)
    , m_connections(connections)
    , m_acceptor(std::move(acceptor))
{
    // The kernel's queue of finished handshakes holds what the policy has not looked at yet; in a flood it must have
    // room for the others' connections too.
    constexpr int kBacklog = 1024;
    m_server.setListenBacklogSize(kBacklog);
    m_server.setMaxPendingConnections(kBacklog);
    connect(&m_server, &QTcpServer::newConnection, this, &TcpListener::acceptPending);
}

bool TcpListener::listen(const QHostAddress& address, quint16 port, QString* error)
{
    if (m_server.listen(address, port))
        return true;
    *error =
        QStringLiteral("cannot listen on %1 port %2: %3").arg(address.toString()).arg(port).arg(m_server.errorString());
    return false;
}

void TcpListener::acceptPending()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        const AdmissionSource source = m_policy.sourceOf(socket->peerAddress(), socket->peerPort());
        std::optional<AdmissionTicket> connection = m_policy.admit(m_connections, source);
        std::optional<AdmissionTicket> unadmitted =
            connection ? m_policy.admit(Budget::Unadmitted, source) : std::nullopt;
        if (!unadmitted) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        new TicketHolder(std::move(*connection), socket);
        m_acceptor(socket, {source, std::move(*unadmitted)});
    }
}
