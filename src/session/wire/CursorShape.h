#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

namespace session::communicator::channel {

/// The payloads of the system module messages about the presenter's pointer shape.
///
/// REQ_MOUSE_CURSOR, a viewer asking for a shape it has not seen: the cursor id, 4 bytes.
///
/// RESP_MOUSE_CURSOR, the presenter's answer:
///
/// | offset | size          | field                                                        |
/// |--------|---------------|--------------------------------------------------------------|
/// | 0      | 4             | cursor id                                                    |
/// | 4      | 1             | type: 0 an ARGB picture; other values are reserved           |
/// | 5      | 2             | width in pixels, 1 … 256                                     |
/// | 7      | 2             | height in pixels, 1 … 256                                    |
/// | 9      | 2             | hot spot x, inside the picture                               |
/// | 11     | 2             | hot spot y                                                   |
/// | 13     | 4 × w × h     | the pixels, ARGB words, rows top to bottom                   |
///
/// The answer holds nothing but the shape: no counter, no time. Equal shapes make equal bytes, which is what lets a
/// recording keep each shape once and replay it without the request.
struct CursorShape {
    static constexpr unsigned char kTypeArgb = 0;
    static constexpr int kMaxSide = 256;

    std::uint32_t cursorId = 0;
    unsigned char type = kTypeArgb;
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    QList<std::uint32_t> pixels;

    /// Empty when the payload is cut short, has bytes left over, or its sizes or hot spot are out of range.
    static std::optional<CursorShape> read(ByteReader in);
    QByteArray toBytes() const;

    static std::optional<std::uint32_t> readRequest(ByteReader in);
    static QByteArray requestBytes(std::uint32_t cursorId);

    bool operator==(const CursorShape&) const = default;
};

} // namespace session::communicator::channel
