/*
 * Sends viewers' mouse and key events to a presenter and checks what really arrives in windows on
 * a test display. Control has to be granted to one party first; events travel as one message per
 * batch, are answered on the control channel, and reach the windows as ordinary X input a little
 * later. The fixture first fetches a full picture, as a viewer would before pointing at it. The
 * two tests at the end leave out display and session: they replay events directly into
 * RemoteControlInputEvent and count the calls it makes on a substitute injector.
 */
#include "platform/DisplayTest.h"
#include "platform/TestWindow.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/PresenterFixture.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/RemoteControlInputEvent.h"
#include "session/presenter/WindowMonitor.h"
#include "session/wire/BareMessage.h"
#include "session/wire/MessageIds.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ScreenRequest.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <X11/keysym.h>

namespace presentertest {
namespace {

using session::communicator::ProviderCommunicator;
using session::communicator::channel::BareMessage;
using session::communicator::channel::PartyMessage;
using session::communicator::channel::RemoteControlEvents;
using session::communicator::channel::ScreenRequest;
namespace control = session::communicator::channel::control;
namespace screen = session::communicator::channel::screen;
using Event = RemoteControlEvents::Event;
using namespace std::chrono_literals;

// Party numbers of the viewer in control and of another one. Neither may be 0, which
// remoteControlHolder returns when nobody is in control.
constexpr int kHolder = 7;
constexpr int kOther = 8;

// Shares the whole desktop by default; a test that shares one window replaces the producer and
// fetches a new picture before it sends input.
class RemoteControlTest : public test::DisplayTest {
protected:
    RemoteControlTest()
        : test::DisplayTest({640, 480})
    {
    }

    void SetUp() override
    {
        m_presenter.setProducer(std::make_shared<session::view::DesktopMonitor>());
        m_presenter.startCommunicator();
        // The viewer's coordinates are those of the screen it was sent.
        m_session.toScreen(ScreenRequest{screen::REQ_FULL_SCREEN, 1}.toBytes());
        ASSERT_TRUE(m_viewer.receiveStream(m_session));
    }

    // Puts all events into one message. The presenter answers per message, not per event, so each
    // send that is to be checked pairs with one call to answered().
    void send(int party, const QList<Event>& events)
    {
        m_session.toControl(RemoteControlEvents{party, events}.toBytes());
    }

    /// Waits for the presenter's answer to input, skipping its other CONTROL messages.
    bool answered()
    {
        // Messages read on the way are dropped for good. A test that also needs another control
        // message has to fetch that one first.
        while (const auto message = m_session.nextControl()) {
            if (*message == BareMessage::toBytes(control::RESP_REMOTE_CONTROL_INFO_OK))
                return true;
        }
        return false;
    }

