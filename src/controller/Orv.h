#pragma once

#include "controller/Notice.h"

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AccountState;
class AudioSessionPanel;
class IVoiceController;
class CommThreadController;
class SessionWorkerThreadController;
class ConfigurationManager;
class DownloadManager;
class MainWindow;
class ProxyInfo;

namespace session::communicator {
class ModuleMessageHandler;
class SessionCommands;
class SessionCommunicator;
class SessionCommunicatorController;
namespace recorder {
class SessionRecorder;
}
} // namespace session::communicator

namespace session::view {
class ViewerDlg;
}

namespace session::settings {
class ColorManager;
namespace participant {
class ParticipantsManager;
}
} // namespace session::settings

namespace controller {
class ChatService;
class FileTransferService;
class ProxyCredentials;
class WebServiceHost;
class ControllerEvent;
class EventRoutes;
class IControllerService;
class IVoicePanel;
class LanguageService;
class ParticipantService;
class PresenterSwitch;
class RecordingService;
class RemoteControl;
class RemoteKeyPlayer;
class SessionEventPoster;
class SessionLifecycle;
class SessionRoles;
class SessionSettingsService;
class SessionWorkerHost;
class SharingSelection;
class TelephoneService;
class VoicePanelLink;
class VoiceService;
class WhiteboardService;
} // namespace controller

/// The session controller: the one door through which panels, the tray and the start-up reach the running session,
/// and the one receiver of the session's events.
///
/// It is thin on purpose. Each service (session life cycle, participants, presenter switch, remote control, chat,
/// recording, voice, telephone, languages) is an object of its own with its own state value; the controller owns
/// them, routes each event code to the service that handles it, and clears a session by resetting every service.
///
/// Threads: the controller lives on the GUI thread, where every handler runs. `postEvent` may be called from any
/// thread (the session communicator's, the channel threads, workers); the events are handled one at a time in the
/// order they were posted. The session communicator runs on a thread of its own, owned by the communicator controller
/// that the controller owns.
class Orv : public QObject {
    Q_OBJECT

public:
    /// The local participant's part in the session, as the panels that outlive a cleared session need it.
    enum class Role { None, Presenter, Viewer };
    Q_ENUM(Role)

    /// The controller, created on the first call; null after `Delete()`, and never made again after it.
    static QSharedPointer<Orv> Instance();
    /// Drops the controller at shutdown; its session thread is stopped first.
    static void Delete();

    ~Orv() override;

    /// The start-up, once, on the GUI thread, after the main window has registered its panels. The steps run in a
    /// fixed order, each logged at DEBUG as "Orv::initialize: <step>".
    void initialize();
    bool isInitialized() const { return m_initialized; }

    // Events (any thread).

    /// Posts an event carrying only its two numbers.
    void postEvent(int code, quint64 w = 0, quint64 l = 0);
    /// Posts an event that carries its values (sender, payload, text).
    void postEvent(std::unique_ptr<controller::ControllerEvent> event);

    // Roles. Readable from any thread; changed on the GUI thread only.

    static bool isPresenter() { return s_isPresenter.load(); }
    static bool isViewer() { return s_isViewer.load(); }
    /// Sets the presenter flag, also in the session communicator, and emits `stateChangedPresenter`.
    void setPresenter(bool presenter);
    void setViewer(bool viewer);
    Role role() const;

    // What the controller owns.

    ConfigurationManager& configuration() { return *m_configuration; }
    session::settings::participant::ParticipantsManager& participants() { return *m_participants; }
    session::settings::ColorManager& colors() { return *m_colors; }
    session::communicator::SessionCommunicatorController& sessionController() { return *m_sessionController; }
    session::communicator::SessionCommunicator& sessionCommunicator();
    /// Null only while no communicator is set.
    session::communicator::SessionCommands* sessionCommands();
    session::communicator::ModuleMessageHandler* moduleMessageHandler();
    session::communicator::recorder::SessionRecorder& recorder() { return *m_recorder; }
    /// The listener that turns the session's callbacks into events for the controller.
    controller::SessionEventPoster& sessionEventPoster() { return *m_poster; }

