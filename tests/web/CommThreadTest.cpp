// The web-service worker on its own thread, against the real nevaro-server, scripted HTTP peers and squid. Every
// answer must reach its receiver on the test's (GUI) thread, in the order in which the requests were made.

#include "CommThreadFixture.h"
#include "base/SocketSystem.h"
#include "net/HttpPeer.h"
#include "net/ScriptedPeer.h"
#include "server/ServerProcess.h"
#include "session/wire/Text.h"
#include "support/Loopback.h"
#include "support/Squid.h"
#include "support/Wait.h"
#include "web/CommThreadController.h"
#include "web/ProxyManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using test::HttpPeer;
using webtest::Delivery;
using webtest::TestHost;

const QString kLogin = QStringLiteral("abc");
const QString kPassword = QStringLiteral("secret");

QString deadAddress()
{
    return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(test::reservePort());
}

QSharedPointer<ProxyInfo> proxyAt(ProxyInfo::ProxyType type, quint16 port)
{
    return QSharedPointer<ProxyInfo>::create(type, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"), port, QString(),
                                             QString(), QString(), QString());
}

class CommThreadTest : public ::testing::Test {
protected:
    CommThreadTest() { host.setAccount(AccountAuthInfo::fromPlainPassword(kLogin, kPassword)); }

    ~CommThreadTest() override { controller.reset(); }

    void startServer()
    {
        server.writeFile("update.ini", "version = 5.11.0\nurl = http://downloads.test/nevaro.tar.gz\n"
                                       "viewer_url = http://downloads.test/viewer.tar.gz\n");
        server.writeFile("dialin.txt", "DE; Germany; +49 30 1234 5678\n");
        server.writeFile("branding/companylogo.png", QByteArray("\x89PNG\r\n\x1a\n logo\0bytes", 20));
        server.addAccount(kLogin, kPassword);
        server.start();
    }
    QString serverUrl(const char* path = "/getServer.aspx") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.webPort()).arg(QLatin1StringView(path));
    }

    void startWorker(std::chrono::milliseconds inactivityLimit = HttpClient::kDefaultInactivityLimit)
    {
        controller = std::make_unique<CommThreadController>();
        worker().setHost(&host);
        worker().setReceivers(&host);
        worker().setInactivityLimit(inactivityLimit);
        controller->start();
    }
    CommThread& worker() { return *controller->commThread(); }

    /// Waits for the deliveries, then for the worker to be idle again.
    void expectDeliveries(const QStringList& expected)
    {
        EXPECT_TRUE(host.waitForDeliveries(static_cast<int>(expected.size())))
            << host.summary().join(' ').toStdString();
        EXPECT_EQ(host.summary().join(' ').toStdString(), expected.join(' ').toStdString());
        for (const Delivery& delivery : host.deliveries)
            EXPECT_TRUE(delivery.onGuiThread) << delivery.receiver.toStdString();
    }

    servertest::ServerProcess server;
    TestHost host;
    std::unique_ptr<CommThreadController> controller;
};

ReservationFields meeting()
{
    ReservationFields fields;
    fields.topic = QStringLiteral("Été planning");
    fields.organizer = QStringLiteral("Ann");
    fields.utcStartTime = QStringLiteral("20270105090000");
    fields.localStartTime = QStringLiteral("20270105100000 (UTC+01:00) Berlin");
    fields.duration = 45;
    fields.remindEmail = QStringLiteral("ann@example.org");
    return fields;
}

