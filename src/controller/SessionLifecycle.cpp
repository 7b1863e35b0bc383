#include "controller/SessionLifecycle.h"

#include "base/Log.h"
#include "controller/AccountState.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "controller/ReasonTexts.h"
#include "controller/RecordingService.h"
#include "controller/SecuredCapturing.h"
#include "controller/SessionEventPoster.h"
#include "controller/SessionRoles.h"
#include "controller/SessionSettingsService.h"
#include "controller/SharingSelection.h"
#include "controller/VoiceService.h"
#include "platform/CaptureSupport.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionRecorder.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ColorManager.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/shell/ApplicationState.h"
#include "video/ApplicationVideo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <utility>

namespace controller {

namespace {

using session::communicator::SessionCommunicator;

/// The texts of this file, in the translation context "Orv".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orv)
};

constexpr int kDirectoryAuthenticationFailed = 6;
constexpr int kDirectorySessionAlreadyStarted = 14;
constexpr int kViewingDirectionAskedAtStart = 3;
/// How long after a session was created or joined its state goes to the video application.
constexpr int kVideoPrepareDelayMs = 500;
/// The expiry is counted from the moment the server's notice arrived, the server's end from its own clock: an end this
/// close to the expiry (or after it) is the expiry.
constexpr qint64 kExpiryMarginSeconds = 5;

video::ApplicationVideo& videoApplication()
{
    return *video::ApplicationVideo::Instance();
}

/// Why the screen cannot be captured, in the user's language.
QString captureProblem(const platform::CaptureSupport& capture)
{
    using Status = platform::CaptureSupport::Status;
    switch (capture.status) {
    case Status::Available:
        break;
    case Status::NoDisplay:
        return Texts::tr("no X display is set.");
    case Status::CannotConnect:
        return Texts::tr("the X display %1 cannot be reached.").arg(capture.detail);
    case Status::Wayland:
        return Texts::tr("this is a Wayland desktop, whose screen the program cannot capture.");
    case Status::NotX11:
        return Texts::tr("the program runs on the %1 platform, not on X11.").arg(capture.detail);
    case Status::MissingExtension:
        return Texts::tr("the X display lacks the %1 extension.").arg(capture.detail);
    case Status::UnsupportedFormat:
        return Texts::tr("the X display's pixel format (%1) is not supported.").arg(capture.detail);
    }
    return {};
}

int signedParameter(quint64 value)
{
    return static_cast<int>(static_cast<qint64>(value));
}

} // namespace

SessionLifecycle::SessionLifecycle(Orv& orv)
    : m_orv(orv)
{
}

SessionLifecycle::~SessionLifecycle() = default;

void SessionLifecycle::addRoutes(EventRoutes& routes)
{
    const auto route = [&](EventCode code, void (SessionLifecycle::*handler)(const ControllerEvent&)) {
        routes.add(code, [this, handler](const ControllerEvent& event) { (this->*handler)(event); });
    };
    route(EVENT_SESSION_ENDED, &SessionLifecycle::onSessionEnded);
    route(EVENT_SESSION_CREATED, &SessionLifecycle::onSessionCreated);
    route(EVENT_SESSION_NOT_CREATED, &SessionLifecycle::onSessionNotCreated);
    route(EVENT_SESSION_LEFT, &SessionLifecycle::onSessionLeft);
    route(EVENT_SESSION_RECONNECTED, &SessionLifecycle::onSessionReconnected);
    route(EVENT_SERVER_UNREACHABLE, &SessionLifecycle::onHostException);
    route(EVENT_CONNECTION_LOST_PRESENTER, &SessionLifecycle::onConnectionLost);
    route(EVENT_CONNECTION_LOST_VIEWER, &SessionLifecycle::onConnectionLost);
    route(EVENT_PASSWORD_REQUIRED, &SessionLifecycle::onViewerAskPassword);
    route(EVENT_JOIN_FAILED, &SessionLifecycle::onViewerJoinFailed);
    route(EVENT_JOIN_SUCCESS, &SessionLifecycle::onViewerJoinSuccess);
    route(EVENT_UNABLE_TO_COMMUNICATE, &SessionLifecycle::onUnableCommunicate);
    route(EVENT_DISCONNECTED_BY_PRESENTER, &SessionLifecycle::onDisconnectedByPresenter);
    route(EVENT_WAITING_ORGANIZER, &SessionLifecycle::onWaitingPresenter);
    route(EVENT_JOIN_CANCELLED, &SessionLifecycle::onJoinCancelled);
    route(EVENT_RECONNECT_FAILED, &SessionLifecycle::onSessionReconnectFailed);
    routes.add(EVENT_TESTING_CONNECTION, [](const ControllerEvent&) { logDebug("OnTestingConnection"); });
    routes.add(EVENT_TESTING_CONNECTION_COMPLETED,
               [](const ControllerEvent&) { logDebug("OnTestingConnectionCompleted"); });
    route(EVENT_TESTING_CONNECTION_FAILED, &SessionLifecycle::onTestingConnectionFailed);
    route(EVENT_FIRST_SCREEN_RECEIVED, &SessionLifecycle::onFirstScreenReceived);
    route(EVENT_SESSION_EXPIRE_INFO, &SessionLifecycle::onSessionExpireInfo);
    route(EVENT_DIRECTORY_ERROR, &SessionLifecycle::onDistributedServersError);
    route(EVENT_CANCEL_JOIN, &SessionLifecycle::onCancelJoinSession);
    route(EVENT_CANCEL_CREATE, &SessionLifecycle::onCancelCreateSession);
    route(EVENT_CONFIRM_CLOSE_VIEWER, &SessionLifecycle::onConfirmCloseViewer);
}

