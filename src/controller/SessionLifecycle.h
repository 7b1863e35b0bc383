#pragma once

#include "controller/IControllerService.h"

#include <QString>

#include <memory>

class Orv;

namespace platform {
struct CaptureSupport;
}

namespace session::settings {
class SessionSettings;
}

namespace session::view {
class ViewerDlg;
}

namespace controller {

class ControllerEvent;

/// Creating, joining, leaving and ending sessions, and every failure on the way: the events of the session's life
/// and the notices that explain them. GUI thread.
///
/// Tear-down is one repeatable step: a session that ends reports its end (or the presenter's disconnect) and then its
/// leaving, and each of those may come alone; clearing twice leaves what clearing once leaves.
class SessionLifecycle : public IControllerService {
public:
    /// Whose request the busy overlay shows while a session starts or is joined; one at a time runs, so both share
    /// it, and only their outcome hides it.
    static inline const QString kBusySender = QStringLiteral("Orv::startOrJoinSession");

    /// What the running or starting session leaves behind.
    struct State {
        QString sessionKey;
        QString sessionPassword;
        /// 0 the creator presents, 1 viewers only watch, 2 they also control; the first joiner is asked to present.
        int initialViewingDirection = 0;
        /// A cancellation of the start or join is to be reported with the connection-failure dialog. Cleared only
        /// by a cancel that the user asks for; the report of the cancellation sets it again.
        bool reportCancellation = true;
        /// The local user asked to start the session (rather than to join one).
        bool creating = false;
        /// Created or joined, until the session is cleared.
        bool running = false;
        bool waitingForPresenter = false;
        /// A join found at start-up or in a link waits for the profiles.
        bool pendingAutoJoin = false;
        /// When the tray's "connection lost" notices are due; 0 while connected. Milliseconds since the epoch.
        qint64 presenterReconnectDeadline = 0;
        qint64 viewerReconnectDeadline = 0;
        bool firstScreenReceived = false;
        /// The video application has been asked to leave its services for this session.
        bool videoLeaveSent = false;

        bool operator==(const State&) const = default;
    };

    /// How long the tray waits after a lost connection before it says so.
    static constexpr qint64 kReconnectNoticeDelayMs = 15000;

    explicit SessionLifecycle(Orv& orv);
    ~SessionLifecycle() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    // Requests from the panels and the start-up.

    void createSession(const QString& key, const QString& password, const QString& screenName, bool strictKey);
    void createSessionViewingDirection(const QString& key, const QString& password, const QString& screenName,
                                       bool strictKey, int direction);
    void joinSession(const QString& key, const QString& password, const QString& screenName);
    void leaveSession();
    /// What leaving or ending resets on this client at once, before the session layer reports the end: the voice
    /// and video masters, the voice and telephone credentials, the application state and the language.
    void resetAfterLeaving();
    void sendCancelJoinSession();
    /// The user gives the start or join up: its cancellation is no connection failure to report.
    void clearJoiningFlag() { m_state.reportCancellation = false; }
    void supplySessionPassword(const QString& password);
    void cancelSessionPassword();
    /// A join found at start-up or in a link: the values are kept, the join starts when `runPendingAutoJoin` is
    /// called (once the profiles are there).
    void setPendingAutoJoin(const QString& key, const QString& password, const QString& screenName);
    void runPendingAutoJoin();
    /// Runs the kept join now when the account's profiles (or their error) have arrived; otherwise their arrival
    /// runs it.
    void runPendingAutoJoinOnceProfilesArrived();
    /// An automatic join waits, or ran and its session has not been left or ended: its outcome chooses the panel
    /// the user sees (the viewer window, the join form or the account panel), so no other opens on its own.
    bool isAutomaticJoinUnderWay() const { return m_state.pendingAutoJoin || m_automaticJoinRan; }
    /// The viewer window keeps its last picture, marked with `text` as no longer live, until the screen changes
    /// again; nothing while no viewer window is open.
    void showViewerStill(const QString& text);
    /// Whether the user signs with an account of its own; without one, the account panel shows alone after a
    /// session.
    bool hasOwnAccount() const;
    /// The first presenter of the session has taken over: later joiners are no longer asked to present.
    void viewingDirectionUsed() { m_state.initialViewingDirection = 0; }
    void startWaitingPresenter();
    void stopWaitingPresenter();
    /// The local user presents now: the window with the former presenter's picture goes, since it would show a
    /// frozen screen and be shared with everybody. Watching again opens a new one at the next first picture.
    void closeViewerWindow();
    /// Destroys the viewer window at once, while the viewer's screen it paints from still exists.
    void destroyViewerWindow();
    /// The session's rules for what may be shared cannot be used: nothing has been captured or sent. Tells the
    /// user why and ends the session (the organizer's) or leaves it.
    void endForInvalidSharingRules();

