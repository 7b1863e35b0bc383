#include "CommunicatorFixture.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::SessionCommunicator;
using test::ScriptedServer;

enum class Stage { Idle, Creating, Relaying, Leaving, Reconnecting };

class StopTest : public test::CommunicatorFixture, public testing::WithParamInterface<Stage> {
protected:
    void reach(Stage stage)
    {
        switch (stage) {
        case Stage::Idle:
            break;
        case Stage::Creating:
            connector->holdConnecting = true;
            communicator().createSession({}, {}, QStringLiteral("123456789"), {}, false, false);
            ASSERT_TRUE(waitForState(SessionCommunicator::CS_CREATING_SESSION));
            break;
        case Stage::Relaying:
            join();
            break;
        case Stage::Leaving:
            join();
            communicator().leaveSession();
            ASSERT_TRUE(server.waitForCommand(ScriptedServer::Control, 6));
            break;
        case Stage::Reconnecting:
            join();
            server.drop(ScriptedServer::Screen);
            ASSERT_TRUE(log.waitFor(QStringLiteral("onConnectionLost")));
            break;
        }
    }
};

TEST_P(StopTest, StoppingEndsTheThreadInEveryState)
{
    reach(GetParam());
    ASSERT_TRUE(controller.isRunning());
    controller.stop(true);
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_IDLE);
    EXPECT_EQ(log.count(QStringLiteral("module started")), 1);
    EXPECT_EQ(log.count(QStringLiteral("module finished")), 1);
    if (GetParam() != Stage::Idle && GetParam() != Stage::Creating) {
        EXPECT_TRUE(test::waitUntil([&] { return !server.isConnected(ScriptedServer::Control); }))
            << "the channels are closed";
    }
}

INSTANTIATE_TEST_SUITE_P(States, StopTest,
                         testing::Values(Stage::Idle, Stage::Creating, Stage::Relaying, Stage::Leaving,
                                         Stage::Reconnecting));

using ControllerTest = test::CommunicatorFixture;

TEST_F(ControllerTest, StartAndStopDoNothingTwice)
{
    controller.start();
    controller.stop(true);
    controller.stop(false);
    controller.stop(true);
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(log.count(QStringLiteral("module started")), 1);
    EXPECT_EQ(log.count(QStringLiteral("module finished")), 1);
}

TEST_F(ControllerTest, ALeaveDuringACreateCancelsItWithOneCallback)
{
    connector->holdConnecting = true;
    communicator().createSession({}, {}, QStringLiteral("123456789"), {}, false, false);
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_CREATING_SESSION));
    communicator().leaveSession();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinCancelled")));
    ASSERT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("on")), 1) << log.events().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ControllerTest, ALeaveWhileReconnectingEndsTheSession)
{
    join();
    server.drop(ScriptedServer::Control);
    ASSERT_TRUE(log.waitFor(QStringLiteral("onConnectionLost")));
    communicator().leaveSession();
    ASSERT_TRUE(log.waitFor(QStringLiteral("onSessionLeft")));
    EXPECT_TRUE(waitForState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(log.count(QStringLiteral("onSessionLeft")), 1);
}

TEST_F(ControllerTest, ADisconnectFromAnotherThreadClosesTheChannels)
{
    join();
    communicator().disconnect();
    EXPECT_TRUE(test::waitUntil(
        [&] { return !server.isConnected(ScriptedServer::Control) && !server.isConnected(ScriptedServer::Screen); }));
    EXPECT_EQ(communicator().getState(), SessionCommunicator::CS_IDLE);
    EXPECT_EQ(log.count(QStringLiteral("onConnectionLost")), 0);
}

} // namespace
