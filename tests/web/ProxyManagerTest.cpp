/*
 * Drives the proxy manager against a local server and real proxy programs, from the search for a
 * working connection to the file that remembers it. The fixture's managers share one folder, so
 * whatever a manager saves is what the next one starts with. A check fills the record passed in,
 * puts what worked at the front of the pool and moves the pool's cursor behind it; later checks
 * may trust that finding without testing. The tests therefore watch the pool's order, the signals
 * and the server's absence as much as the return values. The last two tests build their own
 * managers to follow settings from the store.
 */
#include "web/ProxyManager.h"

#include "base/SocketSystem.h"
#include "settings/ConfigurationManager.h"
#include "support/Dante.h"
#include "support/Loopback.h"
#include "support/MicroSocks.h"
#include "support/Squid.h"
#include "support/Wait.h"
#include "web/ProxyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using proxytest::LocalServer;
using proxytest::record;
using proxytest::ScriptedCredentials;
using test::Squid;

constexpr auto kLocalHost = "127.0.0.1";

/// A manager with a connections folder of its own, aimed at the local server and signed with its account. A
/// second manager on the same folder is the program after a restart.
class ManagerTest : public testing::Test {
protected:
    ManagerTest() { SocketSystem::initialize(); }

    // Each call builds a new manager on the same folder and server, so two managers share nothing
    // but the connections file. The pool is loaded here, before any test can ask for a connection.
    std::unique_ptr<ProxyManager> start() const
    {
        auto manager = std::make_unique<ProxyManager>();
        manager->initializeProxyConfigurationsPool(m_folder.path(), QString(ConfigurationsPool::kFileName),
                                                   m_server.webUrl(), {});
        manager->setSessionAccountInfo(m_server.login(), m_server.token());
        manager->setSessionSwitchingServer(kLocalHost, m_server.sessionPort(), m_server.tunnelUrl());
        return manager;
    }

    // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
    // alike to the caller.
    QByteArray connectionsFile() const
    {
        QFile file(QDir(m_folder.path()).filePath(QString(ConfigurationsPool::kFileName)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A blank record for the manager to fill in. Tests take a new one for each check so that no
    // value from an earlier result can satisfy an expectation.
    static QSharedPointer<ProxyInfo> fresh() { return QSharedPointer<ProxyInfo>::create(); }

    QTemporaryDir m_folder;
    LocalServer m_server;
    int m_error = -1;
};

TEST_F(ManagerTest, EmptyPoolFindsTheDirectConnectionAndTheNextStartBeginsWithIt)
{
    {
        // The inner scope destroys this manager before the restart, leaving the file as the only
        // source for what is remembered afterwards.
        const auto manager = start();
        QSignalSpy saved(manager.get(), &ProxyManager::connectionConfigurationSaved);
        const auto info = fresh();
        EXPECT_TRUE(manager->getLastWorkingConnectionConfiguration(info, {}, false, {}, m_error, false, true));
        EXPECT_EQ(info->type(), ProxyInfo::PT_DIRECT);
        EXPECT_EQ(m_error, ProxyValidate::kWorked);
        EXPECT_EQ(saved.count(), 1);
        EXPECT_TRUE(manager->configurationsPoolFileExists());
        // Saving the first entry again changes nothing.
        EXPECT_FALSE(manager->saveConnectionConfiguration(info));
        EXPECT_EQ(saved.count(), 1);
    }
    const auto restarted = start();
    const auto remembered = fresh();
    ASSERT_TRUE(restarted->getLastWorkingConnectionConfigurationWithoutChecks(remembered));
    EXPECT_EQ(remembered->type(), ProxyInfo::PT_DIRECT);
    // A null record is refused even though the file holds an entry that could be returned.
    EXPECT_FALSE(ManagerTest::start()->getLastWorkingConnectionConfigurationWithoutChecks({}));
}

TEST_F(ManagerTest, ProxyGivenByHandIsAskedOnceAndRememberedFirstWithoutItsPasswordInTheClear)
{
    // The space and the two-byte UTF-8 letters make the password sensitive to any loss of encoding
    // on its way to the proxy, into the file and back.
    const QString password = QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd");
    const Squid squid(Squid::Authentication::Basic, {{"alice", password}});
    {
        const auto manager = start();
        // This first search stores the direct connection, so the proxy found later has to move
        // ahead of an existing entry.
        ASSERT_TRUE(manager->getLastWorkingConnectionConfiguration(fresh(), {}, false, {}, m_error, false, true));
        ScriptedCredentials user({{"alice", password, {}}});
        manager->setCredentialsProvider(&user);
        // The spy is attached after the first search, so it counts only signals from the check
        // with changed settings.
        QSignalSpy lowered(manager.get(), &ProxyManager::clearFlagIsProxySettingsChanged);

        ProxyManager::StoredSettings stored;
        stored.proxy = record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, squid.port());
        stored.changed = true;
        stored.sourceIsAuto = false;
        const auto info = fresh();
        EXPECT_TRUE(manager->checkConnectionConfiguration(info, {}, stored, m_error));
        EXPECT_EQ(user.asked(), 1);
        EXPECT_EQ(info->type(), ProxyInfo::PT_HTTPS);
        EXPECT_EQ(info->port(), squid.port());
        EXPECT_EQ(info->password(), password);
        EXPECT_GE(lowered.count(), 1) << "the store's changed flag goes down";
        // `user` is declared after the manager and is destroyed before it, so the pointer has to
        // be withdrawn while both still exist.
        manager->setCredentialsProvider(nullptr);
    }
    const QByteArray file = connectionsFile();
    const QList<QByteArray> lines = file.trimmed().split('\n');
    // One line for each remembered configuration: the proxy first, then the direct connection from
    // the search at the start.
    ASSERT_EQ(lines.size(), 2) << file.toStdString();
    EXPECT_TRUE(lines.first().contains("port=" + QByteArray::number(squid.port()))) << file.toStdString();
    EXPECT_FALSE(file.contains(password.toUtf8()));
    // The second word is looked for by itself too, which catches a file that holds only part of
    // the password as plain text.
    EXPECT_FALSE(file.contains("w\xc3\xb6rd"));
    EXPECT_EQ(QFile(QDir(m_folder.path()).filePath(QString(ConfigurationsPool::kFileName))).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther),
              0);

    // After the restart the remembered proxy and its password work without a question.
    const auto restarted = start();
    // This provider has no answers to give. Success with zero questions shows that the password
    // was recovered from the file, because the proxy demands authentication.
    ScriptedCredentials nobody;
    restarted->setCredentialsProvider(&nobody);
    const auto info = fresh();
    EXPECT_TRUE(restarted->getLastWorkingConnectionConfiguration(info, {}, false, {}, m_error, true, false));
    EXPECT_EQ(info->port(), squid.port());
    EXPECT_EQ(nobody.asked(), 0);
    restarted->setCredentialsProvider(nullptr);
}

TEST_F(ManagerTest, ChannelCheckFallsBackToTheTunnelByItselfWhenTheSessionPortIsBlocked)
{
    const auto manager = start();
    ASSERT_TRUE(manager->getLastWorkingConnectionConfiguration(fresh(), {}, false, {}, m_error, false, true));

    // Only the session host changes; the web address stays reachable. A direct connection
    // therefore still passes the web test but fails the channel check, which is what forces the
    // tunnel.
    manager->setSessionSwitchingServer(proxytest::kBlockedHost, m_server.sessionPort(), m_server.tunnelUrl());
    const auto info = fresh();
    m_error = -1;
    EXPECT_TRUE(manager->getLastWorkingConnectionConfiguration(
        info, QStringLiteral("http://%1:%2").arg(proxytest::kBlockedHost).arg(m_server.sessionPort()), false, {},
        m_error, true, false));
    EXPECT_EQ(info->type(), ProxyInfo::PT_TCP_HTTP);
    EXPECT_EQ(manager->configurationsPool().item(0)->type(), ProxyInfo::PT_TCP_HTTP);
    // The tunnel was added in front and the direct connection from the first search was kept
    // behind it.
    EXPECT_EQ(manager->configurationsPool().size(), 2);
}

TEST_F(ManagerTest, EveryKindOfProxyCarriesTheWebTestAndTheChannelCheck)
{
    const Squid squid;
    test::Dante dante;
    const test::MicroSocks microsocks("carol", "socks-secret");
    struct Case {
        ProxyInfo::ProxyType type;
        std::uint16_t port;
        QString name;
        QString password;
    };
    const Case cases[] = {
        {ProxyInfo::PT_HTTPS, squid.port(), {}, {}},
        {ProxyInfo::PT_HTTP_WEB, squid.port(), {}, {}},
        {ProxyInfo::PT_SOCKS4, dante.port(), {}, {}},
        {ProxyInfo::PT_SOCKS5, dante.port(), {}, {}},
        {ProxyInfo::PT_SOCKS5, microsocks.port(), "carol", "socks-secret"},
    };
    const auto manager = start();
    for (const Case& c : cases) {
        for (const bool channelCheck : {false, true}) {
            // The record is rebuilt for every run because the manager may write its finding into
            // it; a shared one could carry a changed type into the next run.
            const auto info = record(c.type, ProxyInfo::PS_MANUAL, kLocalHost, c.port, c.name, c.password);
            m_error = -1;
            EXPECT_TRUE(manager->detectProxyAvailability(info, {}, m_error, channelCheck))
                << int(c.type) << " port " << c.port << " channel " << channelCheck;
            EXPECT_EQ(info->type(), c.type) << "the proxy itself, not the tunnel behind it";
        }
    }
    // Only the two Squid cases reach it, each opening the session port once, in its run with the
    // channel check, which gives 2. The wait allows for log lines that are written after the
    // connection has already succeeded.
    EXPECT_TRUE(test::waitUntil([&] {
        return squid.countInAccessLog(QStringLiteral("CONNECT 127.0.0.1:%1").arg(m_server.sessionPort())) == 2;
    })) << squid.accessLog().join('\n').toStdString();
    EXPECT_TRUE(dante.output().contains("pass"));
}

TEST_F(ManagerTest, ANewProxyOfTheUserIsTriedWhenTheRememberedOneGivenByHandFails)
{
    const Squid squid;
    const auto manager = start();
    const auto dead = record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, test::reservePort());
    // The pool receives a copy, so `dead` stays a separate object that can later be passed in as
    // the user's current proxy and must be matched by its values.
    ASSERT_TRUE(manager->saveConnectionConfiguration(QSharedPointer<ProxyInfo>::create(*dead)));

