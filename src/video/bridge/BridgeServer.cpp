#include "video/bridge/BridgeServer.h"

#include <QHostAddress>
#include <QTcpServer>

namespace video::bridge {

BridgeServer::BridgeServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &BridgeServer::newConnection);
}

bool BridgeServer::initBridgeServer(quint16 port)
{
    if (m_server == nullptr)
        return false;
    for (int attempt = 0; attempt <= FurtherPorts; ++attempt) {
        m_port = static_cast<quint16>(port + attempt);
        if (m_server->listen(QHostAddress::LocalHost, m_port))
            return true;
    }
    return false;
}

bool BridgeServer::isBridgeTCPServerLintening() const
{
    return m_server != nullptr && m_server->isListening();
}

} // namespace video::bridge
