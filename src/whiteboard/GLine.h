#pragma once

#include "whiteboard/GObject.h"

/// A straight line from the start point to the end point.
class GLine : public GObject {
public:
    GLine();
    ~GLine() override;

    void draw(QPainter& painter, bool live) override;
};
