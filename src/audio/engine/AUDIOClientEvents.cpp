// The voice client's event slots: the loader's signals in, the controller's signals out. All but the last three run
// queued on the GUI thread.

#include "audio/engine/AUDIOClient.h"
#include "audio/engine/AUDIOPlugin.h"
#include "base/Log.h"

#include <utility>

namespace audio::ts3sdk {

namespace {

/// The facade when it exists and is connected; otherwise logs `logName` with the reason and gives null.
AUDIOClient* connectedClient(const char* logName)
{
    // The instance is tested before it is fetched, so Instance() is reached only when a facade
    // already exists. The two failures are logged with different reasons, and a caller has nothing
    // to do on null but return.
    if (!AUDIOClient::hasInstance()) {
        logCritical(QString::fromLatin1(logName) + QStringLiteral(": library not initialised!"));
        return nullptr;
    }
    AUDIOClient* client = AUDIOClient::Instance();
    if (!client->isConnected()) {
        logCritical(QString::fromLatin1(logName) + QStringLiteral(": server not connected!"));
        return nullptr;
    }
    // The connected state holds only for the moment of the check. Callers therefore still deal
    // with channel lookups that come back empty.
    return client;
}

} // namespace

// Turns the numeric connection status into one signal per known state, logging each with its error
// text. It cannot use connectedClient(): states such as disconnected and connecting arrive while
// there is no connection, and that check would swallow them.
void AUDIOClient::ts3client_onConnectStatusChange_Event(quint64, int newStatus, uint errorNumber)
{
    try {
        // The || stops at the first true operand, so the plugin is asked only once a facade
        // exists.
        if (!hasInstance() || !AUDIOPlugin::Instance()->isInitialised()) {
            logCritical("AUDIOClient::onConnectStatusChange_Event: library not initialised!");
            return;
        }
        AUDIOClient* client = Instance();
        // Looked up once, before the switch, because every branch logs it through the lambda
        // below, the unknown status included.
        const QString description = client->errorText(errorNumber);
        // Captures by reference, which holds because it is called only inside this try block. The
        // description is filled in last: chained arg() calls rescan the text, so a percent marker
        // inside an earlier argument could be taken for a placeholder.
        const auto line = [&](const char* state) {
            logWarning(QStringLiteral("AUDIOClient::onConnectStatusChange_Event: %1! errorNumber: %2 Description: %3")
                           .arg(QString::fromLatin1(state))
                           .arg(errorNumber)
                           .arg(description));
        };
        switch (newStatus) {
        // The braces give the locker its own scope; without them the later case labels would jump
        // past its initialisation and the switch would not compile.
        case STATUS_DISCONNECTED: {
            line("STATUS_DISCONNECTED");
            // Held until the closing brace, so the signal below is emitted with m_mutex locked and
            // directly connected receivers run under that lock. The pending flag is already
            // cleared when they are called.
            const QMutexLocker lock(&client->m_mutex);
            client->m_connectionPending = false;
            emit client->ts3client_disconnected();
            break;
        }
        case STATUS_CONNECTING:
            line("STATUS_CONNECTING");
            emit client->ts3client_connecting();
            break;
        case STATUS_CONNECTED:
            line("STATUS_CONNECTED");
            emit client->ts3client_connected();
            break;
        case STATUS_CONNECTION_ESTABLISHING:
            line("STATUS_CONNECTION_ESTABLISHING");
            emit client->ts3client_connection_establishing();
            break;
        case STATUS_CONNECTION_ESTABLISHED:
            line("STATUS_CONNECTION_ESTABLISHED");
            // Called for its effect, with the result dropped. It comes before the signal so that
            // the id has been asked for by the time receivers react.
            client->getClientID(); // remembered for the events that follow a loss
            emit client->ts3client_connection_established();
            break;
        // An unrecognised status is only logged; no signal goes out and no state changes.
        default:
            line("unknown status received");
            break;
        }
    } catch (...) {
        // Qt does not support exceptions leaving a slot through its event loop, so each slot with
        // a try block ends them here and turns them into a log line.
        logCritical("Crash in AUDIOClient::onConnectStatusChange_Event");
    }
}

// Slot and signal share one name and differ only in parameters: ids come in, names go out. The
// QString arguments in the emit select the signal overload, so changing their types could pick
// another overload. Connecting by member pointer needs the overload spelled out.
void AUDIOClient::ts3client_onNewChannel_Event(quint64 handler, quint64 channelID, quint64 channelParentID)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onNewChannelEvent_Event");
        if (!client)
            return;
        const QString name = client->getChannelAsString(handler, channelID);
        // A channel whose name cannot be read is not reported at all, since receivers get the name
        // and no id.
        if (name.isEmpty())
            return;
        // The parent's name is not checked, so it may be empty and the event still goes out.
        emit client->ts3client_onNewChannel_Event(name, client->getChannelAsString(handler, channelParentID));
    } catch (...) {
        logCritical("Crash in AUDIOClient::onNewChannel_Event");
    }
}