    // Neither has a script: that alone does not make the old proxy the user's current one.
    const auto info = fresh();
    const auto current = record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, squid.port());
    // The remembered proxy fails, but the user's settings name a different port, so that proxy is
    // tried next and moves to the front.
    EXPECT_TRUE(manager->getLastWorkingConnectionConfiguration(info, {}, false, current, m_error, false, false));
    EXPECT_EQ(info->port(), squid.port());
    EXPECT_EQ(manager->configurationsPool().item(0)->port(), squid.port());

    // The user's settings still name the remembered proxy, which has stopped: nothing else is tried.
    ASSERT_TRUE(manager->saveConnectionConfiguration(QSharedPointer<ProxyInfo>::create(*dead)));
    const auto again = fresh();
    EXPECT_FALSE(manager->getLastWorkingConnectionConfiguration(again, {}, false, dead, m_error, false, false));
    // After the failure the record does not carry the dead proxy's manual source, so a caller
    // cannot mistake it for a proxy that was chosen.
    EXPECT_EQ(again->source(), ProxyInfo::PS_AUTODETECT);
}

TEST_F(ManagerTest, RememberedConfigurationsAreTriedInOrderWithoutSaving)
{
    const Squid squid;
    const auto manager = start();
    manager->saveConnectionConfiguration(record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, squid.port()));
    // Each save goes to the front, so the order becomes second dead port, first dead port, Squid.
    // The walk has to pass two failures before it finds the working entry.
    for (int i = 0; i < 2; ++i)
        manager->saveConnectionConfiguration(
            record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, test::reservePort()));
    const auto info = fresh();
    EXPECT_TRUE(manager->getProxyAvailable(info, {}, m_error, false));
    EXPECT_EQ(info->port(), squid.port());
    EXPECT_NE(manager->configurationsPool().item(0)->port(), squid.port()) << "the caller saves";
    // Without a record to fill, the call fails even though a working configuration is in the pool.
    EXPECT_FALSE(manager->getProxyAvailable({}, {}, m_error, false));
}

