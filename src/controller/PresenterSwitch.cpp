/*
 * Moves the presenter role between participants and keeps the session's pause and lock in step
 * with it. A switch runs through messages, with `m_state` holding who was asked and who asks
 * between them: a request is sent, its acceptance makes a presenting client request its own stop,
 * the confirmed stop requests the start of the next presenter, and the confirmed start clears the
 * target. An organizer who does not present skips the stop, or asks the current presenter to hand
 * the role over. A refusal or a failed start clears the target; then the old presenter takes the
 * role back or, if nobody presents, waiting begins.
 */
#include "controller/PresenterSwitch.h"

#include "base/Log.h"
#include "controller/ChatService.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "controller/RemoteControl.h"
#include "controller/SecuredCapturing.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "controller/SharingSelection.h"
#include "controller/VoiceService.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/WindowMonitor.h"
#include "session/wire/MessageIds.h"
#include "session/wire/PresenterDenial.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/shell/ApplicationState.h"

#include <QCoreApplication>

#include <utility>

namespace controller {

namespace {

using namespace session::communicator::channel::modules;

/// The texts of this file, in the translation context "Orv".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orv)
};

// Goes out with the text "Deny" both when the user refuses and when a question can no longer be
// answered with a handover.
constexpr int kDeniedByUser = 2;
// Compared with the session's initial viewing direction: 0 asks no newcomer at all, 2 asks with
// remote control, any other value asks without it.
constexpr int kViewAndControl = 2;

} // namespace

PresenterSwitch::PresenterSwitch(Orv& orv)
    : m_orv(orv)
{
}

PresenterSwitch::~PresenterSwitch() = default;

void PresenterSwitch::addRoutes(EventRoutes& routes)
{
    // The stored lambda keeps `handler` by value because the parameter is gone when an event
    // arrives; it also keeps `this`, so the routes must not fire after this object is destroyed.
    const auto route = [&](EventCode code, void (PresenterSwitch::*handler)(const ControllerEvent&)) {
        routes.add(code, [this, handler](const ControllerEvent& event) { (this->*handler)(event); });
    };
    route(EVENT_STOP_PRESENTER_REQUESTED, &PresenterSwitch::onStopPresenter);
    route(EVENT_START_PRESENTER_REQUESTED, &PresenterSwitch::onStartPresenter);
    route(EVENT_STOP_PRESENTER_OK, &PresenterSwitch::onStopPresenterOK);
    route(EVENT_START_PRESENTER_OK, &PresenterSwitch::onStartPresenterOK);
    route(EVENT_START_PRESENTER_FAILED, &PresenterSwitch::onStartPresenterFail);
    route(EVENT_BECOME_PRESENTER_REQUESTED, &PresenterSwitch::onRequestBecomePresenter);
    route(EVENT_BECOME_PRESENTER_CANCELLED, &PresenterSwitch::onRequestCancelBecomePresenter);
    route(EVENT_BECOME_PRESENTER_ACCEPTED, &PresenterSwitch::onBecomePresenterAccepted);
    route(EVENT_BECOME_PRESENTER_DENIED, &PresenterSwitch::onBecomePresenterDenied);
    // Both lock events share one handler; the event code becomes its flag.
    routes.add(EVENT_SESSION_LOCKED, [this](const ControllerEvent& event) { onSessionLocked(event, true); });
    routes.add(EVENT_SESSION_UNLOCKED, [this](const ControllerEvent& event) { onSessionLocked(event, false); });
    // Changes nothing: it only repeats the current pause state to the listeners.
    routes.add(EVENT_PAUSE_RESPONSE_SENT, [this](const ControllerEvent&) { emit m_orv.pauseChanged(m_state.paused); });
}

void PresenterSwitch::resetSessionState()
{
    // Read before the state is replaced, which would lose it. The signal goes out last, so a slot
    // that looks at the state finds the fresh one; a session that was not paused emits nothing.
    const bool wasPaused = m_state.paused;
    if (wasPaused)
        m_orv.roles().presenter().setPaused(false);
    m_state = State{};
    if (wasPaused)
        emit m_orv.pauseChanged(false);
}

