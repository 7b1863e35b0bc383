/*
 * Shows a real ViewerDlg on the X server and checks the pixels that end up on the screen, along
 * with what the window reports to its listeners. Frames take the path of a live session without
 * its network: the test presenter encodes them into messages, the ScreenStream decodes these into
 * the viewer's screen, and the window paints from there. Painting, window manager and decoder
 * answer in their own time, so most checks poll until the expected state shows. The tests need a
 * display with a window manager, and the full screen test one that is 1280 pixels wide.
 */
#include "session/viewer/ViewerDlg.h"

#include "ViewerDoubles.h"
#include "session/viewer/FullScreenHeader.h"
#include "session/viewer/ScreenStream.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/CursorShape.h"
#include "session/wire/MessageIds.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ViewerClick.h"
#include "support/Wait.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gmock/gmock.h>

namespace {

using session::communicator::ViewerCommunicator;
using session::view::ViewerDlg;
using Events = session::communicator::channel::RemoteControlEvents;
namespace control = session::communicator::channel::control;
namespace modules = session::communicator::channel::modules;

/// Counts what the viewport paints.
class PaintCounter : public QObject {
public:
    // The union of the regions of the paint events seen, so its bounding box tells how far
    // painting reached.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning true would swallow the paint event, and the viewport would show nothing new.
        return false;
    }
};

// Keeps the last size reported and counts the other events. A test that installs one as a local
// object has to unset it before returning, since the window lives longer.
class ListenerOfTheWindow : public ViewerDlg::IWindowEventsListener {
public:
    QSize size;
    int hides = 0;
    int shows = 0;
    int moves = 0;
    void onSizeChanged(int width, int height) override { size = {width, height}; }
    void onPosChanged(int, int) override { ++moves; }
    void onHide() override { ++hides; }
    void onShow() override { ++shows; }
};

class ViewerDlgTest : public testing::Test {
protected:
    // The stream works on the viewer's screen, so the viewer is declared, and thus built, before
    // it. The callback given to the stream does nothing: the test plays the presenter itself and
    // needs no requests.
    ViewerDlgTest()
        : stream(viewer.screen(), [](const auto&) {})
    {
        stream.decoder().setDecodingThreads(1);
        viewer.setEventListener(&listener);
        window.setCommunicator(&viewer);
        window.resize(800, 500);
        window.show();
        // A fatal assertion cannot be used in a constructor, so a window that never shows is
        // recorded here and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        stream.start();
    }

    /// The presenter sends the frame as a full screen; returns once the window shows it.
    void showFrame(const VideoFrame& frame)
    {
        // The messages go straight to the stream, so a frame can be shown without a session or a
        // running communicator.
        for (const QByteArray& message : presenter.fullScreen(frame, 0))
            stream.onMessage(*test::messageOf(message));
        // The wait looks at the size alone: a frame as large as the one already shown passes it at
        // once, which is why successive frames in a test differ in size. A failure here leaves
        // this helper, not the test that called it.
        ASSERT_TRUE(
            test::waitUntil([&] { return window.getScreenPixmap().size() == QSize(frame.width(), frame.height()); }));
        settle();
    }

