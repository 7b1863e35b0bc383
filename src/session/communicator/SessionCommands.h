#pragma once

namespace session::communicator {

class ISessionCommunicator;

/// The controller's requests to the session server about the running session: lock, disconnect a viewer, hand the
/// organizer role over, stop or start a presenter and answer such requests. Each queues one CONTROL message
/// (`channel::SessionCommand`); the answers come back as notices. The server checks the sender's role.
///
/// Any thread: sending only queues. The communicator must outlive the commands.
class SessionCommands {
public:
    explicit SessionCommands(ISessionCommunicator& communicator);

    /// REQ_LOCK_SESSION; the session counts as locked once it is queued.
    void lockSession();
    /// REQ_UNLOCK_SESSION; the session counts as unlocked once it is queued.
    void unlockSession();
    /// Unlocks a locked session, locks another.
    void toggleLock();
    void disconnectViewer(int viewer);
    void sendSwitchOrganizer(int viewer);
    void sendInitOrganizerRequest();
    void sendStopPresenterRequest();
    void sendStopPresenterOK();
    void sendStartPresenterRequest(int participant);
    void sendStartPresenterOK();
    void sendStartPresenterFail();

private:
    void send(unsigned char command, int participant = 0);

    ISessionCommunicator& m_communicator;
};

} // namespace session::communicator
