/*
 * Drives ServerConnection through whole connection attempts and checks the communicator's state,
 * the channels' sockets, the listener's events and the log. The fixture starts a server process
 * and points the process-wide ProxyManager at it. A test then typically remembers one or more
 * proxy configurations, gives the communicator a server and a state, and calls connectToServer()
 * on its own thread. The configuration passed in is filled with the one that was used. Other tests
 * feed credential demands in directly, walk web addresses, or quit a controller while its thread
 * waits on a silent server.
 */
#include "session/communicator/ServerConnection.h"

#include "EventLog.h"
#include "GatedProxy.h"
#include "HandshakePeer.h"
#include "RecordingListener.h"
#include "ScriptedDirectoryNetwork.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "base/SocketSystem.h"
#include "base/XMLItem.h"
#include "net/ProxyClient.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/ProxyInfo.h"
#include "support/Loopback.h"
#include "support/Wait.h"
#include "web/ProxyManager.h"

#include <QDir>
#include <QSharedPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include <unistd.h>

namespace {

using session::communicator::CancelConnectProcessException;
using session::communicator::ServerConnection;
using session::communicator::ServerConnector;
using session::communicator::SessionCommunicator;

constexpr char kLoopback[] = "127.0.0.1";

/// The directory's web-service addresses as the connectivity test walks them.
class UrlList : public ServerConnection::ServerUrls {
public:
    explicit UrlList(QStringList urls)
        : m_urls(std::move(urls))
    {
    }
    QString currentServerUrl() const override { return m_current; }
    // Clears first, so that past the last address the current one is empty. With two addresses the
    // index goes 0, 1, 2, and the second call leaves nothing.
    void getNextServerUrl() override
    {
        m_current.clear();
        if (++m_index < m_urls.size())
            m_current = m_urls[m_index];
    }
    // Puts the index back to 0 and reads there in one step; value() gives an empty string when the
    // list is empty. Until this is called there is no current address.
    void start() { m_current = m_urls.value(m_index = 0); }

private:
    QStringList m_urls;
    int m_index = 0;
    QString m_current;
};

/// A communicator with a session created on the real server, driven on the test's thread as its own thread would.
class ServerConnectionTest : public testing::Test {
protected:
    // The log sink is added before the server starts, so a failing test can also print what was
    // logged during the setup.
    void SetUp() override
    {
        SocketSystem::initialize();
        LogGroup::Instance()->add(logLines);
        startServer({});
    }
    void TearDown() override
    {
        // The log group outlives the test, so the sink is taken out again; otherwise it would go
        // on collecting the lines of later tests.
        LogGroup::Instance()->remove(logLines);
        if (HasFailure())
            std::cerr << logLines->lines().join(QString()).toStdString();
    }

    void startServer(const QByteArray& ini)
    {
        if (!ini.isEmpty())
            server.writeFile("server.ini", ini);
        server.addAccount("alice", "alice-password");
        server.start();
        webUrl = QStringLiteral("http://%1:%2/getServer.aspx").arg(kLoopback).arg(server.webPort());
        // There is one ProxyManager for the process, so each test sets it up anew with the address
        // of its own server. The same address serves for both URL arguments.
        ProxyManager::Instance()->initializeProxyConfigurationsPool(QDir::homePath(), "connections.ini", webUrl,
                                                                    webUrl);
        ProxyManager::Instance()->setSessionAccountInfo("alice", "alice-password");
        communicator.setEventListener(&listener);
        connection = std::make_unique<ServerConnection>(communicator);
    }

