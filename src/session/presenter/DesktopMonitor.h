#pragma once

#include "platform/Platform.h"
#include "session/presenter/FrameProducer.h"

#include <QList>

#include <memory>
#include <mutex>
#include <vector>

namespace session::view {

/// The desktop as the presenter shares it: the monitors chosen for capture, read through shared memory, with the
/// display's damage reports telling which parts changed. Several chosen monitors make one frame of the rectangle
/// that holds them all.
class DesktopMonitor : public FrameProducer {
public:
    /// Which monitors are captured. Guarded by its own mutex: the settings panels read it on the GUI thread while
    /// the screen thread captures.
    class CaptureStruct {
    public:
        int count() const;
        /// False for an index out of range.
        bool isEnabled(int index) const;
        void setEnabled(int index, bool on);
        void toggle(int index);
        /// Takes the monitors of the display; a new monitor is enabled, a known one keeps its flag.
        void update(const QList<platform::Monitor>& monitors);
        /// The rectangle of the enabled monitors; all of them when none is enabled.
        QRect area() const;
        /// The index when exactly one monitor is enabled, else -1.
        int singleEnabled() const;

    private:
        mutable std::mutex m_mutex;
        QList<platform::Monitor> m_monitors;
        std::vector<bool> m_enabled;
    };

    /// Throws `platform::PlatformException` when the display cannot be captured.
    DesktopMonitor();
    ~DesktopMonitor() override;

    /// The process-wide desktop capturer, made when `create` is true and none exists yet; null otherwise or when
    /// the display cannot be captured.
    static std::shared_ptr<DesktopMonitor> Instance(bool create);

    Capture capture(VideoFrame& frame, QList<QRect>& changed) override;
    QRect area() override;
    void waitForChange(std::chrono::milliseconds limit) override;
    void wake() override;

    CaptureStruct& captureStruct() { return m_monitors; }
    /// Flips the capture flag of monitor `number` (counted from 1).
    void onCapturingChanged(int number) { m_monitors.toggle(number - 1); }
    int determineCaptureIndex() const { return m_monitors.singleEnabled(); }
    /// Takes the process-wide capturer's monitor choice, so that a preview shows the monitors viewers get.
    void followSharedMonitorChoice();
    /// Whether the desktop, rather than one window, is being shared.
    bool isCapturing() const { return m_capturing; }
    void setCapturing(bool on) { m_capturing = on; }
    /// Capture runs at one pixel per point here.
    bool isUsingRetina() const { return false; }

private:
    std::unique_ptr<platform::ScreenCapture> m_capture;
    std::unique_ptr<platform::MonitorList> m_monitorList;
    CaptureStruct m_monitors;
    QRect m_lastArea;
    bool m_capturing = true;
};

} // namespace session::view