// Works like the plain new-channel slot but also passes on the invoker's name. The numeric
// argument and the last string are ignored.
void AUDIOClient::ts3client_onNewChannelCreated_Event(quint64 handler, quint64 channelID, quint64 channelParentID,
                                                      quint16, const QString& invokerName, const QString&)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::ts3client_onNewChannelCreated_Event");
        if (!client)
            return;
        const QString name = client->getChannelAsString(handler, channelID);
        if (name.isEmpty())
            return;
        emit client->ts3client_onNewChannelCreated_Event(name, client->getChannelAsString(handler, channelParentID),
                                                         invokerName);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onNewChannelCreated_Event!");
    }
}

// The name is looked up when the slot runs, not when the event was raised. If the lookup gives
// nothing by then, no deletion is signalled.
void AUDIOClient::ts3client_onDelChannel_Event(quint64 handler, quint64 channelID, quint16, const QString& invokerName,
                                               const QString&)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onDelChannelEvent_Callback");
        if (!client)
            return;
        const QString name = client->getChannelAsString(handler, channelID);
        if (name.isEmpty())
            return;
        emit client->ts3client_onDelChannel_Event(name, invokerName);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onDelChannel_Event");
    }
}

// Here the invoker travels as its id in decimal text, so 7 becomes "7", whereas the created and
// deleted slots pass the invoker's name. Both strings are ignored.
void AUDIOClient::ts3client_onChannelMove_Event(quint64 handler, quint64 channelID, quint64 newChannelParentID,
                                                quint16 invokerID, const QString&, const QString&)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onChannelMove_Event");
        if (!client)
            return;
        const QString name = client->getChannelAsString(handler, channelID);
        if (name.isEmpty())
            return;
        emit client->ts3client_onChannelMove_Event(name, client->getChannelAsString(handler, newChannelParentID),
                                                   QString::number(invokerID));
    } catch (...) {
        logCritical("Crash in AUDIOClient::onChannelMove_Event");
    }
}

// Receivers learn only whether the updated channel is the one this client is in: with our channel
// 12, an update of 12 sends true and one of 15 sends false. No name is looked up, so no event is
// dropped for an empty one.
void AUDIOClient::ts3client_onUpdateChannel_Event(quint64, quint64 channelID)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onUpdateChannelEvent_Callback");
        if (!client)
            return;
        emit client->ts3client_onUpdateChannel_Event(channelID == client->getClientChannelID());
    } catch (...) {
        logCritical("Crash in AUDIOClient::onUpdateChannel_Event");
    }
}

// Makes the same own-channel comparison as the plain update slot but reports it through a separate
// signal. Who made the edit is not passed on.
void AUDIOClient::ts3client_onUpdateChannelEdited_Event(quint64, quint64 channelID, quint16, const QString&,
                                                        const QString&)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onUpdateChannelEditedEvent_Callback");
        if (!client)
            return;
        emit client->ts3client_onUpdateChannelEdited_Event(channelID == client->getClientChannelID());
    } catch (...) {
        logCritical("Crash in AUDIOClient::onUpdateChannelEdited_Event");
    }
}

