#include "whiteboard/GRightArrow.h"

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
    const QRect box = spannedRect();
    const int left = box.left();
    const int right = box.right();
    const int top = box.top();
    const int bottom = box.bottom();
    const int w = right - left;
    const int h = bottom - top;
    const int middle = top + h / 2;
    const int shaft = h / 5;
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
