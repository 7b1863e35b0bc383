#pragma once

#include <QProgressBar>

/// The level bar of the voice panels: a row of segments, green while the device is in use, grey while it is not.
/// On a display scaled by more than the forms' 96 DPI it is drawn as a plain rounded bar. GUI thread.
class AudioProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit AudioProgressBar(QWidget* parent = nullptr);

    void setCustomizedAudioStyle();
    void setCustomizedDisabledAudioStyle();

    /// The style sheet of either look at the width factor `scaleFactor`; segments only at exactly 1.
    static QString styleSheetFor(bool active, double scaleFactor);
};
