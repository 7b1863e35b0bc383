#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>

#include <optional>

namespace session::communicator::channel {

/// A request for the presenter's screen on the SCREEN channel: REQ_FULL_SCREEN or REQ_SCREEN_UPDATES.
///
/// | offset | size | field                                                   |
/// |--------|------|---------------------------------------------------------|
/// | 0      | 1    | command                                                 |
/// | 1      | 1    | sequence number, echoed in byte 1 of every response      |
///
/// Bytes after the sequence are ignored.
struct ScreenRequest {
    unsigned char command = 0;
    unsigned char sequence = 0;

    /// Empty for another command or a message without its sequence byte.
    static std::optional<ScreenRequest> read(ByteReader in);
    QByteArray toBytes() const;
};

} // namespace session::communicator::channel