TEST_F(ManagerTest, ConnectionCheckTrustsItsLastFindingUntilTheSettingsChangeOrTheMarkIsCleared)
{
    const auto manager = start();
    QSignalSpy lowered(manager.get(), &ProxyManager::clearFlagIsProxySettingsChanged);
    // A search is announced and its end too, whichever way it goes; a trusted finding needs neither.
    QSignalSpy detecting(manager.get(), &ProxyManager::detectingConnection);
    // The number of searches, or -1 when a start and its end do not alternate.
    const auto searches = [&] {
        // Even positions must be starts (true) and odd ones ends (false). For example, true,
        // false, true, false counts as 2 searches, while true, true or a start without its end
        // gives -1.
        for (qsizetype i = 0; i < detecting.count(); ++i)
            if (detecting.at(i).at(0).toBool() != (i % 2 == 0))
                return -1;
        return detecting.count() % 2 == 0 ? int(detecting.count() / 2) : -1;
    };
    ProxyManager::StoredSettings stored;
    stored.proxy = record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT);
    EXPECT_TRUE(manager->checkConnectionConfiguration(fresh(), {}, stored, m_error));
    EXPECT_TRUE(manager->connectionWasWorking());
    EXPECT_EQ(lowered.count(), 0);
    EXPECT_EQ(searches(), 1);

    // Changed settings are searched with, even though the direct connection found first needs no fallback, and
    // the store's flag goes down afterwards.
    stored.changed = true;
    EXPECT_TRUE(manager->checkConnectionConfiguration(fresh(), {}, stored, m_error));
    EXPECT_EQ(lowered.count(), 1);

    m_server.stop();
    stored.changed = false;
    const auto trusted = fresh();
    // The server is down, so a real test would have failed. Success, with the search count still
    // at 2 below, shows that the earlier finding was reused.
    EXPECT_TRUE(manager->checkConnectionConfiguration(trusted, {}, stored, m_error)) << "untested while it held";
    EXPECT_EQ(trusted->type(), ProxyInfo::PT_DIRECT);
    EXPECT_EQ(searches(), 2);

    manager->clearConnectionWorkingMark();
    // With the mark gone the check has to search again and meets the stopped server. The count of
    // 3 below also proves that a failed search announces its end.
    EXPECT_FALSE(manager->checkConnectionConfiguration(fresh(), {}, stored, m_error));
    EXPECT_FALSE(manager->connectionWasWorking());
    EXPECT_EQ(searches(), 3);
}

