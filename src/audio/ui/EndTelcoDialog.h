#pragma once

#include "audio/ui/VoiceMessageDialog.h"

/// Asks the telephone conference's initiator before its information closes for everybody: "Yes" accepts, "No"
/// rejects.
class EndTelcoDialog : public VoiceMessageDialog {
    Q_OBJECT

public:
    explicit EndTelcoDialog(QWidget* parent = nullptr);

public slots:
    void onBtnEndAudio();
    void onBtnCancel();

private:
    void retranslate();
};
