/*
 * Paints the outline of the box between the two points as four separate lines, so either point may
 * be the upper or the left one.
 */
#include "whiteboard/GRectangle.h"

#include <QPainter>

GRectangle::GRectangle()
    : GRectangle(GObjectType::Rectangle)
{
}

GRectangle::GRectangle(GObjectType type)
    : GObject(type)
{
}

GRectangle::~GRectangle() = default;

void GRectangle::draw(QPainter& painter, bool /*live*/)
{
    applyErasing(painter);
    // The square caps fill the corners where two separate lines meet.
    painter.setPen(QPen(QBrush(m_color), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint startEnd(m_startPoint.x(), m_endPoint.y());
    const QPoint endStart(m_endPoint.x(), m_startPoint.y());
    const QLine sides[] = {
        {m_startPoint, startEnd}, {startEnd, m_endPoint}, {m_endPoint, endStart}, {endStart, m_startPoint}};
    painter.drawLines(sides, 4);
}
