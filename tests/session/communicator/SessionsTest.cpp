// Whole sessions: three communicators on threads of their own create and join through the directory of the real
// nevaro-server, hold the session there, lose it and come back.

#include "EventLog.h"
#include "RecordingListener.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "base/SocketSystem.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "support/Loopback.h"
#include "support/Wait.h"
#include "web/ProxyManager.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>

namespace test {
namespace {

using session::communicator::SessionCommands;
using session::communicator::SessionCommunicator;
using session::communicator::SessionCommunicatorController;
using session::communicator::SessionConnector;

constexpr char kPassword[] = "pw-Secret-77";

/// One participant's program: the communicator on its own thread, with a listener that writes down what it hears.
struct Participant {
    Participant(const QString& login, const QList<QString>& directories)
        : login(login)
    {
        SessionCommunicator& session = communicator();
        session.setEventListener(&listener);
        session.setApplicationId(QStringLiteral("1"));
        session.setScreenName(login);
        for (const QString& url : directories)
            session.addServerUrl(url);
        controller.start();
    }
    ~Participant() { controller.stop(true); }

    SessionCommunicator& communicator() { return *controller.getSessionCommunicator(); }
    SessionCommands& commands() { return *controller.getSessionCommands(); }
    /// The account's password as the program keeps it: the token that signs its web requests.
    QString token() const
    {
        return QString::fromLatin1(servertest::ServiceClient::token(login, login + QStringLiteral("-password")));
    }
    void create() { communicator().createSession(login, token(), {}, kPassword, false, false); }
    void join(const QString& key) { communicator().joinSession(login, token(), key, kPassword, login, false); }
    void create(const QString& key) { communicator().createSession(login, token(), key, kPassword, false, false); }
    [[nodiscard]] bool waitFor(const QString& event, int count = 1) const { return log.waitFor(event, count); }

    QString login;
    EventLog log;
    RecordingListener listener{log};
    SessionCommunicatorController controller;
};

class SessionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        SocketSystem::initialize();
        LogGroup::Instance()->add(logLines);
        for (const char* login : {"alice", "bob", "carol"})
            server.addAccount(login, QString::fromLatin1(login) + "-password");
        server.start();
        webUrl = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
        ProxyManager::Instance()->initializeProxyConfigurationsPool(QDir::homePath(), "connections.ini", webUrl,
                                                                    webUrl);
    }
    void TearDown() override { LogGroup::Instance()->remove(logLines); }

