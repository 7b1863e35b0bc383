#pragma once

#include <QDialog>

class IVoiceController;
class PictureQualitySlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace audio::ts3sdk {
class AUDIOClient;
}

/// "Advanced Audio Settings": the microphone sensitivity (the engine's voice-activation level, -30 to 30, shown as
/// minus a tenth of it), echo cancellation and noise reduction. Each change goes to the running engine at once, so
/// the user hears it; "Save as default" also stores the three values, from which every capture device opened later
/// is set up. Cancel stores nothing: the opener puts the engine's earlier values back. GUI thread.
class AudioSettingsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLevelMinimum = -30;
    static constexpr int kLevelMaximum = 30;
    static constexpr int kLevelStep = 5;

    /// `controller` must outlive the dialog.
    explicit AudioSettingsDialog(IVoiceController& controller, QWidget* parent = nullptr);
    ~AudioSettingsDialog() override;

    void retranslate();
    /// The level shown on the slider.
    int level() const;
    /// The integer before the first "." of a level text, limited to -30..30; 0 for text that is no number.
    static int levelFromText(const QString& text);

public slots:
    /// Stores the three values as the controls show them (the slider's, however it was moved) and sends the level
    /// to the engine, then accepts.
    void onBtnSaveAudioSettings();
    void onBtnCancel();
    /// Raises the sensitivity by 0.5: the level goes down by 5, to -30 at most.
    void onBtnPlus();
    /// Lowers the sensitivity by 0.5: the level goes up by 5, to 30 at most.
    void onBtnMinus();
    /// The handle was released: the engine gets the level.
    void onSliderChange();
    void updateEchoCan();
    void updateDenoise();

private:
    audio::ts3sdk::AUDIOClient* readyEngine();
    void setupObjectsWithScaleFactorDPI();
    void initAudioSettings();
    void updateVADlevel(int level);

    IVoiceController& m_controller;

    QGroupBox* VAD_GroupBox = nullptr;
    QPushButton* m_btnMinus = nullptr;
    PictureQualitySlider* m_sliderVAD = nullptr;
    QPushButton* m_btnPlus = nullptr;
    QLabel* m_lblVADlevel = nullptr;
    QGroupBox* checkGroupBox = nullptr;
    QCheckBox* checkBox_Denoise = nullptr;
    QCheckBox* checkBox_EchoCan = nullptr;
    QPushButton* m_btnYes = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
