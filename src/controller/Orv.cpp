#include "controller/Orv.h"

#include "base/FreeMemory.h"
#include "base/Log.h"
#include "base/LogGlobals.h"
#include "base/PeerInput.h"
#include "base/PolimorfEvent.h"
#include "base/ThreadHandOff.h"
#include "controller/AccountState.h"
#include "controller/ApplicationClipboard.h"
#include "controller/ChatService.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/FileTransferService.h"
#include "controller/LanguageService.h"
#include "controller/ParticipantService.h"
#include "controller/PresenterSwitch.h"
#include "controller/ProxyCredentials.h"
#include "controller/ReasonTexts.h"
#include "controller/RecordingService.h"
#include "controller/RemoteControl.h"
#include "controller/RemoteKeyPlayer.h"
#include "controller/SessionEventPoster.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "controller/SessionSettingsService.h"
#include "controller/SessionWorkerHost.h"
#include "controller/SharingSelection.h"
#include "controller/TelephoneService.h"
#include "controller/VoicePanelLink.h"
#include "controller/VoiceService.h"
#include "controller/WebServiceHost.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/communicator/SessionRecorder.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ColorManager.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "video/ApplicationVideo.h"
#include "video/HooksClient.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"
#include "web/DownloadManager.h"
#include "web/ProxyManager.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWidget>

using namespace controller;
using session::communicator::SessionCommunicator;

namespace {

struct Singleton {
    QSharedPointer<Orv> instance;
    bool deleted = false;
};

Singleton& singleton()
{
    static Singleton holder;
    return holder;
}

} // namespace

QSharedPointer<Orv> Orv::Instance()
{
    Singleton& holder = singleton();
    if (!holder.instance && !holder.deleted)
        holder.instance = QSharedPointer<Orv>(new Orv);
    return holder.instance;
}

void Orv::Delete()
{
    Singleton& holder = singleton();
    holder.deleted = true;
    holder.instance.reset();
}