    /// A whole session between the three: create and two joins, presenter and lock, organizer hand-over, presenter
    /// switch, one participant's connection lost and back, one sent out, and the end. Everyone sees every step.
    void holdSession(Participant& alice, Participant& bob, Participant& carol)
    {
        QList<Participant*> everyone{&alice, &bob, &carol};
        // Carol gives a silent server up sooner than the others: a ping after half a second, the end after two.
        carol.communicator().setPingTimeoutMs(500);
        carol.communicator().setMaxIdleParticipantTimeMs(2000);
        alice.create();
        ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionCreated")));
        const QString key = alice.communicator().getSessionKey();
        ASSERT_EQ(key.size(), 9);
        bob.join(key);
        ASSERT_TRUE(bob.waitFor(QStringLiteral("onJoinSuccess")));
        carol.join(key);
        ASSERT_TRUE(carol.waitFor(QStringLiteral("onJoinSuccess")));

        const auto allAgree = [&](auto value, int expected) {
            return waitUntil([&] {
                return std::all_of(everyone.begin(), everyone.end(),
                                   [&](Participant* p) { return value(p->communicator()) == expected; });
            });
        };
        const int aliceId = alice.communicator().getPartyId();
        const int bobId = bob.communicator().getPartyId();
        const int carolId = carol.communicator().getPartyId();
        EXPECT_NE(aliceId, bobId);
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getOrganizerId(); }, aliceId));
        // Everyone lists the other two.
        EXPECT_TRUE(alice.waitFor(QStringLiteral("onPartyJoined bob")));
        EXPECT_TRUE(alice.waitFor(QStringLiteral("onPartyJoined carol")));
        EXPECT_TRUE(carol.waitFor(QStringLiteral("onPartyJoined alice")));
        EXPECT_TRUE(carol.waitFor(QStringLiteral("onPartyJoined bob")));

        alice.commands().sendStartPresenterRequest(aliceId);
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getPresenterId(); }, aliceId));
        alice.commands().lockSession();
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return int(c.isLocked()); }, 1));

        alice.commands().sendSwitchOrganizer(bobId);
        ASSERT_TRUE(bob.waitFor(QStringLiteral("onBecomeOrganizer")));
        EXPECT_TRUE(bob.communicator().isCreator());
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getOrganizerId(); }, bobId));

        bob.commands().sendStartPresenterRequest(carolId);
        ASSERT_TRUE(carol.waitFor(QStringLiteral("onReqStartPresenter")));
        carol.commands().sendStartPresenterOK();
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getPresenterId(); }, carolId));

        // The server falls silent for a while. Carol gives it up and comes back, into a locked session, with her id
        // and her role; the others, whose links held, see her go and return.
        const auto pid = static_cast<pid_t>(server.process().processId());
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        const bool lost = carol.waitFor(QStringLiteral("onConnectionLost"));
        ::kill(pid, SIGCONT);
        ASSERT_TRUE(lost);
        ASSERT_TRUE(carol.waitFor(QStringLiteral("onSessionReconnected")));
        EXPECT_EQ(carol.communicator().getPartyId(), carolId);
        for (Participant* other : {&alice, &bob}) {
            EXPECT_TRUE(other->waitFor(QStringLiteral("onPartyDisconnected carol")));
            EXPECT_TRUE(other->waitFor(QStringLiteral("onPartyReconnected carol")));
            EXPECT_EQ(other->log.count(QStringLiteral("onConnectionLost")), 0) << other->login.toStdString();
        }
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getPresenterId(); }, carolId));
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getOrganizerId(); }, bobId));
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return int(c.isLocked()); }, 1));

        bob.commands().disconnectViewer(aliceId);
        ASSERT_TRUE(alice.waitFor(QStringLiteral("onDisconnectedByPresenter")));
        ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionLeft")));
        EXPECT_TRUE(carol.waitFor(QStringLiteral("onPartyLeft alice")));
        everyone.removeOne(&alice);

        bob.communicator().endSession();
        ASSERT_TRUE(carol.waitFor(QStringLiteral("onSessionEnded")));
        EXPECT_TRUE(allAgree([](SessionCommunicator& c) { return c.getState(); }, SessionCommunicator::CS_IDLE));
        EXPECT_TRUE(alice.communicator().getState() == SessionCommunicator::CS_IDLE);
    }

    bool logShows(const QString& text) const { return !logLines->lines().filter(text).isEmpty(); }

    const QSharedPointer<RecordingSink> logLines = QSharedPointer<RecordingSink>::create();
    servertest::ServerProcess server;
    QString webUrl;
};

TEST_F(SessionsTest, ThreeParticipantsShareOneSessionToItsEnd)
{
    // The primary directory is down: the backup serves.
    const QString down = QStringLiteral("http://127.0.0.1:%1").arg(reservePort());
    Participant alice(QStringLiteral("alice"), {down, webUrl});
    Participant bob(QStringLiteral("bob"), {down, webUrl});
    Participant carol(QStringLiteral("carol"), {webUrl});
    holdSession(alice, bob, carol);

    EXPECT_TRUE(logShows(QStringLiteral("New Server URL is: ") + webUrl));
    EXPECT_FALSE(logShows(QString::fromLatin1(kPassword)));
    for (const QString& attempt : logLines->lines().filter(QStringLiteral("Try connect to: ")))
        EXPECT_TRUE(attempt.contains(QStringLiteral(" 0 ["))) << "straight to the server: " << attempt.toStdString();
}