TEST_F(ManagerTest, ChangedSettingsAreTriedFirstThenTheRememberedOnesAndTheWalkGoesOnBehindWhatWasHandedOut)
{
    const Squid squid;
    const auto manager = start();
    ConfigurationsPool& pool = manager->configurationsPool();
    QSignalSpy lowered(manager.get(), &ProxyManager::clearFlagIsProxySettingsChanged);
    // The pool starts with only the direct connection, so the user's proxy has something to be
    // placed in front of.
    ASSERT_TRUE(manager->saveConnectionConfiguration(record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT)));

    // The user's new proxy is tested and remembered first; a request failing with it walks on to the direct one.
    ProxyManager::StoredSettings stored;
    stored.changed = true;
    stored.sourceIsAuto = false;
    stored.proxy = record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, squid.port());
    auto info = fresh();
    EXPECT_TRUE(manager->checkConnectionConfiguration(info, {}, stored, m_error));
    EXPECT_EQ(info->port(), squid.port());
    EXPECT_EQ(pool.item(0)->port(), squid.port());
    EXPECT_EQ(lowered.count(), 1);
    ASSERT_TRUE(pool.hasMore());
    // The check handed out entry 0 and left the cursor behind it, so the next step is entry 1. A
    // cursor still at the start would offer the same proxy again.
    EXPECT_EQ(pool.next()->type(), ProxyInfo::PT_DIRECT);

    // A new proxy given by hand that does not work: the remembered configurations still carry the requests.
    stored.proxy = record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, test::reservePort());
    info = fresh();
    // The check succeeds through the remembered Squid entry, not the proxy just given. The flag is
    // lowered all the same, and the pool stays at 2 because the failing proxy is not stored.
    EXPECT_TRUE(manager->checkConnectionConfiguration(info, {}, stored, m_error));
    EXPECT_EQ(info->port(), squid.port());
    EXPECT_EQ(lowered.count(), 2);
    EXPECT_EQ(pool.size(), 2);

    // The trusted finding is handed out as the walk's first step too.
    stored.changed = false;
    // Two rounds show that handing out a trusted finding leaves nothing behind that upsets the
    // next request. In each round the walk is Squid from the check, then direct, then null at the
    // end.
    for (int i = 0; i < 2; ++i) {
        pool.goFirst(); // as a request begins
        info = fresh();
        EXPECT_TRUE(manager->checkConnectionConfiguration(info, {}, stored, m_error));
        EXPECT_EQ(info->port(), squid.port());
        const QSharedPointer<ProxyInfo> second = pool.next();
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(second->type(), ProxyInfo::PT_DIRECT) << "the first entry is not tried twice";
        EXPECT_TRUE(pool.next().isNull());
    }
}

TEST_F(ManagerTest, ASearchWithChangedSettingsLowersTheStoresFlagSoTheNextCheckIsQuick)
{
    const auto manager = start();
    ConfigurationManager settings;
    // The store is tied to the manager before its proxy changes, so the signal sent after a search
    // can lower the flag in this very object.
    manager->applySettings(settings);
    settings.setProxyInfo(record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT));
    ASSERT_TRUE(settings.isProxySettingsChanged());

    EXPECT_TRUE(manager->checkConnectionConfiguration(fresh(), {}, settings, m_error));
    EXPECT_FALSE(settings.isProxySettingsChanged());
    // The finding is trusted now: the next check needs no server.
    m_server.stop();
    // If the flag were still raised, this check would search again and fail against the stopped
    // server.
    EXPECT_TRUE(manager->checkConnectionConfiguration(fresh(), {}, settings, m_error));
}

/// A credentials dialog on the GUI thread: a worker's question waits until the GUI thread runs it.
class GuiCredentials : public IProxyCredentialsProvider {
public:
    explicit GuiCredentials(Credentials answer)
        : m_answer(std::move(answer))
    {
    }

    /// Waits as a blocking queued call would, but for an answer handed back under a lock of ours.
    Credentials askProxyAuthenticationInfo(const QString&, quint16, ProxyInfo::ProxyType, bool) override
    {
        // Set before the question is queued, so a thread that sees it knows the worker has entered
        // this call and cannot finish until the queued answer runs.
        m_waiting = true;
        std::optional<Credentials> answer;
        QMetaObject::invokeMethod(
            &m_gui,
            [this, &answer] {
                // `answer` lives on the waiting thread's stack. Holding the lock through the
                // notification keeps that thread from returning, and the variable from vanishing,
                // while this code still uses it.
                const std::lock_guard lock(m_mutex);
                answer = m_answer;
                m_answered.notify_one();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(m_mutex);
        // The predicate covers an answer that arrives before the wait begins as well as a spurious
        // wake-up.
        m_answered.wait(lock, [&answer] { return answer.has_value(); });
        return *answer;
    }
    void proxyAuthenticationFailed() override {}

    // Atomic because the worker writes it while the test thread polls it without taking the mutex.
    std::atomic<bool> m_waiting = false;

private:
    // A queued call runs in the thread its target object belongs to, here the one that constructs
    // the dialog, and only when that thread processes events.
    QObject m_gui;
    Credentials m_answer;
    std::mutex m_mutex;
    std::condition_variable m_answered;
};

TEST_F(ManagerTest, GuiThreadWaitingForTheDetectionLockStillAnswersAWorkersQuestion)
{
    const Squid squid(Squid::Authentication::Basic, {{"alice", "secret"}});
    const auto manager = start();
    GuiCredentials dialog({"alice", "secret", {}});
    manager->setCredentialsProvider(&dialog);

    bool workerFound = false;
    std::thread worker([&] {
        int error = -1;
        workerFound = manager->detectProxyAvailability(
            record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLocalHost, squid.port()), {}, error, false);
    });
    // Holding the lock, the worker waits for the GUI thread.
    const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
    while (!dialog.m_waiting && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_TRUE(dialog.m_waiting);
    int error = -1;
    // The worker holds the detection lock and waits for an answer that only this thread can
    // deliver. The call succeeds only if waiting for the lock keeps processing queued events; a
    // plain blocking wait would leave both threads stuck.
    EXPECT_TRUE(
        manager->detectProxyAvailability(record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT), {}, error, false));
    // Joining first makes the plain bool safe to read, since the worker's write is then complete
    // and visible.
    worker.join();
    EXPECT_TRUE(workerFound);
    manager->setCredentialsProvider(nullptr);
}

} // namespace

