/*
 * Runs a SessionCommunicator against a scripted server and checks what its relay does with traffic
 * on the control and screen channels: pass on, answer, drop or give up. The fixture's join() has
 * to come before session traffic; afterwards server.send feeds the incoming side, whose messages
 * are collected with takeControl and takeScreen, and sendControl and sendScreen feed the outgoing
 * side. The work happens on other threads, so the tests wait for a log entry, a state or a message
 * count before they compare. Where delivery itself is under test, a StreamRelay between the two
 * ends cuts up or holds back the bytes.
 */
#include "CommunicatorFixture.h"
#include "StreamRelay.h"
#include "session/wire/MessageIds.h"
#include "session/wire/XPacket.h"
#include "support/Wait.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <new>

namespace {

using session::communicator::SessionCommunicator;
using test::bytesOf;
using test::messageOf;
using test::ScriptedServer;
using test::StreamRelay;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace control = session::communicator::channel::control;
namespace screen = session::communicator::channel::screen;
namespace modules = session::communicator::channel::modules;

// The first message in each channel's queue after a join. Tests take it off first, or allow for it
// in their counts.
const QByteArray kAttached(1, char(modules::kChannelAttached));
// Takes the place of the attached message after a reconnect.
const QByteArray kReconnected(1, char(modules::CHANNEL_RECONNECTED));

// Gives each index its own text and length: index 2 is the command, "2" and 26 times 'c', while
// index 0 has no filler at all. A lost, swapped or merged packet therefore shows up in the
// comparison.
QByteArray numbered(unsigned char command, int index)
{
    return char(command) + QByteArray::number(index) + QByteArray(index * 13 % 300, char('a' + index % 26));
}

// The command overwrites the first random byte, so size includes it and must be at least 1.
QByteArray randomScreenData(int size)
{
    const reference::Bytes bytes = reference::randomBytes(static_cast<std::size_t>(size), 7);
    QByteArray message(reinterpret_cast<const char*>(bytes.data()), size);
    message[0] = char(screen::RESP_SCREEN_DATA);
    return message;
}

using RelayTest = test::CommunicatorFixture;

TEST_F(RelayTest, PacketsCutIntoSingleBytesArriveWholeAndInOrder)
{
    // The relays must exist before connectThrough, which needs the ports they listen on.
    StreamRelay controlRelay(server.port(ScriptedServer::Control));
    StreamRelay screenRelay(server.port(ScriptedServer::Screen));
    controlRelay.setSingleBytes(true);
    screenRelay.setSingleBytes(true);
    connectThrough(controlRelay.port(), screenRelay.port());
    join();

    constexpr int kCount = 12;
    QList<QByteArray> controlSent;
    QList<QByteArray> screenSent;
    for (int i = 0; i < kCount; ++i) {
        controlSent.append(numbered(control::REQ_MOUSE_INFO, i));
        screenSent.append(numbered(screen::RESP_SCREEN_DATA, i));
        communicator().sendControl(messageOf(controlSent.last()));
        communicator().sendScreen(messageOf(screenSent.last()));
        server.send(ScriptedServer::Control, numbered(control::RESP_MOUSE_INFO, i));
        server.send(ScriptedServer::Screen, numbered(screen::RESP_SCREEN_INFO, i));
    }

    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, kCount));
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, kCount));
    EXPECT_THAT(server.received(ScriptedServer::Control), ElementsAreArray(controlSent));
    EXPECT_THAT(server.received(ScriptedServer::Screen), ElementsAreArray(screenSent));
    EXPECT_EQ(server.framingErrors(), 0);

    // One more than was sent, because the attached message comes first; server message i is
    // therefore at index i + 1.
    const QList<QByteArray> control = takeControl(kCount + 1);
    const QList<QByteArray> screen = takeScreen(kCount + 1);
    ASSERT_EQ(control.size(), kCount + 1);
    ASSERT_EQ(screen.size(), kCount + 1);
    EXPECT_EQ(control[0], kAttached);
    EXPECT_EQ(screen[0], kAttached);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(control[i + 1], numbered(control::RESP_MOUSE_INFO, i));
        EXPECT_EQ(screen[i + 1], numbered(screen::RESP_SCREEN_INFO, i));
    }
    // Confirms that control traffic really went through the relay, with more than 12 * 8 = 96
    // bytes counted towards the client.
    EXPECT_GT(controlRelay.forwarded(StreamRelay::ToClient), kCount * 8);
}