// Unlike the moved and kicked-from-channel slots, this one does not stop on an empty new channel
// name, so receivers must accept empty text for either channel.
void AUDIOClient::ts3client_onClientMove_Event(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                               quint64 newChannelID, int, const QString&)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onClientMoveEvent_Callback");
        if (!client)
            return;
        const QString newName = client->getChannelAsString(handler, newChannelID);
        const unsigned short own = client->getClientID();
        const QString oldName = client->getChannelAsString(handler, oldChannelID);
        // The last argument tells receivers whether the moved client is this one, which saves them
        // comparing the id text themselves.
        emit client->ts3client_onClientMove_Event(QString::number(clientID), oldName, newName, clientID == own);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onClientMove_Event");
    }
}

// Covers a move made by another client, hence the mover's id and message. The event is dropped
// when the target channel has no readable name; an empty old name is let through.
void AUDIOClient::ts3client_onClientMoveMoved_Event(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                    quint64 newChannelID, int, quint16 moverID, const QString&,
                                                    const QString&, const QString& moveMessage)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onClientMoveMovedEvent_Callback");
        if (!client)
            return;
        const QString newName = client->getChannelAsString(handler, newChannelID);
        if (newName.isEmpty())
            return;
        const unsigned short own = client->getClientID();
        const QString oldName = client->getChannelAsString(handler, oldChannelID);
        emit client->ts3client_onClientMoveMoved_Event(QString::number(clientID), oldName, newName,
                                                       QString::number(moverID), moveMessage, clientID == own);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onClientMoveMoved_Event");
    }
}

// Follows the same steps as the moved slot, with the kicker in place of the mover. A client kicked
// from a channel stays on the server, so a readable new channel is required, unlike in the server
// kick below.
void AUDIOClient::ts3client_onClientKickFromChannel_Event(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                          quint64 newChannelID, int, quint16 kickerID, const QString&,
                                                          const QString&, const QString& kickMessage)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onClientKickFromChannelEvent_Callback");
        if (!client)
            return;
        const QString newName = client->getChannelAsString(handler, newChannelID);
        if (newName.isEmpty())
            return;
        const unsigned short own = client->getClientID();
        const QString oldName = client->getChannelAsString(handler, oldChannelID);
        emit client->ts3client_onClientKickFromChannel_Event(QString::number(clientID), oldName, newName,
                                                             QString::number(kickerID), kickMessage, clientID == own);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onClientKickFromChannel_Event");
    }
}

void AUDIOClient::ts3client_onClientKickFromServer_Event(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                         quint64 newChannelID, int, quint16 kickerID, const QString&,
                                                         const QString&, const QString& kickMessage)
{
    try {
        if (!hasInstance()) {
            logCritical("AUDIOClient::onClientKickFromServerEvent_Callback: library not initialised!");
            return;
        }
        // A client kicked from the server is usually disconnected by the time this runs, and its new channel is 0:
        // the event still has to end the conference, so it goes out with whatever names can still be read.
        AUDIOClient* client = Instance();
        // Read once, so both name lookups and the choice of own id rest on the same answer.
        const bool connected = client->isConnected();
        const QString newName =
            connected && newChannelID ? client->getChannelAsString(handler, newChannelID) : QString();
        const QString oldName =
            connected && oldChannelID ? client->getChannelAsString(handler, oldChannelID) : QString();
        // Without a connection the id comes from the remembered m_ownClientID. A live answer of 0
        // counts as no id and falls back to the same member in the emit: with own 0, a remembered
        // 5 and clientID 5, the last argument is still true.
        const unsigned short own = connected ? client->getClientID() : client->m_ownClientID.load();
        emit client->ts3client_onClientKickFromServer_Event(QString::number(clientID), oldName, newName,
                                                            QString::number(kickerID), kickMessage,
                                                            clientID == (own ? own : client->m_ownClientID.load()));
    } catch (...) {
        logCritical("Crash in AUDIOClient::onClientKickFromServer_Event");
    }
}

