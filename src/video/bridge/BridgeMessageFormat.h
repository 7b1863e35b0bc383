#pragma once

#include "video/bridge/BridgeMessageHeader.h"

#include <QString>

namespace video::bridge::command::message {

/// A frame's header with its payload, the command's JSON text.
struct BridgeMessageFormat : BridgeMessageHeader {
    QString data;

    void clearData() { data.clear(); }
};

} // namespace video::bridge::command::message
