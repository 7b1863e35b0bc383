#include "ui/shell/PictureQualitySlider.h"

PictureQualitySlider::PictureQualitySlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setPageStep(1);
    setSingleStep(1);
}
