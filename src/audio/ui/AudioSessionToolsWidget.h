#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

#include <QMutex>
#include <QPointer>
#include <QStringList>

class AudioProgressBar;
class DeviceMenu;
class IPanelHost;
class IVoiceController;
class QComboBox;
class QLabel;
class QPushButton;

namespace audio::ts3sdk {
class AUDIOClient;
}

/// The voice panel's page while the local user takes part in the voice conference: the loudspeaker and microphone
/// menus, which switch the device in use at once; the two level bars; for the presenter the 14-step voice-quality
/// bar and "End Voice Conference"; the title's wheel button for the advanced settings; and the microphone mute,
/// unmute and ban commands that the controller sends through the panel.
///
/// Every change goes at once to the voice engine and is remembered in "AUDIO_CONFIG_SETTINGS". The microphone state
/// signals are emitted only when the engine took the change, so that the participant lists never show "muted" over a
/// live microphone. GUI thread.
class AudioSessionToolsWidget : public IPanelWidget {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// The quality bar's positions.
    static constexpr int kQualityMinimum = 1;
    static constexpr int kQualityMaximum = 14;
    static constexpr int kDefaultQuality = 8;

    /// `host` and `controller` must outlive the page.
    AudioSessionToolsWidget(IPanelHost& host, IVoiceController& controller, PanelID id, QWidget* parent = nullptr);
    ~AudioSessionToolsWidget() override;

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    /// The playback volume modifier in decibels for a bar value: 100 gives 0, 50 gives -15, 0 gives -30.
    static float playbackDecibels(int value);

    int fullHeight() const { return m_fullHeight; }
    int reducedHeight() const { return m_reducedHeight; }

signals:
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneBanned();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void audioSessionEnd();
    void audioSessionLeave();
    void audioForceExitForAll();
    void rollPanel();

public slots:
    /// The channel was joined and the devices opened: rebuilds the menus and applies the stored levels and, for a
    /// presenter whose page shows, the stored quality.
    void onUpdateAudioWidgetData();
    /// The channel changed: rebuilds the menus and shows the channel's quality.
    void onUpdateAudioChannelData();
    void onAudioMicrofoneMute();
    void onAudioMicrofoneUnmute();
    void onAudioMicrofoneBan();
    /// Shows the presenter's controls to the presenter only, and takes the matching height.
    void onAudioParticipantUpdate(bool presenter);
    /// Falls back to the default device where the one in use is gone; marks a side without any device.
    void onSoundDeviceListChanged();
    void selectDefaultDeviceIfNecessary(const QStringList& playback, const QStringList& capture);
    /// Switches the loudspeakers; on failure the previous device is opened again.
    void comboBoxDevOutput_handler(const QString& descriptor);
    /// Switches the microphone; on failure the previous device is opened again.
    void comboBoxDevInput_handler(const QString& descriptor);
    void progressBar_Microphone_valueChanged(int value);
    void progressBar_Loudspeaker_valueChanged(int value);
    /// Applies a quality position (clamped to 1..14) to the own channel and stores it. The presenter's only.
    void progressBar_QualityLvl_valueChanged(int position);
    void onBtnClose();
    /// Asks, then ends the voice conference for everybody. The presenter's only.
    void onBtnForceLeaveMeeting();
    /// The advanced settings; Cancel there puts the engine's earlier values back.
    void onBtnAudioSettings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The engine, initialised on demand; null (after a notice) when it cannot be had.
    audio::ts3sdk::AUDIOClient* readyEngine();
    void createMenuDevActions();
    void cleanMenuDevActions();
    void updateMenuDevActions();
    void updateProgressBarValues();
    void updateQualityBarValue();
    void updatePanelHeight(bool full);
    void markPlayback(bool present);
    void markCapture(bool present);
    /// Runs a mute command; emits `done` only when the engine took it.
    void runMicrophoneCommand(const char* name, bool mute, void (AudioSessionToolsWidget::*done)());
    bool openCapture(audio::ts3sdk::AUDIOClient& engine, const QString& descriptor);

    IPanelHost& m_host;
    IVoiceController& m_controller;
    PanelID m_panelId;

    PanelTitle* m_frTitle = nullptr;
    QLabel* m_lblMicrophoneVol = nullptr;
    AudioProgressBar* m_progressBar_Microphone = nullptr;
    QComboBox* m_comboBoxDevInput = nullptr;
    QLabel* RedX_Microphone = nullptr;
    QLabel* m_lblLoudspeakerVol = nullptr;
    AudioProgressBar* m_progressBar_Loudspeaker = nullptr;
    QComboBox* m_comboBoxDevOutput = nullptr;
    QLabel* RedX_Speakers = nullptr;
    QLabel* m_lblQualityLvl = nullptr;
    AudioProgressBar* m_progressBar_QualityLvl = nullptr;
    QPushButton* m_btnEndSessionForAll = nullptr;

    QPointer<DeviceMenu> m_menuDevOutput;
    QPointer<DeviceMenu> m_menuDevInput;
    int m_fullHeight = 0;
    int m_reducedHeight = 0;
    /// Held while the end-for-all confirmation is open.
    QMutex m_mutexForceLeave;
};
