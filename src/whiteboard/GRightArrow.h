#pragma once

#include "whiteboard/GObject.h"

#include <QVector>

/// The outline of an arrow pointing right, filling the box of the two points: a shaft of two fifths of the height
/// and a head of about five twelfths of the width.
class GRightArrow : public GObject {
public:
    GRightArrow();
    ~GRightArrow() override;

    void draw(QPainter& painter, bool live) override;
    /// Rebuilds the seven corners of the arrow into `polygon`.
    void createArrow(QVector<QPoint>& polygon) const;

protected:
    explicit GRightArrow(GObjectType type);

    QVector<QPoint> m_arrow;
};
