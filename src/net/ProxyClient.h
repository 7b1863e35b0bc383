#pragma once

#include "base/Array.h"
#include "base/Exception.h"
#include "base/String.h"
#include "settings/ProxyInfo.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class HttpResponse;
class ITcpHttpProxy;
class TCPSocket;

inline constexpr QLatin1StringView excProxySender{"ProxyException"};
inline constexpr QLatin1StringView excHostSender{"HostException"};
inline constexpr QLatin1StringView excProxyAuthenticationRequiredSender{"ProxyAuthenticationRequiredException"};
inline constexpr QLatin1StringView excProxyBasicAuthenticationRequiredSender{
    "ProxyBasicAuthenticationRequiredException"};
inline constexpr QLatin1StringView excProxyDigestAuthenticationRequiredSender{
    "ProxyDigestAuthenticationRequiredException"};
inline constexpr QLatin1StringView excProxyNTLMAuthenticationRequiredSender{"ProxyNTLMAuthenticationRequiredException"};
inline constexpr QLatin1StringView excProxyUnknownAuthenticationRequiredSender{
    "ProxyUnknownAuthenticationRequiredException"};
inline constexpr QLatin1StringView excProxyAuthenticationFailedSender{"ProxyAuthenticationFailedException"};

/// Opens one TCP connection to a server, directly or through the proxy that a `ProxyInfo` describes: an HTTPS or
/// plain HTTP proxy asked with CONNECT (answering its Basic, Digest or NTLM challenge), SOCKS4/4a, SOCKS5 with or
/// without a login, the program's HTTP tunnel, or each proxy kind in turn. When `connect` returns, the socket is a
/// byte pipe to the server; every failure is an exception.
///
/// The kind of exception tells callers what to do next: `ProxyException` (the proxy failed or is no proxy of that
/// kind: try the next configuration), `HostException` (the proxy works but cannot reach the server), one of the
/// `ProxyAuthenticationRequiredException` kinds (ask the user; catch the NTLM kind first, it also wants a domain),
/// `ProxyAuthenticationFailedException` (the credentials were refused: ask again), and the socket exceptions where
/// a step lets them through. The detail is in `lastError()` and the log.
///
/// Each `connect` must finish within the time-out; only host-name look-ups and sends are not bounded by it. A
/// client belongs to its owner's thread and has no lock; the tunnel it may own runs a thread of its own.
class ProxyClient : public QObject {
    Q_OBJECT

public:
    NEVARO_DECLARE_EXCEPTION(ProxyException, Exception, excProxySender);
    NEVARO_DECLARE_EXCEPTION(HostException, Exception, excHostSender);
    /// Base of the four kinds that ask for credentials. Raised as itself only inside the SOCKS5 login, and turned
    /// into a `ProxyException` before it leaves `connect`.
    NEVARO_DECLARE_EXCEPTION(ProxyAuthenticationRequiredException, ProxyException,
                             excProxyAuthenticationRequiredSender);
    NEVARO_DECLARE_EXCEPTION(ProxyBasicAuthenticationRequiredException, ProxyAuthenticationRequiredException,
                             excProxyBasicAuthenticationRequiredSender);
    NEVARO_DECLARE_EXCEPTION(ProxyDigestAuthenticationRequiredException, ProxyAuthenticationRequiredException,
                             excProxyDigestAuthenticationRequiredSender);
    NEVARO_DECLARE_EXCEPTION(ProxyNTLMAuthenticationRequiredException, ProxyAuthenticationRequiredException,
                             excProxyNTLMAuthenticationRequiredSender);
    /// The proxy asks for credentials in no scheme of ours.
    NEVARO_DECLARE_EXCEPTION(ProxyUnknownAuthenticationRequiredException, ProxyAuthenticationRequiredException,
                             excProxyUnknownAuthenticationRequiredSender);
    NEVARO_DECLARE_EXCEPTION(ProxyAuthenticationFailedException, ProxyException, excProxyAuthenticationFailedSender);

    /// Milliseconds for one `connect`.
    static constexpr int kDefaultTimeout = 15000;
    static constexpr int kDefaultTunnelSetting = 500;
    /// The longest user name, password or host that a SOCKS5 length byte can announce.
    static constexpr int kMaxSocks5Field = 255;
    /// A 407 body up to this size is read and dropped so that the connection can carry the next CONNECT; a longer
    /// one makes the client reconnect instead.
    static constexpr int kMaxDrainedBody = 1 << 20;

    explicit ProxyClient(QObject* parent = nullptr);
    ~ProxyClient() override;

    /// Connects `socket` to `host`:`port` as `info` says; creates the socket when it has no descriptor. Returns with
    /// the socket connected, or throws. The caller owns the socket and closes it after a failure. An empty host,
    /// port 0, or a host with a blank or control byte throws `UnknownHostException` before anything is sent.
    void connect(TCPSocket& socket, const QString& host, int port, const ProxyInfo& info);

