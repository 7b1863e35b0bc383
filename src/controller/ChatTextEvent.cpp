#include "controller/ChatTextEvent.h"

#include "controller/ChatService.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "session/wire/ByteReader.h"

namespace controller {

namespace {

constexpr int kRecipientSize = 4;

} // namespace

ChatTextEvent::ChatTextEvent(int sender, QByteArrayView payload)
    : m_sender(sender)
{
    if (payload.size() <= kRecipientSize)
        return;
    ByteReader in(payload);
    m_chatId = static_cast<int>(in.readUint32());
    m_text = ModuleText::read(payload.sliced(kRecipientSize));
}

ChatTextEvent::~ChatTextEvent() = default;

void ChatTextEvent::executeEvent()
{
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        orv->chat().onChatText(m_text, m_sender);
}

} // namespace controller