Orv::Orv(QObject* parent)
    : QObject(parent)
    , m_configuration(std::make_unique<ConfigurationManager>())
    , m_account(std::make_unique<AccountState>([this] { return m_configuration->getAccountAuthInfo(); },
                                               [this] { return m_configuration->getAccountDisplayName(); }))
    , m_participants(std::make_unique<session::settings::participant::ParticipantsManager>())
    , m_colors(std::make_unique<session::settings::ColorManager>())
    , m_recorder(std::make_unique<session::communicator::recorder::SessionRecorder>())
    , m_poster(std::make_unique<SessionEventPoster>(*this))
    , m_routes(std::make_unique<EventRoutes>())
{
    addService(m_lifecycle);
    addService(m_participantService);
    addService(m_presenterSwitch);
    addService(m_remoteControl);
    addService(m_chat);
    addService(m_recording);
    addService(m_voice);
    addService(m_telephone);
    addService(m_languages);
    addService(m_whiteboard);
    addService(m_proxyCredentials);
    m_sessionSettings = std::make_unique<SessionSettingsService>(*this);
    m_voiceLink = std::make_unique<VoicePanelLink>(*this);
    m_webHost = std::make_unique<WebServiceHost>(*this, *m_proxyCredentials);
    m_workerHost = std::make_unique<SessionWorkerHost>(*this);
    // The session worker may store the name on its own thread; the name itself lives on the GUI thread.
    connect(m_configuration.get(), &ConfigurationManager::screenNameChanged, this,
            [this](const QString& name) { m_lifecycle->setScreenName(name); });
    // The name this client gives for itself follows its own participant only, never a namesake: the controller's
    // copy and the one the session sends again when it reconnects.
    connect(this, &Orv::participantRenamed, this, [this](int participant, const QString& name) {
        if (participant == 0 || participant != getParticipantID())
            return;
        m_lifecycle->setScreenName(name);
        sessionCommunicator().setScreenName(name);
    });
    m_poster->setCredentialsProvider(m_proxyCredentials.get());
    // Session thread: only what the two sides keep in atomics.
    m_poster->setClipboardSource([this](int sender) {
        if (isPresenter()) {
            const int holder = m_roles->presenter().remoteControlHolder();
            return holder != 0 && holder == sender;
        }
        const session::communicator::ViewerCommunicator& viewer = m_roles->viewer();
        return isViewer() && viewer.isRemoteControl() && sender != 0 && viewer.getPresenterId() == sender;
    });
    m_remoteKeyPlayer = std::make_unique<RemoteKeyPlayer>(*this);

    m_commThread = std::make_unique<CommThreadController>();
    m_sessionController = std::make_unique<session::communicator::SessionCommunicatorController>();
    SessionCommunicator& communicator = sessionCommunicator();
    communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
    communicator.setEventListener(m_poster.get());
    communicator.setRecorder(m_recorder.get());
    // The sides go first when a session is cleared: nothing may take the session's messages meanwhile.
    m_roles = std::make_unique<SessionRoles>(*this);
    m_fileTransfer = std::make_unique<FileTransferService>(*this);
    // A join kept for the profiles goes on when their load fails too: the error is their answer.
    connect(&m_configuration->getProfileStore(), &ProfileStore::requestFailed, this, [this](int code, int) {
        if (code == ProfileStore::RC_LOAD_PROFILES)
            m_lifecycle->runPendingAutoJoin();
    });
    m_services.insert(m_services.begin(), m_roles.get());
    // Sharing selection: a presenter starts on "Stop Sharing", and stops sharing when the role goes.
    m_sharing = std::make_unique<SharingSelection>(*this);
    // The stream's thread: its frames are the sharing panels' preview while viewers watch.
    m_poster->setScreenFilter(
        [this](const VideoFrame& frame, bool changed) { m_sharing->offerStreamFrame(frame, changed); });
    connect(this, &Orv::stateChangedPresenter, m_sharing.get(),
            [this](bool presenter) { presenter ? m_sharing->startSharing() : m_sharing->stopSharing(); });
    connect(this, &Orv::stateChangedPresenter, this, [this](bool presenter) {
        if (presenter)
            m_participantService->nameClickPointers();
    });
    // Emitted on the session thread; the panels follow on the GUI thread.
    connect(
        &communicator, &SessionCommunicator::applySessionSettingsForViewer, this,
        [this] { onApplySessionSettings(true); }, Qt::QueuedConnection);
    connect(
        &communicator, &SessionCommunicator::applyChangedSessionSettings, this,
        [this] { onApplySessionSettings(false); }, Qt::QueuedConnection);
    connect(
        &communicator, &SessionCommunicator::confirmSessionSettings, this,
        [this](int participant) { m_participantService->onConfirmSessionSettings(participant); }, Qt::QueuedConnection);
    // The recorder needs a fresh screen header: the presenter's stream starts over, the viewer's side asks for the
    // full screen.
    connect(m_recorder.get(), &session::communicator::recorder::ISessionRecorder::forceScreenInit, &m_roles->viewer(),
            &session::communicator::ViewerCommunicator::forceScreenInit, Qt::DirectConnection);
    // The presenter's stream runs on its own thread, which its communicator ends before it goes.
    session::communicator::ProviderCommunicator* presenter = &m_roles->presenter();
    connect(
        m_recorder.get(), &session::communicator::recorder::ISessionRecorder::forceScreenInit, presenter,
        [presenter] {
            if (Orv::isPresenter())
                presenter->streamer().requestHeader();
        },
        Qt::DirectConnection);
    // A create tells the directory the primary screen's size as it is then.
    connect(
        &communicator, &SessionCommunicator::updateScreenGeometry, this,
        [this] {
            const QSize size = m_screenSize.load();
            sessionCommunicator().setScreenSize(size.width(), size.height());
        },
        Qt::DirectConnection);
    trackScreenSize();
    connect(
        this, &Orv::setDefaultLanguage, this, [this] { m_languages->onSetDefaultLanguage(); }, Qt::QueuedConnection);
}