    // Turns text into key presses as a viewer's keyboard reports them: letters go by their
    // capital's number, and the shift flag carries the case. So 'h' (104) becomes 104 - 97 + 65 =
    // 72 without shift, and 'H' is 72 with it. Other characters keep their own code and get no
    // shift, so a sign like @ must be built by hand.
    static QList<Event> typing(const QByteArray& text)
    {
        QList<Event> events;
        for (const char c : text) {
            const bool upper = c >= 'A' && c <= 'Z';
            const unsigned char flags = upper ? RemoteControlEvents::kShift : 0;
            const int key = upper ? c : (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            events.append({RemoteControlEvents::KeyDown, flags, 0, 0, key});
            events.append({RemoteControlEvents::KeyUp, flags, 0, 0, key});
        }
        return events;
    }

    FakeSession m_session;
    ProviderCommunicator m_presenter{m_session};
    ViewerPicture m_viewer;
};

TEST_F(RemoteControlTest, OnlyTheHolderTypesAndClicksIntoARealWindow)
{
    test::TestWindow window({.geometry = {100, 80, 300, 200}, .colour = 0x336699});
    const QPoint inside(200, 150);

    // Before anyone holds control, input goes nowhere.
    send(kHolder, QList<Event>{{RemoteControlEvents::MouseMove, 0, inside.x(), inside.y(), 0}} + typing("no"));
    // The answer to a pointer request shows that the presenter has handled everything before it.
    m_session.toControl(BareMessage::toBytes(control::REQ_MOUSE_INFO));
    std::optional<QByteArray> pointer;
    // Compares only the first byte, the message id, since the position behind it does not matter
    // here. An empty queue ends the loop and fails the assertion after it.
    do
        pointer = m_session.nextControl();
    while (pointer && pointer->at(0) != char(control::RESP_MOUSE_INFO));
    ASSERT_TRUE(pointer);
    m_presenter.startRemoteControl(kHolder);
    std::optional<QByteArray> grant;
    // The grant carries the holder's number after its id, so again just the id is compared before
    // the whole message is read.
    do
        grant = m_session.nextControl();
    while (grant && grant->at(0) != char(control::REQ_START_REMOTE_CONTROL));
    ASSERT_TRUE(grant);
    EXPECT_EQ(PartyMessage::read(ByteReader(QByteArrayView(*grant)))->partyId, kHolder);

    // Sent while another party is in control. Its message is not waited for; the exact text
    // expected below would show a stray letter.
    send(kOther, typing("x"));
    send(kHolder, QList<Event>{{RemoteControlEvents::MouseMove, 0, inside.x(), inside.y(), 0},
                               {RemoteControlEvents::LeftDown, 0, inside.x(), inside.y(), 0},
                               {RemoteControlEvents::LeftUp, 0, inside.x(), inside.y(), 0}} +
                      typing("Hi there"));
    ASSERT_TRUE(answered());
    // The answer says that the presenter has dealt with the events, not that the window has
    // received them, so the window is polled. The text is compared as a whole, which also rules
    // out "no" and "x".
    EXPECT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return window.text() == QStringLiteral("Hi there");
    })) << window.text().toStdString();
    ASSERT_FALSE(window.clicks().isEmpty());
    // The window reports clicks from its own corner: (200, 150) less (100, 80) is (100, 70).
    EXPECT_EQ(window.clicks().first().position, inside - QPoint(100, 80));

    // Control ends with a key held: it is released.
    send(kHolder, {{RemoteControlEvents::KeyDown, 0, 0, 0, 'Q'}});
    // No key-up was sent for Q, so the release seen below can only come from ending control.
    // Without shift the key arrives as a small q.
    ASSERT_TRUE(answered());
    m_presenter.stopRemoteControl();
    EXPECT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return !window.keys().isEmpty() && window.keys().last().keysym == XK_q && !window.keys().last().down;
    })) << window.keys().size()
        << " " << (window.keys().isEmpty() ? 0 : window.keys().last().keysym) << " "
        << (window.keys().isEmpty() ? false : window.keys().last().down);
    // Counted after the release has arrived; taken earlier, that release would look like input
    // that came too late.
    const int keys = static_cast<int>(window.keys().size());
    send(kHolder, typing("late"));
    // The stop went out; what the former holder sends now is dropped.
    std::optional<QByteArray> stop;
    // This notice has no party number behind its id, so the whole message can be compared.
    do
        stop = m_session.nextControl();
    while (stop && *stop != BareMessage::toBytes(control::REQ_STOP_REMOTE_CONTROL));
    ASSERT_TRUE(stop);
    EXPECT_FALSE(m_session.nextControl(300ms).has_value() &&
                 *m_session.nextControl(1ms) == BareMessage::toBytes(control::RESP_REMOTE_CONTROL_INFO_OK));
    window.processEvents();
    EXPECT_EQ(window.keys().size(), keys);
}

