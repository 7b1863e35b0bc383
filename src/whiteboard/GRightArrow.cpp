/*
 * Computes the seven corners of a right-pointing arrow from the box of the two points and paints
 * them as an unfilled polygon, rebuilt at each paint.
 */
#include "whiteboard/GRightArrow.h"

#include "whiteboard/ArrowBox.h"

#include <QPainter>

GRightArrow::GRightArrow()
    : GRightArrow(GObjectType::RightArrow)
{
}

GRightArrow::GRightArrow(GObjectType type)
    : GObject(type)
{
}

GRightArrow::~GRightArrow() = default;

void GRightArrow::createArrow(QVector<QPoint>& polygon) const
{
    const auto [left, right, top, bottom, w, middle, shaft] = ArrowBox(spannedRect());
    // Integer divisions: with w = 120 the head begins 60 - 10 = 50 to the left of the tip.
    const int head = right - w / 2 + w / 12;
    polygon = {{left, middle - shaft}, {head, middle - shaft}, {head, top},           {right, middle},
               {head, bottom},         {head, middle + shaft}, {left, middle + shaft}};
}

void GRightArrow::draw(QPainter& painter, bool /*live*/)
{
    createArrow(m_arrow);
    applyErasing(painter);
    painter.setPen(shapePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(m_arrow.constData(), static_cast<int>(m_arrow.size()));
}