    /// Lets the window paint what is queued, and the X server show it.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        window.viewport()->repaint(QRect());
        QTest::qWait(0);
    }

    /// What the X server shows of the viewport.
    QImage grabViewport()
    {
        // grabWindow with window 0 takes its area from the whole screen, so the viewport's corner
        // is needed in global coordinates.
        const QPoint origin = window.viewport()->mapToGlobal(QPoint(0, 0));
        // Reading the screen back, instead of rendering the widget, also catches what was painted
        // but never shown. In RGB32 pixel() gives an alpha of 0xFF, so colours are compared as
        // 0xFF followed by the RGB value.
        return window.screen()
            ->grabWindow(0, origin.x(), origin.y(), window.viewport()->width(), window.viewport()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    /// Keeps a picture of the screen where a person can look at it, when asked to.
    void keepScreenshot(const QString& name)
    {
        // Nothing is saved when the variable is unset or empty. The picture is of the whole
        // screen, with the window's frame and whatever lies around it.
        const QByteArray folder = qgetenv("NEVARO_SCREENSHOTS");
        if (!folder.isEmpty())
            window.screen()->grabWindow(0).save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
    }

    /// Whether the viewport shows the frame's rectangle at `origin` pixel for pixel.
    ::testing::AssertionResult showsAt(const VideoFrame& frame, QPoint origin, const QRect& part)
    {
        // `part` is in the frame's coordinates and `origin` is where the frame's corner lies in
        // the viewport; it is negative when the picture is scrolled. The part has to fall inside
        // the viewport once moved by origin.
        QImage shown;
        // The X server may need a moment to show what was painted.
        for (int attempt = 0; attempt < 100; ++attempt) {
            shown = grabViewport();
            bool same = true;
            // The first differing pixel ends both loops, so a failed attempt is cheap and the next
            // grab comes soon.
            for (int y = part.top(); y <= part.bottom() && same; ++y)
                for (int x = part.left(); x <= part.right() && same; ++x)
                    same = shown.pixel(origin.x() + x, origin.y() + y) ==
                           (frame.pixels()[y * frame.width() + x] | 0xFF000000U);
            if (same)
                return ::testing::AssertionSuccess();
            // qWait runs the event loop, so paints still pending are carried out between attempts;
            // a plain sleep would hold them up. A hundred rounds of 20 ms allow about two seconds.
            QTest::qWait(20);
        }
        return ::testing::AssertionFailure()
               << "the viewport does not show the frame at " << origin.x() << "," << origin.y();
    }

    // Destruction runs from the bottom up: the window and the stream go before the viewer they
    // use, and the viewer before its listener.
    test::CountingViewerListener listener;
    ViewerCommunicator viewer;
    session::view::ScreenStream stream;
    test::TestPresenter presenter;
    ViewerDlg window;
};

/// A language of the test's own: every text of the viewer window in capitals.
class Capitals : public QTranslator {
public:
    // A translator without a loaded file counts as empty, and installing an empty one would not
    // announce a change of language.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        // A null string means "not translated here", so texts of other classes keep their wording.
        return QLatin1StringView(context) == u"session::view::ViewerDlg" ? QString::fromUtf8(text).toUpper()
                                                                         : QString();
    }
};

// A language chosen while the window is open renames it at once, and the former language comes back with it.
TEST_F(ViewerDlgTest, TheTitleFollowsALanguageChosenWhileItIsOpen)
{
    const QString title = window.windowTitle();
    // An empty title would equal its own capitals, and the test would prove nothing.
    ASSERT_FALSE(title.isEmpty());
    Capitals capitals;
    QCoreApplication::installTranslator(&capitals);
    EXPECT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return window.windowTitle() == title.toUpper();
    })) << window.windowTitle().toStdString();
    QCoreApplication::removeTranslator(&capitals);
    EXPECT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return window.windowTitle() == title;
    }));
}

TEST_F(ViewerDlgTest, ActualSizeShowsEveryPixelCentredOrScrolled)
{
    const VideoFrame small = test::paletteFrame(400, 300, 1);
    showFrame(small);
    // With false the picture is shown at actual size, one screen pixel for each of its own.
    window.zoom(false, -1, -1);
    settle();
    const QSize area = window.viewport()->size();
    const QPoint centred((area.width() - 400) / 2, (area.height() - 300) / 2);
    // The offset is subtracted from a picture point to get its window point, so a centred picture
    // has a negative one. A viewport of 800 by 500 would leave 200 and 100 pixels beside a 400 by
    // 300 picture, and the offset would be (-200, -100).
    EXPECT_EQ(window.calcDrawOffset(), -centred);
    EXPECT_TRUE(showsAt(small, centred, QRect(0, 0, 400, 300)));
    keepScreenshot(QStringLiteral("viewer-actual-size"));

    const VideoFrame large = test::paletteFrame(1600, 1000, 2);
    showFrame(large);
    // The picture is larger than the viewport in both directions, so the point (1200, 700) can be
    // reached only by scrolling both ways.
    window.zoom(false, 1200, 700);
    settle();
    const QPoint offset = window.calcDrawOffset();
    EXPECT_EQ(offset, QPoint(window.horizontalScrollBar()->value(), window.verticalScrollBar()->value()));
    EXPECT_GT(offset.x(), 0);
    EXPECT_GT(offset.y(), 0);
    // The part starts at the offset and the origin is its negative, so the two cancel: with an
    // offset of (800, 450), picture pixel (800, 450) is looked for at viewport (0, 0).
    EXPECT_TRUE(showsAt(large, -offset, QRect(offset, window.viewport()->size())));
    keepScreenshot(QStringLiteral("viewer-actual-size-scrolled"));
}

