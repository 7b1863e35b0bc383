#include "OrvFixture.h"
#include "controller/EventCode.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"

using namespace controller;

namespace {

class PresenterHandover : public test::OrvFixture {
protected:
    void post(EventCode code, quint64 w = 0, quint64 l = 0)
    {
        orv->postEvent(code, w, l);
        drainEvents();
    }
};

// A viewer asked to take over: the window with the former presenter's screen goes, and the list names the new
// presenter alone, since no notice names it to itself. Back to watching, the next picture brings the window again.
TEST_F(PresenterHandover, TheNewPresenterPresentsAloneAndHidesTheFormerScreen)
{
    enterSession(6, false);
    addParticipant(5, QStringLiteral("Ann"));
    post(EVENT_PRESENTER_INFO, 0, 5);
    post(EVENT_FIRST_SCREEN_RECEIVED);
    ASSERT_NE(orv->viewerWindow(), nullptr);
    EXPECT_TRUE(orv->viewerWindow()->isVisible());

    post(EVENT_START_PRESENTER_REQUESTED);
    ASSERT_TRUE(Orv::isPresenter());
    EXPECT_FALSE(orv->viewerWindow()->isVisible());
    const auto presenter = orv->participants().getPresenter();
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->getId(), 6);
    EXPECT_FALSE(orv->participants().getParticipantById(5)->isPresenter());
    EXPECT_EQ(orv->sessionCommunicator().getPresenterId(), 6);

    post(EVENT_STOP_PRESENTER_REQUESTED);
    post(EVENT_PRESENTER_INFO, 1, 5);
    post(EVENT_FIRST_SCREEN_RECEIVED);
    EXPECT_TRUE(orv->viewerWindow()->isVisible());
    EXPECT_EQ(orv->participants().getPresenter()->getId(), 5);
}

} // namespace
