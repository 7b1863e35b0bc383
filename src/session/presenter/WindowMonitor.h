#pragma once

#include "platform/Platform.h"
#include "session/presenter/FrameProducer.h"

#include <QRect>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace session::view {

/// One window as the presenter shares it: its own content, also where other windows cover it.
///
/// The selected window is set on the GUI thread and read by the screen thread, under the monitor's mutex. Any thread
/// may capture, ask for the area, or wait: the window's capture is used by one of them at a time, and one that waits
/// for damage lets go of it when another asks for it. A shared window that closes makes the selection "nothing" (-1),
/// never the whole screen; so does one whose title the session's rules no longer let through, from the first capture
/// after the display took the new title.
class WindowMonitor : public FrameProducer {
public:
    static constexpr long kNothing = -1;
    static constexpr long kDesktop = 0;
    /// Whether a window with this title may be shared.
    using TitleCheck = std::function<bool(const QString& title)>;

    WindowMonitor() = default;
    ~WindowMonitor() override;

    /// The process-wide window capturer, made when `create` is true and none exists yet.
    static std::shared_ptr<WindowMonitor> Instance(bool create);

    /// -1 nothing, 0 the desktop (which this monitor does not capture), else the window to share.
    void setSelectedWId(long window);
    long selectedWId() const;
    /// Whether one window is shared.
    bool isCapturing() const;
    /// The window's content area in root coordinates; empty for a window that is not there.
    static QRect getWindowGeometry(long window);
    /// The window has one monitor's worth of pixels at most; this capturer does not choose monitors.
    int determineCaptureIndex() const { return -1; }
    void onCapturingChanged(int) {}
    /// Asked with the shared window's title after every capture, on the capturing thread; the title is the one the
    /// display reported last, so asking costs no round trip while it stays. Empty lets every title through. Once
    /// this returns, a check that was replaced is not running and is not asked again.
    void setTitleCheck(TitleCheck check);

    Capture capture(VideoFrame& frame, QList<QRect>& changed) override;
    QRect area() override;
    void waitForChange(std::chrono::milliseconds limit) override;
    void wake() override;
    /// The window's own picture, read whatever covers it on the screen.
    bool showsWindowsAbove() const override { return false; }

private:
    /// The right to use the capture, taken from a thread that waits for damage by waking it.
    std::unique_lock<std::timed_mutex> use();
    /// The capture of the selected window, opened when the selection changed. Only with the use of it held.
    platform::WindowCapture* current();
    void replaceCapture(std::unique_ptr<platform::WindowCapture> capture);
    /// Whether the window may still be shared under its title; when not, nothing is shared from now on.
    bool mayShare(platform::WindowCapture& capture, long selected);

    /// Held while the capture is opened, replaced, or used, and while the last size is read or written.
    std::timed_mutex m_useMutex;
    /// Guards the selection, the wake flag, and the capture pointer against `wake()`; the capture is replaced only
    /// with the use of it held.
    mutable std::mutex m_mutex;
    long m_selected = kNothing;
    std::unique_ptr<platform::WindowCapture> m_capture;
    std::condition_variable m_changed;
    bool m_woken = false;
    /// Guarded by its own mutex, held while it runs, so that its owner can take it back safely.
    std::mutex m_checkMutex;
    TitleCheck m_titleCheck;
    QSize m_lastSize;
};

} // namespace session::view
