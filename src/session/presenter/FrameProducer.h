#pragma once

#include "session/codec/VideoFrame.h"

#include <QList>
#include <QRect>
#include <QString>

#include <chrono>

namespace session::view {

/// What the presenter shares, as frames: the chosen monitors of the desktop, or one window.
///
/// A producer belongs to the presenter's screen thread; only `wake()` may be called from any thread.
class FrameProducer {
public:
    enum class Capture {
        /// The frame holds the shared area.
        Captured,
        /// Nothing is shared at the moment (no window chosen, the window closed or is not shown).
        NothingShared,
        /// The display cannot be read; `failureReason()` says why.
        Failed,
    };

    FrameProducer() = default;
    FrameProducer(const FrameProducer&) = delete;
    FrameProducer& operator=(const FrameProducer&) = delete;
    virtual ~FrameProducer() = default;

    /// Brings `frame` up to date with the shared area and adds to `changed` the rectangles, in frame coordinates,
    /// that differ from the last call. The frame's size follows the area; when it changes, or on the first call,
    /// `changed` is the whole frame. Pixels are 0x00RRGGBB.
    virtual Capture capture(VideoFrame& frame, QList<QRect>& changed) = 0;
    /// The shared area in root coordinates; empty while nothing is shared.
    virtual QRect area() = 0;
    /// Blocks until the area may have changed, `wake()` is called, or the limit passes.
    virtual void waitForChange(std::chrono::milliseconds limit) = 0;
    /// Ends the current or next `waitForChange`. Any thread.
    virtual void wake() = 0;
    virtual QString failureReason() const { return {}; }
    /// Whether the frames show whatever lies on the screen over the area, hidden windows included: the screen's
    /// picture does, one window's own picture does not.
    virtual bool showsWindowsAbove() const { return true; }
};

} // namespace session::view