TEST_F(ViewerDlgTest, FittedKeepsTheAspectAndRepaintsOnlyWhatChanged)
{
    VideoFrame frame = test::paletteFrame(1920, 1080, 3);
    showFrame(frame);
    window.zoom(true, -1, -1);
    EXPECT_TRUE(window.isKeepAspect());
    settle();
    const auto factors = window.calcStretchFactors();
    // Equal factors across and down are what keeps the aspect. They count picture pixels per
    // window pixel, so a reduced picture has factors above 1.
    EXPECT_EQ(factors.fx, factors.fy);
    const QRect drawn = factors.drawnRect({1920, 1080});
    EXPECT_EQ(drawn.topLeft(), QPoint(0, 0)) << "a window shows the fitted picture from its corner";
    keepScreenshot(QStringLiteral("viewer-fitted"));

    // One box turns a colour of its own; only its neighbourhood is painted again, and shows it.
    PaintCounter counter;
    // Installed only after the whole picture has settled, so that the painting counted is what the
    // update causes.
    window.viewport()->installEventFilter(&counter);
    // The bar's corners are inclusive: 960 to 991 and 528 to 559 make the 32 by 32 box that is
    // checked below.
    VideoFrame::bar(frame.pixels(), 1920, 1080, 960, 528, 991, 559, 0xFF8800);
    // Unlike a full screen, updates() does not clear the encoder first, so the frame is encoded
    // against the one sent before.
    for (const QByteArray& message : presenter.updates(frame, 0))
        stream.onMessage(*test::messageOf(message));
    ASSERT_TRUE(test::waitUntil([&] { return !counter.painted.isEmpty(); }));
    const QRect box = factors.toWindow(QRect(960, 528, 32, 32));
    // The painted area may be smaller than the box's place in the window but must not reach beyond
    // it; a repaint of the whole picture fails here.
    EXPECT_TRUE(box.contains(counter.painted.boundingRect()));
    // The middle of the box, (975, 543), divided by the factors. At a factor of 2.4 it comes to
    // (406, 226) from the corner of the drawn picture, well clear of edges blended with the
    // neighbours.
    const QPoint inside = factors.drawnRect({1920, 1080}).topLeft() +
                          QPoint(static_cast<int>(975 / factors.fx), static_cast<int>(543 / factors.fy));
    EXPECT_TRUE(test::waitUntil([&] { return grabViewport().pixel(inside) == 0xFFFF8800U; }));
}

TEST_F(ViewerDlgTest, AStillFittedPictureIsReducedByAveraging)
{
    // Lines a pixel wide, as small text has them: plain filtering would keep some at full contrast and lose others.
    VideoFrame frame;
    frame.setSize(1920, 1080);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x)
            frame.pixels()[y * 1920 + x] = x % 2 == 0 ? 0x000000 : 0xFFFFFF;
    showFrame(frame);
    window.zoom(true, -1, -1);
    const auto factors = window.calcStretchFactors();
    // The picture has to be clearly reduced, or black and white columns would rightly stay apart.
    ASSERT_GT(factors.fx, 1.2);
    const QRect drawn = factors.drawnRect({1920, 1080});
    EXPECT_TRUE(test::waitUntil([&] {
        const QImage shown = grabViewport();
        // The lines run from top to bottom, so a single row of 80 pixels around the centre is
        // enough.
        for (int x = drawn.center().x() - 40; x < drawn.center().x() + 40; ++x) {
            const int grey = qGray(shown.pixel(x, drawn.center().y()));
            // At a factor of 2.4 a window pixel covers between 1 and 1.4 white columns, so a plain
            // average lies between about 106 and 149. A column picked without averaging would be 0
            // or 255 and fall outside the limits.
            if (grey < 70 || grey > 185)
                return false;
        }
        return true;
    }));
}