void SessionLifecycle::resetSessionState()
{
    const bool wasWaiting = m_state.waitingForPresenter;
    m_state = State{};
    closeViewerWindow();
    if (wasWaiting)
        emit m_orv.waitingForPresenterChanged(false);
}

void SessionLifecycle::closeViewerWindow()
{
    m_state.firstScreenReceived = false;
    if (!m_viewerWindow)
        return;
    m_orv.setViewerWindow(nullptr);
    // This may run inside the window's own close handling, so the window goes once control is back in the loop.
    m_viewerWindow->hide();
    m_viewerWindow.release()->deleteLater();
}

void SessionLifecycle::destroyViewerWindow()
{
    if (!m_viewerWindow)
        return;
    m_orv.setViewerWindow(nullptr);
    m_viewerWindow.reset();
}

// Requests.

bool SessionLifecycle::hasOwnAccount() const
{
    return m_orv.account().authInfo().isValid();
}

void SessionLifecycle::prepareCommunicator()
{
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    // Addresses of an earlier session must not be tried first.
    communicator.emptyServerUrls();
    communicator.addServerUrl(m_orv.configuration().getAddressOfWebDb());
    communicator.addServerUrl(m_orv.configuration().getAddressOfWebDb2());
    // Nor an earlier session's tunnel: the configured one holds until the directory names the server's own.
    communicator.setTunnelUrl(m_orv.configuration().getTcpHttpUrl());
    communicator.setRecorder(&m_orv.recorder());
    communicator.setEventListener(&m_orv.sessionEventPoster());
}

void SessionLifecycle::createSession(const QString& key, const QString& password, const QString& screenName,
                                     bool strictKey)
{
    // After the clearing, which ends what the last session left busy.
    m_orv.clearSession(false, {}, true);
    emit m_orv.busy(true, Texts::tr("Starting session..."), kBusySender);
    auto& profiles = m_orv.configuration().getProfileStore();
    auto profile = profiles.getSelectedProfile();
    if (!profile)
        profile = profiles.getDefaultProfile();
    if (!profile)
        profile = profiles.findStandardProfile();
    if (!profile) {
        logError("Orv::createSession: No profile to start the session with");
        emit m_orv.busy(false, {}, kBusySender);
        emit m_orv.setPanelStartStateInstantSessions(false);
        emit m_orv.showAccountInformationPanelOnly();
        return;
    }
    profiles.setSelectedProfile(profile->getID());
    const int direction = profile->getInitialViewingDirection();
    if (direction == kViewingDirectionAskedAtStart) {
        logDebug("Orv::createSession: the viewing direction is asked at the start");
        emit m_orv.busy(false, {}, kBusySender);
        emit m_orv.startSessionViewingDirectionSetAtSessionStart(key, password, screenName);
        return;
    }
    createSessionViewingDirection(key, password, screenName, strictKey, direction);
}