// Requires only the facade, not a connection. An empty shutdown message is replaced by "-", so
// receivers always get some text.
void AUDIOClient::ts3client_onServerStop_Event(quint64, const QString& shutdownMessage)
{
    try {
        if (!hasInstance()) {
            logCritical("AUDIOClient::onServerStopEvent_Callback: library not initialised!");
            return;
        }
        // Sent whether or not the connection is still up: a stopping server is what ends it.
        emit Instance()->ts3client_onServerStop_Event(shutdownMessage.isEmpty() ? QStringLiteral("-")
                                                                                : shutdownMessage);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onServerStop_Event");
    }
}

void AUDIOClient::ts3client_onTalkStatusChange_Event(quint64, int status, int isReceivedWhisper, quint16 clientID)
{
    try {
        AUDIOClient* client = connectedClient("AUDIOClient::onTalkStatusChangeEvent_Callback");
        if (!client)
            return;
        const unsigned short own = client->getClientID();
        // This status is neither a start nor a stop for receivers, so it is dropped. Left in, it
        // would reach the comparison below and go out as false, like a client that fell silent.
        if (status == library::TalkStatusTalkingWhileDisabled)
            return;
        emit client->ts3client_onTalkStatusChange_Event(QString::number(clientID), status == library::TalkStatusTalking,
                                                        isReceivedWhisper, clientID == own);
    } catch (...) {
        logCritical("Crash inAUDIOClient::onTalkStatusChange_Event");
    }
}

void AUDIOClient::ts3client_onSoundDeviceListChanged_Event(int playOrCap)
{
    try {
        // Sound devices can change with no server connection, so only the facade is required. If
        // there is none the event is ignored without a log entry.
        if (hasInstance())
            emit Instance()->ts3client_onSoundDeviceListChanged_Signal(playOrCap);
    } catch (...) {
        logCritical("Crash in AUDIOClient::onSoundDeviceListChanged_Event");
    }
}

// Wakes whoever waits for playback to finish shutting down. It works on this object's own members
// and needs neither the facade check nor a connection.
void AUDIOClient::ts3client_onPlaybackShutdownCompleteEvent_Event()
{
    logDebug("AUDIOClient::onPlaybackShutdownCompleteEvent_Event");
    {
        // The flag is set under the mutex that goes with the condition. Otherwise a waiter could
        // test the flag, miss the change and then sleep through the notification.
        const std::lock_guard wait(m_shutdownWaitMutex);
        m_playbackShutdownComplete = true;
    }
    // Sent after the lock is released, so a woken thread does not at once block on the mutex.
    m_shutdownWaitCondition.notify_all();
}

// Passes on the shared pointer, not a copy of the bytes, so a receiver that edits the buffer
// changes the one the sender holds. A directly connected receiver has finished when this returns;
// a queued one has not yet run.
void AUDIOClient::ts3client_onEditCapturedVoiceData_Event(QSharedPointer<QByteArray> AudioBufferCap, int sampleCount,
                                                          int channels)
{
    emit ts3client_onEditCapturedVoiceDataEvent_Signal(std::move(AudioBufferCap), sampleCount, channels);
}

// Playback counterpart of the captured-voice slot, with the same sharing of the buffer. Neither
// slot checks the pointer, so a null one reaches the receivers as it is.
void AUDIOClient::ts3client_onEditMixedPlaybackVoiceData_Event(QSharedPointer<QByteArray> AudioBufferSpk,
                                                               int sampleCount, int channels)
{
    emit ts3client_onEditMixedPlaybackVoiceDataEvent_Signal(std::move(AudioBufferSpk), sampleCount, channels);
}

} // namespace audio::ts3sdk
