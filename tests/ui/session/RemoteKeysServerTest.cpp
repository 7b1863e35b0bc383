#include "../../controller/SessionGuest.h"
#include "controller/RemoteControl.h"
#include "controller/SessionLifecycle.h"
#include "platform/TestWindow.h"
#include "session/wire/MessageIds.h"
#include "session/wire/WireNumbers.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "support/VirtualDisplay.h"
#include "support/Wait.h"

#include <X11/keysym.h>

namespace {

using namespace session::communicator::channel::modules;

/// The presenter's desktop is an X server of the case's own.
class RemoteKeysWithServer : public test::ServerSessionFixture {
protected:
    RemoteKeysWithServer()
    {
        qputenv("DISPLAY", display().name().toLatin1());
        qunsetenv("WAYLAND_DISPLAY");
    }

    /// The presenter's side keeps display connections to the end of the process, so the server outlives the case.
    static test::VirtualDisplay& display()
    {
        static test::VirtualDisplay server({640, 480});
        return server;
    }

    static QByteArray code(std::uint32_t value)
    {
        QByteArray bytes;
        session::communicator::channel::wire::appendUint32(bytes, value);
        return bytes;
    }
};

// The holder's combination reaches the presenter's desktop as X key events; the same message from a viewer who does
// not hold control plays nothing.
TEST_F(RemoteKeysWithServer, OnlyTheHoldersCombinationsPlayOnThePresentersDesktop)
{
    test::TestWindow window({.geometry = {20, 20, 200, 100}});
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setRemoteKeysIsAllowed(true);
    test::Guest holder(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    const int holderId = otherId();
    test::Guest other(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 3; }));
    int otherViewer = 0;
    for (const int id : orv->participants().idKeys())
        if (id != holderId && id != orv->getParticipantID())
            otherViewer = id;
    orv->remoteControl().grantRemoteControl(holderId);
    ASSERT_EQ(orv->remoteControl().state().holderId, holderId);

    const auto pressed = [&](unsigned long keysym) {
        for (const test::TestWindow::Key& key : window.keys())
            if (key.keysym == keysym && key.down)
                return true;
        return false;
    };
    const auto released = [&](unsigned long keysym) {
        for (const test::TestWindow::Key& key : window.keys())
            if (key.keysym == keysym && !key.down)
                return true;
        return false;
    };
    // The bystander first: "system key + N" must not appear, while the holder's "system key + K" that follows does.
    other.send(MM_REMOTE_KEYBOARD_COMBINATIONS, orv->getParticipantID(), code(2), otherViewer);
    holder.send(MM_REMOTE_KEYBOARD_COMBINATIONS, orv->getParticipantID(), code(3), holderId);
    ASSERT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return released(XK_k) && released(XK_Super_L);
    }));
    EXPECT_TRUE(pressed(XK_Super_L));
    EXPECT_TRUE(pressed(XK_k));
    EXPECT_FALSE(pressed(XK_n)) << "a viewer without control plays nothing";
    // The system key goes up before K.
    qsizetype superUp = -1;
    qsizetype kUp = -1;
    for (qsizetype i = 0; i < window.keys().size(); ++i) {
        const auto& key = window.keys()[i];
        if (!key.down && key.keysym == XK_Super_L && superUp < 0)
            superUp = i;
        if (!key.down && key.keysym == XK_k && kUp < 0)
            kUp = i;
    }
    EXPECT_LT(superUp, kUp);
}

} // namespace