TEST_F(SessionsTest, ThreeParticipantsShareOneSessionThroughTheTunnelAlone)
{
    // The connection that worked last is the HTTP tunnel, without a proxy: the web requests go straight to the
    // server, and every channel, the probe before each included, travels in the tunnel's requests.
    ProxyManager::Instance()->initializeProxyConfigurationsPool(QDir::homePath(), "tunnel.ini", webUrl, webUrl);
    const auto tunnel = QSharedPointer<ProxyInfo>::create();
    tunnel->set(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
    ASSERT_TRUE(ProxyManager::Instance()->saveConnectionConfiguration(tunnel));

    Participant alice(QStringLiteral("alice"), {webUrl});
    Participant bob(QStringLiteral("bob"), {webUrl});
    Participant carol(QStringLiteral("carol"), {webUrl});
    holdSession(alice, bob, carol);

    const QStringList attempts = logLines->lines().filter(QStringLiteral("Try connect to: "));
    EXPECT_GE(attempts.size(), 4) << "three arrivals and a return";
    for (const QString& attempt : attempts)
        EXPECT_TRUE(attempt.contains(QStringLiteral(" 5 ["))) << attempt.toStdString();
}

TEST_F(SessionsTest, AJoinToAPlannedMeetingWaitsAndEntersOnceItStarts)
{
    servertest::ServiceClient service(server.webPort(), QStringLiteral("alice"), QStringLiteral("alice-password"));
    const servertest::ServiceAnswer planned =
        service.post({{"cmd", "reservations"},
                      {"rcmd", "new"},
                      {"uid", servertest::ServiceClient::hexText(QStringLiteral("alice"))},
                      {"session_key", ""},
                      {"session_password", servertest::ServiceClient::hexText(QString::fromLatin1(kPassword))},
                      {"start_time", "20300514100000"},
                      {"start_local_time", "20300514120000 (UTC+00:00)"},
                      {"topic", servertest::ServiceClient::hexText(QStringLiteral("Review"))},
                      {"organizer", servertest::ServiceClient::hexText(QStringLiteral("Alice"))},
                      {"duration", "30"},
                      {"include_call_info", "1"}});
    const QString key = planned.root().firstChildElement("session").firstChildElement("key").text();
    ASSERT_EQ(key.size(), 9) << planned.text.toStdString();

    Participant alice(QStringLiteral("alice"), {webUrl});
    Participant bob(QStringLiteral("bob"), {webUrl});
    auto* connector = dynamic_cast<SessionConnector*>(bob.communicator().getConnector());
    ASSERT_NE(connector, nullptr);
    connector->setLoungeRetry(50);
    bob.join(key);
    ASSERT_TRUE(bob.waitFor(QStringLiteral("onWaitingOrganizer"), 2));
    EXPECT_TRUE(bob.log.matching(QStringLiteral("onWaitingOrganizer"))
                    .first()
                    .contains(QString::fromLatin1(servertest::ServiceClient::hexText(QStringLiteral("Review")))));
    EXPECT_EQ(bob.communicator().getState(), SessionCommunicator::CS_JOINING_SESSION);

    alice.create(key);
    ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionCreated")));
    ASSERT_TRUE(bob.waitFor(QStringLiteral("onJoinSuccess")));
    EXPECT_TRUE(alice.waitFor(QStringLiteral("onPartyJoined bob")));
    EXPECT_EQ(bob.log.count(QStringLiteral("onJoinCancelled")), 0);
}

TEST_F(SessionsTest, ASilentServerIsPingedGivenUpAndRejoinedWithTheSameId)
{
    Participant alice(QStringLiteral("alice"), {webUrl});
    Participant bob(QStringLiteral("bob"), {webUrl});
    // The shortened times of a test: a ping after 300 ms of silence, given up after 900 ms.
    alice.communicator().setPingTimeoutMs(300);
    alice.communicator().setMaxIdleParticipantTimeMs(900);
    alice.create();
    ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionCreated")));
    bob.join(alice.communicator().getSessionKey());
    ASSERT_TRUE(bob.waitFor(QStringLiteral("onJoinSuccess")));
    const int aliceId = alice.communicator().getPartyId();

    const auto pid = static_cast<pid_t>(server.process().processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    const bool lost = alice.waitFor(QStringLiteral("onConnectionLost"));
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(lost);
    EXPECT_TRUE(logShows(QStringLiteral("Idle time is going to expire. Send PING messages.")));

    ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionReconnected")));
    EXPECT_EQ(alice.communicator().getPartyId(), aliceId);
    // Still the organizer of a working session.
    alice.communicator().endSession();
    EXPECT_TRUE(bob.waitFor(QStringLiteral("onSessionEnded")));
}

TEST_F(SessionsTest, AnEndAskedForWhileTheServerIsSilentReachesItWhenItComesBack)
{
    // Stopped for longer than the wait for the server's answer to an end, and for longer still: the end goes out
    // again after the reconnection, and the others leave the meeting.
    for (const int silentMs : {8000, 15000}) {
        SCOPED_TRACE(silentMs);
        Participant alice(QStringLiteral("alice"), {webUrl});
        Participant bob(QStringLiteral("bob"), {webUrl});
        alice.communicator().setPingTimeoutMs(300);
        alice.communicator().setMaxIdleParticipantTimeMs(900);
        alice.create();
        ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionCreated")));
        alice.communicator().setMaxReconnectTime(30);
        bob.join(alice.communicator().getSessionKey());
        ASSERT_TRUE(bob.waitFor(QStringLiteral("onJoinSuccess")));

        const auto pid = static_cast<pid_t>(server.process().processId());
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        const auto stopped = std::chrono::steady_clock::now();
        const bool lost = alice.waitFor(QStringLiteral("onConnectionLost"));
        if (lost)
            alice.communicator().endSession();
        const bool waited =
            waitUntil([&] { return std::chrono::steady_clock::now() - stopped >= std::chrono::milliseconds(silentMs); },
                      std::chrono::milliseconds(silentMs + 5000));
        ::kill(pid, SIGCONT);
        ASSERT_TRUE(lost);
        ASSERT_TRUE(waited);
        EXPECT_EQ(alice.log.count(QStringLiteral("onSessionLeft")), 0);

        EXPECT_TRUE(bob.waitFor(QStringLiteral("onSessionEnded")));
        EXPECT_TRUE(waitUntil([&] { return alice.communicator().getState() == SessionCommunicator::CS_IDLE; }));
        EXPECT_TRUE(waitUntil([&] { return bob.communicator().getState() == SessionCommunicator::CS_IDLE; }));
    }
}

/// Leaves the moment the channels' handshakes are done, before they are handed to the session. The directory's
/// connection test reports its end as well, before the session server is known.
struct LeavingAtOnce : RecordingListener {
    LeavingAtOnce(EventLog& log, SessionCommunicator& session)
        : RecordingListener(log)
        , session(session)
    {
    }
    void onTestingConnectionCompleted() override
    {
        RecordingListener::onTestingConnectionCompleted();
        if (session.getServerPort() > 0)
            session.leaveSession();
    }
    SessionCommunicator& session;
};

TEST_F(SessionsTest, ALeaveRightAfterTheChannelsConnectReachesTheServer)
{
    Participant alice(QStringLiteral("alice"), {webUrl});
    Participant bob(QStringLiteral("bob"), {webUrl});
    LeavingAtOnce leaving(bob.log, bob.communicator());
    bob.communicator().setEventListener(&leaving);
    alice.create();
    ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionCreated")));
    bob.join(alice.communicator().getSessionKey());
    ASSERT_TRUE(bob.waitFor(QStringLiteral("onJoinCancelled")));
    EXPECT_TRUE(waitUntil([&] { return bob.communicator().getState() == SessionCommunicator::CS_IDLE; }));
    // The server took the leave: the others see Bob go, not lose his link and wait for him.
    EXPECT_TRUE(alice.waitFor(QStringLiteral("onPartyLeft bob")));
    EXPECT_EQ(alice.log.count(QStringLiteral("onPartyDisconnected")), 0);
    EXPECT_EQ(bob.log.count(QStringLiteral("onJoinSuccess")), 0);
    bob.communicator().setEventListener(&bob.listener);
}

TEST_F(SessionsTest, ZZKilledServerEveryoneLosesTheLink)
{
    Participant alice(QStringLiteral("alice"), {webUrl});
    Participant bob(QStringLiteral("bob"), {webUrl});
    alice.create();
    ASSERT_TRUE(alice.waitFor(QStringLiteral("onSessionCreated")));
    bob.join(alice.communicator().getSessionKey());
    ASSERT_TRUE(bob.waitFor(QStringLiteral("onJoinSuccess")));
    alice.commands().sendStartPresenterRequest(alice.communicator().getPartyId());
    ASSERT_TRUE(waitUntil([&] { return bob.communicator().getPresenterId() == alice.communicator().getPartyId(); }));
    const auto pid = static_cast<pid_t>(server.process().processId());
    const auto t0 = std::chrono::steady_clock::now();
    ::kill(pid, SIGKILL);
    EXPECT_TRUE(bob.waitFor(QStringLiteral("onConnectionLost")));
    qDebug() << "bob"
             << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_TRUE(alice.waitFor(QStringLiteral("onConnectionLost")));
    qDebug() << "alice"
             << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace
} // namespace test
