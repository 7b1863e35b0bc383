/*
 * Plays the viewers' side of a screen-sharing session against a ProviderCommunicator and checks
 * the messages it sends back. A test puts windows on a 640 by 480 display, gives the presenter a
 * producer, sends numbered requests with toScreen or toControl, and reads the answers from the
 * same FakeSession. Picture streams go into a ViewerPicture, whose pixels, header count and echoed
 * numbers are then compared with what the display holds. Answers wait in a queue until they are
 * read, so a test has to take them in order, or a leftover message is mistaken for the next
 * answer. The last test stands apart from the fixture, because it needs a process without a
 * display.
 */
#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "session/codec/ScreenHeader.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/IProviderEventListener.h"
#include "session/presenter/PresenterFixture.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/WindowMonitor.h"
#include "session/wire/BareMessage.h"
#include "session/wire/CursorShape.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/MouseInfo.h"
#include "session/wire/ScreenPause.h"
#include "session/wire/ScreenRequest.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <atomic>

namespace presentertest {
namespace {

using session::communicator::ProviderCommunicator;
using session::communicator::channel::BareMessage;
using session::communicator::channel::ScreenPause;
using session::communicator::channel::ScreenRequest;
using session::view::DesktopMonitor;
using session::view::FrameProducer;
using session::view::WindowMonitor;
namespace screen = session::communicator::channel::screen;
using namespace std::chrono_literals;

// Size of the display and of a full desktop picture. The tests use fixed positions such as (600,
// 400), which must stay inside it.
constexpr QSize kScreen{640, 480};
/// A still screen sends nothing for this long; only used to show that nothing comes.
constexpr auto kQuiet = 400ms;

// Asks for the whole screen. The sequence number comes back in the answer: full(5) yields a stream
// whose echoes are all 5.
QByteArray full(unsigned char sequence)
{
    return ScreenRequest{screen::REQ_FULL_SCREEN, sequence}.toBytes();
}

// Asks only for what changed since the last stream. Unlike a full request it may stay unanswered
// for as long as the screen is still, so a test must not count on an immediate reply.
QByteArray updates(unsigned char sequence)
{
    return ScreenRequest{screen::REQ_SCREEN_UPDATES, sequence}.toBytes();
}

// Each test gets a new display, session and presenter. No producer is set here: a test first
// prepares its windows and the curtain, then chooses what is shared, so the first frame already
// shows the prepared state.
class PresenterStreamTest : public test::DisplayTest {
protected:
    PresenterStreamTest()
        : test::DisplayTest(kScreen)
    {
    }

    void SetUp() override
    {
        m_presenter.startCommunicator();
        // A role announces its screen as it starts.
        const auto ready = m_session.nextScreen();
        // Taking the ready notice here keeps it out of the tests' way. Left in the queue, it would
        // be the first thing that a test calling nextScreen reads as the answer to its own
        // request.
        ASSERT_TRUE(ready);
        EXPECT_EQ(*ready, BareMessage::toBytes(screen::NOTIFY_PRESENTER_SCREEN_READY));
    }

    void shareDesktop() { m_presenter.setProducer(std::make_shared<DesktopMonitor>()); }

    /// The screen as the display holds it, read apart from the code under test.
    VideoFrame screenNow()
    {
        // The frame needs its size before the grab, which writes straight into its pixels with the
        // dimensions read from it.
        VideoFrame frame;
        frame.setSize(kScreen.width(), kScreen.height());
        const auto capture = platform::openScreenCapture(platform::CaptureMethod::ThroughConnection);
        capture->grab(QRect(QPoint(0, 0), kScreen), {frame.pixels(), frame.width(), frame.height(), frame.width()});
        return frame;
    }

