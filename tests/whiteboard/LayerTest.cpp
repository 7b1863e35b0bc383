/*
 * Drives LayeredWindow with synthetic input and raw records against a FakeHost, which keeps what
 * the layer shares and sends. On the presenter's side a viewer's bytes are painted into the main
 * image and handed to the host as the shared picture; on the viewer's side a finished stroke
 * leaves as one record and the layer stays empty. The laser pointer is an exchange: a viewer's
 * next position waits for the presenter's empty answer. The last fixture adds a shown viewer
 * window and looks for a mark by grabbing the screen.
 */
#include "session/viewer/ScreenStream.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "session/viewer/ViewerDoubles.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"
#include "ui/shell/DPI.h"
#include "whiteboard/FakeWhiteboardHost.h"
#include "whiteboard/GFreeHand.h"
#include "whiteboard/GLine.h"
#include "whiteboard/GObjectType.h"
#include "whiteboard/GPointer.h"
#include "whiteboard/LayeredWindow.h"
#include "whiteboard/WhiteboardRecord.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace {

using namespace session::communicator::channel::modules;
using test::FakeHost;
using test::Sent;

// QByteArray copies the data here, so the result outlives the local ByteArray. The same bytes are
// fed to a presenter layer and compared with what a viewer layer sent.
QByteArray recordOf(const GObject& object)
{
    ByteArray bytes;
    object.serialize(bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.items()), bytes.count());
}

QByteArray lineRecord(QPoint from, QPoint to, QColor color = Qt::blue)
{
    GLine line;
    line.setStartPoint(from);
    line.setEndPoint(to);
    line.setPenWidth(3);
    line.setColor(color);
    return recordOf(line);
}

// namedSender is the id written inside the record; it may differ from the participant who delivers
// it, and the presenter tests use that difference.
QByteArray pointerRecord(QPoint at, int namedSender)
{
    GPointer pointer;
    pointer.setStartPoint(at);
    pointer.setSenderId(namedSender);
    return recordOf(pointer);
}

// Writes each value as four bytes, highest first: 13 becomes 00 00 00 0D, and -1 becomes four FF
// bytes. This allows records with values that no drawing object would produce.
QByteArray int32s(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

// Qt reports the changed button and the held buttons separately. A move changes none, so it names
// its button in the held set alone, and a release has already left that set.
void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // sendEvent runs the handler before it returns, so the tests can examine the layer on the next
    // line. It also skips the window system's own choice of the target window.
    QCoreApplication::sendEvent(&widget, &event);
}

// Needs at least one point, since the first is read unconditionally. The release repeats the last
// point: three points give a press, two moves and a release on the third.
void stroke(QWidget& widget, std::initializer_list<QPoint> points)
{
    auto it = points.begin();
    mouse(widget, QEvent::MouseButtonPress, *it);
    for (++it; it != points.end(); ++it)
        mouse(widget, QEvent::MouseMove, *it);
    mouse(widget, QEvent::MouseButtonRelease, *std::prev(points.end()));
}

void escape(QWidget& widget)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The slightest alpha counts, so antialiased edges do too. The position must lie inside the image,
// because QImage defines no pixel outside it.
bool painted(const QImage& image, QPoint at)
{
    return qAlpha(image.pixel(at)) != 0;
}

int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

class PresenterLayer : public testing::Test {
protected:
    PresenterLayer()
        : layer(true, host, Qt::red)
    {
        layer.setUsedTool(static_cast<int>(GObjectType::FreeHand));
    }

    // An answer to a pointer record has no content, so the empty body is part of the match. The
    // count covers the whole test so far.
    int answersTo(int participant) const
    {
        return static_cast<int>(std::count_if(host.sent.begin(), host.sent.end(), [&](const Sent& sent) {
            return sent.type == MM_WHITEBOARD_POINTER_NEW && sent.to == participant && sent.bytes.isEmpty();
        }));
    }

    // Has to stay declared before layer, which is built on it: members are destroyed in reverse
    // order, so the host outlives the layer.
    FakeHost host;
    LayeredWindow layer;
};

} // namespace

