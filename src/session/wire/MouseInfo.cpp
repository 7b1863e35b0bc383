#include "session/wire/MouseInfo.h"

#include "session/wire/MessageIds.h"
#include "session/wire/WireNumbers.h"

namespace session::communicator::channel {

std::optional<MouseInfo> MouseInfo::read(ByteReader in)
{
    MouseInfo info;
    const unsigned char command = in.readUint8();
    info.x = in.readUint16();
    info.y = in.readUint16();
    info.cursorId = in.readUint32();
    if (!in.ok() || command != control::RESP_MOUSE_INFO)
        return std::nullopt;
    return info;
}

QByteArray MouseInfo::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(kSize);
    bytes.append(char(control::RESP_MOUSE_INFO));
    wire::appendUint16(bytes, wire::clampUint16(x));
    wire::appendUint16(bytes, wire::clampUint16(y));
    wire::appendUint32(bytes, cursorId);
    return bytes;
}

} // namespace session::communicator::channel
