#include "server/TcpListener.h"

#include "base/Log.h"

#include <QTcpSocket>

TcpListener::TcpListener(Acceptor acceptor, QObject* parent)
    : QObject(parent)
    , m_acceptor(std::move(acceptor))
{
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
        if (m_open >= kMaxConnections) {
            logWarning("TcpListener::acceptPending: %1 connections are open; %2 is turned away", m_open,
                       socket->peerAddress().toString());
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        m_acceptor(socket);
    }
}