void SessionLifecycle::createSessionViewingDirection(const QString& key, const QString& password,
                                                     const QString& screenName, bool strictKey, int direction)
{
    const auto account = m_orv.account().authInfo();
    if (!account.isValid()) {
        emit m_orv.busy(false, {}, kBusySender);
        emit m_orv.setPanelStartStateInstantSessions(false);
        emit m_orv.showAccountInformationPanelOnly();
        return;
    }
    emit m_orv.setPanelStartSessionStarting();
    if (!loadPreferencesUnlessOvertaken())
        return;
    m_orv.colors().clear();
    m_state.creating = true;
    m_state.initialViewingDirection = direction;
    m_state.sessionKey = key;
    m_state.sessionPassword = password;
    if (!screenName.isEmpty())
        m_screenName = screenName;
    logDebug("-------- START SESSION: %1", key);
    // Direction 0: the creator presents. Otherwise the creator watches and the first joiner is asked to present.
    if (direction == 0)
        m_orv.setPresenter(true);
    else
        m_orv.setViewer(true);
    prepareCommunicator();
    if (direction != 0)
        m_orv.roles().attachViewer(false);
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    prepareSessionSettings(communicator.getSessionSettings());
    communicator.setShowParticipants(m_orv.configuration().getShowParticipants());
    communicator.setScreenName(m_screenName);
    communicator.setCreator(true);
    communicator.createSession(account.login(), account.password(), key, password, strictKey, false);
}

void SessionLifecycle::joinSession(const QString& key, const QString& password, const QString& screenName)
{
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    if (communicator.getState() != SessionCommunicator::CS_IDLE) {
        logWarning("Orv::joinSession: A session is still connected; the join is ignored");
        return;
    }
    m_orv.clearSession(false, {}, true);
    emit m_orv.busy(true, Texts::tr("Joining session..."), kBusySender);
    logDebug("-------- JOIN SESSION: %1", key);
    if (!loadPreferencesUnlessOvertaken())
        return;
    m_orv.setViewer(true);
    if (m_orv.configuration().getAutoJoinSessionTime() == 0)
        emit m_orv.setPanelJoinStateConnecting();
    m_state.sessionKey = key;
    m_state.sessionPassword = password;
    if (!screenName.isEmpty())
        m_screenName = screenName;
    m_lastJoin = {key, m_screenName};
    prepareCommunicator();
    m_orv.roles().attachViewer(false);
    // A guest without an account of its own joins under the built-in shared account, as its web requests do.
    auto account = m_orv.account().authInfo();
    if (!account.isValid())
        account = m_orv.configuration().getSharedAccountAuthInfo();
    communicator.setCreator(false);
    communicator.joinSession(account.login(), account.password(), key, password, m_screenName, false);
}

void SessionLifecycle::endForInvalidSharingRules()
{
    logCritical("Orv::endForInvalidSharingRules: the session's window filtering rules are invalid; the session ends "
                "without sharing anything");
    m_orv.notify(Texts::tr("The session's rules for which windows may be shared are invalid.\nNothing has been "
                           "shared, and the session ends."));
    m_orv.endSession(!m_orv.sessionCommunicator().isCreator());
}

bool SessionLifecycle::loadPreferencesUnlessOvertaken()
{
    // Loading may wait for the account's profiles, handling events meanwhile: another start or join may run then.
    const SessionCommunicator& communicator = m_orv.sessionCommunicator();
    const bool idleBefore = communicator.getState() == SessionCommunicator::CS_IDLE;
    m_orv.sessionSettings().loadPreferences();
    if (!idleBefore || communicator.getState() == SessionCommunicator::CS_IDLE)
        return true;
    logWarning("Orv: another session was started or joined while this one waited for the profiles; it is dropped");
    return false;
}

void SessionLifecycle::endForUnavailableCapture(const platform::CaptureSupport& capture)
{
    logCritical("Orv::onSessionCreated: %1 The session ends without sharing anything.", capture.description());
    m_orv.notify(Texts::tr("Your screen cannot be shared: %1\nThe session ends.").arg(captureProblem(capture)));
    m_orv.endSession(false);
}

void SessionLifecycle::leaveSession()
{
    // The organizer's hand-over question comes with the organizer's dialogs.
    m_orv.sessionCommunicator().leaveSession();
    resetAfterLeaving();
}

void SessionLifecycle::resetAfterLeaving()
{
    m_orv.voice().onSessionFinished();
    tellVideoApplicationLeft();
    ApplicationState::setState(ApplicationState::STATE_IDLE);
    emit m_orv.setDefaultLanguage();
}

