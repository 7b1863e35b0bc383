/*
 * Runs the account, join and start panels and the waiting lounge against a server process that the
 * fixture starts and that orv is pointed at through its settings file. Each test initializes orv,
 * adds the panels and waits for the first profile answer before it goes on. From there a test
 * drives the widgets, or calls orv directly, and polls with a time limit until the answer shows in
 * panels, lifecycle state or collected notices. Meetings are planned through the service client
 * and opened by a second, separate controller, so the orv under test stays the guest.
 */
#include "StartFixture.h"
#include "controller/AccountState.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/SessionLifecycle.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "support/Loopback.h"
#include "support/Wait.h"
#include "ui/shell/SessionIdLineEdit.h"
#include "ui/start/AccountInformationPanel.h"
#include "ui/start/AccountInformationWidget.h"
#include "ui/start/JoinConnectingWidget.h"
#include "ui/start/JoinSessionPanel.h"
#include "ui/start/JoinSessionWidget.h"
#include "ui/start/StartSessionPanel.h"
#include "ui/start/WaitingLoungeDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Upper limit for one step that needs the server, not a fixed delay: the polling ends as soon as
// its condition holds. Waits without this argument use the default of waitUntil, for changes that
// follow locally.
constexpr std::chrono::milliseconds kAnswerWaitMs{20000};

// Leaves orv uninitialized on purpose, so a test can still store a token or change the server
// address that initialize() is to find.
class StartWithServer : public test::StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
        server.start();
        // Comes last because it needs the port of the started server and the configuration of orv.
        pointAt(server.webPort());
    }

    // Writes the same directory address under both keys, so neither entry can lead to a different
    // server. Has to run before orv->initialize(); a second call simply replaces the address,
    // which is how a test moves orv to another port.
    void pointAt(std::uint16_t port)
    {
        const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(port);
        QSettings settings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AddressOfWebDb"), directory);
        settings.setValue(QStringLiteral("AddressOfWebDb2"), directory);
        settings.sync();
    }

    // Called after orv->initialize(). It opens no panel itself, so whichever panel is visible
    // later was opened by the test or by an answer.
    void addPanels()
    {
        account = QSharedPointer<AccountInformationPanel>::create(*window, *orv);
        join = QSharedPointer<JoinSessionPanel>::create(*window, *orv);
        start = QSharedPointer<StartSessionPanel>::create(*window, *orv);
        window->addPanel(account);
        window->addPanel(join);
        window->addPanel(start);
        window->show();
    }

    // Fills in the form and presses Return, but does not wait for the server; the caller has to
    // poll for the outcome.
    void signIn(const QString& login, const QString& password)
    {
        account->showPanel();
        AccountInformationWidget* widget = account->accountWidget();
        widget->findChild<QLineEdit*>(QStringLiteral("m_Username"))->setText(login);
        auto* field = widget->findChild<QLineEdit*>(QStringLiteral("m_Password"));
        // The typed keys are added to what the field holds: without this, a leftover "wrong" would
        // turn the next attempt into "wrongann-password".
        field->clear();
        // Typed key by key because QLineEdit reports textEdited for user input only, not for
        // setText().
        QTest::keyClicks(field, password);
        widget->findChild<QLineEdit*>(QStringLiteral("m_DisplayName"))->setText(QStringLiteral("Ann"));
        QTest::keyClick(widget, Qt::Key_Return);
    }

    // isVisible() is true only when the parents are shown too, so this also implies that the
    // account panel is open.
    bool errorLineShown() const
    {
        return account->accountWidget()->findChild<QLabel*>(QStringLiteral("m_lblErrorMessage"))->isVisible();
    }

    ProfileStore& profiles() { return orv->configuration().getProfileStore(); }

    /// Ann's meeting "Review", planned for later: its key, empty when the server refused. A join that waits for it
    /// tries again every 200 ms.
    QString planMeeting()
    {
        // Signs in with its own credentials, so planning works whatever account orv holds at that
        // moment.
        servertest::ServiceClient service(server.webPort(), QStringLiteral("ann"), QStringLiteral("ann-password"));
        const servertest::ServiceAnswer planned =
            service.post({{"cmd", "reservations"},
                          {"rcmd", "new"},
                          {"uid", servertest::ServiceClient::hexText(QStringLiteral("ann"))},
                          {"session_key", ""},
                          {"session_password", ""},
                          {"start_time", "20300514100000"},
                          {"start_local_time", "20300514120000 (UTC+00:00)"},
                          {"topic", servertest::ServiceClient::hexText(QStringLiteral("Review"))},
                          {"organizer", servertest::ServiceClient::hexText(QStringLiteral("Ann"))},
                          {"duration", "30"},
                          {"include_call_info", "1"}});
        // The retry interval belongs to the concrete connector, hence the cast; with another
        // connector type the interval stays as it was. At 200 ms, about 100 tries fit into the
        // 20000 ms of kAnswerWaitMs.
        if (auto* connector =
                dynamic_cast<session::communicator::SessionConnector*>(orv->sessionCommunicator().getConnector()))
            connector->setLoungeRetry(200);
        // A missing element yields a null element whose text is empty, so a refusal needs no check
        // here. Callers assert a length of 9 before they use the key.
        return planned.root().firstChildElement("session").firstChildElement("key").text();
    }

    // Declared before the panel pointers, so it is destroyed after them.
    servertest::ServerProcess server;
    QSharedPointer<AccountInformationPanel> account;
    QSharedPointer<JoinSessionPanel> join;
    QSharedPointer<StartSessionPanel> start;
};

