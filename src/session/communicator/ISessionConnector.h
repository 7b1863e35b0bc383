#pragma once

namespace session::communicator {

class SessionCommunicator;

/// Brings a session's channels up: one step of the communicator's loop in each of the states that create, join or
/// reconnect a session. The session communicator owns its connector and calls it on its own thread.
///
/// A step asks the session directory for the server as it needs to, connects and authenticates both channels,
/// attaches them (`SessionChannel::attach`), takes over the party id, and moves the state on with one
/// compare-and-set from the state it serves: to `CS_RELAY` on success, so that a cancel or leave stored meanwhile
/// is never overwritten. It raises the one listener callback of its outcome.
///
/// A step may block for its connection deadline. Every pause goes through `SessionCommunicator::waitForRequest`,
/// and a step ends as soon as the state has changed or `isStopping()` is true. An exception that leaves a step is
/// handled by the communicator according to the state at that moment.
class ISessionConnector {
public:
    virtual ~ISessionConnector() = default;

    /// In `CS_CREATING_SESSION`.
    virtual void onCreateSession(SessionCommunicator& communicator) = 0;
    /// In `CS_JOINING_SESSION`.
    virtual void onJoinSession(SessionCommunicator& communicator) = 0;
    /// In `CS_RECONNECTING_SESSION`: the channels are closed and `onConnectionLost()` has been raised. On success
    /// the step also tells the module-message handler and the listener, and repeats a pending end request.
    virtual void onReconnectSession(SessionCommunicator& communicator) = 0;
};

} // namespace session::communicator