void SessionLifecycle::sendCancelJoinSession()
{
    m_state.reportCancellation = false;
    emit m_orv.joinCancelRequested();
    m_orv.postEvent(EVENT_CANCEL_JOIN);
}

void SessionLifecycle::supplySessionPassword(const QString& password)
{
    m_state.sessionPassword = password;
    m_orv.sessionCommunicator().supplySessionPassword(password);
}

void SessionLifecycle::cancelSessionPassword()
{
    m_state.reportCancellation = false;
    m_orv.sessionCommunicator().leaveSession();
    m_orv.clearSession(false, {}, false);
    emit m_orv.setPanelJoinStateJoinSession();
}

void SessionLifecycle::setPendingAutoJoin(const QString& key, const QString& password, const QString& screenName)
{
    m_state.sessionKey = key;
    m_state.sessionPassword = password;
    if (!screenName.isEmpty()) {
        m_screenName = screenName;
        m_orv.configuration().setAccountDisplayName(screenName);
    }
    m_state.pendingAutoJoin = true;
}

void SessionLifecycle::runPendingAutoJoin()
{
    if (!m_state.pendingAutoJoin)
        return;
    m_state.pendingAutoJoin = false;
    m_automaticJoinRan = true;
    // Copies: the join clears the state that holds them before it reads them.
    const QString key = m_state.sessionKey;
    const QString password = m_state.sessionPassword;
    joinSession(key, password, QString(m_screenName));
}

void SessionLifecycle::runPendingAutoJoinOnceProfilesArrived()
{
    if (m_orv.configuration().getProfileStore().hasLoadAnswerArrived())
        runPendingAutoJoin();
}

void SessionLifecycle::startWaitingPresenter()
{
    if (m_state.waitingForPresenter)
        return;
    m_state.waitingForPresenter = true;
    emit m_orv.waitingForPresenterChanged(true);
    emit m_orv.trayStateChanged();
}

void SessionLifecycle::stopWaitingPresenter()
{
    if (!m_state.waitingForPresenter)
        return;
    m_state.waitingForPresenter = false;
    emit m_orv.waitingForPresenterChanged(false);
    emit m_orv.trayStateChanged();
}

// Tear-down and failures.

void SessionLifecycle::prepareSessionSettings(session::settings::SessionSettings& settings)
{
    // The chosen profile's groups, then every service this client offers, with the account's service data: without
    // them the participants would see no chat, pause, lock, voice or telephone conference.
    const ProfileStore& profiles = m_orv.configuration().getProfileStore();
    if (const auto profile = profiles.getSelectedProfile())
        settings.setProfile(*profile);
    settings.prepareNewSession(profiles.getVideoServiceData(), profiles.getAudioServiceData());
}

void SessionLifecycle::offerConferenceServices()
{
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    if (!communicator.isCreator())
        return;
    // The account's conference services and the session's video key; the viewers learn them with the settings.
    const ProfileStore& profiles = m_orv.configuration().getProfileStore();
    auto* features = communicator.getSessionSettings().getUserFeatures();
    features->setVideoServiceData(profiles.getVideoServiceData());
    features->setVideoServiceEnabled(!profiles.getVideoServiceData().isEmpty());
    features->setAudioServiceData(profiles.getAudioServiceData());
    features->setAudioServiceEnabled(!profiles.getAudioServiceData().isEmpty());
    features->setVideoKey(communicator.getVideoKey());
}

void SessionLifecycle::tellVideoApplicationLeft()
{
    if (std::exchange(m_state.videoLeaveSent, true))
        return;
    videoApplication().sendSessionLeft();
}

void SessionLifecycle::tearDown(bool showEndNotice, bool offerAccountPanel)
{
    m_automaticJoinRan = false;
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->cancelAllFileTransfers();
    m_orv.voice().onSessionFinished();
    tellVideoApplicationLeft();
    SecuredCapturing::onPresentingEnded();
    m_orv.recording().stopRecorder();
    m_orv.clearSession(showEndNotice, {}, false);
    if (offerAccountPanel && !hasOwnAccount())
        emit m_orv.showAccountInformationPanelOnly();
}

