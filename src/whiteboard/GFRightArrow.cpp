/*
 * Fills the polygon that createArrow rebuilds on each draw, after the painter has been switched to
 * clearing for an erasing colour.
 */
#include "whiteboard/GFRightArrow.h"

#include <QPainter>

GFRightArrow::GFRightArrow()
    : GRightArrow(GObjectType::FilledRightArrow)
{
}

GFRightArrow::~GFRightArrow() = default;

void GFRightArrow::draw(QPainter& painter, bool /*live*/)
{
    createArrow(m_arrow);
    applyErasing(painter);
    painter.setPen(m_color);
    painter.setBrush(m_color);
    painter.drawPolygon(m_arrow.constData(), static_cast<int>(m_arrow.size()), Qt::OddEvenFill);
}