    /// Asks for updates until the viewer's picture equals the screen; the display may draw a moment late.
    void expectPictureIsScreen(unsigned char& sequence)
    {
        // The comparison comes before the request, so a picture that already matches costs no
        // message and leaves the sequence unchanged. The number is passed by reference because the
        // caller goes on counting from wherever this loop stopped.
        bool same = false;
        for (int attempt = 0; attempt < 5 && !same; ++attempt) {
            // The screen is read again for each attempt, since a window may have finished drawing
            // after the last one.
            const VideoFrame expected = screenNow();
            // Only the low 24 bits count: 0xFF336699 and 0x00336699 are the same colour here. The
            // viewer's picture is passed without an end, so it must already hold at least as many
            // pixels as the screen; call this only after a full desktop stream has been received.
            same = std::equal(expected.pixels(), expected.pixels() + expected.pixelCount(), m_viewer.picture.pixels(),
                              [](unsigned a, unsigned b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); });
            if (!same) {
                m_session.toScreen(updates(++sequence));
                // The result is ignored on purpose: if nothing arrives within two seconds, the
                // next comparison decides, not the timeout.
                m_viewer.receiveStream(m_session, 2s);
            }
        }
        EXPECT_TRUE(same) << "the viewer's picture differs from the screen";
    }

    // Must be declared before the presenter, which takes it in its initialiser. Members are
    // destroyed in reverse order, so the session also outlives the presenter.
    FakeSession m_session;
    ProviderCommunicator m_presenter{m_session};
    // Keeps its picture, header count and echoes from one stream to the next. Tests that need a
    // viewer with no past create a second one and read the same session with it.
    ViewerPicture m_viewer;
};

TEST_F(PresenterStreamTest, TheViewerGetsTheScreenExactlyThenOnlyWhenSomethingChanges)
{
    // Pixel checks below add the window's origin to a place inside it: (40 + 200, 30 + 150) is the
    // screen point (240, 180), which neither of the two fills touches.
    test::TestWindow window({.geometry = {40, 30, 300, 200}, .colour = 0x000000});
    window.fill({10, 10, 100, 50}, 0x336699);
    window.fill({120, 10, 7, 90}, 0xFFFFFF);
    shareDesktop();

    m_session.toScreen(full(5));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    EXPECT_EQ(m_viewer.headers, 1);
    EXPECT_EQ(m_viewer.picture.width(), kScreen.width());
    EXPECT_EQ(m_viewer.picture.height(), kScreen.height());
    EXPECT_THAT(m_viewer.echoes, testing::Each(5));
    // Holds the number used last, not the next one. The helper increments before it sends, so its
    // first request, if it needs one, carries 6.
    unsigned char sequence = 5;
    expectPictureIsScreen(sequence);
    // Black inside the window arrives as black, not as "nothing changed".
    EXPECT_EQ(m_viewer.pixel(40 + 200, 30 + 150), 0x000000u);

    // Nothing changed: the request is held.
    m_session.toScreen(updates(++sequence));
    // The request just sent stays pending through this wait. It is not repeated afterwards, so the
    // stream read after the next fill can only be the answer to it.
    const auto early = m_session.nextScreen(kQuiet);
    EXPECT_FALSE(early) << early.value_or(QByteArray()).left(40).toHex().toStdString();
    // Answered as soon as something changes, without a new header.
    window.fill({150, 120, 40, 40}, 0xCC2200);
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    EXPECT_EQ(m_viewer.headers, 1);
    // The late answer carries the number of the held request, which shows that the presenter kept
    // it rather than dropping it.
    EXPECT_EQ(m_viewer.echoes.last(), sequence);
    expectPictureIsScreen(sequence);
    // The point (160, 130) in the window lies in the square filled last, which spans 150 to 189
    // across and 120 to 159 down.
    EXPECT_EQ(m_viewer.pixel(40 + 160, 30 + 130), 0xCC2200u);

    // Every full screen comes with a header, and the viewer that starts afresh gets everything.
    ViewerPicture late;
    m_session.toScreen(full(++sequence));
    // Both viewers read from one queue, so this stream reaches only the late viewer and the first
    // one never sees it.
    ASSERT_TRUE(late.receiveStream(m_session));
    EXPECT_EQ(late.headers, 1);
    EXPECT_EQ(late.pixel(40 + 160, 30 + 130), 0xCC2200u);
    EXPECT_EQ(late.pixel(40 + 200, 30 + 150), 0x000000u);
}

TEST_F(PresenterStreamTest, AHiddenWindowIsCoveredInEveryFrameAlsoWhileItMoves)
{
    test::TestWindow shown({.geometry = {20, 20, 200, 150}, .colour = 0x2080F0, .title = QStringLiteral("Shown")});
    test::TestWindow secret({.geometry = {300, 200, 160, 120}, .colour = 0xF0E000, .title = QStringLiteral("Secret")});
    // The window is hidden before the desktop is shared. The other way round, a first frame could
    // be taken without the cover.
    m_presenter.curtain().setHidden(secret.id(), true);
    m_presenter.curtain().setColour(0x102030);
    shareDesktop();

    // Looks at each pixel, because a strip one pixel wide along an edge would already give the
    // window away. It relies on no other window here using the colour 0xF0E000.
    const auto secretSeen = [&](const ViewerPicture& picture) {
        for (int y = 0; y < picture.picture.height(); ++y)
            for (int x = 0; x < picture.picture.width(); ++x)
                if (picture.pixel(x, y) == 0xF0E000u)
                    return true;
        return false;
    };
    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    EXPECT_FALSE(secretSeen(m_viewer));
    // (350, 250) lies inside the hidden window, which spans 300 to 459 across and 200 to 319 down,
    // so the cover's colour is expected there. (100, 100) lies in the window that stays visible.
    EXPECT_EQ(m_viewer.pixel(350, 250), 0x102030u);
    EXPECT_EQ(m_viewer.pixel(100, 100), 0x2080F0u);

    // Move it: the cover follows, and where it was is shown again.
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(secret.id()),
                                              QStringLiteral("60"), QStringLiteral("260")});
    // The full request above used 1, so the polls below start at 2 and share one counter through
    // both waits.
    unsigned char sequence = 1;
    // The check for the secret colour runs on each poll and not just at the end, so a single
    // uncovered frame during the move fails the test. After the move the window spans 60 to 219
    // across and 260 to 379 down: (100, 300) must be covered, and (350, 250) must have lost the
    // cover.
    ASSERT_TRUE(test::waitUntil([&] {
        m_session.toScreen(updates(++sequence));
        m_viewer.receiveStream(m_session, 2s);
        EXPECT_FALSE(secretSeen(m_viewer)) << "the hidden window showed";
        return m_viewer.pixel(350, 250) != 0x102030u && m_viewer.pixel(100, 300) == 0x102030u;
    }));
    // Shown again, it arrives; a frame taken while it was hidden may still go out covered.
    m_presenter.curtain().setHidden(secret.id(), false);
    // Polling is needed because the first answer may still hold a covered frame. One pixel in the
    // window's own colour is enough to finish.
    EXPECT_TRUE(test::waitUntil([&] {
        m_session.toScreen(updates(++sequence));
        m_viewer.receiveStream(m_session, 2s);
        return secretSeen(m_viewer);
    }));
}

