// Creating, joining and reconnecting on the communicator's own thread, with a scripted directory and channels that
// connect to a scripted server or fail as each test says.

#include "EventLog.h"
#include "RecordingListener.h"
#include "ScriptedDirectoryNetwork.h"
#include "ScriptedServer.h"
#include "base/SocketSystem.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/ServerConnector.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <functional>
#include <mutex>

#include <netinet/in.h>

namespace test {
namespace {

using session::communicator::ServerConnector;
using session::communicator::SessionCommunicator;
using session::communicator::SessionConnector;
using testing::ElementsAre;
namespace control = session::communicator::channel::control;

// Opens a connection to the scripted server on this machine. INADDR_LOOPBACK is a host-order
// constant, hence the host-order setter. The socket is handed to the caller, which attaches it to
// a channel.
int connectTo(int port)
{
    SockAddress address;
    address.setAddressHostOrder(INADDR_LOOPBACK, port);
    const int socket = SocketSystem::create(true);
    SocketSystem::connect(socket, address, 5000);
    return socket;
}

/// A reply whose session may take `reconnectSeconds` to come back.
ScriptedDirectoryNetwork::Step reply(int reconnectSeconds)
{
    return [reconnectSeconds](XMLItem& answer) {
        // The standard reply is filled in first, so that the reconnection time set next is the one
        // that stays.
        ScriptedDirectoryNetwork::serverReply()(answer);
        answer["max_reconnect_time"].m_value = QByteArray::number(reconnectSeconds).constData();
    };
}

// The answer for a meeting whose organizer has not come yet: a join that gets it reports
// onWaitingOrganizer and asks again, as the lounge tests below show.
ScriptedDirectoryNetwork::Step waitingReply()
{
    return [](XMLItem& answer) {
        answer.addSubItem(XMLItem("err_code", "4"));
        answer.addSubItem(XMLItem("session")).addSubItem(XMLItem("topic", "Plans"));
    };
}

// Lets a test decide the outcome of each channel connection. The directory double answers first,
// then the connector calls attempt on the communicator's thread, which runs the next scripted step
// or, with none left, connects to the scripted server. Tests follow the result through the event
// log, the server double and the attempt count. The script and the count are shared between the
// test's thread and the communicator's, so both are guarded by the mutex.
class ConnectorTest : public testing::Test {
protected:
    /// What one channel connection does; by default it connects to the scripted server.
    using Attempt = std::function<void(bool reconnecting)>;

    ConnectorTest()
    {
        SessionCommunicator& session = communicator();
        session.setEventListener(&listener);
        session.addServerUrl(QStringLiteral("https://primary/"));
        auto owned = std::make_unique<ScriptedDirectoryNetwork>();
        // Ownership moves into the connector below; this pointer stays so that tests can script
        // replies while the communicator runs.
        network = owned.get();
        network->setDefault(reply(30));
        auto connector = std::make_unique<SessionConnector>(
            session, std::move(owned),
            [this](const QSharedPointer<ProxyInfo>&, bool reconnecting) { attempt(reconnecting); });
        connector->setLoungeRetry(20);
        session.setConnector(std::move(connector));
        // Started last, so the thread finds the listener, the directory address and the connector
        // in place.
        controller.start();
    }
    // The stop has to be explicit: the mutex and the script are declared after the controller and
    // so are destroyed before it, while a running thread could still enter attempt.
    ~ConnectorTest() override { controller.stop(true); }

    SessionCommunicator& communicator() { return *controller.getSessionCommunicator(); }

    // Replaces the steps still left from an earlier script. The attempt count is not reset.
    void script(QList<Attempt> attempts)
    {
        const std::lock_guard lock(m_mutex);
        m_attempts = std::move(attempts);
    }
    // Counts from the fixture's construction, so a test's first successful join is included: one
    // join and two refused reconnections give 3.
    int attempts() const
    {
        const std::lock_guard lock(m_mutex);
        return m_attemptCount;
    }

    // The code and the text "no" turn up again in the callback, as in "onJoinFailed 105 no".
    static Attempt refuse(int code)
    {
        return [code](bool) { throw ServerConnector::JoinFailedException(code, QStringLiteral("no")); };
    }