namespace {

TEST(ManagerSettings, CheckWordsComeFromTheStoreSoADeploymentCanChangeThem)
{
    SocketSystem::initialize();
    // The server is given its own check words, so a manager still using its defaults reaches the
    // session port but does not get the answer it expects.
    const LocalServer server("[check]\nprobe=KNOCK\nanswer=ENTER\n");
    ProxyManager manager;
    manager.setSessionSwitchingServer(kLocalHost, server.sessionPort(), server.tunnelUrl());
    const auto direct = [] { return record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT); };
    int error = -1;
    EXPECT_FALSE(manager.detectProxyAvailability(direct(), {}, error, true)) << "the defaults are other words";

    ConfigurationManager settings;
    using Keys = ConfigurationKeys::ApplicationSettings;
    settings.setAppSetting(Keys::ITEM_CHANNEL_CHECK_PROBE, "KNOCK");
    settings.setAppSetting(Keys::ITEM_CHANNEL_CHECK_ANSWER, "ENTER");
    // Changing the store has no effect on the manager until the settings are applied; the same
    // check then passes with no other change.
    manager.applySettings(settings);
    EXPECT_TRUE(manager.detectProxyAvailability(direct(), {}, error, true));
}

TEST(ManagerSettings, CredentialsLeaveTheFileAtStartWhenAccountDetailsAreNotSaved)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QString(ConfigurationsPool::kFileName));
    const auto fileText = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ConfigurationManager settings;
    settings.setSaveAccountInfo(false);

    // Without a file nothing is written: a missing file means that nothing has worked yet.
    {
        ProxyManager manager;
        manager.initializeProxyConfigurationsPool(folder.path(), QString(ConfigurationsPool::kFileName), {}, {});
        manager.applySettings(settings);
        // Applying the settings must not create an empty file as a side effect of removing
        // credentials.
        EXPECT_FALSE(QFile::exists(path));
    }

    // A run that saved account details left the proxy login in the file.
    {
        ConfigurationsPool earlier;
        earlier.initialize(folder.path(), ConfigurationsPool::kFileName);
        ASSERT_TRUE(earlier.saveConnectionConfiguration(QSharedPointer<ProxyInfo>::create(
            ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy.test", 3128, "alice", "secret", "CORP", QString())));
    }
    // Confirms that the file really holds login details beforehand; otherwise the check for blank
    // fields below would pass without anything having been removed.
    ASSERT_FALSE(fileText().contains("username=;password=;domain=;")) << fileText().constData();

    ProxyManager manager;
    manager.initializeProxyConfigurationsPool(folder.path(), QString(ConfigurationsPool::kFileName), {}, {});
    // The pool is loaded first, so there is an entry to clear when the settings arrive. No search
    // or save is needed for the file to be rewritten.
    manager.applySettings(settings);
    const QByteArray text = fileText();
    EXPECT_TRUE(text.contains("host=proxy.test;port=3128;username=;password=;domain=;")) << text.constData();
    // A single line end means the entry was rewritten in place: host and port survive, and no
    // second copy with the old login remains.
    EXPECT_EQ(text.count('\n'), 1);
}

} // namespace
