#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>
#include <QString>

class AudioSessionToolsWidget;
class AudioSessionWidget;
class IVoiceController;
class TelcoSessionToolsWidget;

/// The main window's voice-conferencing panel. It shows one of three pages by its widget state: the conference-mode
/// choice with the join or start button, the voice-over-IP tools, or the telephone dial-in tools. It decides when it
/// may appear at all, switches pages, remembers four flags of the running conference and relays every signal between
/// its pages and the controller, which never talks to the pages directly.
///
/// A slot named after a signal with "on" in front re-emits that signal unless its comment says more. The controller
/// connects to the panel once, with unique connections; the panel connects its pages itself when it creates them.
/// The names keep the spelling "Microfone" and the lower-case `onaudioSessionMaster`, which the controller and the
/// participant list connect to. GUI thread.
class AudioSessionPanel : public Panel {
    Q_OBJECT

public:
    enum AudioSessionWidgetState {
        MODE_CHOICE = 0,
        VOIP_TOOLS = 1,
        TELCO_TOOLS = 2,
    };
    Q_ENUM(AudioSessionWidgetState)

    /// `host` and `controller` must outlive the panel.
    AudioSessionPanel(IPanelHost& host, IVoiceController& controller, QObject* parent = nullptr);
    ~AudioSessionPanel() override;

    PanelID getID() const override { return PANEL_AUDIO_SESSION; }
    /// Never while idle or while the session offers the external voice service; then while a conference is known to
    /// run, and for the master as soon as voice over IP or telephone is offered or the voice access data arrived.
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("audio_session"); }
    /// The page of the current state; null while it does not exist yet.
    IPanelWidget* getWidget() override;
    /// Creates the page of the current state once and connects it; returns the existing page otherwise.
    IPanelWidget* createWidget(QWidget* parent) override;
    void setLastShowIndex(int index) override { m_lastShowIndex = index; }
    int getLastShowIndex() const override { return m_lastShowIndex; }
    /// The join page, through which the web-service answers of codes 50 and 60 reach it; null before it exists.
    virtual AudioSessionWidget* getAudioSessionWidget();

    /// Hides a visible panel, switches the page and shows it again when asked; then tells the participant list the
    /// local microphone state the new page implies.
    void setWidgetState(AudioSessionWidgetState state, bool show);
    AudioSessionWidgetState widgetState() const { return m_widgetState; }
    bool isAudioSessionStarted() const { return m_isAudioSessionStarted; }
    bool isTelcoSessionStarted() const { return m_isTelcoSessionStarted; }
    bool isAudioMaster() const { return m_isAudioMaster; }
    /// Clears the initiator flag and empties the dial-in list.
    void resetTelcoCredentials();

    /// The local user started the running telephone conference; the controller's resend timer reads it.
    bool m_isTelcoInitiator = false;

signals:
    void audioSessionJoin(const QString& address, const QString& password, int port, int maximum);
    void audioSessionEnd();
    void audioSessionLeave();
    void audioForceExitForAll();
    void telcoSessionInvite();
    void telcoSessionEnd();
    void telcoWidgetUpdate(bool master);
    void audioSessionMaster(bool master);
    void audioSessionRemoteStarted(bool started);
    void joinAudioSessionModalWindow(bool show);
    void joinAudioSessionFromFAQDialog();
    void audioSessionRemoteQuery();
    void updateAudioOptions();
    void getAudioInitInfo(int retry);
    void getTelcoList(int retry);
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneBanned();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void updateAudioWidgetData();
    void updateAudioChannelData();
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    void resetAudioCredentials();
    void resetTelcoLists();
    void audioParticipantUpdate(bool presenter);
    void soundDeviceListChanged();
    void soundDeviceListChangedForJoinDialog();
    /// The tool bar should ask `canShowInMainWindow()` again.
    void updateActionButtons();

public slots:
    // From the controller to the pages.
    void onUpdateAudioWidgetData();
    void onUpdateAudioChannelData();
    void onAudioMicrofoneMute();
    void onAudioMicrofoneUnmute();
    void onAudioMicrofoneBan();
    /// Also keeps the master flag.
    void onaudioSessionMaster(bool master);
    /// Also keeps whether a voice conference runs.
    void onAudioSessionRemoteStarted(bool started);
    /// Keeps whether a telephone conference runs; when it does, shows the telephone page and tells it the role.
    void onTelcoSessionRemoteStarted(bool started);
    void onJoinAudioSessionModalWindow(bool show);
    void onJoinAudioSessionFromFAQDialog();
    void onUpdateAudioOptions();
    void onResetAudioCredentials();
    /// Also keeps the master flag.
    void onAudioParticipantUpdate(bool presenter);
    /// Tells the join page always, the voice-over-IP page only while it is the current one.
    void onSoundDeviceListChanged();

    // From the pages to the controller.
    void onAudioSessionJoin(const QString& address, const QString& password, int port, int maximum);
    void onAudioSessionEnd();
    void onAudioSessionLeave();
    void onAudioForceExitForAll();
    /// Also marks the local user as the telephone conference's initiator.
    void onTelcoSessionInvite();
    /// Also clears the initiator mark.
    void onTelcoSessionEnd();
    void onAudioSessionRemoteQuery();
    void onGetAudioInitInfo(int retry);
    void onGetTelcoList(int retry);
    void onAudioMicrofoneUnmuted();
    void onAudioMicrofoneMuted();
    void onAudioMicrofoneBanned();
    void onAudioMicrofoneSpeaking();
    void onAudioMicrofoneNone();

private:
    IPanelWidget* createModeChoicePage(QWidget* parent);
    IPanelWidget* createVoipPage(QWidget* parent);
    IPanelWidget* createTelcoPage(QWidget* parent);

    IVoiceController& m_controller;
    QPointer<AudioSessionWidget> m_audioSessionWidget;
    QPointer<AudioSessionToolsWidget> m_audioSessionToolsWidget;
    QPointer<TelcoSessionToolsWidget> m_telcoSessionToolsWidget;
    AudioSessionWidgetState m_widgetState = MODE_CHOICE;
    int m_lastShowIndex = -1;
    bool m_isAudioMaster = false;
    bool m_isAudioSessionStarted = false;
    bool m_isTelcoSessionStarted = false;
};
