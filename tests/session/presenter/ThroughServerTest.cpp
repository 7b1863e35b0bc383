/*
 * Runs one screen-sharing session end to end on this machine: a server process, a presenter logged
 * in as alice and a viewer logged in as bob. The fixture brings the session up step by step, since
 * bob can only join with the session key that alice holds once she is connected. Screen data then
 * flows from the presenter through the server into a decoder on the viewer's side, while requests
 * and input flow back over the screen and control channels. The test drives both directions by
 * asking, draining the queues and asking again until the expected pixels or text appear.
 */
#include "base/SocketSystem.h"
#include "platform/DisplayTest.h"
#include "platform/TestWindow.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/PresenterFixture.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ScreenRequest.h"
#include "support/Wait.h"
#include "web/ProxyManager.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <chrono>

namespace presentertest {
namespace {

using session::communicator::ProviderCommunicator;
using session::communicator::SessionCommunicator;
using session::communicator::SessionCommunicatorController;
using session::communicator::channel::PartyMessage;
using session::communicator::channel::PData;
using session::communicator::channel::RemoteControlEvents;
using session::communicator::channel::ScreenRequest;
namespace control = session::communicator::channel::control;
namespace screen = session::communicator::channel::screen;
using namespace std::chrono_literals;

// The password is derived from the login, so "alice" asks with "alice-password". It has to match
// the accounts that SetUp registers, and those must exist before a token is asked for.
QString tokenOf(const QString& login)
{
    return QString::fromLatin1(servertest::ServiceClient::token(login, login + QStringLiteral("-password")));
}

/// A presenter and a viewer, each with a session communicator of its own, through the local server: the presenter
/// shares this display, and the viewer decodes what reaches it.
class ThroughServerTest : public test::DisplayTest {
protected:
    // The decoded picture's width is checked against this 640, and the coordinates used in the
    // test lie inside this area.
    ThroughServerTest()
        : test::DisplayTest({640, 480})
    {
    }

    void SetUp() override
    {
        SocketSystem::initialize();
        m_server.addAccount(QStringLiteral("alice"), QStringLiteral("alice-password"));
        m_server.addAccount(QStringLiteral("bob"), QStringLiteral("bob-password"));
        m_server.start();
        const QString url = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(m_server.webPort());
        // The settings file goes into the temporary folder, which is deleted together with the
        // fixture, so a run leaves no proxy settings behind.
        ProxyManager::Instance()->initializeProxyConfigurationsPool(m_folder.path(), QStringLiteral("connections.ini"),
                                                                    url, url);
        for (SessionCommunicator* c : {&alice(), &bob()})
            c->addServerUrl(url);
        m_aliceController.start();
        m_bobController.start();
        alice().createSession(QStringLiteral("alice"), tokenOf(QStringLiteral("alice")), {}, {}, false, false);
        // Bob's join needs alice's session key and the presenter message needs her party id, so
        // nothing goes on before she reaches the relay state. If this assertion fails, the test
        // body is skipped but TearDown still runs, and it then stops a presenter that was not
        // started.
        ASSERT_TRUE(test::waitUntil([&] { return alice().getState() == SessionCommunicator::CS_RELAY; }));
        m_presenter.setProducer(std::make_shared<session::view::DesktopMonitor>());
        m_presenter.startCommunicator();
        // The organizer makes itself the presenter, as the controller does.
        const QByteArray organizer(1, char(control::REQ_INIT_ORGANIZER));
        // The message is the command byte, the party id as decimal text and a closing zero byte.
        // Party 12 gives four bytes: the command, '1', '2' and 0.
        const QByteArray presenter =
            QByteArray(1, char(control::REQ_START_PRESENTER)) + QByteArray::number(alice().getPartyId()) + '\0';
        for (const QByteArray& message : {organizer, presenter})
            alice().sendControl(reinterpret_cast<const unsigned char*>(message.constData()),
                                static_cast<int>(message.size()));
        bob().joinSession(QStringLiteral("bob"), tokenOf(QStringLiteral("bob")), alice().getSessionKey(), {},
                          QStringLiteral("bob"), false);
        ASSERT_TRUE(test::waitUntil([&] { return bob().getState() == SessionCommunicator::CS_RELAY; }));
    }