    void create() { communicator().createSession({}, {}, QStringLiteral("123-456-789"), {}, false, false); }
    void join() { communicator().joinSession({}, {}, QStringLiteral("123-456-789"), {}, QStringLiteral("Ann"), false); }
    [[nodiscard]] bool waitForState(int state)
    {
        return waitUntil([&] { return communicator().getState() == state; });
    }
    /// Joined, relaying, then the server drops the CONTROL channel; the reconnection's attempts do `then`.
    void joinAndLose(QList<Attempt> then)
    {
        join();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess")));
        ASSERT_TRUE(server.waitForConnections(1));
        // Scripted after the join, whose own attempt would otherwise take the first step, and
        // before the drop, so that the reconnection cannot find an empty script and connect.
        script(std::move(then));
        server.drop(ScriptedServer::Control);
        ASSERT_TRUE(log.waitFor(QStringLiteral("onConnectionLost")));
    }

    /// What an attempt does unless the script says otherwise: both channels connected to the scripted server.
    void connectChannels(bool reconnecting)
    {
        // Runs on the communicator's thread as part of an attempt. The `reconnecting` flag is
        // passed on to both channels, so that they can tell a resumed session from a new one.
        SessionCommunicator& session = communicator();
        session.controlChannel().attach(connectTo(server.port(ScriptedServer::Control)), testChannelKey(),
                                        reconnecting);
        session.screenChannel().attach(connectTo(server.port(ScriptedServer::Screen)), testChannelKey(), reconnecting);
        session.setPartyId(42);
    }

    EventLog log;
    RecordingListener listener{log};
    ScriptedServer server;
    ScriptedDirectoryNetwork* network = nullptr;
    session::communicator::SessionCommunicatorController controller;

private:
    void attempt(bool reconnecting)
    {
        Attempt next;
        {
            const std::lock_guard lock(m_mutex);
            // Counted before the step runs, so a test that sees the new count may still be ahead
            // of that step's outcome.
            ++m_attemptCount;
            if (!m_attempts.isEmpty())
                next = m_attempts.takeFirst();
        }
        // The lock is released by now. A step can take long or call back into the fixture, and
        // holding the mutex would block attempts() in the test and deadlock a step that calls
        // script.
        if (next)
            next(reconnecting);
        else
            connectChannels(reconnecting);
    }

    mutable std::mutex m_mutex;
    QList<Attempt> m_attempts;
    int m_attemptCount = 0;
};

TEST_F(ConnectorTest, ACreateAsksForAnotherServerAfterEachRefusal)
{
    // Three refusals use up the script, so the fourth attempt connects. That gives one create
    // request and three requests for another server.
    script({refuse(107), refuse(107), refuse(107)});
    create();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionCreated")));
    // The command is sent after the channels are up, so its arrival shows that the creator's
    // session really reached the server.
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_INIT_ORGANIZER));
    EXPECT_EQ(log.count(QStringLiteral("onSessionCreated")), 1);
    EXPECT_EQ(log.count(QStringLiteral("onServerUnreachable")), 0);
    EXPECT_TRUE(communicator().isCreator());
    QStringList commands;
    // The first request carries no retry number, which leaves the trailing space in
    // "CREATE_SESSION ".
    for (const XMLItem& request : network->requests())
        commands.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(request["cmd"].m_value.data()),
                                                    QString::fromLatin1(request["retry_number"].m_value.data())));
    EXPECT_THAT(commands,
                ElementsAre("CREATE_SESSION ", "GET_ANOTHER_SERVER 1", "GET_ANOTHER_SERVER 2", "GET_ANOTHER_SERVER 3"));

    // Four refusals: unreachable, once.
    communicator().disconnect();
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    log.clear();
    // One refusal more than above: the third replacement server is refused too, and no fourth is
    // asked for.
    script({refuse(107), refuse(107), refuse(107), refuse(107)});
    create();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onServerUnreachable")));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("onSession")), 0);
}