    /// Creates a session with the directory and hands its reply to the communicator, as the create step does.
    void createSession(const QString& password = {})
    {
        servertest::ServiceClient alice(server.webPort(), "alice", "alice-password");
        const servertest::ServiceAnswer answer = alice.post(servertest::ServiceClient::createSessionRequest(
            QStringLiteral("alice"), QStringLiteral("Alice"), password));
        // An error code of -1 is the success value. A failed ASSERT leaves just this helper, not
        // the test that called it, which then goes on without a session.
        ASSERT_EQ(answer.errorCode(), -1) << answer.text.toStdString();
        XMLItem reply;
        ASSERT_TRUE(reply.parse(answer.text.constData()));
        ASSERT_TRUE(communicator.initSession(0, reply));
        communicator.setSessionPassword(password);
        communicator.setScreenName("Alice");
        // The attempt starts from the state a freshly created session has; what a later
        // leaveSession() turns it into depends on this state.
        communicator.setState(SessionCommunicator::CS_CREATING_SESSION);
    }

    /// A remembered configuration through a proxy on loopback, first in the pool.
    static QSharedPointer<ProxyInfo> remember(quint16 proxyPort)
    {
        const auto info = QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLoopback,
                                                            proxyPort, QString(), QString(), QString(), QString());
        ProxyManager::Instance()->saveConnectionConfiguration(info);
        return info;
    }

    /// A direct connection as the last working configuration, as the program's connection check leaves it.
    static void rememberDirect()
    {
        const auto direct = QSharedPointer<ProxyInfo>::create();
        direct->set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
        ASSERT_TRUE(ProxyManager::Instance()->saveConnectionConfiguration(direct));
    }

    bool logShows(const QString& text) const
    {
        // Kept in a local so that begin() and end() belong to the same list.
        const QStringList lines = logLines->lines();
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
    }

    // The order of these members matters, since they are destroyed in reverse: the connection goes
    // before the communicator it was built on, the communicator before its listener, and the
    // listener before the event log.
    const QSharedPointer<test::RecordingSink> logLines = QSharedPointer<test::RecordingSink>::create();
    servertest::ServerProcess server;
    QString webUrl;
    test::EventLog events;
    test::RecordingListener listener{events};
    SessionCommunicator communicator;
    std::unique_ptr<ServerConnection> connection;
};

TEST_F(ServerConnectionTest, ConnectsBothChannelsDirectlyAndHandsThemToTheCommunicator)
{
    rememberDirect();
    createSession("pw");
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    // The configuration goes in empty and comes back as the direct one that worked, which is
    // checked below.
    connection->connectToServer(configuration, false);
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RELAY);
    EXPECT_NE(communicator.getPartyId(), 0);
    EXPECT_NE(communicator.controlChannel().socket(), 0);
    EXPECT_NE(communicator.screenChannel().socket(), 0);
    EXPECT_EQ(connection->connector().getSocket(0), 0) << "the channels own the sockets now";
    EXPECT_EQ(configuration->type(), ProxyInfo::PT_DIRECT);
    EXPECT_EQ(events.count("onTestingConnectionCompleted"), 1);

    // Back after a lost connection, with the id the server gave.
    const int partyId = communicator.getPartyId();
    // Closing the channels and setting the state by hand stands for the lost connection. The
    // second argument then marks the attempt as a return, and the party id has to stay the same.
    communicator.closeChannels();
    communicator.setState(SessionCommunicator::CS_RECONNECTING_SESSION);
    connection->connectToServer(configuration, true);
    EXPECT_EQ(communicator.getPartyId(), partyId);
    EXPECT_NE(communicator.controlChannel().socket(), 0);
    EXPECT_NE(communicator.screenChannel().socket(), 0);
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RELAY);
}

