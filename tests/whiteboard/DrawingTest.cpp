/*
 * Paints whiteboard objects onto small in-memory images and checks which pixels change, together
 * with the geometry the objects report. paint() calls an object's draw on a fresh canvas,
 * paintedArea() reduces the result to one rectangle, and shape() builds an object from two
 * corners, a pen width and a colour. Arrow outlines, stroke points, coordinate mappings and frame
 * hits are compared as exact numbers, so these expectations also fix how fractions are rounded.
 */
#include "whiteboard/GEllipse.h"
#include "whiteboard/GFRightArrow.h"
#include "whiteboard/GFilledRectangle.h"
#include "whiteboard/GFrame.h"
#include "whiteboard/GFreeHand.h"
#include "whiteboard/GLeftArrow.h"
#include "whiteboard/GLine.h"
#include "whiteboard/GPointer.h"
#include "whiteboard/GRectangle.h"
#include "whiteboard/GRightArrow.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace {

/// Paints the object onto a transparent 100 x 100 canvas, or onto `background` when given.
QImage paint(GObject& object, bool live, QColor background = Qt::transparent)
{
    QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(background);
    QPainter painter(&canvas);
    object.draw(painter, live);
    return canvas;
}

/// The rectangle of the pixels that differ from the canvas's corner pixel.
QRect paintedArea(const QImage& canvas)
{
    QRect area;
    // This corner must stay unpainted, so objects have to keep clear of (99, 99). If no pixel
    // differs, the result is a null QRect, for which isEmpty() is true.
    const QRgb blank = canvas.pixel(99, 99);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != blank)
                area |= QRect(x, y, 1, 1);
    return area;
}

template <typename Shape>
std::unique_ptr<GObject> shape(QPoint start, QPoint end, int penWidth = 1, QColor color = Qt::blue)
{
    auto object = std::make_unique<Shape>();
    object->setStartPoint(start);
    object->setEndPoint(end);
    object->setPenWidth(penWidth);
    object->setColor(color);
    return object;
}

} // namespace

TEST(WhiteboardDrawing, ShapesPaintInTheirBoxAndTheTransparentColourErases)
{
    struct Case {
        const char* what;
        std::unique_ptr<GObject> object;
    };
    Case cases[] = {
        {"line", shape<GLine>({10, 20}, {60, 40})},
        {"rectangle", shape<GRectangle>({10, 20}, {60, 40})},
        {"filled rectangle", shape<GFilledRectangle>({10, 20}, {60, 40})},
        {"ellipse", shape<GEllipse>({10, 20}, {60, 40})},
        {"right arrow", shape<GRightArrow>({10, 20}, {60, 40})},
        {"filled right arrow", shape<GFRightArrow>({10, 20}, {60, 40})},
    };
    for (Case& c : cases) {
        const QRect area = paintedArea(paint(*c.object, false));
        EXPECT_FALSE(area.isEmpty()) << c.what;
        EXPECT_TRUE(c.object->getEnclosingRect(true).contains(area)) << c.what;

        c.object->setColor(Qt::transparent);
        const QImage erased = paint(*c.object, false, Qt::red);
        EXPECT_EQ(paintedArea(erased), area) << c.what << ": erases where it would paint";
        // Counts pixels that are neither the red ground nor fully clear; a smoothed edge would
        // leave half-erased ones.
        int unclear = 0;
        for (int y = 0; y < erased.height(); ++y)
            for (int x = 0; x < erased.width(); ++x)
                unclear += erased.pixel(x, y) != qRgba(255, 0, 0, 255) && qAlpha(erased.pixel(x, y)) != 0;
        EXPECT_EQ(unclear, 0) << c.what;
    }
    const QImage filled = paint(*shape<GFilledRectangle>({10, 20}, {60, 40}), false);
    EXPECT_EQ(paintedArea(filled), QRect(QPoint(10, 20), QPoint(60, 40))) << "both corners are included";
}