TEST_F(ConnectorTest, ACancelAtAnyStageIsReportedOnceAndTheNextSessionIsClean)
{
    // Between two create attempts; during the directory's request; during a join's channel set-up.
    const QList<std::function<void()>> stages{
        [&] {
            // The leave comes from inside the attempt, followed by a refusal that would otherwise
            // lead to another server. The cancel has to win over the retry.
            script({[&](bool) {
                communicator().leaveSession();
                throw ServerConnector::JoinFailedException(107, QStringLiteral("busy"));
            }});
            create();
        },
        [&] {
            // The leave falls inside the directory exchange, before a channel attempt is made.
            network->onChoose = [&] { communicator().leaveSession(); };
            create();
        },
        [&] {
            script({[&](bool) {
                communicator().leaveSession();
                // This step attaches no channel, so it relies on this check to end the connecting
                // once the leave has been requested.
                communicator().checkCancelConnect();
            }});
            join();
        },
    };
    for (int stage = 0; stage < stages.size(); ++stage) {
        log.clear();
        stages[stage]();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinCancelled"))) << stage;
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE)) << stage;
        // Cleared only when the communicator is idle, so the hook is not in use, and before the
        // next join, which it would cancel as well.
        network->onChoose = nullptr;
        // The script is empty again, so this join connects. A cancel request left over from the
        // stage would show up here as a second onJoinCancelled.
        join();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess"))) << stage;
        EXPECT_EQ(log.count(QStringLiteral("onJoinCancelled")), 1) << stage;
        EXPECT_EQ(log.count(QStringLiteral("onServerUnreachable")), 0) << stage;
        // Nothing queued by the cancelled attempt reaches the new session.
        EXPECT_TRUE(server.receivedWith(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE).isEmpty()) << stage;
        communicator().disconnect();
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    }
    // A cancelled create drops the session it asked for.
    EXPECT_TRUE(network->posts().filter(QStringLiteral("CLEAR_SESSION")).size() >= 1);
}

TEST_F(ConnectorTest, ALeaveJustAfterTheChannelsConnectedIsSentToTheServer)
{
    const std::function<void()> requests[] = {[&] { create(); }, [&] { join(); }};
    for (int request = 0; request < 2; ++request) {
        log.clear();
        // The server double keeps the commands of earlier rounds, so each round waits for one more
        // than it found: 1 in the first, 2 in the second.
        const int leaves = int(server.receivedWith(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE).size());
        script({[&](bool reconnecting) {
            // Connecting before leaving is the point of this step: the server already knows the
            // client and must be told, while a leave before the connection has nobody to tell.
            connectChannels(reconnecting);
            communicator().leaveSession();
        }});
        requests[request]();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinCancelled"))) << request;
        ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_PARTICIPANT_LEAVE, leaves + 1))
            << request;
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE)) << request;
        EXPECT_TRUE(waitUntil([&] { return !server.isConnected(ScriptedServer::Control); })) << request;
        // The cancel stands alone in the log: neither onSessionCreated nor onJoinSuccess may slip
        // out, although the channels did connect.
        EXPECT_THAT(log.events().filter(QRegularExpression(QStringLiteral("^on(Join|Session|Server|Unable)"))),
                    ElementsAre("onJoinCancelled"))
            << request;
        // Matters for the create round: the leave must be noticed before the organizer's first
        // command goes out.
        EXPECT_TRUE(server.receivedWith(ScriptedServer::Control, control::REQ_INIT_ORGANIZER).isEmpty()) << request;
    }
}

TEST_F(ConnectorTest, AFailureAndALeaveAtOnceAreReportedOnce)
{
    // Each attempt takes the leave first, then fails.
    const QList<Attempt> failures{
        [&](bool) {
            // The three steps fail by timeout, by refusal and by an unrelated exception, as these
            // may be caught in different places. Without the leave, the first two give
            // onUnableToCommunicate and onJoinFailed, as JoinOutcomesGiveOneCallbackEach shows.
            communicator().leaveSession();
            throw TimeoutException();
        },
        [&](bool) {
            communicator().leaveSession();
            throw ServerConnector::JoinFailedException(105, QStringLiteral("no"));
        },
        [&](bool) {
            communicator().leaveSession();
            throw std::runtime_error("lost");
        },
    };
    for (int failure = 0; failure < failures.size(); ++failure) {
        log.clear();
        script({failures[failure]});
        join();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinCancelled"))) << failure;
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE)) << failure;
        // The next join is untouched by the one that failed.
        join();
        ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess"))) << failure;
        // The log was cleared at the start of the round, so the list covers both joins: the
        // cancelled one adds one entry and no failure, the second adds its success.
        EXPECT_THAT(log.events().filter(QRegularExpression(QStringLiteral("^on(Join|Server|Distributed|Unable)"))),
                    ElementsAre("onJoinCancelled", "onJoinSuccess"))
            << failure;
        communicator().disconnect();
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    }
}