// At zoom 50 a viewer's point is multiplied by 100 / 50 = 2 and then moved by the offset: (10, 20)
// becomes (100 + 20, 40 + 40) = (120, 80), and the far end (200, 20) becomes (500, 80).
TEST_F(PresenterLayer, AViewersObjectLandsUnzoomedAtTheSharedAreaAndIsShared)
{
    host.zoom = 50;
    host.offset = QPoint(100, 40);
    layer.onViewerGObjectReceived(5, lineRecord({10, 20}, {200, 20}));
    EXPECT_TRUE(painted(layer.mainImage(), QPoint(100 + 2 * 10, 40 + 2 * 20)));
    EXPECT_TRUE(painted(layer.mainImage(), QPoint(100 + 2 * 200, 40 + 2 * 20)));
    EXPECT_FALSE(painted(layer.mainImage(), QPoint(10, 20)));
    EXPECT_EQ(host.shared, layer.mainImage());

    // An eraser stroke from a viewer arrives as a transparent free-hand stroke and clears what it crosses.
    GFreeHand eraser;
    eraser.setColor(Qt::transparent);
    eraser.setPenWidth(11);
    // Start and end coincide, so the stroke is a dot that lands at (300, 80). The line's start at
    // (120, 80) is 180 pixels away and must survive, so clearing the whole image would not pass.
    eraser.setStartPoint({100, 20});
    eraser.setEndPoint({100, 20});
    layer.onViewerGObjectReceived(5, recordOf(eraser));
    EXPECT_FALSE(painted(layer.mainImage(), QPoint(100 + 200, 40 + 40)));
    EXPECT_TRUE(painted(layer.mainImage(), QPoint(100 + 20, 40 + 40)));
}

// The cases share one layer and host with no reset in between, so a record that leaves a mark also
// fails the checks after it; the first failure names the culprit.
TEST_F(PresenterLayer, MalformedAndUnknownRecordsChangeNothing)
{
    const QByteArray line = lineRecord({10, 20}, {200, 20});
    // The records fail by a wrong length, by a count or size the bytes cannot back, by a value out
    // of range or by an id that is not accepted from a viewer. 65536 * 65536 is 2 to the 32nd,
    // which no longer fits in 32 bits. Id 12 is refused although the eraser is a tool, because its
    // strokes travel as free-hand records. Id 13 is complete on its own, so four more bytes are
    // too many.
    const struct {
        const char* what;
        QByteArray record;
    } cases[] = {
        {"empty", {}},
        {"shorter than a type id", int32s({1}).left(3)},
        {"a line cut short", line.left(line.size() - 1)},
        {"a line with a byte too many", line + '\0'},
        {"a stroke claiming more points than it carries", int32s({2, 1000000, 5, 5, 3, 255, 0, 0, 255})},
        {"a stroke with a negative count", int32s({2, -1, 3, 255, 0, 0, 255})},
        {"a text whose size overflows", int32s({15, 0, 0, 65536, 65536, 255, 0, 0, 255})},
        {"a colour component out of range", int32s({1, 0, 0, 50, 50, 3, 256, 0, 0, 255})},
        {"a monstrous pen", int32s({1, 0, 0, 50, 50, 1 << 30, 255, 0, 0, 255})},
        {"coordinates far off the desktop", int32s({1, 0, 0, 1 << 30, 50, 3, 255, 0, 0, 255})},
        {"the eraser tool's id", int32s({12, 0, 0, 50, 50, 3, 255, 0, 0, 255})},
        {"the presenter's own text id", int32s({14, 0, 0, 50, 50, 3, 255, 0, 0, 255})},
        {"type 0", int32s({0, 0, 0, 50, 50, 3, 255, 0, 0, 255})},
        {"type 17", int32s({17, 0, 0, 50, 50, 3, 255, 0, 0, 255})},
        {"an erase all with a tail", int32s({13, 0})},
        {"a pointer cut short", pointerRecord({5, 5}, 5).left(12)},
    };
    for (const auto& test : cases) {
        layer.onViewerGObjectReceived(5, test.record);
        EXPECT_EQ(paintedPixels(layer.mainImage()), 0) << test.what;
        EXPECT_EQ(host.sharedCount, 0) << test.what;
        EXPECT_TRUE(host.sent.empty()) << test.what;
    }
}

