#pragma once

#include <QString>

namespace tools {

/// An `<img>` element for rich text that shows the picture at `path` (an SVG or any image Qt reads) `side` pixels
/// square. Rich text would load the file at its own size and stretch it on a high-density screen; the element carries
/// the picture drawn at the screens' highest pixel ratio instead, so it stays sharp. Empty when the picture cannot be
/// read. GUI thread.
QString inlinePicture(const QString& path, int side);

} // namespace tools
