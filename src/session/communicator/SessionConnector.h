#pragma once

#include "session/communicator/ISessionConnector.h"
#include "session/communicator/SessionDirectory.h"

#include <QSharedPointer>

#include <atomic>
#include <functional>
#include <memory>

class ProxyInfo;

namespace session::communicator {

class IDirectoryNetwork;

/// Creates, joins and reconnects sessions: asks the session directory for the server, has both channels connected
/// to it, and turns every outcome into one state and one listener callback.
///
/// A create makes up to four attempts, asking for another server after a failed one; a join asks once, and again
/// every `loungeRetry` while a planned meeting waits for its presenter; a reconnection connects to the same server
/// again, every few seconds, until `maxReconnectTime` has passed. Every wait ends at once on a leave or a stop.
/// Runs on the communicator's thread only.
class SessionConnector : public ISessionConnector {
public:
    /// Connects and authenticates both channels to the server the directory named, through `configuration`, and
    /// attaches them; with `reconnecting`, only a channel without a socket, announced as a reconnection.
    using ConnectToServer = std::function<void(const QSharedPointer<ProxyInfo>& configuration, bool reconnecting)>;

    static constexpr int kCreateAttempts = 4;
    static constexpr int kDefaultLoungeRetryMs = 10000;
    /// The longest pause between two reconnection attempts, and the one used when the time is unbounded.
    static constexpr int kMaxReconnectPauseMs = 10000;
    /// The refusal codes after which a reconnection is given up at once.
    static bool endsReconnection(int code);
    /// The pause between two reconnection attempts for a reconnection time of `seconds`.
    static int reconnectPause(int seconds);

    SessionConnector(SessionCommunicator& communicator, std::unique_ptr<IDirectoryNetwork> network,
                     ConnectToServer connectToServer);
    ~SessionConnector() override;

    /// The connector of the program: the web-service client and the proxy manager for the directory, and the
    /// session-server connection for the channels.
    static std::unique_ptr<SessionConnector> makeDefault(SessionCommunicator& communicator);

    void onCreateSession(SessionCommunicator& communicator) override;
    void onJoinSession(SessionCommunicator& communicator) override;
    void onReconnectSession(SessionCommunicator& communicator) override;

    SessionDirectory& directory() { return m_directory; }
    /// Milliseconds between two asks while a planned meeting waits for its presenter. Any thread.
    void setLoungeRetry(int ms) { m_loungeRetryMs = ms; }

private:
    /// The attempt's connection is up: moves `state` on to relaying unless a cancel or leave came first.
    bool enterRelay(SessionCommunicator& communicator, int state) const;
    /// A create or join is cancelled: the cancel step reports it, unless the state has moved elsewhere.
    void cancelConnection(SessionCommunicator& communicator, int state) const;
    /// Channels closed, idle from `state`: true, and the caller reports the failure. When a cancel came meanwhile,
    /// false: with `failureReported` the cancel is dropped, else its own step reports it.
    bool endAttempt(SessionCommunicator& communicator, int state, bool failureReported) const;
    /// The channels are up but the relay was not entered: a cancel keeps them for its step, anything else closes.
    void leaveRelayUnentered(SessionCommunicator& communicator) const;
    /// A join failed in the network: reported once, unless a cancel or a quit came first.
    void failJoin(SessionCommunicator& communicator) const;
    /// A leave came during a reconnection: closed, idle, reported once.
    void endLeftReconnection(SessionCommunicator& communicator) const;
    void onReconnected(SessionCommunicator& communicator) const;
    /// Waits `ms` while the state stays `state`; false when it changed or the thread is stopping.
    bool pause(SessionCommunicator& communicator, int state, int ms) const;

    SessionDirectory m_directory;
    ConnectToServer m_connectToServer;
    std::atomic<int> m_loungeRetryMs = kDefaultLoungeRetryMs;
};

} // namespace session::communicator
