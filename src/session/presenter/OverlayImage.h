#pragma once

#include <QImage>

namespace session::view::overlay {

/// A picture drawn over the shared screen, such as the whiteboard or the annotation tool: in root coordinates from
/// the desktop's top-left corner, with an opacity for the whole picture on top of its own alpha.
struct Image {
    QImage image;
    double opacity = 1.0;

    bool isNull() const { return image.isNull() || opacity <= 0.0; }
};

} // namespace session::view::overlay