TEST_F(PresenterLayer, EachPointerRecordIsAnsweredToItsRealSenderAndThePointerGoesWithIt)
{
    layer.onViewerGObjectReceived(5, lineRecord({10, 20}, {200, 20}));
    // QImage copies share pixels until one is painted on, so this stays the drawing as it is now,
    // without a pointer.
    const QImage drawing = layer.mainImage();

    // The id written in the record is not the one answered.
    layer.onViewerGObjectReceived(5, pointerRecord({300, 300}, 42));
    EXPECT_EQ(answersTo(5), 1);
    EXPECT_EQ(answersTo(42), 0);
    // The pointer is laid over the shared picture and kept out of the main image, which lets a
    // later release bring the bare drawing back exactly.
    EXPECT_NE(host.shared, drawing) << "the shared picture shows the pointer";
    EXPECT_TRUE(painted(host.shared, QPoint(300, 300)));
    layer.onViewerGObjectReceived(5, pointerRecord({310, 300}, 5));
    EXPECT_EQ(answersTo(5), 2);

    // Another viewer's release does not take this viewer's pointer away; its own does, and is not answered.
    layer.onViewerGObjectReceived(
        6, recordOf(*WhiteboardRecord::read(WhiteboardRecord::removePointer().items(), 16, false)));
    // A release is matched by the participant who delivered it: the one from 6 leaves the pointer
    // that 5 last placed at (310, 300).
    EXPECT_TRUE(painted(host.shared, QPoint(310, 300)));
    const ByteArray release = WhiteboardRecord::removePointer();
    layer.onViewerGObjectReceived(5, QByteArray(reinterpret_cast<const char*>(release.items()), release.count()));
    EXPECT_EQ(host.shared, drawing);
    EXPECT_EQ(answersTo(5), 2);

    // A viewer who leaves while pointing takes the pointer along; new strokes show again.
    layer.onViewerGObjectReceived(5, pointerRecord({300, 300}, 5));
    // No release record comes from a viewer who drops out, so this call has to take the pointer
    // off and share the picture again.
    layer.onViewerGone(5);
    EXPECT_EQ(host.shared, layer.mainImage());
    layer.onViewerGObjectReceived(6, lineRecord({10, 100}, {200, 100}));
    EXPECT_TRUE(painted(host.shared, QPoint(100, 100)));

    // Erase all clears the drawing and any pointer, and withdraws the picture.
    layer.onViewerGObjectReceived(5, pointerRecord({300, 300}, 5));
    layer.onViewerGObjectReceived(6, int32s({13}));
    EXPECT_TRUE(host.shared.isNull());
    EXPECT_EQ(paintedPixels(layer.sharedImage()), 0);
}

TEST_F(PresenterLayer, EachToolShowsItsOwnCursorPicture)
{
    const double scale = tools::DPI::getWScaleFactorDPI();
    // The cast truncates, and so do the hot spot's integer divisions: at scale 1.5 a side is 45
    // pixels and the eraser's hot spot is (9 * 45 / 30, 19 * 45 / 30) = (13, 28).
    const int side = static_cast<int>(30 * scale);
    struct Case {
        GObjectType tool;
        QPoint hotSpot;
    };
    // Line has to come first, because the later pictures are compared with its picture. An empty
    // hot spot means (0, 0), the top-left corner.
    const Case cases[] = {
        {GObjectType::Line, {}},
        {GObjectType::FreeHand, {}},
        {GObjectType::Rectangle, {}},
        {GObjectType::FilledRectangle, {}},
        {GObjectType::Ellipse, {}},
        {GObjectType::FilledEllipse, {}},
        {GObjectType::RightArrow, {}},
        {GObjectType::LeftArrow, {}},
        {GObjectType::FilledRightArrow, {}},
        {GObjectType::FilledLeftArrow, {}},
        {GObjectType::Eraser, QPoint(9 * side / 30, 19 * side / 30)},
        {GObjectType::Text, {}},
    };
    QImage line;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        layer.setUsedTool(static_cast<int>(c.tool));
        const QCursor cursor = layer.cursor();
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QImage picture = cursor.pixmap().toImage();
        EXPECT_EQ(picture.size(), QSize(side, side));
        EXPECT_GT(paintedPixels(picture), side) << "the picture is drawn, not empty";
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
        if (c.tool == GObjectType::Line)
            line = picture;
        if (c.tool == GObjectType::Rectangle) {
            EXPECT_EQ(picture, line) << "the rectangle borrows the line's picture";
        } else if (c.tool != GObjectType::Line) {
            EXPECT_NE(picture, line);
        }
    }

    // The laser pointer points with the middle of its dot.
    layer.setUsedTool(static_cast<int>(GObjectType::Pointer));
    const QCursor pointer = layer.cursor();
    ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
    const QSize dot = pointer.pixmap().size();
    EXPECT_EQ(pointer.hotSpot(), QPoint(dot.width() / 2 + 1, dot.height() / 2 + 1));
}

