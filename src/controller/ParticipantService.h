#pragma once

#include "controller/IControllerService.h"

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <unordered_map>

class Orv;

namespace session::settings::participant {
class ParticipantInfo;
}

namespace controller {

class ControllerEvent;

/// The participants of the running session as the server and the other clients describe them: who joins, leaves,
/// presents and organizes, and everyone's name, colour and signs. The list itself is the controller's
/// `ParticipantsManager`, the colours its `ColorManager`; this service keeps what the list does not. GUI thread.
///
/// What a peer sends about a participant is taken only from a sender entitled to it: colours from the organizer (or
/// from the participant itself, to the organizer), renames and signs from the participant itself (renames also from
/// the organizer).
class ParticipantService : public IControllerService {
public:
    struct State {
        /// Who presents, as last announced; 0 before any announcement.
        int presenterId = 0;
        /// The presenter has been announced since the session began or its connection came back; a repeated
        /// announcement of the same presenter shows no notice.
        bool presenterAnnounced = false;
        /// The settings wait for a confirmation (the resend timer runs).
        bool resendPending = false;
        /// The organizer's logo, shown in the logo strip during the session; null before one arrived.
        QImage organizerLogo;

        bool operator==(const State&) const = default;
    };

    explicit ParticipantService(Orv& orv);
    ~ParticipantService() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// The link to the server was lost: the presenter is announced again once it is back.
    void forgetPresenterAnnouncement() { m_state.presenterAnnounced = false; }
    /// Makes sure the local participant has an entry, with a colour and the roles the session gave it.
    void createOwnEntry();
    /// While the local user presents, the viewers' click pointers show the participants' names and colours.
    void nameClickPointers();
    void nameClickPointer(int participant);
    /// The server announced a participant (the local one included).
    void onViewerJoined(bool notify,
                        const QSharedPointer<session::settings::participant::ParticipantInfo>& participant);
    /// As organizer, sends every participant's colour to everyone who is not the organizer.
    void sendColorsToAll();
    /// Sends the subject's colour to every participant who is not the organizer; to the subject itself only with
    /// `includeSubject`.
    void sendParticipantColorToAll(int subject, const QColor& color, bool includeSubject);
    /// As organizer, sends the recipient every participant's colour, its own and the organizer's included.
    void onResendColourSettings(int recipient);
    /// The local user chose a colour for `participant`: an organizer tells everyone, anyone else the organizer.
    void updateParticipantColor(const QColor& color, int participant);

    // The texts participants send about themselves: "id;code;notify" and "id,notify,name", as module texts.
    void sendEmotionStatusToSelectedParticipant(int recipient, int participant, int code, bool notify);
    void sendAudioStatusToSelectedParticipant(int recipient, int participant, int status, bool notify);
    void sendAudioCommandToSelectedParticipant(int recipient, int participant, int command, bool notify);
    void sendRenameToSelectedParticipant(int recipient, int participant, const QString& name, bool notify);
    /// The voice conference's question to its master, whether it runs, and the master's answer: "id;flag".
    void sendAudioRemoteQueryToSelectedParticipant(int recipient, int participant, bool flag);
    void sendAudioRemoteResponseToSelectedParticipant(int recipient, int participant, bool flag);

    /// A participant confirmed the session settings (session thread's signal, handled here).
    void onConfirmSessionSettings(int participant);
    /// As organizer, sends the settings again to everyone who has not confirmed them, with the colours.
    void onResendSessionSettings();
    /// The organizer sent changed settings to everybody: each participant must confirm them anew, and whoever has
    /// not (a link that dropped meanwhile) gets them again when the resend timer runs out.
    void awaitSettingsConfirmations();
    /// How long the settings wait for a newcomer's confirmation, and for later ones.
    static constexpr int kFirstResendMs = 6000;
    static constexpr int kLaterResendMs = 60000;

private:
    void onPartyDisconnected(const ControllerEvent& event);
    void onPartyReconnected(const ControllerEvent& event);
    void onViewerLeft(const ControllerEvent& event);
    void onPresenterInfo(const ControllerEvent& event);
    /// `id` presents, and no other entry of the list does.
    void markSolePresenter(int id);
    void onBecomeOrganizer(const ControllerEvent& event);
    void onOrganizerInfo(const ControllerEvent& event);
    void onDefaultColor(const ControllerEvent& event);
    void onNewParticipantColor(const ControllerEvent& event);
    void onParticipantRenamed(const ControllerEvent& event);
    void onEmotionStatus(const ControllerEvent& event);
    void onAudioStatus(const ControllerEvent& event);
    void onCompanyLogo(const ControllerEvent& event);
    /// As organizer, sends the newcomer the logo of the settings, when there is one.
    void sendCompanyLogo(int recipient);

    void applyColor(int id, const QColor& color);
    void sendStatusText(unsigned char message, int recipient, const QString& text);
    /// The organizer's welcome begins with the colours of everyone, the newcomer's own once...
    void sendColoursToNewcomer(int newcomer);
    /// ...and ends with the settings, whose resend starts unless it runs already.
    void sendSessionSettingsToNewcomer(int newcomer);
    void sendSessionSettings(unsigned char message, int recipient);
    int organizerId();
    bool isLocalOrganizer();

    /// A settings document went to `participant`, which has the latest settings only once it confirmed this one.
    void expectSettingsConfirmation(int participant);

    Orv& m_orv;
    State m_state;
    QTimer m_resendTimer;
    /// Per participant, the settings documents sent that it has not confirmed yet. A confirmation names no document,
    /// but documents and confirmations each travel one link in order, so a participant confirms them in the order
    /// they were sent: one still on its way for an earlier document must not count for the latest.
    std::unordered_map<int, int> m_confirmationsOwed;
};

} // namespace controller