TEST_F(PresenterStreamTest, WhilePausedNothingNewIsSentAndResumingSendsTheWholeScreen)
{
    test::TestWindow window({.geometry = {40, 30, 300, 200}, .colour = 0x404040});
    shareDesktop();
    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));

    // The first stream has been read completely, so no picture is left in the queue to be mistaken
    // for the pause notice.
    m_presenter.setPaused(true, QStringLiteral("Back soon"));
    m_session.toScreen(updates(2));
    const auto pause = m_session.nextScreen();
    ASSERT_TRUE(pause);
    const auto read = ScreenPause::read(ByteReader(QByteArrayView(*pause)));
    ASSERT_TRUE(read);
    // The notice answers the update request: its echo is 2, a number that only that request
    // carried.
    EXPECT_EQ(read->echo, 2);
    EXPECT_EQ(read->reason, screen::PAUSE_MANUAL);
    EXPECT_EQ(read->text, QStringLiteral("Back soon"));

    window.fill({0, 0, 300, 200}, 0x00AA00);
    // Neither kind of request gets a reply now, not even a second notice, although the window has
    // just changed. They are not lost, though: the picture after the pause comes without a new
    // request.
    m_session.toScreen(updates(3));
    m_session.toScreen(full(4));
    EXPECT_FALSE(m_session.nextScreen(kQuiet)) << "something was sent while paused";

    // The channel comes back while paused: the viewers start over and wait for a header, so they hear of the pause
    // again, and still get no picture.
    m_session.toScreen(QByteArray(1, char(session::communicator::channel::modules::kChannelAttached)));
    // Two messages are expected, the ready notice and the repeated pause notice. The loop takes
    // both without fixing their order: a message that does not parse as a pause leaves the earlier
    // result in place.
    bool ready = false;
    std::optional<ScreenPause> again;
    for (int message = 0; message < 2; ++message) {
        const auto bytes = m_session.nextScreen();
        ASSERT_TRUE(bytes) << "no pause notice after the stream started over";
        ready = ready || *bytes == BareMessage::toBytes(screen::NOTIFY_PRESENTER_SCREEN_READY);
        if (const auto read = ScreenPause::read(ByteReader(QByteArrayView(*bytes))))
            again = read;
    }
    EXPECT_TRUE(ready);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, QStringLiteral("Back soon"));
    // A full request after the restart is held back as well; the repeated notice was all the
    // viewers get until the pause ends.
    m_session.toScreen(full(6));
    EXPECT_FALSE(m_session.nextScreen(kQuiet)) << "something was sent while paused";

    m_presenter.setPaused(false);
    // The viewer has kept its picture from before the pause, so its count is noted first and has
    // to grow by exactly one.
    const int headers = m_viewer.headers;
    // No request is sent after resuming. Those made during the pause are still open, and the end
    // of the pause answers them.
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    EXPECT_EQ(m_viewer.headers, headers + 1) << "the end of a pause is a new header";
    // The whole window was filled green during the pause, so this point, (60, 70) in the window,
    // proves that the change was not missed.
    EXPECT_EQ(m_viewer.pixel(100, 100), 0x00AA00u);
}

