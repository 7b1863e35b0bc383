/*
 * Carries the program from start to quit. The constructor makes what needs no window; initialize
 * then builds the window, panels, dialogs and tray, connects them to the shared Orv and starts
 * audio and video a little later. Links come from a second instance or from the desktop, wait in
 * m_pendingUrl and are delivered once m_initialized is set. Quitting ends the main event loop,
 * after which isAboutToQuit leaves the session and has AppExitThread stop the workers; the
 * destructor then takes the objects down, users before what they use.
 */
#include "app/Application.h"

#include "app/AutoJoinCheck.h"
#include "app/AutoJoinInfoFromXMLFile.h"
#include "app/AutoUpdate.h"
#include "app/ChatPanels.h"
#include "app/ControllerBridge.h"
#include "app/FileTransferPanels.h"
#include "app/InstanceLink.h"
#include "app/QuitSignals.h"
#include "app/SessionPanels.h"
#include "app/SettingsPanels.h"
#include "app/SharingPanels.h"
#include "app/StartPanels.h"
#include "app/TrayWindow.h"
#include "app/VideoPanels.h"
#include "app/VoicePanels.h"
#include "app/WhiteboardPanels.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"
#include "base/ThreadHandOff.h"
#include "controller/ApplicationClipboard.h"
#include "controller/ConnectionDialogs.h"
#include "controller/Orv.h"
#include "controller/RecordingService.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "controller/SharingSelection.h"
#include "controller/WebServiceHost.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "ui/session/SessionDialogs.h"
#include "ui/settings/BackMonitorDialog.h"
#include "ui/shell/CompanyLogoPanel.h"
#include "ui/shell/DialogDecorations.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/RightToLeftMirror.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"
#include "ui/start/WaitingLoungeDialog.h"
#include "video/ApplicationVideo.h"
#include "web/DownloadManager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

#include <cxxabi.h>

namespace application {

namespace {

using namespace std::chrono_literals;
using Keys = ConfigurationManager::ApplicationSettings;
using session::communicator::SessionCommunicator;

// Also the delay before the first attempt, as onLinkReceived does not deliver a link directly.
constexpr auto kLinkRetry = 1000ms;
// Counted, like the audio delay, from the end of runStartup.
constexpr auto kVideoStartDelay = 500ms;
/// The voice panels and the voice engine's links start this long after the window.
constexpr auto kAudioStartDelay = 500ms;
/// How long a quit waits for the server to confirm that the local participant left.
constexpr auto kLeaveTimeout = 3s;
// The length of one wait for the exit thread in the destructor, which repeats it until the thread
// has ended.
constexpr auto kShutdownPoll = 10ms;

// Compared as a whole argument and with regard to case.
constexpr char kHideAtStart[] = "-asp";

/// The first argument that is a link of ours, as raw text; empty when there is none.
QString linkAmong(const QStringList& arguments)
{
    // The colon belongs to the prefix, so an argument that merely starts with the same letters as
    // the scheme is not taken for a link.
    const QString prefix = QLatin1StringView(Application::kLinkScheme) + u':';
    // Argument 0 is the program's own path, so the search starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].startsWith(prefix, Qt::CaseInsensitive))
            return arguments[i];
    return {};
}

} // namespace

// QApplication keeps the reference to argc and the argv pointer, so both must stay valid as long
// as this object lives.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // QSettings and QStandardPaths build their default locations from these names, so they are set
    // before the Orv is fetched.
    setOrganizationName(QObject::tr("Orvendale GmbH"));
    setApplicationName(QObject::tr("Nevaro"));
    setApplicationVersion(QStringLiteral("5.10.0"));
    m_orv = Orv::Instance();
    switchOnConnectionLog();
    // The bridge needs the Orv and the updater needs the bridge, which fixes this order and its
    // reverse in the destructor.
    m_bridge = std::make_unique<ControllerBridge>(*m_orv);
    m_autoJoin = std::make_unique<autojoin::AutoJoinCheck>();
    m_update = std::make_unique<AutoUpdate>(*m_bridge);
    m_quitSignals = std::make_unique<QuitSignals>();
    connect(m_quitSignals.get(), &QuitSignals::quitRequested, this, &Application::quitProgram);
}

