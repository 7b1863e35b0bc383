#pragma once

#include "whiteboard/GLeftArrow.h"

/// A filled arrow pointing left. Its record carries a pen width, which it does not use.
class GFLeftArrow : public GLeftArrow {
public:
    GFLeftArrow();
    ~GFLeftArrow() override;

    void draw(QPainter& painter, bool live) override;
};