TEST_F(ServerConnectionTest, AReconnectionWithControlStillOpenConnectsOnlyScreen)
{
    // The peer hands out party id 31, which the reconnection must present again.
    test::HandshakePeer peer({QString(), 31, std::nullopt});
    rememberDirect();
    // No session is created with the directory here; the communicator is simply pointed at the
    // peer.
    communicator.setServer(kLoopback, peer.port());
    communicator.setState(SessionCommunicator::CS_JOINING_SESSION);
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    connection->connectToServer(configuration, false);
    ASSERT_EQ(communicator.getPartyId(), 31);
    EXPECT_GE(peer.probes(), 1) << "the proxy manager checked the way to the server first";

    // Remembered to show that the open channel is left alone: a reconnected CONTROL would have
    // made a further handshake at the peer.
    const int control = communicator.controlChannel().socket();
    communicator.screenChannel().close();
    communicator.setState(SessionCommunicator::CS_RECONNECTING_SESSION);
    connection->connectToServer(configuration, true);
    EXPECT_EQ(communicator.controlChannel().socket(), control);
    EXPECT_NE(communicator.screenChannel().socket(), 0);
    // The first attempt makes two handshakes, one per channel, and the reconnection one more.
    // Index 2 is therefore the reconnection's, and it must name the SCREEN channel and the old
    // party id.
    ASSERT_TRUE(test::waitUntil([&] { return peer.seen().size() == 3; }));
    EXPECT_EQ(peer.seen()[2].second.value("channel_type"), "1");
    EXPECT_EQ(peer.seen()[2].second.value("reconnecting"), "yes");
    EXPECT_EQ(peer.seen()[2].second.value("party_id"), "31");
}

/// Leaves the session at the moment the connector has reported both channels up, before they are attached.
class LeavingListener : public test::RecordingListener {
public:
    LeavingListener(test::EventLog& log, SessionCommunicator& communicator)
        : RecordingListener(log)
        , m_communicator(communicator)
    {
    }
    void onTestingConnectionCompleted() override
    {
        // The event is recorded first, then the leave is stored from inside the callback, while
        // connectToServer() is still running on this same thread.
        RecordingListener::onTestingConnectionCompleted();
        m_communicator.leaveSession();
    }

private:
    SessionCommunicator& m_communicator;
};

TEST_F(ServerConnectionTest, ALeaveDuringASuccessfulAttemptKeepsTheAttachedChannelsForItsRequest)
{
    rememberDirect();
    createSession();
    LeavingListener leaving(events, communicator);
    communicator.setEventListener(&leaving);
    // The leave arrives too late to stop the attempt, so no cancel is thrown. The channels are
    // attached all the same, but the state must not be set to CS_RELAY over the stored cancel.
    EXPECT_NO_THROW(connection->connectToServer(QSharedPointer<ProxyInfo>::create(), false));
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_CANCEL_CONNECTION) << "the cancel stays";
    EXPECT_NE(communicator.controlChannel().socket(), 0);
    EXPECT_NE(communicator.screenChannel().socket(), 0);
    // The leaving listener is a local and dies before the fixture's communicator, which must not
    // keep a pointer to it.
    communicator.setEventListener(&listener);
}

TEST_F(ServerConnectionTest, ACancelStoredBeforeTheAttemptEndsItAndIsNotOverwritten)
{
    rememberDirect();
    createSession();
    communicator.leaveSession();
    // Leaving while the session is being created stores a cancel. Leaving while reconnecting gives
    // CS_LEAVING_SESSION instead, as the next test shows.
    ASSERT_EQ(communicator.getState(), SessionCommunicator::CS_CANCEL_CONNECTION);
    EXPECT_THROW(connection->connectToServer(QSharedPointer<ProxyInfo>::create(), false),
                 CancelConnectProcessException);
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_CANCEL_CONNECTION);
    // A socket of 0 means that nothing was attached.
    EXPECT_EQ(communicator.controlChannel().socket(), 0);
}

TEST_F(ServerConnectionTest, ALeaveStoredBeforeAReconnectionAttemptIsNotTurnedBackIntoASession)
{
    rememberDirect();
    createSession();
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    connection->connectToServer(configuration, false);
    communicator.closeChannels();
    communicator.setState(SessionCommunicator::CS_RECONNECTING_SESSION);
    // The order is the point of the test: the leave comes after the reconnecting state and before
    // the attempt, which must see it and not replace it with CS_RELAY.
    communicator.leaveSession();
    ASSERT_EQ(communicator.getState(), SessionCommunicator::CS_LEAVING_SESSION);

    EXPECT_THROW(connection->connectToServer(configuration, true), CancelConnectProcessException);
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_LEAVING_SESSION);
    EXPECT_EQ(communicator.controlChannel().socket(), 0);
    EXPECT_EQ(communicator.screenChannel().socket(), 0);
}

