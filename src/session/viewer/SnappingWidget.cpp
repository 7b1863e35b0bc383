/*
 * Moves a window with the pointer and makes its edges jump onto nearby lines that the whole
 * process shares. A left press records the frame and the pointer's place in it; each move then
 * builds the frame afresh from the pointer and shifts it onto an axis before the widget moves.
 * OnSnapEnterSizeMove must therefore run before OnSnapMoving. One record holds the axes, the
 * margin and the current hold, so there is room for one drag at a time.
 */
#include "session/viewer/SnappingWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct SnapState {
    std::vector<int> verticalAxes;
    std::vector<int> horizontalAxes;
    int margin = SnappingWidget::kDefaultSnapMargin;
    QRect startFrame;
    QPoint holdOffset;
};

SnapState& state()
{
    static SnapState snapState;
    return snapState;
}

void addAxis(std::vector<int>& axes, int value)
{
    if (std::find(axes.begin(), axes.end(), value) == axes.end())
        axes.push_back(value);
}

/// How far to shift an edge pair so that one of them lies on the first axis within the margin.
std::optional<int> snapShift(const std::vector<int>& axes, int first, int last, int margin)
{
    // Axes are tried in the order they were added, and the first hit wins even if a later one is
    // nearer. With margin 10 and axes 0 and 1920, the edges 1513 and 1913 give a shift of 7; a
    // distance of exactly 10 does not snap.
    for (const int axis : axes) {
        if (std::abs(first - axis) < margin)
            return axis - first;
        if (std::abs(last - axis) < margin)
            return axis - last;
    }
    return std::nullopt;
}

} // namespace

SnappingWidget::SnappingWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

SnappingWidget::~SnappingWidget() = default;

void SnappingWidget::addDefaultScreenAxes()
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        addVerticalAxis(area.left());
        addVerticalAxis(area.right() + 1);
        addHorizontalAxis(area.top());
        addHorizontalAxis(area.bottom() + 1);
    }
}

void SnappingWidget::addVerticalAxis(int x)
{
    addAxis(state().verticalAxes, x);
}

void SnappingWidget::addHorizontalAxis(int y)
{
    addAxis(state().horizontalAxes, y);
}

void SnappingWidget::clearAxes()
{
    state().verticalAxes.clear();
    state().horizontalAxes.clear();
}

void SnappingWidget::setSnapMargin(int margin)
{
    state().margin = margin;
}

int SnappingWidget::snapMargin()
{
    return state().margin;
}

void SnappingWidget::OnSnapEnterSizeMove(QWidget* widget, const QPoint& globalPos)
{
    if (!widget)
        return;
    state().startFrame = widget->frameGeometry();
    state().holdOffset = globalPos - state().startFrame.topLeft();
}

void SnappingWidget::OnSnapMoving(QRect& rect, const QPoint& globalPos)
{
    const SnapState& snap = state();
    // Placed from the pointer, not from the last snapped spot, so a snapped window comes loose
    // once the pointer has gone far enough. Held at (30, 10), a pointer at (205, 300) puts the
    // corner at (175, 290).
    rect.moveTopLeft(globalPos - snap.holdOffset);
    // Edges as the lines they lie on: the right edge of a rectangle is the line after its last column.
    if (const auto shift = snapShift(snap.verticalAxes, rect.left(), rect.right() + 1, snap.margin))
        rect.translate(*shift, 0);
    if (const auto shift = snapShift(snap.horizontalAxes, rect.top(), rect.bottom() + 1, snap.margin))
        rect.translate(0, *shift);
}

void SnappingWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isWindow())
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    OnSnapEnterSizeMove(this, event->globalPosition().toPoint());
}

void SnappingWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    QRect frame = frameGeometry();
    OnSnapMoving(frame, event->globalPosition().toPoint());
    // For a window, move() places the corner of the frame, so the rectangle has to come from
    // frameGeometry, not geometry.
    move(frame.topLeft());
}

void SnappingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
