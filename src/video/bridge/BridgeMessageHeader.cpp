#include "video/bridge/BridgeMessageHeader.h"

#include "video/bridge/BridgeCommandId.h"

namespace video::bridge::command::message {

QString BridgeMessageHeader::name() const
{
    return bridgeCommandName(id);
}

} // namespace video::bridge::command::message
