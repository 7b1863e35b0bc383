#pragma once

#include <QDialog>

namespace session_dialog {

/// What every dialog of a running session shares: no context-help button, and a window a shade from opaque.
inline void applyLook(QDialog& dialog)
{
    constexpr double kOpacity = 0.99;
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setWindowOpacity(kOpacity);
}

} // namespace session_dialog
