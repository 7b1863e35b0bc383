/*
 * Drives a ViewerCommunicator through a fake session whose incoming queues the test fills and
 * whose sent messages it reads back. A test attaches the session, queues raw bytes as the
 * presenter would, and then looks at the listener's counters, the viewer's state or the sent
 * lists. Since the viewer works through the queues on its own threads, effects of a queued message
 * are waited for, while effects of a direct call such as sendStopRemoteControl are checked at
 * once. The order inside one queue is kept, and several tests rely on that to know that an earlier
 * message has been dealt with.
 */
#include "session/viewer/ViewerCommunicator.h"

#include "ViewerDoubles.h"
#include "session/wire/MessageIds.h"
#include "session/wire/RemoteControlEvents.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::ViewerCommunicator;
using Events = session::communicator::channel::RemoteControlEvents;
namespace control = session::communicator::channel::control;
namespace screen = session::communicator::channel::screen;
namespace modules = session::communicator::channel::modules;

constexpr int kOwnId = 7;
constexpr int kPresenterId = 3;

// Builds a control message that names a party: the command byte, the id as decimal text, then a
// zero byte. For id 7 that is three bytes: the command, '7' and 0.
QByteArray party(unsigned char command, int id)
{
    QByteArray bytes(1, static_cast<char>(command));
    bytes.append(QByteArray::number(id));
    bytes.append('\0');
    return bytes;
}

// Counts the messages whose first byte is the command. An empty message would break the
// precondition of at(0).
int countOf(const QList<QByteArray>& messages, unsigned char command)
{
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [command](const QByteArray& message) {
        // Plain char may be signed, so a command such as 0xE1 would compare as a negative number
        // without the cast.
        return static_cast<unsigned char>(message.at(0)) == command;
    }));
}

class ViewerCommunicatorTest : public testing::Test {
protected:
    ViewerCommunicatorTest()
    {
        // The id has to be known before control is granted, because a grant counts only when it
        // names this party.
        session->setPartyId(kOwnId);
        viewer.setEventListener(&listener);
        viewer.startCommunicator();
    }
    // Stopping here, before the members go, means the session and the listener still exist while
    // the viewer's threads end.
    ~ViewerCommunicatorTest() override { viewer.stopCommunicator(true); }

    // Returns false when the grant has no effect in time, so callers assert on it; later steps
    // mean nothing without control.
    [[nodiscard]] bool grantControl()
    {
        session->putControl(party(control::REQ_START_REMOTE_CONTROL, kOwnId));
        return test::waitUntil([this] { return viewer.isRemoteControl(); });
    }

    // Members are destroyed in reverse order: the viewer goes first, then the listener and the
    // session it points to.
    QSharedPointer<test::FakeSession> session = QSharedPointer<test::FakeSession>::create();
    test::CountingViewerListener listener;
    ViewerCommunicator viewer;
};

TEST_F(ViewerCommunicatorTest, StartsTheScreenAndThePointerWhenTheChannelsAttach)
{
    viewer.attach(session, false);
    EXPECT_EQ(session->getEventListener(), &viewer);
    EXPECT_EQ(listener.getCommunicator(), &viewer);
    session->putScreen(QByteArray(1, static_cast<char>(modules::kChannelAttached)));
    session->putControl(QByteArray(1, static_cast<char>(modules::kChannelAttached)));
    // Each channel asks for its own first piece of data, so both queues need the attached message
    // before this can hold.
    ASSERT_TRUE(test::waitUntil([this] {
        return countOf(session->sentScreen(), screen::REQ_FULL_SCREEN) == 1 &&
               countOf(session->sentControl(), control::REQ_MOUSE_INFO) == 1;
    }));

    // The presenter answers: the first whole screen is reported once, the next request goes out.
    test::TestPresenter presenter;
    const VideoFrame frame = test::paletteFrame(48, 32, 1);
    // The second byte of the viewer's request is handed to the presenter, which puts it into each
    // of its answers.
    for (const QByteArray& message : presenter.fullScreen(frame, session->sentScreen().last().at(1)))
        session->putScreen(message);
    ASSERT_TRUE(test::waitUntil([this] { return listener.firstScreens == 1; }));
    EXPECT_TRUE(test::waitUntil([this] { return countOf(session->sentScreen(), screen::REQ_SCREEN_UPDATES) == 1; }));
    viewer.screen().readPicture([&](const QImage& picture) { EXPECT_TRUE(test::samePixels(picture, frame)); });
}

TEST_F(ViewerCommunicatorTest, ARoleTakingOverStartsOverByItself)
{
    // With true as the second argument no attached message is queued, and the same two requests
    // still go out.
    viewer.attach(session, true);
    EXPECT_TRUE(test::waitUntil([this] {
        return countOf(session->sentScreen(), screen::REQ_FULL_SCREEN) == 1 &&
               countOf(session->sentControl(), control::REQ_MOUSE_INFO) == 1;
    }));
}