    /// The presenter's and the viewer's sides.
    controller::SessionRoles& roles() { return *m_roles; }
    controller::SessionLifecycle& lifecycle() { return *m_lifecycle; }
    controller::ParticipantService& participantService() { return *m_participantService; }
    controller::PresenterSwitch& presenterSwitch() { return *m_presenterSwitch; }
    controller::RemoteControl& remoteControl() { return *m_remoteControl; }
    controller::ChatService& chat() { return *m_chat; }
    controller::RecordingService& recording() { return *m_recording; }
    controller::VoiceService& voice() { return *m_voice; }
    controller::TelephoneService& telephone() { return *m_telephone; }
    /// The voice-conference panel, as the main window's start-up links it; null without one. Not owned.
    controller::IVoicePanel* voicePanel() const { return m_voicePanel; }
    void setVoicePanel(controller::IVoicePanel* panel) { m_voicePanel = panel; }
    /// What the voice panels ask of the controller; made with the controller.
    IVoiceController& voiceController();
    controller::VoicePanelLink& voiceLink() { return *m_voiceLink; }
    /// The deferred voice start, once the main window made the voice panel's join page: the panel and the
    /// controller are connected, the voice credentials forgotten, the master role given to the presenter and the
    /// telephone data reset.
    void initializeAudio(AudioSessionPanel& panel);
    controller::LanguageService& languages() { return *m_languages; }
    /// The in-session settings: the session's working copy of the preferences, the feature switches, the quality.
    controller::SessionSettingsService& sessionSettings() { return *m_sessionSettings; }
    controller::WhiteboardService& whiteboard() { return *m_whiteboard; }
    controller::ProxyCredentials& proxyCredentials() { return *m_proxyCredentials; }
    controller::WebServiceHost& webServiceHost() { return *m_webHost; }
    /// File transfer for the panel: the engine's adapters and the session's file operations.
    controller::FileTransferService& fileTransfer() { return *m_fileTransfer; }
    /// The web-service worker's thread and the worker.
    CommThreadController& commThreadController() { return *m_commThread; }
    /// The worker that checks the connection and prepares a start or join; null before the start-up made it.
    SessionWorkerThreadController* sessionWorker() { return m_sessionWorker.get(); }

    // Sharing selection: what the presenter shares, chosen in the sharing panel.
    controller::SharingSelection& sharing() { return *m_sharing; }

    // Account and the start and join panels.
    /// The account in use and the name typed in the account panel; any thread.
    AccountState& account() { return *m_account; }
    /// The password of the last session started or joined; the join form has no field of its own for it.
    const QString& sessionPassword() const;
    /// The name the user last started or joined with.
    const QString& screenName() const;
    /// Asks the web-service worker for the dial-in numbers of a planned meeting ("retry" counts the repeats).
    void onGetTelcoListForWaitingLounge(const QString& sessionKey, int retry);

    /// The local participant's id in the running session; 0 before the server gave one.
    int getParticipantID();
    /// The client's version, a dot and the build date as yymmdd.
    static QString getBuildVersion();
    /// The client as the directory and the session server know it: name, version, platform mark and build date.
    static QString getClientId();

    // The session, for the panels. Each hands over to the life-cycle service.

    void createSession(const QString& key, const QString& password, const QString& screenName, bool strictKey);
    void createSessionViewingDirection(const QString& key, const QString& password, const QString& screenName,
                                       bool strictKey, int direction);
    void joinSession(const QString& key, const QString& password, const QString& screenName);
    void leaveSession();
    void sendCancelJoinSession();
    /// Forgets the previous or failed session: every service's state, the participant list and colours, the
    /// application state. Shows `reason` when it is not empty, and the end-of-session notice when asked. With
    /// `keepStartPages` (a create or join is about to begin) the panels keep their start and join pages.
    void clearSession(bool showEndNotice, const QString& reason, bool keepStartPages);
    /// True while no session is running or being made: only then may a link change key, password or name.
    bool isIdle();
    /// The start panel: the key (only when none is given), password and screen name a start from the settings uses.
    void getSessionArguments(QString& key, QString& password, QString& screenName);