TEST_F(PresenterStreamTest, AHeaderAskedForComesWithTheNextPictureAndNeverRepeatsAPause)
{
    test::TestWindow window({.geometry = {40, 30, 300, 200}, .colour = 0x404040});
    shareDesktop();
    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));

    // As a recording that starts asks: the next answer starts the picture over, header first.
    m_presenter.streamer().requestHeader();
    // A new viewer has no picture to build on, so it can only finish correctly if the stream
    // starts from the beginning.
    ViewerPicture fresh;
    // Nothing on the screen has changed, so a plain update request would be held. That it is
    // answered at all comes from the header asked for above.
    m_session.toScreen(updates(2));
    ASSERT_TRUE(fresh.receiveStream(m_session));
    EXPECT_EQ(fresh.headers, 1);

    // While paused, asking again brings nothing: no second pause notice that would ask once more.
    m_presenter.setPaused(true, QStringLiteral("Back soon"));
    m_session.toScreen(updates(3));
    // Takes the one pause notice out of the queue, so that the silence checked below is about the
    // second request only.
    ASSERT_TRUE(m_session.nextScreen());
    m_presenter.streamer().requestHeader();
    m_session.toScreen(updates(4));
    EXPECT_FALSE(m_session.nextScreen(kQuiet)) << "something was sent while paused";
}

