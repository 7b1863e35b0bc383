#pragma once

#include <QRect>

class PanelTitle;
class QWidget;

/// The start panel's pages are laid out at 96 DPI, 250 wide, and scaled once by the display factors.
namespace start_page {

constexpr int kWidth = 250;
constexpr int kTitleHeight = 23;

/// Gives `widget` the scaled geometry of `rect` (x and width by W, y and height by H, each truncated).
void place(QWidget& widget, const QRect& rect);
/// Fixes the page's scaled size and puts the title strip across its top at the scaled title size.
void fixPage(QWidget& page, PanelTitle& title, int height);

} // namespace start_page