TEST_F(CommThreadTest, EveryRequestIsAnsweredOnTheGuiThreadInOrder)
{
    startServer();
    host.setWebAddresses(serverUrl(), serverUrl());
    host.setUpdateServer(serverUrl(""));
    startWorker();

    auto* reservation = reinterpret_cast<ReservationData*>(quintptr{0xabc0});
    worker().requestSchedulerNew(reservation, meeting());
    worker().requestSchedulerList();
    worker().requestLoadProfiles();
    worker().requestTelcoListOffline(0);
    worker().requestCheckForUpdates();
    worker().requestDownload(serverUrl("/branding/companylogo.png"), 2);
    worker().requestAudioInitInfo(4242, 1, QStringLiteral("5.10.0"), 0);
    worker().requestTelcoList(4242, 1, 0);
    worker().requestTelcoListForWaitingLounge(QStringLiteral("123456789"), 0);

    expectDeliveries({"scheduler:1:0", "today:1:0", "scheduler:0:0", "today:0:0", "start:0:0", "join:0:0",
                      "scheduler:61:0", "update:40:0", "download:20:0", "audio:50:0", "audio:60:0", "lounge:62:0"});
    ASSERT_EQ(host.deliveries.size(), 12);
    const QList<Delivery>& d = host.deliveries;

    EXPECT_EQ(d[0].field("err_code"), "-1");
    EXPECT_EQ(d[0].tag, 0xabc0u) << "the planned meeting comes back as the tag";
    const QString key = QString::fromUtf8(d[0].answer["session"]["key"].m_value.toByteArray());
    EXPECT_EQ(key.size(), 9);
    // The list holds the meeting as it was sent: the topic in hex text, the reminder address plain.
    EXPECT_EQ(d[2].field("err_code"), "-1");
    const XMLItem& listed = d[2].answer["list"]["session"];
    EXPECT_EQ(QString::fromUtf8(listed["key"].m_value.toByteArray()), key);
    EXPECT_EQ(tools::Text::decode(listed["topic"].m_value), "Été planning");
    EXPECT_TRUE(host.configurationManager().getProfileStore().isProfileLoaded());
    EXPECT_EQ(d[6].field("reason"), "Success");
    EXPECT_TRUE(d[7].answer.generate(XMLItem::kIndentedForm, true).toByteArray().contains("5.11.0"));
    EXPECT_EQ(d[8].bytes, QByteArray("\x89PNG\r\n\x1a\n logo\0bytes", 20));
    EXPECT_EQ(d[8].tag, 2u);
    EXPECT_FALSE(worker().isAudioInitInfoPending());
    EXPECT_EQ(d[11].field("reason"), "Success");

    EXPECT_EQ(host.dialogs.load(), 0);
    EXPECT_GT(host.overlaysShown.load(), 0);
    EXPECT_EQ(host.overlaysShown.load(), host.overlaysHidden.load());
}

TEST_F(CommThreadTest, RequestsQueuedFromOtherThreadsAreAnsweredInTheirOrder)
{
    startServer();
    startWorker();
    constexpr int kThreads = 4;
    constexpr int kEach = 5;
    const QString url = serverUrl("/branding/companylogo.png");
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                worker().sendRequest(RC_DOWNLOAD, url, t * 100 + i, false);
        });
    }
    for (std::thread& sender : senders)
        sender.join();

    ASSERT_TRUE(host.waitForDeliveries(kThreads * kEach));
    QList<int> next(kThreads, 0);
    for (const Delivery& delivery : host.deliveries) {
        EXPECT_EQ(delivery.error, 0);
        EXPECT_TRUE(delivery.onGuiThread);
        const int thread = static_cast<int>(delivery.tag) / 100;
        ASSERT_TRUE(thread >= 0 && thread < kThreads);
        EXPECT_EQ(static_cast<int>(delivery.tag) % 100, next[thread]++) << "each sender's requests in its order";
    }
}

TEST_F(CommThreadTest, TheBackupAddressAnswersWhenThePrimaryIsDown)
{
    startServer();
    const QString primary = deadAddress();
    host.setWebAddresses(primary, serverUrl());
    startWorker();

    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:0", "today:0:0"});
    EXPECT_EQ(host.deliveries[0].field("err_code"), "-1");
    EXPECT_EQ(host.searchedAddresses(), (QStringList{primary, serverUrl()}));
    EXPECT_EQ(host.dialogs.load(), 0);
}

TEST_F(CommThreadTest, AConfirmedFailureDialogRunsTheFailedRequestExactlyOnceMore)
{
    startServer();
    // After the failure the user points the program at a working server, reached through a plain HTTP proxy whose
    // log counts what is sent.
    test::Squid squid;
    host.setWebAddresses(deadAddress(), deadAddress());
    host.dialog = [&] {
        host.setWebAddresses(serverUrl(), serverUrl());
        host.search = [&](QSharedPointer<ProxyInfo> configuration, const QString&) {
            configuration->copyInfo(*proxyAt(ProxyInfo::PT_HTTP_WEB, squid.port()));
            return true;
        };
        return 1;
    };
    startWorker();

    worker().requestSchedulerNew(nullptr, meeting());
    worker().requestSchedulerList();
    expectDeliveries({"scheduler:1:1", "today:1:1", "scheduler:1:0", "today:1:0", "scheduler:0:0", "today:0:0"});
    EXPECT_EQ(host.dialogs.load(), 1);
    EXPECT_EQ(host.deliveries[4].answer["list"].subItemCount(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("POST ") == 2; }));
    EXPECT_EQ(squid.countInAccessLog("POST "), 2) << "the meeting's request and the list's, each once";
    EXPECT_FALSE(worker().isPaused());
}