TEST_F(ServerConnectionTest, AProxysCredentialDemandReachesTheListenerAndItsAnswerIsUsed)
{
    createSession();
    test::GatedProxy proxy(test::GatedProxy::Later::DemandBasic, "bob", "proxy-secret");
    // No direct connection is remembered by this test, so the way to the server is through this
    // proxy.
    remember(proxy.port());
    listener.proxyUser = "bob";
    listener.proxyPassword = "proxy-secret";
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    connection->connectToServer(configuration, false);

    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RELAY);
    // Comparing the whole list also proves that the user was asked once, although the proxy sees
    // three tunnels or more: the answer is kept in the configuration and used again.
    EXPECT_EQ(events.matching("onProxyAuthenticationRequired"),
              QStringList{QStringLiteral("onProxyAuthenticationRequired 127.0.0.1 %1 1").arg(proxy.port())})
        << "the proxy's address, never the session server's";
    // The credentials come back to the caller through the configuration it passed in.
    EXPECT_EQ(configuration->name(), "bob");
    EXPECT_EQ(configuration->password(), "proxy-secret");
    EXPECT_GE(proxy.tunnels(), 3) << "the check, then CONTROL and SCREEN";
    // The password must not reach the log in plain text; twelve asterisks stand where its twelve
    // characters would be.
    EXPECT_FALSE(logShows("proxy-secret"));
    EXPECT_TRUE(logShows("User supplied authentication: [bob:************]"));
}

TEST_F(ServerConnectionTest, DecliningTheCredentialRequestCancels)
{
    createSession();
    test::GatedProxy proxy(test::GatedProxy::Later::DemandBasic, "bob", "proxy-secret");
    remember(proxy.port());
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    // The listener has no proxy user set and so answers with an empty name, which counts as a
    // refusal by the user and not as a failed connection.
    EXPECT_THROW(connection->connectToServer(configuration, false), CancelConnectProcessException);
    EXPECT_EQ(events.count("onProxyAuthenticationRequired"), 1);
    EXPECT_TRUE(configuration->name().isEmpty());
    EXPECT_NE(communicator.getState(), SessionCommunicator::CS_RELAY);
}

TEST_F(ServerConnectionTest, TheLastConfigurationFailingLeavesTheTunnelTypeAndPassesTheFailureOn)
{
    createSession();
    test::GatedProxy proxy(test::GatedProxy::Later::Refuse);
    remember(proxy.port());
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    // This test remembers one configuration, so there is no other to turn to and the proxy's
    // failure reaches the caller.
    EXPECT_THROW(connection->connectToServer(configuration, false), ProxyClient::HostException);
    // The caller finds the tunnel type here and not the PT_HTTPS that was remembered.
    EXPECT_EQ(configuration->type(), ProxyInfo::PT_TCP_HTTP);
    EXPECT_EQ(events.count("onTestingConnectionCompleted"), 0);
    EXPECT_EQ(communicator.controlChannel().socket(), 0);
}

TEST_F(ServerConnectionTest, AFailingConfigurationGivesWayToTheNextRememberedOne)
{
    // Saved before the proxy, so the proxy is the more recent of the two and is tried first.
    // Swapped, the direct connection would succeed at once and the fallback would not be
    // exercised.
    rememberDirect();
    createSession();
    test::GatedProxy proxy(test::GatedProxy::Later::Refuse);
    remember(proxy.port());
    const auto configuration = QSharedPointer<ProxyInfo>::create();
    connection->connectToServer(configuration, false);
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_RELAY);
    EXPECT_EQ(configuration->type(), ProxyInfo::PT_DIRECT);
    // Shows that the proxy was really tried and given up, since the final state alone would look
    // the same without it.
    EXPECT_TRUE(logShows("Try another old working configuration"));
}

