#pragma once

#include "platform/Platform.h"
#include "session/presenter/FrameProducer.h"

#include <QRect>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace session::view {

/// One window as the presenter shares it: its own content, also where other windows cover it.
///
/// The selected window is set on the GUI thread and read by the screen thread, under the monitor's mutex. A shared
/// window that closes makes the selection "nothing" (-1), never the whole screen.
class WindowMonitor : public FrameProducer {
public:
    static constexpr long kNothing = -1;
    static constexpr long kDesktop = 0;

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

    Capture capture(VideoFrame& frame, QList<QRect>& changed) override;
    QRect area() override;
    void waitForChange(std::chrono::milliseconds limit) override;
    void wake() override;
    /// The window's own picture, read whatever covers it on the screen.
    bool showsWindowsAbove() const override { return false; }

private:
    /// The capture of the selected window, opened on the screen thread when the selection changed.
    platform::WindowCapture* current();
    void replaceCapture(std::unique_ptr<platform::WindowCapture> capture);

    /// Guards the selection, the wake flag, and the capture pointer against `wake()`; the screen thread alone
    /// replaces the capture.
    mutable std::mutex m_mutex;
    long m_selected = kNothing;
    std::unique_ptr<platform::WindowCapture> m_capture;
    std::condition_variable m_changed;
    bool m_woken = false;
    QSize m_lastSize;
};

} // namespace session::view