Orv::~Orv()
{
    // The video application is ended with its client; the hooks facade has nothing loaded, but is told.
    video::ApplicationVideo::Delete();
    tools::hooks::HooksClient::Delete();
    // A worker waiting for proxy credentials is released, then the threads go: nothing may call into the
    // listener, the host or the services while they are destroyed.
    m_proxyCredentials->shutDown();
    // The voice engine calls back on threads of its own into the session communicator.
    m_voice->shutDown();
    if (m_initialized)
        ProxyManager::Instance()->setCredentialsProvider(nullptr);
    if (m_sessionWorker) {
        m_sessionWorker->stop(true);
        m_sessionWorker->worker()->setHost(nullptr);
        m_sessionWorker.reset();
        SessionWorkerThreadController::Delete();
    }
    // The viewer window paints from the viewer's screen, which goes with the roles.
    if (m_lifecycle)
        m_lifecycle->destroyViewerWindow();
    m_roles.reset();
    m_sessionController.reset();
    m_commThread.reset();
}

template <typename Service>
Service& Orv::addService(std::unique_ptr<Service>& slot)
{
    slot = std::make_unique<Service>(*this);
    m_services.push_back(slot.get());
    slot->addRoutes(*m_routes);
    return *slot;
}

// Start-up.

void Orv::logStartupStep(const char* step)
{
    logDebug("Orv::initialize: %1", QLatin1StringView(step));
}

void Orv::createConnectionLog()
{
    // The opening lines of every run, so that a log handed in with a report says what wrote it.
    constexpr int kRuleLength = 66;
    logDebug(QString(kRuleLength, u'-'));
    logDebug("Started at %1.", QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    logDebug("Brand Title: %1", getBrandTitle());
    logDebug("Client Version: %1", QCoreApplication::applicationVersion());
    logDebug("Client Application Dir: %1", QCoreApplication::applicationDirPath());
    logDebug("Client Application Build: %1", logglobals::tools::compilationBuild());
}

void Orv::initializeWebService()
{
    const QSharedPointer<CommThread>& worker = m_commThread->commThread();
    worker->setHost(m_webHost.get());
    worker->setReceivers(m_webHost.get());
    ProfileStore& profiles = m_configuration->getProfileStore();
    CommThread* web = worker.get();
    // The requests read the account and the session on the GUI thread, which queues them for the worker.
    connect(&profiles, &ProfileStore::requestLoadProfiles, this, [web] { web->requestLoadProfiles(); });
    connect(&profiles, &ProfileStore::requestSaveProfile, this, [web](int id) { web->requestSaveProfile(id); });
    connect(&profiles, &ProfileStore::requestDeleteProfile, this, [web](int id) { web->requestDeleteProfile(id); });
    m_commThread->start();
}

void Orv::initializeConnectionConfigurations()
{
    const QSharedPointer<ProxyManager> proxies = ProxyManager::Instance();
    proxies->initializeProxyConfigurationsPool(m_configuration->getFolderSettings().getConnectionsDir(),
                                               QStringLiteral("connections.ini"), m_configuration->getAddressOfWebDb(),
                                               m_configuration->getAddressOfWebDb2());
    proxies->applySettings(*m_configuration);
    proxies->setCredentialsProvider(m_proxyCredentials.get());
    ProxyManager* manager = proxies.get();
    connect(this, &Orv::clearProxyBlacklists, manager, qOverload<>(&ProxyManager::onClearProxyBlacklists),
            Qt::DirectConnection);
    connect(manager, &ProxyManager::connectionConfigurationSaved, this, &Orv::onSaveConnectionConfiguration,
            Qt::DirectConnection);
    // Emitted on the checking thread; the overlay follows on the GUI thread.
    connect(
        manager, &ProxyManager::detectingConnection, this,
        [this](bool on) {
            emit busy(on, on ? tr("Detecting connection...") : QString(),
                      QStringLiteral("Orv::getLastWorkingConnectionConfiguration"));
        },
        Qt::DirectConnection);
}

void Orv::emitClearProxyBlacklists()
{
    emit clearProxyBlacklists();
}

void Orv::onSaveConnectionConfiguration(const QSharedPointer<ProxyInfo>& info)
{
    using Keys = ConfigurationManager::ApplicationSettings;
    if (!info || info->source() != ProxyInfo::PS_MANUAL)
        return;
    ConfigurationManager& settings = *m_configuration;
    const QString group = Keys::GROUP_LAST_CONFIG_SETTINGS;
    if (!settings.containsAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, group) &&
        !settings.containsAppSetting(Keys::ITEM_WEB_PROXY_TYPE, group)) {
        // Nothing stored yet: the proxy that works becomes the user's, unless it is the tunnel behind it.
        if (info->type() != ProxyInfo::PT_TCP_HTTP)
            settings.setProxyInfo(info);
        return;
    }
    // Otherwise only the credentials typed for the user's own proxy are kept; its type and address stay as the
    // user set them (the tunnel through it has another type), and another proxy never replaces them. Without the
    // account switch the store keeps no credentials at all.
    const QSharedPointer<ProxyInfo> stored = settings.getProxyInfo();
    if (stored->source() != ProxyInfo::PS_MANUAL || !stored->hasEqualHostPort(*info) || !settings.getSaveAccountInfo())
        return;
    if (stored->name() == info->name() && stored->password() == info->password() && stored->domain() == info->domain())
        return;
    logDebug("Orv::onSaveConnectionConfiguration: the proxy's credentials are stored");
    stored->setName(info->name());
    stored->setPassword(info->password());
    stored->setDomain(info->domain());
    settings.setProxyInfo(stored);
}

