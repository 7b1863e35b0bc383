#pragma once

#include "platform/PixelTarget.h"

#include <QList>
#include <QRect>

#include <chrono>

namespace platform {

/// Pixels on the display, and which of them changed since they were last asked for.
///
/// Each source holds a display connection of its own. It belongs to one thread at a time; only `wake()` may be called
/// from any thread.
class CaptureSource {
public:
    enum class WaitResult { Damaged, Woken, TimedOut };

    CaptureSource() = default;
    CaptureSource(const CaptureSource&) = delete;
    CaptureSource& operator=(const CaptureSource&) = delete;
    virtual ~CaptureSource() = default;

    /// The rectangle that `grab` reads from, in the source's own coordinates.
    virtual QRect bounds() = 0;
    /// Copies the part of `area` that lies inside `bounds()` into `target`, whose top-left word stands for the top-left
    /// corner of `area`; what lies outside the bounds or the target is left alone. The words come out as 0x00RRGGBB:
    /// the display's top byte is cleared, so black stays 0. False when the pixels cannot be read at the moment.
    virtual bool grab(const QRect& area, const PixelTarget& target) = 0;

    /// The areas that changed since the last call, inside `bounds()`. A new source, and one whose bounds changed,
    /// reports all of its bounds once. While nothing changes the answer is empty and costs no round trip.
    virtual QList<QRect> takeDamage() = 0;
    /// Blocks until there is damage to take, `wake()` is called, or the limit passes. A `wake()` that comes while
    /// nobody waits ends the next wait at once.
    virtual WaitResult waitForDamage(std::chrono::milliseconds limit) = 0;
    /// Ends the current or the next `waitForDamage`. Any thread.
    virtual void wake() = 0;
};

} // namespace platform
