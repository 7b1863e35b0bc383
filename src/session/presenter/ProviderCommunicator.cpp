/*
 * Runs the presenter's end of a session on two threads that drain the control and screen queues
 * and act on a message's first byte. Screen requests go to the streamer, which also supplies the
 * screen size and shared area that pointer places and clicks are scaled by. Remote input is
 * replayed only while its sender matches `m_holder`, which the control thread and the thread that
 * grants control can both change. A start prepares the input, cursor and hot key objects before
 * the threads that use them; a stop joins those threads before it ends remote control.
 */
#include "session/presenter/ProviderCommunicator.h"

#include "base/Log.h"
#include "base/PeerInput.h"
#include "platform/Platform.h"
#include "session/communicator/ISessionCommunicator.h"
#include "session/presenter/IProviderEventListener.h"
#include "session/presenter/WindowMonitor.h"
#include "session/wire/BareMessage.h"
#include "session/wire/CursorShape.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/MouseInfo.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ScreenRequest.h"
#include "session/wire/ViewerClick.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <utility>

namespace session::communicator {

namespace {

namespace control = channel::control;
namespace screen = channel::screen;
namespace modules = channel::modules;
using channel::BareMessage;
using channel::PData;

constexpr std::chrono::milliseconds kPointerInterval{30};
/// A pointer that has not moved for `kPointerRestAfter` is looked at less often, until it moves again.
constexpr std::chrono::milliseconds kPointerRestAfter{2000};
constexpr std::chrono::milliseconds kPointerRestInterval{100};
/// How long a channel thread with nothing to do sleeps before it looks again; a stop request wakes it at once.
constexpr std::chrono::milliseconds kIdleWait{1000};

// Turns a PlatformException into a warning and a null result, so a missing injector, cursor source
// or hot key service costs that feature and not the whole start. Other exceptions pass through.
template <typename Open>
auto openOrNull(Open open, const char* what) -> decltype(open())
{
    try {
        return open();
    } catch (const platform::PlatformException& e) {
        logWarning("ProviderCommunicator: no %1: %2", what, e.getReason());
        return nullptr;
    }
}

} // namespace

// The filter and the click pointers are given `m_curtain`, and the streamer `m_filter`. Members
// are built in the order the class declares them, whatever this list says, so that order must
// stay.
ProviderCommunicator::ProviderCommunicator(ISessionCommunicator& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_probe(platform::probeCapture)
    , m_filter(&m_curtain)
    , m_streamer(session, m_filter)
    , m_clickPointers(m_curtain)
{
}

ProviderCommunicator::~ProviderCommunicator()
{
    // The threads work on this object's members and on the session communicator, so both must
    // still be alive until the join in here is done.
    stopCommunicator(true);
}

void ProviderCommunicator::setEventListener(IProviderEventListener* listener)
{
    // Atomic, and its users copy it once before testing it, so a change on another thread cannot
    // turn a tested pointer into null.
    m_listener = listener;
    m_streamer.setListener(listener);
    m_clickPointers.setListener(listener);
}

void ProviderCommunicator::setCaptureProbe(platform::CaptureProbe probe)
{
    // An empty function brings the default back, so a start can call `m_probe` unchecked.
    m_probe = probe ? std::move(probe) : platform::CaptureProbe(platform::probeCapture);
}

bool ProviderCommunicator::startCommunicator(CaptureNeed need)
{
    // A second start does not probe again, whatever `need` says.
    if (m_running)
        return true;
    // Stored even if the start then fails, so `captureSupport` can give the reason.
    m_capture = m_probe();
    if (!m_capture.isAvailable() && need == CaptureNeed::Required) {
        logWarning("ProviderCommunicator: the screen cannot be shared, so the presenter's side does not start: %1",
                   m_capture.description());
        return false;
    }
    // Opened once and kept over a stop. What failed to open stays null and is tried again at the
    // next start.
    if (m_input == nullptr) {
        if (auto injector = openOrNull([] { return platform::openInputInjector(); }, "input injector"))
            m_input = std::make_unique<remote::RemoteControlInputEvent>(std::move(injector));
        // Control may have been granted while there was no injector; `startRemoteControl` then
        // recorded just the holder, and the grant is made up for here.
        if (m_input != nullptr && m_holder != 0)
            m_input->grant(m_holder);
    }
    if (m_cursor == nullptr)
        m_cursor = openOrNull([] { return platform::openCursorSource(); }, "cursor source");
    if (m_hotKeys == nullptr) {
        if (std::unique_ptr<platform::HotKeys> hotKeys =
                openOrNull([] { return platform::openHotKeys(); }, "hot keys")) {
            // The QObject parent owns the hot keys from here on; `m_hotKeys` only watches them.
            m_hotKeys = hotKeys.release();
            m_hotKeys->setParent(this);
            connect(m_hotKeys, &platform::HotKeys::pressed, this, [this] {
                // With nobody in control a press is ignored, so neither server nor listener hears
                // of a stop that did not happen.
                if (m_holder == 0)
                    return;
                endRemoteControl(true);
                if (IProviderEventListener* listener = m_listener)
                    listener->onRemoteControlStopped();
                emit remoteControlStopped();
            });
        }
    }
    // Where nothing can be captured (no display, a Wayland desktop) the presenter hears why, and viewers get the
    // reason rather than a picture.
    m_streamer.setCaptureUnavailable(m_capture.isAvailable() ? QString() : m_capture.description());
    if (!m_capture.isAvailable()) {
        logWarning("ProviderCommunicator: the screen cannot be shared: %1", m_capture.description());
        if (IProviderEventListener* listener = m_listener)
            listener->onCaptureUnavailable(m_capture.description());
    }
    m_running = true;
    // The control thread does not run yet, so its own fields can be reset without a lock.
    // `m_lastPointer` needs no reset: no place is sent before REQ_MOUSE_INFO, which clears it.
    m_pointerWanted = false;
    m_toldPointer.reset();
    m_heldPointer.reset();
    m_streamer.startOver();
    m_streamer.start();
    m_controlThread = std::jthread([this](std::stop_token stop) { controlLoop(stop); });
    m_screenThread = std::jthread([this](std::stop_token stop) { screenLoop(stop); });
    // Whoever waits for this presenter's screen starts over with it.
    sendScreen(BareMessage::toBytes(screen::NOTIFY_PRESENTER_SCREEN_READY));
    sendControl(BareMessage::toBytes(control::NOTIFY_PRESENTER_MOUSE_READY));
    return true;
}

bool ProviderCommunicator::stopCommunicator(bool wait)
{
    // The threads are joined whatever `wait` says.
    Q_UNUSED(wait);
    if (!m_running)
        return true;
    // Both stops are requested before either join, so the threads wind down side by side.
    // Assigning an empty jthread joins the old one, hence this must not be called on either
    // thread, for instance from a listener callback that `onControl` makes.
    m_controlThread.request_stop();
    m_screenThread.request_stop();
    m_streamer.stop();
    m_controlThread = {};
    m_screenThread = {};
    m_clickPointers.clear();
    // With the control thread gone, no message can end control at the same time. The server gets
    // no stop request on this path.
    if (m_holder != 0)
        endRemoteControl(false);
    m_running = false;
    return true;
}

void ProviderCommunicator::controlLoop(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        // Sleeps until a message comes, the pointer is due or the thread must end. Every message is taken,
        // whatever it is, so the queue never grows.
        auto limit = kIdleWait;
        if (m_pointerWanted) {
            // Rounded up, because 0.3 ms cut down to 0 would make the loop spin until the check is
            // due. An overdue check gives a negative value, which the clamp turns into 0.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(m_nextPointerCheck - std::chrono::steady_clock::now());
            limit = std::clamp(left, std::chrono::milliseconds(0), kPointerRestInterval);
        }
        QSharedPointer<PData> message;
        // What a viewer's message makes the handling throw drops that message; the thread goes on.
        if (m_session.awaitControl(message, limit, stop) && message != nullptr && !message->isEmpty())
            handlePeerInput("ProviderCommunicator::controlLoop", QStringLiteral("the CONTROL channel"),
                            [&] { onControl(*message); });
        // The pointer's place costs a round trip to the display: looked at some 30 times a second while it moves,
        // 10 times once it rests.
        const auto now = std::chrono::steady_clock::now();
        // Tested after each wait, message or not, so a steady run of messages cannot hold the
        // pointer back.
        if (m_pointerWanted && now >= m_nextPointerCheck) {
            if (trackPointer())
                m_pointerMoved = now;
            // For a pointer last moved at 0 ms, checks follow every 30 ms until the first one at
            // or after 2000 ms, then every 100 ms. A new shape counts as movement, since
            // `trackPointer` reports either.
            m_nextPointerCheck =
                now + (now - m_pointerMoved >= kPointerRestAfter ? kPointerRestInterval : kPointerInterval);
        }
    }
}

void ProviderCommunicator::screenLoop(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        QSharedPointer<PData> message;
        // The empty test is a precondition: `onScreen`, like `onControl`, reads byte 0 without a
        // check of its own.
        if (m_session.awaitScreen(message, kIdleWait, stop) && message != nullptr && !message->isEmpty())
            handlePeerInput("ProviderCommunicator::screenLoop", QStringLiteral("the SCREEN channel"),
                            [&] { onScreen(*message); });
    }
}

