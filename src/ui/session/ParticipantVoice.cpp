/*
 * Keeps the participants' voice statuses in step with the local microphone and carries voice
 * commands between participants. Microphone signals from the controller become the local user's
 * status, which is stored in the controller's list, announced to the interface and sent to the
 * others. Commands for others go out through the participant service; commands that arrive are
 * turned into microphone signals or end the local voice session. After list changes a delayed
 * refresh announces the statuses again and checks whether a conference is running without the
 * local user.
 */
#include "ui/session/ParticipantVoice.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "controller/TelephoneService.h"
#include "controller/VoiceService.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"

#include <QTimer>

ParticipantVoice::ParticipantVoice(Orv& orv, QObject* parent)
    : QObject(parent)
    , m_orv(orv)
{
    // Builds a slot for one status code. The own id is looked up when the signal arrives, so an id
    // assigned after construction is still honoured.
    const auto own = [this](int code) { return [this, code] { audioStatusChange(ownId(), code); }; };
    connect(&orv, &Orv::audioMicrofoneNone, this, own(StatusNone));
    connect(&orv, &Orv::audioMicrofoneUnmuted, this, own(StatusUnmuted));
    connect(&orv, &Orv::audioMicrofoneMuted, this, own(StatusMuted));
    connect(&orv, &Orv::audioMicrofoneSpeaking, this, own(StatusSpeaking));
    connect(&orv, &Orv::audioMicrofoneBanned, this, own(StatusBanned));
    connect(&orv, &Orv::audioMicrofoneCommand, this, &ParticipantVoice::onAudioMicrofoneCommand);
    connect(&orv, &Orv::audioForceExitForAll, this, &ParticipantVoice::onAudioForceExitForAll);
    connect(&orv, &Orv::updateAudioOptions, this, &ParticipantVoice::onUpdateAudioOptions);
    // After every change of the list, once it has settled.
    connect(&orv, &Orv::participantsChanged, this,
            [this] { QTimer::singleShot(kRefreshDelayMs, this, &ParticipantVoice::onUpdateAudioOptions); });
}

ParticipantVoice::~ParticipantVoice() = default;

int ParticipantVoice::ownId()
{
    return m_orv.getParticipantID();
}

// The status is stored before the signal goes out, so receivers that read the list find the new
// value. Only the local user's status is sent on; a change of someone else's stays local. An id
// that is not in the list changes nothing.
void ParticipantVoice::audioStatusChange(int id, int code)
{
    auto& list = m_orv.participants();
    if (!list.hasParticipantById(id))
        return;
    list.setAudioStatusById(id, code);
    emit m_orv.participantStatusChanged(id, false);
    if (id == ownId())
        sendAudioStatusToAll(code);
}

void ParticipantVoice::sendAudioStatusToAll(int code)
{
    const int self = ownId();
    for (const int id : m_orv.participants().idKeys())
        if (id != self)
            m_orv.participantService().sendAudioStatusToSelectedParticipant(id, self, code, true);
}

void ParticipantVoice::sendAudioCommandToParticipant(int command, int id)
{
    m_orv.participantService().sendAudioCommandToSelectedParticipant(id, ownId(), command, true);
}

// A click moves the voice status one step on. For a presenter clicking someone else's cell,
// unmuted or speaking leads to mute, muted to force-mute, and force-muted back to unmute. On one's
// own cell, mute and unmute alternate, and a non-presenter's click does nothing while force-muted.
// The status itself is not changed here.
void ParticipantVoice::executeAudioIconClick(int id)
{
    const auto participant = m_orv.participants().getParticipantById(id);
    const bool presenter = Orv::isPresenter();
    const bool own = id == ownId();
    if (!participant || (!own && !presenter))
        return;
    // Even the local user's own command goes through the server, as everyone's does.
    switch (participant->getAudioStatus()) {
    case StatusUnmuted:
    case StatusSpeaking:
        sendAudioCommandToParticipant(CommandMute, id);
        break;
    case StatusMuted:
        sendAudioCommandToParticipant(own ? CommandUnmute : CommandBan, id);
        break;
    case StatusBanned:
        if (presenter)
            sendAudioCommandToParticipant(CommandUnmute, id);
        break;
    default:
        break;
    }
}

// Hands a command to the local microphone as a controller signal. Other codes, `CommandLeave`
// among them, are ignored here.
void ParticipantVoice::relayToOwnMicrophone(int command)
{
    switch (command) {
    case CommandUnmute:
        logDebug("Orv::onAudioMicrofoneUnmute");
        emit m_orv.audioMicrofoneUnmute();
        break;
    case CommandMute:
        logDebug("Orv::onAudioMicrofoneMute");
        emit m_orv.audioMicrofoneMute();
        break;
    case CommandBan:
        logDebug("Orv::onAudioMicrofoneBan");
        emit m_orv.audioMicrofoneBan();
        break;
    default:
        break;
    }
}