    /// A plain TCP connection within the time left; resolves `host` first.
    void connectToServer(TCPSocket& socket, const QString& host, int port);
    /// Sends the CONNECT request for the target with `authorization`, or the remembered authorization when it is
    /// null. `keepAlive` asks the proxy to keep the connection, which the NTLM handshake needs.
    void sendHttpsProxyRequest(TCPSocket& socket, const char* authorization, bool keepAlive = false);
    void sendHttpProxyRequest(TCPSocket& socket, const char* authorization)
    {
        sendHttpsProxyRequest(socket, authorization);
    }
    /// Reads the head of the proxy's answer within the time left; no body.
    void readHttpsProxyResponse(TCPSocket& socket, HttpResponse& response);
    void readHttpProxyResponse(TCPSocket& socket, HttpResponse& response) { readHttpsProxyResponse(socket, response); }
    /// One byte within the time left; `TimeoutException` when none comes.
    unsigned char readByte(TCPSocket& socket);

    /// Creates the tunnel on first use, or brings its configuration and address up to date.
    void startTcpHttpProxy();
    /// Connects through the tunnel, which it reaches as a CONNECT proxy on loopback.
    void webProxyConnect(TCPSocket& socket);

    /// Fills the configuration from one line "host port type user password domain", words separated by any run of
    /// blanks, tabs or colons; an unknown or missing type word gives `defaultType`. True when the configuration
    /// names a proxy: a type other than direct, a host and a port.
    bool parseProxyAddress(const QString& text, ProxyInfo::ProxyType defaultType);

    const ProxyInfo& configuration() const { return m_configuration; }
    /// The Basic or Digest "Proxy-Authorization" value that last opened a tunnel; sent with every later CONNECT. An
    /// NTLM handshake holds for its own connection only and leaves no value.
    const std::optional<String>& rememberedAuthorization() const { return m_rememberedAuthorization; }
    void setRememberedAuthorization(const std::optional<String>& value) { m_rememberedAuthorization = value; }
    /// The owner calls this when the configuration changes: credentials of another proxy must not be sent.
    void forgetAuthorization() { m_rememberedAuthorization.reset(); }
    /// The text of the latest failure; cleared by each `connect`.
    const QString& lastError() const { return m_lastError; }
    const QString& targetHost() const { return m_targetHost; }
    quint16 targetPort() const { return m_targetPort; }
    /// Milliseconds; negative for no limit.
    int timeout() const { return m_timeout; }
    void setTimeout(int ms) { m_timeout = ms; }
    /// The server's HTTP tunnel address; an empty one makes tunnel connections fail.
    const QString& tunnelAddress() const { return m_tunnelAddress; }
    void setTunnelAddress(const QString& address) { m_tunnelAddress = address; }
    int tunnelSetting() const { return m_tunnelSetting; }
    void setTunnelSetting(int setting) { m_tunnelSetting = setting; }

signals:
    // Emitted on the calling thread as a connection makes progress.
    void proxyConnecting();
    void proxyConnected();
    void hostConnecting();
    void hostConnected();

protected:
    /// The tunnel, created on the first tunnel connection; null when the program has none.
    virtual std::unique_ptr<ITcpHttpProxy> createTcpHttpProxy();

private:
    /// Milliseconds left before the deadline: -1 without a limit, 0 once it has passed.
    int remainingTime() const;
    /// Sends everything within the socket's send time-out, else `TimeoutException`.
    void sendBytes(TCPSocket& socket, const String& bytes);
    void sendBytes(TCPSocket& socket, const ByteArray& bytes);

    void noProxyConnect(TCPSocket& socket);
    void httpsConnect(TCPSocket& socket);
    void httpConnect(TCPSocket& socket);
    /// The CONNECT procedure of types 1 and 4, which differ only in their texts.
    void httpProxyConnect(TCPSocket& socket, bool plainHttp);
    void socks4Connect(TCPSocket& socket);
    void socks5Connect(TCPSocket& socket);
    void autoProxyConnect(TCPSocket& socket);
    void socks4sendCmdConnect(TCPSocket& socket, const QString& host, unsigned short port);
    void socks5sendAuthMethodRequest(TCPSocket& socket);
    void socks5sendCmdConnect(TCPSocket& socket, const QString& host, unsigned short port);

    /// After a 407 to a CONNECT: answers the challenge the proxy prefers, or throws.
    void onHttpsProxyAuthenticationRequired(TCPSocket& socket, const HttpResponse& response);
    void authenticateBasic(TCPSocket& socket);
    void authenticateDigest(TCPSocket& socket, const HttpResponse& response);
    void authenticateNTLM(TCPSocket& socket);
    /// A new connection to the proxy in place of the one the socket holds.
    void reconnectToProxy(TCPSocket& socket);
    /// Reads and drops the body of an answer whose head was read. True when the connection can carry the next
    /// request: the proxy keeps it, the body had a length and fit, and the proxy has not closed.
    bool drainBody(TCPSocket& socket, const HttpResponse& response);

    ProxyInfo m_configuration;
    std::optional<String> m_rememberedAuthorization;
    QString m_targetHost;
    quint16 m_targetPort = 0;
    QString m_lastError;
    int m_timeout = kDefaultTimeout;
    std::int64_t m_deadline = 0;
    std::unique_ptr<ITcpHttpProxy> m_tunnel;
    QString m_tunnelAddress;
    int m_tunnelSetting = kDefaultTunnelSetting;
};

/// The text for a SOCKS4 or SOCKS5 reply code.
const char* getSOCKSReplyName(unsigned char code);