void ProviderCommunicator::onScreen(const PData& message)
{
    const unsigned char command = message.data()[0];
    if (command == modules::kChannelAttached || command == modules::CHANNEL_RECONNECTED) {
        // A new connection: what was sent before may be lost, and the encoder believes it was seen.
        m_streamer.startOver();
        sendScreen(BareMessage::toBytes(screen::NOTIFY_PRESENTER_SCREEN_READY));
        return;
    }
    if (const auto request = channel::ScreenRequest::read(message.reader()))
        m_streamer.request(request->command == screen::REQ_FULL_SCREEN, request->sequence);
}

void ProviderCommunicator::onControl(const PData& message)
{
    const unsigned char command = message.data()[0];
    switch (command) {
    case modules::kChannelAttached:
    case modules::CHANNEL_RECONNECTED:
        // Forgets what the old connection was told, so that a pointer at rest is sent again.
        m_lastPointer = {-1, -1};
        m_lastShape = 0;
        sendControl(BareMessage::toBytes(control::NOTIFY_PRESENTER_MOUSE_READY));
        break;
    case control::REQ_MOUSE_INFO:
        m_pointerWanted = true;
        // Makes the call below send even if nothing moved. `m_toldPointer` stays, so during a
        // pause the answer is the held place and not the live one.
        m_lastPointer = {-1, -1};
        trackPointer();
        break;
    case control::REQ_REMOTE_CONTROL_INFO:
        onRemoteControlInfo(message);
        break;
    case control::REQ_ASK_REMOTE_CONTROL:
        // Nothing is granted here: the listener is told, and control begins only with
        // `startRemoteControl`.
        if (const auto ask = channel::PartyMessage::read(message.reader())) {
            if (IProviderEventListener* listener = m_listener)
                listener->onRequestRemoteControl(ask->partyId);
        }
        break;
    case control::NOTIFY_REMOTE_CONTROL_STOPPED:
        // The stop came over the session, so no stop request goes back. A notice after control has
        // ended is ignored.
        if (m_holder != 0) {
            endRemoteControl(false);
            if (IProviderEventListener* listener = m_listener)
                listener->onRemoteControlStopped();
            emit remoteControlStopped();
        }
        break;
    case control::NOTIFY_VIEWER_CLICK:
        if (const auto click = channel::ViewerClick::read(message.reader()); click && m_viewerClicksAllowed) {
            const QSize screen = m_streamer.screenSize();
            const QRect area = m_streamer.sharedArea();
            // The screen size is a divisor below and must not be empty. With a screen 1280 wide
            // and an area 1920 wide, a click at x 640 lands at 640 * 1920 / 1280 = 960 within the
            // area.
            if (!screen.isEmpty() && !area.isEmpty()) {
                // The filter draws on the captured frame, before any zoom.
                const QPoint at(click->x * area.width() / screen.width(), click->y * area.height() / screen.height());
                m_filter.onViewerClick(click->partyId, at);
                // The filter gets the point relative to the area, the click pointers with the
                // area's corner added: for an area starting at x 200, 960 becomes 1160.
                m_clickPointers.show(click->partyId, area.topLeft() + at);
                m_streamer.wake();
            }
        }
        break;
    case control::REQ_FLUSH:
        m_session.flush();
        m_streamer.startOver();
        sendScreen(BareMessage::toBytes(screen::RESP_SCREEN_FLUSH));
        sendControl(BareMessage::toBytes(control::RESP_FLUSH));
        break;
    case control::CMD_MODULE_MESSAGE:
        onModule(message);
        break;
    default:
        break;
    }
}

