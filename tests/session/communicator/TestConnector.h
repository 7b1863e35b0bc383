#pragma once

#include "session/communicator/ISessionConnector.h"

#include <atomic>

namespace test {

/// Brings a session up without directory or handshake: it connects one loopback socket to each of two ports (a
/// scripted server's, or a relay's in front of it) and attaches them with the tests' channel key.
///
/// A create or join succeeds at once unless `holdConnecting` is set; then it waits until the state changes or the
/// thread stops. A reconnection waits likewise until `allowReconnect` is set, and then reconnects. Called on the
/// communicator's thread; the settings may be changed from any thread.
class TestConnector : public session::communicator::ISessionConnector {
public:
    TestConnector(int controlPort, int screenPort);

    void onCreateSession(session::communicator::SessionCommunicator& communicator) override;
    void onJoinSession(session::communicator::SessionCommunicator& communicator) override;
    void onReconnectSession(session::communicator::SessionCommunicator& communicator) override;

    std::atomic<int> controlPort;
    std::atomic<int> screenPort;
    std::atomic<bool> holdConnecting = false;
    std::atomic<bool> allowReconnect = false;
    /// The party id the server "assigns".
    static constexpr int kPartyId = 42;

private:
    /// True when connected and the state moved from `state` to relaying.
    bool connect(session::communicator::SessionCommunicator& communicator, int state, bool reconnecting);
    /// Waits while the state is `state` and `go` is false; true when `go` came.
    bool hold(session::communicator::SessionCommunicator& communicator, int state, const std::atomic<bool>& go);
};

} // namespace test