TEST_F(PresenterStreamTest, ASharedWindowFollowsItsSizeAndClosingItSharesNothing)
{
    // Fills the screen behind the shared window in a colour of its own. Wherever the desktop
    // leaked into the shared picture, this red would appear.
    test::TestWindow below({.geometry = {0, 0, 640, 480}, .colour = 0xAA0000, .title = QStringLiteral("Below")});
    test::TestWindow shared({.geometry = {100, 100, 200, 120}, .colour = 0x0000AA, .title = QStringLiteral("Shared")});
    auto monitor = std::make_shared<WindowMonitor>();
    // The selection is made before the presenter gets the monitor, so its first capture already
    // has the right window.
    monitor->setSelectedWId(static_cast<long>(shared.id()));
    m_presenter.setProducer(monitor);

    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    EXPECT_EQ(m_viewer.picture.width(), 200);
    EXPECT_EQ(m_viewer.picture.height(), 120);
    // Positions in the picture count from the window's corner, not the screen's: (10, 10) here is
    // (110, 110) on the display.
    EXPECT_EQ(m_viewer.pixel(10, 10), 0x0000AAu);

    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(shared.id()),
                                              QStringLiteral("260"), QStringLiteral("150")});
    unsigned char sequence = 1;
    ASSERT_TRUE(test::waitUntil([&] {
        // The window lives on this thread, so its resize event is handled only when the test lets
        // it.
        shared.processEvents();
        m_session.toScreen(updates(++sequence));
        m_viewer.receiveStream(m_session, 2s);
        return m_viewer.picture.width() == 260 && m_viewer.picture.height() == 150;
    }));
    // A new picture size needs a new header: one for 200 by 120 and at least one for 260 by 150.
    // The count is not exact, because frames in between may bring headers too.
    EXPECT_GE(m_viewer.headers, 2);

    shared.destroy();
    // The monitor itself gives up the selection once the window is gone. The requests go on while
    // waiting, and their streams are drained so that they do not pile up.
    ASSERT_TRUE(test::waitUntil([&] {
        m_session.toScreen(updates(++sequence));
        m_viewer.receiveStream(m_session, 2s);
        return monitor->selectedWId() == WindowMonitor::kNothing;
    }));
    // A full request is still answered with a picture after the window closed. That picture is
    // sampled at every seventh pixel in both directions for the red behind.
    m_session.toScreen(full(++sequence));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    // Nothing of the desktop behind it shows.
    for (int y = 0; y < m_viewer.picture.height(); y += 7)
        for (int x = 0; x < m_viewer.picture.width(); x += 7)
            ASSERT_NE(m_viewer.pixel(x, y), 0xAA0000u) << x << "," << y;
}

TEST_F(PresenterStreamTest, ANewConnectionAndAFlushStartTheStreamOver)
{
    test::TestWindow window({.geometry = {40, 30, 300, 200}, .colour = 0x808000});
    shareDesktop();
    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));

    for (const unsigned char cause :
         {static_cast<unsigned char>(session::communicator::channel::modules::CHANNEL_RECONNECTED),
          session::communicator::channel::modules::kChannelAttached}) {
        // The message is one byte long, the id alone. The stream restarts on either of the two
        // ids, and the ready notice comes before any picture, so it is read first.
        m_session.toScreen(QByteArray(1, char(cause)));
        const auto ready = m_session.nextScreen();
        ASSERT_TRUE(ready);
        EXPECT_EQ(*ready, BareMessage::toBytes(screen::NOTIFY_PRESENTER_SCREEN_READY));
        // Updates are asked, yet everything comes, after a header: the encoder cannot know what arrived.
        ViewerPicture fresh;
        // The screen is unchanged and the same number is used in both rounds; only the restart
        // makes the presenter send everything.
        m_session.toScreen(updates(2));
        ASSERT_TRUE(fresh.receiveStream(m_session));
        EXPECT_EQ(fresh.headers, 1);
        EXPECT_EQ(fresh.pixel(100, 100), 0x808000u);
        EXPECT_EQ(fresh.pixel(600, 400), 0x000000u);
    }

    m_session.toControl(BareMessage::toBytes(session::communicator::channel::control::REQ_FLUSH));
    // Waits for the session's own flush count, since the control message is handled apart from
    // this thread. Exactly one is expected.
    ASSERT_TRUE(test::waitUntil([&] { return m_session.flushes() == 1; }));
    std::optional<QByteArray> answer;
    // Mouse-ready notices may be queued ahead of the reply and are skipped. The loop also ends
    // when the queue runs dry; the answer is then empty and the comparison fails instead of
    // hanging.
    do
        answer = m_session.nextControl();
    while (answer &&
           *answer == BareMessage::toBytes(session::communicator::channel::control::NOTIFY_PRESENTER_MOUSE_READY));
    EXPECT_EQ(answer, BareMessage::toBytes(session::communicator::channel::control::RESP_FLUSH));
    ViewerPicture fresh;
    m_session.toScreen(updates(3));
    ASSERT_TRUE(fresh.receiveStream(m_session));
    EXPECT_EQ(fresh.headers, 1);
    EXPECT_EQ(fresh.pixel(100, 100), 0x808000u);
}