TEST_F(RemoteControlTest, NoClickLandsOnACoveredWindowOrOutsideTheScreen)
{
    test::TestWindow hidden({.geometry = {100, 80, 300, 200}, .colour = 0x336699, .title = QStringLiteral("Hidden")});
    m_presenter.curtain().setHidden(hidden.id(), true);
    // Waits for a picture made with the cover in place before any click is sent.
    m_session.toScreen(ScreenRequest{screen::REQ_SCREEN_UPDATES, 2}.toBytes());
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    m_presenter.startRemoteControl(kHolder);

    // (200, 150) is well inside the hidden window. The wheel is tried too, because scrolling would
    // also act on what lies below.
    send(kHolder, {{RemoteControlEvents::LeftDown, 0, 200, 150, 0},
                   {RemoteControlEvents::LeftUp, 0, 200, 150, 0},
                   {RemoteControlEvents::Wheel, 0, 200, 150, 1}});
    // Input that is held back is still answered, so an answer alone never proves that a click
    // landed.
    ASSERT_TRUE(answered());
    hidden.processEvents();
    EXPECT_TRUE(hidden.clicks().isEmpty());

    // Shown again, the same click arrives.
    m_presenter.curtain().setHidden(hidden.id(), false);
    m_session.toScreen(ScreenRequest{screen::REQ_SCREEN_UPDATES, 3}.toBytes());
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    send(kHolder, {{RemoteControlEvents::LeftDown, 0, 200, 150, 0}, {RemoteControlEvents::LeftUp, 0, 200, 150, 0}});
    ASSERT_TRUE(answered());
    // Press and release are recorded as separate entries, so one click makes two.
    EXPECT_TRUE(test::waitUntil([&] {
        hidden.processEvents();
        return hidden.clicks().size() >= 2;
    }));
    m_presenter.stopRemoteControl();
}

TEST_F(RemoteControlTest, InOneWindowSharingAClickReachesOnlyTheSharedWindow)
{
    // The viewer sees all of the shared window; on the presenter's screen another window lies over part of it.
    test::TestWindow shared({.geometry = {100, 80, 300, 200}, .colour = 0x336699, .title = QStringLiteral("Shared")});
    // Covers the shared window from x = 250 on. It is created second and so lies on top.
    test::TestWindow over({.geometry = {250, 80, 200, 200}, .colour = 0x993366, .title = QStringLiteral("Over")});
    // One object for the whole process, not a new one per test. The selection made here would last
    // into later tests, so it is taken back at the end.
    const auto monitor = session::view::WindowMonitor::Instance(true);
    monitor->setSelectedWId(static_cast<long>(shared.id()));
    m_presenter.setProducer(monitor);
    m_session.toScreen(ScreenRequest{screen::REQ_FULL_SCREEN, 2}.toBytes());
    ASSERT_TRUE(m_viewer.receiveStream(m_session));
    m_presenter.startRemoteControl(kHolder);

    // In the window's own coordinates: (200, 50) lies under the other window, (50, 50) is in sight.
    send(kHolder, {{RemoteControlEvents::LeftDown, 0, 200, 50, 0}, {RemoteControlEvents::LeftUp, 0, 200, 50, 0}});
    // On the screen the two places are (300, 130), under the other window, and (150, 130), left of
    // it. The covered one goes first, so a click that got through would be the first recorded.
    send(kHolder, {{RemoteControlEvents::LeftDown, 0, 50, 50, 0}, {RemoteControlEvents::LeftUp, 0, 50, 50, 0}});
    // Two messages were sent, so two answers are due; both must be in before the windows are
    // examined.
    ASSERT_TRUE(answered());
    ASSERT_TRUE(answered());
    EXPECT_TRUE(test::waitUntil([&] {
        shared.processEvents();
        return shared.clicks().size() >= 2;
    }));
    over.processEvents();
    EXPECT_TRUE(over.clicks().isEmpty());
    ASSERT_FALSE(shared.clicks().isEmpty());
    // The first click is the one in sight, so the covered click reached neither window.
    EXPECT_EQ(shared.clicks().first().position, QPoint(50, 50));
    m_presenter.stopRemoteControl();
    // The presenter lets go of the monitor before its selection is cleared, so it does not capture
    // with nothing selected.
    m_presenter.setProducer(nullptr);
    monitor->setSelectedWId(session::view::WindowMonitor::kNothing);
    // The process-wide capturer outlives the test: it closes its display connection now, while the display is
    // still there, rather than at the program's exit.
    EXPECT_TRUE(monitor->area().isEmpty());
}