TEST_F(PresenterLayer, StrokesAreSharedOnReleaseAndEscapeCancelsOnlyTheStrokeInProgress)
{
    stroke(layer, {{50, 50}, {80, 60}, {120, 90}});
    EXPECT_EQ(host.sharedCount, 1);
    EXPECT_TRUE(painted(host.shared, QPoint(80, 60)));

    mouse(layer, QEvent::MouseButtonPress, {300, 300});
    mouse(layer, QEvent::MouseMove, {340, 300});
    escape(layer);
    EXPECT_FALSE(layer.isDrawing());
    // The button still comes up after Esc, so the layer has to ignore a release that no longer
    // belongs to a stroke.
    mouse(layer, QEvent::MouseButtonRelease, {340, 300});
    EXPECT_EQ(host.sharedCount, 1) << "the cancelled stroke is not shared";
    EXPECT_FALSE(painted(layer.mainImage(), QPoint(320, 300)));
    EXPECT_EQ(layer.usedToolId(), static_cast<int>(GObjectType::FreeHand));
    EXPECT_TRUE(layer.isCatchingInput());

    // Without a stroke, Esc lets the mouse through and presses draw nothing, while the drawing stays.
    escape(layer);
    EXPECT_FALSE(layer.isCatchingInput());
    // These events go straight to the layer, so it must ignore them itself and cannot lean on the
    // window system to pass them by. (425, 425) is the middle of the stroke.
    stroke(layer, {{400, 400}, {450, 450}});
    EXPECT_FALSE(painted(layer.mainImage(), QPoint(425, 425)));
    EXPECT_TRUE(painted(layer.mainImage(), QPoint(80, 60)));

    // Erase all is an action: the tool stays.
    layer.setUsedTool(static_cast<int>(GObjectType::Line));
    layer.setUsedTool(static_cast<int>(GObjectType::EraseAll));
    EXPECT_EQ(layer.usedToolId(), static_cast<int>(GObjectType::Line));
    EXPECT_TRUE(host.shared.isNull());
    EXPECT_EQ(paintedPixels(layer.mainImage()), 0);
}

