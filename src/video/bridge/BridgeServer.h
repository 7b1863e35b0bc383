#pragma once

#include <QObject>

class QTcpServer;

namespace video::bridge {

/// The loopback TCP server on which the video application connects back to the client. GUI thread.
///
/// Once listening it stays listening for its whole life, so a restarted video application finds it on the same port.
class BridgeServer : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 61234;
    /// How many ports after the first one are tried when it is taken.
    static constexpr int FurtherPorts = 10;

    explicit BridgeServer(QObject* parent = nullptr);

    /// Listens on 127.0.0.1 at `port`, or at the first free one of the `FurtherPorts` after it. False when none is
    /// free; `getBridgeTCPPort()` then holds the last port tried.
    bool initBridgeServer(quint16 port);
    quint16 getBridgeTCPPort() const { return m_port; }
    bool isBridgeTCPServerLintening() const;
    /// The server itself, from which the owner takes the accepted connections; it owns them.
    QTcpServer* server() const { return m_server; }

signals:
    void newConnection();

private:
    QTcpServer* m_server;
    quint16 m_port = DefaultPort;
};

} // namespace video::bridge