TEST_F(CommThreadTest, AConfirmedFailureDialogGivesCandidatesPassedOverBeforeAnotherChance)
{
    // A proxy given by hand asks for a login that nobody gives: it is passed over from then on.
    SocketSystem::initialize();
    HttpPeer proxy({{HttpPeer::answer(407, "Proxy-Authenticate: Basic realm=\"corp\"\r\n"), true}});
    ProxyValidate& validator = ProxyManager::Instance()->validator();
    validator.setWebDbUrls(QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(test::reservePort()), {});
    const auto manual = QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, "127.0.0.1",
                                                          proxy.port(), "", "", "", "");
    int error = -1;
    ASSERT_FALSE(validator.validateConnection({manual}, QSharedPointer<ProxyInfo>::create(), validator.getTestRequest(),
                                              error, false));
    ASSERT_FALSE(validator.authenticationBlacklist().isEmpty());

    startServer();
    host.setWebAddresses(deadAddress(), deadAddress());
    bool listedAtTheDialog = false;
    host.dialog = [&] {
        listedAtTheDialog = !validator.authenticationBlacklist().isEmpty();
        host.setWebAddresses(serverUrl(), serverUrl());
        return 1;
    };
    startWorker();
    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:1", "today:0:1", "scheduler:0:0", "today:0:0"});
    EXPECT_TRUE(listedAtTheDialog);
    EXPECT_TRUE(validator.authenticationBlacklist().isEmpty());
}

TEST_F(CommThreadTest, GivingUpAfterAFailureAnswersEveryWaitingRequestAndTheWorkerGoesOn)
{
    startServer();
    host.setWebAddresses(deadAddress(), deadAddress());
    host.dialog = [] { return 0; };
    startWorker();

    worker().requestSchedulerList();
    worker().requestTelcoListOffline(0);
    worker().requestTelcoListForWaitingLounge(QStringLiteral("123456789"), 0);
    expectDeliveries({"scheduler:0:1", "today:0:1", "scheduler:61:5", "lounge:62:5"});
    EXPECT_EQ(host.dialogs.load(), 1);
    EXPECT_EQ(worker().pendingRequestCount(), 0);

    // Not paused: the next request runs.
    host.setWebAddresses(serverUrl(), serverUrl());
    worker().requestTelcoListOffline(0);
    expectDeliveries({"scheduler:0:1", "today:0:1", "scheduler:61:5", "lounge:62:5", "scheduler:61:0"});
}

TEST_F(CommThreadTest, DownloadsTheUpdateCheckAndAHiddenWindowOfferNoDialogAndDoNotRepeat)
{
    startServer();
    host.setWebAddresses(deadAddress(), deadAddress());
    host.setUpdateServer(QStringLiteral("http://127.0.0.1:%1").arg(test::reservePort()));
    host.dialog = [] { return 1; };
    startWorker();

    worker().requestDownload(QStringLiteral("http://127.0.0.1:%1/logo.png").arg(test::reservePort()), 2);
    worker().requestCheckForUpdates();
    expectDeliveries({"download:20:1", "update:40:1"});
    host.windowVisible = false;
    worker().requestSchedulerList();
    expectDeliveries({"download:20:1", "update:40:1", "scheduler:0:1", "today:0:1"});

    // Nothing of the failed requests runs again: the next answer is the next request's.
    host.setWebAddresses(serverUrl(), serverUrl());
    worker().requestTelcoListOffline(0);
    expectDeliveries({"download:20:1", "update:40:1", "scheduler:0:1", "today:0:1", "scheduler:61:0"});
    EXPECT_EQ(host.dialogs.load(), 0);
}

