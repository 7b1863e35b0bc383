/*
 * Drives window snapping through static calls with made-up pointer positions instead of a real
 * mouse drag. The axes are static state shared between the tests, so each test clears them first
 * and last. In between it registers axes, sets the margin, begins a drag at a press point, and
 * lets the move call rewrite a rectangle in place.
 */
#include "session/viewer/SnappingWidget.h"

#include <QGuiApplication>
#include <QScreen>

#include <gmock/gmock.h>

namespace {

TEST(SnappingWidgetTest, SnapsTheNearestEdgesOntoTheAxes)
{
    SnappingWidget::clearAxes();
    SnappingWidget::addVerticalAxis(0);
    SnappingWidget::addVerticalAxis(1920);
    // A repeated axis must not change where the window lands.
    SnappingWidget::addVerticalAxis(1920);
    SnappingWidget::addHorizontalAxis(0);
    SnappingWidget::addHorizontalAxis(1050);
    SnappingWidget::setSnapMargin(10);

    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    // The grab point stays 20 right of and 10 below the corner, so pointer (125, 115) puts the
    // corner at (105, 105).
    const QPoint press = window.frameGeometry().topLeft() + QPoint(20, 10);
    SnappingWidget::OnSnapEnterSizeMove(&window, press);
    const QRect frame = window.frameGeometry();

    struct Move {
        QPoint pointer;
        QPoint topLeft;
    };
    const Move moves[] = {
        {{125, 115}, {105, 105}},                   // nowhere near an axis: follows the pointer
        {{27, 19}, {0, 0}},                         // left and top edges within 9 pixels: onto the axes
        {{1631, 500}, {1920 - frame.width(), 490}}, // the right edge 9 pixels before the screen's edge
        {{1630, 500}, {1610, 490}},                 // 10 pixels away is not close enough
        {{500, 1050 - frame.height() + 18}, {480, 1050 - frame.height()}},
    };
    for (const Move& move : moves) {
        // Starting from the original frame keeps the moves independent of each other.
        QRect rect = frame;
        SnappingWidget::OnSnapMoving(rect, move.pointer);
        EXPECT_EQ(rect.topLeft(), move.topLeft) << move.pointer.x() << "," << move.pointer.y();
        EXPECT_EQ(rect.size(), frame.size());
    }
    SnappingWidget::OnSnapEnterSizeMove(nullptr, {0, 0});
    SnappingWidget::clearAxes();
}

TEST(SnappingWidgetTest, TheScreensEdgesAreTheDefaultAxes)
{
    SnappingWidget::clearAxes();
    SnappingWidget::addDefaultScreenAxes();
    SnappingWidget::addDefaultScreenAxes();
    SnappingWidget::setSnapMargin(SnappingWidget::kDefaultSnapMargin);
    SnappingWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(200, 200, 100, 100);
    SnappingWidget::OnSnapEnterSizeMove(&window, window.frameGeometry().topLeft());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect rect = window.frameGeometry();
    // The press was on the corner itself, so the right edge lands 6 pixels short of the area's
    // edge and the top 4 below it. QRect::right() is the last pixel inside, hence the + 1.
    SnappingWidget::OnSnapMoving(rect, QPoint(area.right() + 1 - 100 - 6, area.top() + 4));
    EXPECT_EQ(rect.topLeft(), QPoint(area.right() + 1 - 100, area.top()));
    SnappingWidget::clearAxes();
}

} // namespace
