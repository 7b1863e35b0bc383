// The viewer's screen stream against the real session server: the server asks the presenter on the viewers' behalf,
// numbers the requests itself and restarts the stream when the presenter changes. Presenter and viewer speak through
// the server tests' own client; the presenter codes with the real encoder.

#include "ViewerDoubles.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "server/SessionClient.h"
#include "session/viewer/ScreenStream.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenRequest.h"

#include <gmock/gmock.h>

namespace {

using servertest::ServiceClient;
using servertest::SessionClient;
using session::communicator::channel::ScreenRequest;
namespace control = session::communicator::channel::control;
namespace screen = session::communicator::channel::screen;

QByteArray one(unsigned char command)
{
    return QByteArray(1, static_cast<char>(command));
}

class ThroughServerTest : public testing::Test {
protected:
    ThroughServerTest()
        : stream(picture, [this](const QSharedPointer<session::communicator::channel::PData>& message) {
            bob->send(SessionClient::Screen, test::bytesOf(*message));
        })
    {
        stream.decoder().setDecodingThreads(1);
        server.addAccount("alice", "alice-password");
        server.start();
        ServiceClient account(server.webPort(), "alice", "alice-password");
        const auto answer =
            account.post(ServiceClient::createSessionRequest(QStringLiteral("alice"), QStringLiteral("Alice")));
        target = {server.sessionPort(), answer.field("session_id").toInt(), answer.field("session_key"), {}};
        alice = std::make_unique<SessionClient>(target, "Alice");
        EXPECT_EQ(alice->join().refusal, 0);
        alice->sendControl(one(control::REQ_INIT_ORGANIZER));
        alice->sendControl(SessionClient::command(control::REQ_START_PRESENTER, alice->partyId()));
    }

    /// The next screen request the presenter gets, skipping what else comes.
    std::optional<ScreenRequest> nextRequest()
    {
        for (int message = 0; message < 20; ++message) {
            const QByteArray bytes = alice->next(SessionClient::Screen);
            if (bytes.isEmpty())
                return std::nullopt;
            if (auto request = ScreenRequest::read(ByteReader(QByteArrayView(bytes))))
                return request;
        }
        return std::nullopt;
    }

    void present(const QList<QByteArray>& messages)
    {
        for (const QByteArray& message : messages)
            alice->send(SessionClient::Screen, message);
    }

    /// Feeds what reaches the viewer until a stream is complete.
    bool receiveScreen()
    {
        for (int message = 0; message < 200; ++message) {
            const QByteArray bytes = bob->next(SessionClient::Screen);
            if (bytes.isEmpty())
                return false;
            if (stream.onMessage(*test::messageOf(bytes)) == session::view::ScreenStream::Outcome::ScreenCompleted)
                return true;
        }
        return false;
    }

    /// Reads what reaches the viewer until the pause notice.
    bool receivePause()
    {
        for (int message = 0; message < 50; ++message) {
            const QByteArray bytes = bob->next(SessionClient::Screen);
            if (bytes.isEmpty())
                return false;
            stream.onMessage(*test::messageOf(bytes));
            if (stream.isPaused())
                return true;
        }
        return false;
    }

    ::testing::AssertionResult shows(const VideoFrame& frame)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        picture.readPicture([&](const QImage& image) { result = test::samePixels(image, frame); });
        return result;
    }

    servertest::ServerProcess server;
    SessionClient::Target target;
    std::unique_ptr<SessionClient> alice;
    std::unique_ptr<SessionClient> bob;
    session::view::ViewerScreen picture;
    session::view::ScreenStream stream;
    test::TestPresenter presenter{true};
};