TEST_F(CommThreadTest, CutOffAndStalledAnswersEndInAnErrorAndStoppingStillFinishes)
{
    const QByteArray cut = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789";
    const QByteArray headOnly = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
    // Each download is tried at the address twice, once in each pass.
    HttpPeer peer({{cut, true}, {cut, true}, {headOnly, false, false, true}, {headOnly, false, false, true}});
    startWorker(std::chrono::milliseconds(300));

    worker().requestDownload(QString::fromLatin1(peer.url("/cut.png")), 1);
    worker().requestDownload(QString::fromLatin1(peer.url("/stalled.png")), 2);
    expectDeliveries({"download:20:1", "download:20:1"});
    EXPECT_TRUE(host.deliveries[0].bytes.size() <= 10) << "no part of a cut answer counts as a picture";

    // A stop while an answer stalls returns once that attempt has failed, without taking the fallbacks; queued
    // requests then get no answer. The peer asks for the stop while it holds the answer back.
    test::ScriptedPeer stalling([&](test::PeerConnection& connection, int) {
        connection.readHead();
        connection.send(headOnly);
        worker().stopSignalled();
        EXPECT_TRUE(connection.waitForClose());
    });
    const QString stalledUrl = QStringLiteral("http://127.0.0.1:%1/stalled-again.png").arg(stalling.port());
    worker().requestDownload(stalledUrl, 3);
    worker().requestDownload(stalledUrl, 4);
    ASSERT_TRUE(stalling.waitForServed(1));
    controller->stop(true);
    EXPECT_FALSE(controller->isRunning());
    expectDeliveries({"download:20:1", "download:20:1", "download:20:3"});
    EXPECT_EQ(stalling.connectionCount(), 1) << "no second attempt after the stop";
    EXPECT_EQ(worker().pendingRequestCount(), 1);
}

TEST_F(CommThreadTest, AProxyAsksForCredentialsAndAFailedProxyFallsBackToDirect)
{
    startServer();
    host.setWebAddresses(serverUrl(), serverUrl());
    test::Squid squid(test::Squid::Authentication::Basic, {{QStringLiteral("alice"), QStringLiteral("wonder")}});
    host.search = [&](QSharedPointer<ProxyInfo> configuration, const QString&) {
        configuration->copyInfo(*proxyAt(ProxyInfo::PT_HTTPS, squid.port()));
        return true;
    };
    startWorker();

    // Declined: the asker hears that no credentials were given.
    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:4", "today:0:4"});
    EXPECT_EQ(host.questions.load(), 1);

    host.credentials = {QStringLiteral("alice"), QStringLiteral("wonder"), {}};
    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:4", "today:0:4", "scheduler:0:0", "today:0:0"});
    EXPECT_EQ(host.questions.load(), 2);

    // A proxy that is not there, and nothing else remembered: the request goes directly.
    host.search = [](QSharedPointer<ProxyInfo> configuration, const QString&) {
        configuration->copyInfo(*proxyAt(ProxyInfo::PT_HTTPS, test::reservePort()));
        return true;
    };
    worker().requestTelcoListOffline(0);
    expectDeliveries({"scheduler:0:4", "today:0:4", "scheduler:0:0", "today:0:0", "scheduler:61:0"});
    // The tunnel is logged once it closes, which the change of configuration did.
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog(" alice ") == 1; }));

    // A configuration without a port is sent as a direct connection.
    host.search = [](QSharedPointer<ProxyInfo> configuration, const QString&) {
        configuration->copyInfo(*proxyAt(ProxyInfo::PT_TCP_HTTP, 0));
        return true;
    };
    worker().requestTelcoListOffline(0);
    expectDeliveries({"scheduler:0:4", "today:0:4", "scheduler:0:0", "today:0:0", "scheduler:61:0", "scheduler:61:0"});
}