TEST_F(PresenterLayer, AnOpenTextBoxIsKeptThroughToolColourAndEscape)
{
    layer.setUsedTool(static_cast<int>(GObjectType::Text));
    stroke(layer, {{100, 100}, {400, 200}});
    // With the text tool the drag spans the box, and the release leaves it open for typing, so
    // isDrawing stays true.
    ASSERT_TRUE(layer.isDrawing()) << "the box is open";
    auto* editor = layer.findChild<QTextEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setPlainText(QStringLiteral("Typed before the colour changed"));

    // A new colour paints the box before the tool's object is made again.
    layer.onColorChanged(Qt::darkGreen);
    // Nothing was painted earlier in this test, so these pixels come from the box. Replacing the
    // object before painting it would lose the typed text.
    EXPECT_GT(paintedPixels(layer.mainImage()), 0);
    EXPECT_FALSE(layer.isDrawing());

    // A box, then the laser pointer, then Esc and moves: nothing draws with a vanished object.
    layer.setUsedTool(static_cast<int>(GObjectType::Text));
    stroke(layer, {{100, 300}, {400, 400}});
    layer.setUsedTool(static_cast<int>(GObjectType::Pointer));
    EXPECT_FALSE(layer.isDrawing());
    stroke(layer, {{10, 10}, {20, 20}});
    escape(layer);
    EXPECT_EQ(layer.usedToolId(), 0);
    // Without a tool, a new colour or pen width waits for the next tool: nothing draws, and the tool stays none.
    QSignalSpy reported(&layer, &LayeredWindow::usedTool);
    // This local hides the helper function of the same name until the end of the test, so further
    // checks here go through paintedPixels.
    const int painted = paintedPixels(layer.mainImage());
    layer.onColorChanged(Qt::blue);
    layer.onPenWidthChanged(6);
    EXPECT_EQ(layer.usedToolId(), 0);
    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(reported.at(0).at(0).toInt(), 0);
    EXPECT_EQ(reported.at(1).at(0).toInt(), 0);
    stroke(layer, {{30, 30}, {300, 300}});
    EXPECT_EQ(paintedPixels(layer.mainImage()), painted);

    // After a committed box, Esc in the middle of a pen stroke cancels that stroke and leaves nothing drawing.
    layer.setUsedTool(static_cast<int>(GObjectType::Text));
    stroke(layer, {{500, 100}, {700, 200}});
    mouse(layer, QEvent::MouseButtonPress, {900, 700});
    mouse(layer, QEvent::MouseButtonRelease, {900, 700});
    layer.setUsedTool(static_cast<int>(GObjectType::FreeHand));
    // Taken after the box was committed and the tool changed, so a later difference can come only
    // from the cancelled stroke.
    const int before = paintedPixels(layer.mainImage());
    mouse(layer, QEvent::MouseButtonPress, {600, 600});
    mouse(layer, QEvent::MouseMove, {650, 650});
    escape(layer);
    EXPECT_FALSE(layer.isDrawing());
    mouse(layer, QEvent::MouseMove, {660, 660});
    mouse(layer, QEvent::MouseButtonRelease, {660, 660});
    // On a visible widget repaint draws at once instead of waiting for the event loop, so a
    // leftover object would be used here, inside the test.
    layer.repaint();
    EXPECT_EQ(paintedPixels(layer.mainImage()), before);
    EXPECT_EQ(layer.usedToolId(), static_cast<int>(GObjectType::FreeHand));
}

TEST_F(PresenterLayer, ATextBoxEdgeDraggedPastTheOppositeEdgeWaitsThereForTheMouse)
{
    layer.setUsedTool(static_cast<int>(GObjectType::Text));
    stroke(layer, {{100, 100}, {400, 200}});
    auto* editor = layer.findChild<QTextEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->geometry(), QRect(QPoint(100, 100), QPoint(400, 200)));

    // The right edge's handle sits just outside the box, halfway down.
    const QPoint rightHandle(404, 150);
    // The press is 4 pixels right of the edge at 400, and the drag keeps that distance: with the
    // mouse at 300 the edge is at 296.
    mouse(layer, QEvent::MouseButtonPress, rightHandle);
    const auto dragTo = [&](int x) {
        QMouseEvent event(QEvent::MouseMove, QPoint(x, 150), layer.mapToGlobal(QPoint(x, 150)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&layer, &event);
        return editor->geometry();
    };
    EXPECT_EQ(dragTo(300).right(), 296);
    // Keeping the distance would put the edge at 46, beyond the left edge at 100, so it stops
    // there.
    EXPECT_EQ(dragTo(50).right(), 100) << "stopped at the left edge";
    EXPECT_EQ(dragTo(60).right(), 100) << "the mouse is still left of the edge";
    // The returning mouse picks the stopped edge up without the old 4 pixels. Adding the step from
    // 60 to 300 to the stopped edge would give 340 and leave edge and mouse apart.
    EXPECT_EQ(dragTo(300).right(), 300) << "the edge is back under the mouse";
    EXPECT_EQ(editor->geometry().left(), 100);
    mouse(layer, QEvent::MouseButtonRelease, {300, 150});
}