    void TearDown() override
    {
        // The presenter works on alice's communicator by reference, so it stops before the
        // controller that provides it.
        m_presenter.stopCommunicator();
        m_bobController.stop(true);
        m_aliceController.stop(true);
    }

    SessionCommunicator& alice() { return *m_aliceController.getSessionCommunicator(); }
    SessionCommunicator& bob() { return *m_bobController.getSessionCommunicator(); }

    /// The viewer's side: drains both queues, as a role must, and decodes until a stream ends. A reset of the
    /// stream asks for a full screen, as a viewer does.
    bool viewerReceivesStream(std::chrono::milliseconds limit = 10s)
    {
        // The deadline uses the steady clock, so a change of the system time neither shortens nor
        // extends it. A false result means that no stream ended within the limit. Callers that
        // only want the control queue drained pass a short limit and ignore the result.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            QSharedPointer<PData> message;
            // The bytes are copied into the list because the same pointer is handed to
            // receiveScreen next.
            if (bob().receiveControl(message) && message != nullptr)
                m_bobControl.append(QByteArray(reinterpret_cast<const char*>(message->data()), message->length()));
            // Empty messages are skipped here, so the first byte read below exists.
            if (!bob().receiveScreen(message) || message == nullptr || message->isEmpty())
                continue;
            const QByteArray bytes(reinterpret_cast<const char*>(message->data()), message->length());
            if (static_cast<unsigned char>(bytes[0]) == screen::RESP_SCREEN_RESET) {
                // A fresh picture drops all that was decoded before the reset. The reset message
                // itself is not fed to it, and the loop goes on to wait for the full screen it
                // asks for.
                m_viewer = std::make_unique<ViewerPicture>();
                askFull();
                continue;
            }
            if (m_viewer->feed(bytes))
                return true;
        }
        return false;
    }

    void askFull()
    {
        // Full and update requests share one counter. The first request carries 1, and after 255
        // the number wraps to 0, as it is an unsigned char.
        const QByteArray request = ScreenRequest{screen::REQ_FULL_SCREEN, ++m_sequence}.toBytes();
        bob().sendScreen(reinterpret_cast<const unsigned char*>(request.constData()), static_cast<int>(request.size()));
    }
    void askUpdates()
    {
        const QByteArray request = ScreenRequest{screen::REQ_SCREEN_UPDATES, ++m_sequence}.toBytes();
        bob().sendScreen(reinterpret_cast<const unsigned char*>(request.constData()), static_cast<int>(request.size()));
    }

