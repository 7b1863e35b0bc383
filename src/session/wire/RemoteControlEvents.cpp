#include "session/wire/RemoteControlEvents.h"

#include "session/wire/MessageIds.h"
#include "session/wire/PartyId.h"
#include "session/wire/WireNumbers.h"

namespace session::communicator::channel {

std::optional<RemoteControlEvents> RemoteControlEvents::read(ByteReader in)
{
    RemoteControlEvents message;
    const unsigned char command = in.readUint8();
    message.partyId = PartyId::read(in);
    const int count = in.remaining() / kEventSize;
    if (!in.ok() || command != control::REQ_REMOTE_CONTROL_INFO || count == 0 || count > kMaxEvents ||
        in.remaining() % kEventSize != 0)
        return std::nullopt;
    message.events.reserve(count);
    for (int n = 0; n < count; ++n) {
        Event event;
        const unsigned char kind = in.readUint8();
        if (kind < MouseMove || kind > KeyUp)
            return std::nullopt;
        event.kind = static_cast<Kind>(kind);
        event.flags = in.readUint8();
        event.x = in.readUint16();
        event.y = in.readUint16();
        event.value = static_cast<std::int16_t>(in.readUint16());
        message.events.append(event);
    }
    return message;
}

QByteArray RemoteControlEvents::toBytes() const
{
    QByteArray bytes;
    bytes.append(char(control::REQ_REMOTE_CONTROL_INFO));
    PartyId::append(bytes, partyId);
    for (const Event& event : events) {
        bytes.append(char(event.kind));
        bytes.append(char(event.flags));
        wire::appendUint16(bytes, wire::clampUint16(event.x));
        wire::appendUint16(bytes, wire::clampUint16(event.y));
        wire::appendUint16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(event.value)));
    }
    return bytes;
}

} // namespace session::communicator::channel