TEST_F(RelayTest, ControlKeepsFlowingWhileALargeScreenPacketIsStuck)
{
    StreamRelay screenRelay(server.port(ScriptedServer::Screen));
    connectThrough(server.port(ScriptedServer::Control), screenRelay.port());
    join();
    ASSERT_EQ(takeScreen(1), QList<QByteArray>{kAttached});
    // Stalled only after the join, which needs the screen channel to be working.
    screenRelay.setStalled(StreamRelay::ToServer, true);

    // 8 << 20 is 8388608 bytes. The packet must be too large for the buffers along the way, or it
    // would be fully sent despite the stall and nothing would wait behind it.
    const QByteArray large = randomScreenData(8 << 20);
    const QByteArray passEnd(1, char(screen::RESP_SCREEN_DATA_START_END));
    communicator().sendScreen(messageOf(large));
    communicator().sendScreen(messageOf(passEnd));
    constexpr int kCount = 20;
    for (int i = 0; i < kCount; ++i)
        communicator().sendControl(messageOf(numbered(control::REQ_MOUSE_INFO, i)));
    // The literal is split because a hex escape takes in every hex digit that follows, and the f
    // of "from" is one.
    server.send(ScriptedServer::Control, "\x0b"
                                         "from the server");

    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, kCount));
    // Index 0 is the attached message. value() yields an empty array when too few messages came,
    // so the test fails without reading past the list.
    EXPECT_EQ(takeControl(2).value(1), "\x0b"
                                       "from the server");
    EXPECT_TRUE(server.received(ScriptedServer::Screen).isEmpty());
    EXPECT_LT(screenRelay.forwarded(StreamRelay::ToServer), large.size());

    // While the end of the screen pass waits to be sent, what the server asks on SCREEN is not passed on.
    const QByteArray updates(1, char(screen::REQ_SCREEN_UPDATES));
    server.send(ScriptedServer::Screen, updates);
    server.send(ScriptedServer::Screen, QByteArray(1, char(screen::RESP_SCREEN_INFO)));
    // The screen info was sent after the request on the same channel, so once the recorder has
    // seen it, the fate of the request is settled.
    ASSERT_TRUE(log.waitFor(QStringLiteral("recorder screen e9")));
    EXPECT_FALSE(drainScreen().contains(updates));

    screenRelay.setStalled(StreamRelay::ToServer, false);
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, 2));
    const QList<QByteArray> screen = server.received(ScriptedServer::Screen);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of data.
    EXPECT_TRUE(screen[0] == large) << "the large packet arrives whole";
    EXPECT_EQ(screen[1], passEnd);
    EXPECT_EQ(server.framingErrors(), 0);

    // With the end of the pass sent, requests get through again. Finding this one first also shows
    // that the earlier request was dropped, not merely delayed.
    const QByteArray full(1, char(screen::REQ_FULL_SCREEN));
    server.send(ScriptedServer::Screen, full);
    EXPECT_EQ(takeScreen(1), QList<QByteArray>{full});
}

TEST_F(RelayTest, RepeatedScreenRequestsWaitOnlyOnce)
{
    join();
    ASSERT_EQ(takeScreen(1), QList<QByteArray>{kAttached});
    const QByteArray full(1, char(screen::REQ_FULL_SCREEN));
    const QByteArray updates(1, char(screen::REQ_SCREEN_UPDATES));
    const QByteArray marker(1, char(screen::RESP_SCREEN_INFO));
    for (const QByteArray& request : {full, full, updates, updates, marker})
        server.send(ScriptedServer::Screen, request);
    // Each message is filtered before the next is read: once the marker is read, the requests are all settled.
    ASSERT_TRUE(log.waitFor(QStringLiteral("recorder screen e9")));
    // Five messages went in and three come out. Nothing may be taken before the marker has been
    // seen, since a repeat is dropped only while the first request still waits in the queue.
    EXPECT_THAT(takeScreen(3), ElementsAre(full, updates, marker));
}

TEST_F(RelayTest, RequestsAndQueuedMessagesWakeAThreadThatWaitsWithoutLimit)
{
    // The fixture's waits have no limit: the join only happens because the request wakes the idle step.
    join();
    communicator().sendControl(messageOf("\x0a"
                                         "woken"));
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, 1));
    EXPECT_EQ(server.received(ScriptedServer::Control).value(0), "\x0a"
                                                                 "woken");
    // Uses the overload that takes a pointer and a length, which has to wake the thread just as
    // the shared message does.
    const unsigned char raw[] = {screen::RESP_SCREEN_INFO, 1, 2};
    communicator().sendScreen(raw, sizeof raw);
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, 1));

    communicator().leaveSession();
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE));
}

