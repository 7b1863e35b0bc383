#include "session/viewer/ScreenStream.h"

#include "ViewerDoubles.h"
#include "session/codec/BoxStream.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/MessageIds.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using session::communicator::channel::PData;
using session::view::ScreenStream;
namespace screen = session::communicator::channel::screen;
namespace modules = session::communicator::channel::modules;

/// A viewer's screen stream whose requests are kept, fed by a presenter with the real encoder.
class ScreenStreamTest : public testing::Test {
protected:
    ScreenStreamTest()
        : stream(picture, [this](const QSharedPointer<PData>& message) { requests.append(test::bytesOf(*message)); })
    {
        stream.decoder().setDecodingThreads(1);
    }

    unsigned char lastCommand() const { return static_cast<unsigned char>(requests.last().at(0)); }
    unsigned char lastSequence() const { return static_cast<unsigned char>(requests.last().at(1)); }

    /// Feeds the messages; counts the completed streams.
    int feed(const QList<QByteArray>& messages)
    {
        int completed = 0;
        for (const QByteArray& bytes : messages) {
            if (stream.onMessage(*test::messageOf(bytes)) == ScreenStream::Outcome::ScreenCompleted)
                ++completed;
        }
        return completed;
    }

    ::testing::AssertionResult shows(const VideoFrame& frame)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        picture.readPicture([&](const QImage& image) { result = test::samePixels(image, frame); });
        return result;
    }

    session::view::ViewerScreen picture;
    QList<QByteArray> requests;
    ScreenStream stream;
};

TEST_F(ScreenStreamTest, DecodesTheFullScreenAndItsUpdatesExactly)
{
    test::TestPresenter presenter;
    stream.start();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(lastCommand(), screen::REQ_FULL_SCREEN);

    VideoFrame frame = test::paletteFrame(200, 90, 1);
    EXPECT_EQ(feed(presenter.fullScreen(frame, lastSequence(), 75)), 1);
    EXPECT_TRUE(stream.isFirstScreen());
    EXPECT_TRUE(shows(frame));
    EXPECT_EQ(stream.zoomPercent(), 75);
    EXPECT_EQ(picture.zoomPercent(), 75);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(lastCommand(), screen::REQ_SCREEN_UPDATES);

    // Some whole boxes change, two of them to black, which the encoder must not take for boxes never sent; the
    // corner box is cut by both edges.
    VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), 16, 16, 47, 31, 0x000000);
    VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), 192, 80, 199, 89, 0x123456);
    EXPECT_EQ(feed(presenter.updates(frame, lastSequence())), 1);
    EXPECT_FALSE(stream.isFirstScreen());
    EXPECT_TRUE(shows(frame));
}

TEST_F(ScreenStreamTest, ChunksOfABuildUpStreamMakeOnePicture)
{
    test::TestPresenter presenter(true);
    stream.start();
    const VideoFrame frame = test::paletteFrame(640, 360, 2);
    const QList<QByteArray> messages = presenter.fullScreen(frame, lastSequence());
    ASSERT_GE(messages.size(), 4) << "the stream should come in several chunks";
    EXPECT_EQ(static_cast<unsigned char>(messages[1].at(0)), screen::RESP_SCREEN_DATA_START);
    EXPECT_EQ(static_cast<unsigned char>(messages.last().at(0)), screen::RESP_SCREEN_DATA_END);
    // The next updates are asked for as the stream begins, so that the presenter codes them meanwhile; once.
    feed(messages.mid(0, 2));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(lastCommand(), screen::REQ_SCREEN_UPDATES);
    EXPECT_EQ(feed(messages.mid(2)), 1);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_TRUE(shows(frame));
    EXPECT_FALSE(stream.decoder().isBuildUp());
}

TEST_F(ScreenStreamTest, ANewScreenSizeTakesOverThePicture)
{
    test::TestPresenter presenter;
    stream.start();
    const VideoFrame smaller = test::paletteFrame(100, 60, 3);
    feed(presenter.fullScreen(smaller, lastSequence()));
    const VideoFrame larger = test::paletteFrame(333, 111, 4);
    const QList<QByteArray> messages = presenter.fullScreen(larger, lastSequence());
    // The header alone leaves the last picture; the new size comes with its stream, never as a blank picture.
    feed(messages.mid(0, 1));
    EXPECT_TRUE(shows(smaller));
    EXPECT_EQ(feed(messages.mid(1)), 1);
    EXPECT_TRUE(shows(larger));
    EXPECT_EQ(picture.screenSize(), QSize(333, 111));
}

