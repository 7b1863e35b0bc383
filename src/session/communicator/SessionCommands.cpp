/*
 * Turns session requests into CONTROL messages. A public method picks the command and, where the
 * command names somebody, a participant id; the private send() writes both into a new message and
 * hands it to the communicator. Lock and unlock also set the communicator's locked flag right
 * after queueing, so the flag changes before any answer from the server.
 */
#include "session/communicator/SessionCommands.h"

#include "base/Log.h"
#include "session/communicator/ISessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/SessionCommand.h"

namespace session::communicator {

namespace control = channel::control;

SessionCommands::SessionCommands(ISessionCommunicator& communicator)
    : m_communicator(communicator)
{
}

void SessionCommands::lockSession()
{
    logDebug("SessionCommunicator::lockSession");
    send(control::REQ_LOCK_SESSION);
    m_communicator.setLocked(true);
}

void SessionCommands::unlockSession()
{
    logDebug("SessionCommunicator::unlockSession");
    send(control::REQ_UNLOCK_SESSION);
    m_communicator.setLocked(false);
}

void SessionCommands::toggleLock()
{
    // Goes by the communicator's own flag, which also follows lock and unlock commands received
    // from the server, so a lock made elsewhere is undone by the next toggle here.
    if (m_communicator.isLocked())
        unlockSession();
    else
        lockSession();
}

void SessionCommands::disconnectViewer(int viewer)
{
    logDebug(QStringLiteral("SessionCommunicator::disconnectViewer: viewer_id %1").arg(viewer));
    send(control::REQ_DISCONNECT_VIEWER, viewer);
}

void SessionCommands::sendSwitchOrganizer(int viewer)
{
    logDebug(QStringLiteral("SessionCommunicator::sendSwitchOrganizer: viewer_id %1").arg(viewer));
    send(control::NOTIFY_SWITCH_ORGANIZER, viewer);
}

void SessionCommands::sendInitOrganizerRequest()
{
    send(control::REQ_INIT_ORGANIZER);
}

void SessionCommands::sendStopPresenterRequest()
{
    send(control::REQ_STOP_PRESENTER);
}

void SessionCommands::sendStopPresenterOK()
{
    send(control::RESP_STOP_PRESENTER_OK);
}

void SessionCommands::sendStartPresenterRequest(int participant)
{
    send(control::REQ_START_PRESENTER, participant);
}

void SessionCommands::sendStartPresenterOK()
{
    send(control::RESP_START_PRESENTER_OK);
}

void SessionCommands::sendStartPresenterFail()
{
    send(control::RESP_START_PRESENTER_FAIL);
}

// Commands that name nobody leave `participant` at its default of 0, and that 0 is still passed to
// the writer.
void SessionCommands::send(unsigned char command, int participant)
{
    auto message = QSharedPointer<channel::PData>::create();
    channel::SessionCommand::write(*message, command, participant);
    m_communicator.sendControl(message);
}

} // namespace session::communicator
