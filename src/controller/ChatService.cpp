#include "controller/ChatService.h"

#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"

#include <QRegularExpression>

#include <algorithm>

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
    routes.add(EVENT_URL_PUSH, [this](const ControllerEvent& event) { onUrlPush(event); });
}

void ChatService::resetSessionState()
{
    m_state = State{};
}

void ChatService::setGroupChatStatus(bool allowed)
{
    storeGroupChatStatus(allowed);
    emit m_orv.tellGroupChatStatus(allowed);
}

void ChatService::storeGroupChatStatus(bool allowed)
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

ChatService::ChatLine ChatService::parseChatLine(const QString& text)
{
    constexpr qsizetype kColorLength = 7;
    // Without a header mark the header is empty and the message starts after the colour.
    qsizetype mark = text.indexOf(QLatin1Char('['), kColorLength);
    if (mark < 0)
        mark = std::min(kColorLength, text.size());
    bool ok = false;
    qsizetype headerLength = text.mid(kColorLength, mark - kColorLength).toLongLong(&ok);
    if (!ok || headerLength < 0)
        headerLength = 0;
    headerLength = std::min(headerLength, text.size() - mark);
    static const QRegularExpression kColor(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    ChatLine line;
    const QString color = text.left(kColorLength);
    line.color = kColor.match(color).hasMatch() ? color : QStringLiteral("#000000");
    line.header = text.mid(mark, std::min(headerLength, kMaxHeaderLength)).toHtmlEscaped();
    line.message = text.mid(mark + headerLength, kMaxMessageLength);
    return line;
}

void ChatService::onChatText(const QString& text, int sender)
{
    // A message without any text has nothing to show.
    if (text.isEmpty())
        return;
    const ChatLine line = parseChatLine(text);
    emit m_orv.chatText(line.color, line.header, line.message, sender);
}

void ChatService::onUrlPush(const ControllerEvent& event)
{
    // Only the presenter pushes links; the link travels as hexadecimal text without terminator.
    if (event.sender() == 0 || event.sender() != m_orv.sessionCommunicator().getPresenterId())
        return;
    const QString link = tools::Text::decode(QString::fromLatin1(event.payload()));
    if (!link.isEmpty())
        emit m_orv.urlPushed(link);
}

void ChatService::onGroupChat(const ControllerEvent& event, bool allowed)
{
    // The presenter or the organizer decides.
    const auto& communicator = m_orv.sessionCommunicator();
    if (event.sender() == 0 ||
        (event.sender() != communicator.getPresenterId() && event.sender() != communicator.getOrganizerId()))
        return;
    m_state.groupChatAllowed = allowed;
    emit m_orv.groupChatAllowedChanged(allowed);
}

} // namespace controller
