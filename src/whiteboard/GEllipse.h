#pragma once

#include "whiteboard/GObject.h"

/// The outline of the ellipse inscribed in the box of the two points, with corner marks while drawn.
class GEllipse : public GObject {
public:
    GEllipse();
    ~GEllipse() override;

    void draw(QPainter& painter, bool live) override;
    QRect getEnclosingRect(bool whole) const override;

protected:
    explicit GEllipse(GObjectType type);
    /// The inscribed box, its sides rounded down to even numbers; empty when a side is below 2.
    QRect ellipseBox() const;
};
