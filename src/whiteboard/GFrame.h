#pragma once

#include "whiteboard/GObject.h"

/// The dashed black-and-white frame with eight square handles that an open text box shows. Never sent.
class GFrame : public GObject {
public:
    /// What a point hits: the frame's inside or border, or one of its handles.
    enum class Hit { Frame = 1, Handle = 2 };

    GFrame();
    ~GFrame() override;

    void draw(QPainter& painter, bool live) override;
    /// `Hit::Handle` with `handle` 0 to 7 (top-left, top-middle, top-right, middle-left, middle-right, bottom-left,
    /// bottom-middle, bottom-right) when `point` lies within 2 pixels of a handle's centre; else `Hit::Frame` and -1.
    Hit positionOverRect(const QPoint& point, int& handle) const;
};
