#pragma once

#include "whiteboard/GObject.h"

/// The outline of the rectangle spanned by the two points, with square corners.
class GRectangle : public GObject {
public:
    GRectangle();
    ~GRectangle() override;

    void draw(QPainter& painter, bool live) override;

protected:
    explicit GRectangle(GObjectType type);
};