TEST_F(PresenterStreamTest, ViewersLearnWhereThePointerIsAndWhatItLooksLike)
{
    namespace control = session::communicator::channel::control;
    namespace modules = session::communicator::channel::modules;
    using session::communicator::channel::CursorShape;
    using session::communicator::channel::MouseInfo;
    shareDesktop();
    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    // Drops control messages that are not pointer positions. An empty result means that no further
    // message came in time.
    const auto nextPointer = [&]() -> std::optional<MouseInfo> {
        while (const auto message = m_session.nextControl()) {
            if (const auto info = MouseInfo::read(ByteReader(QByteArrayView(*message))))
                return info;
        }
        return std::nullopt;
    };

    m_display.run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("200")});
    m_session.toControl(BareMessage::toBytes(control::REQ_MOUSE_INFO));
    auto info = nextPointer();
    ASSERT_TRUE(info);
    EXPECT_EQ(QPoint(info->x, info->y), QPoint(100, 200));
    // Once asked, every move is told without asking again.
    m_display.run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("50")});
    // Several positions may be queued, so older ones are read and passed over until the last move
    // appears. The outer variable keeps the message found, because its cursor id is needed for the
    // next request.
    ASSERT_TRUE(test::waitUntil([&] {
        info = nextPointer();
        return info && info->x == 300 && info->y == 50;
    }));

    // The shape is fetched separately, by the id that came with the position. The 12 written as
    // sender must return as the answer's receiver, which shows that the reply goes to the party
    // that asked.
    session::communicator::channel::PData request;
    session::communicator::channel::ModuleMessage::write(request, modules::REQ_MOUSE_CURSOR, 12, {0},
                                                         CursorShape::requestBytes(info->cursorId));
    m_session.toControl(QByteArray(reinterpret_cast<const char*>(request.data()), request.length()));
    const auto answer = m_session.nextModule();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, modules::RESP_MOUSE_CURSOR);
    EXPECT_EQ(answer->to, 12);
    const auto shape = CursorShape::read(ByteReader(QByteArrayView(answer->payload)));
    ASSERT_TRUE(shape);
    EXPECT_GT(shape->width, 0);
    // One entry per point: a cursor of 24 by 24 would need 576.
    EXPECT_EQ(shape->pixels.size(), shape->width * shape->height);
}

// A pause holds the pointer too: viewers, also one that asks anew, see it where it was when the pause began.
TEST_F(PresenterStreamTest, WhilePausedViewersSeeThePointerWhereThePauseFoundIt)
{
    namespace control = session::communicator::channel::control;
    using session::communicator::channel::MouseInfo;
    shareDesktop();
    m_session.toScreen(full(1));
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    const auto nextPointer = [&]() -> std::optional<QPoint> {
        while (const auto message = m_session.nextControl()) {
            if (const auto info = MouseInfo::read(ByteReader(QByteArrayView(*message))))
                return QPoint(info->x, info->y);
        }
        return std::nullopt;
    };
    // Moves the real pointer of the display, so the presenter has to notice it by itself.
    const auto moveTo = [&](int x, int y) {
        m_display.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    };

    moveTo(100, 200);
    m_session.toControl(BareMessage::toBytes(control::REQ_MOUSE_INFO));
    // An empty optional is unequal to a point, so a missing answer fails here as well. This also
    // settles the position before the pause begins.
    ASSERT_EQ(nextPointer(), QPoint(100, 200));
    m_presenter.setPaused(true);
    moveTo(300, 50);
    // Asked anew after the move, the presenter must give the held position, not read the pointer
    // again.
    m_session.toControl(BareMessage::toBytes(control::REQ_MOUSE_INFO));
    EXPECT_EQ(nextPointer(), QPoint(100, 200)) << "the pointer stays where the pause found it";

    m_presenter.setPaused(false);
    std::optional<QPoint> seen;
    // No request follows the resume. Positions from the pause may still be queued, so the wait
    // reads on until (300, 50) arrives unasked.
    EXPECT_TRUE(test::waitUntil([&] {
        seen = nextPointer();
        return seen == QPoint(300, 50);
    })) << "resumed, the pointer is where it is";
}

