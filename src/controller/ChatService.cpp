#include "controller/ChatService.h"

#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"

namespace controller {

using namespace session::communicator::channel::modules;

ChatService::ChatService(Orv& orv)
    : m_orv(orv)
{
}

ChatService::~ChatService() = default;

void ChatService::addRoutes(EventRoutes& routes)
{
    routes.add(EVENT_GROUP_CHAT_ENABLED, [this](const ControllerEvent& event) { onGroupChat(event, true); });
    routes.add(EVENT_GROUP_CHAT_DISABLED, [this](const ControllerEvent& event) { onGroupChat(event, false); });
}

void ChatService::resetSessionState()
{
    m_state = State{};
}

void ChatService::setGroupChatStatus(bool allowed)
{
    m_state.groupChatAllowed = allowed;
    emit m_orv.groupChatAllowedChanged(allowed);
}

void ChatService::setGroupChatMenuStatus(bool allowed, bool userCan)
{
    emit m_orv.groupChatMenuStatus(allowed, userCan);
}

void ChatService::onCheckGroupChatStatus(int sender)
{
    m_orv.sendModuleMessage(m_state.groupChatAllowed ? MM_GROUP_CHAT_ALLOWED : MM_GROUP_CHAT_DISALLOWED, sender, {});
}

void ChatService::onGroupChat(const ControllerEvent& event, bool allowed)
{
    // The presenter decides.
    if (event.sender() == 0 || event.sender() != m_orv.sessionCommunicator().getPresenterId())
        return;
    m_state.groupChatAllowed = allowed;
    emit m_orv.groupChatAllowedChanged(allowed);
}

} // namespace controller
