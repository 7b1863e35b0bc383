#pragma once

#include "whiteboard/GRectangle.h"

/// The rectangle spanned by the two points, both included, filled without an outline.
class GFilledRectangle : public GRectangle {
public:
    GFilledRectangle();
    ~GFilledRectangle() override;

    void draw(QPainter& painter, bool live) override;
};