TEST(WhiteboardDrawing, EllipsesNeedTwoPixelsAndShowCornerMarksOnlyLive)
{
    // One side spans just 1 pixel in each of these, 11 - 10, so nothing is drawn, live or not.
    EXPECT_TRUE(paintedArea(paint(*shape<GEllipse>({10, 10}, {11, 50}), false)).isEmpty());
    EXPECT_TRUE(paintedArea(paint(*shape<GEllipse>({10, 10}, {50, 11}), true)).isEmpty());

    const auto ellipse = shape<GEllipse>({0, 0}, {11, 7});
    const QRect area = paintedArea(paint(*ellipse, false));
    // This QRect covers x 0 to 10 and y 0 to 6, one pixel short of the end point each way.
    EXPECT_TRUE(QRect(0, 0, 11, 7).contains(area)) << "inscribed in 10 x 6";
    EXPECT_FALSE(area.contains(QPoint(11, 7)));

    const auto wide = shape<GEllipse>({20, 20}, {80, 60});
    const QImage live = paint(*wide, true);
    EXPECT_EQ(live.pixelColor(20, 20), QColor(Qt::black)) << "corner mark";
    EXPECT_EQ(paint(*wide, false).pixelColor(20, 20).alpha(), 0);

    const auto line = shape<GLine>({20, 20}, {80, 60});
    EXPECT_EQ(paint(*line, true), paint(*line, false));

    // The margin is 1 around a box 40 high but 11 around one 5 high: 20 - 1 = 19 here, 20 - 11 = 9
    // below.
    EXPECT_EQ(wide->getEnclosingRect(false), QRect(QPoint(19, 19), QPoint(81, 61)));
    EXPECT_EQ(shape<GEllipse>({20, 20}, {80, 25})->getEnclosingRect(false), QRect(QPoint(9, 9), QPoint(91, 36)));
}

TEST(WhiteboardDrawing, ArrowsFollowTheirProportions)
{
    QVector<QPoint> polygon;
    static_cast<GRightArrow&>(*shape<GRightArrow>({100, 50}, {220, 110})).createArrow(polygon);
    // The box is 120 x 60. The shaft runs from y 68 to 92, 18 in from each side, and the head
    // starts 50 before the tip, which lies halfway down at y 80. The left arrow mirrors this and
    // lists its tip first; createArrow must replace the points already in `polygon`.
    EXPECT_EQ(polygon, QVector<QPoint>({{100, 68}, {170, 68}, {170, 50}, {220, 80}, {170, 110}, {170, 92}, {100, 92}}));
    static_cast<GLeftArrow&>(*shape<GLeftArrow>({220, 110}, {100, 50})).createArrow(polygon);
    EXPECT_EQ(polygon, QVector<QPoint>({{100, 80}, {150, 50}, {150, 68}, {220, 68}, {220, 92}, {150, 92}, {150, 110}}));
}

TEST(WhiteboardDrawing, FreeHandStrokesKeepEveryPointAndAClickIsADot)
{
    GFreeHand stroke;
    stroke.setPenWidth(9);
    stroke.setColor(Qt::green);
    EXPECT_TRUE(paintedArea(paint(stroke, false)).isEmpty()) << "no points, nothing drawn";

    // setStartPoint empties the point list and each setEndPoint here adds a point, so a click
    // leaves exactly one.
    stroke.setStartPoint({50, 50});
    stroke.setEndPoint({50, 50});
    EXPECT_EQ(stroke.points().size(), 1);
    const QRect dot = paintedArea(paint(stroke, false));
    EXPECT_GE(dot.width(), 8);
    EXPECT_LE(dot.width(), 11);
    EXPECT_TRUE(dot.contains(QPoint(50, 50)));

    stroke.setEndPoint({60, 52});
    stroke.setEndPoint({70, 90});
    // The start has moved on to the previous end, so the two describe the latest segment only.
    // With pen width 9 the margin is 5: that segment's box begins at (55, 47), while `true` takes
    // in the first point (50, 50) and begins at (45, 45).
    EXPECT_EQ(stroke.startPoint(), QPoint(60, 52));
    EXPECT_EQ(stroke.endPoint(), QPoint(70, 90));
    EXPECT_EQ(stroke.getEnclosingRect(false), QRect(QPoint(55, 47), QPoint(75, 95)));
    EXPECT_EQ(stroke.getEnclosingRect(true), QRect(QPoint(45, 45), QPoint(75, 95)));

    stroke.setStartPoint({1, 1});
    EXPECT_TRUE(stroke.points().isEmpty()) << "a press restarts the stroke";
}

