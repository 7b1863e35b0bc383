// The directory's requests and the procedure that finds a session's server, against a scripted web service.

#include "EventLog.h"
#include "RecordingListener.h"
#include "ScriptedDirectoryNetwork.h"
#include "base/Exception.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "net/ProxyClient.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/DirectoryRequest.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionDirectory.h"
#include "session/wire/Text.h"

#include <QThread>

#include <gmock/gmock.h>

#include <cstring>

namespace test {
namespace {

using session::communicator::CancelConnectProcessException;
using session::communicator::CancelJoinException;
using session::communicator::DirectoryRequest;
using session::communicator::DistributedServersException;
using session::communicator::ServerUrlException;
using session::communicator::SessionCommunicator;
using session::communicator::SessionDirectory;
using testing::ElementsAre;

QStringList fieldNames(const XMLItem& request)
{
    QStringList names;
    for (int i = 0; i < request.subItemCount(); ++i)
        names.append(QString::fromLatin1(request.subItem(i).m_name.data()));
    return names;
}

QString field(const XMLItem& request, const char* name)
{
    return QString::fromLatin1(request[name].m_value.data());
}

QSharedPointer<ProxyInfo> proxyOf(ProxyInfo::ProxyType type, const QString& host = QStringLiteral("proxy"))
{
    return QSharedPointer<ProxyInfo>::create(type, ProxyInfo::PS_MANUAL, host, quint16(3128), QString(), QString(),
                                             QString(), QString());
}

/// Fills every credential buffer to its stated capacity, NUL after it: what a listener may do.
class FillingListener : public RecordingListener {
public:
    using RecordingListener::RecordingListener;
    bool decline = false;