void Orv::initializeSessionWorker()
{
    m_sessionWorker = SessionWorkerThreadController::Instance();
    SessionWorkerThread* worker = m_sessionWorker->worker();
    worker->setHost(m_workerHost.get());
    // Every answer runs on the GUI thread, after the worker's slot has emitted it.
    connect(worker, &SessionWorkerThread::startSessionStrictKey, this,
            [this](const QString& key, const QString& password, const QString& name, bool strictKey) {
                if (sessionCommunicator().getState() == SessionCommunicator::CS_IDLE)
                    createSession(key, password, name, strictKey);
                else // The start panel must not stay on its loading page.
                    emit setPanelStartStateInstantSessions(false);
            });
    connect(worker, &SessionWorkerThread::startSessionViewingDirection, this,
            [this](const QString& key, const QString& password, const QString& name, int direction) {
                createSessionViewingDirection(key, password, name, false, direction);
            });
    connect(worker, &SessionWorkerThread::joinSessionStrictKey, this, &Orv::joinSession);
    connect(worker, &SessionWorkerThread::conferenceCallInfo, this,
            [this](const QString& text) { m_telephone->setConferenceCallInfo(text); });
    // Passed on from the worker's thread, so that each page switch is queued to the panels before the start that
    // follows it: a second hop through this thread would let the start's own page switches overtake it.
    constexpr auto onWorkerThread = Qt::DirectConnection;
    connect(worker, &SessionWorkerThread::panelStartStateSessionLoading, this, &Orv::setPanelStartSessionLoading,
            onWorkerThread);
    connect(worker, &SessionWorkerThread::panelStartStateSessionSetPassword, this, &Orv::setPanelStartStateSetPassword,
            onWorkerThread);
    connect(worker, &SessionWorkerThread::panelSchedulerHide, this, &Orv::panelSchedulerHide, onWorkerThread);
    connect(worker, &SessionWorkerThread::closeSchedulerSessionsList, this, &Orv::closeSchedulerSessionsList,
            onWorkerThread);
    m_sessionWorker->start();
}

void Orv::getAccountParametersFromConfig()
{
    const auto account = m_configuration->getAccountAuthInfo();
    logInfo("Orv::getAccountParametersFromConfig: %1", account.isValid() ? "own account" : "no account");
}

const QString& Orv::sessionPassword() const
{
    return m_lifecycle->state().sessionPassword;
}

const QString& Orv::screenName() const
{
    return m_lifecycle->screenName();
}

IVoiceController& Orv::voiceController()
{
    return *m_voiceLink;
}

void Orv::initializeAudio(AudioSessionPanel& panel)
{
    m_voiceLink->attach(panel);
    m_voice->initializeAudio();
    m_telephone->resetCredentialsTelco();
}

void Orv::onGetTelcoListForWaitingLounge(const QString& sessionKey, int retry)
{
    m_telephone->onGetTelcoListForWaitingLounge(sessionKey, retry);
}