Application::~Application()
{
    // Destroying a QThread that still runs aborts the program, so the members may go only after
    // the thread has ended. A thread that was not started skips the loop.
    while (m_exitThread.isRunning())
        m_exitThread.wait(QDeadlineTimer(kShutdownPoll));
    // The dialogs and the tray hold references or plain pointers to the main window and the Orv,
    // so they go first. The settings panels were given the updater and the bridge, which therefore
    // outlive the window.
    m_connectionDialogs.reset();
    m_waitingLounge.reset();
    m_sessionDialogs.reset();
    m_tray.reset();
    m_trayWindow.reset();
    m_backMonitor.reset();
    m_mainWindow.reset();
    MainWindow::Delete();
    m_instanceLink.reset();
    m_update.reset();
    m_autoJoin.reset();
    m_bridge.reset();
    m_orv.reset();
    Orv::Delete();
    ApplicationClipboard::Delete();
    // Last, so that the teardown above can still log.
    LogGroup::Delete();
}

void Application::switchOnConnectionLog()
{
    const ConfigurationManager& configuration = m_orv->configuration();
    // A setting that was not stored counts as off.
    if (!configuration.getAppSettingBool(Keys::ITEM_CREATECONNLOG, false))
        return;
    logglobals::setConnectionLog(true, configuration.getFolderSettings().getLogDir());
    // The level picked in the Preferences holds from the start; warnings and worse when none was picked.
    const int level = configuration.getAppSettingInt(Keys::LOG_LEVEL, Log::Warning);
    // A stored number is cast only when it lies between Fatal and Devel; one outside that range
    // gives Warning, so no invalid level reaches the log group.
    LogGroup::Instance()->setLoggingLevel(level >= Log::Fatal && level <= Log::Devel ? static_cast<Log::Level>(level)
                                                                                     : Log::Warning);
}

// Returns true when a running instance took over. Only if none did does this process start to
// listen itself, and from then on a link may arrive before the window exists.
bool Application::handOverToRunningInstance()
{
    m_instanceLink = std::make_unique<InstanceLink>(m_orv->configuration().getFolderSettings().getUserConfigDir());
    if (m_instanceLink->handOver(linkAmong(arguments()))) {
        logInfo("Application: handed over to the running instance");
        m_instanceLink.reset();
        return true;
    }
    m_instanceLink->listen();
    connect(m_instanceLink.get(), &InstanceLink::linkReceived, this, &Application::onLinkReceived);
    return false;
}

// Runs the work and logs what it throws, since exceptions must not pass through Qt's event loop.
// When the work throws, its result is not assigned, and the caller gets the value that handled
// held at that moment.
template <typename Work>
bool Application::guarded(const char* where, bool& handled, Work&& work)
{
    try {
        handled = work();
    } catch (const std::exception& error) {
        logCritical("Application::%1 std::exception thrown: %2", where, QString::fromLocal8Bit(error.what()));
    } catch (const Exception& error) {
        logCritical("Application::%1 Exception thrown: %2", where, error.getErrorMessage());
    } catch (const abi::__forced_unwind&) {
        // glibc unwinds a cancelled or exiting thread with this exception and aborts the process
        // if it is swallowed. This handler must therefore stand before the catch-all.
        throw;
    } catch (...) {
        logCritical("Application::%1 Unhandled C Exception thrown!", where);
    }
    return handled;
}

// Qt may call this on other threads too, for objects that live there, so nothing here may rely on
// the GUI thread. If the receiver throws, the event counts as not handled.
bool Application::notify(QObject* receiver, QEvent* event)
{
    threads::takeOver(event);
    bool handled = false;
    return guarded("notify", handled, [&] { return QApplication::notify(receiver, event); });
}

