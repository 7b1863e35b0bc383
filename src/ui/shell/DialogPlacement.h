#pragma once

class QWidget;

/// Keeps `widget` above other windows and moves it to the middle of the primary screen's available area in the
/// chosen directions, by its size when it is fixed, else by its size hint when that is valid; the other coordinate
/// stays.
void centerOnPrimaryScreen(QWidget& widget, bool horizontally, bool vertically);