void Orv::initialize()
{
    if (m_initialized)
        return;
    // The steps run in this order: the session thread before anything can report to it, the settings before
    // anything reads them, the language before any text is shown, the auto-join before the profiles are asked
    // for (their answer starts it).
    logStartupStep("session communicator");
    m_sessionController->start();
    sessionCommunicator().setApplicationId(getClientId());
    connect(ApplicationClipboard::Instance().get(), &ApplicationClipboard::localTextChanged, this,
            [this](const QString& hexText) { m_remoteControl->shareClipboard(hexText); });
    logStartupStep("configuration");
    m_configuration->initialize();
    logStartupStep("account");
    getAccountParametersFromConfig();
    logStartupStep("picture downloads");
    m_downloads = std::make_unique<DownloadManager>();
    m_downloads->initialize(*m_configuration, *m_commThread->commThread());
    m_webHost->setDownloads(m_downloads.get());
    connect(&m_configuration->getProfileStore(), &ProfileStore::profilesRead, this, &Orv::onXMLRead);
    logStartupStep("web service");
    initializeWebService();
    logStartupStep("status icon");
    emit trayStateChanged();
    logStartupStep("log");
    createConnectionLog();
    logStartupStep("language");
    m_languages->initializeTranslationData();
    emit setDefaultLanguage();
    logStartupStep("connection configurations");
    initializeConnectionConfigurations();
    logStartupStep("auto-join");
    emit checkForAutoJoin();
    logStartupStep("profiles");
    m_configuration->getProfileStore().loadProfiles();
    logStartupStep("roles");
    setPresenter(false);
    setViewer(false);
    m_chat->resetSessionState();
    logStartupStep("update check");
    emit checkForUpdate();
    logStartupStep("session worker");
    initializeSessionWorker();
    m_initialized = true;
}

// Events.

void Orv::postEvent(int code, quint64 w, quint64 l)
{
    threads::postAcross(this, new ControllerEvent(code, w, l));
}

void Orv::postEvent(std::unique_ptr<ControllerEvent> event)
{
    threads::postAcross(this, event.release());
}

void Orv::customEvent(QEvent* event)
{
    if (!event)
        return;
    // Most events carry what a participant sent: whatever that makes a handler throw ends this event alone, never
    // the event loop.
    handlePeerInput("Orv::customEvent", QStringLiteral("a session event"), [&] {
        if (event->type() == ControllerEvent::eventType()) {
            event->accept();
            m_routes->dispatch(static_cast<const ControllerEvent&>(*event));
            return;
        }
        PolimorfEvent::execute(event);
    });
}

// Roles.

void Orv::setPresenter(bool presenter)
{
    s_isPresenter = presenter;
    if (presenter)
        m_sessionSettings->markSettingsChanged();
    sessionCommunicator().setPresenterRole(presenter);
    emit stateChangedPresenter(presenter);
}

void Orv::setViewer(bool viewer)
{
    s_isViewer = viewer;
}

Orv::Role Orv::role() const
{
    if (isPresenter())
        return Role::Presenter;
    return isViewer() ? Role::Viewer : Role::None;
}

// What the controller owns.

SessionCommunicator& Orv::sessionCommunicator()
{
    return *m_sessionController->getSessionCommunicator();
}

session::communicator::SessionCommands* Orv::sessionCommands()
{
    return m_sessionController->getSessionCommands();
}

session::communicator::ModuleMessageHandler* Orv::moduleMessageHandler()
{
    return m_sessionController->getModuleMessageHandler();
}

int Orv::getParticipantID()
{
    return sessionCommunicator().getPartyId();
}

// The session.

void Orv::createSession(const QString& key, const QString& password, const QString& screenName, bool strictKey)
{
    m_lifecycle->createSession(key, password, screenName, strictKey);
}

void Orv::createSessionViewingDirection(const QString& key, const QString& password, const QString& screenName,
                                        bool strictKey, int direction)
{
    m_lifecycle->createSessionViewingDirection(key, password, screenName, strictKey, direction);
}

void Orv::joinSession(const QString& key, const QString& password, const QString& screenName)
{
    m_lifecycle->joinSession(key, password, screenName);
}

