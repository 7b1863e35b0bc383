#include "session/wire/ViewerClick.h"

#include "session/wire/MessageIds.h"
#include "session/wire/PartyId.h"
#include "session/wire/WireNumbers.h"

namespace session::communicator::channel {

std::optional<ViewerClick> ViewerClick::read(ByteReader in)
{
    ViewerClick click;
    const unsigned char command = in.readUint8();
    click.partyId = PartyId::read(in);
    click.x = in.readUint16();
    click.y = in.readUint16();
    if (!in.ok() || command != control::NOTIFY_VIEWER_CLICK)
        return std::nullopt;
    return click;
}

QByteArray ViewerClick::toBytes() const
{
    QByteArray bytes;
    bytes.append(char(control::NOTIFY_VIEWER_CLICK));
    PartyId::append(bytes, partyId);
    wire::appendUint16(bytes, wire::clampUint16(x));
    wire::appendUint16(bytes, wire::clampUint16(y));
    return bytes;
}

} // namespace session::communicator::channel