TEST_F(StartWithServer, AWrongPasswordReopensTheAccountPanelAloneAndARightOneIsStoredAsAToken)
{
    orv->initialize();
    addPanels();
    // Before this answer the account holder would be empty anyway, and the next check would prove
    // nothing.
    ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    EXPECT_TRUE(profiles().getAccountHolder().isEmpty()) << "the shared account is nobody's";
    // Opened so that there is a visible panel which the refused sign-in has to close.
    join->showPanel();
    // The start panel, opened on an empty list, waits for the same answer.
    profiles().setCallbackPanel(start);

    signIn(QStringLiteral("ann"), QStringLiteral("wrong"));
    // Return hides the panel at once. This matters for the wait below, which would otherwise
    // succeed before the server had answered.
    EXPECT_FALSE(account->isPanelVisible());
    ASSERT_TRUE(test::waitUntil([&] { return account->isPanelVisible(); }, kAnswerWaitMs));
    EXPECT_TRUE(errorLineShown());
    EXPECT_FALSE(join->isPanelVisible()) << "the account panel opens alone";
    EXPECT_FALSE(start->isPanelVisible());
    // A refused sign-in must leave nothing behind, neither in the running account nor in the
    // stored configuration.
    EXPECT_FALSE(orv->account().authInfo().isValid());
    EXPECT_FALSE(orv->configuration().getAccountAuthInfo().isValid());
    EXPECT_TRUE(account->accountWidget()->findChild<QLineEdit*>(QStringLiteral("m_Password"))->text().isEmpty());
    screenshot(*window, QStringLiteral("account-refused"));

    signIn(QStringLiteral("ann"), QStringLiteral("ann-password"));
    // The end of the login check alone is not enough: the start panel and the holder's name
    // checked below also depend on the loaded profile.
    ASSERT_TRUE(test::waitUntil(
        [&] { return !account->accountWidget()->isLoginCheckPending() && profiles().isProfileLoaded(); },
        kAnswerWaitMs));
    EXPECT_FALSE(account->isPanelVisible());
    // The start panel was registered before the refused attempt, so this also shows that a refusal
    // neither opens it nor uses up the registration.
    EXPECT_TRUE(start->isPanelVisible()) << "a sign-in that stands goes on to the start panel";
    EXPECT_EQ(start->widgetState(), StartSessionPanel::INSTANT_SESSIONS);
    // The start page says who is signed in, as the server names the account.
    const auto* holder = window->findChild<QLabel*>(QStringLiteral("m_lblLicensee"));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(holder->text(), QStringLiteral("ann"));

    // A panel that asked to come back after the next profile answer does so.
    for (const QSharedPointer<Panel>& waiting : {start.objectCast<Panel>(), join.objectCast<Panel>()}) {
        // Hidden first, since a panel still open would end the wait at once. The registration then
        // has to precede loadProfiles(), whose answer brings the panel back.
        waiting->hidePanel();
        profiles().setCallbackPanel(waiting);
        profiles().loadProfiles();
        ASSERT_TRUE(test::waitUntil([&] { return waiting->isPanelVisible(); }, kAnswerWaitMs))
            << waiting->getToolbarTooltip().toStdString();
    }
    // The same login and password give an equal token each time, so the stored one can be compared
    // with one built here.
    const AccountAuthInfo token =
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password"));
    EXPECT_EQ(orv->account().authInfo(), token);

    // What the next start reads: the token, never the password.
    const ConfigurationManager restarted;
    EXPECT_EQ(restarted.getAccountAuthInfo(), token);
    QFile file(restarted.getUserConfigPathFName());
    // Must be an ASSERT: a file that did not open would read as empty, and the search for the
    // password would pass without having looked at anything.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("ann-password"));
}

