#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace session::communicator::channel {

/// RESP_SCREEN_PAUSE on the SCREEN channel: the presenter sends nothing new until its next RESP_SCREEN_INFO, which
/// ends the pause.
///
/// | offset | size     | field                                                            |
/// |--------|----------|------------------------------------------------------------------|
/// | 0      | 1        | RESP_SCREEN_PAUSE                                                |
/// | 1      | 1        | the sequence of the request being answered                       |
/// | 2      | 1        | reason: PAUSE_MANUAL, PAUSE_VISTA or PAUSE_NO_PRESENTER           |
/// | 3      | variable | the text that viewers show, hex text (see `tools::Text`), NUL     |
struct ScreenPause {
    unsigned char echo = 0;
    unsigned char reason = 0;
    QString text;

    /// Empty for another command, a message cut short, a text without its NUL or with other than hex digits in
    /// groups of four.
    static std::optional<ScreenPause> read(ByteReader in);
    QByteArray toBytes() const;
};

} // namespace session::communicator::channel
