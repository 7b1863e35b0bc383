#pragma once

#include <QRect>

/// The measures that both arrow outlines are cut from: the box of the two points, its vertical middle and the half
/// height of a shaft that is two fifths of the box's height.
struct ArrowBox {
    explicit ArrowBox(const QRect& box)
        : left(box.left())
        , right(box.right())
        , top(box.top())
        , bottom(box.bottom())
        , width(right - left)
        , middle(top + (bottom - top) / 2)
        , shaft((bottom - top) / 5)
    {
    }

    int left;
    int right;
    int top;
    int bottom;
    int width;
    int middle;
    int shaft;
};