// Counterpart to the refused password: no answer from the server says nothing about the token, so
// it is kept and the account panel stays closed.
TEST_F(StartWithServer, AStoredTokenSurvivesAStartWhileTheServerIsUnreachable)
{
    const AccountAuthInfo token =
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password"));
    orv->configuration().setAccountAuthInfo(token);
    // Replaces the address written in SetUp(), and does so before initialize() uses it.
    pointAt(test::reservePort());
    orv->initialize();
    addPanels();
    // hasLoadAnswerArrived() also turns true when the load fails. The limit is three times
    // kAnswerWaitMs because here the failed connection has to be waited out.
    ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }, std::chrono::milliseconds{60000}));
    EXPECT_FALSE(account->isPanelVisible());
    EXPECT_EQ(orv->configuration().getAccountAuthInfo(), token);
    EXPECT_EQ(orv->account().authInfo(), token);
}

/// The organizer of a planned meeting, without a controller: a communicator of its own that only starts it.
class Organizer {
public:
    // Takes its server addresses from the running Orv, so it must be created once orv knows them;
    // an empty list there leaves this communicator without any. Connector, listener and addresses
    // are set before the controller starts.
    Organizer()
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(&m_listener);
        for (const QString& url : Orv::Instance()->sessionCommunicator().getServerUrls())
            communicator.addServerUrl(url);
        m_controller.start();
    }
    // Stops the controller while the listener still exists. An Organizer must therefore live until
    // the test has finished with its meeting.
    ~Organizer() { m_controller.stop(true); }

    // Only requests the start, under the account that planned the meeting. Success is seen from
    // the guest's side, when its lifecycle state turns to running.
    void start(const QString& key)
    {
        const auto account = AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password"));
        m_controller.getSessionCommunicator()->createSession(account.login(), account.password(), key, {}, false,
                                                             false);
    }

private:
    // Declared before the controller so that it outlives it: the communicator keeps a pointer to
    // this listener.
    session::communicator::NullSessionEventListener m_listener;
    session::communicator::SessionCommunicatorController m_controller;
};

