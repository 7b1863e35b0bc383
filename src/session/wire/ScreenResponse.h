#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace session::communicator::channel {

/// A piece of the presenter's screen stream on the SCREEN channel: RESP_SCREEN_INFO (the 6-byte screen header) or
/// RESP_SCREEN_DATA_START, RESP_SCREEN_DATA_START_END, RESP_SCREEN_DATA and RESP_SCREEN_DATA_END (a chunk of a box
/// stream).
///
/// | offset | size     | field                                                  |
/// |--------|----------|--------------------------------------------------------|
/// | 0      | 1        | command                                                |
/// | 1      | 1        | the sequence of the request being answered             |
/// | 2      | the rest | the screen header or the chunk                         |
struct ScreenResponse {
    unsigned char command = 0;
    unsigned char echo = 0;
    /// Points into the message that was read, and is valid as long as it is.
    QByteArrayView payload;

    /// Whether the command is one of the five stream responses.
    static bool isStreamCommand(unsigned char command);
    /// Empty for another command or a message shorter than two bytes. The payload may be empty.
    static std::optional<ScreenResponse> read(ByteReader in);
    static QByteArray toBytes(unsigned char command, unsigned char echo, QByteArrayView payload);
};

} // namespace session::communicator::channel
