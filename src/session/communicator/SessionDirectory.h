#pragma once

#include "session/communicator/ServerConnection.h"

#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class Exception;
class ProxyInfo;
class XMLItem;

namespace session::communicator {

class IDirectoryNetwork;
class SessionCommunicator;

/// Finds the session server of the session being created or joined: walks the directory addresses and the
/// remembered connection configurations, posts the directory request, recovers from unreachable hosts, bad answers
/// and proxy demands (asking the listener for credentials), reads the reply's error code, stores the reply in the
/// communicator and, for a protected join, waits for the session password.
///
/// Owned by the session connector; every operation runs on the communicator's thread.
class SessionDirectory : public ServerConnection::ServerUrls {
public:
    /// Size of each credential text the listener may write, not counting its NUL.
    static constexpr int kCredentialSize = 512;
    /// Longest pause of the wait for a session password.
    static constexpr int kPasswordPollMs = 300;

    SessionDirectory(SessionCommunicator& communicator, std::unique_ptr<IDirectoryNetwork> network);
    ~SessionDirectory() override;

    /// The test of the web connection for when every address has failed for want of a configuration. It returns
    /// when it found one or made another address current; without a test, the procedure gives up there.
    /// `resetAttempts` restarts the count of its attempts, once per procedure.
    void setWebConnectionTest(std::function<void()> test, std::function<void()> resetAttempts)
    {
        m_webConnectionTest = std::move(test);
        m_resetTestAttempts = std::move(resetAttempts);
    }

    /// Asks the directory for the server of the session that the state creates or joins; a retry number above 0
    /// asks for another server than the previous reply's. `configuration` is the caller's record: it ends up holding
    /// the configuration that reached the directory. Returns once the reply is stored (and a protected join's password
    /// is supplied). Throws `CancelConnectProcessException` (a cancel, a stop, a declined credential or password, no
    /// usable server), `ServerUrlException` (no address left), `DistributedServersException` (an error code, already
    /// reported), `CancelJoinException` (the meeting waits for its presenter, reported) and a refusal of the session
    /// server unchanged.
    void prepareServerAddress(const QSharedPointer<ProxyInfo>& configuration, int retryNumber);
    /// Tells the directory to drop the session this create made but will not use. Never throws.
    void clearCreatedSession(const QSharedPointer<ProxyInfo>& configuration);

    /// Moves to the next directory address; past the last one the current address is empty.
    void getNextServerUrl() override;
    QString currentServerUrl() const override { return m_currentUrl; }

    IDirectoryNetwork& network() { return *m_network; }

private:
    /// How a pass ended: post again, or leave with the reply.
    enum class Pass { Again, Replied };

    Pass runPass(const QSharedPointer<ProxyInfo>& configuration, int retryNumber, bool& needConfiguration,
                 XMLItem& reply);
    XMLItem buildRequest(int state, int retryNumber, const ProxyInfo& configuration) const;
    void post(const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request, XMLItem& reply);
    /// The next remembered configuration, else the next address; throws `ServerUrlException` when none is left.
    void moveOn(const QSharedPointer<ProxyInfo>& configuration, bool& needConfiguration, const QString& tryAnother,
                const QString& newAddress, const Exception& failure);
    /// False when no address is left.
    bool nextAddress(bool& needConfiguration, const QString& newAddress, const Exception& failure);
    /// Row of the general failure: HTTPS once more as a plain web proxy, else move on, else test the connection.
    void onGeneralFailure(const QSharedPointer<ProxyInfo>& configuration, bool& needConfiguration,
                          const Exception& failure);
    /// Asks the listener; throws `CancelConnectProcessException` when the user declined.
    void askCredentials(const QSharedPointer<ProxyInfo>& configuration, bool withDomain);
    void takeReply(XMLItem& reply);
    void waitForPassword();

    SessionCommunicator& m_communicator;
    std::unique_ptr<IDirectoryNetwork> m_network;
    std::function<void()> m_webConnectionTest;
    std::function<void()> m_resetTestAttempts;
    int m_urlIndex = -1;
    QString m_currentUrl;
};

} // namespace session::communicator
