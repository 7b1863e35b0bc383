#include "OrvFixture.h"
#include "controller/ParticipantService.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/ProfileStore.h"
#include "support/Wait.h"
#include "ui/shell/ApplicationState.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QSettings>

using namespace controller;

namespace {

class SessionWithServer : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
        server.start();
        const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
        QSettings settings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AddressOfWebDb"), directory);
        settings.setValue(QStringLiteral("AddressOfWebDb2"), directory);
        settings.sync();
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        orv->initialize();
    }

    servertest::ServerProcess server;
};

// The whole road of a start: directory, channels, the created event, the presenter's side, and back to idle on
// leaving; a second session then starts from a clean state.
TEST_F(SessionWithServer, StartsPresentingLeavesAndStartsAgainClean)
{
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }))
            << notices.join('|').toStdString();
        EXPECT_TRUE(Orv::isPresenter());
        EXPECT_EQ(ApplicationState::state(), ApplicationState::STATE_PRESENTING);
        EXPECT_TRUE(orv->roles().state().presenting);
        const int ownId = orv->getParticipantID();
        EXPECT_NE(ownId, 0);
        EXPECT_TRUE(orv->participants().hasParticipantById(ownId));
        EXPECT_EQ(orv->lifecycle().state().sessionKey.size(), 9);

        orv->leaveSession();
        ASSERT_TRUE(test::waitUntil([&] { return !orv->lifecycle().state().running; }));
        EXPECT_EQ(orv->lifecycle().state(), SessionLifecycle::State{});
        EXPECT_EQ(orv->roles().state(), SessionRoles::State{});
        EXPECT_EQ(orv->participants().getParticipantsCount(), 0);
        EXPECT_FALSE(Orv::isPresenter());
        ASSERT_TRUE(test::waitUntil([&] {
            return orv->sessionCommunicator().getState() == session::communicator::SessionCommunicator::CS_IDLE;
        }));
    }
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

// The road from the start panel: the profiles come from the web service, the session worker hands the start on,
// and the controller creates the session with the profile's direction.
TEST_F(SessionWithServer, AStartThroughTheSessionWorkerUsesTheLoadedProfile)
{
    ProfileStore& profiles = orv->configuration().getProfileStore();
    ASSERT_TRUE(test::waitUntil([&] { return profiles.hasLoadAnswerArrived(); }));
    QMetaObject::invokeMethod(orv->sessionWorker()->worker(), [worker = orv->sessionWorker()->worker()] {
        worker->onStartSessionKey({}, {}, QStringLiteral("Ann"), false);
    });
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    EXPECT_TRUE(Orv::isPresenter());
    EXPECT_TRUE(profiles.getSelectedProfile());
}

/// A second participant without a controller: a session communicator of its own that only joins and leaves.
class Guest {
public:
    explicit Guest(const QString& key)
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(&m_listener);
        for (const QString& url : Orv::Instance()->sessionCommunicator().getServerUrls())
            communicator.addServerUrl(url);
        m_controller.start();
        const auto account = Orv::Instance()->configuration().getAccountAuthInfo();
        communicator.joinSession(account.login(), account.password(), key, {}, QStringLiteral("Bob"), false);
    }
    ~Guest() { m_controller.stop(true); }

    bool relaying() const
    {
        return m_controller.getSessionCommunicator()->getState() ==
               session::communicator::SessionCommunicator::CS_RELAY;
    }
    void leave() { m_controller.getSessionCommunicator()->leaveSession(); }

private:
    session::communicator::NullSessionEventListener m_listener;
    session::communicator::SessionCommunicatorController m_controller;
};

TEST_F(SessionWithServer, ThePresenterSeesAGuestComeAndGo)
{
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    Guest guest(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }))
        << notices.join('|').toStdString();
    EXPECT_TRUE(guest.relaying());
    ASSERT_TRUE(test::waitUntil([&] { return notices.contains(QStringLiteral("Bob\nhas joined the session.")); }))
        << notices.join('|').toStdString();
    guest.leave();
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 1; }));
    EXPECT_TRUE(notices.contains(QStringLiteral("Bob\nhas left the session."))) << notices.join('|').toStdString();
}

} // namespace
