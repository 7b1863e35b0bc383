#pragma once

#include "platform/CaptureSupport.h"
#include "platform/CursorSource.h"
#include "platform/HotKeys.h"
#include "platform/WindowList.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/FrameFilter.h"
#include "session/presenter/RemoteControlInputEvent.h"
#include "session/presenter/ScreenStreamer.h"
#include "session/presenter/ViewerClickPointers.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

namespace session::communicator {

class ISessionCommunicator;
class IProviderEventListener;
namespace channel {
class PData;
}

/// The presenter's role in a session: it drains both receive queues of the session communicator, answers the
/// screen requests with the stream, replays the input of the viewer that holds remote control, tells viewers where
/// the pointer is and what it looks like, and shows their click pointers.
///
/// Two threads of its own take the CONTROL and the SCREEN messages; the stream has a third. Only one role may
/// consume the queues at a time: start a role only once the other one stopped. The object itself lives on the GUI
/// thread, which needs an event loop for the stop hot keys.
class ProviderCommunicator : public QObject {
    Q_OBJECT

public:
    /// Whether a start needs the screen to be capturable.
    enum class CaptureNeed {
        /// The side runs without capture too, and tells the presenter and the viewers why they see nothing.
        Optional,
        /// Where the screen cannot be captured nothing starts.
        Required,
    };

    explicit ProviderCommunicator(ISessionCommunicator& session, QObject* parent = nullptr);
    ~ProviderCommunicator() override;

    /// Not owned; may be null. Set it before starting.
    void setEventListener(IProviderEventListener* listener);

    /// What a start asks about capture; `platform::probeCapture` unless replaced. GUI thread, while stopped.
    void setCaptureProbe(platform::CaptureProbe probe);
    /// What the last start found: whether the screen can be captured here, and if not, why.
    const platform::CaptureSupport& captureSupport() const { return m_capture; }

    /// Starts draining the queues and streaming; whether the side runs. Starting counts as starting over, since a
    /// role attached by a presenter switch hears of no new channel. Where the screen cannot be captured, `need`
    /// decides: `Required` starts nothing, `Optional` runs and gives the viewers the reason rather than a picture.
    bool startCommunicator(CaptureNeed need = CaptureNeed::Optional);
    /// Stops the three threads, releasing whatever remote control left pressed; returns true.
    bool stopCommunicator(bool wait = true);
    bool isRunning() const { return m_running; }

    /// What is shared: a desktop or window producer, or null for nothing.
    void setProducer(std::shared_ptr<view::FrameProducer> producer) { m_streamer.setProducer(std::move(producer)); }

    /// Grants remote control to participant `id`, ending any earlier grant, and takes the stop hot keys.
    void startRemoteControl(int id);
    /// Ends remote control: every key and button it pressed is released.
    void stopRemoteControl();
    void denyRemoteControl(int viewerId);
    /// 0 while nobody holds remote control.
    int remoteControlHolder() const { return m_holder; }

    void setPaused(bool paused, const QString& text = {}) { m_streamer.setPaused(paused, text); }
    bool isPaused() const { return m_streamer.isPaused(); }
    void setUseBuildupScreen(bool on) { m_streamer.setBuildUp(on); }
    void setZoomPercent(int percent) { m_streamer.setZoomPercent(percent); }
    int zoomPercent() const { return m_streamer.zoomPercent(); }
    void setViewerClicksAllowed(bool allowed) { m_viewerClicksAllowed = allowed; }
    bool viewerClicksAllowed() const { return m_viewerClicksAllowed; }
    /// A viewer's name and pointer colour, for its click pointer.
    void onViewerNameChanged(int viewerId, const QString& name, std::uint32_t colour);
    void setOverlays(const QList<view::overlay::Image>& overlays);

    view::FrameFilter& frameFilter() { return m_filter; }
    view::curtain::CurtainManager& curtain() { return m_curtain; }
    view::ScreenStreamer& streamer() { return m_streamer; }

signals:
    /// The presenter took control back with a hot key (GUI thread) or the holder gave it up (control thread).
    void remoteControlStopped();

private:
    void controlLoop(std::stop_token stop);
    void screenLoop(std::stop_token stop);
    void onControl(const channel::PData& message);
    void onScreen(const channel::PData& message);
    void onModule(const channel::PData& message);
    void onRemoteControlInfo(const channel::PData& message);
    void endRemoteControl(bool tellServer);
    void sendControl(const QByteArray& message);
    void sendScreen(const QByteArray& message);
    /// Sends the pointer's place and shape when either changed; whether they did.
    bool trackPointer();
    /// In one-window sharing, whether the shared window is what lies on top at this root point: anywhere else a
    /// press would reach a window that is not shared. Control thread.
    bool reachesSharedWindow(QPoint root);
    void setHotKeys(bool on);

    ISessionCommunicator& m_session;
    platform::CaptureProbe m_probe;
    platform::CaptureSupport m_capture;
    std::atomic<IProviderEventListener*> m_listener = nullptr;
    view::curtain::CurtainManager m_curtain;
    view::FrameFilter m_filter;
    view::ScreenStreamer m_streamer;
    view::cursor::ViewerClickPointers m_clickPointers;
    std::unique_ptr<remote::RemoteControlInputEvent> m_input;
    std::unique_ptr<platform::CursorSource> m_cursor;
    /// The control thread's own, for `reachesSharedWindow`.
    std::unique_ptr<platform::WindowList> m_windowsUnderPresses;
    QPointer<platform::HotKeys> m_hotKeys;
    std::atomic<int> m_holder = 0;
    std::atomic<bool> m_viewerClicksAllowed = true;
    std::atomic<bool> m_running = false;
    /// Control thread's own: whether viewers asked where the pointer is, and what they were told last.
    bool m_pointerWanted = false;
    QPoint m_lastPointer{-1, -1};
    std::uint32_t m_lastShape = 0;
    /// Control thread's own: where viewers were last told the pointer is (kept when a viewer asks anew), and, while
    /// the picture is paused, that place as the pause found it. They are told it until the pause ends, however the
    /// pointer moves meanwhile.
    std::optional<QPoint> m_toldPointer;
    std::optional<QPoint> m_heldPointer;
    std::chrono::steady_clock::time_point m_nextPointerCheck;
    std::chrono::steady_clock::time_point m_pointerMoved;
    std::jthread m_controlThread;
    std::jthread m_screenThread;
};

} // namespace session::communicator
