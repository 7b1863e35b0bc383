#include "controller/TelephoneService.h"

#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "session/wire/MessageIds.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"

namespace controller {

using namespace session::communicator::channel::modules;

TelephoneService::TelephoneService(Orv& orv)
    : m_orv(orv)
{
}

TelephoneService::~TelephoneService() = default;

void TelephoneService::addRoutes(EventRoutes& routes)
{
    routes.add(EVENT_CALL_INFO, [this](const ControllerEvent& event) { onCallInfoExists(event); });
    routes.add(EVENT_TELCO_STARTED, [this](const ControllerEvent& event) { onTelcoStartedReceived(event); });
    routes.add(EVENT_TELCO_ENDED, [this](const ControllerEvent& event) { onTelcoEndedReceived(event); });
}

void TelephoneService::resetSessionState()
{
    m_state = State{};
}

void TelephoneService::onCallInfoExists(const ControllerEvent& event)
{
    m_state.callInfo = ModuleText::read(event.payload());
}

void TelephoneService::onTelcoStartedReceived(const ControllerEvent& event)
{
    const int sender = event.sender();
    if (!m_orv.participants().hasParticipantById(sender))
        return;
    auto& list = m_orv.participants();
    for (const int id : list.idKeys())
        if (const auto participant = list.getParticipantById(id))
            participant->updateActiveTelcoBool(false);
    m_state.announcerId = sender;
    m_orv.sendModuleMessage(MM_TELCO_STARTED_RECEIVED, sender, {});
    emit m_orv.telcoSessionRemoteStarted(true);
    emit m_orv.updateActionButtons();
}

void TelephoneService::onTelcoEndedReceived(const ControllerEvent& event)
{
    const int sender = event.sender();
    if (!m_orv.participants().hasParticipantById(sender))
        return;
    m_state.announcerId = -1;
    m_orv.sendModuleMessage(MM_TELCO_ENDED_RECEIVED, sender, {});
    emit m_orv.telcoSessionRemoteStarted(false);
    emit m_orv.updateActionButtons();
}

} // namespace controller