bool Application::event(QEvent* event)
{
    bool handled = false;
    return guarded("event", handled, [&] {
        if (event->type() != QEvent::FileOpen)
            return QApplication::event(event);
        // A link opened by the desktop: its encoded text, which the auto-join decodes item by item.
        handled = true;
        // The flag is already true here, so an open request whose handling throws is still
        // reported as handled.
        onLinkReceived(static_cast<QFileOpenEvent*>(event)->url().toString(QUrl::FullyEncoded));
        return true;
    });
}

void Application::initialize()
{
    try {
        runStartup();
    } catch (const std::exception& error) {
        logCritical("Application::initialize: start-up failed: %1", QString::fromLocal8Bit(error.what()));
        // This is QCoreApplication::exit, not the C function: it ends the running event loop and
        // has no effect before exec, so initialize has to be called from within the loop.
        exit(EXIT_FAILURE);
    } catch (const Exception& error) {
        logCritical("Application::initialize: start-up failed: %1", error.getErrorMessage());
        exit(EXIT_FAILURE);
    }
}

void Application::runStartup()
{
    // Connected before anything that can fail, so that a start-up that breaks off still goes
    // through the orderly shutdown.
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::isAboutToQuit);
    createMainWindow();
    // From here on relative paths resolve against the program's folder and not the one it was
    // started from.
    QDir::setCurrent(QDir(applicationDirPath()).absolutePath());
    applyStyleSheet();
    // The forms place their controls by hand; a right-to-left language mirrors them.
    installEventFilter(new RightToLeftMirror(this));
    // Message boxes show a title and a close button only, whatever the window manager.
    installEventFilter(new DialogDecorations(this));

    // The updater and both handlers are in place before the Orv is initialized, so a signal
    // emitted during that call is not lost.
    m_orv->webServiceHost().setAutoUpdate(m_update.get());
    connect(m_orv.get(), &Orv::checkForAutoJoin, this, &Application::onCheckForAutoJoin);
    connect(m_orv.get(), &Orv::checkForUpdate, this, &Application::checkForUpdate);
    m_orv->initialize();
    connectBrandingPictures();
    // A viewer waits here for a planned meeting's organizer; the dialog opens itself when the join reports that.
    m_waitingLounge = std::make_unique<WaitingLoungeDialog>(*m_orv, m_orv->downloadManager(), m_mainWindow.get());
    m_mainWindow->setWaitingLounge(m_waitingLounge.get());
    createTray();

    m_mainWindow->startShowing(arguments().contains(QLatin1StringView(kHideAtStart)));
    ApplicationClipboard::Instance();

    // Opens the gate for retryURL, which has until now put off links that came in early.
    m_initialized = true;
    // A join from a link, a file or the command line waits for the account's profiles, or their error.
    m_orv->lifecycle().runPendingAutoJoinOnceProfilesArrived();
    QTimer::singleShot(kAudioStartDelay, this, &Application::initializeAudio);
    QTimer::singleShot(kVideoStartDelay, this, &Application::initializeVideo);
}

void Application::initializeVideo()
{
    const QSharedPointer<video::ApplicationVideo> client = video::ApplicationVideo::Instance();
    // The window and its waiting dialog are handed over before the library is initialized.
    client->setMainWindow(m_mainWindow.get());
    client->setWaitingDialog(m_mainWindow->waitingDialog());
    m_orv->initializeVideoClientLib();
}

void Application::initializeAudio()
{
    // The qualifier is needed: the plain name would find this member, which takes no arguments,
    // and not the free function of the namespace.
    application::initializeAudio(*m_mainWindow, *m_orv);
}