TEST_F(ViewerCommunicatorTest, DrainsBothQueuesWhileAttachedAndNothingAfterwards)
{
    viewer.attach(session, false);
    for (int i = 0; i < 200; ++i) {
        // Even rounds queue the longer message. Its literal is split because a hex escape takes in
        // as many hex digits as follow, so "\xEB1" would be read as one escape. The size of 10
        // counts the nine written bytes and the closing zero of the literal.
        session->putControl(i % 2 ? QByteArray("\x02pong", 5)
                                  : QByteArray("\x28\xEB"
                                               "1\0"
                                               "\0data",
                                               10));
        session->putScreen(QByteArray("\xE1pong", 5));
    }
    ASSERT_TRUE(test::waitUntil([this] { return session->controlQueued() == 0 && session->screenQueued() == 0; }));

    viewer.detach();
    EXPECT_FALSE(viewer.isAttached());
    session->putControl(QByteArray("\x02", 1));
    session->putScreen(QByteArray("\xE1", 1));
    // Another session's messages are taken at once, so the threads ran and left these alone.
    const auto other = QSharedPointer<test::FakeSession>::create();
    other->putControl(QByteArray("\x02", 1));
    other->putScreen(QByteArray("\xE1", 1));
    viewer.attach(other, false);
    ASSERT_TRUE(test::waitUntil([&] { return other->controlQueued() == 0 && other->screenQueued() == 0; }));
    // Exactly the one message put in after the detach is left in each queue; the 200 before it
    // were taken.
    EXPECT_EQ(session->controlQueued(), 1);
    EXPECT_EQ(session->screenQueued(), 1);
}

TEST_F(ViewerCommunicatorTest, TheRecordersForcedInitDoesNotFlood)
{
    // As the recorder before its first header: every SCREEN message sent asks for a new screen, on the sender.
    std::atomic<int> forced = 0;
    // Set before attach so that the very first request is seen. The callback runs on the thread
    // that sends, hence the atomic counter. Forcing a new screen from here would go round
    // endlessly if each call sent another request.
    session->onScreenSent = [this, &forced](const QByteArray& message) {
        if (static_cast<unsigned char>(message.at(0)) != screen::RESP_SCREEN_INFO) {
            ++forced;
            viewer.forceScreenInit();
        }
    };
    viewer.attach(session, true);
    ASSERT_TRUE(test::waitUntil([&] { return forced >= 1; }));
    viewer.forceScreenInit();
    // Once this message has been taken, the receiving thread is known to have run after the extra
    // forceScreenInit, so a second request had its chance to appear.
    session->putScreen(QByteArray("\xE1", 1));
    ASSERT_TRUE(test::waitUntil([this] { return session->screenQueued() == 0; }));
    EXPECT_EQ(countOf(session->sentScreen(), screen::REQ_FULL_SCREEN), 1);
}

TEST_F(ViewerCommunicatorTest, SendsInputOnlyInControlAndOneMessageAtATime)
{
    viewer.attach(session, false);
    viewer.sendRemoteInput({{Events::LeftDown, 0, 1, 1, 0}});
    EXPECT_EQ(countOf(session->sentControl(), control::REQ_REMOTE_CONTROL_INFO), 0) << "not in control";

    // Control granted to someone else first: nothing changes for this viewer.
    session->putControl(party(control::REQ_START_REMOTE_CONTROL, kOwnId + 1));
    // Both grants pass through the same queue, so when the second has taken effect the first has
    // been handled too. A listener count of 1 then shows that the other party's grant was not
    // reported.
    ASSERT_TRUE(grantControl());
    EXPECT_EQ(listener.remoteStarted, 1);

    // The first move leaves at once; the two moves and the key after it have to wait, because an
    // answer to the first is still due.
    viewer.sendRemoteInput({{Events::MouseMove, 0, 10, 10, 0}});
    viewer.sendRemoteInput({{Events::MouseMove, 0, 11, 11, 0}});
    viewer.sendRemoteInput({{Events::MouseMove, 0, 12, 12, 0}});
    viewer.sendRemoteInput({{Events::KeyDown, 0, 0, 0, 0x41}});
    QList<QByteArray> sent = session->sentControl();
    ASSERT_EQ(countOf(sent, control::REQ_REMOTE_CONTROL_INFO), 1) << "the rest waits for the answer";

    session->putControl(QByteArray(1, static_cast<char>(control::RESP_REMOTE_CONTROL_INFO_OK)));
    ASSERT_TRUE(
        test::waitUntil([this] { return countOf(session->sentControl(), control::REQ_REMOTE_CONTROL_INFO) == 2; }));
    sent = session->sentControl();
    const auto second = Events::read(ByteReader(QByteArrayView(sent.last())));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->partyId, kOwnId);
    // The two moves that waited became the newest alone, the key stays after it.
    ASSERT_EQ(second->events.size(), 2);
    // Of the waiting moves to 11 and 12 just the later position matters, so 11 is dropped. The key
    // may not overtake the move, or it would be pressed at the old position.
    EXPECT_EQ(second->events[0], (Events::Event{Events::MouseMove, 0, 12, 12, 0}));
    EXPECT_EQ(second->events[1].value, 0x41);

    // No answer to the second: what waits behind it goes out by itself once that answer counts as lost.
    viewer.sendRemoteInput({{Events::KeyDown, 0, 0, 0, 0x42}});
    ASSERT_TRUE(
        test::waitUntil([this] { return countOf(session->sentControl(), control::REQ_REMOTE_CONTROL_INFO) == 3; }));

    session->putControl(QByteArray(1, static_cast<char>(control::REQ_STOP_REMOTE_CONTROL)));
    ASSERT_TRUE(test::waitUntil([this] { return !viewer.isRemoteControl(); }));
    EXPECT_EQ(listener.remoteStopped, 1);
}