void Orv::leaveSession()
{
    // The organizer's question and the pages after the session open over the main window: it must be in sight.
    if (auto* window = qobject_cast<QWidget*>(m_mainWindow.data()); window && window->isMinimized())
        window->showNormal();
    // The organizer of a running session may stay, end it for all, or hand the role over first. An end for all
    // comes back from the server as the session's end, which tears down; leaving as well could overtake it.
    if (m_organizerQuitPrompt && !m_organizerQuitAsked && m_lifecycle->state().running &&
        sessionCommunicator().isCreator()) {
        m_organizerQuitAsked = true;
        const OrganizerQuit choice = m_organizerQuitPrompt();
        m_organizerQuitAsked = false;
        if (choice != OrganizerQuit::Leave)
            return;
    }
    m_lifecycle->leaveSession();
}

void Orv::sendSwitchOrganizer(int participant)
{
    if (auto* commands = sessionCommands(); commands && participant > 0 && participant != getParticipantID())
        commands->sendSwitchOrganizer(participant);
}

void Orv::disconnectViewer(int viewer)
{
    auto* commands = sessionCommands();
    if (!commands || viewer <= 0 || viewer == getParticipantID())
        return;
    logDebug("disconnectViewer: %1", viewer);
    commands->disconnectViewer(viewer);
    emit trayStateChanged();
}

void Orv::endSession(bool leaveOnly)
{
    logDebug("endSession");
    // Without a connection there is nobody to end the session for: leaving resets what this client holds.
    if (leaveOnly || sessionCommunicator().getState() == session::communicator::SessionCommunicator::CS_IDLE) {
        m_lifecycle->leaveSession();
        return;
    }
    logDebug(sessionCommunicator().isCreator() ? "organizer SendEndSession" : "presenter SendEndSession");
    sessionCommunicator().endSession();
    emit trayStateChanged();
    // The end event comes later, or not at all when the link is gone: this client stops speaking for the session now.
    m_lifecycle->resetAfterLeaving();
}

void Orv::setViewerWindow(session::view::ViewerDlg* window)
{
    if (auto* previous = viewerWindow())
        disconnect(this, &Orv::resizeViewerDlg, previous, nullptr);
    m_viewerWindow = window;
    if (!window)
        return;
    connect(this, &Orv::resizeViewerDlg, window, &session::view::ViewerDlg::onCustomAutoResize);
    connect(window, &session::view::ViewerDlg::sendFileToPresenter, this, &Orv::onSendFileToPresenter);
    connect(window, &session::view::ViewerDlg::togglePanel, this, &Orv::onTogglePanel);
    connect(window, &session::view::ViewerDlg::sendAltF4ToPresenter, this,
            [this] { m_remoteControl->sendAltF4ToPresenter(); });
}

session::view::ViewerDlg* Orv::viewerWindow() const
{
    return qobject_cast<session::view::ViewerDlg*>(m_viewerWindow.data());
}

void Orv::sendCancelJoinSession()
{
    m_lifecycle->sendCancelJoinSession();
}

