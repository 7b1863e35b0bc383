#pragma once

#include <Qt>

/// The window flags of the whiteboard tool bar's pop-ups: frameless top-level windows that stay over the shared
/// desktop.
inline constexpr Qt::WindowFlags kPickerWindowFlags =
    Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint;
