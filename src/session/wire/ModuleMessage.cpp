#include "session/wire/ModuleMessage.h"

#include "base/Convert.h"
#include "session/wire/MessageIds.h"

namespace session::communicator::channel {

std::optional<ModuleMessage> ModuleMessage::read(ByteReader in)
{
    ModuleMessage message;
    const unsigned char command = in.readUint8();
    message.id = in.readUint8();
    message.sender = Convert::str2int(String(in.readText()));
    for (QByteArrayView recipient = in.readText(); in.ok() && !recipient.isEmpty(); recipient = in.readText())
        message.recipients.append(Convert::str2int(String(recipient)));
    if (!in.ok() || command != control::CMD_MODULE_MESSAGE)
        return std::nullopt;
    const std::span<const unsigned char> payload = in.readRest();
    message.payload = {reinterpret_cast<const char*>(payload.data()), static_cast<qsizetype>(payload.size())};
    return message;
}

void ModuleMessage::write(PData& out, unsigned char id, int sender, const QList<int>& recipients,
                          QByteArrayView payload)
{
    out.append(static_cast<unsigned char>(control::CMD_MODULE_MESSAGE));
    out.append(id);
    out.append(Convert::int2str(sender));
    for (int recipient : recipients)
        out.append(Convert::int2str(recipient));
    out.append(static_cast<unsigned char>(0));
    out.append(reinterpret_cast<const unsigned char*>(payload.data()), static_cast<int>(payload.size()));
}

} // namespace session::communicator::channel