void Application::createMainWindow()
{
    m_mainWindow = MainWindow::Instance();
    // Ends up in initialize, which logs it and exits with a failure code.
    if (!m_mainWindow)
        throw std::runtime_error("the main window cannot be made");
    // Panels are registered before initMainWindow; a new one belongs in this block.
    registerStartPanels(*m_mainWindow);
    registerSessionPanels(*m_mainWindow);
    registerChatPanels(*m_mainWindow);
    registerWhiteboardPanel(*m_mainWindow);
    registerSharingPanels(*m_mainWindow);
    registerFileTransferPanel(*m_mainWindow);
    registerSettingsPanels(*m_mainWindow, *m_update, *m_bridge);
    registerVideoPanels(*m_mainWindow);
    registerVoicePanel(*m_mainWindow);
    m_mainWindow->initMainWindow();
    // The account page exists from the start, so that the default display name is in place before it first opens.
    if (const QSharedPointer<Panel> account =
            m_mainWindow->getPanel(session::view::panel::IPanel::PANEL_ACCOUNT_INFORMATION))
        account->createWidget(m_mainWindow->centralWidget());
    m_orv->setMainWindow(m_mainWindow.get());
    m_sessionDialogs = std::make_unique<SessionDialogs>(*m_orv, m_mainWindow->centralWidget());
    m_sessionDialogs->setSharingHost(m_mainWindow.get());
    // The window is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards.
    connect(&m_orv->sharing(), &controller::SharingSelection::choiceNeeded, m_mainWindow.get(),
            [window = m_mainWindow.get()] {
                window->activatePanel(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION);
            });
    m_bridge->setDialogParent(m_mainWindow->centralWidget());
    m_bridge->setWaitingDialog(m_mainWindow->waitingDialog());
    MainWindow* window = m_mainWindow.get();
    // The callback keeps a plain window pointer, so these dialogs must be released before the
    // window, as the destructor does.
    m_connectionDialogs = std::make_unique<controller::ConnectionDialogs>(*m_orv, window->centralWidget(),
                                                                          [window] { window->hideAllPanels(); });
}

void Application::connectBrandingPictures()
{
    DownloadManager* downloads = m_orv->downloadManager();
    if (!downloads)
        return;
    MainWindow* window = m_mainWindow.get();
    // Looks the panel up anew for each signal instead of keeping a pointer, and gives null when
    // there is none or it is of another class.
    const auto logoPanel = [window] {
        return window->getPanel(session::view::panel::IPanel::PANEL_COMPANY_LOGO).objectCast<CompanyLogoPanel>();
    };
    connect(downloads, &DownloadManager::companyLogoReady, window, [window, logoPanel] {
        if (const auto panel = logoPanel()) {
            // The panel's widget may not exist yet when the picture arrives, so it is made before
            // the logo widget is used.
            panel->createWidget(window->panelParent());
            panel->logoWidget()->onCompanyLogoReady();
        }
    });
    connect(downloads, &DownloadManager::hideCompanyLogoPanel, window, [logoPanel] {
        if (const auto panel = logoPanel(); panel && panel->isPanelVisible())
            panel->hidePanel();
    });
}