TEST(WhiteboardDrawing, CoordinateMappingsRoundUnzoomAndIgnoreNonsenseScales)
{
    const auto line = shape<GLine>({100, -3}, {7, 41});
    // At 75 percent 100 becomes 133, with the fraction dropped, and -3 becomes -4. The next call
    // works on that result, so the end's 41 turns into 54 and then 108.
    line->correctPresenterScale(75);
    EXPECT_EQ(line->startPoint(), QPoint(133, -4));
    line->correctPresenterScale(50);
    EXPECT_EQ(line->startPoint(), QPoint(266, -8));
    EXPECT_EQ(line->endPoint(), QPoint(18, 108));
    for (const int unscaled : {100, 0, -50}) {
        line->correctPresenterScale(unscaled);
        EXPECT_EQ(line->startPoint(), QPoint(266, -8)) << unscaled;
    }

    const auto stretched = shape<GLine>({10, 10}, {10, 10});
    // The offset comes off before scaling: x is 10 * 0.25 = 2.5 and y is (10 - 2) * 0.45 = 3.6,
    // giving (3, 4) rounded and (2, 3) truncated.
    stretched->stretchCoords(0.25, 0.45, 0, 2);
    EXPECT_EQ(stretched->startPoint(), QPoint(3, 4)) << "the start rounds";
    EXPECT_EQ(stretched->endPoint(), QPoint(2, 3)) << "the end truncates";
    stretched->stretchCoords(0.0, -1.0, 1, 1);
    EXPECT_EQ(stretched->startPoint(), QPoint(2, 3)) << "a factor that is not positive is unscaled";

    GFreeHand stroke;
    stroke.setStartPoint({10, 10});
    stroke.setEndPoint({10, 10});
    stroke.setEndPoint({21, 31});
    // The second point goes from (21, 31) to (11, 16) by rounding, then to (111, 216), and doubles
    // to (222, 432).
    stroke.stretchCoords(0.5, 0.5, 0, 0);
    stroke.offsetCoords({100, 200});
    stroke.correctPresenterScale(50);
    EXPECT_EQ(stroke.points(), QVector<QPoint>({{210, 410}, {222, 432}}));
    EXPECT_EQ(stroke.startPoint(), QPoint(10, 10)) << "only the point list moves";

    GPointer pointer;
    pointer.setStartPoint({10, 20});
    pointer.setEndPoint({30, 40});
    // Only the pointer's start is mapped; its end keeps its value.
    pointer.correctPresenterScale(50);
    EXPECT_EQ(pointer.startPoint(), QPoint(20, 40));
    EXPECT_EQ(pointer.endPoint(), QPoint(30, 40));
}

TEST(WhiteboardDrawing, FrameHandlesAreHitWithinTwoPixels)
{
    GFrame frame;
    frame.setStartPoint({100, 100});
    frame.setEndPoint({300, 150});
    // ww = (200 + 10) / 2 - 2 = 103, hh = (50 + 10) / 2 - 2 = 28.
    struct Case {
        QPoint point;
        int handle;
    };
    // Handles are numbered row by row from the top left, leaving out the centre. Handle 0 sits at
    // (97, 97): 95 and 99 still hit, 94 and 100 miss.
    const Case cases[] = {
        {{97, 97}, 0},  {{200, 97}, 1},  {{304, 97}, 2},   {{97, 125}, 3},  {{304, 125}, 4},
        {{97, 154}, 5}, {{200, 154}, 6}, {{304, 154}, 7},  {{99, 99}, 0},   {{95, 95}, 0},
        {{94, 97}, -1}, {{97, 100}, -1}, {{200, 125}, -1}, {{150, 97}, -1},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a miss has to write -1 itself.
        int handle = 99;
        const GFrame::Hit hit = frame.positionOverRect(c.point, handle);
        EXPECT_EQ(handle, c.handle) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(hit, c.handle < 0 ? GFrame::Hit::Frame : GFrame::Hit::Handle);
    }
    frame.setStartPoint({20, 20});
    frame.setEndPoint({60, 50});
    const QImage near = paint(frame, false, Qt::white);
    EXPECT_EQ(near.pixelColor(15, 15), QColor(Qt::black)) << "top-left handle";
    EXPECT_EQ(paintedArea(near), QRect(QPoint(15, 15), QPoint(65, 55)));
}