/// Answers every credential request with texts that fill the buffers to their stated size, and then one NUL more:
/// what a listener that copies a whole buffer does. The domain is the user name's, with a prefix.
class FillingListener : public test::RecordingListener {
public:
    using RecordingListener::RecordingListener;

    void onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int type, char* user,
                                       int userSize, char* password, int passwordSize) override
    {
        // The base class records the event first; the fills then overwrite whatever answer it left
        // in the buffers. Each field gets its own letter, and the NTLM request a different set, so
        // a mixed-up buffer or callback shows in the result.
        RecordingListener::onProxyAuthenticationRequired(host, port, type, user, userSize, password, passwordSize);
        fill(user, userSize, 'u');
        fill(password, passwordSize, 'p');
    }
    void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port, unsigned int type, char* user,
                                           int userSize, char* password, int passwordSize, char* domain,
                                           int domainSize) override
    {
        RecordingListener::onProxyNTLMAuthenticationRequired(host, port, type, user, userSize, password, passwordSize,
                                                             domain, domainSize);
        fill(user, userSize, 'n');
        fill(password, passwordSize, 'q');
        fill(domain, domainSize, 'd');
    }

private:
    // Writes size + 1 characters, so the buffer must be one larger than the size passed with it.
    // For 512 the letters take indexes 0 to 511 and the NUL goes to 512.
    static void fill(char* buffer, int size, char c)
    {
        std::fill_n(buffer, size, c);
        buffer[size] = '\0';
    }
};

TEST(ServerConnectionCredentials, EachDemandAsksTheListenerForItsKindAndKeepsTheAnswer)
{
    test::EventLog events;
    FillingListener listener{events};
    SessionCommunicator communicator;
    communicator.setEventListener(&listener);
    ServerConnection connection(communicator);
    // The demands are passed in as exception objects, without a call to connectToServer(), so
    // nothing has to listen at this port.
    ProxyInfo proxy(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLoopback, 3128, {}, {}, {}, {});

    // True means that the exception was a demand for credentials and has been answered, with the
    // answer written into the configuration. The NTLM demand uses the callback that also asks for
    // a domain.
    EXPECT_TRUE(connection.answerCredentialDemand(proxy, ProxyClient::ProxyNTLMAuthenticationRequiredException()));
    EXPECT_EQ(proxy.name(), QString(512, 'n')) << "the listener may fill the whole size it is told";
    EXPECT_EQ(proxy.password(), QString(512, 'q'));
    EXPECT_EQ(proxy.domain(), QString(512, 'd'));
    EXPECT_TRUE(proxy.requiresDomain());

    // A refused answer is first reported as failed and then asked for again through the plain
    // callback, so name and password are replaced while the domain stays as it was.
    EXPECT_TRUE(connection.answerCredentialDemand(proxy, ProxyClient::ProxyAuthenticationFailedException()));
    EXPECT_EQ(proxy.name(), QString(512, 'u'));
    EXPECT_EQ(proxy.domain(), QString(512, 'd')) << "a refused NTLM answer is asked again without a domain";

    // Failures that are no demand for credentials give false, and the event list below shows that
    // the listener hears nothing of them.
    const ProxyClient::ProxyException proxyFailure;
    const ProxyClient::HostException hostFailure;
    const TimeoutException timeout;
    for (const Exception* other :
         {static_cast<const Exception*>(&proxyFailure), static_cast<const Exception*>(&hostFailure),
          static_cast<const Exception*>(&timeout)})
        EXPECT_FALSE(connection.answerCredentialDemand(proxy, *other)) << other->getErrorSender().toStdString();

    // Digest goes through the same plain callback as the repeated request above, so the last two
    // recorded lines are equal.
    EXPECT_TRUE(connection.answerCredentialDemand(proxy, ProxyClient::ProxyDigestAuthenticationRequiredException()));
    EXPECT_EQ(events.events(),
              QStringList({"onProxyNTLMAuthenticationRequired 127.0.0.1 3128 1", "onProxyAuthenticationFailed",
                           "onProxyAuthenticationRequired 127.0.0.1 3128 1",
                           "onProxyAuthenticationRequired 127.0.0.1 3128 1"}));

    // Writes to the same event log, which is why it is set after the list has been compared.
    test::RecordingListener declining{events};
    communicator.setEventListener(&declining);
    EXPECT_THROW(connection.answerCredentialDemand(proxy, ProxyClient::ProxyBasicAuthenticationRequiredException()),
                 CancelConnectProcessException);
    EXPECT_TRUE(proxy.name().isEmpty()) << "the empty answer stays in the configuration";
}