void SessionLifecycle::returnToStartPage(bool wasCreating)
{
    // Shown, not only prepared: a start that began without the page, as the automatic one, must end on a usable form.
    if (wasCreating)
        emit m_orv.setPanelStartStateInstantSessions(true);
    else
        emit m_orv.setPanelJoinStateJoinSession();
}

void SessionLifecycle::failAndReturn(const QString& notice)
{
    const bool wasCreating = m_state.creating;
    emit m_orv.busy(false, {}, kBusySender);
    m_orv.clearSession(false, notice, false);
    returnToStartPage(wasCreating);
}

// Handlers.

bool SessionLifecycle::isStaleEnd() const
{
    // The end of a session that was already torn down here can arrive after the next start or join has begun; it
    // must not clear what that one has set up.
    const int state = m_orv.sessionCommunicator().getState();
    if (state != SessionCommunicator::CS_CREATING_SESSION && state != SessionCommunicator::CS_JOINING_SESSION)
        return false;
    logInfo("Orv: the end of an earlier session, while a new one is being set up");
    return true;
}

void SessionLifecycle::onSessionEnded(const ControllerEvent&)
{
    logInfo("Orv::onSessionEnded");
    if (isStaleEnd())
        return;
    const bool byOrganizer = !m_orv.sessionCommunicator().isCreator();
    if (byOrganizer)
        ApplicationState::setEndedByTheOrganizer(true);
    const bool showNotice = byOrganizer && m_state.running && m_orv.configuration().getAutoJoinSessionTime() == 0;
    // The server ends a session when its time is up; everybody, the organizer too, is told why.
    const qint64 expiry = m_orv.sessionCommunicator().getSessionExpireTime();
    const bool expired = expiry > 0 && QDateTime::currentSecsSinceEpoch() + kExpiryMarginSeconds >= expiry;
    tearDown(showNotice);
    if (expired)
        m_orv.notify(Texts::tr("The session has expired."));
}

void SessionLifecycle::onSessionCreated(const ControllerEvent& event)
{
    logInfo("Orv::onSessionCreated: %1", event.text());
    emit m_orv.busy(false, {}, kBusySender);
    m_state.running = true;
    m_state.sessionKey = event.text();
    m_orv.sessionSettings().markSettingsChanged();
    ApplicationState::setEndedByTheOrganizer(false);
    m_orv.configuration().setHideAutostartRecFlag(false);
    m_orv.recorder().setSessionKey(event.text().toLatin1().constData());
    m_orv.participantService().createOwnEntry();
    offerConferenceServices();
    // The organizer's profile decides what may be shared: rules that cannot be used end the session before
    // anything is captured.
    if (!m_orv.sharing().takeSessionRules(true)) {
        endForInvalidSharingRules();
        return;
    }
    videoApplication().sendSessionSettings();
    QTimer::singleShot(kVideoPrepareDelayMs, &m_orv, &Orv::onSessionPrepareVideo);
    emit m_orv.setPanelStartStateInstantSessions(false);
    if (Orv::isPresenter()) {
        const ConfigurationPreferences& preferences = m_orv.sessionSettings().preferences();
        m_orv.roles().showWelcomePicture(preferences.getWelcomeScreenFileName(),
                                         preferences.getWelcomeScreenTimeToShow());
        // A session whose screen cannot be captured would show its viewers nothing: it ends before anything is
        // captured or sent, and the user hears why.
        if (!m_orv.roles().startPresenter(session::communicator::ProviderCommunicator::CaptureNeed::Required)) {
            endForUnavailableCapture(m_orv.roles().presenter().captureSupport());
            return;
        }
        ApplicationState::setState(ApplicationState::STATE_PRESENTING);
        SecuredCapturing::onPresenting(m_orv.configuration());
        // The server makes the creator presenter once asked; capture starts with the presenter's side.
        if (auto* commands = m_orv.sessionCommands())
            commands->sendStartPresenterRequest(m_orv.getParticipantID());
    } else {
        startWaitingPresenter();
    }
    m_orv.recording().onSessionCreated();
    m_orv.voice().onSessionStarted(true);
    if (Orv::isPresenter() && !ApplicationState::isStartedAsAutoCreatedSession())
        emit m_orv.sessionInformationReady(false);
    emit m_orv.updateActionButtons();
    emit m_orv.updateAllowedPanels();
    emit m_orv.trayStateChanged();
}