    QTemporaryDir m_folder;
    servertest::ServerProcess m_server;
    SessionCommunicatorController m_aliceController;
    SessionCommunicatorController m_bobController;
    // The initializer reads m_aliceController, so this member must stay declared after it. Members
    // are destroyed in reverse order, so the presenter also goes before the communicator it refers
    // to.
    ProviderCommunicator m_presenter{*m_aliceController.getSessionCommunicator()};
    std::unique_ptr<ViewerPicture> m_viewer = std::make_unique<ViewerPicture>();
    // Control messages in order of arrival, kept for the whole test so that a wait can search
    // everything received so far.
    QList<QByteArray> m_bobControl;
    unsigned char m_sequence = 0;
};

TEST_F(ThroughServerTest, TheViewerSeesThePresentersScreenAndTypesIntoItOnlyWhileInControl)
{
    test::TestWindow window({.geometry = {40, 30, 300, 200}, .colour = 0x000000});
    // The rectangle is relative to the window. With the window at 40, 30 it covers 50 to 150 by 40
    // to 90 on the display, so the pixel checked below at 90, 60 lies inside it.
    window.fill({10, 10, 100, 50}, 0x336699);
    // The first screen may be older than the window: the viewer asks until it shows.
    askFull();
    ASSERT_TRUE(viewerReceivesStream());
    ASSERT_EQ(m_viewer->picture.width(), 640);
    ASSERT_TRUE(test::waitUntil([&] {
        askUpdates();
        // The result is ignored on purpose: a stream that does not end within two seconds only
        // leads to another request in the next round.
        viewerReceivesStream(2s);
        return m_viewer->pixel(40 + 50, 30 + 30) == 0x336699u;
    }));
    // Display point 240, 180 is inside the window but outside the painted rectangle, so the
    // window's own black must show there.
    EXPECT_EQ(m_viewer->pixel(40 + 200, 30 + 150), 0x000000u);

    // On the display this covers 190 to 230 by 150 to 190, around the pixel checked at 200, 160.
    // It shows that a later change reaches a viewer who already has a picture.
    window.fill({150, 120, 40, 40}, 0xCC2200);
    ASSERT_TRUE(test::waitUntil([&] {
        askUpdates();
        viewerReceivesStream(2s);
        return m_viewer->pixel(40 + 160, 30 + 130) == 0xCC2200u;
    }));

    // Without control, the viewer's input goes nowhere.
    const auto sendInput = [&](const QByteArray& text) {
        RemoteControlEvents input{bob().getPartyId(), {}};
        input.events.append({RemoteControlEvents::LeftDown, 0, 100, 100, 0});
        input.events.append({RemoteControlEvents::LeftUp, 0, 100, 100, 0});
        for (const char c : text) {
            // The key code is the capital letter: 'y' becomes 121 - 97 + 65 = 89, which is 'Y'.
            // This holds for lower-case letters only, so the texts passed in must consist of them.
            input.events.append({RemoteControlEvents::KeyDown, 0, 0, 0, c - 'a' + 'A'});
            input.events.append({RemoteControlEvents::KeyUp, 0, 0, 0, c - 'a' + 'A'});
        }
        const QByteArray bytes = input.toBytes();
        bob().sendControl(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()));
    };
    // Had these keys been typed, the window's text would start with "no" and the comparison with
    // "yes" at the end would fail.
    sendInput("no");
    // The presenter's answer to a pointer request, sent after the input on the same channel, shows it has handled
    // (and dropped) that input.
    const QByteArray mouse(1, char(control::REQ_MOUSE_INFO));
    bob().sendControl(reinterpret_cast<const unsigned char*>(mouse.constData()), static_cast<int>(mouse.size()));
    ASSERT_TRUE(test::waitUntil([&] {
        viewerReceivesStream(20ms);
        return std::any_of(m_bobControl.begin(), m_bobControl.end(), [](const QByteArray& message) {
            return static_cast<unsigned char>(message[0]) == control::RESP_MOUSE_INFO;
        });
    }));
    m_presenter.startRemoteControl(bob().getPartyId());
    // Input sent without control is dropped, so the test types only after the viewer has been told
    // that it has control.
    ASSERT_TRUE(test::waitUntil([&] {
        viewerReceivesStream(20ms);
        return std::any_of(m_bobControl.begin(), m_bobControl.end(), [](const QByteArray& message) {
            return static_cast<unsigned char>(message[0]) == control::REQ_START_REMOTE_CONTROL;
        });
    }));
    sendInput("yes");
    // The window's events have to be processed in each round, or its text would not follow the
    // keys. This is an EXPECT, so control is taken back below even when it fails.
    EXPECT_TRUE(test::waitUntil([&] {
        viewerReceivesStream(20ms);
        window.processEvents();
        return window.text() == QStringLiteral("yes");
    })) << window.text().toStdString();
    m_presenter.stopRemoteControl();
}

} // namespace
} // namespace presentertest