TEST_F(ViewerDlgTest, FullScreenCentresThePictureUnderAHeaderThatHidesItself)
{
    showFrame(test::paletteFrame(1024, 768, 4));
    window.zoom(true, -1, -1);
    window.setFullScreen(true);
    // The state flag alone could be set before the window has its new size, so the viewport's
    // width is waited for as well.
    ASSERT_TRUE(test::waitUntil([&] { return window.isFullScreen() && window.viewport()->width() == 1280; }));
    auto* header = window.findChild<session::view::FullScreenHeader*>();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    settle();
    const auto factors = window.calcStretchFactors();
    EXPECT_GT(factors.ox, 0) << "the narrower picture is centred";
    keepScreenshot(QStringLiteral("viewer-full-screen"));

    EXPECT_TRUE(test::waitUntil([&] { return !header->isVisible(); }));
    // The pointer goes to the middle first, so that the second step is a real move to the top
    // edge, which brings the header back.
    QTest::mouseMove(window.viewport(), QPoint(640, 400));
    QTest::mouseMove(window.viewport(), QPoint(640, 1));
    EXPECT_TRUE(test::waitUntil([&] { return header->isVisible(); }));

    ListenerOfTheWindow events;
    // Installed only now, so that a move counted below belongs to the way back from full screen.
    window.setWindowEventsListener(&events);
    QTest::mouseClick(header->findChild<QWidget*>(QStringLiteral("viewerHeaderExit")), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return !window.isFullScreen(); }));
    window.activateWindow();
    // Back in its place, the window tells the layer over it where it is.
    EXPECT_TRUE(test::waitUntil([&] { return events.moves >= 1; }));
    // `events` ends with this test while the window lives on in the fixture, so the window must
    // let go of it first.
    window.setWindowEventsListener(nullptr);
}

TEST_F(ViewerDlgTest, APauseCoversThePictureWithThePresentersText)
{
    const VideoFrame frame = test::paletteFrame(640, 400, 5);
    window.zoom(true, -1, -1);
    showFrame(frame);
    QByteArray pause("\xEE\x00\x30", 3);
    // The text travels as UTF-16 written in hex digits, four for a character: 0042 is 'B', 0072 is
    // 'r'. A zero byte ends it.
    pause.append("0042007200650061006B"); // "Break"
    pause.append('\0');
    stream.onMessage(*test::messageOf(pause));
    ASSERT_TRUE(viewer.isPaused());
    // The cover darkens everything: no pixel keeps its full brightness.
    EXPECT_TRUE(test::waitUntil([&] {
        const QImage shown = grabViewport();
        // value() is the strongest of the three channels, so 128 means that no channel is above
        // half brightness. Polling is needed because the cover is painted after the pause is
        // already known.
        return shown.pixelColor(2, 2).value() <= 128 && shown.pixelColor(300, 20).value() <= 128;
    }));
    keepScreenshot(QStringLiteral("viewer-paused"));
}