TEST_F(RemoteControlTest, KeysTypeWhatTheViewerTypedOnAnotherLayout)
{
    // The viewer's keys are US key numbers; the presenter's desktop has a German layout, where Y and Z trade places.
    m_display.run(QStringLiteral("setxkbmap"), {QStringLiteral("de")});
    // Opened after the layout was switched, so it reads its keys with the German layout from the
    // start.
    test::TestWindow window({.geometry = {100, 80, 300, 200}, .colour = 0x336699});
    m_presenter.startRemoteControl(kHolder);
    QList<Event> events = typing("yz");
    // Shift+2 is @ on a US keyboard; on this layout that key gives a quote.
    events.append({RemoteControlEvents::KeyDown, RemoteControlEvents::kShift, 0, 0, '2'});
    events.append({RemoteControlEvents::KeyUp, RemoteControlEvents::kShift, 0, 0, '2'});
    send(kHolder, events);
    ASSERT_TRUE(answered());
    // The text must be what the viewer meant, not what the same key positions give here, which
    // would be "zy" and a quote.
    EXPECT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return window.text() == QStringLiteral("yz@");
    })) << window.text().toStdString();
    m_presenter.stopRemoteControl();
}

TEST_F(RemoteControlTest, TheHoldersStopNoticeEndsControl)
{
    m_presenter.startRemoteControl(kHolder);
    // The grant takes effect at once on this side, without a reply from the viewer. Checking it
    // first shows that the 0 below is a change.
    EXPECT_EQ(m_presenter.remoteControlHolder(), kHolder);
    m_session.toControl(PartyMessage{control::NOTIFY_REMOTE_CONTROL_STOPPED, kHolder}.toBytes());
    EXPECT_TRUE(test::waitUntil([&] { return m_presenter.remoteControlHolder() == 0; }));
}

/// Counts what would reach the desktop.
class CountingInjector : public platform::InputInjector {
public:
    // Kept apart from the injector, because the tested object takes ownership of that and the test
    // still needs the numbers.
    struct Counts {
        int moves = 0;
        int presses = 0;
        int releases = 0;
        int scrolls = 0;
        int releaseAlls = 0;
    };

    // Holds only a reference, so the counts must be declared before the object that owns the
    // injector.
    explicit CountingInjector(Counts& counts)
        : m_counts(counts)
    {
    }
    void movePointer(QPoint) override { ++m_counts.moves; }
    // Mouse buttons and keys share the two counters: a click and a typed key together make two
    // presses and two releases.
    void setButton(Button, bool down) override { ++(down ? m_counts.presses : m_counts.releases); }
    void scroll(int, int) override { ++m_counts.scrolls; }
    // Reports success for any key, so the caller has no reason to try it another way.
    bool setKey(platform::VirtualKey, bool down, Modifiers) override
    {
        ++(down ? m_counts.presses : m_counts.releases);
        return true;
    }
    void releaseAll() override { ++m_counts.releaseAlls; }

private:
    Counts& m_counts;
};