TEST_F(ScreenStreamTest, APauseHoldsThePictureUntilTheNextHeader)
{
    test::TestPresenter presenter;
    stream.start();
    const VideoFrame frame = test::paletteFrame(64, 64, 5);
    feed(presenter.fullScreen(frame, lastSequence()));
    const int before = static_cast<int>(requests.size());

    // [238][echo][reason]["Lunch" as hexadecimal UTF-16, NUL]
    QByteArray pause("\xEE\x00\x30", 3);
    pause.append("004C0075006E00630068");
    pause.append('\0');
    feed({pause, pause});
    EXPECT_TRUE(stream.isPaused());
    EXPECT_TRUE(picture.isPaused());
    EXPECT_EQ(picture.pauseText(), QStringLiteral("Lunch"));
    ASSERT_EQ(requests.size(), before + 1) << "one request while paused, not one per notice";
    EXPECT_EQ(lastCommand(), screen::REQ_FULL_SCREEN);
    EXPECT_TRUE(shows(frame));

    const VideoFrame after = test::paletteFrame(64, 64, 6);
    EXPECT_EQ(feed(presenter.fullScreen(after, lastSequence())), 1);
    EXPECT_FALSE(stream.isPaused());
    EXPECT_FALSE(picture.isPaused());
    EXPECT_TRUE(shows(after));

    // Without a presenter the server restarts the stream itself once one comes: nothing to ask for.
    const int answered = static_cast<int>(requests.size());
    feed({QByteArray("\xEE\x00\x32\x00", 4)});
    EXPECT_TRUE(stream.isPaused());
    EXPECT_EQ(requests.size(), answered);
    EXPECT_EQ(feed(presenter.fullScreen(frame, 9)), 1);
    EXPECT_FALSE(stream.isPaused());
}

TEST_F(ScreenStreamTest, AResetDropsTheHalfReceivedStreamAndWaitsForTheServersRestart)
{
    test::TestPresenter presenter(true);
    stream.start();
    const VideoFrame first = test::paletteFrame(640, 360, 7);
    QList<QByteArray> messages = presenter.fullScreen(first, lastSequence());
    ASSERT_GE(messages.size(), 4);
    feed(messages.mid(0, 2));
    const int before = static_cast<int>(requests.size());
    feed({QByteArray(1, static_cast<char>(screen::RESP_SCREEN_RESET))});
    EXPECT_EQ(requests.size(), before) << "the server asks the presenter for everyone";
    // The rest of the old stream is still on its way.
    EXPECT_EQ(feed(messages.mid(2)), 0);

    // The server's own request is answered with its own number.
    const VideoFrame second = test::paletteFrame(640, 360, 8);
    EXPECT_EQ(feed(presenter.fullScreen(second, 77)), 1);
    EXPECT_TRUE(shows(second));
}

TEST_F(ScreenStreamTest, AsksAgainForAScreenThatStalls)
{
    // Every look finds the stream stalled, so the logic shows without waiting for a clock.
    stream.setStallTimeout(-1);
    test::TestPresenter presenter(true);
    stream.start();
    stream.poll();
    ASSERT_EQ(requests.size(), 2) << "no header came";
    EXPECT_EQ(lastCommand(), screen::REQ_FULL_SCREEN);
    EXPECT_EQ(stream.untilStall(), std::chrono::milliseconds(0)) << "the screen thread must look again at once";

    // A stream that breaks off after its first chunk.
    const VideoFrame frame = test::paletteFrame(640, 360, 9);
    const QList<QByteArray> messages = presenter.fullScreen(frame, 0);
    feed(messages.mid(0, 2));
    stream.poll();
    ASSERT_EQ(requests.size(), 4) << "updates asked for as it began, then the full screen";
    EXPECT_EQ(lastCommand(), screen::REQ_FULL_SCREEN);

    // A request for updates that the presenter holds is no stall, nor is a pause.
    feed(presenter.fullScreen(frame, 0));
    EXPECT_EQ(lastCommand(), screen::REQ_SCREEN_UPDATES);
    stream.poll();
    EXPECT_EQ(requests.size(), 5);
    EXPECT_FALSE(stream.untilStall()) << "nothing to look at until a message comes";
    feed({QByteArray("\xEE\x00\x30\x00", 4)});
    const int paused = static_cast<int>(requests.size());
    stream.poll();
    EXPECT_EQ(requests.size(), paused);
    EXPECT_FALSE(stream.untilStall());
}

