#pragma once

#include "controller/IControllerService.h"

class Orv;

namespace controller {

class ControllerEvent;

/// Who presents, and handing that role from one participant to another; also the session's lock and pause, which
/// follow the presenter. GUI thread.
///
/// The hand-over: the presenter (or the organizer) asks the next participant (a module request); when they accept,
/// the presenter stops and confirms, and the session server makes the next participant presenter, who confirms in
/// turn. A refusal, a cancel or a failure leaves the presenter as it was; when nobody presents any more, the
/// session waits for a presenter.
class PresenterSwitch : public IControllerService {
public:
    /// Whose request the busy overlay shows while the presenter role moves: only the switch's end hides it.
    static inline const QString kBusySender = QStringLiteral("Orv::switchPresenter");

    struct State {
        /// The participant asked to take over presenting; 0 while no switch is under way. The local organizer's own
        /// id while it asks the presenter for the role.
        int nextPresenterId = 0;
        /// The presenter whom the local organizer asked to hand the role over; 0 otherwise.
        int askedPresenterId = 0;
        /// The participant who asked the local user to present, while the question is open.
        int askingParticipantId = 0;
        /// Gets remote control once the local user presents, as the asker requested.
        int controlForRequester = 0;
        /// The local user stopped presenting for a switch that has not completed yet.
        bool stoppedForSwitch = false;
        bool paused = false;

        bool operator==(const State&) const = default;
    };

    explicit PresenterSwitch(Orv& orv);
    ~PresenterSwitch() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// Asks `participant` to become presenter, with remote control of the asker's screen when `remoteControl`.
    void switchPresenter(int participant, bool remoteControl);
    /// Withdraws the request to present; the asked participant stays recorded.
    void cancelSwitchPresenter();
    /// No participant is asked to present any more, as the menus say before they cancel.
    void forgetSwitchTarget();
    /// The local user's answer to a request to present.
    void acceptBecomePresenter();
    void denyBecomePresenter();
    /// The presenter's answer to the organizer who asked for the role: handing over asks the organizer as any
    /// hand-over does, which it accepts at once; a refusal tells the organizer.
    void answerRoleRequest(bool handOver);
    void pauseSession();
    /// A viewer answered a request to watch: a refusal ends its part in the session and is announced, as is a
    /// refusal of remote control; the pause is left as the user set it. Presenter side only.
    void onWatchControlAnswer(int sender, int message);
    void lockSession();

    /// A participant came in: the creator who does not present asks the first one to.
    void onParticipantJoined(int participant);
    void onParticipantLeft(int participant);

private:
    void onStopPresenter(const ControllerEvent& event);
    void onStartPresenter(const ControllerEvent& event);
    void onStopPresenterOK(const ControllerEvent& event);
    void onStartPresenterOK(const ControllerEvent& event);
    void onStartPresenterFail(const ControllerEvent& event);
    void onRequestBecomePresenter(const ControllerEvent& event);
    void onRequestCancelBecomePresenter(const ControllerEvent& event);
    void onBecomePresenterAccepted(const ControllerEvent& event);
    void onBecomePresenterDenied(const ControllerEvent& event);
    void onSessionLocked(const ControllerEvent& event, bool locked);

    /// Nobody presents: the session waits for a presenter.
    void waitIfNobodyPresents();
    /// The organizer chose itself: it starts presenting when nobody does, and otherwise asks the presenter.
    void takePresenterRole();
    bool senderMayLead(int sender);

    Orv& m_orv;
    State m_state;
};

} // namespace controller