    /// What the last join was asked with, kept when it is refused or given up: the join form offers it again, also
    /// where a link or the start-up asked, so that the user can simply press Join once more.
    struct JoinRequest {
        QString key;
        QString screenName;
    };
    const JoinRequest& lastJoin() const { return m_lastJoin; }

    /// The name the local user joins or starts with; kept across sessions.
    const QString& screenName() const { return m_screenName; }
    /// The account's stored display name was set: the join form offers it next.
    void setScreenName(const QString& name) { m_screenName = name; }

private:
    void onSessionEnded(const ControllerEvent& event);
    void onSessionCreated(const ControllerEvent& event);
    void onSessionNotCreated(const ControllerEvent& event);
    void onSessionLeft(const ControllerEvent& event);
    void onSessionReconnected(const ControllerEvent& event);
    void onHostException(const ControllerEvent& event);
    void onConnectionLost(const ControllerEvent& event);
    void onViewerAskPassword(const ControllerEvent& event);
    void onViewerJoinFailed(const ControllerEvent& event);
    void onViewerJoinSuccess(const ControllerEvent& event);
    void onUnableCommunicate(const ControllerEvent& event);
    void onDisconnectedByPresenter(const ControllerEvent& event);
    void onWaitingPresenter(const ControllerEvent& event);
    void onJoinCancelled(const ControllerEvent& event);
    void onSessionReconnectFailed(const ControllerEvent& event);
    void onTestingConnectionFailed(const ControllerEvent& event);
    void onFirstScreenReceived(const ControllerEvent& event);
    void onSessionExpireInfo(const ControllerEvent& event);
    void onDistributedServersError(const ControllerEvent& event);
    void onCancelJoinSession(const ControllerEvent& event);
    void onCancelCreateSession(const ControllerEvent& event);
    void onConfirmCloseViewer(const ControllerEvent& event);

    /// The preferences for the session about to start or be joined; false when another start or join took the
    /// session communicator while they were loading, and this one must go no further.
    bool loadPreferencesUnlessOvertaken();
    /// The creator's screen cannot be captured (`capture` says why): nothing has been captured or sent. Tells the
    /// user why and ends the session.
    void endForUnavailableCapture(const platform::CaptureSupport& capture);
    /// Shows the notice, clears the session and returns the user to the page they started from.
    void failAndReturn(const QString& notice);
    /// Sends the user back to the start page after a failed start, or to the join form after a failed join.
    void returnToStartPage(bool wasCreating);
    /// The common end of a session: leaves voice, cancels transfers, clears, and shows the account panel when
    /// there is no login and `offerAccountPanel` is set.
    /// On the organizer: the session offers the account's audio and video conference services.
    /// Fills the settings of the session about to be created: the profile's groups and the offered services.
    void prepareSessionSettings(session::settings::SessionSettings& settings);
    void offerConferenceServices();
    /// Asks the video application to leave its services, once per session.
    void tellVideoApplicationLeft();
    void tearDown(bool showEndNotice, bool offerAccountPanel = true);
    /// Whether an end or leave reported now belongs to an earlier session: the communicator is already setting up
    /// the next one.
    bool isStaleEnd() const;
    /// Addresses and account for a create or join.
    void prepareCommunicator();

    Orv& m_orv;
    State m_state;
    QString m_screenName;
    JoinRequest m_lastJoin;
    /// Outlives the clearing that the join itself begins with, and a failed join's; a session left or ended drops it.
    bool m_automaticJoinRan = false;
    /// The presenter's screen for the local viewer: made at the first picture of a session, dropped when the session
    /// is cleared. It reads the viewer side, which the controller keeps until after this service.
    std::unique_ptr<session::view::ViewerDlg> m_viewerWindow;
};

} // namespace controller