void Application::createTray()
{
    // Built from the inside out: the tray window gets the back monitor, and the tray manager gets
    // the tray window. The destructor releases them in the opposite order.
    m_backMonitor = makeBackMonitor(*m_mainWindow, *m_orv);
    m_trayWindow = std::make_unique<TrayWindow>(*m_mainWindow, *m_orv);
    m_trayWindow->setBackMonitorWindow(m_backMonitor.get());
    m_tray = std::make_unique<TrayManager>(*m_orv, m_trayWindow.get());
    m_tray->createTrayManager();
    TrayManager* tray = m_tray.get();
    // The program's own windows, which the curtain hides when the session says so; read each time the curtain is
    // set up, as a window's id may change with its flags.
    MainWindow* window = m_mainWindow.get();
    // The function holds plain pointers and may be called only while the tray and the window live.
    m_orv->sharing().setOwnWindowsSource([tray, window] {
        return QSet<WId>{tray->getPopupFrameWId(), window->winId()};
    });
    // The click goes to the dialog, and the dialog's own signal updates the tray. The tray's state
    // thus follows the dialog even when something else shows or hides it.
    connect(tray, &TrayManager::toggleBackMonitor, m_backMonitor.get(), &BackMonitorDialog::toggle);
    connect(m_backMonitor.get(), &BackMonitorDialog::shownChanged, tray, &TrayManager::updateBackMonitorState);
    connect(tray, &TrayManager::exitRequested, this, &Application::quitProgram);
    connect(m_mainWindow.get(), &MainWindow::statusMenuRefreshRequested, tray, &TrayManager::customizeMenu);
    connect(m_mainWindow.get(), &MainWindow::panelShownChanged, tray, &TrayManager::setPanelCheckedAction);
    connect(m_mainWindow.get(), &MainWindow::retranslated, tray, &TrayManager::retranslateActions);
    // Many desktops have no status area: the window then offers the same menu itself.
    m_mainWindow->setTrayAvailable(TrayManager::hasSystemTray());
    // The menu is refreshed at each request, before it is handed out.
    m_mainWindow->setStatusMenuProvider([tray] {
        tray->customizeMenu();
        return tray->windowMenu();
    });
    m_bridge->setTray(tray);
    connect(m_orv.get(), &Orv::toggleMainWindow, tray, &TrayManager::onTrayIconClick);
    connectSessionPanelsToTray(*m_mainWindow, *tray);
}

void Application::applyStyleSheet()
{
    // The window's style, then the panels' (which alone draws their tool-bar buttons).
    QString sheet;
    // Order matters: between equally specific rules the later one wins, so the panels' sheet can
    // override the window's. A resource that cannot be opened is skipped.
    for (const char* name : {":/app.qtcss", ":/panels.qtcss"}) {
        if (QFile resource(QString::fromLatin1(name)); resource.open(QIODevice::ReadOnly))
            sheet += QString::fromLatin1(resource.readAll());
    }
    // Put in front so that the sheets can override this general font size, while the rules
    // appended below override the sheets.
    sheet.prepend(QStringLiteral("QWidget\n{\n\tfont-size: 11px;\n}\n"));
    sheet += QStringLiteral("\n.label_big.mac\n{\n\tfont-size: 12px;\n}\n");
    sheet += QStringLiteral("\n.wl_lbl_pleasewait.mac\n{\n\tfont-size: 24px;\n\tcolor: %1;\n}\n").arg("#800000");
    sheet += QStringLiteral(
        "\n.participant_list.participants\n{ \nborder-top: 1px solid #e6e6e6; \npadding-left: -2px; \npadding-right: "
        "-2px; \n}\n");
    setStyleSheet(sheet);
}

void Application::onCheckForAutoJoin()
{
    const bool found = m_autoJoin->checkForAutoJoin(arguments(), applicationFilePath(), QLatin1StringView(kLinkScheme));
    logDebug("Application::onCheckForAutoJoin: %1", found ? "a join is waiting" : "nothing to join");
    if (!found)
        return;
    m_bridge->keepForStartup(m_autoJoin->result().request());
    // Keeps an earlier request: if one check asked for the link handler and a later one does not,
    // the flag stays set until checkForUpdate acts on it.
    m_linkHandlerPending = m_linkHandlerPending || m_autoJoin->result().request().createURI;
}

void Application::checkForUpdate()
{
    m_update->checkForUpdate();
    // Reads and clears the flag in one step, so a further update check does not record the handler
    // again.
    if (std::exchange(m_linkHandlerPending, false))
        recordLinkHandler();
}

void Application::recordLinkHandler()
{
    m_uriUpdate.checkURIUpdate(applicationName(), applicationFilePath(),
                               m_orv->configuration().getFolderSettings().getServiceDir(),
                               QLatin1StringView(kLinkScheme));
}

