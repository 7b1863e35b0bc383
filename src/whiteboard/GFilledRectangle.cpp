/*
 * Fills the spanned rectangle in one call, so two equal points still fill one pixel.
 */
#include "whiteboard/GFilledRectangle.h"

#include <QPainter>

GFilledRectangle::GFilledRectangle()
    : GRectangle(GObjectType::FilledRectangle)
{
}

GFilledRectangle::~GFilledRectangle() = default;

void GFilledRectangle::draw(QPainter& painter, bool /*live*/)
{
    applyErasing(painter);
    painter.fillRect(spannedRect(), m_color);
}
