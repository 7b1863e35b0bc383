#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

/// One shape of the pointer.
struct CursorImage {
    /// The display's number for the shape; a shape shown again comes back with its earlier serial.
    std::uint32_t serial = 0;
    /// The theme's name for the shape, such as "left_ptr" or "xterm"; empty when it has none.
    QString name;
    QSize size;
    QPoint hotSpot;
    /// width x height words 0xAARRGGBB with premultiplied alpha, rows top to bottom.
    std::vector<std::uint32_t> pixels;
};

/// Where the pointer is and what it looks like. Holds a display connection of its own; one thread at a time.
class CursorSource {
public:
    CursorSource() = default;
    CursorSource(const CursorSource&) = delete;
    CursorSource& operator=(const CursorSource&) = delete;
    virtual ~CursorSource() = default;

    /// In root coordinates.
    virtual QPoint position() = 0;
    /// The serial of the shape shown now, learnt from the display's notices: no round trip.
    virtual std::uint32_t shapeSerial() = 0;
    /// The shape shown now.
    virtual CursorImage image() = 0;
};

} // namespace platform