void Application::onLinkReceived(const QString& link)
{
    // An empty link just asks for the window to be brought up.
    if (link.isEmpty()) {
        showMainWindow();
        return;
    }
    // One link is kept, and a newer one replaces it. With links at 0 ms and 400 ms, the timer at
    // 1000 ms delivers the second, and the one at 1400 ms finds nothing left.
    m_pendingUrl = link;
    QTimer::singleShot(kLinkRetry, this, &Application::retryURL);
}

void Application::retryURL()
{
    if (!m_initialized) {
        QTimer::singleShot(kLinkRetry, this, &Application::retryURL);
        return;
    }
    if (m_pendingUrl.isEmpty())
        return;
    // Emptied before the delivery, so that a link arriving meanwhile is not wiped out afterwards.
    const QString link = std::exchange(m_pendingUrl, {});
    if (m_autoJoin->deliverLink(link, applicationFilePath(), QLatin1StringView(kLinkScheme), *m_bridge) &&
        m_autoJoin->result().request().createURI)
        recordLinkHandler();
}

void Application::showMainWindow()
{
    // A link may come in before the window has been made.
    if (m_mainWindow)
        m_mainWindow->activateMainWindow();
}

void Application::leaveRunningSession()
{
    // Done even when no session runs, as the idle check comes after it.
    m_orv->recording().stopRecorder();
    SessionCommunicator& session = m_orv->sessionCommunicator();
    if (session.getState() == SessionCommunicator::CS_IDLE)
        return;
    logDebug("Application::leaveRunningSession: leaving the session");
    session.leaveSession();
    const QDeadlineTimer deadline(kLeaveTimeout);
    // The server's answer arrives through the event loop, so events are handled while waiting. A
    // pass returns once nothing is pending or after about 50 ms, and then the state and the
    // three-second deadline are checked again.
    while (session.getState() != SessionCommunicator::CS_IDLE && !deadline.hasExpired())
        processEvents(QEventLoop::AllEvents, 50);
    if (session.getState() != SessionCommunicator::CS_IDLE) {
        logWarning("Application::leaveRunningSession: no answer from the server; disconnecting");
        session.disconnect();
    }
    // Reached both after a confirmed leave and after a forced disconnect, but not when the session
    // was idle from the start.
    m_orv->roles().resetSessionState();
}

void Application::isAboutToQuit()
{
    logDebug("Application::isAboutToQuit: The application is about to quit!");
    // From now on nothing may open a dialog that would hold the quit up, while the session is left below.
    m_orv->webServiceHost().setExiting(true);
    // There is no window if the start-up failed before making it.
    if (m_mainWindow)
        m_mainWindow->hideAllPanels();
    leaveRunningSession();
    // The GUI thread goes on handling events meanwhile: queued work of a stopping thread is still delivered.
    m_exitThread.setBusyState(m_bridge.get());
    // The main loop has already ended when aboutToQuit is emitted, so a local one delivers the
    // events.
    QEventLoop waiting;
    // Connected before the start, so the signal cannot be missed. It comes from the other thread
    // and is queued, so it also ends the loop if the thread finishes before exec begins.
    connect(&m_exitThread, &QThread::finished, &waiting, &QEventLoop::quit);
    m_exitThread.start(QThread::InheritPriority);
    waiting.exec();
    // The finished signal is emitted shortly before the thread is really over; this waits for its
    // end.
    m_exitThread.wait();
    deleteAutoJoinInfoXML();
}

// Used by the tray's exit entry and by QuitSignals. It merely ends the event loop; the shutdown
// work follows in isAboutToQuit.
void Application::quitProgram()
{
    // Not quit(): that first asks every window to close, and the main window refuses, as its close button must.
    exit(EXIT_SUCCESS);
}

void Application::deleteAutoJoinInfoXML()
{
    autojoin::AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML();
}

} // namespace application
