#pragma once

#include <QString>

#include <functional>

namespace platform {

/// Whether this session can show its screen to others, and if not, why.
struct CaptureSupport {
    enum class Status {
        Available,
        /// No X display is named (DISPLAY is empty).
        NoDisplay,
        /// The display named in DISPLAY does not answer.
        CannotConnect,
        /// A Wayland desktop, whose windows an X client cannot see.
        Wayland,
        /// The program's windows are not on the X display (Qt runs on another platform).
        NotX11,
        /// The display lacks an extension that capture needs.
        MissingExtension,
        /// The screen's pixels are not 32-bit true colour.
        UnsupportedFormat,
    };

    Status status = Status::Available;
    /// The display, platform or extension concerned; empty when there is none.
    QString detail;

    bool isAvailable() const { return status == Status::Available; }
    /// One English sentence for the log.
    QString description() const;
};

/// What a capturer asks before it starts: `probeCapture` for the display in use. A capturer that is handed another
/// probe, such as one that stands for a display of known abilities, asks that one instead.
using CaptureProbe = std::function<CaptureSupport()>;

} // namespace platform