TEST_F(PresenterStreamTest, AStreamIsOnePieceUnlessBuildUpSendsItInChunksAndZoomScalesIt)
{
    test::TestWindow window({.geometry = {0, 0, 640, 480}, .colour = 0x000000});
    // Thin stripes of many colours: palette boxes, far more bytes than one chunk holds.
    for (int x = 0; x < 600; x += 3)
        window.fill({x, 0, 1, 480},
                    0x010101u * static_cast<unsigned>(x % 251) + 0x200000u * static_cast<unsigned>(x % 7));
    shareDesktop();
    // Collects the first byte of each message, which names its kind, until the viewer reports the
    // end of the stream. Sizes are appended and never cleared: after a second call the list holds
    // both streams, so its indexes refer to the first one.
    auto receive = [this](unsigned char sequence, QList<qsizetype>& sizes) {
        QList<unsigned char> commands;
        m_session.toScreen(full(sequence));
        while (const auto message = m_session.nextScreen()) {
            commands.append(static_cast<unsigned char>(message->at(0)));
            sizes.append(message->size());
            if (m_viewer.feed(*message))
                break;
        }
        return commands;
    };
    // Without build-up the whole stream is one piece, however large.
    QList<qsizetype> sizes;
    // Exactly two messages are expected: the header, then one that is start and end at once.
    EXPECT_EQ(receive(1, sizes), (QList<unsigned char>{screen::RESP_SCREEN_INFO, screen::RESP_SCREEN_DATA_START_END}));
    ASSERT_EQ(sizes.size(), 2);
    // More than 65536 bytes in one message shows that the single piece is not due to a small
    // picture.
    EXPECT_GT(sizes[1], 64 * 1024);
    unsigned char sequence = 1;
    expectPictureIsScreen(sequence);

    m_presenter.setUseBuildupScreen(true);
    const QList<unsigned char> commands = receive(++sequence, sizes);
    // Header, start and end make three. The fourth is needed to show that something was sent in
    // between, so the picture above has to be large enough for that.
    ASSERT_GE(commands.size(), 4);
    EXPECT_EQ(commands[0], screen::RESP_SCREEN_INFO);
    EXPECT_EQ(commands[1], screen::RESP_SCREEN_DATA_START);
    EXPECT_EQ(commands.last(), screen::RESP_SCREEN_DATA_END);
    expectPictureIsScreen(sequence);

    m_presenter.setZoomPercent(50);
    ViewerPicture zoomed;
    // An update request is enough after the zoom changed: half of 640 by 480 arrives as 320 by
    // 240, behind a header of its own.
    m_session.toScreen(updates(++sequence));
    ASSERT_TRUE(zoomed.receiveStream(m_session));
    EXPECT_EQ(zoomed.picture.width(), 320);
    EXPECT_EQ(zoomed.picture.height(), 240);
    EXPECT_EQ(zoomed.headers, 1);
}

/// A producer that cannot read the screen, as on a desktop that X clients cannot see.
class UnreadableScreen : public FrameProducer {
public:
    // Leaves the frame and the list of changes untouched; the result alone tells the caller that
    // there is nothing to send.
    Capture capture(VideoFrame&, QList<QRect>&) override { return Capture::Failed; }
    QRect area() override { return {}; }
    // Waits out the limit, as no change ever comes, unless wake() ends it sooner. There is no
    // condition to test, so a spurious wake-up merely returns early.
    void waitForChange(std::chrono::milliseconds limit) override
    {
        std::unique_lock lock(m_mutex);
        m_woken.wait_for(lock, limit);
    }
    void wake() override { m_woken.notify_all(); }
    QString failureReason() const override { return QStringLiteral("A Wayland desktop"); }

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
};

