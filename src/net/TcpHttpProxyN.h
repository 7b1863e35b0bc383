#pragma once

#include "base/SockAddress.h"
#include "base/TCPSocket.h"
#include "base/Thread.h"
#include "net/HttpClient.h"
#include "net/ITcpHttpProxy.h"
#include "net/SocketTunnel.h"
#include "settings/ProxyInfo.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

/// The program's HTTP tunnel: a listener on 127.0.0.1 that takes CONNECT requests from its owner's connections and
/// carries each of them to the server's tunnel address in POST requests of framed records. The server can send only
/// in the answers, so a request goes out on every pass of the loop while any connection exists; a pass waits at
/// most `kPassInterval`, and not at all while there are bytes to move.
///
/// The owner's calls (`ITcpHttpProxy`) come from its own thread and are handed to the tunnel's thread under a lock;
/// everything else runs on the tunnel's thread.
class TcpHttpProxyN : public Thread, public ITcpHttpProxy {
public:
    static constexpr int kPassInterval = 50;
    static constexpr int kListenBacklog = 128;
    static constexpr std::chrono::milliseconds kRequestTimeout = std::chrono::seconds(30);
    static constexpr int kStatusOk = 200;
    static constexpr int kStatusProxyAuthenticationRequired = 407;
    /// Answered to the local client when a create request got no HTTP status at all; any status it got, a proxy's
    /// 407 included, is passed on as it is.
    static constexpr int kStatusBadGateway = 502;

    TcpHttpProxyN();
    ~TcpHttpProxyN() override;

    quint16 listenPort() const override { return m_listenPort; }
    const ProxyInfo& configuration() const override { return m_configuration; }
    void setConfiguration(const ProxyInfo& configuration) override;
    void setTunnelAddress(const QString& address) override;
    void setTunnelSetting(int setting) override { m_tunnelSetting = setting; }
    void admitClient(quint16 sourcePort) override;
    void start() override { Thread::start(); }

    /// The create address: the tunnel address with "?host=" (percent-encoded) and "&port=". Nothing when the
    /// address or the host holds control bytes.
    static std::optional<QByteArray> generateRequestUrl(const QString& address, const QString& host, quint16 port);

protected:
    void run() override;
    bool autoDelete() override { return false; }

private:
    using Tunnel = std::shared_ptr<SocketTunnel>;

    /// The status and body of one request; status 0 when it failed without an answer.
    struct Answer {
        int status = 0;
        ByteArray body;
    };

    void createListenerSocket();
    void applyOwnerChanges();
    bool doListening();
    void onClientConnection(TCPSocket& client, const SockAddress& peer);
    bool doTransmission();
    bool relayQueue();
    void sendRequestCreateTunnel(const Tunnel& tunnel);
    Answer sendRequest(const QByteArray& url, const ByteArray& body);
    Answer failedAnswer() const;
    Tunnel getTunnelByID(std::int32_t id) const;
    static void sendResponse(const Tunnel& tunnel, int code, const char* text);
    void stopRelayingTunnels();
    void cleanStoppedTunnels();
    void waitForWork();

    TCPSocket m_listener;
    quint16 m_listenPort = 0;
    int m_tunnelSetting = 500;
    ProxyInfo m_configuration; // the owner's view, owner's thread only

    std::mutex m_ownerLock; // guards the three below
    QString m_tunnelAddress = QStringLiteral("http://127.0.0.1/tcp");
    std::unique_ptr<ProxyInfo> m_pendingConfiguration;
    QSet<quint16> m_admittedPorts;

    QString m_activeAddress; // tunnel thread only from here on
    HttpClient m_client;
    QList<Tunnel> m_tunnels;
    std::shared_ptr<SocketTunnel::RelayQueue> m_queue = std::make_shared<SocketTunnel::RelayQueue>();
};
