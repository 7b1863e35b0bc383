/*
 * Strokes one segment between the two stored points, clearing pixels instead when the colour is
 * the erasing one.
 */
#include "whiteboard/GLine.h"

#include <QPainter>

GLine::GLine()
    : GObject(GObjectType::Line)
{
}

GLine::~GLine() = default;

void GLine::draw(QPainter& painter, bool /*live*/)
{
    applyErasing(painter);
    painter.setPen(shapePen());
    painter.drawLine(m_startPoint, m_endPoint);
}
