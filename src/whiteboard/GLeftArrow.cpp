/*
 * Builds a left-pointing arrow as a seven-point polygon and strokes its outline; the polygon is
 * recalculated on every draw, so moved points need no extra call.
 */
#include "whiteboard/GLeftArrow.h"

#include "whiteboard/ArrowBox.h"

#include <QPainter>

GLeftArrow::GLeftArrow()
    : GLeftArrow(GObjectType::LeftArrow)
{
}

GLeftArrow::GLeftArrow(GObjectType type)
    : GObject(type)
{
}

GLeftArrow::~GLeftArrow() = default;

void GLeftArrow::createArrow(QVector<QPoint>& polygon) const
{
    const auto [left, right, top, bottom, w, middle, shaft] = ArrowBox(spannedRect());
    // Five twelfths of the width in integer steps: a w of 120 gives 60 - 10 = 50.
    const int head = left + w / 2 - w / 12;
    polygon = {
        {left, middle},         {head, top},   {head, middle - shaft}, {right, middle - shaft}, {right, middle + shaft},
        {head, middle + shaft}, {head, bottom}};
}

void GLeftArrow::draw(QPainter& painter, bool /*live*/)
{
    createArrow(m_arrow);
    applyErasing(painter);
    painter.setPen(shapePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(m_arrow.constData(), static_cast<int>(m_arrow.size()));
}
