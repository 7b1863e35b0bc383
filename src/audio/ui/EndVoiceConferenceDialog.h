#pragma once

#include "audio/ui/VoiceMessageDialog.h"

/// Asks the presenter before the voice conference ends for every participant: "Yes" accepts, "No" rejects.
class EndVoiceConferenceDialog : public VoiceMessageDialog {
    Q_OBJECT

public:
    explicit EndVoiceConferenceDialog(QWidget* parent = nullptr);

public slots:
    void onBtnEndAudio();
    void onBtnCancel();

private:
    void retranslate();
};
