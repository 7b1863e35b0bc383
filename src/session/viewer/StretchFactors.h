#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace session::view {

/// How a fitted picture of the presenter's screen lies in the viewer window: picture coordinate = (window coordinate -
/// offset) x factor. The viewer window paints by it and the whiteboard maps its strokes by it, so that both agree to
/// the pixel.
struct StretchFactors {
    double fx = 1.0;
    double fy = 1.0;
    int ox = 0;
    int oy = 0;

    /// The window rectangle the picture is drawn into.
    QRect drawnRect(QSize screen) const;
    /// A window point as a point of the picture, rounded to the nearest pixel.
    QPoint toScreen(QPoint window) const;
    /// A rectangle of the picture as the window rectangle that covers it.
    QRect toWindow(const QRect& screen) const;
};

/// The factors for a picture of `screen` pixels fitted into a client area of `client` pixels. The factors are whole
/// thousandths; with `keepAspect` both take the larger. Only in full screen is the picture centred. An empty client
/// area or screen gives the factors 1 and no offset.
StretchFactors calcStretchFactors(QSize client, QSize screen, bool keepAspect, bool fullScreen);

} // namespace session::view
