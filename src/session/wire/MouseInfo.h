#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace session::communicator::channel {

/// RESP_MOUSE_INFO on the CONTROL channel: where the presenter's pointer is and which shape it has. The presenter
/// sends it in answer to REQ_MOUSE_INFO and whenever the pointer moves or changes shape.
///
/// | offset | size | field                                                                   |
/// |--------|------|-------------------------------------------------------------------------|
/// | 0      | 1    | RESP_MOUSE_INFO                                                         |
/// | 1      | 2    | x, in the pixels of the last screen header                              |
/// | 3      | 2    | y                                                                       |
/// | 5      | 4    | cursor id: the shape, fetched once with the module message REQ_MOUSE_CURSOR |
struct MouseInfo {
    static constexpr int kSize = 9;

    int x = 0;
    int y = 0;
    std::uint32_t cursorId = 0;

    /// Empty for another command or a message shorter than its layout.
    static std::optional<MouseInfo> read(ByteReader in);
    /// Coordinates are clamped to 0 … 65535.
    QByteArray toBytes() const;

    bool operator==(const MouseInfo&) const = default;
};

} // namespace session::communicator::channel
