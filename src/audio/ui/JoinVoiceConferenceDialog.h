#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class AudioProgressBar;
class DeviceMenu;
class IVoiceController;
class QComboBox;
class QLabel;
class QPushButton;

namespace audio::ts3sdk {
class AUDIOClient;
}

/// The modal dialog in which a participant asked to join the voice conference chooses a microphone and loudspeakers
/// and their levels. Nothing reaches the voice engine from here: Join stores the choice in "AUDIO_CONFIG_SETTINGS",
/// from where the controller opens the devices once the conference connects. Cancel stores nothing. GUI thread.
class JoinVoiceConferenceDialog : public QDialog {
    Q_OBJECT

public:
    /// `controller` must outlive the dialog.
    explicit JoinVoiceConferenceDialog(IVoiceController& controller, QWidget* parent = nullptr);
    ~JoinVoiceConferenceDialog() override;

    /// The engine reports a changed device list: a vanished choice becomes the default device, and each side
    /// without any device shows its red mark.
    void soundDeviceListChanged();

    int microphoneVolume() const { return m_microphoneVolume; }
    int loudspeakerVolume() const { return m_loudspeakerVolume; }
    /// The chosen descriptors, in the engine's form until Join stores them.
    const QString& deviceCapture() const { return m_deviceCapture; }
    const QString& devicePlayback() const { return m_devicePlayback; }

public slots:
    void comboBoxDevOutput_handler(const QString& descriptor);
    void comboBoxDevInput_handler(const QString& descriptor);
    void onBtnJoinAudio();
    void onBtnCancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    audio::ts3sdk::AUDIOClient* readyEngine();
    void getSavedConfiguration();
    void saveConfiguration();
    void createMenuDevActions();
    void cleanMenuDevActions();
    void updateMenuDevActions();
    void retranslate();
    void setupObjectsWithScaleFactorDPI();

    IVoiceController& m_controller;

    QLabel* m_lblJoinMessage = nullptr;
    QLabel* m_lblMicrophoneVol_dialog = nullptr;
    AudioProgressBar* m_progressBar_Microphone_dialog = nullptr;
    QComboBox* m_comboBoxDevInput_dialog = nullptr;
    QLabel* RedX_Microphone = nullptr;
    QLabel* m_lblLoudspeakerVol_dialog = nullptr;
    AudioProgressBar* m_progressBar_Loudspeaker_dialog = nullptr;
    QComboBox* m_comboBoxDevOutput_dialog = nullptr;
    QLabel* RedX_Speakers = nullptr;
    QPushButton* m_btnJoinAudio = nullptr;
    QPushButton* m_btnCancel = nullptr;

    QPointer<DeviceMenu> m_menuDevOutput;
    QPointer<DeviceMenu> m_menuDevInput;
    int m_microphoneVolume = 100;
    int m_loudspeakerVolume = 100;
    QString m_deviceCapture;
    QString m_devicePlayback;
};