TEST_F(StartWithServer, AnEarlyJoinerWaitsInTheLoungeAndEntersOnceTheMeetingStarts)
{
    orv->configuration().setAccountAuthInfo(
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
    orv->initialize();
    addPanels();
    // The test never shows the lounge itself; it opens and closes by what happens in orv, so it
    // has to exist before the join.
    WaitingLoungeDialog lounge(*orv, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }, kAnswerWaitMs));

    // A key that no meeting has: refused, back on the form with the key kept.
    join->showPanel();
    JoinSessionWidget* form = join->joinForm();
    auto* key = form->findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId"));
    key->setText(QStringLiteral("111222333"));
    form->findChild<QLineEdit*>(QStringLiteral("m_editYourName"))->setText(QStringLiteral("Bob"));
    QTest::keyClick(form, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !notices.isEmpty(); }, kAnswerWaitMs));
    EXPECT_TRUE(notices.first().contains(QStringLiteral("Failed to join"))) << notices.join('|').toStdString();
    ASSERT_TRUE(
        test::waitUntil([&] { return join->widgetState() == JoinSessionPanel::JOIN_FORM && form->isVisible(); }));
    // Entered as 111222333; the field shows it in groups of three.
    EXPECT_EQ(key->text(), QStringLiteral("111-222-333"));

    const QString plannedKey = planMeeting();
    ASSERT_EQ(plannedKey.size(), 9);
    // Only the key is replaced. The name typed for the refused join is still in the form, which is
    // why the lounge shows "Bob" below.
    key->setText(plannedKey);
    QTest::keyClick(form, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return lounge.isVisible(); }, kAnswerWaitMs));
    EXPECT_EQ(join->widgetState(), JoinSessionPanel::CONNECTING);
    EXPECT_EQ(lounge.findChild<QLabel*>(QStringLiteral("m_lblTopicVar"))->text(), QStringLiteral("Review"));
    EXPECT_EQ(lounge.findChild<QLabel*>(QStringLiteral("m_lblParticipantVar"))->text(), QStringLiteral("Bob"));
    screenshot(lounge, QStringLiteral("waiting-lounge-server"));

    Organizer organizer;
    organizer.start(plannedKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }, kAnswerWaitMs))
        << notices.join('|').toStdString();
    // Polled, because the lounge may close slightly later than the state turns to running.
    EXPECT_TRUE(test::waitUntil([&] { return !lounge.isVisible(); }));
    EXPECT_TRUE(Orv::isViewer());
}

// A viewer who gives up waiting closes the lounge: the join is left on the server, the join form comes back with the
// key, and no connection failure is reported for it. The next waiting period opens the lounge again.
TEST_F(StartWithServer, ClosingTheLoungeLeavesTheJoinWithoutAFailureDialog)
{
    orv->configuration().setAccountAuthInfo(
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
    orv->initialize();
    addPanels();
    WaitingLoungeDialog lounge(*orv, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    // Counts over both rounds and is connected before the first join, so no report is missed.
    int failureDialogs = 0;
    QObject::connect(orv.get(), &Orv::connectionFailureDialog, orv.get(), [&] { ++failureDialogs; });
    const QString plannedKey = planMeeting();
    ASSERT_EQ(plannedKey.size(), 9);

    join->showPanel();
    JoinSessionWidget* form = join->joinForm();
    auto* key = form->findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId"));
    form->findChild<QLineEdit*>(QStringLiteral("m_editYourName"))->setText(QStringLiteral("Bob"));
    // The second round proves that a closed lounge neither blocks a new join nor stays closed for
    // it.
    for (int period = 1; period <= 2; ++period) {
        key->setText(plannedKey);
        QTest::keyClick(form, Qt::Key_Return);
        ASSERT_TRUE(test::waitUntil([&] { return lounge.isVisible(); }, kAnswerWaitMs)) << period;
        ASSERT_TRUE(orv->lifecycle().state().waitingForPresenter);
        if (period == 1)
            screenshot(lounge, QStringLiteral("waiting-lounge-before-close"));

        // close() returns false when the dialog rejects the close event. The dialog vanishes at
        // once, while leaving the join takes longer and is awaited next.
        EXPECT_TRUE(lounge.close());
        EXPECT_FALSE(lounge.isVisible());
        ASSERT_TRUE(test::waitUntil(
            [&] {
                // Both sides must be done: the next round presses Return in this form and needs an
                // idle communicator for its join.
                return orv->sessionCommunicator().getState() == session::communicator::SessionCommunicator::CS_IDLE &&
                       join->widgetState() == JoinSessionPanel::JOIN_FORM && form->isVisible();
            },
            kAnswerWaitMs))
            << period;
        EXPECT_FALSE(orv->lifecycle().state().waitingForPresenter);
        EXPECT_FALSE(Orv::isViewer());
        if (period == 1)
            screenshot(*window, QStringLiteral("waiting-lounge-left"));
        EXPECT_EQ(key->text(),
                  QStringLiteral("%1-%2-%3").arg(plannedKey.left(3), plannedKey.mid(3, 3), plannedKey.right(3)));
    }
    // The report of the left join, which would offer the dialog, came before the join form.
    EXPECT_EQ(failureDialogs, 0);
    EXPECT_FALSE(lounge.isVisible()) << "the left join does not come back";
}

// A link joins without the form; when the server refuses, the form holds what the link gave, so Join can be pressed
// again as after a refused password.
TEST_F(StartWithServer, ARefusedJoinByLinkLeavesItsKeyAndNameInTheForm)
{
    orv->configuration().setAccountAuthInfo(
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
    orv->initialize();
    addPanels();
    ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    join->showPanel();
    JoinSessionWidget* form = join->joinForm();
    auto* key = form->findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId"));
    auto* name = form->findChild<QLineEdit*>(QStringLiteral("m_editYourName"));
    // Starting from an empty field makes sure that the key found later came from the link.
    ASSERT_TRUE(key->text().isEmpty());

    orv->joinSession(QStringLiteral("987654321"), {}, QStringLiteral("Guest From Link"));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            // The form is already open before the join, so state and visibility alone could end
            // the wait too early. The filled key field marks that the refusal has been handled.
            return orv->sessionCommunicator().getState() == session::communicator::SessionCommunicator::CS_IDLE &&
                   join->widgetState() == JoinSessionPanel::JOIN_FORM && form->isVisible() && !key->text().isEmpty();
        },
        kAnswerWaitMs));
    EXPECT_FALSE(Orv::isViewer());
    EXPECT_EQ(key->text(), QStringLiteral("987-654-321"));
    EXPECT_EQ(name->text(), QStringLiteral("Guest From Link"));
    screenshot(*window, QStringLiteral("join-refused-by-link"));
}

