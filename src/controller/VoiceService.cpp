/*
 * Runs the voice conference of a session: it joins and leaves the voice server through the engine
 * and turns engine events and participants' messages into controller signals and panel pages.
 * After onAudioSessionJoin() has called connectServer(), the engine's events drive the rest:
 * preparing devices, creating and joining the channel, showing the tools page. The stored host is
 * the key state: non-empty means joined, and clearing it before a disconnect tells a wanted end
 * from a lost server. Engine events are queued to this object's thread, except the two sample
 * handlers, which run on the engine's audio thread.
 */
#include "controller/VoiceService.h"

#include "audio/engine/AUDIOClient.h"
#include "audio/protocol/VoiceMessage.h"
#include "base/Log.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/IVoicePanel.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "controller/SessionLifecycle.h"
#include "controller/TelephoneService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/wire/MessageIds.h"
#include "session/wire/SessionTools.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <utility>

namespace controller {

namespace {

using audio::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;
using namespace session::communicator::channel::modules;

/// The voice statuses of a participant.
enum AudioStatus {
    // The numbers run from 0 to 4 and are compared with the participant's getAudioStatus(), so
    // their order must not change. MUTED and BANNED both silence the recording, but only BANNED
    // also blocks the participant's own commands, apart from leaving.
    AUDIO_STATUS_NONE = 0,
    AUDIO_STATUS_UNMUTED,
    AUDIO_STATUS_MUTED,
    AUDIO_STATUS_SPEAKING,
    AUDIO_STATUS_BANNED
};

/// Voice commands, as the participant list sends them.
enum AudioCommand { CommandUnmute = 1, CommandMute = 2, CommandBan = 4, CommandLeave = 5 };

// Stored descriptors never hold the engine's own prefix.
const QString kEnginePrefix = QStringLiteral("ts3.");
// The two prefixes are swapped on writing and swapped back on reading: "ts3.abc" is stored as
// "audiodummyabc" and read as "ts3.abc" again. Changing this text would leave descriptors that are
// already stored unconverted.
const QString kStoredPrefix = QStringLiteral("audiodummy");

/// The texts of this file, in the translation context "Orv".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orv)
};

QString unreachableText()
{
    return Texts::tr("Unable to connect to the Audio Server.");
}

QString unavailableText()
{
    return Texts::tr("The audio resource\n is currently not available.");
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

/// "id;value" of the remote query and its answer; nullopt when a field is missing or no number.
std::optional<std::pair<int, int>> twoNumbers(const QString& text)
{
    // "17;1" gives the pair 17 and 1, while "17" and "17;x" give nullopt. Fields after the second
    // are ignored, so "17;1;9" reads like "17;1".
    const QStringList fields = text.split(QLatin1Char(';'));
    if (fields.size() < 2)
        return std::nullopt;
    // toInt() returns 0 on failure, so only these flags tell a bad field from a real zero.
    bool firstOk = false;
    bool secondOk = false;
    const int first = fields[0].toInt(&firstOk);
    const int second = fields[1].toInt(&secondOk);
    if (!firstOk || !secondOk)
        return std::nullopt;
    return std::pair{first, second};
}

/// The log line of a client that somebody moved or kicked, under the handler's name.
void logMovedBySomeone(const char* handler, const QString& clientName, const QString& oldChannel,
                       const QString& newChannel, const QString& moverName, const QString& moveMessage,
                       bool localClient)
{
    // One arg() call with all seven values fills the markers in a single pass, so a channel name
    // or message that itself contains "%3" is not expanded.
    logDebug(QStringLiteral("Orv::%1 clientName: %2 oldChannelName: %3 newChannelName: %4 moverName: %5 "
                            "moveMessage: %6 localClient: %7")
                 .arg(QLatin1StringView(handler), clientName, oldChannel, newChannel, moverName, moveMessage,
                      flag(localClient)));
}

} // namespace

VoiceService::VoiceService(Orv& orv)
    : m_orv(orv)
{
}

// The engine is not stopped here but in shutDown(), which has to run first while its audio threads
// may still call into this service.
VoiceService::~VoiceService() = default;

void VoiceService::addRoutes(EventRoutes& routes)
{
    // The handlers capture this service, so the routes must not deliver events after it is gone.
    routes.add(EVENT_AUDIO_COMMAND, [this](const ControllerEvent& event) { onAudioCommand(event); });
    routes.add(EVENT_AUDIO_REMOTE_QUERY, [this](const ControllerEvent& event) { onAudioRemoteQuery(event); });
    routes.add(EVENT_AUDIO_REMOTE_RESPONSE, [this](const ControllerEvent& event) { onAudioRemoteResponse(event); });
}

// Returns to the state before a session without sending the server anything. The m_engineConnected
// flag lies outside State and survives, because the engine's signals stay connected from one
// session to the next.
void VoiceService::resetSessionState()
{
    // The voice conference was left with the session; what it knew goes with it.
    m_state = State{};
    closeHelpDialog();
    if (IVoicePanel* voicePanel = panel())
        voicePanel->setPage(IVoicePanel::ModeChoice, false);
    emit m_orv.audioSessionMaster(false);
}

void VoiceService::shutDown()
{
    closeHelpDialog();
    // Without an engine there are no audio threads to join and no connections to drop.
    if (!AUDIOClient::hasInstance())
        return;
    // Deleting the engine joins its audio threads, which hand the voice data straight to this service; only then do
    // its connections go, with it. Letting go of them first would race with a thread that is inside one.
    AUDIOClient::Delete();
    // An engine created after this one is a new object without connections; the cleared flag lets
    // connectEngine() make them again.
    m_engineConnected = false;
}

IVoicePanel* VoiceService::panel() const
{
    // Asked anew at each call because the panel link can register and withdraw at run time. The
    // result may be null, so callers test it.
    return m_orv.voicePanel();
}

void VoiceService::refreshTray()
{
    emit m_orv.trayStateChanged();
}

QString VoiceService::audioSetting(QLatin1StringView key, const QString& fallback) const
{
    return m_orv.configuration().getAppSettingString(key, fallback, Keys::GROUP_AUDIO_CONFIG_SETTINGS);
}

QString VoiceService::storedDevice(QLatin1StringView key) const
{
    // A setting that was never stored comes back empty, which the code that opens the devices
    // takes as "use the default device".
    return audioSetting(key, {}).replace(kStoredPrefix, kEnginePrefix);
}

void VoiceService::storeDevice(QLatin1StringView key, const QString& descriptor)
{
    // QString::replace() changes the string it is called on, hence the copy of the constant
    // argument.
    QString stored = descriptor;
    m_orv.configuration().setAppSetting(key, stored.replace(kEnginePrefix, kStoredPrefix),
                                        Keys::GROUP_AUDIO_CONFIG_SETTINGS);
}

// Start-up and the session.

bool VoiceService::initializeAudioClientLib()
{
    AUDIOClient* engine = AUDIOClient::Instance();
    if (!engine) {
        logWarning("Orv::initializeAudioClientLib: libAudio Instance returned 0, possible memmory allocation failure!");
        return false;
    }
    // The start-up runs once; a later call skips to connectEngine() and reports success.
    if (!engine->isInitialised()) {
        const QString stored = audioSetting(Keys::ITEM_AUDIO_CLIENT_IDENTITY, {});
        bool ok = false;
        // The engine receives the stored identity and returns the one it will use, which may be a
        // new one.
        const QString identity =
            engine->Initialise(stored, m_orv.configuration().getFolderSettings().getAudioDir(), ok);
        // Tested before the identity is saved, so a failed start cannot overwrite the stored one.
        if (!ok) {
            logError("Orv::initializeAudioClientLib: the voice library could not be started");
            return false;
        }
        // The setting is written only when the engine came back with a different identity.
        if (identity != stored)
            m_orv.configuration().setAppSetting(Keys::ITEM_AUDIO_CLIENT_IDENTITY, identity,
                                                Keys::GROUP_AUDIO_CONFIG_SETTINGS);
        logInfo("Orv::initializeAudioClientLib: voice library %1", engine->getClientLibVersion());
    }
    // Connected before the caller goes on to connectServer(), so that the events of that
    // connection find their handlers.
    connectEngine(*engine);
    return engine->isInitialised();
}

void VoiceService::connectEngine(AUDIOClient& engine)
{
    // The exchange sets the flag and returns its old value: the first call gets false and
    // connects, the next gets true and returns. Without it each event would be handled once per
    // call.
    if (std::exchange(m_engineConnected, true))
        return;
    // Queued delivery runs the handlers in this object's thread, later from its event loop and not
    // inside the engine call that raised the event.
    constexpr auto queued = Qt::QueuedConnection;
    connect(&engine, &AUDIOClient::ts3client_connecting, this, &VoiceService::onAUDIOServerConnecting, queued);
    connect(&engine, &AUDIOClient::ts3client_connected, this, &VoiceService::onAUDIOServerConnected, queued);
    connect(&engine, &AUDIOClient::ts3client_connection_establishing, this,
            &VoiceService::onAUDIOServerConnectionEstablishing, queued);
    connect(&engine, &AUDIOClient::ts3client_connection_established, this,
            &VoiceService::onAUDIOServerConnectionEstablished, queued);
    connect(&engine, &AUDIOClient::ts3client_disconnected, this, &VoiceService::onAUDIOServerDisconnected, queued);
    connect(&engine, qOverload<QString, QString>(&AUDIOClient::ts3client_onNewChannel_Event), this,
            &VoiceService::onAUDIOClientNewChannelEvent, queued);
    connect(&engine, qOverload<QString, QString, QString>(&AUDIOClient::ts3client_onNewChannelCreated_Event), this,
            &VoiceService::onAUDIOClientNewChannelCreatedEvent, queued);
    connect(&engine, qOverload<QString, QString>(&AUDIOClient::ts3client_onDelChannel_Event), this,
            &VoiceService::onAUDIOClientDelChannelEvent, queued);
    connect(&engine, qOverload<QString, QString, QString>(&AUDIOClient::ts3client_onChannelMove_Event), this,
            &VoiceService::onAUDIOClientChannelMoveEvent, queued);
    connect(&engine, qOverload<QString, QString, QString, bool>(&AUDIOClient::ts3client_onClientMove_Event), this,
            &VoiceService::onAUDIOClientMoveEvent, queued);
    using MoveSignal = void (AUDIOClient::*)(QString, QString, QString, QString, QString, bool);
    // The next three signals share this parameter list, so one alias picks the right overload for
    // all of them.
    connect(&engine, MoveSignal(&AUDIOClient::ts3client_onClientMoveMoved_Event), this,
            &VoiceService::onAUDIOClientMoveMovedEvent, queued);
    connect(&engine, MoveSignal(&AUDIOClient::ts3client_onClientKickFromChannel_Event), this,
            &VoiceService::onAUDIOClientKickFromChannelEvent, queued);
    connect(&engine, MoveSignal(&AUDIOClient::ts3client_onClientKickFromServer_Event), this,
            &VoiceService::onAUDIOClientKickFromServerEvent, queued);
    connect(&engine, qOverload<QString, bool, int, bool>(&AUDIOClient::ts3client_onTalkStatusChange_Event), this,
            &VoiceService::onAUDIOClientTalkStatusChangeEvent, queued);
    connect(&engine, qOverload<bool>(&AUDIOClient::ts3client_onUpdateChannel_Event), this,
            &VoiceService::onAUDIOClientUpdateChannelEvent, queued);
    connect(&engine, qOverload<bool>(&AUDIOClient::ts3client_onUpdateChannelEdited_Event), this,
            &VoiceService::onAUDIOClientUpdateChannelEditedEvent, queued);
    connect(&engine, qOverload<QString>(&AUDIOClient::ts3client_onServerStop_Event), this,
            &VoiceService::onAUDIOClientServerStopEvent, queued);
    connect(&engine, &AUDIOClient::ts3client_onSoundDeviceListChanged_Signal, this,
            &VoiceService::onAUDIOClientSoundDeviceListChangedEvent, queued);
    // The voice data come on the engine's audio thread and are handled there.
    connect(&engine, &AUDIOClient::ts3client_onEditCapturedVoiceDataEvent_Signal, this,
            &VoiceService::onAUDIOClientEditCapturedVoiceDataEvent, Qt::DirectConnection);
    connect(&engine, &AUDIOClient::ts3client_onEditMixedPlaybackVoiceDataEvent_Signal, this,
            &VoiceService::onAUDIOClientEditMixedPlaybackVoiceDataEvent, Qt::DirectConnection);
}

void VoiceService::initializeAudio()
{
    // Access data left from before would make onAudioSessionJoin() return at once as already
    // connected.
    resetCredentialsAudio();
    initializeAudioMasterRole();
    // A session that began before the voice part started asked for access data that no page could take.
    if (m_orv.lifecycle().state().running) {
        onGetAudioInitInfo(0);
        m_orv.telephone().onGetTelcoList(0);
    }
}

// Takes the role from whether the local user is the presenter at this moment. Unlike setMaster(),
// it does not emit audioParticipantUpdate.
void VoiceService::initializeAudioMasterRole()
{
    const bool presenter = Orv::isPresenter();
    m_state.master = presenter;
    emit m_orv.audioSessionMaster(presenter);
    if (presenter) {
        emit m_orv.updateActionButtons();
        emit m_orv.updateAudioOptions();
    }
}

// Sets the role as given, whoever presents. Buttons and options are refreshed when the role is
// gained, not when it is lost.
void VoiceService::setMaster(bool master)
{
    m_state.master = master;
    emit m_orv.audioSessionMaster(master);
    emit m_orv.audioParticipantUpdate(master);
    if (master) {
        emit m_orv.updateActionButtons();
        emit m_orv.updateAudioOptions();
    }
}

void VoiceService::onSessionStarted(bool created)
{
    // Only a session created here puts the panel back to the mode choice, without showing it; in a
    // joined session the page stays as it is.
    if (created) {
        if (IVoicePanel* voicePanel = panel())
            voicePanel->setPage(IVoicePanel::ModeChoice, false);
    }
    onGetAudioInitInfo(0);
    initializeAudioMasterRole();
    // The value false withdraws an earlier invitation. While the help dialog is held the signal is
    // left out, as in onAudioSessionRemoteStarted().
    if (!isHelpDialogHeld())
        emit m_orv.audioSessionRemoteStarted(false);
    m_orv.telephone().onGetTelcoList(0);
}

void VoiceService::onSessionFinished()
{
    emit m_orv.audioSessionMaster(false);
    emit m_orv.resetAudioCredentials();
    // The invitation to a conference of this session goes with it: joining it could only fail.
    emit m_orv.audioSessionRemoteStarted(false);
    m_state.master = false;
    // hasInstance() comes first, so that Instance() is not called when no engine exists.
    const bool engineConnected = AUDIOClient::hasInstance() && AUDIOClient::Instance()->isConnected();
    // Either sign is enough to leave properly: access data still held, or an engine still
    // connected although the data were already cleared. With neither, only the help dialog remains
    // to be closed.
    if (!m_state.credentials.host.isEmpty() || engineConnected)
        onAudioSessionLeave();
    else
        closeHelpDialog();
    m_orv.telephone().resetCredentialsTelco();
}

void VoiceService::onGetAudioInitInfo(int retry)
{
    // The web-service worker exists from the controller's start-up.
    if (!m_orv.isInitialized())
        return;
    const auto& communicator = m_orv.sessionCommunicator();
    // The repeat count is handed on unchanged; the calls at session start and at the start of the
    // voice part pass 0.
    m_orv.commThreadController().commThread()->requestAudioInitInfo(
        communicator.getSessionID(), m_orv.getParticipantID(), Orv::getVersionNumber(), retry);
}

// Join, end and leave.

QString VoiceService::CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(const QString& digest) const
{
    // The join data carry only a digest of the password. The locally configured password is hashed
    // and compared with it, and on a match its plain text is returned, since connectServer() needs
    // that and not the digest.
    QString password =
        audioSetting(Keys::ITEM_AUDIO_SERVER_PASSWORD, QString::fromLatin1(voice::kDefaultServerPassword));
    // toHex() yields 32 lower-case digits and the comparison is case-sensitive, so the digest must
    // arrive in lower case as well.
    const QString ours =
        QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
    if (ours == digest)
        return password;
    // A mismatch is logged but does not stop the join: the caller passes the empty result on to
    // connectServer().
    logWarning("Orv::audioSessionJoin: Audio Server Password not corresponding to the saved one!");
    return {};
}

void VoiceService::onAudioSessionJoin(const QString& host, const QString& password, int port, int maximum)
{
    // The host is stored only after connectServer() has accepted a join, so a held host means
    // there is a conference to leave first. A repeated request is dropped without a message to the
    // user.
    if (!m_state.credentials.host.isEmpty()) {
        logDebug("Orv::onAudioSessionJoin, already connected to audio session... return");
        return;
    }
    logInfo("-------- JOIN AUDIO SESSION: %1", m_orv.sessionCommunicator().getSessionKey());
    bool needsHelp = false;
    {
        // The same lock guards leaveServer(), so a join and a leave cannot interleave their
        // changes to the engine and the access data.
        const QMutexLocker lock(&m_mutex);
        try {
            if (!panel())
                return;
            if (host.isEmpty()) {
                logError("Orv::audioSessionJoin: Null or Empty AUDIO Server Name");
                m_orv.notify(unreachableText());
                needsHelp = true;
            } else if (AUDIOClient* engine = AUDIOClient::Instance(); !engine) {
                logWarning("Orv::audioSessionJoin: libAudio Instance returned 0, possible memmory allocation failure!");
            } else {
                logDebug("libAudio->connectServer");
                // Kept for later: the channel is created in onAUDIOServerConnectionEstablished(),
                // which no longer has the arguments of this call.
                m_channelSize = maximum;
                const QString serverPassword = CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(password);
                // The voice server knows a participant by number: participant 12 joins with the
                // nickname "12".
                const QString nickname = QString::number(m_orv.getParticipantID());
                // A failed start is only reported here. The test that follows then skips
                // connecting, and the help dialog does not open.
                if (!engine->isInitialised() && !initializeAudioClientLib())
                    m_orv.notify(unavailableText());
                if (engine->isInitialised()) {
                    // Stays empty: the channel is joined in a later step, and the session password
                    // is given there.
                    QString channelPassword;
                    if (engine->connectServer(host, nickname, serverPassword, channelPassword, unsigned(port))) {
                        // From here on a "disconnected" event counts as a lost server until
                        // leaveServer() or another reset clears the host.
                        m_state.credentials = {host, password, port, maximum};
                    } else {
                        logError("Orv::audioSessionJoin: Server connection error: %1", host);
                        m_orv.notify(unreachableText());
                        resetCredentialsAudio();
                        needsHelp = true;
                    }
                }
            }
        } catch (...) {
            // Qt does not support exceptions passing through its signal delivery, so the slot ends
            // them here with a log line.
            logCritical("Crash in Orv::onAudioSessionJoin");
        }
    }
    // The dialog runs an event loop of its own, in which an end or leave may need the lock.
    if (needsHelp)
        runHelpDialog();
}

void VoiceService::onAudioSessionEnd()
{
    logDebug("-------- END AUDIO SESSION: %1", m_orv.sessionCommunicator().getSessionKey());
    // End and leave take the same path and differ in the message sent to the server and in the log
    // text.
    leaveServer(Disconnect::Ending);
}

void VoiceService::onAudioSessionLeave()
{
    logInfo("-------- LEAVE AUDIO SESSION: %1", m_orv.sessionCommunicator().getSessionKey());
    // With no engine there is no server to take leave of, so only the local data and the dialog
    // are cleared.
    if (!AUDIOClient::hasInstance()) {
        logWarning("Orv::audioSessionEnd: libAudio Instance returned 0, possible audio library not started!");
        resetCredentialsAudio();
        closeHelpDialog();
        return;
    }
    leaveServer(Disconnect::Leaving);
}

void VoiceService::leaveServer(Disconnect how)
{
    const QMutexLocker lock(&m_mutex);
    try {
        AUDIOClient* engine = AUDIOClient::Instance();
        if (!engine) {
            logWarning("Orv::audioSessionEnd: libAudio Instance returned 0, possible memmory allocation failure!");
            return;
        }
        // Cleared first: the engine's "disconnected" that follows is an orderly end, not a lost server.
        resetCredentialsAudio();
        closeHelpDialog();
        // An engine that was never started has no connection to close, and then no signals are
        // sent either.
        if (engine->isInitialised()) {
            const QString message = how == Disconnect::Ending ? QStringLiteral("Ending") : QStringLiteral("Leaving");
            // A failed disconnect is logged and the rest still runs, so the panel stops offering a
            // conference whose access data are already gone.
            if (!engine->disconnectServer(message))
                logWarning("Orv::audioSessionEnd: Server disconnection error");
            emit m_orv.audioSessionRemoteStarted(false);
            emit m_orv.updateActionButtons();
        }
    } catch (...) {
        logCritical(how == Disconnect::Ending ? "Crash in Orv::onAudioSessionEnd"
                                              : "Crash in Orv::onAudioSessionLeave");
    }
}

void VoiceService::resetCredentialsAudio()
{
    // Only the access data go; the master role and the channel size stay as they were.
    m_state.credentials = {};
}

void VoiceService::rejectAudioFAQDialog()
{
    closeHelpDialog();
}

// The member is emptied before done() is called, so a nested call finds nothing left to close. The
// result 0 equals QDialog::Rejected, so runHelpDialog() starts no new join after a dialog closed
// this way.
void VoiceService::closeHelpDialog()
{
    // The dialog's own `exec()` returns and releases it.
    if (const QPointer<QDialog> dialog = std::exchange(m_helpDialog, nullptr))
        dialog->done(0);
}

void VoiceService::runHelpDialog()
{
    // One help dialog at a time: an older one is ended before the next opens.
    closeHelpDialog();
    if (!m_helpDialogFactory)
        return;
    // The dialog can be destroyed while exec() runs its event loop; the QPointer then turns null
    // and the deleteLater() further down is skipped.
    const QPointer<QDialog> dialog = m_helpDialogFactory();
    if (!dialog)
        return;
    // Stored before exec(), because closeHelpDialog() needs it to end the dialog from inside that
    // event loop.
    m_helpDialog = dialog;
    const int result = dialog->exec();
    // While exec() ran, the member may have been emptied or given a newer dialog. It is cleared
    // only if it still names this one, or the newer dialog could no longer be closed from outside.
    if (m_helpDialog == dialog)
        m_helpDialog.clear();
    if (dialog)
        dialog->deleteLater();
    // Only an accepted dialog leads to a new attempt, after a delay. The timer is bound to this
    // service and does not fire once the service is destroyed.
    if (result == QDialog::Accepted)
        QTimer::singleShot(kRetryAfterHelpMs, this, &VoiceService::onTimerAudioSessionJoinFromFAQDialog);
}

void VoiceService::onTimerAudioSessionJoinFromFAQDialog()
{
    // The panel is asked to join, since this service holds no access data when the help dialog
    // opens: they were cleared, or never set, before that.
    emit m_orv.joinAudioSessionFromFAQDialog();
}

void VoiceService::showUnreachable()
{
    m_orv.notify(unreachableText());
    closeHelpDialog();
    // Cleared before the dialog runs, because a join started from it would otherwise be turned
    // away as already connected.
    resetCredentialsAudio();
    runHelpDialog();
}

void VoiceService::onAudioSessionRemoteStarted(bool started)
{
    // An invitation that arrives while the help dialog is held is dropped, not kept for later.
    if (isHelpDialogHeld())
        return;
    emit m_orv.audioSessionRemoteStarted(started);
    emit m_orv.updateActionButtons();
}

void VoiceService::onAudioSessionRemoteQuery()
{
    // The question goes to the audio master alone, and the answer comes back through
    // onAudioRemoteResponse(). Without a master there is nobody to ask.
    const auto master = m_orv.participants().getAudioMaster();
    if (!master)
        return;
    m_orv.participantService().sendAudioRemoteQueryToSelectedParticipant(master->getId(), m_orv.getParticipantID(),
                                                                         true);
}

void VoiceService::onJoinAudioSessionModalWindow(bool show)
{
    logDebug("Orv::onJoinAudioSessionModalWindow %1", show ? 1 : 0);
    emit m_orv.joinAudioSessionModalWindow(show);
}

// Module messages.

void VoiceService::onAudioRemoteQuery(const ControllerEvent& event)
{
    const int asker = event.sender();
    const auto query = twoNumbers(ModuleText::read(event.payload()));
    // The number inside the message must equal the event's sender: from participant 17, "17;1"
    // passes and "18;1" is dropped. The second number must be readable but is not used.
    if (!query || query->first != asker || !m_orv.participants().hasParticipantById(asker))
        return;
    // Running means joined here or started according to the panel. If neither holds, the asker
    // gets no answer at all, not a negative one.
    const bool running = !m_state.credentials.host.isEmpty() || (panel() && panel()->isAudioSessionStarted());
    if (!running)
        return;
    const int ownId = m_orv.getParticipantID();
    // The local microphone status goes out ahead of the answer, provided the participant list
    // knows the local user.
    if (const auto own = m_orv.participants().getParticipantById(ownId))
        m_orv.participantService().sendAudioStatusToSelectedParticipant(asker, ownId, own->getAudioStatus(), false);
    m_orv.participantService().sendAudioRemoteResponseToSelectedParticipant(asker, ownId, true);
}

void VoiceService::onAudioRemoteResponse(const ControllerEvent& event)
{
    const auto answer = twoNumbers(ModuleText::read(event.payload()));
    if (!answer || answer->first != event.sender() || !m_orv.participants().hasParticipantById(event.sender()))
        return;
    // 1 means started and any other number means not started: "17;1" from participant 17 raises
    // the invitation, "17;0" withdraws it.
    const bool started = answer->second == 1;
    // Stands before the dialog test, so the options are refreshed even while the help dialog is
    // held.
    if (!started)
        emit m_orv.updateAudioOptions();
    if (isHelpDialogHeld())
        return;
    emit m_orv.audioSessionRemoteStarted(started);
    emit m_orv.updateActionButtons();
}

void VoiceService::onAudioCommand(const ControllerEvent& event)
{
    // "sender;command;flag". Only the presenter commands another's microphone; a participant may command its own,
    // but a force-muted one may only leave.
    const int sender = event.sender();
    const int ownId = m_orv.getParticipantID();
    // 0 does not count as a presenter; without the second test a sender 0 would pass as one
    // whenever the presenter id is 0 as well.
    const bool fromPresenter = sender == m_orv.sessionCommunicator().getPresenterId() && sender != 0;
    if (!fromPresenter && sender != ownId)
        return;
    const QStringList fields = ModuleText::read(event.payload()).split(QLatin1Char(';'));
    // Two fields are enough, since only the command is read. In "17;2;1" that is 2, mute; the
    // sender is taken from the event and not from the text.
    if (fields.size() < 2)
        return;
    bool ok = false;
    const int command = fields[1].toInt(&ok);
    if (!ok)
        return;
    if (!fromPresenter) {
        const auto own = m_orv.participants().getParticipantById(ownId);
        // For a force-muted participant, its own command 1 (unmute) stops here while 5 (leave)
        // goes through. The presenter's commands skip this test, so the presenter can lift the
        // ban.
        if (own && own->getAudioStatus() == AUDIO_STATUS_BANNED && command != CommandLeave)
            return;
    }
    emit m_orv.audioMicrofoneCommand(command);
}

// The engine's events.

AUDIOClient* VoiceService::usableEngine(const char* missingLine)
{
    AUDIOClient* engine = AUDIOClient::Instance();
    if (!engine) {
        logCritical(missingLine);
        return nullptr;
    }
    // The engine is returned even when this start fails, so callers must test isInitialised()
    // themselves; null means only that there is no instance.
    if (!engine->isInitialised() && !initializeAudioClientLib())
        m_orv.notify(unavailableText());
    return engine;
}

void VoiceService::onAUDIOServerConnecting()
{
    logDebug("Orv::onAudioServerConnecting");
    try {
        if (!panel())
            return;
        m_orv.notify(Texts::tr("Connecting to the Audio Server ..."));
        refreshTray();
    } catch (...) {
        logCritical("Crash in Orv::onAUDIOServerConnecting");
    }
}

void VoiceService::onAUDIOServerConnected()
{
    logDebug("Orv::onAudioServerConnected");
    try {
        IVoicePanel* voicePanel = panel();
        if (!voicePanel)
            return;
        // This page also serves as a mark: onAUDIOServerDisconnected() closes the devices only if
        // it finds the panel here.
        voicePanel->setPage(IVoicePanel::VoipTools, true);
        refreshTray();
        logDebug("Orv::onAudioParticipantUpdate");
        emit m_orv.audioParticipantUpdate(Orv::isPresenter());
    } catch (...) {
        logCritical("Crash in Orv::onAudioServerConnected");
    }
}

void VoiceService::onAUDIOServerConnectionEstablishing()
{
    logDebug("Orv::onAudioServerConnectionEstablishing");
    try {
        AUDIOClient* engine = usableEngine(
            "AUDIOProto::onServerConnected: libAudio Instance returned 0, possible memmory allocation failure!");
        if (!engine || !engine->isInitialised())
            return;
        // The stored device is tried first. Only if that fails is the default one used, and its
        // descriptor stored, so that the next connection finds it directly. An empty descriptor is
        // not stored and leaves the setting alone.
        if (!engine->initialiseCustomDevicePlayBack(storedDevice(Keys::ITEM_AUDIO_DEVICE_PLAYBACK)) &&
            engine->initialiseDefaultDevicePlayBack()) {
            if (const QString chosen = engine->getSelectedDevicePlayBackDescriptor(); !chosen.isEmpty())
                storeDevice(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, chosen);
        }
        // The microphone follows the same rule, whatever became of the playback device.
        if (!engine->initialiseCustomDeviceCapture(storedDevice(Keys::ITEM_AUDIO_DEVICE_CAPTURE)) &&
            engine->initialiseDefaultDeviceCapture()) {
            if (const QString chosen = engine->getSelectedDeviceCaptureDescriptor(); !chosen.isEmpty())
                storeDevice(Keys::ITEM_AUDIO_DEVICE_CAPTURE, chosen);
        }
    } catch (...) {
        logCritical("Crash in Orv::onAUDIOServerConnectionEstablishing");
    }
}

void VoiceService::onAUDIOServerConnectionEstablished()
{
    logDebug("Orv::onAudioServerConnectionEstablished");
    try {
        AUDIOClient* engine = usableEngine(
            "AUDIOProto::onServerConnectionEstablished: libAudio Instance returned 0, possible memmory allocation "
            "failure!");
        if (!engine)
            return;
        if (engine->isInitialised()) {
            // The channel name is derived from the session key, so participants of one session
            // arrive at the same name without agreeing on it.
            const QString channel = tools::SessionTools::getSysKey(m_orv.sessionCommunicator().getSessionKey());
            const QString password = m_orv.sessionCommunicator().getSessionPassword();
            // Whoever comes first creates the channel, and with it fixes the quality and the size;
            // later participants find it in the list and only join.
            if (!engine->getChannelListAsString().contains(channel)) {
                const int level = m_orv.configuration().getAppSettingInt(
                    Keys::ITEM_AUDIO_QUALITY_LEVEL, kDefaultQualityLevel, Keys::GROUP_AUDIO_CONFIG_SETTINGS);
                if (!engine->createChannel(channel, {}, {}, password, AUDIOClient::getCodecFromQualityBarValue(level),
                                           AUDIOClient::getFinetuneFromQualityBarValue(level), m_channelSize))
                    logError("Orv::onAudioServerConnectionEstablishing: room not created!");
            }
            // The pause precedes the join whether or not the channel was just created. It blocks
            // this thread, so raising the constant delays everything else that runs here.
            QThread::msleep(kChannelJoinDelayMs);
            // A failed join is logged and the devices are opened all the same.
            if (!engine->channelJoin(channel, password))
                logError("Orv::onAudioServerConnectionEstablishing: room not created!");

            const QString playback = storedDevice(Keys::ITEM_AUDIO_DEVICE_PLAYBACK);
            // An empty descriptor selects the default device, any other text that very device.
            const bool playbackOpen =
                playback.isEmpty() ? engine->openDefaultDevicePlayBack() : engine->openCustomDevicePlayBack(playback);
            if (!playbackOpen)
                logError("Orv::onAudioServerConnectionEstablished: Playback device open error");

            const QString capture = storedDevice(Keys::ITEM_AUDIO_DEVICE_CAPTURE);
            const QString vad = audioSetting(Keys::ITEM_AUDIO_VAD_LEVEL, QStringLiteral("-20.0"));
            const QString echo = audioSetting(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("true"));
            const QString denoise = audioSetting(Keys::ITEM_AUDIO_DENOISE, QStringLiteral("true"));
            // The three values go to the engine as text, just as they are stored; where nothing is
            // stored they are "true", "true" and "-20.0".
            const bool captureOpen = capture.isEmpty() ? engine->openDefaultDeviceCapture(denoise, echo, vad)
                                                       : engine->openCustomDeviceCapture(capture, denoise, echo, vad);
            if (!captureOpen)
                logError("Orv::onAudioServerConnectionEstablished: Capture device open error");
        }
        // Sent even when the channel or a device failed, so the page shows the engine's present
        // state.
        emit m_orv.updateAudioWidgetData();
    } catch (...) {
        logCritical("Crash in Orv::onAUDIOServerConnectionEstablished");
    }
}

void VoiceService::onAUDIOServerDisconnected()
{
    logDebug("Orv::onAudioServerDisconnected");
    IVoicePanel* voicePanel = panel();
    if (!voicePanel)
        return;
    // The page must be read before setPage() changes it further down. A connection that never
    // reached the tools page skips the closing of devices.
    if (voicePanel->page() == IVoicePanel::VoipTools) {
        AUDIOClient* engine = usableEngine(
            "AUDIOProto::onServerDisconnected: libAudio Instance returned 0, possible memmory allocation failure!");
        if (engine && engine->isInitialised()) {
            if (!engine->closeCustomDevicePlayBack(storedDevice(Keys::ITEM_AUDIO_DEVICE_PLAYBACK)))
                logError("Orv::onAudioServerDisconnected: Playback device close error");
            if (!engine->closeCustomDeviceCapture(storedDevice(Keys::ITEM_AUDIO_DEVICE_CAPTURE)))
                logError("Orv::onAudioServerDisconnected: Capture device close error");
        }
    }
    voicePanel->setPage(IVoicePanel::ModeChoice, true);
    // A host still held means nobody here asked for the end, so the server was lost and the help
    // dialog opens. After leaveServer() the host is empty and only the buttons are refreshed.
    if (!m_state.credentials.host.isEmpty())
        showUnreachable();
    else
        emit m_orv.updateActionButtons();
    // When the help dialog opened above, this runs only after it has closed.
    refreshTray();
}

// This handler and the next five, up to onAUDIOClientMoveMovedEvent(), change no state; they only
// log what the engine reports.
void VoiceService::onAUDIOClientNewChannelEvent(const QString& channelName, const QString& parentName)
{
    logDebug("Orv::onAudioClientNewChannelEvent channelName: %1 channelParentName: %2", channelName, parentName);
}

void VoiceService::onAUDIOClientNewChannelCreatedEvent(const QString& channelName, const QString& parentName,
                                                       const QString& invokerName)
{
    logDebug("Orv::onAudioClientNewChannelCreatedEvent channelName: %1 channelParentName: %2 invokerName: %3",
             channelName, parentName, invokerName);
}

void VoiceService::onAUDIOClientDelChannelEvent(const QString& channelName, const QString& invokerName)
{
    logDebug("Orv::onAudioClientDelChannelEvent channelName: %1 invokerName: %2", channelName, invokerName);
}

void VoiceService::onAUDIOClientChannelMoveEvent(const QString& channelName, const QString& newParentName,
                                                 const QString& invokerName)
{
    logDebug("Orv::onAudioClientChannelMoveEvent channelName: %1 newChannelParentName: %2 invokerName: %3", channelName,
             newParentName, invokerName);
}

void VoiceService::onAUDIOClientMoveEvent(const QString& clientName, const QString& oldChannel,
                                          const QString& newChannel, bool localClient)
{
    logDebug(QStringLiteral("Orv::onAudioClientMoveEvent clientName: %1 oldChannelName: %2 newChannelName: %3 "
                            "localClient: %4")
                 .arg(clientName, oldChannel, newChannel, flag(localClient)));
}

void VoiceService::onAUDIOClientMoveMovedEvent(const QString& clientName, const QString& oldChannel,
                                               const QString& newChannel, const QString& moverName,
                                               const QString& moveMessage, bool localClient)
{
    logMovedBySomeone("onAudioClientMoveMovedEvent", clientName, oldChannel, newChannel, moverName, moveMessage,
                      localClient);
}

void VoiceService::onAUDIOClientKickFromChannelEvent(const QString& clientName, const QString& oldChannel,
                                                     const QString& newChannel, const QString& moverName,
                                                     const QString& moveMessage, bool localClient)
{
    logMovedBySomeone("onAudioClientKickFromChannelEvent", clientName, oldChannel, newChannel, moverName, moveMessage,
                      localClient);
    // Another participant's removal is only logged; it does not touch the local connection.
    if (localClient)
        onKicked();
}

void VoiceService::onAUDIOClientKickFromServerEvent(const QString& clientName, const QString& oldChannel,
                                                    const QString& newChannel, const QString& moverName,
                                                    const QString& moveMessage, bool localClient)
{
    logMovedBySomeone("onAudioClientKickFromServerEvent", clientName, oldChannel, newChannel, moverName, moveMessage,
                      localClient);
    if (localClient)
        onKicked();
}

// A kick from the channel and one from the server end alike: the whole connection is closed. Going
// through onAudioSessionEnd() clears the access data, so the "disconnected" that follows is not
// taken for a lost server.
void VoiceService::onKicked()
{
    if (!panel())
        return;
    onAudioSessionEnd();
    refreshTray();
}

void VoiceService::onAUDIOClientServerStopEvent(const QString& message)
{
    logDebug("Orv::onAudioClientServerStopEvent: shutdownMessage: %1", message);
    if (!panel())
        return;
    // Ending first clears the access data, so the user reads the shutdown notice and not the
    // "unable to connect" text with its help dialog.
    onAudioSessionEnd();
    m_orv.notify(Texts::tr("Audio Server was shutdown!"));
    refreshTray();
}

void VoiceService::onAUDIOClientTalkStatusChangeEvent(const QString& clientName, bool talking, int isReceivedWhisper,
                                                      bool localClient)
{
    logDebug("Orv::onAudioClientTalkStatusChangeEvent: talking: %1 isReceivedWhisper: %2 clientName: %3",
             talking ? 1 : 0, isReceivedWhisper, clientName);
    // The signals below concern the local microphone; other participants' talking is only logged
    // here.
    if (!localClient)
        return;
    logDebug("Orv::onAudioClientTalkStatusChangeEvent clientName %1", clientName);
    const auto own = m_orv.participants().getParticipantById(m_orv.getParticipantID());
    if (!own)
        return;
    // A muted or force-muted microphone never shows as speaking.
    const int status = own->getAudioStatus();
    if (status != AUDIO_STATUS_UNMUTED && status != AUDIO_STATUS_SPEAKING)
        return;
    // Speaking is a phase of an unmuted microphone, so the end of talking reports unmuted again:
    // the status goes from 1 to 3 and back to 1.
    if (talking)
        emit m_orv.audioMicrofoneSpeaking();
    else
        emit m_orv.audioMicrofoneUnmuted();
}

void VoiceService::onAUDIOClientUpdateChannelEvent(bool localChannel)
{
    logDebug("Orv::onAudioClientUpdateChannelEvent: localChannel: %1", localChannel ? 1 : 0);
    if (localChannel)
        emit m_orv.updateAudioChannelData();
}

void VoiceService::onAUDIOClientUpdateChannelEditedEvent(bool localChannel)
{
    logDebug("Orv::onAudioClientUpdateChannelEditedEvent: localChannel: %1", localChannel ? 1 : 0);
    // An edited channel is treated like an updated one, which leaves two log lines for one event.
    onAUDIOClientUpdateChannelEvent(localChannel);
}

void VoiceService::onAUDIOClientSoundDeviceListChangedEvent(int)
{
    // The engine's number is dropped; the signal says only that the list changed.
    emit m_orv.soundDeviceListChanged();
}

// Runs on the engine's audio thread, so it must not touch widgets, and time spent here holds up
// the engine.
void VoiceService::onAUDIOClientEditCapturedVoiceDataEvent(const QSharedPointer<QByteArray>& samples, int sampleCount,
                                                           int channels)
{
    const auto own = m_orv.participants().getParticipantById(m_orv.getParticipantID());
    // Without the local participant the mute status is unknown, so nothing is passed on for
    // recording.
    if (!own || !samples)
        return;
    // What is recorded of a muted microphone is silence; the engine's own copy is untouched.
    const int status = own->getAudioStatus();
    // fill() overwrites the shared buffer in place and keeps its length, so sampleCount still fits
    // the zeroed samples.
    if (status == AUDIO_STATUS_MUTED || status == AUDIO_STATUS_BANNED)
        samples->fill('\0');
    m_orv.sessionCommunicator().onAudioDataCapture(samples, sampleCount, channels);
}

void VoiceService::onAUDIOClientEditMixedPlaybackVoiceDataEvent(const QSharedPointer<QByteArray>& samples,
                                                                int sampleCount, int channels)
{
    // The mix of what is heard goes on unchanged, whatever the local microphone's status. This too
    // runs on the engine's audio thread.
    if (samples)
        m_orv.sessionCommunicator().onAudioDataSpeaker(samples, sampleCount, channels);
}

} // namespace controller
