#pragma once

#include "whiteboard/GEllipse.h"

/// An ellipse outlined with the pen and filled with the same colour.
class GFilledEllipse : public GEllipse {
public:
    GFilledEllipse();
    ~GFilledEllipse() override;

    void draw(QPainter& painter, bool live) override;
};