// A guest that joined by link never saw the form; when its meeting is lost for good (the server went and the
// reconnection failed), the form it comes back to holds that meeting's key and its name, ready for Join.
TEST_F(StartWithServer, AMeetingLostAfterAJoinByLinkLeavesItsKeyAndNameInTheForm)
{
    orv->configuration().setAccountAuthInfo(
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
    orv->initialize();
    addPanels();
    WaitingLoungeDialog lounge(*orv, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return profiles().hasLoadAnswerArrived(); }, kAnswerWaitMs));
    // Planned before the join, so the short retry interval is already set when the guest starts
    // waiting.
    const QString meetingKey = planMeeting();
    ASSERT_EQ(meetingKey.size(), 9);
    orv->joinSession(meetingKey, {}, QStringLiteral("Guest From Link"));
    ASSERT_TRUE(test::waitUntil([&] { return lounge.isVisible(); }, kAnswerWaitMs));
    Organizer organizer;
    organizer.start(meetingKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }, kAnswerWaitMs))
        << notices.join('|').toStdString();
    ASSERT_TRUE(Orv::isViewer());
    // joinForm() is null until the form is first needed, so the wait below tests the pointer
    // before asking for visibility.
    EXPECT_EQ(join->joinForm(), nullptr) << "a join by link shows no form";

    // The loss is simulated by posting the event by hand while server and organizer keep running,
    // which spares the test a real reconnection attempt. postEvent() takes over ownership of the
    // event.
    auto failure = std::make_unique<controller::ControllerEvent>(controller::EVENT_RECONNECT_FAILED, 102);
    failure->setText(QStringLiteral("The session has ended."));
    orv->postEvent(std::move(failure));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return join->widgetState() == JoinSessionPanel::JOIN_FORM && join->joinForm() != nullptr &&
                   join->joinForm()->isVisible();
        },
        kAnswerWaitMs));
    drainEvents();
    // Fetched only now, because no form existed before the meeting was lost.
    JoinSessionWidget* form = join->joinForm();
    EXPECT_FALSE(Orv::isViewer());
    EXPECT_EQ(form->findChild<SessionIdLineEdit*>(QStringLiteral("m_editSessionId"))->text(),
              meetingKey.left(3) + u'-' + meetingKey.mid(3, 3) + u'-' + meetingKey.right(3));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("m_editYourName"))->text(), QStringLiteral("Guest From Link"));
    screenshot(*window, QStringLiteral("join-lost-after-link"));
}

} // namespace
