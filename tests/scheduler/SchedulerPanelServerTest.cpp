// The scheduler panel against the real local server: what the panel stores survives a restart of the server, the
// start page's list of today's meetings follows the same answers, a double click starts the meeting, and Retry sends
// the failed request again once the server is back.

#include "SchedulerPanelFixture.h"
#include "controller/SessionGuest.h"
#include "controller/SessionLifecycle.h"
#include "scheduler/ScheduledSessionEdit.h"
#include "scheduler/SchedulerSessionsList.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "support/Wait.h"
#include "ui/start/SSTodayWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class SchedulerWithServer : public test::SchedulerPanelFixture {
protected:
    void SetUp() override
    {
        SchedulerPanelFixture::SetUp();
        server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
        server.start();
        setWebServiceAddress(QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort()));
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        orv->configuration().setAccountDisplayName(QStringLiteral("Ann"));
        orv->initialize();
        ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }));
        ASSERT_TRUE(test::waitUntil(
            [&] { return !profiles().profiles().isEmpty() && profiles().profiles().first()->getID() != 0; }));
        // The start page with today's list, which hears every scheduler answer too.
        start->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
        drainEvents();
        today = start->instantSessionsWidget()->todayWidget();
        ASSERT_TRUE(today);
        openScheduler();
        ASSERT_TRUE(test::waitUntil([&] { return !loading(); }));
    }

    ProfileStore& profiles() { return orv->configuration().getProfileStore(); }

    /// Fetches the list anew and waits for its answer.
    void reload()
    {
        list().clearSessionsList();
        list().getReservations();
        ASSERT_TRUE(loading());
        ASSERT_TRUE(test::waitUntil([&] { return !loading(); }));
    }

    void restartServer()
    {
        ASSERT_TRUE(server.stop());
        server.start();
    }

    void select(int row)
    {
        QTreeWidget* tree = list().list();
        tree->setCurrentItem(tree->topLevelItem(row));
    }

    QToolButton* button(const char* name) { return list().findChild<QToolButton*>(QLatin1String(name)); }

    servertest::ServerProcess server;
    SSTodayWidget* today = nullptr;
};

TEST_F(SchedulerWithServer, AMeetingCreatedEditedAndDeletedInThePanelSurvivesARestart)
{
    const QDate date = QDate::currentDate();
    fillNewMeeting(QStringLiteral("Quarterly"), date, QTime(23, 58), QStringLiteral("pw 1"));
    screenshot(QStringLiteral("scheduler_editor"));
    clickSave();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1 && !list().getItemData(0)->m_key.isEmpty(); }))
        << notices.join('|').toStdString();
    const QString key = list().getItemData(0)->m_key;
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(list().list()->currentItem(), list().list()->topLevelItem(0));
    ASSERT_TRUE(test::waitUntil([&] { return today->rowCount() == 1; }));
    EXPECT_EQ(today->getItemData(0)->m_key, key);
    screenshot(QStringLiteral("scheduler_list"));

    restartServer();
    reload();
    ASSERT_EQ(list().rowCount(), 1);
    const ReservationData::Pointer stored = list().getItemData(0);
    EXPECT_EQ(stored->m_key, key);
    EXPECT_EQ(stored->m_topic, QStringLiteral("Quarterly"));
    EXPECT_EQ(stored->m_password, QStringLiteral("pw 1"));
    EXPECT_EQ(stored->m_startLocal, QDateTime(date, QTime(23, 58)));
    EXPECT_EQ(stored->m_organizer, QStringLiteral("Ann"));
    EXPECT_EQ(stored->m_duration, 15);
    EXPECT_EQ(stored->m_startUTC, QDateTime(date, QTime(23, 58)).toUTC());

    // The change reaches the row only with the server's confirmation; the editor worked on a copy.
    select(0);
    QTest::mouseClick(button("m_btnEdit"), Qt::LeftButton);
    ScheduledSessionEdit* editor = list().editor();
    ASSERT_TRUE(editor->isVisible());
    editor->findChild<QLineEdit*>(QStringLiteral("m_Topic"))->setText(QStringLiteral("Quarterly review"));
    clickSave();
    EXPECT_EQ(list().getItemData(0)->m_topic, QStringLiteral("Quarterly")) << "not before the answer";
    ASSERT_TRUE(test::waitUntil([&] { return list().getItemData(0)->m_topic == QStringLiteral("Quarterly review"); }));
    EXPECT_NE(list().getItemData(0), stored);

    restartServer();
    reload();
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(list().getItemData(0)->m_topic, QStringLiteral("Quarterly review"));
    EXPECT_EQ(list().getItemData(0)->m_key, key);

    // No keeps the meeting; Yes deletes it with the server's answer.
    select(0);
    {
        test::ModalAnswerer no([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        QTest::mouseClick(button("m_btnDelete"), Qt::LeftButton);
        EXPECT_EQ(no.texts, QStringList{"Are you sure you want to delete this scheduled session?"});
    }
    drainEvents();
    EXPECT_EQ(list().rowCount(), 1);
    {
        test::ModalAnswerer yes([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        QTest::mouseClick(button("m_btnDelete"), Qt::LeftButton);
        ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 0; }));
    }
    ASSERT_TRUE(test::waitUntil([&] { return today->rowCount() == 0; }));

    restartServer();
    reload();
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

// A guest who comes early waits in the lounge; the organizer's double click starts the reserved key with its password,
// and the guest gets in.
TEST_F(SchedulerWithServer, ADoubleClickStartsTheReservedKeyWithItsPasswordAndTheEarlyGuestGetsIn)
{
    fillNewMeeting(QStringLiteral("Standup"), QDate::currentDate().addDays(3), QTime(9, 0), QStringLiteral("s3cret"));
    clickSave();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1 && !list().getItemData(0)->m_key.isEmpty(); }));
    const QString key = list().getItemData(0)->m_key;
    test::Guest early(key, QStringLiteral("s3cret"));
    ASSERT_TRUE(test::waitUntil([&] { return early.m_listener.waitedForOrganizer(); }));
    EXPECT_FALSE(early.relaying());

    QTreeWidget* tree = list().list();
    select(0);
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    EXPECT_EQ(QString(orv->lifecycle().state().sessionKey).remove(QLatin1Char('-')), key);
    EXPECT_EQ(orv->lifecycle().state().sessionPassword, QStringLiteral("s3cret"));
    // The worker closes the panel on the way.
    ASSERT_TRUE(test::waitUntil([&] { return !scheduler->isPanelVisible(); }));
    EXPECT_TRUE(test::waitUntil([&] { return early.relaying(); }));
    EXPECT_TRUE(test::waitUntil([&] { return orv->participants().idKeys().size() == 2; }));
}

