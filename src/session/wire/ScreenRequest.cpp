#include "session/wire/ScreenRequest.h"

#include "session/wire/MessageIds.h"

namespace session::communicator::channel {

std::optional<ScreenRequest> ScreenRequest::read(ByteReader in)
{
    ScreenRequest request;
    request.command = in.readUint8();
    request.sequence = in.readUint8();
    if (!in.ok() || (request.command != screen::REQ_FULL_SCREEN && request.command != screen::REQ_SCREEN_UPDATES))
        return std::nullopt;
    return request;
}

QByteArray ScreenRequest::toBytes() const
{
    QByteArray bytes;
    bytes.append(char(command));
    bytes.append(char(sequence));
    return bytes;
}

} // namespace session::communicator::channel