TEST_F(RelayTest, PingsAreAnsweredAndThenPassedOn)
{
    join();
    ASSERT_EQ(takeControl(1), QList<QByteArray>{kAttached});
    ASSERT_EQ(takeScreen(1), QList<QByteArray>{kAttached});
    // The answer changes the first byte from 01 to 02 and sends the other three back unchanged.
    server.send(ScriptedServer::Control, QByteArray("\x01\x07\x08\x09", 4));
    server.send(ScriptedServer::Screen, QByteArray(1, char(screen::REQ_SCREEN_PING)));
    server.send(ScriptedServer::Screen, QByteArray(1, char(screen::RESP_SCREEN_PONG)));

    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, 1));
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Screen, 1));
    EXPECT_THAT(server.received(ScriptedServer::Control), ElementsAre(QByteArray("\x02\x07\x08\x09", 4)));
    // The queue receives the answer in place of the ping.
    EXPECT_EQ(takeControl(1), QList<QByteArray>{QByteArray("\x02\x07\x08\x09", 4)});
    const QByteArray pong(1, char(screen::RESP_SCREEN_PONG));
    // One pong comes from the ping that was answered, the other is the pong the server sent
    // itself.
    EXPECT_THAT(takeScreen(2), ElementsAre(pong, pong));
    EXPECT_THAT(server.received(ScriptedServer::Screen), ElementsAre(pong)) << "a pong is not answered";
    // The recorder sees the ping as it arrived and then the answer, in that order.
    const QStringList recorded = log.matching(QStringLiteral("recorder control 0"));
    EXPECT_THAT(recorded, ElementsAre("recorder control 01070809", "recorder control 02070809"));
}

TEST_F(RelayTest, NoticesBecomeCallbacksAndReachTheChannelQueue)
{
    join();
    ASSERT_EQ(takeControl(1), QList<QByteArray>{kAttached});
    // The fields end in NUL: the id, the name as four hex digits per UTF-16 unit, and the
    // features. 0041 006E 006E reads as Ann.
    const QByteArray joined = QByteArray("\x3c\x80"
                                         "17") +
                              '\0' + "0041006E006E" + '\0' + "<features/>" + '\0';
    server.send(ScriptedServer::Control, joined);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onPartyJoined")));
    EXPECT_THAT(log.matching(QStringLiteral("onPartyJoined")), ElementsAre("onPartyJoined Ann 17 true <features/>"));
    // The callback does not use the notice up; its bytes still reach the queue unchanged.
    EXPECT_EQ(takeControl(1), QList<QByteArray>{joined});
}

TEST_F(RelayTest, SilentServerIsPingedOnceAndThenGivenUp)
{
    // The ping time must be below the idle time, or the channels would be given up before a ping
    // went out. Four ping times fit into the 400 ms, yet one ping per channel is expected, as an
    // unanswered ping is not repeated.
    constexpr int kPing = 100;
    constexpr int kIdle = 400;
    communicator().setPingTimeoutMs(kPing);
    communicator().setMaxIdleParticipantTimeMs(kIdle);
    join();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onConnectionLost")));
    EXPECT_TRUE(waitForState(SessionCommunicator::CS_RECONNECTING_SESSION));

    const QList<QByteArray> controlPings = server.receivedWith(ScriptedServer::Control, control::REQ_CONTROL_PING);
    const QList<QByteArray> screenPings = server.receivedWith(ScriptedServer::Screen, screen::REQ_SCREEN_PING);
    ASSERT_EQ(controlPings.size(), 1);
    ASSERT_EQ(screenPings.size(), 1);
    const QRegularExpression pingText(QStringLiteral("^\\d{14}$"));
    for (const QByteArray& ping : {controlPings[0], screenPings[0]}) {
        // One command byte, 14 digits and a closing NUL make 16.
        ASSERT_EQ(ping.size(), 16);
        EXPECT_EQ(ping.back(), '\0');
        EXPECT_TRUE(pingText.match(QString::fromLatin1(ping.mid(1, 14))).hasMatch()) << ping.toStdString();
    }

    // The relay's deadlines start after the join was reported, so these are lower bounds.
    const std::int64_t joined = log.timeOf(QStringLiteral("onJoinSuccess"));
    EXPECT_GE(server.receivedAt(ScriptedServer::Control, control::REQ_CONTROL_PING) - joined, kPing);
    EXPECT_GE(log.timeOf(QStringLiteral("onConnectionLost")) - joined, kIdle);
    // The server learns of the closing on its own thread, a moment later.
    EXPECT_TRUE(test::waitUntil([&] {
        return !(server.isConnected(ScriptedServer::Control) && server.isConnected(ScriptedServer::Screen));
    })) << "the channels are closed";
}

