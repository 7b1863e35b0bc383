#include "StartPanelFixture.h"
#include "controller/AccountState.h"
#include "controller/SessionLifecycle.h"
#include "scheduler/ReservationData.h"
#include "scheduler/SchedulerPanel.h"
#include "server/ServerProcess.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/ProfileStore.h"
#include "support/Loopback.h"
#include "support/Wait.h"
#include "ui/shell/Tools.h"
#include "ui/start/AccountInformationPanel.h"
#include "ui/start/AccountInformationWidget.h"
#include "ui/start/SSTodayWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionSetPasswordWidget.h"
#include "ui/start/StartSessionViewingDirectionWidget.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

/// The start panel of a signed-in account against the real local server.
class StartPanelWithServer : public test::StartPanelFixture {
protected:
    void SetUp() override
    {
        StartPanelFixture::SetUp();
        // Today's list is fed by the scheduler's requests, as in the main window.
        scheduler = QSharedPointer<SchedulerPanel>::create(*window, *orv);
        window->addPanel(scheduler);
        server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
        server.start();
        setWebServiceAddress(QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort()));
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        orv->configuration().setAccountDisplayName(QStringLiteral("Ann"));
        QObject::connect(orv.get(), &Orv::busy, orv.get(), [this](bool on, const QString&) { busy = on; });
        orv->initialize();
        ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }));
        // The new account's standard profile is stored once it is first loaded; its answer is a profile
        // notification too, which would move an open panel.
        ASSERT_TRUE(test::waitUntil(
            [&] { return !profiles().profiles().isEmpty() && profiles().profiles().first()->getID() != 0; }));
        drainEvents();
    }

    ProfileStore& profiles() { return orv->configuration().getProfileStore(); }

    StartSessionInstantSessionsWidget& openPanel()
    {
        panel->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
        drainEvents();
        return *panel->instantSessionsWidget();
    }

    bool running() { return orv->lifecycle().state().running; }

    void TearDown() override
    {
        scheduler.reset();
        StartPanelFixture::TearDown();
    }

    QSharedPointer<SchedulerPanel> scheduler;
    servertest::ServerProcess server;
    /// What the last request for the busy overlay asked.
    bool busy = false;
};

// Start Session goes through the session worker to the controller, which creates the session with the selected
// profile; the panel passes its loading and starting pages and goes once the session runs.
TEST_F(StartPanelWithServer, StartSessionCreatesTheSession)
{
    StartSessionInstantSessionsWidget& page = openPanel();
    QSignalSpy starting(orv.get(), &Orv::setPanelStartSessionStarting);
    QSignalSpy loading(orv.get(), &Orv::setPanelStartSessionLoading);
    auto* button = page.findChild<QPushButton*>(QStringLiteral("m_btnStartSession"));
    ASSERT_TRUE(button && button->isEnabled());
    ASSERT_EQ(shownPage(), &page);
    screenshot(QStringLiteral("start-instant-signed-in"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return running(); })) << notices.join('|').toStdString();
    EXPECT_EQ(loading.count(), 1);
    EXPECT_EQ(starting.count(), 1);
    EXPECT_TRUE(Orv::isPresenter());
    EXPECT_EQ(orv->lifecycle().state().sessionKey.size(), 9);
    ASSERT_TRUE(test::waitUntil([&] { return !busy && panel->widgetState() == StartSessionPanel::INSTANT_SESSIONS; }));
    EXPECT_FALSE(shownPage());
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();

    // A second start while this one runs is refused with its notice, and the overlay goes again.
    QMetaObject::invokeMethod(orv->sessionWorker()->worker(),
                              [w = orv->sessionWorker()->worker()] { w->onStartSessionUseProfile(false); });
    ASSERT_TRUE(test::waitUntil([&] { return !notices.isEmpty() && !busy; }));
    EXPECT_EQ(notices, QStringList{QStringLiteral("Previous session still connected.")});

    // A start that reaches the controller while a session runs ends without a session event: the panel still
    // leaves its loading page.
    emit orv->setPanelStartSessionLoading();
    drainEvents();
    ASSERT_EQ(panel->widgetState(), StartSessionPanel::LOADING);
    QMetaObject::invokeMethod(orv->sessionWorker()->worker(), [w = orv->sessionWorker()->worker()] {
        w->onStartSessionKey({}, {}, QStringLiteral("Ann"), false);
    });
    ASSERT_TRUE(test::waitUntil([&] { return panel->widgetState() == StartSessionPanel::INSTANT_SESSIONS; }));
    EXPECT_TRUE(running());
}