// Records each report under a lock. The mutex is public because tests hold it themselves while
// they read the list.
class CaptureListener : public session::communicator::IProviderEventListener {
public:
    void onCaptureUnavailable(const QString& reason) override
    {
        std::lock_guard lock(mutex);
        reasons.append(reason);
    }
    std::mutex mutex;
    QStringList reasons;
};

TEST_F(PresenterStreamTest, AScreenThatCannotBeReadIsReportedNeverSentAsBlack)
{
    CaptureListener listener;
    // The listener is set before the producer, so that the first failed capture is already
    // reported to it.
    m_presenter.setEventListener(&listener);
    m_presenter.setProducer(std::make_shared<UnreadableScreen>());
    m_session.toScreen(full(9));
    const auto pause = m_session.nextScreen();
    ASSERT_TRUE(pause);
    const auto read = ScreenPause::read(ByteReader(QByteArrayView(*pause)));
    ASSERT_TRUE(read);
    // The failure travels as a pause notice, with the producer's failureReason as its text.
    EXPECT_EQ(read->reason, screen::PAUSE_VISTA);
    EXPECT_EQ(read->text, QStringLiteral("A Wayland desktop"));
    m_session.toScreen(updates(10));
    EXPECT_FALSE(m_session.nextScreen(kQuiet)) << "one notice, and no picture";
    // After the stream started over the viewers wait for a header: they get the reason again.
    m_session.toScreen(QByteArray(1, char(session::communicator::channel::modules::kChannelAttached)));
    std::optional<ScreenPause> again;
    // The ready notice may come first and does not parse as a pause, so up to two messages are
    // read. The loop stops at the first notice found.
    for (int message = 0; message < 2 && !again; ++message) {
        const auto bytes = m_session.nextScreen();
        ASSERT_TRUE(bytes) << "no notice after the stream started over";
        again = ScreenPause::read(ByteReader(QByteArrayView(*bytes)));
    }
    ASSERT_TRUE(again);
    EXPECT_EQ(again->reason, screen::PAUSE_VISTA);
    std::lock_guard lock(listener.mutex);
    // The viewers were told twice, but the presenter's listener only once: the list must hold
    // exactly one entry.
    EXPECT_EQ(listener.reasons, QStringList{QStringLiteral("A Wayland desktop")});
    // The listener is local and is destroyed before the fixture's presenter, so it has to be
    // detached here.
    m_presenter.setEventListener(nullptr);
}

// Uses no fixture, as that would bring up a display.
TEST(PresenterWithoutDisplayTest, ThePresenterHearsWhyAndViewersGetTheReason)
{
    // Must come before the communicator is created and started, so that it finds no display from
    // the beginning.
    qunsetenv("DISPLAY");
    FakeSession session;
    ProviderCommunicator presenter(session);
    CaptureListener listener;
    presenter.setEventListener(&listener);
    presenter.startCommunicator();
    {
        // There is no wait before this check: the report has to be there by the time
        // startCommunicator returns.
        std::lock_guard lock(listener.mutex);
        ASSERT_EQ(listener.reasons.size(), 1);
    }
    session.toScreen(full(1));
    std::optional<ScreenPause> pause;
    // Skips messages that are not a pause, such as a ready notice, and ends with an empty result
    // if none comes.
    while (const auto message = session.nextScreen()) {
        if ((pause = ScreenPause::read(ByteReader(QByteArrayView(*message)))))
            break;
    }
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->reason, screen::PAUSE_VISTA);
    EXPECT_FALSE(pause->text.isEmpty());
    // Stopped before the listener is detached and before the locals go, so nothing can call into
    // an object that is gone.
    presenter.stopCommunicator();
    presenter.setEventListener(nullptr);
}

} // namespace
} // namespace presentertest