TEST(ViewerLayer, AStrokeGoesToThePresenterOnceAndLeavesTheLayerEmpty)
{
    FakeHost host;
    LayeredWindow layer(false, host, Qt::red);
    layer.resize(800, 600);
    layer.setUsedTool(static_cast<int>(GObjectType::FreeHand));
    stroke(layer, {{50, 50}, {60, 55}, {90, 70}});
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].type, MM_WHITEBOARD_GOBJECT_SEND);
    EXPECT_EQ(host.sent[0].to, host.presenter);
    const QByteArray& record = host.sent[0].bytes;
    const auto received = WhiteboardRecord::read(reinterpret_cast<const unsigned char*>(record.constData()),
                                                 static_cast<int>(record.size()), false);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->typeId(), static_cast<int>(GObjectType::FreeHand));
    // The cast is unchecked and rests on the type id compared above. Three positions give three
    // points: the release on the last one adds no fourth.
    EXPECT_EQ(static_cast<GFreeHand&>(*received).points().size(), 3);
    EXPECT_EQ(received->penWidth(), LayeredWindow::kDefaultPenWidth);
    EXPECT_EQ(paintedPixels(layer.mainImage()), 0);

    // The eraser shows in a stand-in colour and travels transparent, as a free-hand stroke.
    layer.setUsedTool(static_cast<int>(GObjectType::Eraser));
    stroke(layer, {{100, 100}, {150, 100}});
    ASSERT_EQ(host.sent.size(), 2u);
    const QByteArray& erased = host.sent[1].bytes;
    const auto eraser = WhiteboardRecord::read(reinterpret_cast<const unsigned char*>(erased.constData()),
                                               static_cast<int>(erased.size()), false);
    ASSERT_NE(eraser, nullptr);
    EXPECT_EQ(eraser->typeId(), static_cast<int>(GObjectType::FreeHand));
    EXPECT_TRUE(GObject::isErasing(eraser->color()));

    // Erase all asks the presenter and keeps the tool; without a presenter nothing goes out.
    layer.setUsedTool(static_cast<int>(GObjectType::EraseAll));
    ASSERT_EQ(host.sent.size(), 3u);
    EXPECT_EQ(host.sent[2].bytes, int32s({13}));
    // The eraser was the tool before erase all, yet the id is that of the free hand, the type
    // under which eraser strokes are sent.
    EXPECT_EQ(layer.usedToolId(), static_cast<int>(GObjectType::FreeHand));
    host.presenter = -1;
    // Follows each change of host.presenter, so that the layer takes up the new id before it next
    // has something to send.
    layer.updatePresenterId();
    stroke(layer, {{50, 50}, {60, 55}});
    EXPECT_EQ(host.sent.size(), 3u);

    // With a new right to draw pending, erase all clears only this layer: the presenter's drawing is not touched.
    host.presenter = 7;
    layer.updatePresenterId();
    host.resetPending = true;
    const std::size_t before = host.sent.size();
    layer.setUsedTool(static_cast<int>(GObjectType::EraseAll));
    EXPECT_EQ(host.sent.size(), before);
    EXPECT_EQ(paintedPixels(layer.mainImage()), 0);
    EXPECT_EQ(layer.usedToolId(), static_cast<int>(GObjectType::FreeHand));
}

TEST(ViewerLayer, ThePointerHasOneRecordInFlightAndEndsWithOneRelease)
{
    FakeHost host;
    LayeredWindow layer(false, host, Qt::red);
    layer.resize(800, 600);
    layer.setUsedTool(static_cast<int>(GObjectType::Pointer));
    const auto pointerRecords = [&] {
        return std::count_if(host.sent.begin(), host.sent.end(),
                             [](const Sent& sent) { return sent.bytes.startsWith(int32s({11})); });
    };
    mouse(layer, QEvent::MouseButtonPress, {100, 100});
    ASSERT_EQ(pointerRecords(), 1);
    EXPECT_EQ(host.sent[0].bytes, pointerRecord({100, 100}, host.self));
    for (int x = 101; x < 140; ++x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), layer.mapToGlobal(QPointF(x, 100)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&layer, &move);
    }
    EXPECT_EQ(pointerRecords(), 1) << "nothing more before the presenter answers";

    // Each answer fetches the newest position, paced.
    layer.onPointerNew();
    // The answer alone does not send at once, so the test waits for the paced record. It holds x =
    // 139: the positions 101 to 138 are dropped, not queued.
    ASSERT_TRUE(test::waitUntil([&] { return pointerRecords() == 2; }));
    EXPECT_EQ(host.sent.back().bytes, pointerRecord({139, 100}, host.self));
    layer.onPointerNew();
    QCoreApplication::processEvents();
    EXPECT_EQ(pointerRecords(), 2) << "a still pointer waits for its next move";

    mouse(layer, QEvent::MouseButtonRelease, {139, 100});
    const ByteArray release = WhiteboardRecord::removePointer();
    EXPECT_EQ(host.sent.back().bytes, QByteArray(reinterpret_cast<const char*>(release.items()), release.count()));
}