// A guest who has the shared account's profiles but no account of its own presses Start Session: the account panel
// is left open alone to sign in with, not closed again by the start's own page switches, and nothing starts.
TEST_F(StartPanelWithServer, AStartWithoutAnOwnAccountLeavesTheAccountPanelOpen)
{
    const auto account = QSharedPointer<AccountInformationPanel>::create(*window, *orv);
    window->addPanel(account);
    StartSessionInstantSessionsWidget& page = openPanel();
    orv->account().setAuthInfo(AccountAuthInfo());
    QSignalSpy accountShown(orv.get(), &Orv::showAccountInformationPanelOnly);
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("m_btnStartSession")), Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return accountShown.count() == 1; }));
    drainEvents();
    drainEvents();
    EXPECT_TRUE(account->isPanelVisible());
    EXPECT_FALSE(shownPage());
    EXPECT_EQ(panel->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
    EXPECT_FALSE(running());
    ASSERT_TRUE(test::waitUntil([&] { return !busy; }));
}

// A profile that protects its sessions: the password page asks, and the session demands what was typed.
TEST_F(StartPanelWithServer, APasswordProfileStartsThroughThePasswordPage)
{
    const auto profile = profiles().findProfile(profiles().getSelectedProfileID());
    ASSERT_TRUE(profile);
    profile->getProfileConfigurationPreferences()->setSessionPasswordIsEnabled(true);
    StartSessionInstantSessionsWidget& page = openPanel();
    QTest::keyClick(&page, Qt::Key_Return);
    ASSERT_TRUE(
        test::waitUntil([&] { return panel->widgetState() == StartSessionPanel::SET_PASSWORD && shownPage(); }));
    StartSessionSetPasswordWidget* passwordPage = panel->setPasswordWidget();
    ASSERT_EQ(shownPage(), passwordPage);
    auto* field = passwordPage->findChild<QLineEdit*>(QStringLiteral("m_editPassword"));
    QTest::keyClicks(field, QStringLiteral("open sesame"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return running(); })) << notices.join('|').toStdString();
    EXPECT_EQ(orv->lifecycle().state().sessionPassword, QStringLiteral("open sesame"));
    ASSERT_TRUE(test::waitUntil([&] { return !busy; }));
}

// A profile that asks for both: the password page, then the direction page; the session has both.
TEST_F(StartPanelWithServer, APasswordAndDirectionProfileAsksBoth)
{
    const auto profile = profiles().findProfile(profiles().getSelectedProfileID());
    ASSERT_TRUE(profile);
    profile->getProfileConfigurationPreferences()->setSessionPasswordIsEnabled(true);
    profile->setInitialViewingDirection(3);
    QTest::keyClick(&openPanel(), Qt::Key_Return);
    ASSERT_TRUE(
        test::waitUntil([&] { return panel->widgetState() == StartSessionPanel::SET_PASSWORD && shownPage(); }));
    auto* field = panel->setPasswordWidget()->findChild<QLineEdit*>(QStringLiteral("m_editPassword"));
    QTest::keyClicks(field, QStringLiteral("pw"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] {
        return panel->widgetState() == StartSessionPanel::VIEWING_DIRECTION && shownPage();
    })) << notices.join('|').toStdString();
    StartSessionViewingDirectionWidget* page = panel->viewingDirectionWidget();
    ASSERT_EQ(shownPage(), page);
    page->findChild<QRadioButton*>(QStringLiteral("m_rbView"))->click();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_btnOK")), Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return running(); })) << notices.join('|').toStdString();
    EXPECT_TRUE(Orv::isViewer());
    EXPECT_FALSE(Orv::isPresenter());
    EXPECT_EQ(orv->lifecycle().state().sessionPassword, QStringLiteral("pw"));
}

