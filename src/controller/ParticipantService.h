#pragma once

#include "controller/IControllerService.h"

#include <QByteArrayView>
#include <QColor>
#include <QSharedPointer>
#include <QString>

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

        bool operator==(const State&) const = default;
    };

    explicit ParticipantService(Orv& orv);
    ~ParticipantService() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// Makes sure the local participant has an entry, with a colour and the roles the session gave it.
    void createOwnEntry();
    /// The server announced a participant (the local one included).
    void onViewerJoined(bool notify,
                        const QSharedPointer<session::settings::participant::ParticipantInfo>& participant);
    void clearPresenterAnnounced() { m_state.presenterAnnounced = false; }
    /// As organizer, sends every participant's colour to everyone who is not the organizer.
    void sendColorsToAll();

private:
    void onPartyDisconnected(const ControllerEvent& event);
    void onPartyReconnected(const ControllerEvent& event);
    void onViewerLeft(const ControllerEvent& event);
    void onPresenterInfo(const ControllerEvent& event);
    void onBecomeOrganizer(const ControllerEvent& event);
    void onOrganizerInfo(const ControllerEvent& event);
    void onDefaultColor(const ControllerEvent& event);
    void onNewParticipantColor(const ControllerEvent& event);
    void onParticipantRenamed(const ControllerEvent& event);
    void onEmotionStatus(const ControllerEvent& event);
    void onAudioStatus(const ControllerEvent& event);

    void applyColor(int id, const QColor& color);
    int organizerId();
    bool isLocalOrganizer();

    Orv& m_orv;
    State m_state;
};

} // namespace controller