TEST_F(ThroughServerTest, ALateViewerGetsTheWholeScreenThenItsChangesAfterAPause)
{
    // The presenter has shared for a while before the viewer comes.
    ASSERT_TRUE(nextRequest());
    VideoFrame frame = test::paletteFrame(1280, 720, 11);
    presenter.fullScreen(frame, 0);

    bob = std::make_unique<SessionClient>(target, "Bob");
    ASSERT_EQ(bob->join().refusal, 0);
    stream.start();
    auto request = nextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->command, screen::REQ_FULL_SCREEN);
    present(presenter.fullScreen(frame, request->sequence));
    ASSERT_TRUE(receiveScreen());
    EXPECT_TRUE(stream.isFirstScreen());
    EXPECT_TRUE(shows(frame));

    // The viewer asks for updates; black boxes among the changes must arrive as black.
    request = nextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->command, screen::REQ_SCREEN_UPDATES);
    // Whole boxes, so that no box gets more than 16 colours and goes lossy.
    VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), 96, 96, 399, 303, 0x000000);
    VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), 1200, 704, 1279, 719, 0xABCDEF);
    present(presenter.updates(frame, request->sequence));
    ASSERT_TRUE(receiveScreen());
    EXPECT_TRUE(shows(frame));

    // A pause: the viewer keeps its picture, and the next header with its whole screen ends the pause.
    request = nextRequest();
    ASSERT_TRUE(request);
    QByteArray pause = one(screen::RESP_SCREEN_PAUSE);
    pause.append(static_cast<char>(request->sequence));
    pause.append(static_cast<char>(screen::PAUSE_MANUAL));
    pause.append('\0');
    alice->send(SessionClient::Screen, pause);
    ASSERT_TRUE(receivePause());
    EXPECT_TRUE(shows(frame));
    request = nextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->command, screen::REQ_FULL_SCREEN) << "the viewer asked for the screen once paused";
    const VideoFrame resumed = test::paletteFrame(1024, 600, 12);
    present(presenter.fullScreen(resumed, request->sequence));
    ASSERT_TRUE(receiveScreen());
    EXPECT_FALSE(stream.isPaused());
    EXPECT_TRUE(shows(resumed));
}

TEST_F(ThroughServerTest, AViewerThatComesWhileThePresenterIsPausedLearnsOfThePause)
{
    // The presenter pauses before anyone watches; it sends its notice once, and nothing until it resumes.
    auto request = nextRequest();
    ASSERT_TRUE(request);
    QByteArray pause = one(screen::RESP_SCREEN_PAUSE);
    pause.append(static_cast<char>(request->sequence));
    pause.append(static_cast<char>(screen::PAUSE_MANUAL));
    pause.append('\0');
    alice->send(SessionClient::Screen, pause);

    bob = std::make_unique<SessionClient>(target, "Bob");
    ASSERT_EQ(bob->join().refusal, 0);
    stream.start();
    ASSERT_TRUE(receivePause()) << "the late viewer waits for a picture without knowing why";

    // Resuming answers the request still held with a header and the whole screen, which ends the pause.
    const VideoFrame resumed = test::paletteFrame(640, 480, 15);
    present(presenter.fullScreen(resumed, request->sequence));
    ASSERT_TRUE(receiveScreen());
    EXPECT_FALSE(stream.isPaused());
    EXPECT_TRUE(shows(resumed));
}

TEST_F(ThroughServerTest, AReturningPresenterStartsTheStreamOver)
{
    ASSERT_TRUE(nextRequest());
    bob = std::make_unique<SessionClient>(target, "Bob");
    ASSERT_EQ(bob->join().refusal, 0);
    stream.start();
    auto request = nextRequest();
    ASSERT_TRUE(request);
    const VideoFrame before = test::paletteFrame(640, 480, 13);
    present(presenter.fullScreen(before, request->sequence));
    ASSERT_TRUE(receiveScreen());

    // The presenter's connection breaks and comes back: the server restarts everyone's stream.
    alice->abort();
    ASSERT_EQ(alice->reconnect().refusal, 0);
    test::TestPresenter returned{true};
    const VideoFrame after = test::paletteFrame(800, 600, 14);
    request = nextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->command, screen::REQ_FULL_SCREEN);
    present(returned.fullScreen(after, request->sequence));
    ASSERT_TRUE(receiveScreen());
    EXPECT_TRUE(shows(after));
}

} // namespace
