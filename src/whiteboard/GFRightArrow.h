#pragma once

#include "whiteboard/GRightArrow.h"

/// A filled arrow pointing right. Its record carries a pen width, which it does not use.
class GFRightArrow : public GRightArrow {
public:
    GFRightArrow();
    ~GFRightArrow() override;

    void draw(QPainter& painter, bool live) override;
};
