#pragma once

#include "session/communicator/ServerConnector.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Exception;
class ProxyInfo;

namespace session::communicator {

class SessionCommunicator;

/// Brings the running session's CONTROL and SCREEN channels up to the session server that the directory named, and
/// finds a connection configuration that works when none does: the create, join and reconnect steps use it.
///
/// `connectToServer` chooses a configuration with the proxy manager, hands it to the server connector, asks the user
/// for proxy credentials through the listener when a proxy demands them, and moves on to the next remembered
/// configuration when an attempt fails. On success the channels are attached, the party id and session key are the
/// communicator's, and the state has moved with one compare-and-set from the create, join or reconnect state that the
/// call began in to `CS_RELAY`. A cancel or leave stored meanwhile is never overwritten: before the channels are
/// attached the call throws, after it returns with them attached, so that the caller's step can hand the queued leave
/// to the server.
///
/// Threads: the session communicator's thread alone. The listener's credential callbacks block it while the user
/// answers. Lives as long as the communicator's connector; the connector of the channels serves every session.
class ServerConnection {
public:
    /// The web-service addresses of the directory exchange, as the connectivity test walks them.
    class ServerUrls {
    public:
        virtual ~ServerUrls() = default;
        /// Empty when the list is used up.
        virtual QString currentServerUrl() const = 0;
        /// Empties the current address, moves on by one, and makes the address there current if there is one.
        virtual void getNextServerUrl() = 0;
    };

    explicit ServerConnection(SessionCommunicator& communicator);
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;
    ~ServerConnection();

    /// Connects and attaches both channels, or when `reconnecting` only those without a socket. `configuration` is
    /// the caller's record: the configuration that was used last is left in it. Throws `ProxyClient::HostException`
    /// when no configuration is usable, `ServerConnector::JoinFailedException` for a refusal,
    /// `CancelConnectProcessException` for a cancel, a declined credential request or an unknown failure, and the
    /// last attempt's exception when no remembered configuration is left (the record then has the tunnel type).
    void connectToServer(const QSharedPointer<ProxyInfo>& configuration, bool reconnecting);

    /// One numbered search for a configuration that reaches the web service at `urls.currentServerUrl()`; a found
    /// one is saved as the last working configuration. Returns normally when one was found or another address
    /// became current; otherwise `CancelConnectProcessException`, after `onTestingConnectionFailed()`.
    void testWebConnection(ServerUrls& urls);
    /// As `testWebConnection`, but validates each candidate with a session-channel test to `address`.
    void testORVConnection(const QString& address, ServerUrls& urls);

    /// The count that `onTestingConnection` reports. `connectToServer` and the directory procedure reset it.
    int getTestAttempts() const { return m_testAttempts; }
    void resetTestAttempts() { m_testAttempts = 0; }

    /// Answers a proxy's credential demand in `cause`: asks the listener (NTLM with a domain, else user name and
    /// password; after refused credentials, `onProxyAuthenticationFailed()` first) and stores the answer in
    /// `configuration`. True when the next attempt may run with it; false when `cause` is no credential demand.
    /// Throws `CancelConnectProcessException` when the user declines with an empty user name.
    bool answerCredentialDemand(ProxyInfo& configuration, const Exception& cause);

    ServerConnector& connector() { return m_connector; }

private:
    enum class CredentialKind { UserAndPassword, Ntlm };

    void prepareConnector();
    void tryConnect(const QSharedPointer<ProxyInfo>& configuration, bool reconnecting);
    void askCredentials(ProxyInfo& configuration, CredentialKind kind, const QString& sender);
    /// The remembered configurations after the one chosen, in pool order, for the call to fall back on.
    void rememberFollowingConfigurations(const ProxyInfo& chosen);
    /// Copies the next of them in; false when none is left.
    bool nextRememberedConfiguration(ProxyInfo& configuration);
    void testConnection(const char* name, const QString& address, bool channelTest, ServerUrls& urls);

    SessionCommunicator& m_communicator;
    ServerConnector m_connector;
    QList<QSharedPointer<ProxyInfo>> m_following;
    int m_testAttempts = 0;
};

} // namespace session::communicator
