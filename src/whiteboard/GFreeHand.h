#pragma once

#include "whiteboard/GObject.h"

#include <QVector>

/// A free-hand stroke: every point the mouse passed, oldest first. The eraser is a stroke in the erasing colour.
///
/// Its record is the type id, the count n, n points, the pen width and the colour: 28 + 8n bytes.
class GFreeHand : public GObject {
public:
    GFreeHand();
    ~GFreeHand() override;

    void draw(QPainter& painter, bool live) override;
    QRect getEnclosingRect(bool whole) const override;
    void serialize(ByteArray& bytes) const override;
    bool deserialize(const unsigned char* bytes, int length, bool halve) override;
    /// The three mappings touch the point list only, not the start and end points.
    void stretchCoords(double fx, double fy, int ox, int oy) override;
    void offsetCoords(const QPoint& offset) override;
    void correctPresenterScale(int percent) override;
    /// Starts a new stroke at `point`.
    void setStartPoint(const QPoint& point) override;
    /// Adds `point` to the stroke; the previous end becomes the start of the newest segment.
    void setEndPoint(const QPoint& point) override;

    const QVector<QPoint>& points() const { return m_points; }

private:
    void drawDot(QPainter& painter, const QPoint& point) const;

    QVector<QPoint> m_points;
};