    void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port, unsigned int type, char* user,
                                           int userSize, char* password, int passwordSize, char* domain,
                                           int domainSize) override
    {
        RecordingListener::onProxyNTLMAuthenticationRequired(host, port, type, user, userSize, password, passwordSize,
                                                             domain, domainSize);
        fill(user, userSize, decline ? '\0' : 'u');
        fill(password, passwordSize, 'p');
        fill(domain, domainSize, 'd');
    }

private:
    static void fill(char* buffer, int size, char with)
    {
        std::memset(buffer, with, static_cast<std::size_t>(size));
        buffer[size] = 0;
    }
};

TEST(DirectoryRequestTest, LayoutsKeepTheirFieldsInOrder)
{
    const XMLItem join =
        DirectoryRequest::joinSession(QStringLiteral("app"), QStringLiteral("123456789"), QStringLiteral("ann"));
    EXPECT_THAT(fieldNames(join), ElementsAre("cmd", "protocol_version", "application_id", "session_key", "username"));
    EXPECT_EQ(field(join, "cmd"), "JOIN_SESSION");
    EXPECT_EQ(field(join, "protocol_version"), "4.0");
    EXPECT_EQ(field(join, "session_key"), "003100320033003400350036003700380039");

    DirectoryRequest::Creation creation;
    creation.applicationId = QStringLiteral("app");
    creation.login = QStringLiteral("ann");
    creation.strictKey = true;
    creation.showParticipants = true;
    creation.screenWidth = 1920;
    creation.screenHeight = 1080;
    XMLItem create = DirectoryRequest::createSession(creation);
    const QStringList creationFields{
        "cmd",        "protocol_version",  "application_id", "username", "session_key",  "session_password",
        "strict_key", "show_participants", "screen_name",    "group",    "screen_width", "screen_height"};
    EXPECT_EQ(fieldNames(create), creationFields);
    EXPECT_EQ(field(create, "strict_key"), "yes");
    EXPECT_EQ(field(create, "show_participants"), "1");
    EXPECT_EQ(field(create, "screen_width"), "1920");

    const QSharedPointer<ProxyInfo> proxy = proxyOf(ProxyInfo::PT_SOCKS5);
    DirectoryRequest::toAnotherServer(create, 2, QStringLiteral("10.0.0.1"), 4000, *proxy);
    DirectoryRequest::appendProxyAuthentication(create, *proxy);
    const QStringList retryFields{"retry_number", "failed_server", "proxy_info", "proxy_authentication"};
    EXPECT_EQ(fieldNames(create), creationFields + retryFields);
    EXPECT_EQ(field(create, "cmd"), "GET_ANOTHER_SERVER");
    EXPECT_EQ(field(create, "retry_number"), "2");
    EXPECT_EQ(field(create, "failed_server"), "10.0.0.1:4000");
    EXPECT_EQ(field(create, "proxy_info"), "proxy:3128 3");
    EXPECT_EQ(field(create, "proxy_authentication"), "no authentication");

    EXPECT_THAT(fieldNames(DirectoryRequest::clearSession(QStringLiteral("app"), 7)),
                ElementsAre("cmd", "protocol_version", "application_id", "session_id"));
}

TEST(DirectoryRequestTest, ProxyAuthenticationNamesTheScheme)
{
    struct Case {
        const char* name;
        const char* domain;
        const char* expected;
    };
    for (const Case& c : {Case{"", "", "no authentication"}, Case{"bob", "", "Basic or Digest"},
                          Case{"bob", "CORP", "NTLM"}, Case{"", "CORP", "NTLM"}}) {
        ProxyInfo proxy;
        proxy.setName(QString::fromLatin1(c.name));
        proxy.setDomain(QString::fromLatin1(c.domain));
        EXPECT_STREQ(DirectoryRequest::proxyAuthentication(proxy), c.expected) << c.name << "/" << c.domain;
    }
}

TEST(DirectoryRequestTest, TheLoggedReplyShowsNoKeyOrPassword)
{
    XMLItem reply;
    reply.addSubItem(XMLItem("err_code", "-1"));
    reply.addSubItem(XMLItem("videokey", "00112233445566778899aabbccddeeff"));
    XMLItem& session = reply.addSubItem(XMLItem("session"));
    session.addSubItem(XMLItem("topic", "Plans"));
    session.addSubItem(XMLItem("session_password", "secret"));
    const QString logged = DirectoryRequest::replyForLog(reply);
    EXPECT_FALSE(logged.contains(QStringLiteral("0011223344"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("secret"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("Plans")));
    EXPECT_TRUE(logged.contains(QString(32, QLatin1Char('*'))));
    EXPECT_EQ(DirectoryRequest::maskedPassword({}), "-");
}

/// A communicator whose thread does not run: the procedure is called from the test's own thread, as the
/// communicator's thread would call it.
class DirectoryProcedureTest : public testing::Test {
protected:
    DirectoryProcedureTest()
    {
        communicator.setEventListener(&listener);
        auto owned = std::make_unique<ScriptedDirectoryNetwork>();
        network = owned.get();
        directory = std::make_unique<SessionDirectory>(communicator, std::move(owned));
        communicator.addServerUrl(QStringLiteral("https://primary/"));
        communicator.addServerUrl(QStringLiteral("https://backup/"));
        communicator.setSessionKey(QStringLiteral("123456789"));
        communicator.setState(SessionCommunicator::CS_JOINING_SESSION);
    }

    void prepare(int retry = 0) { directory->prepareServerAddress(configuration, retry); }

    EventLog log;
    FillingListener listener{log};
    SessionCommunicator communicator;
    ScriptedDirectoryNetwork* network = nullptr;
    std::unique_ptr<SessionDirectory> directory;
    QSharedPointer<ProxyInfo> configuration = proxyOf(ProxyInfo::PT_DIRECT, {});
};

TEST_F(DirectoryProcedureTest, AnUnreachablePrimaryHandsOverToTheBackup)
{
    network->script({ScriptedDirectoryNetwork::failure<UnknownHostException>(),
                     ScriptedDirectoryNetwork::serverReply(QStringLiteral("10.1.2.3"), 4444)});
    prepare();
    EXPECT_THAT(network->posts(), ElementsAre("JOIN_SESSION https://primary/ 0", "JOIN_SESSION https://backup/ 0"));
    EXPECT_THAT(network->chosen(), ElementsAre("https://primary/", "https://backup/"));
    EXPECT_EQ(communicator.getServerHost(), "10.1.2.3");
    EXPECT_EQ(communicator.getServerPort(), 4444);
    EXPECT_EQ(communicator.getSessionID(), 7);
    EXPECT_EQ(log.count(QStringLiteral("onTestingConnectionCompleted")), 1);
    EXPECT_EQ(network->saved(), 1);
}

TEST_F(DirectoryProcedureTest, RememberedConfigurationsComeBeforeTheNextAddress)
{
    network->remembered = {proxyOf(ProxyInfo::PT_SOCKS4), proxyOf(ProxyInfo::PT_SOCKS5)};
    network->script({ScriptedDirectoryNetwork::failure<UnknownHostException>(),
                     ScriptedDirectoryNetwork::failure<NoRouteToHostException>(),
                     ScriptedDirectoryNetwork::failure<UnknownHostException>()});
    prepare();
    EXPECT_THAT(network->posts(), ElementsAre("JOIN_SESSION https://primary/ 0", "JOIN_SESSION https://primary/ 2",
                                              "JOIN_SESSION https://primary/ 3", "JOIN_SESSION https://backup/ 3"));
    // The backup's configuration is chosen anew.
    EXPECT_THAT(network->chosen(), ElementsAre("https://primary/", "https://backup/"));
}

TEST_F(DirectoryProcedureTest, AnHttpsProxyIsTriedOnceMoreAsAWebProxy)
{
    configuration = proxyOf(ProxyInfo::PT_HTTPS);
    network->script(
        {ScriptedDirectoryNetwork::failure<TimeoutException>(), ScriptedDirectoryNetwork::failure<TimeoutException>()});
    prepare();
    EXPECT_THAT(network->posts(), ElementsAre("JOIN_SESSION https://primary/ 1", "JOIN_SESSION https://primary/ 4",
                                              "JOIN_SESSION https://backup/ 4"));
    EXPECT_EQ(configuration->type(), ProxyInfo::PT_HTTP_WEB);
}

TEST_F(DirectoryProcedureTest, WhenEveryAddressFailedTheConnectionTestHasTheLastWord)
{
    int tests = 0;
    directory->setWebConnectionTest([&] { ++tests; }, [] {});
    network->setDefault(ScriptedDirectoryNetwork::failure<TimeoutException>());
    EXPECT_THROW(prepare(), ServerUrlException);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(network->posts().size(), 2);
}

TEST_F(DirectoryProcedureTest, EndsWithoutAddressesOrConfigurations)
{
    communicator.emptyServerUrls();
    EXPECT_THROW(prepare(), CancelConnectProcessException);

    communicator.addServerUrl(QStringLiteral("https://primary/"));
    communicator.addServerUrl(QStringLiteral("https://backup/"));
    network->refuseConfigurationFor(QStringLiteral("https://primary/"));
    network->refuseConfigurationFor(QStringLiteral("https://backup/"));
    EXPECT_THROW(prepare(), ServerUrlException);
    EXPECT_THAT(network->chosen(), ElementsAre("https://primary/", "https://backup/"));
    EXPECT_TRUE(network->posts().isEmpty());
}

TEST_F(DirectoryProcedureTest, ErrorCodesAreReportedOnce)
{
    network->script({[](XMLItem& reply) { reply.addSubItem(XMLItem("other", "1")); }});
    EXPECT_THROW(prepare(), DistributedServersException);
    EXPECT_THAT(log.events(), ElementsAre("onDistributedServersError 6"));

    log.clear();
    network->script({ScriptedDirectoryNetwork::errorReply(8)});
    EXPECT_THROW(prepare(), DistributedServersException);
    EXPECT_THAT(log.events(), ElementsAre("onTestingConnectionCompleted", "onDistributedServersError 8"));

    log.clear();
    network->script({[](XMLItem& reply) {
        reply.addSubItem(XMLItem("err_code", "4"));
        reply.addSubItem(XMLItem("session")).addSubItem(XMLItem("topic", "Plans"));
    }});
    EXPECT_THROW(prepare(), CancelJoinException);
    ASSERT_EQ(log.count(QStringLiteral("onWaitingOrganizer")), 1);
    EXPECT_TRUE(log.matching(QStringLiteral("onWaitingOrganizer")).first().contains(QStringLiteral("Plans")));
    EXPECT_EQ(communicator.getServerPort(), 0);

    // Without a usable server the reply ends the procedure as a cancel.
    network->script({[](XMLItem& reply) { reply.addSubItem(XMLItem("err_code", "-1")); }});
    EXPECT_THROW(prepare(), CancelConnectProcessException);
}

TEST_F(DirectoryProcedureTest, ProxyCredentialsAreAskedForAndStored)
{
    network->script({ScriptedDirectoryNetwork::failure<ProxyClient::ProxyNTLMAuthenticationRequiredException>()});
    prepare();
    EXPECT_EQ(configuration->name(), QString(SessionDirectory::kCredentialSize, QLatin1Char('u')));
    EXPECT_EQ(configuration->password(), QString(SessionDirectory::kCredentialSize, QLatin1Char('p')));
    EXPECT_EQ(configuration->domain(), QString(SessionDirectory::kCredentialSize, QLatin1Char('d')));
    EXPECT_TRUE(configuration->requiresDomain());
    EXPECT_EQ(network->posts().size(), 2);

    listener.decline = true;
    network->script({ScriptedDirectoryNetwork::failure<ProxyClient::ProxyNTLMAuthenticationRequiredException>()});
    EXPECT_THROW(prepare(), CancelConnectProcessException);
}

TEST_F(DirectoryProcedureTest, ACancelDuringTheChoicePostsNothing)
{
    network->onChoose = [&] { communicator.setState(SessionCommunicator::CS_CANCEL_CONNECTION); };
    EXPECT_THROW(prepare(), CancelConnectProcessException);
    EXPECT_TRUE(network->posts().isEmpty());
    EXPECT_EQ(communicator.getState(), SessionCommunicator::CS_CANCEL_CONNECTION);
}

TEST_F(DirectoryProcedureTest, AProtectedJoinWaitsForThePassword)
{
    const auto protectedReply = [](XMLItem& reply) {
        ScriptedDirectoryNetwork::serverReply()(reply);
        reply["password_protected"].m_value = "yes";
    };
    network->setDefault(protectedReply);
    std::unique_ptr<QThread> user(QThread::create([&] {
        (void)log.waitFor(QStringLiteral("onPasswordProtectedSession"));
        communicator.supplySessionPassword(QStringLiteral("pw"));
    }));
    user->start();
    prepare();
    user->wait();
    EXPECT_EQ(communicator.getSessionPassword(), "pw");

    // A password already given is not asked for; a leave while waiting ends the join.
    log.clear();
    prepare();
    EXPECT_EQ(log.count(QStringLiteral("onPasswordProtectedSession")), 0);

    communicator.setSessionPassword({});
    communicator.setPasswordSupplied(false);
    std::unique_ptr<QThread> leaver(QThread::create([&] {
        (void)log.waitFor(QStringLiteral("onPasswordProtectedSession"));
        communicator.leaveSession();
    }));
    leaver->start();
    EXPECT_THROW(prepare(), CancelConnectProcessException);
    leaver->wait();
}

TEST_F(DirectoryProcedureTest, NoLogLineShowsAPasswordOrTheVideoKey)
{
    const auto lines = QSharedPointer<RecordingSink>::create();
    LogGroup::Instance()->add(lines);
    configuration = proxyOf(ProxyInfo::PT_HTTPS);
    configuration->setName(QStringLiteral("bob"));
    configuration->setPassword(QStringLiteral("proxy-secret"));
    network->setDefault([](XMLItem& reply) {
        ScriptedDirectoryNetwork::serverReply()(reply);
        reply.addSubItem(XMLItem("videokey", "5ec2e7f00d"));
        reply.addSubItem(XMLItem("session")).addSubItem(XMLItem("password", "meeting-secret"));
    });
    prepare();
    LogGroup::Instance()->remove(lines);
    EXPECT_EQ(communicator.getVideoKey(), "5ec2e7f00d");
    const QString all = lines->lines().join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("prepareServerAddress: received:"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("[bob:************/]")));
    for (const char* secret : {"5ec2e7f00d", "meeting-secret", "proxy-secret"})
        EXPECT_FALSE(all.contains(QLatin1StringView(secret))) << secret;
}

TEST_F(DirectoryProcedureTest, ACreateAsksForAnotherServerOnItsRetries)
{
    communicator.setState(SessionCommunicator::CS_CREATING_SESSION);
    communicator.setServer(QStringLiteral("10.0.0.9"), 4100);
    prepare(1);
    const XMLItem request = network->requests().constFirst();
    EXPECT_EQ(field(request, "cmd"), "GET_ANOTHER_SERVER");
    EXPECT_EQ(field(request, "failed_server"), "10.0.0.9:4100");
    EXPECT_EQ(field(request, "proxy_authentication"), "no authentication");
    EXPECT_EQ(request.getSubItem("password_protected"), nullptr);

    // Clearing needs an address the procedure has used.
    SessionDirectory fresh(communicator, std::make_unique<ScriptedDirectoryNetwork>());
    fresh.clearCreatedSession(configuration);
    directory->clearCreatedSession(configuration);
    EXPECT_EQ(network->posts().constLast(), "CLEAR_SESSION https://primary/ 0");
}

} // namespace
} // namespace test