void SessionLifecycle::onSessionNotCreated(const ControllerEvent& event)
{
    failAndReturn(joinNoticeAndReason(Texts::tr("Cannot start session."), event.text()));
}

void SessionLifecycle::onSessionLeft(const ControllerEvent&)
{
    logInfo("Orv::onSessionLeft");
    if (isStaleEnd())
        return;
    tearDown(false);
}

void SessionLifecycle::onSessionReconnected(const ControllerEvent&)
{
    m_state.presenterReconnectDeadline = 0;
    m_state.viewerReconnectDeadline = 0;
    emit m_orv.sessionReconnected();
    emit m_orv.trayStateChanged();
    auto* commands = m_orv.sessionCommands();
    if (!commands)
        return;
    if (m_orv.sessionCommunicator().isCreator())
        commands->sendInitOrganizerRequest();
    if (Orv::isPresenter())
        commands->sendStartPresenterRequest(m_orv.getParticipantID());
}

void SessionLifecycle::onHostException(const ControllerEvent&)
{
    failAndReturn(Texts::tr("Unable to connect to the %1 server.").arg(applicationName()));
}

void SessionLifecycle::onConnectionLost(const ControllerEvent& event)
{
    const bool presenterSide = event.code() == EVENT_CONNECTION_LOST_PRESENTER;
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + kReconnectNoticeDelayMs;
    (presenterSide ? m_state.presenterReconnectDeadline : m_state.viewerReconnectDeadline) = deadline;
    // Whoever presents after the reconnection is told as news.
    m_orv.participantService().forgetPresenterAnnouncement();
    emit m_orv.connectionLost(presenterSide, deadline);
    emit m_orv.trayStateChanged();
}

void SessionLifecycle::onViewerAskPassword(const ControllerEvent&)
{
    emit m_orv.busy(false, {}, kBusySender);
    emit m_orv.sessionPasswordRequested(m_state.sessionKey);
}

void SessionLifecycle::onViewerJoinFailed(const ControllerEvent& event)
{
    failAndReturn(joinNoticeAndReason(Texts::tr("Failed to join the session."), event.text()));
}

void SessionLifecycle::onViewerJoinSuccess(const ControllerEvent&)
{
    logInfo("Orv::onViewerJoinSuccess");
    emit m_orv.busy(false, {}, kBusySender);
    m_state.running = true;
    ApplicationState::setEndedByTheOrganizer(false);
    stopWaitingPresenter();
    m_orv.participantService().createOwnEntry();
    videoApplication().sendVideoParticipantName(m_orv.getParticipantID());
    QTimer::singleShot(kVideoPrepareDelayMs, &m_orv, &Orv::onSessionPrepareVideo);
    m_orv.voice().onSessionStarted(false);
    emit m_orv.updateActionButtons();
    emit m_orv.updateAllowedPanels();
    emit m_orv.trayStateChanged();
}

void SessionLifecycle::onUnableCommunicate(const ControllerEvent&)
{
    failAndReturn(Texts::tr("Failed to join the session.\nUnable to communicate with the server."));
}

void SessionLifecycle::onDisconnectedByPresenter(const ControllerEvent&)
{
    // The session's leaving follows and tears down the rest.
    m_orv.notify(Texts::tr("Session ended.\nYou have been disconnected by the presenter."));
    m_orv.voice().onSessionFinished();
    tellVideoApplicationLeft();
}

void SessionLifecycle::onWaitingPresenter(const ControllerEvent& event)
{
    emit m_orv.waitingLoungeSessionInfo(event.text());
    if (m_state.waitingForPresenter)
        return;
    emit m_orv.busy(false, {}, kBusySender);
    startWaitingPresenter();
    emit m_orv.waitingForOrganizer(event.text());
}

void SessionLifecycle::onJoinCancelled(const ControllerEvent&)
{
    const bool report = m_state.reportCancellation;
    const bool wasCreating = m_state.creating;
    emit m_orv.busy(false, {}, kBusySender);
    tellVideoApplicationLeft();
    m_orv.clearSession(false, {}, false);
    if (report)
        emit m_orv.connectionFailureDialog();
    returnToStartPage(wasCreating);
    if (!hasOwnAccount())
        emit m_orv.showAccountInformationPanelOnly();
}

