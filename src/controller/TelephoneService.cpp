/*
 * Spreads the news that a telephone conference began or ended, and passes requests for conference
 * lists to the web-service worker. The announcer sends a notice to each other participant and
 * repeats it after `kResendMs` to those who have not confirmed; confirmations are kept as the
 * active-conference mark of each participant. A receiver confirms and remembers the announcer in
 * `m_state`, so that only this one can end the conference. Incoming messages reach the handlers
 * through the routes that `addRoutes` enters.
 */
#include "controller/TelephoneService.h"

#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/IVoicePanel.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"

#include <utility>

namespace controller {

using namespace session::communicator::channel::modules;

TelephoneService::TelephoneService(Orv& orv)
    : m_orv(orv)
{
    // Resent at whole intervals, not up to a twentieth early as a coarse timer may.
    for (QTimer* timer : {&m_startedResend, &m_endedResend}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    // The timers are members and go with this object, so the captured `this` is valid whenever one
    // fires.
    QObject::connect(&m_startedResend, &QTimer::timeout, [this] { onTelcoStartedResend(); });
    QObject::connect(&m_endedResend, &QTimer::timeout, [this] { onTelcoEndedResend(); });
}

TelephoneService::~TelephoneService() = default;

void TelephoneService::addRoutes(EventRoutes& routes)
{
    routes.add(EVENT_CALL_INFO, [this](const ControllerEvent& event) { onCallInfoExists(event); });
    routes.add(EVENT_TELCO_STARTED, [this](const ControllerEvent& event) { onTelcoStartedReceived(event); });
    routes.add(EVENT_TELCO_ENDED, [this](const ControllerEvent& event) { onTelcoEndedReceived(event); });
    routes.add(EVENT_TELCO_STARTED_CONFIRMED, [this](const ControllerEvent& event) { onTelcoStartedConfirmed(event); });
    routes.add(EVENT_TELCO_ENDED_CONFIRMED, [this](const ControllerEvent& event) { onTelcoEndedConfirmed(event); });
}

void TelephoneService::resetSessionState()
{
    // A repetition still waiting would otherwise fire into the next session.
    m_startedResend.stop();
    m_endedResend.stop();
    m_state = State{};
}

// Restarting it on each call would let newcomers who arrive in quick succession put off the
// repetition again and again.
void TelephoneService::startResend(QTimer& timer)
{
    // A running repetition keeps its time.
    if (!timer.isActive())
        timer.start(kResendMs);
}

// A list of its own, so the callers' loops do not depend on the participant list staying as it is.
// An id may have no participant any more when it is looked up, hence their null checks.
QList<int> TelephoneService::otherIds()
{
    QList<int> ids = m_orv.participants().idKeys();
    ids.removeAll(m_orv.getParticipantID());
    return ids;
}

void TelephoneService::onGetTelcoList(int retry)
{
    // The web-service worker exists from the controller's start-up.
    if (!m_orv.isInitialized())
        return;
    m_orv.commThreadController().commThread()->requestTelcoList(m_orv.sessionCommunicator().getSessionID(),
                                                                m_orv.getParticipantID(), retry);
}

void TelephoneService::onGetTelcoListOffline(int retry)
{
    if (!m_orv.isInitialized())
        return;
    m_orv.commThreadController().commThread()->requestTelcoListOffline(retry);
}

void TelephoneService::onGetTelcoListForWaitingLounge(const QString& sessionKey, int retry)
{
    if (!m_orv.isInitialized())
        return;
    m_orv.commThreadController().commThread()->requestTelcoListForWaitingLounge(sessionKey, retry);
}

void TelephoneService::resetCredentialsTelco()
{
    // With no announcer remembered, a late end notice from the old conference is ignored by
    // `onTelcoEndedReceived`.
    m_state.announcerId = -1;
    // A conference of a session that is gone is offered no longer.
    if (std::exchange(m_state.offered, false))
        emit m_orv.telcoSessionRemoteStarted(false);
    if (IVoicePanel* panel = m_orv.voicePanel()) {
        panel->resetTelcoCredentials();
        if (panel->page() == IVoicePanel::TelcoTools)
            panel->setPage(IVoicePanel::ModeChoice, false);
    }
}

void TelephoneService::onCallInfoExists(const ControllerEvent& event)
{
    m_state.callInfo = ModuleText::read(event.payload());
}

// The announcer's side.

void TelephoneService::onTelcoSessionInvite()
{
    auto& list = m_orv.participants();
    for (const int id : otherIds()) {
        if (const auto participant = list.getParticipantById(id)) {
            // Cleared before the notice goes out, so that a mark left from an earlier conference
            // does not pass for a confirmation of this one.
            participant->updateActiveTelcoBool(false);
            m_orv.sendModuleMessage(MM_TELCO_STARTED_SEND, id, {});
        }
    }
    // The announcer gets no notice of its own, so it sets here what receivers set in
    // `onTelcoStartedReceived`.
    m_state.offered = true;
    emit m_orv.telcoSessionRemoteStarted(true);
    emit m_orv.updateActionButtons();
    startResend(m_startedResend);
}

void TelephoneService::onTelcoStartedResend()
{
    // The repetition ends by not being started again: when the panel is gone, when somebody else
    // is the initiator, or when the conference is over.
    IVoicePanel* panel = m_orv.voicePanel();
    if (!panel || !panel->isTelcoInitiator() || !panel->isTelcoSessionStarted())
        return;
    auto& list = m_orv.participants();
    bool sent = false;
    for (const int id : otherIds()) {
        // A missing mark means that the start is unconfirmed. If 2, 3 and 4 were told and only 3
        // has confirmed, 2 and 4 are told again and the timer is set once more; when all three are
        // marked, nothing is sent and it stays off.
        if (const auto participant = list.getParticipantById(id); participant && !participant->hasActiveTelco()) {
            m_orv.sendModuleMessage(MM_TELCO_STARTED_SEND, id, {});
            sent = true;
        }
    }
    if (sent)
        startResend(m_startedResend);
}

void TelephoneService::onTelcoSessionEnd()
{
    // This first notice goes to everyone else; the repetitions go only to those still marked as
    // being in the conference.
    for (const int id : otherIds())
        m_orv.sendModuleMessage(MM_TELCO_ENDED_SEND, id, {});
    if (IVoicePanel* panel = m_orv.voicePanel(); panel && panel->page() == IVoicePanel::TelcoTools)
        panel->setPage(IVoicePanel::ModeChoice, true);
    emit m_orv.updateActionButtons();
    startResend(m_endedResend);
}

void TelephoneService::onTelcoEndedResend()
{
    // A conference started again meanwhile ends the repetition.
    IVoicePanel* panel = m_orv.voicePanel();
    if (!panel || panel->isTelcoSessionStarted())
        return;
    auto& list = m_orv.participants();
    bool sent = false;
    for (const int id : otherIds()) {
        // The mark reads the other way round here: while it is set, the end is unconfirmed, and
        // `onTelcoEndedConfirmed` clears it.
        if (const auto participant = list.getParticipantById(id); participant && participant->hasActiveTelco()) {
            m_orv.sendModuleMessage(MM_TELCO_ENDED_SEND, id, {});
            sent = true;
        }
    }
    if (sent)
        startResend(m_endedResend);
}

// This mark is what takes the sender out of the next repetition. A confirmation from someone who
// has left changes nothing.
void TelephoneService::onTelcoStartedConfirmed(const ControllerEvent& event)
{
    if (const auto participant = m_orv.participants().getParticipantById(event.sender()))
        participant->updateActiveTelcoBool(true);
}

void TelephoneService::onTelcoEndedConfirmed(const ControllerEvent& event)
{
    if (const auto participant = m_orv.participants().getParticipantById(event.sender()))
        participant->updateActiveTelcoBool(false);
}

void TelephoneService::onUpdateTelcoSessionForNewcomers()
{
    IVoicePanel* panel = m_orv.voicePanel();
    if (!panel)
        return;
    // -1 stands for no announcer, which is also the case on the announcer's own side unless
    // another participant announced before.
    const bool announcerPresent =
        m_state.announcerId != -1 && m_orv.participants().hasParticipantById(m_state.announcerId);
    // Newcomers are not told at once but by the next repetition, as they carry no mark yet. On a
    // receiver's side the timer runs out without sending, because `onTelcoStartedResend` asks for
    // the initiator.
    if (announcerPresent || panel->isTelcoInitiator()) {
        startResend(m_startedResend);
    } else if (m_state.announcerId != -1) {
        // The announcer left: the conference ends here as if it had said so.
        auto ended = std::make_unique<ControllerEvent>(EVENT_TELCO_ENDED);
        // Without this sender `onTelcoEndedReceived` would refuse the event, as it accepts only
        // the remembered announcer.
        ended->setSender(m_state.announcerId);
        m_orv.postEvent(std::move(ended));
    }
}

// The receiver's side.

void TelephoneService::onTelcoStartedReceived(const ControllerEvent& event)
{
    const int sender = event.sender();
    auto& list = m_orv.participants();
    if (!list.hasParticipantById(sender))
        return;
    // A guest that joins at once from a link can hear of the conference before its voice panel exists, and the
    // panel's start would forget it again. Left unconfirmed, the notice comes back with the announcer's repetition.
    if (!m_orv.voicePanel())
        return;
    // Marks collected while this side announced a conference no longer count once another
    // participant announces one.
    for (const int id : list.idKeys())
        if (const auto participant = list.getParticipantById(id))
            participant->updateActiveTelcoBool(false);
    // The latest announcer replaces an earlier one, whose end notice is then ignored.
    m_state.announcerId = sender;
    // Sent for repeated notices too, so a confirmation that got lost is made good by the next one.
    m_orv.sendModuleMessage(MM_TELCO_STARTED_RECEIVED, sender, {});
    m_state.offered = true;
    emit m_orv.telcoSessionRemoteStarted(true);
    emit m_orv.updateActionButtons();
    QTimer::singleShot(kShowPanelAfterNoticeMs, &m_orv, [this] { showTelcoStartedCalledByTimer(); });
}

void TelephoneService::showTelcoStartedCalledByTimer()
{
    // The panel is looked up when the time is up, since it may have gone or been opened by the
    // user meanwhile.
    if (IVoicePanel* panel = m_orv.voicePanel(); panel && !panel->isShown())
        panel->show();
}

void TelephoneService::onTelcoEndedReceived(const ControllerEvent& event)
{
    // Only the announcer ends the conference.
    const int sender = event.sender();
    // -1 is refused separately: with no announcer remembered, a sender of -1 would otherwise
    // match.
    if (sender != m_state.announcerId || sender == -1)
        return;
    m_state.announcerId = -1;
    // When the event was posted because the announcer left, there is nobody to confirm to.
    if (m_orv.participants().hasParticipantById(sender))
        m_orv.sendModuleMessage(MM_TELCO_ENDED_RECEIVED, sender, {});
    if (IVoicePanel* panel = m_orv.voicePanel(); panel && panel->page() == IVoicePanel::TelcoTools)
        panel->setPage(IVoicePanel::ModeChoice, false);
    emit m_orv.updateActionButtons();
}

} // namespace controller
