#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

/// The whiteboard's cursor pictures, drawn as vectors and rendered at the size a display needs.
namespace whiteboard::cursor {

/// The picture under ":/images/whiteboard/", or another resource path when `name` starts with ":", rendered at
/// `size` pixels, or at its drawn size when `size` is empty. A null image when the resource is missing.
QImage image(const QString& name, const QSize& size = {});

/// A cursor from the picture `name` at `size`, with its hot spot at `hotSpot` of the picture drawn 30 pixels wide,
/// moved with the picture's scale.
QCursor make(const QString& name, const QSize& size, QPoint hotSpot = {});

} // namespace whiteboard::cursor