TEST_F(ConnectorTest, AJoinToAPlannedMeetingWaitsAndEntersByItself)
{
    // Two waiting replies, then the default one: the join reports waiting twice and enters on the
    // third answer without a new call from the test.
    network->script({waitingReply(), waitingReply()});
    join();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess")));
    EXPECT_EQ(log.count(QStringLiteral("onWaitingOrganizer")), 2);
    // The short name also takes in onJoinSuccess, so a count of 1 rules out a cancel or failure on
    // the way.
    EXPECT_EQ(log.count(QStringLiteral("onJoin")), 1);

    // Leaving the lounge is a cancel.
    communicator().disconnect();
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    log.clear();
    // With waiting as the default reply the lounge does not end by itself, which leaves the leave
    // as the only way out.
    network->setDefault(waitingReply());
    join();
    // The second report shows that the client is in its retry cycle, not just at the first answer.
    ASSERT_TRUE(log.waitFor(QStringLiteral("onWaitingOrganizer"), 2));
    communicator().leaveSession();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinCancelled")));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("onJoin")), 1);
}

TEST_F(ConnectorTest, JoinOutcomesGiveOneCallbackEach)
{
    // One join and the callback it must end in. An empty list means the default: a good directory
    // reply or a connection that succeeds.
    struct Case {
        QList<ScriptedDirectoryNetwork::Step> replies;
        QList<Attempt> attempts;
        QString callback;
    };
    // The first two cases fail at the directory, before a channel is tried; the other two get a
    // good reply and fail in the channel attempt.
    const QList<Case> cases{
        {{ScriptedDirectoryNetwork::errorReply(3)}, {}, QStringLiteral("onDistributedServersError 3")},
        {{ScriptedDirectoryNetwork::failure<UnknownHostException>()}, {}, QStringLiteral("onServerUnreachable")},
        {{}, {refuse(105)}, QStringLiteral("onJoinFailed 105 no")},
        {{}, {[](bool) { throw TimeoutException(); }}, QStringLiteral("onUnableToCommunicate")},
    };
    for (const Case& c : cases) {
        log.clear();
        network->script(c.replies);
        script(c.attempts);
        join();
        ASSERT_TRUE(log.waitFor(c.callback)) << c.callback.toStdString();
        ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE)) << c.callback.toStdString();
        // The match is on the whole filtered list, so a second callback for the same failure
        // breaks the test.
        EXPECT_THAT(log.events().filter(QRegularExpression(QStringLiteral("^on(Join|Server|Distributed|Unable)"))),
                    ElementsAre(c.callback));
    }
}

TEST_F(ConnectorTest, AReconnectionEndsAtOnceOnARefusalThatSaysSo)
{
    // The two codes are treated differently: 107 is tried again, 103 ends the reconnection
    // although time is left.
    joinAndLose({refuse(107), refuse(103)});
    ASSERT_TRUE(log.waitFor(QStringLiteral("onReconnectFailed")));
    EXPECT_THAT(log.matching(QStringLiteral("onReconnectFailed")), ElementsAre("onReconnectFailed 103 no"));
    // The join's own attempt, the refused 107 and the refused 103.
    EXPECT_EQ(attempts(), 3);
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
}

TEST_F(ConnectorTest, AReconnectedSessionRepeatsAPendingEndRequest)
{
    // Long enough for one refused attempt and the pause after it before the next one connects.
    network->setDefault(reply(5));
    join();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess")));
    communicator().endSession();
    // The first request must have arrived before the drop; the wait for a count of 2 below then
    // proves that it was sent again.
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_SESSION_END));
    // The first reconnection attempt is refused and the second finds the script empty and
    // connects.
    script({refuse(107)});
    server.drop(ScriptedServer::Control);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionReconnected")));
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_SESSION_END, 2));
    EXPECT_EQ(communicator().getPartyId(), 42);
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_RELAY);
}

