#include "support/Wait.h"
#include "whiteboard/AnnotationTool.h"
#include "whiteboard/Distance.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <cmath>

namespace {

void press(AnnotationTool& tool, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(&tool.window(), &event);
}

void moveTo(AnnotationTool& tool, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tool.window(), &event);
}

bool marked(const AnnotationTool& tool, QPoint at)
{
    const QImage image = tool.getImage().image;
    return image.rect().contains(at) && qAlpha(image.pixel(at)) > 0;
}

} // namespace

TEST(Highlighter, SegmentSumsHoldOnALongStrokeOverALargeDesktop)
{
    const struct {
        QPoint origin;
        QPoint first;
        QPoint step;
        QPoint end;
        double expected;
    } cases[] = {
        // Points on the line: no distance, even where 32-bit sums of squares would long have overflowed.
        {{0, 0}, {7, 3}, {7, 3}, {7000, 3000}, 0.0},
        {{30000, 20000}, {29995, 20000}, {-5, 0}, {25000, 20000}, 0.0},
        // Every point but the origin 4 pixels off the line through the origin and the end.
        {{0, 0}, {8, 4}, {8, 0}, {8000, 0}, 4.0},
    };
    for (const auto& test : cases) {
        Distance fit;
        fit.reset(test.origin);
        for (int i = 0; i < 1000; ++i)
            fit.add(test.first + i * test.step);
        EXPECT_NEAR(fit.rms(test.end), test.expected, 0.01) << test.end.x() << "," << test.end.y();
    }
    Distance fit;
    fit.reset({10, 10});
    EXPECT_FALSE(std::isfinite(fit.rms({10, 10}))) << "back at the origin";
    EXPECT_EQ(Distance().rms({5, 5}), 0.0);
}

TEST(Highlighter, StrokesStraightenAndTheWindowLetsClicksThroughWhenPassive)
{
    AnnotationTool tool;
    QSignalSpy modes(&tool, &AnnotationTool::drawingModeStateChanged);
    press(tool, {100, 100});
    EXPECT_FALSE(marked(tool, QPoint(100, 100) + QPoint(tool.penSize() / 2, tool.penSize() / 2)))
        << "nothing is drawn outside drawing mode";

    tool.activateDrawingMode();
    ASSERT_TRUE(tool.isDrawingMode());
    const int half = tool.penSize() / 2;
    press(tool, {100, 100});
    EXPECT_TRUE(marked(tool, QPoint(100 + half, 100 + half))) << "a press leaves a dot under the marker's middle";
    EXPECT_FALSE(marked(tool, QPoint(100 - half, 100 - half)));

    // A shaky but straight path gives one straight line from the press point.
    for (int x = 110; x <= 400; x += 10)
        moveTo(tool, {x, 100 + (x / 10) % 2});
    EXPECT_TRUE(marked(tool, QPoint(250 + half, 100 + half)));
    // A turn starts a new segment at the last point.
    for (int y = 110; y <= 300; y += 10)
        moveTo(tool, {400, y});
    EXPECT_TRUE(marked(tool, QPoint(400 + half, 200 + half)));
    EXPECT_FALSE(marked(tool, QPoint(250 + half, 200 + half))) << "the corner is not cut";

    // Right click leaves drawing mode; the strokes stay, and presses draw nothing.
    press(tool, {600, 600}, Qt::RightButton);
    EXPECT_FALSE(tool.isDrawingMode());
    EXPECT_TRUE(marked(tool, QPoint(250 + half, 100 + half)));
    press(tool, {600, 600});
    EXPECT_FALSE(marked(tool, QPoint(600 + half, 600 + half)));
    tool.activateDrawingMode();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&tool.window(), &escape);
    EXPECT_FALSE(tool.isDrawingMode());
    EXPECT_EQ(modes.count(), 4);
    EXPECT_EQ(modes.last().at(0).toBool(), false);
}

TEST(Highlighter, StrokesHoldThenFadeAndDrawingBringsThemBack)
{
    // A quicker pace than the real 4 s and 66 ms, with the same steps.
    AnnotationTool tool({400, 5});
    QSignalSpy changes(&tool, &AnnotationTool::imageChanged);
    EXPECT_TRUE(tool.getImage().isNull()) << "no desktop-sized picture before the first stroke";
    tool.activateDrawingMode();
    press(tool, {100, 100});
    moveTo(tool, {300, 100});
    const QPoint onStroke(200 + tool.penSize() / 2, 100 + tool.penSize() / 2);
    EXPECT_DOUBLE_EQ(tool.opacity(), AnnotationTool::kOpacity);

    ASSERT_TRUE(test::waitUntil([&] { return tool.opacity() < AnnotationTool::kOpacity; }));
    EXPECT_TRUE(marked(tool, onStroke)) << "a fading stroke is still there";
    moveTo(tool, {310, 100});
    EXPECT_DOUBLE_EQ(tool.opacity(), AnnotationTool::kOpacity) << "drawing during the fade restores the strokes";

    // Each tick takes 1/75: 31 of them fade the picture out, the 32nd wipes it, and it starts over at full strength.
    const int before = changes.count();
    ASSERT_TRUE(test::waitUntil([&] { return !marked(tool, onStroke); }));
    EXPECT_EQ(changes.count() - before, 32);
    EXPECT_DOUBLE_EQ(tool.opacity(), AnnotationTool::kOpacity);
    EXPECT_GE(tool.getImage().opacity, 0.0);
    // Nothing is left for the viewers' frames to blend in.
    EXPECT_TRUE(tool.getImage().isNull());
}

TEST(Highlighter, TheProgramsOwnWindowsStayUsableWhileItDraws)
{
    AnnotationTool tool;
    QWidget mainWindow;
    mainWindow.setGeometry(200, 150, 300, 400);
    mainWindow.show();
    const QPoint origin = tool.window().geometry().topLeft();
    const QPoint inside = mainWindow.frameGeometry().center() - origin;
    const QPoint outside = QPoint(mainWindow.frameGeometry().right() + 50, 300) - origin;

    tool.activateDrawingMode();
    EXPECT_FALSE(tool.window().catchingRegion().contains(inside)) << "a click on the main window reaches it";
    EXPECT_TRUE(tool.window().catchingRegion().contains(outside));

    // A window that opens while drawing, such as a list's pop-up, is left out too; once closed it is drawn over.
    QWidget popup(nullptr, Qt::Popup);
    popup.setGeometry(900, 500, 120, 80);
    popup.show();
    const QPoint onPopup = popup.frameGeometry().center() - origin;
    EXPECT_FALSE(tool.window().catchingRegion().contains(onPopup));
    popup.hide();
    mainWindow.hide();
    EXPECT_TRUE(tool.window().catchingRegion().contains(onPopup));
    EXPECT_TRUE(tool.window().catchingRegion().contains(inside));
}
