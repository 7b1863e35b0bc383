#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

/// A floating window that the user drags by its body and that snaps to the edges of the screens: when, while it
/// moves, one of its edges comes closer than the snap margin to a snap axis, that edge jumps onto the axis.
///
/// The axes and the margin are process-wide, so every snapping window snaps to the same lines; the static operations
/// let a window that moves itself some other way snap by the same rule. GUI thread only.
class SnappingWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultSnapMargin = 10;

    explicit SnappingWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SnappingWidget() override;

    /// Adds the left and right edges (vertical axes) and the top and bottom edges (horizontal axes) of every screen's
    /// available area, each line once.
    static void addDefaultScreenAxes();
    /// The x of a vertical line and the y of a horizontal one to snap to.
    static void addVerticalAxis(int x);
    static void addHorizontalAxis(int y);
    static void clearAxes();
    static void setSnapMargin(int margin);
    static int snapMargin();

    /// A move begins: remembers the widget's frame and where in it the pointer holds it. Nothing for a null widget.
    static void OnSnapEnterSizeMove(QWidget* widget, const QPoint& globalPos);
    /// The pointer moved to `globalPos`: places `rect` so that the pointer keeps its hold, then snaps its left or
    /// right edge to the first vertical axis within the margin, and its top or bottom edge likewise.
    static void OnSnapMoving(QRect& rect, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};