/// The same account on another computer: a communicator of its own that starts a planned meeting.
class OtherComputer {
public:
    explicit OtherComputer(const QString& key)
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(&m_listener);
        const ConfigurationManager& configuration = Orv::Instance()->configuration();
        communicator.addServerUrl(configuration.getAddressOfWebDb());
        communicator.addServerUrl(configuration.getAddressOfWebDb2());
        m_controller.start();
        const auto account = configuration.getAccountAuthInfo();
        communicator.createSession(account.login(), account.password(), key, {}, false, false);
    }
    ~OtherComputer() { m_controller.stop(true); }

    bool running() const
    {
        return m_controller.getSessionCommunicator()->getState() ==
               session::communicator::SessionCommunicator::CS_RELAY;
    }

private:
    session::communicator::NullSessionEventListener m_listener;
    session::communicator::SessionCommunicatorController m_controller;
};

// A meeting that the account started meanwhile on another computer: this start is refused, and the list fetches
// again at once, past its 600-second guard, to show the meeting running, so it can be neither changed nor deleted.
TEST_F(SchedulerWithServer, AMeetingStartedElsewhereIsFetchedAgainAndShownRunning)
{
    fillNewMeeting(QStringLiteral("Elsewhere"), QDate::currentDate().addDays(2), QTime(9, 0), QString());
    clickSave();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1 && !list().getItemData(0)->m_key.isEmpty(); }));
    EXPECT_FALSE(list().getItemData(0)->m_active);
    OtherComputer elsewhere(list().getItemData(0)->m_key);
    ASSERT_TRUE(test::waitUntil([&] { return elsewhere.running(); }));

    QTreeWidget* tree = list().list();
    select(0);
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1 && list().getItemData(0)->m_active; }))
        << notices.join('|').toStdString();
    EXPECT_FALSE(orv->lifecycle().state().running);
    EXPECT_EQ(tree->topLevelItem(0)->background(0).color(), QColor(128, 254, 0));
    select(0);
    EXPECT_FALSE(button("m_btnEdit")->isEnabled());
    EXPECT_FALSE(button("m_btnDelete")->isEnabled());
    EXPECT_TRUE(button("m_btnInvitation")->isEnabled());
}

// A request that found no server offers Retry; once the server is back, Retry sends that same request, so the
// meeting is stored after all, and a failed list request is not swallowed by the 600-second guard.
TEST_F(SchedulerWithServer, RetrySendsTheFailedRequestOnceTheServerIsBack)
{
    ASSERT_TRUE(server.stop());
    test::ModalAnswerer retry([this](QMessageBox& box) {
        server.start();
        box.button(QMessageBox::Retry)->click();
    });
    fillNewMeeting(QStringLiteral("After the outage"), QDate::currentDate().addDays(1), QTime(8, 0), QString());
    clickSave();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1 && !list().getItemData(0)->m_key.isEmpty(); }))
        << retry.texts.join('|').toStdString();
    EXPECT_EQ(retry.texts, QStringList{"Unable to communicate with the server."});
    EXPECT_EQ(list().getItemData(0)->m_topic, QStringLiteral("After the outage"));

    ASSERT_TRUE(server.stop());
    list().clearSessionsList();
    list().getReservations();
    ASSERT_TRUE(test::waitUntil([&] { return retry.texts.size() == 2 && list().rowCount() == 1 && !loading(); }));
    EXPECT_TRUE(list().isVisible());
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

} // namespace