void ProviderCommunicator::onModule(const PData& message)
{
    const auto module = channel::ModuleMessage::read(message.reader());
    if (!module || module->id != modules::REQ_MOUSE_CURSOR || m_cursor == nullptr)
        return;
    const auto wanted = channel::CursorShape::readRequest(ByteReader(module->payload));
    if (!wanted)
        return;
    const platform::CursorImage image = m_cursor->image();
    // Empty sizes must not pass: the clamps below would get an upper bound of -1, under their
    // lower bound of 0, which std::clamp does not allow.
    if (image.size.isEmpty() || image.size.width() > channel::CursorShape::kMaxSide ||
        image.size.height() > channel::CursorShape::kMaxSide)
        return;
    channel::CursorShape shape;
    // The shape shown now, under its own id; a viewer that asked for an older one asks again on the next notice.
    shape.cursorId = image.serial;
    shape.width = image.size.width();
    shape.height = image.size.height();
    // Keeps the hot spot inside the picture: at a width of 32, an x of 32 becomes 31.
    shape.hotX = std::clamp(image.hotSpot.x(), 0, shape.width - 1);
    shape.hotY = std::clamp(image.hotSpot.y(), 0, shape.height - 1);
    shape.pixels = QList<std::uint32_t>(image.pixels.begin(), image.pixels.end());
    const QByteArray payload = shape.toBytes();
    m_session.sendModuleMessage(modules::RESP_MOUSE_CURSOR, module->sender,
                                reinterpret_cast<const unsigned char*>(payload.constData()),
                                static_cast<int>(payload.size()), m_session.getPartyId());
}