// Today's list from the scheduler's real answers; a double click starts the meeting under its own key.
TEST_F(StartPanelWithServer, TodaysMeetingStartsUnderItsKey)
{
    SSTodayWidget* today = openPanel().todayWidget();
    const QDateTime start(QDate::currentDate(), QTime(23, 59));
    ReservationData planned;
    planned.m_topic = QStringLiteral("Planning");
    planned.m_organizer = QStringLiteral("Ann");
    planned.m_startLocal = start;
    planned.m_utcOffset = Tools::createUTCdelayString(start);
    planned.m_timeZone = Tools::getLocalTimeZoneFromOS();
    planned.m_startUTC = start.toUTC();
    CommThread& worker = *orv->commThreadController().commThread();
    worker.requestSchedulerNew(&planned, planned.fields());
    ASSERT_TRUE(test::waitUntil([&] { return today->rowCount() == 1; }));
    const QString key = today->getItemData(0)->m_key;
    EXPECT_EQ(key.size(), 9);
    EXPECT_EQ(planned.m_key, key);

    // Asked for again when the panel opens next: the list answer brings it back.
    today->clearSessionsList();
    panel->hidePanel();
    openPanel();
    ASSERT_TRUE(test::waitUntil([&] { return today->rowCount() == 1; }));
    EXPECT_EQ(today->getItemData(0)->m_key, key);
    EXPECT_EQ(today->getItemData(0)->m_topic, QStringLiteral("Planning"));
    EXPECT_EQ(today->list()->topLevelItem(0)->text(0), QStringLiteral("23:59"));

    QTreeWidget* tree = today->list();
    tree->setCurrentItem(tree->topLevelItem(0));
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(test::waitUntil([&] { return running(); })) << notices.join('|').toStdString();
    EXPECT_EQ(QString(orv->lifecycle().state().sessionKey).remove(QLatin1Char('-')), key);
    ASSERT_TRUE(test::waitUntil([&] { return !busy; }));
}

/// Starts a planned meeting from today's list, as a double click does.
void startToday(Orv& orv)
{
    QMetaObject::invokeMethod(orv.sessionWorker()->worker(), [w = orv.sessionWorker()->worker()] {
        w->onStartTodaySession(0, QStringLiteral("123456789"), {}, QStringLiteral("Ann"), {}, false);
    });
}

class StartPanelRefusals : public test::StartPanelFixture {};

// Without an account and without a reachable server the start is refused, in this order, and the overlay goes.
TEST_F(StartPanelRefusals, NoPermissionThenNoConnection)
{
    // Nothing listens on this loopback port.
    setWebServiceAddress(QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(test::reservePort()));
    bool busy = false;
    QObject::connect(orv.get(), &Orv::busy, orv.get(), [&](bool on, const QString&) { busy = on; });
    orv->initialize();
    startToday(*orv);
    ASSERT_TRUE(test::waitUntil([&] { return notices.size() == 1 && !busy; }));
    EXPECT_EQ(notices.last(), QStringLiteral("You do not have permission to create a session."));

    orv->configuration().setAccountAuthInfo(
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
    startToday(*orv);
    ASSERT_TRUE(test::waitUntil([&] { return notices.size() == 2 && !busy; }, std::chrono::seconds(60)));
    EXPECT_EQ(notices.last(), QStringLiteral("Unable to connect to the Nevaro server."));
    EXPECT_FALSE(orv->lifecycle().state().running);
}

} // namespace
