#include "session/wire/PartyMessage.h"

#include "session/wire/MessageIds.h"
#include "session/wire/PartyId.h"

namespace session::communicator::channel {

bool PartyMessage::carriesParty(unsigned char command)
{
    switch (command) {
    case control::REQ_START_REMOTE_CONTROL:
    case control::REQ_ASK_REMOTE_CONTROL:
    case control::RESP_REMOTE_CONTROL_DENIED:
    case control::NOTIFY_REMOTE_CONTROL_STOPPED:
        return true;
    default:
        return false;
    }
}

std::optional<PartyMessage> PartyMessage::read(ByteReader in)
{
    PartyMessage message;
    message.command = in.readUint8();
    message.partyId = PartyId::read(in);
    if (!in.ok() || !carriesParty(message.command))
        return std::nullopt;
    return message;
}

QByteArray PartyMessage::toBytes() const
{
    QByteArray bytes;
    bytes.append(char(command));
    PartyId::append(bytes, partyId);
    return bytes;
}

} // namespace session::communicator::channel
