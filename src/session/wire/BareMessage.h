#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>

namespace session::communicator::channel {

/// The messages that are their command byte alone. On the CONTROL channel: REQ_MOUSE_INFO,
/// NOTIFY_PRESENTER_MOUSE_READY, REQ_STOP_REMOTE_CONTROL, RESP_REMOTE_CONTROL_INFO_OK, REQ_FLUSH and RESP_FLUSH; on the
/// SCREEN channel: RESP_SCREEN_RESET, NOTIFY_PRESENTER_SCREEN_READY and RESP_SCREEN_FLUSH.
class BareMessage {
public:
    BareMessage() = delete;

    static QByteArray toBytes(unsigned char command);
    /// Whether the message is this command. Bytes after it are ignored, so that a later version may add some.
    static bool is(ByteReader in, unsigned char command);
};

} // namespace session::communicator::channel
