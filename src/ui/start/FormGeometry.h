#pragma once

#include <QRect>

class QLabel;
class QWidget;

/// The forms of the start folder are laid out at 96 DPI, in pixels, and scaled once by the display factors: these
/// place a control at its scaled place and give labels the bold look of captions. GUI thread.
namespace start::form {

/// Moves and sizes `widget` to `rectangle` scaled by the display factors (x and width by W, y and height by H).
void place(QWidget& widget, const QRect& rectangle);
/// Shows `text` as plain text in bold.
void setBoldText(QLabel& label, const QString& text);

} // namespace start::form
