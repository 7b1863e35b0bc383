#include "session/wire/ScreenResponse.h"

#include "session/wire/MessageIds.h"

namespace session::communicator::channel {

bool ScreenResponse::isStreamCommand(unsigned char command)
{
    return command >= screen::RESP_SCREEN_INFO && command <= screen::RESP_SCREEN_DATA_END;
}

std::optional<ScreenResponse> ScreenResponse::read(ByteReader in)
{
    ScreenResponse response;
    response.command = in.readUint8();
    response.echo = in.readUint8();
    if (!in.ok() || !isStreamCommand(response.command))
        return std::nullopt;
    const std::span<const unsigned char> rest = in.readRest();
    response.payload = {reinterpret_cast<const char*>(rest.data()), static_cast<qsizetype>(rest.size())};
    return response;
}

QByteArray ScreenResponse::toBytes(unsigned char command, unsigned char echo, QByteArrayView payload)
{
    QByteArray bytes;
    bytes.reserve(payload.size() + 2);
    bytes.append(char(command));
    bytes.append(char(echo));
    bytes.append(payload);
    return bytes;
}

} // namespace session::communicator::channel