TEST(ServerConnectionWrongAnswer, AServerThatAnswersTheProbeWithOtherLettersIsNotUsed)
{
    SocketSystem::initialize();
    servertest::ServerProcess server;
    // A plain TEST with its own server, because the fixture's SetUp() would already have started
    // one without this setting.
    server.writeFile("server.ini", "[check]\nanswer=WRONG\n");
    server.addAccount("alice", "alice-password");
    server.start();
    test::EventLog events;
    test::RecordingListener listener{events};
    SessionCommunicator communicator;
    communicator.setEventListener(&listener);
    const QString webUrl = QStringLiteral("http://%1:%2/getServer.aspx").arg(kLoopback).arg(server.webPort());
    ProxyManager::Instance()->initializeProxyConfigurationsPool(QDir::homePath(), "connections.ini", webUrl, webUrl);
    // Server and state are set by hand, as if the directory had already answered a join.
    communicator.setServer(kLoopback, server.sessionPort());
    communicator.setState(SessionCommunicator::CS_JOINING_SESSION);
    // A direct connection worked before: it is checked again, and fails the check.
    const auto direct = QSharedPointer<ProxyInfo>::create();
    direct->set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
    ASSERT_TRUE(ProxyManager::Instance()->saveConnectionConfiguration(direct));
    const auto logLines = QSharedPointer<test::RecordingSink>::create();
    LogGroup::Instance()->add(logLines);

    ServerConnection connection(communicator);
    EXPECT_THROW(connection.connectToServer(QSharedPointer<ProxyInfo>::create(), false), ProxyClient::HostException);
    // Removed before the checks, so the lines compared are those of the attempt.
    LogGroup::Instance()->remove(logLines);
    EXPECT_TRUE(events.events().isEmpty()) << "nothing is attempted and nobody is asked";
    EXPECT_TRUE(logLines->lines().join(QString()).contains("Error receiving log response: WRONG"));
    // The state is still the one set above: a failed check leaves it alone.
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_JOINING_SESSION);
}