TEST_F(RelayTest, EveryAnswerPutsTheDeadlinesOff)
{
    server.setAnswerPings(true);
    communicator().setPingTimeoutMs(50);
    // Far above the 50 ms ping time, so that a slow machine does not lose the connection while the
    // three pings are awaited.
    communicator().setMaxIdleParticipantTimeMs(3000);
    join();
    // Without renewal the first ping would be the only one before the channels were given up.
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_CONTROL_PING, 3));
    EXPECT_EQ(log.count(QStringLiteral("onConnectionLost")), 0);
}

TEST_F(RelayTest, IdleTimeAndTheDefaultsAreSeconds)
{
    // A communicator of its own, with none of its settings changed, so that the values read are
    // the defaults.
    SessionCommunicator fresh;
    EXPECT_EQ(fresh.getMaxIdleParticipantTime(), 30);
    EXPECT_EQ(fresh.getPingTimeout(), 10);
    EXPECT_EQ(fresh.property("maxIdleParticipantTime").toInt(), 30);
    EXPECT_EQ(fresh.property("pingTimeoutMs").toInt(), 10'000);
    EXPECT_EQ(fresh.getRelayWait(), -1) << "the relay sleeps until traffic, a request or a deadline";
    EXPECT_EQ(fresh.getIdlePause(), 300);
    fresh.setProperty("maxIdleParticipantTimeMs", 1500);
    // Whole seconds only: 1500 ms reads as 1, the rest being cut off.
    EXPECT_EQ(fresh.getMaxIdleParticipantTime(), 1);
}

TEST_F(RelayTest, LeaveEndsWhenTheServerAnswers)
{
    join();
    ASSERT_EQ(takeControl(1), QList<QByteArray>{kAttached});
    communicator().leaveSession();
    // Checked without waiting, because leaveSession changes the state before it returns.
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_LEAVING_SESSION);
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE));

    const QByteArray answer(1, char(control::RESP_PARTICIPANT_LEAVE));
    server.send(ScriptedServer::Control, answer);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
    EXPECT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(takeControl(1), QList<QByteArray>{answer}) << "the answer still reaches the channel threads";
    EXPECT_TRUE(test::waitUntil([&] { return !server.isConnected(ScriptedServer::Control); }));
    // Counted again once the channel is closed, so that a second report caused by the closing
    // would be noticed.
    EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 1);
}

TEST_F(RelayTest, LeavingASilentServerEndsAtTheIdleTimeWithoutReconnecting)
{
    communicator().setPingTimeoutMs(50);
    // The server never answers the leave, so this limit is what ends it. In an ordinary relay the
    // same silence leads to onConnectionLost and a reconnect.
    communicator().setMaxIdleParticipantTimeMs(200);
    join();
    communicator().leaveSession();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
    EXPECT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("onConnectionLost")), 0);
    // Still the one connection from the join, so no reconnect was tried.
    EXPECT_EQ(server.connectionCount(ScriptedServer::Control), 1);
}

TEST_F(RelayTest, AnEndOrLeaveThatASilentServerNeverAnswersEndsHereAfterTheFarewellWait)
{
    constexpr int kFarewell = 300;
    const struct {
        const char* name;
        void (SessionCommunicator::*request)();
    } cases[] = {{"end", &SessionCommunicator::endSession}, {"leave", &SessionCommunicator::leaveSession}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the second case would find the onSessionLeft of the first and stop waiting
        // at once.
        log.clear();
        communicator().setFarewellWait(kFarewell);
        join();
        // Taken before the request, so the time measured cannot come out shorter than the real
        // wait.
        const std::int64_t asked = test::steadyMillis();
        (communicator().*c.request)();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
        EXPECT_GE(test::steadyMillis() - asked, kFarewell);
        // The next case joins with the same communicator, which has to be idle again by then.
        EXPECT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
        EXPECT_EQ(log.count(QStringLiteral("onConnectionLost")), 0);
        EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 1);
        // A request left standing would carry over into the next session.
        EXPECT_FALSE(communicator().isEndRequested());
    }
}