TEST_F(ViewerDlgTest, DrawsThePresentersPointerFromTheCursorCache)
{
    VideoFrame frame;
    frame.setSize(320, 240);
    // On plain white, a pixel of another colour can only come from the pointer.
    frame.clear(0xFFFFFF);
    showFrame(frame);
    window.zoom(false, -1, -1);
    session::communicator::channel::CursorShape shape;
    shape.cursorId = 5;
    shape.width = 4;
    shape.height = 4;
    // The image is placed so that its hot spot lies on the pointer. With the pointer at (100, 100)
    // and the spot at (1, 1) the four pixels reach from 99 to 102, so (101, 101) is blue and (105,
    // 105) stays white.
    shape.hotX = 1;
    shape.hotY = 1;
    shape.pixels = QList<std::uint32_t>(16, 0xFF0000FFU);
    // The shape is in the cache before the pointer names its id, so it can be drawn at the first
    // paint.
    viewer.cursors().insert(session::view::CachedCursor::fromShape(shape));
    viewer.screen().setPointer({100, 100}, 5);
    const QPoint at = QPoint(100, 100) - window.calcDrawOffset();
    EXPECT_TRUE(test::waitUntil([&] { return grabViewport().pixel(at + QPoint(1, 1)) == 0xFF0000FFU; }));
    EXPECT_EQ(grabViewport().pixel(at + QPoint(5, 5)), 0xFFFFFFFFU);

    // Beside the picture, where the presenter's pointer goes while one window is shared, it shows nowhere.
    viewer.screen().setPointer({330, 100}, 5);
    const QPoint beside = QPoint(330, 100) - window.calcDrawOffset();
    // The place beside the picture must be visible in the viewport, or a missing pointer there
    // would prove nothing.
    ASSERT_TRUE(window.viewport()->rect().contains(beside + QPoint(1, 1)));
    // The old pointer disappearing shows that the move has been painted; only then does the look
    // beside the picture count.
    EXPECT_TRUE(test::waitUntil([&] { return grabViewport().pixel(at + QPoint(1, 1)) == 0xFFFFFFFFU; }));
    EXPECT_NE(grabViewport().pixel(beside + QPoint(1, 1)), 0xFF0000FFU);
    // Brought back so that its disappearance below can be put down to control alone.
    viewer.screen().setPointer({100, 100}, 5);
    ASSERT_TRUE(test::waitUntil([&] { return grabViewport().pixel(at + QPoint(1, 1)) == 0xFF0000FFU; }));

    // In control the pointer is the window's own cursor instead.
    window.onRemoteControlStarted();
    EXPECT_TRUE(test::waitUntil([&] { return grabViewport().pixel(at + QPoint(1, 1)) == 0xFFFFFFFFU; }));
}

TEST_F(ViewerDlgTest, InputGoesToThePresenterOnlyInControl)
{
    const auto session = QSharedPointer<test::FakeSession>::create();
    // The same id as in the grant further down; a grant for another party would leave the viewer
    // without control.
    session->setPartyId(4);
    viewer.startCommunicator();
    viewer.attach(session, false);
    showFrame(test::paletteFrame(400, 300, 6));
    window.zoom(false, -1, -1);
    // Where the picture's corner lies in the viewport. Added to a picture point it gives the place
    // to click, so (30, 40) in the picture must arrive as (30, 40) whatever the window's size.
    const QPoint origin = -window.calcDrawOffset();

    // Without control a click shows the presenter where this viewer points.
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, origin + QPoint(30, 40));
    auto click =
        session::communicator::channel::ViewerClick::read(ByteReader(QByteArrayView(session->sentControl().last())));
    ASSERT_TRUE(click);
    EXPECT_EQ(QPoint(click->x, click->y), QPoint(30, 40));

    QByteArray grant(1, static_cast<char>(control::REQ_START_REMOTE_CONTROL));
    grant.append("4");
    grant.append('\0');
    session->putControl(grant);
    // Both are waited for: the communicator sends input only in control, and the window decides
    // what a click turns into.
    ASSERT_TRUE(test::waitUntil([&] { return viewer.isRemoteControl() && window.isRemoteControl(); }));
    QTest::mouseClick(window.viewport(), Qt::RightButton, {}, origin + QPoint(200, 100));
    QTest::keyClick(&window, Qt::Key_A, Qt::ShiftModifier);
    // Let every message be answered so that all of them go out.
    QList<Events::Event> events;
    // One input message is on its way at a time, so each round answers once more to release the
    // next. The events are gathered anew from the whole list each time, which keeps them free of
    // duplicates. A KeyUp comes after the mouse click and the key press, so the earlier events
    // have gone out too.
    ASSERT_TRUE(test::waitUntil([&] {
        session->putControl(QByteArray(1, static_cast<char>(control::RESP_REMOTE_CONTROL_INFO_OK)));
        events.clear();
        for (const QByteArray& message : session->sentControl()) {
            // The list also holds control messages that are not input, such as the click sent
            // earlier; reading those gives nothing and they are passed over.
            if (auto input = Events::read(ByteReader(QByteArrayView(message))))
                events.append(input->events);
        }
        return std::any_of(events.begin(), events.end(), [](const auto& e) { return e.kind == Events::KeyUp; });
    }));
    const auto has = [&](const Events::Event& wanted) {
        return std::find(events.begin(), events.end(), wanted) != events.end();
    };
    EXPECT_TRUE(has({Events::RightDown, 0, 200, 100, 0}));
    EXPECT_TRUE(has({Events::RightUp, 0, 200, 100, 0}));
    // A key carries its modifiers and no position, so x and y are 0.
    EXPECT_TRUE(has({Events::KeyDown, Events::kShift, 0, 0, 0x41}));
    // This fixture does not stop the communicator itself, so the test that started it does so
    // while its session still exists.
    viewer.stopCommunicator(true);
}