TEST_F(ConnectorTest, AnEndThatALostServerCannotBeToldOfWaitsForItWithinTheReconnectionTime)
{
    network->setDefault(reply(5));
    communicator().setFarewellWait(300);
    join();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess")));
    ASSERT_TRUE(server.waitForConnections(1));
    // Refused for longer than the farewell wait: the end still reaches the server once it takes the client back.
    script({refuse(107), refuse(107)});
    communicator().endSession();
    server.drop(ScriptedServer::Control);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionReconnected")));
    EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 0);
    // One for the join, two refused and one that connected.
    EXPECT_EQ(attempts(), 4);
    ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, control::REQ_SESSION_END, 2));
    // A server that takes the end and never answers it: the session is left here after a fresh farewell wait.
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("onReconnectFailed")), 0);

    // Never taken back: the reconnection time ends it.
    network->setDefault(reply(1));
    join();
    // The log was not cleared, so the first join's success is still counted and this one is the
    // second.
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess"), 2));
    // Far more refusals than the time should allow: if the script ran dry, the next attempt would
    // connect and the reconnection would succeed.
    script(QList<Attempt>(50, refuse(107)));
    communicator().endSession();
    server.drop(ScriptedServer::Control);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onReconnectFailed")));
    EXPECT_THAT(log.matching(QStringLiteral("onReconnectFailed")),
                ElementsAre("onReconnectFailed 151 Max reconnects reached"));
    // The one entry comes from the first half. The second session ends with onReconnectFailed
    // alone.
    EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 1);
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
}

TEST_F(ConnectorTest, AReconnectionGivesUpWhenItsTimeIsUsedUp)
{
    network->setDefault(reply(1));
    // A fourth attempt would connect, so the test passes only if the time runs out within these
    // three refusals.
    joinAndLose({refuse(107), refuse(107), refuse(107)});
    ASSERT_TRUE(log.waitFor(QStringLiteral("onReconnectFailed")));
    EXPECT_THAT(log.matching(QStringLiteral("onReconnectFailed")),
                ElementsAre("onReconnectFailed 151 Max reconnects reached"));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
}

TEST_F(ConnectorTest, ALeaveDuringTheReconnectionPauseIsReportedOnce)
{
    // The time is long, so that running out of it cannot end the session before the leave does.
    network->setDefault(reply(120));
    joinAndLose({refuse(107), refuse(107)});
    // The join made the first attempt; a count of 2 means that the first reconnection attempt has
    // begun.
    ASSERT_TRUE(waitUntil([&] { return attempts() >= 2; }));
    communicator().leaveSession();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    // The second refusal is still unused: the leave cut the pause short instead of waiting for
    // another attempt.
    EXPECT_EQ(attempts(), 2);
    EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 1);
    // The session had been joined, so leaving it counts as a departure and not as a cancelled
    // join.
    EXPECT_EQ(log.count(QStringLiteral("onJoinCancelled")), 0);
}

TEST_F(ConnectorTest, QuittingInTheLoungeEndsTheThread)
{
    network->setDefault(waitingReply());
    join();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onWaitingOrganizer")));
    // The destructor stops the controller once more, so stop must also cope with one that has
    // already ended.
    controller.stop(true);
    EXPECT_FALSE(controller.isRunning());
}

TEST_F(ConnectorTest, QuittingWhileAJoinWaitsForThePasswordEndsTheThread)
{
    network->setDefault([](XMLItem& answer) {
        ScriptedDirectoryNetwork::serverReply()(answer);
        // Set on top of the standard reply. The test supplies no password, so the join stays
        // blocked until the stop wakes it.
        answer["password_protected"].m_value = "yes";
    });
    join();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onPasswordProtectedSession")));
    controller.stop(true);
    EXPECT_FALSE(controller.isRunning());
    // The quit reports neither a success nor a cancel: the short name covers both.
    EXPECT_EQ(log.count(QStringLiteral("onJoin")), 0);
}

TEST_F(ConnectorTest, QuittingDuringAReconnectionEndsTheThread)
{
    network->setDefault(reply(120));
    joinAndLose({refuse(107), refuse(107)});
    ASSERT_TRUE(waitUntil([&] { return attempts() >= 2; }));
    controller.stop(true);
    EXPECT_FALSE(controller.isRunning());
    // Unlike a leave in the same pause, quitting does not report the session as left.
    EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 0);
}

} // namespace
} // namespace test
