#pragma once

#include <QString>

class ProxyInfo;

/// The local end of the HTTP tunnel, as the proxy client that owns it drives it: a listener on 127.0.0.1 that
/// takes CONNECT requests and carries each connection to the server's tunnel address in HTTP requests, reached
/// through the configuration it is given.
///
/// The proxy client creates it on its first tunnel connection, gives it the configuration, the tunnel address and
/// the tunnel setting, starts it, and keeps it for its own later connections; it is destroyed with the client. All
/// calls come from the client's thread.
class ITcpHttpProxy {
public:
    virtual ~ITcpHttpProxy() = default;

    /// The port the listener is bound to, known from construction on.
    virtual quint16 listenPort() const = 0;
    /// The configuration through which the tunnel's HTTP client reaches the tunnel address.
    virtual const ProxyInfo& configuration() const = 0;
    /// Called only with a configuration that differs from the current one: the tunnel then also forgets the proxy
    /// authorizations it remembers and drops its connection to the server.
    virtual void setConfiguration(const ProxyInfo& configuration) = 0;
    virtual void setTunnelAddress(const QString& address) = 0;
    /// Stored for the tunnel; the client hands its own setting on before the first start.
    virtual void setTunnelSetting(int setting) = 0;
    /// Admits the next local connection from this loopback source port. The listener serves only connections its
    /// owner opened, so that no other local process reaches a server with the user's proxy credentials.
    virtual void admitClient(quint16 sourcePort) = 0;
    /// Starts the tunnel's thread. Called once.
    virtual void start() = 0;

protected:
    ITcpHttpProxy() = default;
    ITcpHttpProxy(const ITcpHttpProxy&) = default;
    ITcpHttpProxy& operator=(const ITcpHttpProxy&) = default;
};
