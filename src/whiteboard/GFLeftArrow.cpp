/*
 * Fills the polygon of the outlined left arrow; the colour serves as pen and brush, so the edge is
 * one pixel wide whatever the pen width.
 */
#include "whiteboard/GFLeftArrow.h"

#include <QPainter>

GFLeftArrow::GFLeftArrow()
    : GLeftArrow(GObjectType::FilledLeftArrow)
{
}

GFLeftArrow::~GFLeftArrow() = default;

void GFLeftArrow::draw(QPainter& painter, bool /*live*/)
{
    createArrow(m_arrow);
    applyErasing(painter);
    painter.setPen(m_color);
    painter.setBrush(m_color);
    painter.drawPolygon(m_arrow.constData(), static_cast<int>(m_arrow.size()), Qt::OddEvenFill);
}