    /// Sends one module message from the local participant; a negative recipient is dropped and logged.
    void sendModuleMessage(unsigned char type, int recipient, QByteArrayView bytes);
    /// Shows a notice in the program's own words to the user (the tray shows it as plain text).
    void notify(const QString& text);
    /// Shows a notice that holds text from outside: as it was sent on screen, escaped in the log.
    void notify(const controller::Notice& notice);
    /// Asks the web service for the telephone dial-in list outside a session; `retry` counts the attempts so far.
    void onGetTelcoListOffline(int retry);

    // Connection settings.
    /// The proxy manager forgets the configurations it passed over, so that each is tried again. Any thread.
    void emitClearProxyBlacklists();
    /// The proxy manager remembered a configuration that worked. One of the user's own proxy settings keeps the
    /// credentials typed for it in the stored settings; nothing else is written. The saving thread.
    void onSaveConnectionConfiguration(const QSharedPointer<ProxyInfo>& info);

    // Session tool bar and the organizer's way out.
    /// What the organizer chose when asked on leaving a running session.
    enum class OrganizerQuit { Stay, Leave, EndedForAll };
    /// Asked by `leaveSession` when the local user organizes a running session; without one the leave goes on.
    void setOrganizerQuitPrompt(std::function<OrganizerQuit()> prompt) { m_organizerQuitPrompt = std::move(prompt); }
    /// Asks the server to make `participant` the organizer.
    void sendSwitchOrganizer(int participant);
    /// Asks the server to disconnect a viewer; the status icon follows.
    void disconnectViewer(int viewer);
    /// Ends the session for everybody; with `leaveOnly` only leaves it.
    void endSession(bool leaveOnly);
    /// The viewer window, as its maker registers it; null without one.
    void setViewerWindow(session::view::ViewerDlg* window);
    session::view::ViewerDlg* viewerWindow() const;

    // The video application (`video::ApplicationVideo`).
    /// Starts the link and the video application, once, from the start-up; the client then follows the
    /// controller's colour, rename and language signals. False when nothing could be started.
    bool initializeVideoClientLib();
    /// 500 ms after a session was created or a viewer's join succeeded: both service buttons unchecked, then the
    /// session's state goes to the video application.
    void onSessionPrepareVideo();
    /// Sets the checked states of the audio and video service buttons.
    void checkServiceToolbarButtons(bool audio, bool video);
    /// The video application offers (`enable`) the audio button to a participant who does not present, checked or
    /// not; the tool bar follows.
    void checkServiceToolbarAudioButton(bool enable, bool toggled);
    /// The video application needs `minHeight` pixels below the viewer window; nothing for the presenter.
    void onresizeViewerDlg(int minHeight);
    /// The code of the interface language; empty when none is selected.
    QString getCurrentShortLanguage() const;

    // Panels, the viewer window's requests and what the program tells about itself (OrvPanels.cpp).
    static constexpr int kPanelBlinkMs = 10000;
    /// The main window whose panels the controller draws attention to; set by the start-up, held weakly.
    void setMainWindow(MainWindow* window);
    /// The tool-bar button of a registered panel blinks, for 10 s unless told otherwise; nothing for a panel that is
    /// not registered. The main window's one blinking manager runs it, and a click on the button ends it.
    void startPanelBtnBlink(int panelId, int durationMs = kPanelBlinkMs);
    void stopPanelBtnBlink(int panelId);
    /// A settings update switched chat, file transfer or the participant list on (blink) or off (stop).
    void onChatPanelBtnBlink(bool on);
    void onFileTransferPanelBtnBlink(bool on);
    void onSessionInformationPanelBtnBlink(bool on);
    /// A panel has news: its button blinks unless the user sees the panel; a window out of sight also asks the
    /// desktop for attention.
    void signalPanelChange(int panelId);
    void startTaskBarEntryBlinking();
    /// The viewer window's "Send files": the chosen files are offered to the presenter; a cancelled choice sends
    /// nothing.
    void onSendFileToPresenter();
    /// Shows the main window when it is away, else takes it away (`toggleMainWindow`).
    void onTogglePanel();
    /// The account's profiles arrived: the branding pictures are fetched, and a join kept from the start-up begins.
    void onXMLRead();
    /// The seconds a welcome picture is shown, as its address carries them after the last ":" of its query; 0 when
    /// that is no number, nothing when the address has no query or no ":" in it.
    static std::optional<int> welcomeScreenTimeToShow(const QString& url);
    /// The branding pictures; null before the start-up.
    DownloadManager* downloadManager() const { return m_downloads.get(); }
    /// A viewer asks whether group chat is allowed (any thread: answered from the GUI thread, by the presenter).
    void onCheckGroupChatStatus(int sender);
    /// A viewer's answer (MM_RESP_WATCH_CONTROL_*) to a request to watch (any thread: handled on the GUI thread).
    void onWatchControlAnswer(int sender, int message);
    /// The presenter asks this viewer to show its window (any thread: handled on the GUI thread).
    void onNotifyShow(int sender);

