#pragma once

#include "session/wire/PData.h"

#include <QSharedPointer>

namespace session::communicator {

/// The parts of a session that read the messages participants send each other and keep state per participant: the
/// module-message reader (session settings, presenter hand-over) and file transfer.
///
/// The session communicator calls every operation on its own thread and does not own the handler, which must outlive
/// it. Set it before the communicator's thread starts.
class IModuleMessageHandler {
public:
    virtual ~IModuleMessageHandler() = default;

    /// The communicator's thread has started; `onCommunicatorFinished` follows when it ends.
    virtual void onCommunicatorStarted() = 0;
    virtual void onCommunicatorFinished() = 0;

    /// A CMD_MODULE_MESSAGE as it arrived, command byte included. The message is also queued for the channel
    /// threads afterwards, so it must be read, not changed. Reads stay within its length; a malformed message is
    /// dropped.
    virtual void onRawModuleMessage(const QSharedPointer<channel::PData>& message) = 0;

    /// The server reports that a participant left; called before the listener hears of it.
    virtual void onParticipantLeft(int partyId) = 0;
    /// The server reports that a participant's link came back; called before the listener hears of it.
    virtual void onParticipantReconnected(int partyId) = 0;
    /// The local participant's channels came back after a loss.
    virtual void onSessionReconnected() = 0;
    /// The session that was being created, joined or held is over: left, ended by the server, cancelled, given up
    /// or dropped. Once per session, after the listener has heard why, and before the next session begins or the
    /// thread finishes. What is queued for sending from here on is dropped when the next session begins.
    virtual void onSessionEnded() = 0;
};

} // namespace session::communicator