TEST_F(ScreenStreamTest, StartsOverAfterEveryKindOfRestart)
{
    // The channel's markers of a first connection and of a reconnection, and a new presenter's notice.
    for (const unsigned char marker :
         {modules::kChannelAttached, static_cast<unsigned char>(modules::CHANNEL_RECONNECTED),
          static_cast<unsigned char>(screen::NOTIFY_PRESENTER_SCREEN_READY)}) {
        SCOPED_TRACE(marker);
        test::TestPresenter presenter;
        // Late in the presenter's stream: updates to a screen this viewer never got count for nothing.
        VideoFrame old = test::paletteFrame(96, 48, marker);
        presenter.fullScreen(old, 0);
        VideoFrame::bar(old.pixels(), old.width(), old.height(), 0, 0, 40, 40, 0x00FF00);
        const QList<QByteArray> stale = presenter.updates(old, 0);
        feed({QByteArray(1, static_cast<char>(marker))});
        EXPECT_EQ(lastCommand(), screen::REQ_FULL_SCREEN);
        EXPECT_EQ(feed(stale), 0);

        const VideoFrame frame = test::paletteFrame(96, 48, marker + 100U);
        EXPECT_EQ(feed(presenter.fullScreen(frame, lastSequence())), 1);
        EXPECT_TRUE(stream.isFirstScreen());
        EXPECT_TRUE(shows(frame));
    }
}

TEST_F(ScreenStreamTest, ForcedScreenInitAsksOnceUntilTheHeaderCame)
{
    test::TestPresenter presenter;
    stream.start();
    stream.forceScreenInit();
    stream.poll();
    stream.forceScreenInit();
    stream.poll();
    EXPECT_EQ(requests.size(), 1) << "a full screen is already on its way";

    feed(presenter.fullScreen(test::paletteFrame(32, 32, 9), lastSequence()));
    const int before = static_cast<int>(requests.size());
    stream.forceScreenInit();
    stream.poll();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(lastCommand(), screen::REQ_FULL_SCREEN);
}

TEST_F(ScreenStreamTest, IgnoresPingsAndDataBeforeAnyHeader)
{
    stream.start();
    const int before = static_cast<int>(requests.size());
    EXPECT_EQ(feed({QByteArray("\xE0\x01\x02", 3), QByteArray("\xE1", 1),
                    QByteArray("\xEB\x01\xC9\x00\xC8\xC8\xC8\xC8\xC8\xC8", 10)}),
              0);
    EXPECT_EQ(requests.size(), before);
    EXPECT_TRUE(picture.screenSize().isEmpty());
}

TEST_F(ScreenStreamTest, AReaderNeverSeesAFrameHalfDecoded)
{
    test::TestPresenter presenter;
    stream.start();
    const VideoFrame first = test::paletteFrame(640, 360, 5);
    const VideoFrame second = test::paletteFrame(640, 360, 6);
    ASSERT_EQ(feed(presenter.fullScreen(first, lastSequence())), 1);
    // Every box differs between the two, so each stream rewrites the whole picture.
    constexpr int kStreams = 60;
    QList<QList<QByteArray>> streams;
    for (int index = 0; index < kStreams; ++index)
        streams.append(presenter.updates(index % 2 == 0 ? second : first, lastSequence()));
    // As the window does: it watches the picture and takes each frame's changes.
    picture.setWatched(true);
    std::atomic<bool> done = false;
    std::thread screenThread([&] {
        for (const QList<QByteArray>& messages : streams)
            feed(messages);
        done = true;
    });
    int reads = 0;
    int torn = 0;
    while (!done) {
        picture.takeChanges([&](const QImage& image, const std::vector<QRect>&) {
            if (!test::samePixels(image, first) && !test::samePixels(image, second))
                ++torn;
        });
        ++reads;
    }
    screenThread.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " readings";
    EXPECT_TRUE(shows(first));
}

TEST_F(ScreenStreamTest, AStreamOutsideBuildUpInChunksIsShownWhenItsLastChunkHasCome)
{
    // A stream in chunks whose start says it is no build-up: each chunk continues the one before.
    test::TestPresenter presenter(true);
    stream.start();
    const VideoFrame before = test::paletteFrame(640, 360, 7);
    const VideoFrame after = test::paletteFrame(640, 360, 8);
    ASSERT_EQ(feed(presenter.fullScreen(before, lastSequence())), 1);
    QList<QByteArray> messages = presenter.updates(after, lastSequence());
    ASSERT_GE(messages.size(), 3);
    ASSERT_EQ(static_cast<unsigned char>(messages[0].at(2)), boxstream::OP_STREAM_START);
    messages[0][3] = static_cast<char>(messages[0].at(3) & ~boxstream::kBuildUpFlag);
    EXPECT_EQ(feed(messages.mid(0, messages.size() - 1)), 0);
    EXPECT_TRUE(shows(before)) << "a part of the stream was shown";
    EXPECT_EQ(feed(messages.mid(messages.size() - 1)), 1);
    EXPECT_TRUE(shows(after));
}

} // namespace
