/*
 * Stands in for the real connecting step: each callback opens two loopback sockets, attaches them
 * to the communicator's channels and moves the state from the expected one to relaying. The
 * listener hears of success only when that move succeeds, so a cancel that changed the state first
 * wins. The waits go through the communicator's own request loop, which lets a leave or a stop end
 * them.
 */
#include "TestConnector.h"

#include "ScriptedServer.h"
#include "base/SocketSystem.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"

#include <netinet/in.h>

namespace test {

using session::communicator::SessionCommunicator;

namespace {

int connectTo(int port)
{
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, port);
    const int socket = SocketSystem::create(true);
    // The descriptor is a plain int with no owner, so a failed connect has to close it here before
    // the exception goes on.
    try {
        SocketSystem::connect(socket, address, 5000);
    } catch (...) {
        SocketSystem::close(socket);
        throw;
    }
    return socket;
}

// Passed as `go`, it makes hold() return false however the wait ends. A create or join that began
// to wait therefore never connects, even if `holdConnecting` is cleared meanwhile.
const std::atomic<bool> kNever = false;

} // namespace

TestConnector::TestConnector(int controlPort, int screenPort)
    : controlPort(controlPort)
    , screenPort(screenPort)
{
}

bool TestConnector::hold(SessionCommunicator& communicator, int state, const std::atomic<bool>& go)
{
    while (!go && communicator.getState() == state && !communicator.isStopping())
        communicator.waitForRequest(-1);
    // Tested again because the loop also ends on a changed state or a stop, and either may
    // coincide with `go`.
    return go && communicator.getState() == state && !communicator.isStopping();
}

bool TestConnector::connect(SessionCommunicator& communicator, int state, bool reconnecting)
{
    const int control = connectTo(controlPort);
    const int screen = connectTo(screenPort);
    communicator.controlChannel().attach(control, testChannelKey(), reconnecting);
    communicator.screenChannel().attach(screen, testChannelKey(), reconnecting);
    communicator.setPartyId(kPartyId);
    // The channels are attached before the state changes, so whoever sees CS_RELAY finds them
    // ready.
    if (communicator.compareAndSetState(state, SessionCommunicator::CS_RELAY))
        return true;
    // A cancel or a leave came first; its own step reports it.
    return false;
}

void TestConnector::onCreateSession(SessionCommunicator& communicator)
{
    const int state = SessionCommunicator::CS_CREATING_SESSION;
    if (holdConnecting && !hold(communicator, state, kNever))
        return;
    if (connect(communicator, state, false))
        communicator.listener().onSessionCreated(communicator.getSessionKey(), 0, 0);
}

void TestConnector::onJoinSession(SessionCommunicator& communicator)
{
    const int state = SessionCommunicator::CS_JOINING_SESSION;
    if (holdConnecting && !hold(communicator, state, kNever))
        return;
    if (connect(communicator, state, false))
        communicator.listener().onJoinSuccess();
}

void TestConnector::onReconnectSession(SessionCommunicator& communicator)
{
    const int state = SessionCommunicator::CS_RECONNECTING_SESSION;
    if (!hold(communicator, state, allowReconnect)) {
        // A leave during the wait is finished here: channels closed, then idle, then the listener
        // told, so that a listener asking for the state already sees CS_IDLE.
        if (communicator.getState() == SessionCommunicator::CS_LEAVING_SESSION) {
            communicator.closeChannels();
            communicator.setState(SessionCommunicator::CS_IDLE);
            communicator.listener().onSessionLeft();
        }
        return;
    }
    if (connect(communicator, state, true))
        communicator.listener().onSessionReconnected();
}

} // namespace test