TEST_F(CommThreadTest, RefusedCredentialsAreAskedAgainAndNtlmAsksForTheDomain)
{
    startServer();
    host.setWebAddresses(serverUrl(), serverUrl());
    {
        test::Squid squid(test::Squid::Authentication::Basic, {{QStringLiteral("alice"), QStringLiteral("wonder")}});
        host.search = [&](QSharedPointer<ProxyInfo> configuration, const QString&) {
            configuration->copyInfo(*proxyAt(ProxyInfo::PT_HTTPS, squid.port()));
            return true;
        };
        host.credentialAnswers = {{QStringLiteral("alice"), QStringLiteral("wrong"), {}},
                                  {QStringLiteral("alice"), QStringLiteral("wonder"), {}}};
        startWorker();
        worker().requestSchedulerList();
        expectDeliveries({"scheduler:0:0", "today:0:0"});
        EXPECT_EQ(host.questions.load(), 2);
        EXPECT_EQ(host.failedNotices.load(), 1) << "the user is told before being asked again";
        EXPECT_FALSE(host.lastQuestionWithDomain.load());
        controller.reset();
    }

    test::Squid ntlm(test::Squid::Authentication::NTLM);
    host.search = [&](QSharedPointer<ProxyInfo> configuration, const QString&) {
        configuration->copyInfo(*proxyAt(ProxyInfo::PT_HTTPS, ntlm.port()));
        return true;
    };
    host.credentials = {QStringLiteral("bob"), QStringLiteral("builder"), QStringLiteral("WORKGROUP")};
    startWorker();
    worker().requestTelcoListOffline(0);
    expectDeliveries({"scheduler:0:0", "today:0:0", "scheduler:61:0"});
    EXPECT_EQ(host.questions.load(), 3);
    EXPECT_TRUE(host.lastQuestionWithDomain.load());
}

TEST_F(CommThreadTest, AnUntestedConfigurationIsTestedAndTheRequestSentThroughWhatTheTestFound)
{
    startServer();
    host.setWebAddresses(serverUrl(), serverUrl());
    QTemporaryDir connections;
    const QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    manager->initializeProxyConfigurationsPool(connections.path(), QString(ConfigurationsPool::kFileName), serverUrl(),
                                               serverUrl());
    manager->setSessionAccountInfo(kLogin, AccountAuthInfo::fromPlainPassword(kLogin, kPassword).password());
    // The search knows a way but has not tested it.
    host.search = [](QSharedPointer<ProxyInfo>, const QString&) { return true; };
    startWorker();

    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:0", "today:0:0"});
    EXPECT_EQ(host.deliveries[0].field("err_code"), "-1") << "a real answer, not an empty one";
    const QSharedPointer<ProxyInfo> remembered = manager->configurationsPool().item(0);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->type(), ProxyInfo::PT_DIRECT);
    EXPECT_TRUE(QFile::exists(connections.filePath(QString(ConfigurationsPool::kFileName))));

    // When the test finds nothing, the request ends as unconnected, once.
    manager->initializeProxyConfigurationsPool(connections.path(), QStringLiteral("none.ini"), deadAddress(),
                                               deadAddress());
    host.windowVisible = false;
    worker().requestTelcoListOffline(0);
    expectDeliveries({"scheduler:0:0", "today:0:0", "scheduler:61:1"});
}

TEST_F(CommThreadTest, AFailedProxyGivesWayToTheNextRememberedConfiguration)
{
    startServer();
    host.setWebAddresses(serverUrl(), serverUrl());
    test::Squid squid;
    ProxyManager::Instance()->configurationsPool().add(proxyAt(ProxyInfo::PT_HTTPS, squid.port()));
    host.search = [](QSharedPointer<ProxyInfo> configuration, const QString&) {
        configuration->copyInfo(*proxyAt(ProxyInfo::PT_SOCKS5, test::reservePort()));
        return true;
    };
    startWorker();

    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:0", "today:0:0"});
    controller.reset();
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_TUNNEL/200") == 1; }))
        << "the request went through the remembered proxy";
}

TEST_F(CommThreadTest, AFailedConnectionSearchEndsInAnErrorAndIsNotRepeated)
{
    const auto throwing = [](QSharedPointer<ProxyInfo>, const QString&) -> bool { throw ThreadStopException(); };
    host.search = throwing;
    startWorker();
    worker().requestSchedulerList();
    expectDeliveries({"scheduler:0:3", "today:0:3"});

    // Nothing reaches either address, and no dialog may be offered: the request ends once.
    host.windowVisible = false;
    host.search = [](QSharedPointer<ProxyInfo>, const QString&) { return false; };
    worker().requestTelcoListOffline(0);
    expectDeliveries({"scheduler:0:3", "today:0:3", "scheduler:61:1"});
    host.search = throwing;
    worker().requestTelcoListForWaitingLounge(QStringLiteral("123456789"), 0);
    expectDeliveries({"scheduler:0:3", "today:0:3", "scheduler:61:1", "lounge:62:3"});
    EXPECT_EQ(host.searches.load(), 4) << "one, then primary and backup, then one";
}

} // namespace
