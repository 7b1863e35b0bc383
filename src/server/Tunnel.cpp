#include "server/Tunnel.h"

#include <QTcpSocket>

Tunnel::Tunnel(int id, const QHostAddress& clientAddress, AdmissionTicket ticket, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_clientAddress(clientAddress)
    , m_ticket(std::move(ticket))
    , m_socket(new QTcpSocket(this))
{
    m_socket->setReadBufferSize(kMaxWaitingBytes);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_leftover += m_socket->readAll();
        m_closedByServer = true;
    });
}

QByteArray Tunnel::take(qint64 limit)
{
    if (!m_leftover.isEmpty()) {
        QByteArray part = m_leftover.left(limit);
        m_leftover.remove(0, part.size());
        return part;
    }
    return m_closedByServer ? QByteArray() : m_socket->read(limit);
}

bool Tunnel::isDrained() const
{
    return m_closedByServer && m_leftover.isEmpty();
}
