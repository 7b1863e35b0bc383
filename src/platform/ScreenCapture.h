#pragma once

#include "platform/CaptureSource.h"

namespace platform {

/// The whole screen: all monitors, in root coordinates, with (0, 0) at the top-left corner of the desktop. What the
/// user sees, windows, pointer excluded.
class ScreenCapture : public CaptureSource {
public:
    /// Whether grabs reach the process through shared memory rather than the display connection.
    virtual bool usesSharedMemory() const = 0;
};

} // namespace platform
