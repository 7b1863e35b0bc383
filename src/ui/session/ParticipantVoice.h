#pragma once

#include <QObject>

class Orv;

/// The voice column of the participant list: the local microphone's state, recorded and announced to everyone
/// else; the presenter's mute, unmute and force-mute of others, "mute all but me" and the end of the voice
/// conference for all; and what the list does with a voice command that arrives. It also tells the voice panel
/// what the list shows: nobody in the conference, or others talking without the local user.
///
/// Statuses live in the participant records; the list's rows show them. It exists from the panel's start, so no
/// command or state change is lost before the list is first shown. GUI thread; `orv` must outlive it.
class ParticipantVoice : public QObject {
    Q_OBJECT

public:
    /// Voice statuses of a participant.
    enum Status { StatusNone = 0, StatusUnmuted = 1, StatusMuted = 2, StatusSpeaking = 3, StatusBanned = 4 };
    /// Commands for one participant's microphone; 3 is never sent.
    enum Command { CommandUnmute = 1, CommandMute = 2, CommandBan = 4, CommandLeave = 5 };
    /// The refresh after a list change and the reset after a forced exit wait this long.
    static constexpr int kRefreshDelayMs = 500;

    explicit ParticipantVoice(Orv& orv, QObject* parent = nullptr);
    ~ParticipantVoice() override;

    /// Records the status of participant `id`, shows it and, for the local one, tells everyone else; a participant
    /// without an entry changes nothing.
    void audioStatusChange(int id, int code);
    /// A click on a participant's voice icon: the local user's own, or anyone's for the presenter.
    void executeAudioIconClick(int id);
    /// The row menu's voice entries for participant `id`.
    void onAudioMute(int id);
    void onAudioUnmute(int id);
    void onAudioBan(int id);
    /// Mutes everybody else in the voice conference who is not force-muted.
    void onAudioMuteAll();
    /// Tells everybody, the local user included, to leave the voice conference.
    void onAudioForceExitForAll();
    /// Carries out a command for the local microphone.
    void onAudioMicrofoneCommand(int command);
    /// Shows every status and tells the voice panel who is in the conference; then the telephone newcomers.
    void onUpdateAudioOptions();

private:
    void updateAudioOptions();
    void sendAudioStatusToAll(int code);
    void sendAudioCommandToParticipant(int command, int id);
    /// The local microphone: mute, open or force-mute it, as the voice panel's tools do.
    void relayToOwnMicrophone(int command);
    void onAudioStatusResetforAll();
    /// The local user is force-muted and may not open or mute the microphone on its own.
    bool ownForceMuteHolds(int id);
    int ownId();

    Orv& m_orv;
};
