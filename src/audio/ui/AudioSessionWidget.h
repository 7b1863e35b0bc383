#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"
#include "web/ICommThreadReceivers.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class IPanelHost;
class IVoiceController;
class JoinVoiceConferenceDialog;
class QLabel;
class QPushButton;
class QRadioButton;

/// The voice panel's first page: the choice between a telephone conference and voice over IP, with one button that
/// starts or joins it. It also keeps the session's voice access data (web request 50), loads the dial-in list
/// (request 60), retries both when they fail, asks the voice-conference master every 3000 ms whether a conference
/// runs, checks the audio devices before a join and offers the device dialog once per running conference.
///
/// Two button modes: the master before any conference runs sees "Start Voice Conference"; everyone else sees "Join
/// Voice Conference", enabled once the access data are known and the conference runs.
///
/// GUI thread. The web-service worker's watchdog reaches `onCommThreadError` through the GUI thread as well.
class AudioSessionWidget : public IPanelWidget, public ICommThreadReceivers::AudioSession {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// Delays of the retry chain: `m_retry` x 1000 + 1500 ms, for at most `kMaxRetry` retries.
    static constexpr int kRetryBaseDelayMs = 1500;
    static constexpr int kRetryStepMs = 1000;
    static constexpr int kMaxRetry = 10;
    static constexpr int kRemoteQueryIntervalMs = 3000;
    /// The join or telephone announcement leaves this long after the button was used.
    static constexpr int kEmitDelayMs = 100;
    /// The button is brought up to date this long after each attempt.
    static constexpr int kButtonRefreshDelayMs = 1000;

    /// `host` and `controller` must outlive the page.
    AudioSessionWidget(IPanelHost& host, IVoiceController& controller, PanelID id, QWidget* parent = nullptr);
    ~AudioSessionWidget() override;

    // ICommThreadReceivers::AudioSession: answers of codes 50 and 60.
    void onCommThreadResponse(XMLItem& answer, int code) override;
    void onCommThreadError(int error, int code) override;
    QString audioServerAddress() const override { return m_address; }

    // IPanelWidget.
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    /// The access data of the last successful answer; empty and 0 before and after a reset.
    const QString& address() const { return m_address; }
    const QString& password() const { return m_password; }
    int port() const { return m_port; }
    int maximum() const { return m_maximum; }
    int audioInitInfoRetry() const { return m_audioInitInfoRetry; }
    int telcoListRetry() const { return m_telcoListRetry; }
    /// The master before a conference runs starts one; everyone else joins.
    bool isJoinMode() const { return !m_isAudioMaster || m_isRemoteStarted; }
    /// The device dialog while it is open; null otherwise.
    JoinVoiceConferenceDialog* joinDialog() const { return m_joinDialog.data(); }

signals:
    void audioSessionJoin(const QString& address, const QString& password, int port, int maximum);
    void audioSessionEnd();
    void telcoSessionInvite();
    void updateAudioOptions();
    void openJoinVoiceConferenceDialog();
    void audioSessionRemoteQuery();
    void getAudioInitInfo(int retry);
    void getTelcoList(int retry);
    void updateActionButtons();

public slots:
    // Connected by the panel.
    void onaudioSessionMaster(bool master);
    void onAudioSessionRemoteStarted(bool started);
    /// Offers the device dialog to a participant who is not in the running conference, once per conference.
    void onJoinAudioSessionModalWindow(bool show);
    void onJoinAudioSessionFromFAQDialog();
    /// Forgets the access data; a retry already scheduled past the first then ends the chain.
    void onResetAudioCredentials();
    void onSoundDeviceListChanged();
    void onResetTelcoLists();

    // Inside the page.
    void onBtnClose();
    /// Starts or joins in the chosen mode, after checking the devices.
    void onBtnJoinMeeting();
    void onTimerAudioSessionRemoteQuery();
    void onTimerAudioInitInfo();
    void onTimerTelcoList();
    void onOpenJoinVoiceConferenceDialog();
    /// Joins while a session runs; otherwise ends the conference.
    void onEmitAudioSessionJoinSignal();
    void onEmitTelcoSessionInviteSignal();
    void setAudioJoinButtonProperties();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updatePanelHeight();
    /// Lays out the mode choice; true when it is hidden.
    bool updatePanelElements();
    void retranslateBalloon();
    void closeJoinDialog();
    void scheduleRetry(int counter, void (AudioSessionWidget::*retry)());
    bool isModeChoiceVisible() const;

    IPanelHost& m_host;
    IVoiceController& m_controller;
    PanelID m_panelId;

    PanelTitle* m_frTitle = nullptr;
    QLabel* m_lblSelectAudioConfereceMode = nullptr;
    QRadioButton* m_radioButtonTelco = nullptr;
    QRadioButton* m_radioButtonVOIP = nullptr;
    QPushButton* m_btnJoinSession = nullptr;

    bool m_isAudioMaster = false;
    bool m_isRemoteStarted = false;
    bool m_wasRemoteStarted = false;
    bool m_joinDialogOffered = false;
    QString m_address;
    QString m_password;
    int m_port = 0;
    int m_maximum = 0;
    int m_audioInitInfoRetry = 0;
    int m_telcoListRetry = 0;
    QString m_joinPrompt;
    int m_fullHeight = 0;
    int m_compactHeight = 0;
    QTimer m_remoteQueryTimer;
    /// Held for the whole of `onBtnJoinMeeting()`, which never runs inside itself.
    QMutex m_mutex;
    QSharedPointer<JoinVoiceConferenceDialog> m_joinDialog;
};