TEST_F(ServerConnectionTest, TheConnectivityTestsSaveWhatWorksOrMoveToTheNextAddressOrCancel)
{
    UrlList urls({webUrl});
    urls.start();
    // The attempt number is part of the event, so it is reset to make the next test number 1.
    connection->resetTestAttempts();
    connection->testWebConnection(urls);
    // The trailing space keeps events with longer names, such as onTestingConnectionCompleted, out
    // of the match.
    EXPECT_EQ(events.matching("onTestingConnection "), QStringList{"onTestingConnection 1"});
    const auto saved = QSharedPointer<ProxyInfo>::create();
    // Read back without a new check, so this shows what the test above saved and not what a fresh
    // probe would find.
    ASSERT_TRUE(ProxyManager::Instance()->getLastWorkingConnectionConfigurationWithoutChecks(saved));
    EXPECT_EQ(saved->type(), ProxyInfo::PT_DIRECT);

    communicator.setServer(kLoopback, server.sessionPort());
    ProxyManager::Instance()->setSessionSwitchingServer(kLoopback, server.sessionPort(), {});
    connection->testORVConnection(QStringLiteral("http://%1:%2").arg(kLoopback).arg(server.sessionPort()), urls);
    // The web test and this one share the counter: 1 for the first, 2 for this one.
    EXPECT_EQ(connection->getTestAttempts(), 2);

    // Nothing answers at either address: the first failure moves to the second, the second cancels.
    const QString nowhere = QStringLiteral("http://%1:%2/getServer.aspx").arg(kLoopback).arg(test::reservePort());
    const QString nowhereElse = QStringLiteral("http://%1:%2/getServer.aspx").arg(kLoopback).arg(test::reservePort());
    UrlList dead({nowhere, nowhereElse});
    dead.start();
    // The real server goes down as well, so nothing is left that could answer.
    server.stop();
    connection->resetTestAttempts();
    events.clear();
    // The first failure is not reported as an exception; it moves the list from index 0 to index
    // 1. There is no third address, so the second failure tells the listener and throws.
    EXPECT_NO_THROW(connection->testWebConnection(dead));
    EXPECT_EQ(dead.currentServerUrl(), nowhereElse);
    EXPECT_THROW(connection->testWebConnection(dead), CancelConnectProcessException);
    EXPECT_EQ(events.events(),
              QStringList({"onTestingConnection 1", "onTestingConnection 2", "onTestingConnectionFailed"}));
}

TEST_F(ServerConnectionTest, QuittingDuringAChannelHandshakeDoesNotWaitForItsDeadline)
{
    // A session server that takes the connection and never answers: neither the probe of the connection check nor
    // the channel's handshake.
    const test::ListeningSocket silent = test::listenOnLoopback(4);
    test::EventLog events;
    test::RecordingListener joiner(events);
    // This test needs the controller's own thread, because the quit has to come from a different
    // thread than the one that waits. It therefore uses a separate session and event log, not the
    // fixture's communicator.
    session::communicator::SessionCommunicatorController controller;
    SessionCommunicator& session = *controller.getSessionCommunicator();
    session.setEventListener(&joiner);
    session.addServerUrl(webUrl);
    auto network = std::make_unique<test::ScriptedDirectoryNetwork>();
    // With no script given, the default step answers every post and sends the client to the silent
    // socket.
    network->setDefault(test::ScriptedDirectoryNetwork::serverReply(kLoopback, silent.port));
    // Shared because the lambda below is stored as a callable that may have to be copied, which a
    // captured unique_ptr would prevent.
    auto channels = std::make_shared<ServerConnection>(session);
    session.setConnector(std::make_unique<session::communicator::SessionConnector>(
        session, std::move(network), [channels](const QSharedPointer<ProxyInfo>& configuration, bool reconnecting) {
            channels->connectToServer(configuration, reconnecting);
        }));
    controller.start();
    // From here the controller's thread joins while this thread plays the server.
    session.joinSession("alice", "alice-password", "123456789", {}, "Alice", false);

    SockAddress peer;
    const int accepted = SocketSystem::accept(silent.handle, peer, 20000);
    ASSERT_GT(accepted, 0);
    // The client has spoken first and now waits for the server's answer.
    unsigned char first = 0;
    // One received byte proves that the client is past connecting, so the quit falls into its wait
    // for an answer and not before it.
    ASSERT_EQ(SocketSystem::receive(accepted, &first, 1, 20000), 1);

    const auto quit = std::chrono::steady_clock::now();
    controller.stop(true);
    const auto waited = std::chrono::steady_clock::now() - quit;
    // A stop that waited for the deadline would take about the whole timeout. A quarter of it
    // leaves room for a slow machine and still tells the two apart.
    EXPECT_LT(waited, std::chrono::seconds(ServerConnector::kDefaultTimeout / 4));
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(events.count("onJoin"), 0);
    EXPECT_EQ(events.count("onUnableToCommunicate"), 0) << "a quit is no failure";
    // Closed after the measurement: closing earlier would itself end the client's wait and hide
    // whether stop() had interrupted it.
    SocketSystem::close(accepted);
    ::close(silent.handle);
}

} // namespace