bool ProviderCommunicator::trackPointer()
{
    if (m_cursor == nullptr)
        return false;
    const QSize screen = m_streamer.screenSize();
    const QRect area = m_streamer.sharedArea();
    // The area is a divisor below. Nothing has been recorded yet, so a later check still finds the
    // pointer unsent.
    if (screen.isEmpty() || area.isEmpty())
        return false;
    const std::uint32_t shape = m_cursor->shapeSerial();
    // The reverse of the click mapping in `onControl`: root x 1160 over an area starting at 200 is
    // 960 inside it, told as 960 * 1280 / 1920 = 640. A pointer outside the area gives values
    // below 0 or past the screen size, which are sent as they are.
    const auto live = [&] {
        const QPoint local = m_cursor->position() - area.topLeft();
        return QPoint(local.x() * screen.width() / area.width(), local.y() * screen.height() / area.height());
    };
    QPoint at;
    if (m_streamer.isPaused()) {
        // Taken at the first look during a pause. The place told last is preferred, as viewers
        // already show it; the live one serves only if none was told since the start.
        if (!m_heldPointer)
            m_heldPointer = m_toldPointer ? *m_toldPointer : live();
        at = *m_heldPointer;
    } else {
        m_heldPointer.reset();
        at = live();
    }
    // The shape is compared too, so a new shape goes out during a pause although the place is
    // held.
    if (at == m_lastPointer && shape == m_lastShape)
        return false;
    m_lastPointer = at;
    m_toldPointer = at;
    m_lastShape = shape;
    sendControl(channel::MouseInfo{at.x(), at.y(), shape}.toBytes());
    return true;
}

void ProviderCommunicator::onRemoteControlInfo(const PData& message)
{
    const auto events = channel::RemoteControlEvents::read(message.reader());
    // Copied once, since another thread may change the holder meanwhile: the events are replayed
    // under the id that was checked, not under a newer holder's.
    const int holder = m_holder;
    // Only the holder's input, and only while the presenter shares something and is not paused.
    if (!events || holder == 0 || events->partyId != holder || m_input == nullptr) {
        return;
    }
    // Gives the root point for a viewer's point, or nothing to refuse it. Without `press` a mapped
    // point is enough; a press must also miss the curtain, reach the shared window and get past
    // the listener, which is asked last.
    const auto mapping = [this](QPoint viewerPoint, bool press) -> std::optional<QPoint> {
        if (m_streamer.isPaused())
            return std::nullopt;
        const std::optional<QPoint> root = m_streamer.toRoot(viewerPoint);
        if (!root || !press)
            return root;
        if (m_curtain.hitTest(root->x(), root->y()) || !reachesSharedWindow(*root))
            return std::nullopt;
        if (IProviderEventListener* listener = m_listener;
            listener && listener->onFilterRemoteControlClicks(root->x(), root->y()))
            return std::nullopt;
        return root;
    };
    for (const channel::RemoteControlEvents::Event& event : events->events) {
        // Looked at for each event, so a pause takes effect in the middle of a message. Events
        // other than keys are left to `mapping`, which refuses points while paused.
        if (event.isKey() && m_streamer.isPaused())
            continue;
        m_input->replay(event, mapping, holder);
    }
    // Sent even if the events were refused one by one; a message turned away at the top gets no
    // answer.
    sendControl(BareMessage::toBytes(control::RESP_REMOTE_CONTROL_INFO_OK));
}