    /// The translated product name.
    static QString getApplicationName();
    static QString getVersionNumber();
    /// An account login and a screen name exist.
    bool canCreateSession();
    bool isPresenterConnected();
    bool isPresenterConnecting();
    bool isViewerConnected();
    bool isViewerConnecting();

signals:
    void stateChangedPresenter(bool presenter);
    /// A notice for the user, as plain text, and the line the log keeps of it.
    void notification(const QString& text, const QString& logged);
    /// Emitted by `clearSession` once the state is idle: the role the cleared session had, and whether a new create
    /// or join follows at once.
    void clearSessionPanels(bool keepStartPages, Orv::Role previousRole);
    void clearParticipantsList();
    void setDefaultLanguage();
    /// A session ended with the organizer's end notice to show (no automatic join configured).
    void sessionEndNotice();

    void setPanelStartStateInstantSessions(bool show);
    void setPanelStartSessionStarting();
    void setPanelStartSessionLoading();
    void setPanelStartStateSetPassword();
    void panelSchedulerHide();
    void closeSchedulerSessionsList();
    void startSessionViewingDirectionSetAtSessionStart(const QString& key, const QString& password,
                                                       const QString& screenName);
    void setPanelJoinStateConnecting();
    void setPanelJoinStateJoinSession();
    /// The user gives a join up, from the connecting page or the status-bar menu.
    void joinCancelRequested();
    void showAccountInformationPanelOnly();
    void showAccountInformationPanelOnlyWithError();
    void connectionFailureDialog();
    /// A profile answer arrived: the start and join buttons may be offered again.
    void enableStartButton();
    void enableJoinButton();
    /// Shows or hides the busy overlay with its text, for `sender`: a hide ends only that sender's request.
    void busy(bool on, const QString& text, const QString& sender = QStringLiteral("Orv::busy"));

    /// The join waits for the session password: answer with `SessionLifecycle::supplySessionPassword` or
    /// `cancelSessionPassword`.
    void sessionPasswordRequested(const QString& sessionKey);
    /// The viewer's window is being closed: ask the organizer to hand the role over, anyone else whether to quit
    /// ("Are you sure you want to quit the session?"); on yes, `leaveSession`.
    void confirmLeaveSession(bool organizer);
    /// The session waits for its organizer; the lounge shows the session's description (XML text).
    void waitingForOrganizer(const QString& sessionInfo);
    /// The account changed: the dial-in list and the planned meetings of the earlier account are dropped.
    void clearSchedulerTelcoList();
    void clearScheduledSessionsList();
    /// The directory says a planned meeting's session runs already: the scheduler's list is stale.
    void plannedSessionAlreadyStarted();
    /// Every report of the waiting join, the first and the repeats, with the meeting's description (XML text).
    void waitingLoungeSessionInfo(const QString& sessionInfo);
    void waitingForPresenterChanged(bool waiting);
    /// The tray's icon, tooltip and menu should follow the state.
    void trayStateChanged();
    void connectionLost(bool presenterSide, qint64 reconnectDeadlineMs);
    void sessionReconnected();
    /// The viewer's window should show the first picture of the presenter.
    void firstScreenReceived();

    void updateActionButtons();
    void updateAllowedPanels();
    /// The service buttons' checked states, as the video application reports them.
    void serviceButtonsChecked(bool audio, bool video);
    void serviceAudioButtonChanged(bool enable, bool toggled);
    /// The main window is to come to the front when it is away, else to go (the status icon's click).
    void toggleMainWindow();
    /// Connected to the viewer window's `onCustomAutoResize`.
    void resizeViewerDlg(int minHeight);
    void sessionLockChanged(bool locked);
    void pauseChanged(bool paused);