TEST(ViewerLayer, EndingThePointerDuringThePaceWaitSendsOneRemovePointer)
{
    const ByteArray release = WhiteboardRecord::removePointer();
    const QByteArray removeRecord(reinterpret_cast<const char*>(release.items()), release.count());
    // The left release and the right click both end the exchange.
    for (const Qt::MouseButton ending : {Qt::LeftButton, Qt::RightButton}) {
        FakeHost host;
        LayeredWindow layer(false, host, Qt::red);
        layer.resize(800, 600);
        layer.setUsedTool(static_cast<int>(GObjectType::Pointer));
        mouse(layer, QEvent::MouseButtonPress, {100, 100});
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 100), layer.mapToGlobal(QPointF(120, 100)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&layer, &move);
        // The answer comes right after the first record: the moved position waits for its interval.
        layer.onPointerNew();
        // The answer is in and (120, 100) is waiting, but the interval since the first record is
        // not over. Ending the pointer in this state must drop the waiting position.
        ASSERT_EQ(host.sent.size(), 1u);
        // The left button ends the pointer by its release, the right one by its press, so the
        // event type depends on the button.
        mouse(layer, ending == Qt::LeftButton ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress, {120, 100},
              ending);
        // Started after the pace timer and longer than it, so the pace timer has had its turn.
        QTest::qWait(3 * LayeredWindow::kPointerIntervalMs);
        const auto removes = std::count_if(host.sent.begin(), host.sent.end(),
                                           [&](const Sent& sent) { return sent.bytes == removeRecord; });
        EXPECT_EQ(removes, 1) << "ended with button " << ending;
        // The two messages are the first position and the removal. A third would be the waiting
        // position sent after the end, which would make the presenter show the pointer again.
        EXPECT_EQ(host.sent.size(), 2u) << "ended with button " << ending;
    }
}

namespace {

using session::view::ViewerDlg;

/// A viewer window showing the presenter's picture, as the meeting shows it.
class ViewerWindowLayer : public testing::Test {
protected:
    ViewerWindowLayer()
        : stream(viewer.screen(), [](const auto&) {})
    {
        stream.decoder().setDecodingThreads(1);
        viewer.setEventListener(&listener);
        window.setCommunicator(&viewer);
        window.resize(600, 400);
        window.show();
        // GoogleTest's ASSERT macros return from the function and cannot stand in a constructor,
        // hence EXPECT. Until the window is exposed, a screen grab may not contain it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        stream.start();
        host.viewer = &window;
    }

    /// A dark picture with a magenta square centred on `mark`, sent at `zoom`.
    void showPicture(QSize size, QPoint mark, int zoom)
    {
        VideoFrame frame;
        frame.setSize(size.width(), size.height());
        frame.clear(0x202020);
        // The square covers mark - 4 to mark + 3 on both axes, 64 pixels in all, so the mark has
        // to lie at least 4 pixels inside the picture.
        for (int y = mark.y() - 4; y < mark.y() + 4; ++y)
            for (int x = mark.x() - 4; x < mark.x() + 4; ++x)
                frame.pixels()[y * size.width() + x] = 0xFF00FF;
        for (const QByteArray& message : presenter.fullScreen(frame, 0, zoom))
            stream.onMessage(*test::messageOf(message));
        // The window may take the picture over after onMessage has returned, so its size is
        // polled. A failed ASSERT leaves just this helper, not the calling test.
        ASSERT_TRUE(test::waitUntil([&] { return window.getScreenPixmap().size() == size; }));
        host.receivedZoom = zoom;
    }