// Requests.

void PresenterSwitch::switchPresenter(int participant, bool remoteControl)
{
    auto* handler = m_orv.moduleMessageHandler();
    if (!handler || participant == 0 || !m_orv.participants().hasParticipantById(participant))
        return;
    // Nobody sends a request to themselves: choosing the own entry means taking the role, which
    // has its own conditions.
    if (participant == m_orv.getParticipantID()) {
        takePresenterRole();
        return;
    }
    // Without this target `onBecomePresenterAccepted` ignores the answer. A second call replaces
    // the target of the first.
    m_state.nextPresenterId = participant;
    handler->sendBecomePresenterRequest(participant, remoteControl);
    emit m_orv.switchPresenterChanged(participant);
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::cancelSwitchPresenter()
{
    // The asked participant is kept: a menu that cancels forgets it first (`forgetSwitchTarget`), and the answers'
    // handlers clear it.
    if (m_orv.sessionCommunicator().getPendingPresenterRequest() == 0)
        return;
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->cancelBecomePresenterRequest();
    // Carries the participant still kept, or 0 when `forgetSwitchTarget` ran first.
    emit m_orv.switchPresenterChanged(m_state.nextPresenterId);
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::forgetSwitchTarget()
{
    // With the target at 0, an acceptance that arrives late starts no switch.
    m_state.nextPresenterId = 0;
    m_state.askedPresenterId = 0;
}

// The organizer's way to the role. Example: the organizer is 1 and 5 presents, so
// `nextPresenterId` becomes 1 and `askedPresenterId` 5. When 5 agrees, its client sends a request
// back; `onRequestBecomePresenter` recognizes sender 5 and accepts without asking the user.
void PresenterSwitch::takePresenterRole()
{
    const int own = m_orv.getParticipantID();
    auto& communicator = m_orv.sessionCommunicator();
    if (Orv::isPresenter() || !communicator.isCreator()) {
        logInfo("PresenterSwitch: only an organizer who does not present takes the presenter role");
        return;
    }
    const auto presenter = m_orv.participants().getPresenter();
    // A list that still names the local user counts as having no presenter, since the role check
    // above found that this client does not present.
    if (!presenter || presenter->getId() == own) {
        // Nobody to ask: the organizer starts presenting as it would start anyone it chose.
        if (auto* commands = m_orv.sessionCommands())
            commands->sendStartPresenterRequest(own);
        return;
    }
    m_state.nextPresenterId = own;
    m_state.askedPresenterId = presenter->getId();
    m_orv.moduleMessageHandler()->sendBecomePresenterRequest(presenter->getId(), false);
    emit m_orv.switchPresenterChanged(own);
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::answerRoleRequest(bool handOver)
{
    // Taken and cleared in one step, so a second answer to the same question finds 0 and sends
    // nothing.
    const int asker = std::exchange(m_state.askingParticipantId, 0);
    auto* handler = m_orv.moduleMessageHandler();
    if (asker == 0 || !handler)
        return;
    // The role may have moved on, or the organizer left, while the question was open.
    if (!handOver || !Orv::isPresenter() || !m_orv.participants().hasParticipantById(asker)) {
        handler->sendBecomePresenterDenied(kDeniedByUser, QByteArrayLiteral("Deny"));
        return;
    }
    m_orv.sessionCommunicator().setAskingParticipantId(0);
    // The handover is an ordinary switch in the opposite direction: the presenter now asks the
    // asker, and the acceptance that comes back leads to the stop of this client.
    switchPresenter(asker, false);
}

void PresenterSwitch::acceptBecomePresenter()
{
    auto* handler = m_orv.moduleMessageHandler();
    if (!handler || m_state.askingParticipantId == 0)
        return;
    // Accepting only promises to take the role; it arrives later through `onStartPresenter`.
    // `controlForRequester` is therefore left alone here, because that handler still needs it to
    // grant the control.
    handler->sendBecomePresenterOK();
    m_state.askingParticipantId = 0;
    m_orv.whiteboard().dropViewerRight();
    // Stays until the start succeeds or fails; each of those handlers ends it with the same
    // sender.
    emit m_orv.busy(true, Texts::tr("Switching presenter..."), kBusySender);
}

void PresenterSwitch::denyBecomePresenter()
{
    if (auto* handler = m_orv.moduleMessageHandler(); handler && m_state.askingParticipantId != 0)
        handler->sendBecomePresenterDenied(kDeniedByUser, QByteArrayLiteral("Deny"));
    // Cleared even when no denial could be sent, so the question does not stay open.
    m_state.askingParticipantId = 0;
    m_state.controlForRequester = 0;
    waitIfNobodyPresents();
}

void PresenterSwitch::pauseSession()
{
    logDebug("OnMenuPauseSession");
    m_state.paused = !m_state.paused;
    m_orv.roles().presenter().setPaused(m_state.paused, m_orv.configuration().getPauseText());
    emit m_orv.pauseChanged(m_state.paused);
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::onWatchControlAnswer(int sender, int message)
{
    if (!Orv::isPresenter())
        return;
    // Three answers count: a refusal of control alone only shows a notice, a full refusal
    // disconnects the viewer, and an earlier confirmation merely refreshes the tray. Other
    // messages are ignored.
    const bool refused = message == MM_RESP_WATCH_CONTROL_NO;
    if (message == MM_RESP_WATCH_CONTROL_NO_CONTROL) {
        m_orv.notify(Texts::tr("The participant refused to give you remote control."));
        return;
    }
    if (!refused && message != MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED)
        return;
    // The pause stays: this client never pauses to wait for a viewer's answer, so a pause is the user's own, and no
    // viewer may lift it.
    if (refused) {
        m_orv.disconnectViewer(sender);
        m_orv.notify(Texts::tr("The participant refused to become the presenter."));
    }
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::lockSession()
{
    auto* commands = m_orv.sessionCommands();
    if (!commands)
        return;
    commands->toggleLock();
    // The new value is read back from the communicator after the toggle, not computed here.
    emit m_orv.sessionLockChanged(m_orv.sessionCommunicator().isLocked());
}

void PresenterSwitch::onParticipantJoined(int participant)
{
    // Offers the role automatically to a newcomer, on the organizer's client only and while it
    // does not present itself.
    const int direction = m_orv.lifecycle().state().initialViewingDirection;
    if (direction == 0 || Orv::isPresenter() || !m_orv.sessionCommunicator().isCreator())
        return;
    // One offer at a time: while a target is set, further newcomers are not asked. A denial clears
    // it, so the next one to join can be.
    if (m_state.nextPresenterId != 0 || m_orv.participants().getPresenter())
        return;
    if (participant == m_orv.getParticipantID())
        return;
    // A newcomer whose client cannot present is not asked; the next one is.
    const auto newcomer = m_orv.participants().getParticipantById(participant);
    if (!newcomer || !newcomer->canPresenter())
        return;
    switchPresenter(participant, direction == kViewAndControl);
}

void PresenterSwitch::onParticipantLeft(int participant)
{
    // Either side leaving ends the switch. With target 1 and asked presenter 5, the departure of 5
    // clears both, since no handover can come from it any more.
    if (participant == m_state.nextPresenterId || participant == m_state.askedPresenterId) {
        m_state.nextPresenterId = 0;
        m_state.askedPresenterId = 0;
        emit m_orv.switchPresenterChanged(0);
    }
    if (participant == m_state.askingParticipantId) {
        m_state.askingParticipantId = 0;
        emit m_orv.becomePresenterCancelled();
    }
    // Checked apart from the open question: after an acceptance `askingParticipantId` is already
    // 0, while the control promised to that participant is still waiting for the start.
    if (participant == m_state.controlForRequester)
        m_state.controlForRequester = 0;
}

void PresenterSwitch::waitIfNobodyPresents()
{
    // Both the own role and the list must show no presenter, so neither one alone starts the
    // waiting.
    if (!Orv::isPresenter() && !m_orv.participants().getPresenter())
        m_orv.lifecycle().startWaitingPresenter();
}

bool PresenterSwitch::senderMayLead(int sender)
{
    auto& communicator = m_orv.sessionCommunicator();
    // Zero is refused first, because it would equal an organizer or presenter id that is itself 0.
    return sender != 0 && (sender == communicator.getOrganizerId() || sender == communicator.getPresenterId());
}

// Handlers.

void PresenterSwitch::onStopPresenter(const ControllerEvent&)
{
    logInfo("Orv::onStopPresenter");
    m_orv.remoteControl().stopRemoteControl(false);
    // Remembered for `onStartPresenterFail`, which takes the role back only after a stop made for
    // a switch, not after a plain stop.
    m_state.stoppedForSwitch = m_state.nextPresenterId != 0 || m_orv.sessionCommunicator().getPendingPresenterRequest();
    // The former presenter stays in the session, watching whoever presents next.
    m_orv.setPresenter(false);
    m_orv.setViewer(true);
    // The presenter's side lets go before the stop is confirmed; the viewer's side starts over with the next picture.
    m_orv.roles().attachViewer(true);
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    SecuredCapturing::onPresentingEnded();
    // The own entry gives up the role at once; the failure handler later asks the list whether
    // anyone presents.
    if (const auto own = m_orv.participants().getParticipantById(m_orv.getParticipantID()))
        own->setPresenter(false);
    if (auto* commands = m_orv.sessionCommands())
        commands->sendStopPresenterOK();
    m_orv.chat().setGroupChatMenuStatus(true, false);
    m_orv.voice().setMaster(false);
    emit m_orv.updateActionButtons();
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::onStartPresenter(const ControllerEvent&)
{
    logInfo("Orv::onStartPresenter");
    auto* commands = m_orv.sessionCommands();
    if (!commands)
        return;
    // A refused start is answered, not dropped, so that the switch can end in
    // `onStartPresenterFail`.
    if (!m_orv.lifecycle().state().running) {
        commands->sendStartPresenterFail();
        return;
    }
    // The new presenter shares under the session's rules; rules that cannot be used share nothing.
    if (!m_orv.sharing().takeSessionRules(false)) {
        // The failure is reported before the session is ended here.
        commands->sendStartPresenterFail();
        m_orv.lifecycle().endForInvalidSharingRules();
        return;
    }
    m_orv.setViewer(false);
    m_orv.setPresenter(true);
    // A new presenter whose screen cannot be captured still takes the role: the viewers are told why they see
    // nothing.
    m_orv.roles().startPresenter(session::communicator::ProviderCommunicator::CaptureNeed::Optional);
    m_orv.lifecycle().closeViewerWindow();
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    SecuredCapturing::onPresenting(m_orv.configuration());
    m_orv.participantService().createOwnEntry();
    m_orv.lifecycle().stopWaitingPresenter();
    // Confirmed only after the presenter's side has started and the own entry exists.
    commands->sendStartPresenterOK();
    m_orv.chat().setGroupChatMenuStatus(true, true);
    m_orv.voice().setMaster(true);
    // The control promised when the request was accepted is granted only now that this client
    // presents, then cleared so that a later start does not grant it again.
    if (m_state.controlForRequester != 0) {
        m_orv.remoteControl().grantRemoteControl(m_state.controlForRequester);
        m_state.controlForRequester = 0;
    }
    emit m_orv.busy(false, {}, kBusySender);
    // The organizer presenting again sees the session's details; any other presenter's panel holds them for when it
    // is opened.
    if (m_orv.sessionCommunicator().isCreator())
        emit m_orv.sessionInformationReady(false);
    emit m_orv.updateActionButtons();
    emit m_orv.updateAllowedPanels();
    emit m_orv.trayStateChanged();
    // Nothing was chosen before taking the role: the new presenter is told, and shown where to choose.
    controller::SharingSelection& sharing = m_orv.sharing();
    if (sharing.sharedId() == session::view::WindowMonitor::kNothing) {
        m_orv.notify(Texts::tr("You are the presenter now. The others see nothing yet:\nchoose what to share in "
                               "the Back Monitor."));
        emit sharing.choiceNeeded();
    }
}

void PresenterSwitch::onStopPresenterOK(const ControllerEvent&)
{
    // Second half of a switch by a presenter. With no target the stop was not for a switch, and
    // nobody is started.
    if (m_state.nextPresenterId != 0)
        if (auto* commands = m_orv.sessionCommands())
            commands->sendStartPresenterRequest(m_state.nextPresenterId);
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::onStartPresenterOK(const ControllerEvent&)
{
    emit m_orv.busy(false, {}, kBusySender);
    m_orv.lifecycle().viewingDirectionUsed();
    m_state.nextPresenterId = 0;
    m_state.stoppedForSwitch = false;
    // Follows the own role, so the master flag is dropped when somebody else took over.
    m_orv.voice().setMaster(Orv::isPresenter());
    emit m_orv.switchPresenterChanged(0);
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::onStartPresenterFail(const ControllerEvent&)
{
    // Read before the fields are cleared, since it decides who is started below. Example: 1
    // stopped in favour of 2 and the start of 2 failed; with no presenter in the list, 1 requests
    // a start for itself and passes through `onStartPresenter` again.
    const bool wasStoppedForSwitch = m_state.stoppedForSwitch;
    m_state.nextPresenterId = 0;
    m_state.stoppedForSwitch = false;
    emit m_orv.busy(false, {}, kBusySender);
    emit m_orv.switchPresenterChanged(0);
    // The old presenter has stopped already: it takes the role back rather than leave the session without one.
    if (wasStoppedForSwitch && !m_orv.participants().getPresenter()) {
        if (auto* commands = m_orv.sessionCommands())
            commands->sendStartPresenterRequest(m_orv.getParticipantID());
    } else {
        waitIfNobodyPresents();
    }
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::onRequestBecomePresenter(const ControllerEvent& event)
{
    const int asker = event.sender();
    // A request from anyone but the organizer or the presenter is dropped without an answer.
    if (!senderMayLead(asker))
        return;
    auto& communicator = m_orv.sessionCommunicator();
    // The organizer asks the presenter for the role: the presenter decides.
    if (Orv::isPresenter() && asker == communicator.getOrganizerId() && asker != m_orv.getParticipantID()) {
        // Kept until `answerRoleRequest` brings the user's decision. No control is promised, as
        // the role would move away from this client.
        m_state.askingParticipantId = asker;
        m_state.controlForRequester = 0;
        emit m_orv.presenterRoleRequested(asker, event.text());
        return;
    }
    // Whoever presents already has nothing to accept: the asker is told so at once, and nobody here is asked.
    if (Orv::isPresenter()) {
        // Leaves `m_state` untouched, so a question already open here survives.
        if (auto* handler = m_orv.moduleMessageHandler())
            handler->sendBecomePresenterDenied(
                session::communicator::channel::PresenterDenial::kAlreadyPresenter,
                QByteArray(session::communicator::channel::PresenterDenial::kAlreadyPresenterText));
        return;
    }
    // The presenter the local organizer asked hands over: the organizer asked for exactly this.
    if (m_state.askedPresenterId != 0 && asker == m_state.askedPresenterId) {
        m_state.askedPresenterId = 0;
        m_state.nextPresenterId = 0;
        communicator.setPendingPresenterRequest(0);
        emit m_orv.switchPresenterChanged(0);
        // `acceptBecomePresenter` returns early without an asking participant, so the asker is
        // entered first even though no user is asked.
        m_state.askingParticipantId = asker;
        m_state.controlForRequester = 0;
        acceptBecomePresenter();
        emit m_orv.trayStateChanged();
        return;
    }
    m_state.askingParticipantId = asker;
    // A request from 7 with a nonzero `l()` stores 7 for the later grant; with 0 it stores 0,
    // which also wipes what an earlier request left.
    m_state.controlForRequester = event.l() != 0 ? asker : 0;
    emit m_orv.becomePresenterRequested(asker, event.text(), event.l() != 0);
}

void PresenterSwitch::onRequestCancelBecomePresenter(const ControllerEvent&)
{
    logDebug("OnRequestCancelSwitchProvider");
    // A cancellation after the answer finds no open question: it emits nothing and leaves promised
    // control in place.
    if (m_state.askingParticipantId == 0)
        return;
    m_state.askingParticipantId = 0;
    m_state.controlForRequester = 0;
    emit m_orv.becomePresenterCancelled();
}

void PresenterSwitch::onBecomePresenterAccepted(const ControllerEvent&)
{
    const int next = m_state.nextPresenterId;
    // The target was forgotten or its participant left, so the acceptance is void.
    if (next == 0)
        return;
    emit m_orv.busy(false, {}, kBusySender);
    m_orv.chat().setGroupChatStatus(true);
    auto* commands = m_orv.sessionCommands();
    if (!Orv::isPresenter()) {
        // An organizer who does not present hands the role over directly.
        if (commands)
            commands->sendStartPresenterRequest(next);
        return;
    }
    m_orv.remoteControl().stopRemoteControl(false);
    const unsigned char lock = m_orv.sessionCommunicator().isLocked() ? MM_SESSION_LOCKED : MM_SESSION_UNLOCKED;
    // The lock state goes out before the stop, while this client still presents: the receiver
    // takes it only from the organizer or the presenter.
    m_orv.sendModuleMessage(lock, next, {});
    // The next presenter is not started here; `onStopPresenterOK` does that once the stop is
    // confirmed.
    if (commands)
        commands->sendStopPresenterRequest();
}

void PresenterSwitch::onBecomePresenterDenied(const ControllerEvent&)
{
    const int next = m_state.nextPresenterId;
    // Tells two refusals apart: nonzero means the current presenter declined the organizer's wish
    // for the role, 0 means the chosen participant declined to present.
    const int asked = std::exchange(m_state.askedPresenterId, 0);
    m_state.nextPresenterId = 0;
    if (asked != 0) {
        // The presenter keeps the role the local organizer asked for.
        const auto presenter = m_orv.participants().getParticipantById(asked);
        m_orv.notify(Notice::filled(Texts::tr("%1 did not hand the presenter role over."),
                                    presenter ? presenter->getName() : QString()));
        emit m_orv.switchPresenterChanged(0);
        emit m_orv.trayStateChanged();
        return;
    }
    const auto participant = m_orv.participants().getParticipantById(next);
    // The participant may have left the list already; the notice then has an empty name.
    const QString name = participant ? participant->getName() : QString();
    m_orv.notify(Notice::filled(Texts::tr("%1 refused to become the presenter."), name));
    emit m_orv.switchPresenterChanged(0);
    // Needed in this branch only: in the other one the asked presenter keeps the role.
    waitIfNobodyPresents();
    emit m_orv.trayStateChanged();
}

void PresenterSwitch::onSessionLocked(const ControllerEvent& event, bool locked)
{
    // A lock from anyone else is ignored. An accepted one is only recorded and shown, with nothing
    // sent on, unlike the local toggle in `lockSession`.
    if (!senderMayLead(event.sender()))
        return;
    m_orv.sessionCommunicator().setLocked(locked);
    emit m_orv.sessionLockChanged(locked);
}

} // namespace controller
