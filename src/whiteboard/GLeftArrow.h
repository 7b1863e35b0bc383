#pragma once

#include "whiteboard/GObject.h"

#include <QVector>

/// The outline of an arrow pointing left, filling the box of the two points: a shaft of two fifths of the height
/// and a head of about five twelfths of the width.
class GLeftArrow : public GObject {
public:
    GLeftArrow();
    ~GLeftArrow() override;

    void draw(QPainter& painter, bool live) override;
    /// Rebuilds the seven corners of the arrow into `polygon`.
    void createArrow(QVector<QPoint>& polygon) const;

protected:
    explicit GLeftArrow(GObjectType type);

    QVector<QPoint> m_arrow;
};
