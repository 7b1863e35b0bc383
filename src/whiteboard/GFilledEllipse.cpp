/*
 * Paints the inherited even-sided box as a filled ellipse, outlined in the same colour.
 */
#include "whiteboard/GFilledEllipse.h"

#include <QPainter>

GFilledEllipse::GFilledEllipse()
    : GEllipse(GObjectType::FilledEllipse)
{
    // A one-pixel outline unless setPenWidth or a received record changes it.
    m_penWidth = 1;
}

GFilledEllipse::~GFilledEllipse() = default;

void GFilledEllipse::draw(QPainter& painter, bool live)
{
    const QRect box = ellipseBox();
    if (box.isEmpty())
        return;
    applyErasing(painter);
    painter.setPen(shapePen());
    painter.setBrush(m_color);
    painter.drawEllipse(box);
    if (live)
        drawEnclosingRectAngles(painter);
}
