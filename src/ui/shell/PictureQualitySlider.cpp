#include "ui/shell/PictureQualitySlider.h"

#include "ui/shell/DPI.h"

namespace {

/// The handle's width at 96 DPI; the style sheet carries it scaled.
constexpr int kHandleWidth = 20;

/// A groove of its own picture, with one mark per level, and a pointer that stands over the chosen mark.
QString styleSheetFor(int handleWidth)
{
    return QStringLiteral("QSlider::groove:horizontal { border: none; height: 20px; "
                          "background-image: url(:/images/decoration/slider_groove.svg); "
                          "background-position: bottom; background-repeat: no-repeat; }"
                          "QSlider::handle:horizontal { border: none; width: %1px; height: 22px; margin-top: -2px; "
                          "margin-bottom: 0px; background-image: url(:/images/decoration/slider_handle.svg); "
                          "background-position: top left; background-repeat: no-repeat; }")
        .arg(handleWidth);
}

} // namespace

PictureQualitySlider::PictureQualitySlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setPageStep(1);
    setSingleStep(1);
    setStyleSheet(styleSheetFor(tools::DPI::scaledWidth(kHandleWidth)));
}