TEST_F(ViewerCommunicatorTest, ControlEndsWithThePresenterAndTheViewersOwnStop)
{
    viewer.attach(session, false);
    ASSERT_TRUE(grantControl());
    // The viewer leaves control within the call, so no wait is needed, and it tells the presenter
    // with its own id.
    viewer.sendStopRemoteControl();
    EXPECT_FALSE(viewer.isRemoteControl());
    EXPECT_EQ(session->sentControl().last(), party(control::NOTIFY_REMOTE_CONTROL_STOPPED, kOwnId));

    ASSERT_TRUE(grantControl());
    // The id changes from no presenter to 4, which is enough to end the control granted before.
    viewer.onPresenterInfo(kPresenterId + 1, true);
    EXPECT_FALSE(viewer.isRemoteControl()) << "a new presenter grants control afresh";

    session->putControl(party(control::RESP_REMOTE_CONTROL_DENIED, kOwnId));
    EXPECT_TRUE(test::waitUntil([this] { return listener.remoteDenied == 1; }));
}

TEST_F(ViewerCommunicatorTest, AsksForEachPointerShapeOnce)
{
    // The presenter's id comes first because the request for a pointer shape is addressed to it.
    viewer.onPresenterInfo(kPresenterId, true);
    viewer.attach(session, false);
    // After the command byte come big-endian numbers: 0x0064 is x = 100, 0x0032 is y = 50, and the
    // last four bytes are cursor id 9.
    const QByteArray mouse("\x0B\x00\x64\x00\x32\x00\x00\x00\x09", 9);
    session->putControl(QByteArray(1, static_cast<char>(control::NOTIFY_PRESENTER_MOUSE_READY)));
    session->putControl(mouse);
    session->putControl(mouse);
    ASSERT_TRUE(test::waitUntil([this] { return session->controlQueued() == 0; }));
    // The presenter reports every move once asked: asking after each would only make it answer again at once.
    EXPECT_EQ(countOf(session->sentControl(), control::REQ_MOUSE_INFO), 1);
    EXPECT_EQ(viewer.screen().pointerPosition(), QPoint(100, 50));
    EXPECT_EQ(viewer.screen().pointerCursorId(), 9U);
    const auto modulesSent = session->sentModules();
    // Both mouse messages name cursor 9, which is not in the cache yet; the second must not ask
    // again while the first request is open.
    ASSERT_EQ(modulesSent.size(), 1);
    EXPECT_EQ(modulesSent[0].id, modules::REQ_MOUSE_CURSOR);
    EXPECT_EQ(modulesSent[0].to, kPresenterId);
    EXPECT_EQ(modulesSent[0].payload, QByteArray("\x00\x00\x00\x09", 4));

    // The first four bytes repeat the id 9, under which the shape is cached, and the last four are
    // its single pixel, opaque black.
    const QByteArray shape("\x00\x00\x00\x09\x00\x00\x01\x00\x01\x00\x00\x00\x00\xFF\x00\x00\x00", 17);
    viewer.onSysModuleMessage(kPresenterId, modules::RESP_MOUSE_CURSOR,
                              reinterpret_cast<const unsigned char*>(shape.constData()),
                              static_cast<int>(shape.size()));
    ASSERT_TRUE(viewer.cursors().contains(9));
    EXPECT_EQ(viewer.cursors().find(9)->image.size(), QSize(1, 1));
    EXPECT_EQ(viewer.cursors().find(9)->image.pixel(0, 0), 0xFF000000U);
}

} // namespace