void Orv::clearSession(bool showEndNotice, const QString& reason, bool keepStartPages)
{
    // A handler reached from here (a notice's slot, say) may clear again; the outer clearing finishes the work.
    if (m_clearing)
        return;
    m_clearing = true;
    const Role previousRole = role();
    if (!reason.isEmpty())
        notify(reason);
    if (showEndNotice && m_configuration->getAutoJoinSessionTime() == 0)
        emit sessionEndNotice();
    m_recording->stopRecorder();
    for (IControllerService* service : m_services)
        service->resetSessionState();

    // The colours start again where this client hands them out: a new session of its own, or the organizer role.
    m_participants->clear();
    emit clearParticipantsList();

    SessionCommunicator& communicator = sessionCommunicator();
    communicator.setCreator(false);
    communicator.setLocked(false);
    communicator.setExpireTime(session::ISession::ExpireFlagNone, 0);
    communicator.setSessionExpireTime(0);
    communicator.setPresenterId(0);
    communicator.setOrganizerId(0);
    communicator.setPendingPresenterRequest(0);
    communicator.setAskingParticipantId(0);
    // The next session starts from what a new process has: a presenter would otherwise begin with the last
    // session's single-application sharing and show its viewers nothing until it chose a window.
    communicator.getSessionSettings().reset();
    m_sessionSettings->markSettingsChanged();
    const bool wasPresenter = isPresenter();
    s_isViewer = false;
    s_isPresenter = false;
    communicator.setPresenterRole(false);
    if (wasPresenter)
        emit stateChangedPresenter(false);

    ApplicationState::setState(ApplicationState::STATE_IDLE);
    // What the session had under way ends with it; a connection search goes on and hides its own request.
    emit busy(false, {}, SessionLifecycle::kBusySender);
    emit busy(false, {}, PresenterSwitch::kBusySender);
    emit clearSessionPanels(keepStartPages, previousRole);
    emit setDefaultLanguage();
    emit updateActionButtons();
    emit trayStateChanged();
    m_clearing = false;
    // Once the viewer window and the like have gone: the meeting's pictures were freed on threads that have ended,
    // and their memory would otherwise stay with the process.
    QTimer::singleShot(0, this, [] {
        logDebug("Orv::clearSession: %1 KiB went back to the system",
                 static_cast<qulonglong>(base::releaseFreeMemory()));
    });
}

bool Orv::isIdle()
{
    return ApplicationState::isIdle() && sessionCommunicator().getState() == SessionCommunicator::CS_IDLE &&
           !m_lifecycle->state().running;
}

void Orv::sendModuleMessage(unsigned char type, int recipient, QByteArrayView bytes)
{
    if (recipient < 0) {
        logError("Orv::sendModuleMessage: Dropped sending module message: %1, invalid recipientID: %2", type,
                 recipient);
        return;
    }
    sessionCommunicator().sendModuleMessage(type, recipient, reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<int>(bytes.size()), getParticipantID());
}

QString Orv::getBuildVersion()
{
    return QCoreApplication::applicationVersion() + QLatin1Char('.') +
           logglobals::tools::compilationDate().toString(QStringLiteral("yyMMdd"));
}

void Orv::trackScreenSize()
{
    // Without a graphical application (the controller's own tests) there is no screen to follow.
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        return;
    const auto follow = [this](QScreen* screen) {
        if (screen == nullptr)
            return;
        m_screenSize = screen->geometry().size();
        connect(screen, &QScreen::geometryChanged, this, [this, screen](const QRect& geometry) {
            if (screen == QGuiApplication::primaryScreen())
                m_screenSize = geometry.size();
        });
    };
    follow(QGuiApplication::primaryScreen());
    connect(application, &QGuiApplication::primaryScreenChanged, this, follow);
}

QString Orv::getClientId()
{
    return QStringLiteral("%1 %2 MAC [%3]")
        .arg(QObject::tr("Nevaro"), QCoreApplication::applicationVersion(),
             logglobals::tools::compilationDate().toString(QStringLiteral("yyMMdd")));
}

void Orv::notify(const QString& text)
{
    notify(controller::Notice::own(text));
}

void Orv::notify(const controller::Notice& notice)
{
    emit notification(notice.shown, notice.logged);
}

void Orv::onGetTelcoListOffline(int retry)
{
    m_telephone->onGetTelcoListOffline(retry);
}

void Orv::onApplySessionSettings(bool received)
{
    // The organizer's own settings need no applying when they come back.
    if (received && sessionCommunicator().isCreator())
        return;
    m_roles->applySessionSettings();
    // The organizer's sharing rules, first sent or changed: the application's copy, and a presenter's curtain at
    // once. The organizer's own come from its profile when its session is created.
    if (!sessionCommunicator().isCreator()) {
        const bool valid = m_sharing->takeSessionRules(false);
        if (isPresenter() && !valid)
            m_lifecycle->endForInvalidSharingRules();
    }
    video::ApplicationVideo::Instance()->sendSessionSettings();
    emit updateAllowedPanels();
    emit updateActionButtons();
}

// The start panel.

void Orv::getSessionArguments(QString& key, QString& password, QString& screenName)
{
    m_workerHost->getSessionArguments(key, password, screenName);
}