    /// Where the X server shows the magenta square in the viewport, in viewport pixels.
    QPoint markOnScreen()
    {
        QPoint found(-1, -1);
        const bool seen = test::waitUntil([&] {
            QCoreApplication::processEvents();
            const QPoint origin = window.viewport()->mapToGlobal(QPoint(0, 0));
            const QImage shown =
                window.screen()
                    ->grabWindow(0, origin.x(), origin.y(), window.viewport()->width(), window.viewport()->height())
                    .toImage();
            qint64 sx = 0;
            qint64 sy = 0;
            qint64 n = 0;
            // Scaling blends the square's rim with the 0x202020 background, so an exact match
            // would miss pixels. Blended red is 32 + 223 * share, which passes 160 once the
            // magenta share exceeds about 57 percent.
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (const QRgb pixel = shown.pixel(x, y);
                        qRed(pixel) > 160 && qBlue(pixel) > 160 && qGreen(pixel) < 80) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
            if (n == 0)
                return false;
            found = QPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
            return true;
        });
        return seen ? found : QPoint(-1, -1);
    }

    test::CountingViewerListener listener;
    // Comes before stream and window, which are built on it or connected to it, so it is destroyed
    // after them.
    session::communicator::ViewerCommunicator viewer;
    session::view::ScreenStream stream;
    test::TestPresenter presenter;
    ViewerDlg window;
    FakeHost host;
};

} // namespace

TEST_F(ViewerWindowLayer, AClickTravelsAsThePicturePixelUnderIt)
{
    const QSize picture(900, 600);
    const QPoint mark(700, 450);
    // In the 600 by 400 window fitting shrinks the picture to at most two thirds, and at actual
    // size the mark at (700, 450) shows only after scrolling. Full screen comes last because no
    // case leaves it again.
    const struct {
        const char* display;
        int zoom;
        std::function<void()> arrange;
    } cases[] = {
        {"fitted", 100, [&] { window.zoom(true, -1, -1); }},
        {"actual size, scrolled", 100, [&] { window.zoom(false, mark.x(), mark.y()); }},
        {"fitted at zoom 50", 50, [&] { window.zoom(true, -1, -1); }},
        {"full screen, fitted", 100,
         [&] {
             window.setFullScreen(true);
             window.zoom(true, -1, -1);
             EXPECT_TRUE(test::waitUntil(
                 [&] { return window.isFullScreen() && window.viewport()->size() == window.screen()->size(); }));
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.display);
        showPicture(picture, mark, test.zoom);
        test.arrange();
        LayeredWindow layer(false, host, Qt::red);
        layer.setOpenCheck([] { return true; });
        layer.setUsedTool(static_cast<int>(GObjectType::FreeHand));
        QCoreApplication::processEvents();
        const QPoint shown = markOnScreen();
        ASSERT_NE(shown, QPoint(-1, -1));
        // The layer lies exactly over the picture.
        EXPECT_EQ(layer.geometry(), QRect(window.viewport()->mapToGlobal(QPoint(0, 0)), window.viewport()->size()));

        host.sent.clear();
        mouse(layer, QEvent::MouseButtonPress, shown);
        mouse(layer, QEvent::MouseButtonRelease, shown);
        ASSERT_EQ(host.sent.size(), 1u);
        const QByteArray& record = host.sent[0].bytes;
        const auto received = WhiteboardRecord::read(reinterpret_cast<const unsigned char*>(record.constData()),
                                                     static_cast<int>(record.size()), false);
        ASSERT_NE(received, nullptr);
        const QPoint sent = static_cast<GFreeHand&>(*received).points().value(0);
        // At two thirds one screen pixel spans 1.5 picture pixels, so rounding costs a little on
        // both axes; 3 is the limit for their sum. At zoom 50 the mark is expected unchanged too,
        // since undoing the zoom belongs to the presenter's layer.
        EXPECT_LE((sent - mark).manhattanLength(), 3)
            << sent.x() << "," << sent.y() << " sent for the mark shown at " << shown.x() << "," << shown.y();
        EXPECT_EQ(received->penWidth(), LayeredWindow::kDefaultPenWidth) << "the record carries the pen unscaled";
    }
}