bool ProviderCommunicator::reachesSharedWindow(QPoint root)
{
    const auto monitor = std::dynamic_pointer_cast<view::WindowMonitor>(m_streamer.producer());
    if (monitor == nullptr)
        return true;
    const long shared = monitor->selectedWId();
    if (shared == view::WindowMonitor::kDesktop)
        return true;
    if (shared == view::WindowMonitor::kNothing)
        return false;
    try {
        // Opened at the first press that needs it and kept, until a failed read drops it so that
        // the next press opens a new one.
        if (m_windowsUnderPresses == nullptr)
            m_windowsUnderPresses = platform::openWindowList();
        const QList<platform::WindowInfo> windows = m_windowsUnderPresses->windows();
        // Top first; our own click pointers and overlays let input through to what they show.
        for (qsizetype index = windows.size() - 1; index >= 0; --index) {
            const platform::WindowInfo& window = windows[index];
            if (!window.viewable || window.minimised || !window.frameGeometry.contains(root) ||
                m_curtain.isIgnored(window.id))
                continue;
            // The topmost window that passes the tests decides. If another window covers the
            // shared one at this point, the press is refused.
            return window.id == static_cast<WId>(shared);
        }
    } catch (const platform::PlatformException& e) {
        // Nothing tells what the press would reach: it is refused.
        logWarning("ProviderCommunicator: the window list cannot be read: %1", e.getReason());
        m_windowsUnderPresses.reset();
    }
    // Reached when no listed window lies under the point, or when the list could not be read.
    return false;
}

void ProviderCommunicator::startRemoteControl(int id)
{
    // 0 stands for nobody, so it cannot be a holder's id.
    if (id <= 0)
        return;
    // Holds for a repeated grant to the same id too: the old grant is revoked and a stop request
    // is sent before the new start.
    if (m_holder != 0)
        endRemoteControl(true);
    m_holder = id;
    if (m_input != nullptr)
        m_input->grant(id);
    sendControl(channel::PartyMessage{control::REQ_START_REMOTE_CONTROL, id}.toBytes());
    setHotKeys(true);
}

void ProviderCommunicator::stopRemoteControl()
{
    if (m_holder != 0)
        endRemoteControl(true);
}

void ProviderCommunicator::endRemoteControl(bool tellServer)
{
    // Cleared first, because `onRemoteControlInfo` compares against it: a message handled from now
    // on is dropped before any replay.
    m_holder = 0;
    // Input of the holder still on its way can press nothing from here on.
    if (m_input != nullptr)
        m_input->revoke();
    if (tellServer)
        sendControl(BareMessage::toBytes(control::REQ_STOP_REMOTE_CONTROL));
    setHotKeys(false);
}

void ProviderCommunicator::denyRemoteControl(int viewerId)
{
    sendControl(channel::PartyMessage{control::RESP_REMOTE_CONTROL_DENIED, viewerId}.toBytes());
}

void ProviderCommunicator::onViewerNameChanged(int viewerId, const QString& name, std::uint32_t colour)
{
    m_filter.onViewerNameChanged(viewerId, name, colour);
    m_clickPointers.setName(viewerId, name, colour);
    m_streamer.wake();
}

void ProviderCommunicator::setOverlays(const QList<view::overlay::Image>& overlays)
{
    m_filter.setOverlays(overlays);
    m_streamer.wake();
}

void ProviderCommunicator::setHotKeys(bool on)
{
    // On the control thread, as when the holder gives control up, the call below is queued for the
    // owning thread; on that thread it runs at once.
    if (m_hotKeys == nullptr)
        return;
    // The hot keys belong to the thread that made them.
    QMetaObject::invokeMethod(
        m_hotKeys,
        [hotKeys = m_hotKeys, on] {
            // The QPointer was copied into the call, so one that runs after the hot keys are gone
            // finds null. A failure to turn them on is only logged, and remote control goes on
            // without them.
            if (hotKeys != nullptr && !hotKeys->setEnabled(on) && on)
                logWarning("ProviderCommunicator: another program holds the stop hot keys");
        },
        Qt::AutoConnection);
}

// Called on the control thread and on the thread that grants or ends control, so the session's
// `sendControl` has to take calls from both.
void ProviderCommunicator::sendControl(const QByteArray& message)
{
    m_session.sendControl(reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<int>(message.size()));
}

void ProviderCommunicator::sendScreen(const QByteArray& message)
{
    m_session.sendScreen(reinterpret_cast<const unsigned char*>(message.constData()), static_cast<int>(message.size()));
}

} // namespace session::communicator