void SessionLifecycle::onSessionReconnectFailed(const ControllerEvent& event)
{
    // The session is gone for good: nothing of it stays offered, and a guest is back where it can join again, the
    // key it used still in the form, without being sent through the account panel first.
    const bool wasCreator = m_orv.sessionCommunicator().isCreator();
    m_orv.notify(joinNoticeAndReason(Texts::tr("Session reconnect failed."), event.text()));
    tearDown(false, wasCreator);
    returnToStartPage(wasCreator);
}

void SessionLifecycle::onTestingConnectionFailed(const ControllerEvent&)
{
    logDebug("OnTestingConnectionFailed");
    const bool wasCreating = m_state.creating;
    emit m_orv.busy(false, {}, kBusySender);
    m_orv.clearSession(false, {}, false);
    returnToStartPage(wasCreating);
}

void SessionLifecycle::showViewerStill(const QString& text)
{
    if (m_viewerWindow)
        m_viewerWindow->showStill(text);
}

void SessionLifecycle::onFirstScreenReceived(const ControllerEvent&)
{
    m_state.firstScreenReceived = true;
    ApplicationState::setState(ApplicationState::STATE_VIEWING);
    if (!m_viewerWindow) {
        m_viewerWindow = std::make_unique<session::view::ViewerDlg>();
        m_viewerWindow->setCommunicator(&m_orv.roles().viewer());
        m_orv.setViewerWindow(m_viewerWindow.get());
    }
    m_viewerWindow->show();
    m_viewerWindow->raise();
    m_viewerWindow->activateWindow();
    emit m_orv.firstScreenReceived();
    emit m_orv.sessionInformationReady(true);
    const int ownId = m_orv.getParticipantID();
    videoApplication().prepareVideoSession();
    videoApplication().sendVideoParticipantName(ownId);
    videoApplication().sendVideoParticipantColor(ownId);
}

void SessionLifecycle::onSessionExpireInfo(const ControllerEvent& event)
{
    m_orv.sessionCommunicator().setExpireTime(
        static_cast<session::ISession::SessionExpireType>(signedParameter(event.w())), signedParameter(event.l()));
}

void SessionLifecycle::onDistributedServersError(const ControllerEvent& event)
{
    const int code = signedParameter(event.w());
    const QString text = directoryErrorText(code);
    if (text.isEmpty())
        return;
    const bool wasCreating = m_state.creating;
    const QString notice = wasCreating ? Texts::tr("Cannot start session.") : Texts::tr("Failed to join the session.");
    // The directory's refusal ends the attempt without a further report, so the attempt is cleared here.
    emit m_orv.busy(false, {}, kBusySender);
    m_orv.clearSession(false, joinNoticeAndReason(notice, text), false);
    if (code == kDirectorySessionAlreadyStarted)
        emit m_orv.plannedSessionAlreadyStarted();
    returnToStartPage(wasCreating);
    if (code == kDirectoryAuthenticationFailed) {
        // The refused login is put right in the account panel, which shows alone: after the start or join page has
        // gone back to its form, which its panel does once this event is handled. Its error names the user's own
        // login, never the built-in shared account's.
        const auto login = m_orv.account().authInfo().login();
        const bool ownAccount = !login.isEmpty() && login != m_orv.configuration().getSharedAccountAuthInfo().login();
        Orv* orv = &m_orv;
        QMetaObject::invokeMethod(
            orv,
            [orv, ownAccount] {
                if (ownAccount)
                    emit orv->showAccountInformationPanelOnlyWithError();
                else
                    emit orv->showAccountInformationPanelOnly();
            },
            Qt::QueuedConnection);
    }
}

void SessionLifecycle::onCancelJoinSession(const ControllerEvent&)
{
    m_orv.sessionCommunicator().leaveSession();
    emit m_orv.busy(false, {}, kBusySender);
    emit m_orv.setPanelJoinStateJoinSession();
}

void SessionLifecycle::onCancelCreateSession(const ControllerEvent&)
{
    m_state.reportCancellation = false;
    m_orv.sessionCommunicator().leaveSession();
    emit m_orv.busy(false, {}, kBusySender);
    emit m_orv.setPanelStartStateInstantSessions(false);
}

void SessionLifecycle::onConfirmCloseViewer(const ControllerEvent&)
{
    // The organizer is asked to hand the role over; anyone else whether to quit. The answer comes back as
    // `leaveSession`.
    emit m_orv.confirmLeaveSession(m_orv.sessionCommunicator().isCreator());
}

} // namespace controller
