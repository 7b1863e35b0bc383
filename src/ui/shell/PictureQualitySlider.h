#pragma once

#include <QSlider>

/// The slider of the session's picture quality; each step is one level. The forms set its range. GUI thread.
class PictureQualitySlider : public QSlider {
    Q_OBJECT

public:
    explicit PictureQualitySlider(QWidget* parent = nullptr);

    /// The chosen level, 0 (lowest) to 4 (no reduction) in the forms' range.
    int valueAsPictureQuality() const { return value(); }
};