    // Participants.
    void participantsChanged();
    void participantColorChanged(int participant, const QColor& color);
    void participantRenamed(int participant, const QString& name);
    /// The organizer's logo for the logo strip; a null image gives the strip its own picture back.
    void companyLogoChanged(const QImage& logo);
    /// A sign or voice status changed; `notify` asks the participant panel to draw attention.
    void participantStatusChanged(int participant, bool notify);

    // Presenter switch and remote control.
    /// The participant asked to present next; 0 when no switch is under way.
    void switchPresenterChanged(int participant);
    /// Another participant asks the local user to present: answer with `PresenterSwitch::acceptBecomePresenter` or
    /// `denyBecomePresenter`.
    void becomePresenterRequested(int participant, const QString& name, bool remoteControl);
    void becomePresenterCancelled();
    /// The organizer asks the local presenter to hand the role over; the answer goes to
    /// `PresenterSwitch::answerRoleRequest`. A cancel closes the question with `becomePresenterCancelled`.
    void presenterRoleRequested(int organizer, const QString& name);
    /// A viewer asks for control: answer with `RemoteControl::grantRemoteControl` or `denyRemoteControl`.
    void remoteControlRequested(int participant, const QString& name);
    void remoteControlDenied(int participant);
    void remoteControlHolderChanged(int participant);
    /// The local presenter gave `participant` remote control, which `previous` held before (0: nobody), whichever
    /// way it was handed over: from a menu, answering a request, or with the presenter role.
    void remoteControlGranted(int previous, int participant);
    void remoteControlIconChanged(int participant, bool active, const QString& platform);
    /// The holder asked the presenter's desktop to play a key combination.
    void remoteKeyCombination(int code);

    // Chat, recording, voice, telephone, language.
    void groupChatAllowedChanged(bool allowed);
    /// The chat panel, when it can be shown, sends the group-chat switch to every recipient it offers.
    void tellGroupChatStatus(bool allowed);
    /// The presenter pushed a link; the pushed-link dialog offers to open it.
    void urlPushed(const QString& link);
    /// A chat line for the chat panel: a checked colour, an escaped header, the message, and who sent it.
    void chatText(const QString& color, const QString& header, const QString& message, int sender);
    void groupChatMenuStatus(bool allowed, bool userCan);
    void recordingChanged(bool recording);
    void telcoSessionRemoteStarted(bool started);

    // Voice conference: to the voice panel.
    /// The local user leads the voice conference (presents), at voice start-up, session start and role changes.
    void audioSessionMaster(bool master);
    /// Whether the master's voice conference runs, as far as this client knows.
    void audioSessionRemoteStarted(bool started);
    /// Others talk and the local user is not in the conference: the join dialog opens.
    void joinAudioSessionModalWindow(bool show);
    /// "Try again" in the voice help dialog: the join page joins again.
    void joinAudioSessionFromFAQDialog();
    /// The participant list or a command asks the local microphone to mute, open or force-mute.
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    /// The voice server connection is up or the role changed; `presenter` is the local user's role.
    void audioParticipantUpdate(bool presenter);
    void soundDeviceListChanged();
    /// The voice channel was joined and the devices opened.
    void updateAudioWidgetData();
    /// The engine reports a change of the local channel (codec, quality).
    void updateAudioChannelData();
    /// The session was left or ended: the voice access data are void.
    void resetAudioCredentials();

    // Voice conference: to the participant list.
    /// The local microphone's state, as the voice panel reports it.
    void audioMicrofoneUnmuted();
    void audioMicrofoneMuted();
    void audioMicrofoneSpeaking();
    void audioMicrofoneNone();
    void audioMicrofoneBanned();
    /// The presenter ends the voice conference for everybody.
    void audioForceExitForAll();
    /// A voice command for the local microphone arrived from a sender entitled to it.
    void audioMicrofoneCommand(int command);
    /// The voice column is to be refreshed.
    void updateAudioOptions();
    /// The interface switched to the language with this code.
    void languageChanged(const QString& code);

    /// Connected directly to the proxy manager's `onClearProxyBlacklists`.
    void clearProxyBlacklists();

    // Session information panel.
    /// The panel is to open with the session's key and password: the local user created the session (not one the
    /// status icon started on its own), a viewer sees the first picture, or the organizer presents again.
    void sessionInformationReady(bool viewerView);