TEST(RemoteControlInput, InputOnItsWayWhenControlEndsPressesNothing)
{
    // The control thread read the holder before the stop hot key ended control on the GUI thread; its events
    // are replayed after everything was released, and must not press a key that then stays down.
    CountingInjector::Counts counts;
    session::communicator::remote::RemoteControlInputEvent input(std::make_unique<CountingInjector>(counts));
    // Lets each point through unchanged, so that only the question of who is in control can stop
    // an event.
    const auto anywhere = [](QPoint point, bool) { return std::optional<QPoint>(point); };
    const QList<Event> events{
        {RemoteControlEvents::MouseMove, 0, 5, 5, 0}, {RemoteControlEvents::LeftDown, 0, 5, 5, 0},
        {RemoteControlEvents::Wheel, 0, 5, 5, 1},     {RemoteControlEvents::KeyDown, 0, 0, 0, 'A'},
        {RemoteControlEvents::KeyUp, 0, 0, 0, 'A'},   {RemoteControlEvents::LeftUp, 0, 5, 5, 0}};

    input.grant(kHolder);
    // Control belongs to the other party here, so the full set of events must have no effect, the
    // move included.
    for (const Event& event : events)
        input.replay(event, anywhere, kOther);
    EXPECT_EQ(counts.presses + counts.moves + counts.scrolls, 0) << "only the holder";

    for (const Event& event : events)
        input.replay(event, anywhere, kHolder);
    // One press is the left button and one the A key.
    EXPECT_EQ(counts.presses, 2);
    EXPECT_EQ(counts.scrolls, 1);

    // Takes control away and releases everything once. The same events with the same party number
    // follow, as if they had been on their way.
    input.revoke();
    EXPECT_EQ(counts.releaseAlls, 1);
    // A copy, because the original goes on counting.
    const CountingInjector::Counts before = counts;
    for (const Event& event : events)
        input.replay(event, anywhere, kHolder);
    EXPECT_EQ(counts.presses, before.presses);
    EXPECT_EQ(counts.moves, before.moves);
    EXPECT_EQ(counts.scrolls, before.scrolls);
    // Two more releases, for the key and the button. They pass even without control, since letting
    // go cannot leave anything pressed.
    EXPECT_EQ(counts.releases, before.releases + 2) << "releases always go through";
}

TEST(RemoteControlInput, NothingIsDraggedOntoACoveredPlace)
{
    CountingInjector::Counts counts;
    session::communicator::remote::RemoteControlInputEvent input(std::make_unique<CountingInjector>(counts));
    // Right of x = 100 lies a hidden window: the pointer may pass over it, but not act on it.
    const auto curtain = [](QPoint point, bool acts) {
        // The flag says whether the event acts on the place or merely passes over it. With x =
        // 150, a plain move gets the point back and an acting event gets nothing, which forbids
        // it.
        return acts && point.x() >= 100 ? std::nullopt : std::optional<QPoint>(point);
    };
    input.grant(kHolder);
    input.replay({RemoteControlEvents::MouseMove, 0, 150, 5, 0}, curtain, kHolder);
    EXPECT_EQ(counts.moves, 1);
    // Pressed at x = 5, outside the hidden area, so it is allowed. From here until the release, a
    // move counts as acting.
    input.replay({RemoteControlEvents::LeftDown, 0, 5, 5, 0}, curtain, kHolder);
    // Noted after the press, as pressing may itself have moved the pointer.
    const int moves = counts.moves;
    input.replay({RemoteControlEvents::MouseMove, 0, 150, 5, 0}, curtain, kHolder);
    input.replay({RemoteControlEvents::LeftUp, 0, 150, 5, 0}, curtain, kHolder);
    EXPECT_EQ(counts.moves, moves) << "the drag stops where the hidden window begins";
    // The release at x = 150 is not moved there, yet it must not be dropped either, or the button
    // would stay down.
    EXPECT_EQ(counts.releases, 1) << "and the button comes up there";
    // With the button up, the same move only passes over again and goes through, so the drag state
    // was cleared by the release.
    input.replay({RemoteControlEvents::MouseMove, 0, 150, 5, 0}, curtain, kHolder);
    EXPECT_EQ(counts.moves, moves + 1);
}

} // namespace
} // namespace presentertest
