// The role handed from the local viewer's presenter to it and back, as the session's events bring it.

#include "OrvFixture.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/VoiceService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"

using namespace controller;

namespace {

class HandOver : public test::OrvFixture {
protected:
    void post(EventCode code, quint64 w = 0, quint64 l = 0)
    {
        orv->postEvent(code, w, l);
        drainEvents();
    }
    bool presents(int id) { return orv->participants().getParticipantById(id)->isPresenter(); }
};

// A viewer who takes the role over presents alone at once, before any notice names it: the former presenter is one
// of the others again, to whom the role can go back, and the window with the former presenter's picture closes. The
// voice conference's master role goes with the presenter's.
TEST_F(HandOver, AViewerWhoBecomesPresenterMarksOnlyItselfAndClosesItsViewerWindow)
{
    enterSession(6, false);
    addParticipant(5, QStringLiteral("Ann"));
    post(EVENT_PRESENTER_INFO, 0, 5);
    post(EVENT_FIRST_SCREEN_RECEIVED);
    ASSERT_TRUE(orv->viewerWindow());
    EXPECT_TRUE(orv->viewerWindow()->isVisible());

    post(EVENT_START_PRESENTER_REQUESTED);
    EXPECT_TRUE(Orv::isPresenter());
    EXPECT_FALSE(orv->viewerWindow()) << "no frozen picture of Ann's screen stays, to be shared with everybody";
    EXPECT_FALSE(presents(5));
    EXPECT_TRUE(presents(6));
    EXPECT_EQ(orv->sessionCommunicator().getPresenterId(), 6);
    EXPECT_TRUE(orv->voice().state().master);
    post(EVENT_PRESENTER_INFO, 1, 6);
    EXPECT_FALSE(presents(5));
    EXPECT_TRUE(presents(6));

    // And back: Ann presents again, and this client watches her in a new window.
    post(EVENT_STOP_PRESENTER_REQUESTED);
    EXPECT_FALSE(orv->voice().state().master);
    post(EVENT_PRESENTER_INFO, 1, 5);
    EXPECT_TRUE(presents(5));
    EXPECT_FALSE(presents(6));
    EXPECT_EQ(orv->participants().getPresenter()->getId(), 5);
    post(EVENT_FIRST_SCREEN_RECEIVED);
    ASSERT_TRUE(orv->viewerWindow());
    EXPECT_TRUE(orv->viewerWindow()->isVisible());
}

} // namespace