TEST_F(ViewerDlgTest, HandsDroppedFilesAndTheCloseToTheController)
{
    QMimeData data;
    // The web address is not a local file and has to be left out, while the space in the last name
    // must come through unchanged.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")), QUrl(QStringLiteral("https://example.org/")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/b c.pdf"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The events are sent to the viewport because that is the widget which lies under the pointer.
    QCoreApplication::sendEvent(window.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.viewport(), &drop);
    EXPECT_EQ(listener.droppedFiles, QStringList({QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b c.pdf")}));

    window.close();
    // close() is turned into one request to the listener, and the window stays until the
    // controller acts on it.
    EXPECT_EQ(listener.closeRequests, 1);
    EXPECT_TRUE(window.isVisible()) << "the controller decides whether the window goes";
}

TEST_F(ViewerDlgTest, TellsTheWindowEventsListener)
{
    ListenerOfTheWindow events;
    window.setWindowEventsListener(&events);
    window.resize(700, 450);
    // The size reported is that of the viewport, the area the picture can use, not of the window
    // with its frame.
    ASSERT_TRUE(
        test::waitUntil([&] { return events.size == window.viewport()->size() && events.size.width() == 700; }));
    window.showMinimized();
    EXPECT_TRUE(test::waitUntil([&] { return events.hides == 1; }));
    window.showNormal();
    // Coming back may be reported more than once, so only the first report is waited for.
    EXPECT_TRUE(test::waitUntil([&] { return events.shows >= 1; }));
    window.setWindowEventsListener(nullptr);
}

TEST_F(ViewerDlgTest, ALostConnectionKeepsTheLastPictureMarkedStillUntilTheScreenComesAgain)
{
    showFrame(test::paletteFrame(320, 200, 7));
    window.zoom(false, -1, -1);
    // Read before the connection goes, to be compared with the stored picture and with its
    // darkened form on the screen.
    const QRgb kept = window.getScreenPixmap().toImage().pixel(10, 10);
    viewer.onConnectionLost();
    ASSERT_TRUE(test::waitUntil([&] { return !window.stillText().isEmpty(); }));
    EXPECT_EQ(window.getScreenPixmap().toImage().pixel(10, 10), kept) << "the picture was thrown away";
    // Shown darkened, so that nobody takes it for the live screen.
    const QPoint inside = -window.calcDrawOffset() + QPoint(10, 10);
    // Half the brightness with 8 to spare for rounding: a pixel of value 200 has to come out below
    // 108. The stored picture keeps its full colours; the darkening exists only on the screen.
    EXPECT_TRUE(
        test::waitUntil([&] { return QColor(grabViewport().pixel(inside)).value() < QColor(kept).value() / 2 + 8; }));
    keepScreenshot(QStringLiteral("viewer-still"));

    // Its size differs from the kept picture's, so showFrame really waits for the new screen
    // before the mark is checked.
    showFrame(test::paletteFrame(400, 240, 3));
    EXPECT_TRUE(window.stillText().isEmpty());
}

// A window that opens with its first picture already there, low on the screen as a window manager may place it, takes
// the picture's shape inside the screen, frame included; another presenter's screen of another shape fits it again,
// while a size the user chose stays.
TEST_F(ViewerDlgTest, TheWindowTakesEachPresentersShapeInsideTheScreen)
{
    const auto outer = [&] { return window.windowHandle()->frameGeometry(); };
    const auto inside = [&] {
        // The second condition waits for the window manager's frame: until that is known, the
        // outer height equals the window's own and the title bar would be missing from the check.
        return window.screen()->availableGeometry().contains(outer()) && outer().height() > window.height();
    };
    const auto shaped = [&](QSize picture) {
        const QSize shown = window.viewport()->size();
        // Compares the shapes by cross products, with about a pixel of room. For a 1024 by 768
        // picture, 800 by 600 differs by 0 and 801 by 600 by 768, which is within 1024; 802 by 600
        // differs by 1536 and fails.
        return std::abs(shown.width() * picture.height() - shown.height() * picture.width()) <=
               std::max(picture.width(), picture.height());
    };
    // Hidden first, so that the picture is there before the window opens.
    window.hide();
    window.resize(1024, 640);
    window.move(0, 300);
    showFrame(test::paletteFrame(1024, 768, 3));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(test::waitUntil([&] {
        return inside() && shaped({1024, 768});
    })) << outer().y()
        << "+" << outer().height();

    // From 4:3 to 8:5: the window still has the size it took by itself, so it may be fitted again.
    showFrame(test::paletteFrame(1280, 800, 3));
    ASSERT_TRUE(test::waitUntil([&] {
        return inside() && shaped({1280, 800});
    })) << window.viewport()->width()
        << "x" << window.viewport()->height();

    // A size that fits neither picture stands for the user's choice; from here on a new shape must
    // leave it alone.
    window.resize(500, 450);
    ASSERT_TRUE(test::waitUntil([&] { return window.size() == QSize(500, 450); }));
    showFrame(test::paletteFrame(1024, 768, 3));
    EXPECT_EQ(window.size(), QSize(500, 450));
}

TEST_F(ViewerDlgTest, MakesRoomForTheVideoWindowBelowIt)
{
    const QRect area = window.screen()->availableGeometry();
    window.onCustomAutoResize(300);
    // The looser bound waits for the window to move, the exact one follows. With an available area
    // ending at 799 the window has to get above 549 and then end at 500 or higher.
    ASSERT_TRUE(test::waitUntil([&] { return window.frameGeometry().bottom() < area.bottom() - 250; }));
    EXPECT_LE(window.frameGeometry().bottom(), area.bottom() - 300 + 1);
    // The first picture fits the window to its shape, narrower for a tall one, and still leaves the room.
    const int wide = window.width();
    // A picture twice as tall as wide makes the window narrower, which shows that it was fitted
    // after the request for room.
    showFrame(test::paletteFrame(600, 1200, 3));
    ASSERT_TRUE(test::waitUntil([&] { return window.width() < wide; })) << "the window kept its shape";
    EXPECT_LE(window.frameGeometry().bottom(), area.bottom() - 300 + 1);

    // Full screen keeps the request until the window is back.
    window.setFullScreen(true);
    ASSERT_TRUE(test::waitUntil([&] { return window.isFullScreen(); }));
    // The request must not take the window out of full screen.
    window.onCustomAutoResize(500);
    EXPECT_TRUE(window.isFullScreen());
}

} // namespace
