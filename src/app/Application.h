#pragma once

#include "app/AppExitThread.h"
#include "app/URIUpdate.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

class AutoUpdate;
class BackMonitorDialog;
class ControllerBridge;
class InstanceLink;
class Orv;
class QuitSignals;
class SessionDialogs;
class MainWindow;
class TrayManager;
class TrayWindow;
class WaitingLoungeDialog;

namespace controller {
class ConnectionDialogs;
}

namespace application {

namespace autojoin {
class AutoJoinCheck;
}

/// The program's application object: builds the process-wide objects, runs the deferred start-up once the event loop
/// runs, guards event dispatch (no exception leaves an event handler), takes links from later processes, and quits in
/// order. Made on the stack by `main`; GUI thread.
class Application : public QApplication {
    Q_OBJECT

public:
    /// The link scheme that the desktop hands to the program.
    static constexpr char kLinkScheme[] = "nevaro";

    Application(int& argc, char** argv);
    ~Application() override;

    /// When another process of this user runs with the same settings folder, hands it the link among the arguments
    /// (or asks it to show itself) and answers true: this process then ends. Otherwise listens for later ones.
    bool handOverToRunningInstance();

    /// Dispatches with an exception guard: an exception is logged at CRIT and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;
    /// Takes a link that the desktop opens (a file-open event) as if a later process had handed it over.
    bool event(QEvent* event) override;

    /// The deferred start-up, run once by the event loop. A failure is logged and ends the program with exit code 1.
    void initialize();
    /// The quit hook: leaves the session, stops the workers while the GUI keeps handling events, removes the
    /// auto-join parameter file.
    void isAboutToQuit();
    /// Hands the pending link to the auto-join once start-up has finished; until then it tries again every second.
    void retryURL();
    void deleteAutoJoinInfoXML();
    /// Ends the event loop, whatever the windows say; the quit hook then shuts down in order.
    static void quitProgram();

    /// Does nothing on this system.
    void checkServiceStart() {}
    void checkServiceStop() {}

private:
    /// Runs `work` and returns its answer; an exception is logged once at CRIT, naming `where`, and `handled` is
    /// returned as far as it was set.
    template <typename Work>
    static bool guarded(const char* where, bool& handled, Work&& work);
    void runStartup();
    /// The video start-up step, half a second after the start: the link and the video application.
    void initializeVideo();
    void createMainWindow();
    void createTray();
    /// 500 ms after start-up: the voice panel's join page.
    void initializeAudio();
    /// The logo strip follows the downloaded company logo.
    void connectBrandingPictures();
    void applyStyleSheet();
    void switchOnConnectionLog();
    void onCheckForAutoJoin();
    void onLinkReceived(const QString& link);
    /// The update check of the start-up, and the link handler's data when the start-up's join asked for it.
    void checkForUpdate();
    /// Hands the link handler what it registers: program, executable, service folder and scheme.
    void recordLinkHandler();
    void showMainWindow();
    /// Finishes a recording and leaves a running session, waiting a bounded time for the server's answer before the
    /// connections are dropped.
    void leaveRunningSession();

    AppExitThread m_exitThread;
    bool m_initialized = false;
    /// The raw text of the last link handed over.
    QString m_pendingUrl;
    /// The start-up's join asked for the link handler ("uri"); it is recorded with the update check.
    bool m_linkHandlerPending = false;
    update::URIUpdate m_uriUpdate;

    QSharedPointer<Orv> m_orv;
    std::unique_ptr<ControllerBridge> m_bridge;
    std::unique_ptr<autojoin::AutoJoinCheck> m_autoJoin;
    std::unique_ptr<AutoUpdate> m_update;
    std::unique_ptr<InstanceLink> m_instanceLink;
    std::unique_ptr<QuitSignals> m_quitSignals;
    QSharedPointer<MainWindow> m_mainWindow;
    std::unique_ptr<TrayWindow> m_trayWindow;
    std::unique_ptr<BackMonitorDialog> m_backMonitor;
    std::unique_ptr<TrayManager> m_tray;
    std::unique_ptr<controller::ConnectionDialogs> m_connectionDialogs;
    std::unique_ptr<SessionDialogs> m_sessionDialogs;
    std::unique_ptr<WaitingLoungeDialog> m_waitingLounge;
};

} // namespace application