/// Throws what a peer's message could make a handler throw, for the messages that name it.
class ThrowingModuleHandler : public test::RecordingModuleHandler {
public:
    using RecordingModuleHandler::RecordingModuleHandler;
    // Throws before calling the base class, so a message that fails leaves no log entry from this
    // handler.
    void onRawModuleMessage(const QSharedPointer<session::communicator::channel::PData>& message) override
    {
        const QByteArray bytes = bytesOf(message);
        if (bytes.endsWith("too large"))
            throw std::bad_alloc();
        if (bytes.endsWith("malformed"))
            throw XPacket::FormatException();
        RecordingModuleHandler::onRawModuleMessage(message);
    }
};

TEST_F(RelayTest, AMessageWhoseHandlingThrowsIsDroppedAloneAndTheRelayGoesOn)
{
    ThrowingModuleHandler throwing(log);
    communicator().setModuleMessageHandler(&throwing);
    join();
    ASSERT_EQ(takeControl(1), QList<QByteArray>{kAttached});
    // The length of 7 is given because the literal contains NULs: 0x28, '=', '5', NUL, '1', NUL,
    // NUL. It is split before the 1 because "\01" would be read as a single octal escape.
    const auto module = [](const QByteArray& payload) {
        return QByteArray("\x28=5\0"
                          "1\0\0",
                          7) +
               payload;
    };
    server.send(ScriptedServer::Control, module("too large"));
    server.send(ScriptedServer::Control, module("malformed"));
    server.send(ScriptedServer::Control, module("fine"));
    const QByteArray after = QByteArray("\x0a") + "after";
    server.send(ScriptedServer::Control, after);
    // The two messages that threw are missing and the later ones keep their order. The extra
    // parentheses stop the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(takeControl(2), (QList<QByteArray>{module("fine"), after}));
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_RELAY);
    EXPECT_TRUE(log.matching(QStringLiteral("onConnectionLost")).isEmpty());
    // The throwing handler is local to this test, so the fixture's handler is put back before it
    // is destroyed.
    communicator().setModuleMessageHandler(&handler);
}

TEST_F(RelayTest, ALostConnectionIsReconnectedAndCarriesWhatWasQueuedSince)
{
    join();
    ASSERT_EQ(takeControl(1), QList<QByteArray>{kAttached});
    server.drop(ScriptedServer::Control);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onConnectionLost")));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_RECONNECTING_SESSION));

    // Queued while there is no connection; it has to survive the reconnect, unlike messages queued
    // before a fresh join.
    communicator().sendControl(messageOf("\x0a"
                                         "after the loss"));
    // Set before the wake, so that an attempt the wake sets off already finds it allowed.
    connector->allowReconnect = true;
    communicator().wake();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionReconnected")));
    ASSERT_TRUE(server.waitForConnections(2));
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, 1));
    EXPECT_EQ(server.received(ScriptedServer::Control).value(0), "\x0a"
                                                                 "after the loss");
    EXPECT_EQ(takeControl(1), QList<QByteArray>{kReconnected});
}

TEST_F(RelayTest, AMoveToAnotherServerWhileLeavingEndsTheSession)
{
    join();
    communicator().leaveSession();
    // Sent after the leave was requested, so the move must end the session and not lead to a new
    // connection.
    server.send(ScriptedServer::Control, "\x50"
                                         "127.0.0.1:4000");
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
    EXPECT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("onConnectionLost")), 0);
}

TEST_F(RelayTest, AFreshJoinStartsWithEmptyQueues)
{
    // Sent before any session exists; the join has to discard it.
    communicator().sendControl(messageOf("\x0a"
                                         "queued while idle"));
    join();
    communicator().sendControl(messageOf("\x0a"
                                         "in the session"));
    ASSERT_TRUE(server.waitForMessages(ScriptedServer::Control, 1));
    // The match is for exactly one element, so the earlier message arriving ahead of this one
    // would fail the test.
    EXPECT_THAT(server.received(ScriptedServer::Control), ElementsAre("\x0a"
                                                                      "in the session"));
}

TEST_F(RelayTest, EndSessionAsksTheServerAndKeepsRelaying)
{
    join();
    communicator().endSession();
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_SESSION_END));
    // Unlike leaveSession, endSession leaves the state at relay until the server confirms the end.
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_RELAY);
    EXPECT_TRUE(communicator().isEndRequested());

    server.send(ScriptedServer::Control, QByteArray(1, char(control::RESP_SESSION_END)));
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionEnded")));
    // The confirmation makes the communicator send the leave by itself; the test never calls
    // leaveSession.
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE));
    // The server is not told to answer the leave, so the state is still leaving when it is read.
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_LEAVING_SESSION);
}

} // namespace