    // Start-up: the layers above the controller (auto-join, update check) do their part on these, directly.
    void checkForAutoJoin();
    void checkForUpdate();

protected:
    void customEvent(QEvent* event) override;

private:
    explicit Orv(QObject* parent = nullptr);

    template <typename Service>
    Service& addService(std::unique_ptr<Service>& slot);
    void logStartupStep(const char* step);
    void createConnectionLog();
    void initializeWebService();
    void initializeConnectionConfigurations();
    void initializeSessionWorker();
    void getAccountParametersFromConfig();
    /// The organizer's settings arrived (`received`) or the organizer or presenter changed a feature switch: the
    /// presenter's side, the panels and the tool bars follow at once.
    void onApplySessionSettings(bool received);
    /// Keeps the primary screen's size at hand, for the session thread's create. GUI thread.
    void trackScreenSize();

    bool m_initialized = false;
    /// The primary screen's size; written on the GUI thread, read on the session thread.
    std::atomic<QSize> m_screenSize{QSize(0, 0)};
    bool m_clearing = false;
    controller::IVoicePanel* m_voicePanel = nullptr;
    std::function<OrganizerQuit()> m_organizerQuitPrompt;
    bool m_organizerQuitAsked = false;
    /// A `ViewerDlg`, held weakly.
    QPointer<QObject> m_viewerWindow;
    /// A `MainWindow`, held weakly.
    QPointer<QObject> m_mainWindow;
    std::unique_ptr<DownloadManager> m_downloads;

    std::unique_ptr<ConfigurationManager> m_configuration;
    std::unique_ptr<AccountState> m_account;
    std::unique_ptr<session::settings::participant::ParticipantsManager> m_participants;
    std::unique_ptr<session::settings::ColorManager> m_colors;
    std::unique_ptr<session::communicator::recorder::SessionRecorder> m_recorder;
    std::unique_ptr<controller::SessionEventPoster> m_poster;
    std::unique_ptr<controller::EventRoutes> m_routes;

    std::unique_ptr<controller::SessionLifecycle> m_lifecycle;
    std::unique_ptr<controller::ParticipantService> m_participantService;
    std::unique_ptr<controller::PresenterSwitch> m_presenterSwitch;
    std::unique_ptr<controller::RemoteControl> m_remoteControl;
    std::unique_ptr<controller::ChatService> m_chat;
    std::unique_ptr<controller::RecordingService> m_recording;
    std::unique_ptr<controller::VoiceService> m_voice;
    std::unique_ptr<controller::TelephoneService> m_telephone;
    std::unique_ptr<controller::VoicePanelLink> m_voiceLink;
    std::unique_ptr<controller::LanguageService> m_languages;
    std::unique_ptr<controller::SessionSettingsService> m_sessionSettings;
    std::unique_ptr<controller::WhiteboardService> m_whiteboard;
    std::unique_ptr<controller::ProxyCredentials> m_proxyCredentials;
    std::unique_ptr<controller::WebServiceHost> m_webHost;
    std::unique_ptr<controller::SessionWorkerHost> m_workerHost;
    /// In the order they are made; clearing resets them in this order.
    std::vector<controller::IControllerService*> m_services;

    // Before the communicator controller, whose file-transfer engine reports to it until it is gone.
    std::unique_ptr<controller::FileTransferService> m_fileTransfer;

    // Last, so that their threads stop before the listener, the host and the services they reach go.
    std::unique_ptr<CommThreadController> m_commThread;
    QSharedPointer<SessionWorkerThreadController> m_sessionWorker;
    std::unique_ptr<session::communicator::SessionCommunicatorController> m_sessionController;
    // Its sides read the session communicator, so they go first.
    std::unique_ptr<controller::SessionRoles> m_roles;
    // Its selectors read the presenter's curtain, so it goes before the sides.
    std::unique_ptr<controller::SharingSelection> m_sharing;

    // Chat and remote keyboard.
    std::unique_ptr<controller::RemoteKeyPlayer> m_remoteKeyPlayer;

    static inline std::atomic<bool> s_isPresenter{false};
    static inline std::atomic<bool> s_isViewer{false};
};
