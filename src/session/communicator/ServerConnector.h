#pragma once

#include "base/Array.h"
#include "base/Exception.h"
#include "base/TCPSocket.h"
#include "net/ProxyClient.h"
#include "session/wire/XPacketZipAes.h"

#include <QSharedPointer>
#include <QString>

#include <cstdint>

class ProxyInfo;
class XMLItem;

namespace session::communicator {

inline constexpr QLatin1StringView excJoinFailedSender{"JoinFailedException"};

/// Opens the CONTROL and SCREEN connections of a participant to a session server, through the proxy client and a
/// shared connection configuration, and authenticates each with the channel handshake. The handshake yields the
/// participant's party id and each channel's 32-byte key.
///
/// The configuration is changed in place by the fallbacks of the proxy type (a plain HTTP proxy is tried as a CONNECT
/// proxy first; a direct connection that times out is retried through the program's HTTP tunnel), so the SCREEN
/// channel starts from the configuration as the CONTROL channel left it, and the owner sees the changes.
///
/// Every failure is an exception: a refusal by the server is `JoinFailedException`, and a channel that used up its
/// attempts is `ProxyClient::HostException`. After `connect` the owner takes the socket handles over with
/// `takeSocket` and reads the party id and the channel keys.
///
/// Threads: the session communicator's thread alone; no locks. `connect` blocks for the connection deadline at most.
class ServerConnector {
public:
    /// The server refused a channel: code and reason are the server's.
    class JoinFailedException : public Exception {
    public:
        JoinFailedException(int code, const QString& reason);
        QString getErrorSender() const override { return excJoinFailedSender; }
    };

    enum ChannelNumber : int {
        CONTROL_CHANNEL = 0,
        SCREEN_CHANNEL = 1,
    };

    /// Seconds for `connect` by default.
    static constexpr int kDefaultTimeout = 40;
    /// Attempts of one channel, each failure of a proxy fallback counted.
    static constexpr int kMaxAttempts = 6;

    ServerConnector();
    ServerConnector(const ServerConnector&) = delete;
    ServerConnector& operator=(const ServerConnector&) = delete;
    /// Closes the sockets still held.
    virtual ~ServerConnector();

    /// Connects and authenticates the channels asked for; when not `reconnecting`, both, whatever the flags say.
    /// Always true: failures are exceptions. A refusal closes both sockets; another failure closes the failing
    /// channel's socket and ends `connect` there.
    bool connect(const QString& host, int port, int sessionId, bool reconnecting, bool connectControl,
                 bool connectScreen, const QSharedPointer<ProxyInfo>& configuration);
    /// The connection attempts of one channel, then its handshake.
    void connectToServer(int channel, const QSharedPointer<ProxyInfo>& configuration);
    /// The handshake on the channel's connected socket.
    void authenticateChannel(int channel, const QSharedPointer<ProxyInfo>& configuration);
    /// Closes both sockets still held.
    void closeConnection();

    // Set by the owner before `connect`.

    int getPartyId() const { return m_partyId; }
    /// The id the server gave on an earlier connection of the session, 0 before the first.
    void setPartyId(int id) { m_partyId = id; }
    QString getSessionKey() const { return m_sessionKey; }
    void setSessionKey(const QString& key) { m_sessionKey = key; }
    void setSessionPassword(const QString& password) { m_sessionPassword = password; }
    void setScreenName(const QString& name) { m_screenName = name; }
    void setInvisible(bool invisible) { m_invisible = invisible; }
    void setApplicationId(const QString& id) { m_applicationId = id; }
    /// The server's HTTP tunnel address, handed to the proxy client for tunnel connections.
    void setTunnelUrl(const QString& url) { m_tunnelUrl = url; }
    int getTimeout() const { return m_timeout; }
    /// Seconds that the next `connect` may take, both channels together.
    void setTimeout(int seconds) { m_timeout = seconds; }

    // Read by the owner after `connect`.

    /// The channel's key of the last handshake: 32 bytes, or empty before one.
    const ByteArray& getKey(int channel) const;
    /// The channel's socket handle, 0 when none is held.
    int getSocket(int channel) const;
    /// Hands the channel's socket over: answers the handle and forgets it here without closing it.
    int takeSocket(int channel);

    ProxyClient& proxyClient() { return m_proxyClient; }

    /// "CONTROL" or "SCREEN".
    static QLatin1StringView channelName(int channel);
    /// One "*" per character, "-" for an empty password: what a log line may show of it.
    static QString maskPassword(const QString& password);

private:
    TCPSocket& socketOf(int channel);
    ByteArray& keyOf(int channel);
    /// Milliseconds left before the deadline, 0 once it has passed.
    int timeLeft() const;
    /// One attempt: fresh socket, proxy connection, handshake.
    void attempt(int channel, const QSharedPointer<ProxyInfo>& configuration);
    void sendRequest(const XMLItem& request, unsigned char command, int compression);
    /// Reads a reply and parses it; a refusal closes both sockets and throws.
    void readReply(XMLItem& reply);
    [[noreturn]] void refuse(const XMLItem& reply);
    void closeSocket(int channel);

    int m_partyId = 0;
    QString m_sessionKey;
    QString m_sessionPassword;
    QString m_screenName;
    bool m_invisible = false;
    QString m_applicationId;
    QString m_tunnelUrl;
    ByteArray m_controlKey;
    ByteArray m_screenKey;
    QString m_serverHost;
    int m_port = 0;
    int m_sessionId = 0;
    bool m_reconnecting = false;
    int m_timeout = kDefaultTimeout;
    std::int64_t m_deadline = 0;
    ProxyClient m_proxyClient;
    TCPSocket m_controlSocket;
    TCPSocket m_screenSocket;
    XPacketZipAes m_packet;
    ByteArray m_message;
};

} // namespace session::communicator
