#pragma once

#include "video/bridge/BridgeMessage.h"

namespace video::bridge::command {

/// Writes one frame. Set the id, the time stamp and the payload, call `composeMessage()`, then take the bytes with
/// `getRawMessage()`; size and checksum are computed.
class BridgeMessageComposer : public BridgeMessage {
public:
    /// Builds the frame. A payload of more than `MaximumPayloadCodeUnits` code units cannot be described by the size
    /// field: it is refused with an error line, the raw bytes stay empty and the result is false.
    bool composeMessage();
};

} // namespace video::bridge::command
