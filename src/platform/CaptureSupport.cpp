#include "platform/CaptureSupport.h"

namespace platform {

QString CaptureSupport::description() const
{
    switch (status) {
    case Status::Available:
        return QStringLiteral("The screen can be captured.");
    case Status::NoDisplay:
        return QStringLiteral("No X display is set, so the screen cannot be captured.");
    case Status::CannotConnect:
        return QStringLiteral("The X display %1 cannot be reached, so the screen cannot be captured.").arg(detail);
    case Status::Wayland:
        return QStringLiteral("This is a Wayland session, whose screen an X client cannot capture.");
    case Status::NotX11:
        return QStringLiteral("The program runs on the %1 platform, not on X11, so the screen cannot be captured.")
            .arg(detail);
    case Status::MissingExtension:
        return QStringLiteral("The X display lacks the %1 extension, so the screen cannot be captured.").arg(detail);
    case Status::UnsupportedFormat:
        return QStringLiteral("The X display's pixel format (%1) cannot be captured.").arg(detail);
    }
    return {};
}

} // namespace platform
