/*
 * Draws an ellipse outline in the box its two points span, and marks the corners while live. A box
 * with a side under 2 pixels draws nothing.
 */
#include "whiteboard/GEllipse.h"

#include <QPainter>

#include <cstdlib>

namespace {

/// Below this distance between the points in either direction the corner marks stick out of the base rectangle.
constexpr int kThinEllipse = 10;
constexpr int kThinEllipseMargin = 10;

} // namespace

GEllipse::GEllipse()
    : GEllipse(GObjectType::Ellipse)
{
}

GEllipse::GEllipse(GObjectType type)
    : GObject(type)
{
}

GEllipse::~GEllipse() = default;

QRect GEllipse::ellipseBox() const
{
    const QRect spanned = spannedRect();
    const int w = spanned.width() - 1;
    const int h = spanned.height() - 1;
    if (w < 2 || h < 2)
        return {};
    // Clearing the lowest bit rounds down to even: points 15 apart give a side of 14.
    return {spanned.left(), spanned.top(), w & ~1, h & ~1};
}

void GEllipse::draw(QPainter& painter, bool live)
{
    const QRect box = ellipseBox();
    if (box.isEmpty())
        return;
    applyErasing(painter);
    painter.setPen(shapePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    if (live)
        drawEnclosingRectAngles(painter);
}

QRect GEllipse::getEnclosingRect(bool whole) const
{
    const QRect rect = GObject::getEnclosingRect(whole);
    // Corner marks are 10 pixels long, so with points 4 apart they reach past the opposite edge,
    // and repainting the base rectangle would miss part of them.
    if (std::abs(m_startPoint.x() - m_endPoint.x()) < kThinEllipse ||
        std::abs(m_startPoint.y() - m_endPoint.y()) < kThinEllipse)
        return rect.adjusted(-kThinEllipseMargin, -kThinEllipseMargin, kThinEllipseMargin, kThinEllipseMargin);
    return rect;
}