bool ParticipantVoice::ownForceMuteHolds(int id)
{
    // Only the presenter lifts a force-mute, the local user's own included.
    const auto participant = m_orv.participants().getParticipantById(id);
    return id == ownId() && !Orv::isPresenter() && participant && participant->getAudioStatus() == StatusBanned;
}

// The local user's microphone is addressed directly, without the detour through the server that a
// click on the voice cell takes; for anyone else a command is sent. Ids that are no longer in the
// list are dropped, as the menu may have been opened before the participant left.
void ParticipantVoice::onAudioMute(int id)
{
    if (!m_orv.participants().hasParticipantById(id) || ownForceMuteHolds(id))
        return;
    id == ownId() ? relayToOwnMicrophone(CommandMute) : sendAudioCommandToParticipant(CommandMute, id);
}

void ParticipantVoice::onAudioUnmute(int id)
{
    if (!m_orv.participants().hasParticipantById(id) || ownForceMuteHolds(id))
        return;
    id == ownId() ? relayToOwnMicrophone(CommandUnmute) : sendAudioCommandToParticipant(CommandUnmute, id);
}

// Needs no check for an existing force-mute, since repeating it lifts nothing.
void ParticipantVoice::onAudioBan(int id)
{
    if (!m_orv.participants().hasParticipantById(id))
        return;
    id == ownId() ? relayToOwnMicrophone(CommandBan) : sendAudioCommandToParticipant(CommandBan, id);
}

void ParticipantVoice::onAudioMuteAll()
{
    const int self = ownId();
    for (const int id : m_orv.participants().idKeys()) {
        if (id == self)
            continue;
        const auto participant = m_orv.participants().getParticipantById(id);
        if (!participant)
            continue;
        const int status = participant->getAudioStatus();
        // Those outside the conference have nothing to mute, and a force-muted participant gets no
        // command, so the stronger state is not replaced by a plain mute.
        if (status != StatusNone && status != StatusBanned)
            sendAudioCommandToParticipant(CommandMute, id);
    }
}

void ParticipantVoice::onAudioForceExitForAll()
{
    // The own id is not skipped, so the local user is sent the leave command like the others.
    for (const int id : m_orv.participants().idKeys())
        sendAudioCommandToParticipant(CommandLeave, id);
}

void ParticipantVoice::onAudioMicrofoneCommand(int command)
{
    switch (command) {
    case CommandUnmute:
    case CommandMute:
    case CommandBan:
        relayToOwnMicrophone(command);
        break;
    case CommandLeave:
        m_orv.voice().onAudioSessionEnd();
        // The reset waits until the session end has had time to take effect. With `this` as
        // context, the timer does not fire once the object is gone.
        QTimer::singleShot(kRefreshDelayMs, this, &ParticipantVoice::onAudioStatusResetforAll);
        break;
    default:
        break;
    }
}

void ParticipantVoice::onAudioStatusResetforAll()
{
    const int self = ownId();
    auto& list = m_orv.participants();
    for (const int id : list.idKeys()) {
        // The local user's entry is left alone; its status follows the microphone signals.
        if (id == self)
            continue;
        list.setAudioStatusById(id, StatusNone);
        emit m_orv.participantStatusChanged(id, false);
    }
}

void ParticipantVoice::onUpdateAudioOptions()
{
    updateAudioOptions();
    m_orv.telephone().onUpdateTelcoSessionForNewcomers();
}

// Announces the statuses again while counting who is in the conference, then compares the count
// with the list. With ids 1, 2 and 3, own id 1 and just 2 in the conference, the count is 1 and
// `selfIn` is false, so the join window is requested. With nobody in it, the voice service is told
// that no remote session runs.
void ParticipantVoice::updateAudioOptions()
{
    auto& list = m_orv.participants();
    const QList<int> ids = list.idKeys();
    if (ids.isEmpty())
        return;
    const int self = ownId();
    int inConference = 0;
    bool selfIn = false;
    for (const int id : ids) {
        const auto participant = list.getParticipantById(id);
        if (!participant)
            continue;
        emit m_orv.participantStatusChanged(id, false);
        if (participant->getAudioStatus() != StatusNone) {
            ++inConference;
            selfIn = selfIn || id == self;
        }
    }
    if (inConference == 0)
        m_orv.voice().onAudioSessionRemoteStarted(false);
    else if (!selfIn && inConference < ids.size())
        m_orv.voice().onJoinAudioSessionModalWindow(true);
}
