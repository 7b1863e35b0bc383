#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>

#include <optional>

namespace session::communicator::channel {

/// NOTIFY_VIEWER_CLICK on the CONTROL channel: a viewer points at a place of the presenter's screen, which the
/// presenter marks with that viewer's pointer, name and colour.
///
/// | offset | size     | field                                                          |
/// |--------|----------|----------------------------------------------------------------|
/// | 0      | 1        | NOTIFY_VIEWER_CLICK                                            |
/// | 1      | variable | the viewer's party id, decimal text, NUL; the server writes it |
/// | then   | 2        | x, in the pixels of the last screen header                     |
/// | then   | 2        | y                                                              |
struct ViewerClick {
    int partyId = 0;
    int x = 0;
    int y = 0;

    /// Empty for another command, a bad party id or a message cut short.
    static std::optional<ViewerClick> read(ByteReader in);
    QByteArray toBytes() const;

    bool operator==(const ViewerClick&) const = default;
};

} // namespace session::communicator::channel
