#pragma once

#include "controller/IControllerService.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>

class Orv;
class QDialog;

namespace audio::ts3sdk {
class AUDIOClient;
}

namespace controller {

class ControllerEvent;
class IVoicePanel;

/// The voice conference as the session controller leads it: the voice access data of the session, the join of the
/// voice server and its end, the channel named after the session key, the sound devices, the help dialog when the
/// server cannot be reached, and what the voice engine reports.
///
/// The presenter is the conference's master; the others ask the master whether it runs. A held server host means
/// joined or joining: it is set once the engine accepts the connection attempt and cleared before every orderly
/// disconnect, so that the engine's "disconnected" counts as a loss only while a host is still held.
///
/// GUI thread, except the two voice-data slots, which run on the engine's audio thread and touch only the
/// participant list (guarded by its own lock) and the session communicator.
class VoiceService : public QObject, public IControllerService {
    Q_OBJECT

public:
    /// What the voice access data gave for the server joined last.
    struct Credentials {
        QString host;
        /// The digest, as received.
        QString password;
        int port = 0;
        int maximum = 0;

        bool operator==(const Credentials&) const = default;
    };

    struct State {
        /// The local user leads the voice conference (whoever presents does).
        bool master = false;
        Credentials credentials;

        bool operator==(const State&) const = default;
    };

    /// "Try again" in the help dialog joins again after this long.
    static constexpr int kRetryAfterHelpMs = 2000;
    /// A channel that was just created is joined no sooner than this.
    static constexpr int kChannelJoinDelayMs = 100;
    static constexpr int kDefaultQualityLevel = 8;

    explicit VoiceService(Orv& orv);
    ~VoiceService() override;

    const State& state() const { return m_state; }
    const Credentials& credentials() const { return m_state.credentials; }
    /// The maximum of the last join attempt: the size of the channel the join creates.
    int channelSize() const { return m_channelSize; }

    void addRoutes(EventRoutes& routes) override;
    /// The panel returns to its choice page, nobody leads the conference and its credentials go.
    void resetSessionState() override;
    /// Drops the engine's connections and the engine itself; the first step of the controller's destruction.
    void shutDown();

    /// Makes the voice help dialog (a `QDialog` whose `exec()` gives 1 for "Try again"); without one no help shows.
    void setHelpDialogFactory(std::function<QDialog*()> factory) { m_helpDialogFactory = std::move(factory); }
    bool isHelpDialogHeld() const { return !m_helpDialog.isNull(); }

    // Start-up and the session's beginning and end.

    /// Loads the voice engine when needed with the stored identity, stores a new one, and connects the engine's
    /// events once. True when the engine is usable.
    bool initializeAudioClientLib();
    /// The deferred voice start: no credentials, the master role to the presenter.
    void initializeAudio();
    void initializeAudioMasterRole();
    void setMaster(bool master);
    /// A session was created or joined: the choice page, the access data, the master role, the dial-in list.
    void onSessionStarted(bool created);
    /// The session was left or ended: the panels forget it and the local user leaves the voice conference.
    void onSessionFinished();

    // What the voice panel and the participant list ask for.

    /// Asks the web service for the session's voice access data; `retry` counts the repeats.
    void onGetAudioInitInfo(int retry);
    void onAudioSessionJoin(const QString& host, const QString& password, int port, int maximum);
    void onAudioSessionEnd();
    void onAudioSessionLeave();
    void onAudioSessionRemoteStarted(bool started);
    /// Asks the conference's master whether its conference runs.
    void onAudioSessionRemoteQuery();
    void onJoinAudioSessionModalWindow(bool show);
    void resetCredentialsAudio();
    void rejectAudioFAQDialog();
    /// The server password whose MD5 digest (lower-case hexadecimal) is `digest`; empty, with a warning, for none.
    QString CheckMD5CodedAudioServerPasswordAgainstListOfPossiblePasswords(const QString& digest) const;

private:
    enum class Disconnect { Ending, Leaving };

    void leaveServer(Disconnect how);
    /// Closes a held help dialog with "Cancel".
    void closeHelpDialog();
    /// Shows a new help dialog and waits for it; no lock may be held. "Try again" joins again later.
    void runHelpDialog();
    /// "Try again": the voice panel joins again.
    void onTimerAudioSessionJoinFromFAQDialog();
    void showUnreachable();
    IVoicePanel* panel() const;
    /// The engine, initialised when possible; null when missing (logged with `missingLine`).
    audio::ts3sdk::AUDIOClient* usableEngine(const char* missingLine);
    void connectEngine(audio::ts3sdk::AUDIOClient& engine);
    QString audioSetting(QLatin1StringView key, const QString& fallback) const;
    /// A stored device descriptor as the engine names it.
    QString storedDevice(QLatin1StringView key) const;
    void storeDevice(QLatin1StringView key, const QString& descriptor);
    void refreshTray();

    void onAudioRemoteQuery(const ControllerEvent& event);
    void onAudioRemoteResponse(const ControllerEvent& event);
    void onAudioCommand(const ControllerEvent& event);

    // The engine's events.
    void onAUDIOServerConnecting();
    void onAUDIOServerConnected();
    void onAUDIOServerConnectionEstablishing();
    void onAUDIOServerConnectionEstablished();
    void onAUDIOServerDisconnected();
    void onAUDIOClientNewChannelEvent(const QString& channelName, const QString& parentName);
    void onAUDIOClientNewChannelCreatedEvent(const QString& channelName, const QString& parentName,
                                             const QString& invokerName);
    void onAUDIOClientDelChannelEvent(const QString& channelName, const QString& invokerName);
    void onAUDIOClientChannelMoveEvent(const QString& channelName, const QString& newParentName,
                                       const QString& invokerName);
    void onAUDIOClientMoveEvent(const QString& clientName, const QString& oldChannel, const QString& newChannel,
                                bool localClient);
    void onAUDIOClientMoveMovedEvent(const QString& clientName, const QString& oldChannel, const QString& newChannel,
                                     const QString& moverName, const QString& moveMessage, bool localClient);
    void onAUDIOClientKickFromChannelEvent(const QString& clientName, const QString& oldChannel,
                                           const QString& newChannel, const QString& moverName,
                                           const QString& moveMessage, bool localClient);
    void onAUDIOClientKickFromServerEvent(const QString& clientName, const QString& oldChannel,
                                          const QString& newChannel, const QString& moverName,
                                          const QString& moveMessage, bool localClient);
    /// The local client was kicked: its part in the conference ends.
    void onKicked();
    void onAUDIOClientServerStopEvent(const QString& message);
    void onAUDIOClientTalkStatusChangeEvent(const QString& clientName, bool talking, int isReceivedWhisper,
                                            bool localClient);
    void onAUDIOClientUpdateChannelEvent(bool localChannel);
    void onAUDIOClientUpdateChannelEditedEvent(bool localChannel);
    void onAUDIOClientSoundDeviceListChangedEvent(int);
    /// Audio thread.
    void onAUDIOClientEditCapturedVoiceDataEvent(const QSharedPointer<QByteArray>& samples, int sampleCount,
                                                 int channels);
    void onAUDIOClientEditMixedPlaybackVoiceDataEvent(const QSharedPointer<QByteArray>& samples, int sampleCount,
                                                      int channels);

    Orv& m_orv;
    State m_state;
    int m_channelSize = 0;
    /// Serialises join, end and leave; never held across the help dialog.
    QMutex m_mutex;
    QPointer<QDialog> m_helpDialog;
    std::function<QDialog*()> m_helpDialogFactory;
    bool m_engineConnected = false;
};

} // namespace controller
