#pragma once

class QWidget;

/// Keeps `widget` above other windows and moves it to the middle of the primary screen's available area in the
/// chosen directions; the other coordinate stays. A shown widget is placed by its frame; one not shown yet by its size
/// when that is fixed, else by its size hint, and once more by its frame as it shows.
void centerOnPrimaryScreen(QWidget& widget, bool horizontally, bool vertically);
