// The controller's steering of the main window's panels, the viewer window's requests, the hand-over after the
// profiles arrived and what the program tells about itself.

#include "controller/ChatService.h"
#include "controller/EventCode.h"
#include "controller/FileTransferService.h"
#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/ReasonTexts.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Panel.h"
#include "web/DownloadManager.h"

#include <QApplication>
#include <QFileDialog>
#include <QPixmap>

using session::communicator::SessionCommunicator;
using session::view::panel::IPanel;

namespace {

/// How long a button blinks and the desktop is asked for attention.
constexpr int kAttentionMs = 10000;

} // namespace

// Stores the window that the panel methods below look up and ties the blink switches of the
// session settings to this controller. Plain connections are not unique, so a second call would
// run each slot twice per signal; it is to be called once.
void Orv::setMainWindow(MainWindow* window)
{
    m_mainWindow = window;
    auto& settings = sessionCommunicator().getSessionSettings();
    // The switches change on the session thread; the buttons follow on this one.
    connect(settings.getPresenterFeatures(), &session::settings::features::PresenterFeatures::chatPanelBtnBlink, this,
            &Orv::onChatPanelBtnBlink, Qt::QueuedConnection);
    connect(settings.getViewerFeatures(), &session::settings::features::ViewerFeatures::fileTransferPanelBtnBlink, this,
            &Orv::onFileTransferPanelBtnBlink, Qt::QueuedConnection);
    connect(settings.getViewerFeatures(), &session::settings::features::ViewerFeatures::sessionInformationPanelBtnBlink,
            this, &Orv::onSessionInformationPanelBtnBlink, Qt::QueuedConnection);
}

// Without a main window, the panel or a toolbar button for it, the request is dropped silently.
// The one-argument calls in this file take the duration from the default in the declaration.
void Orv::startPanelBtnBlink(int panelId, int durationMs)
{
    auto* window = qobject_cast<MainWindow*>(m_mainWindow.data());
    // The cast gives null while no main window is set, and the panel is then null as well, so the
    // check below covers the window too.
    const QSharedPointer<Panel> panel = window ? window->getPanel(IPanel::PanelID(panelId)) : nullptr;
    if (!panel || !panel->getToolbarButton())
        return;
    QPixmap active;
    QPixmap inactive;
    panel->getActiveIcon(active);
    panel->getInactiveIcon(inactive);
    window->blinkingManager().startBlinking(panel->getToolbarButton(), active, inactive, durationMs);
}

void Orv::stopPanelBtnBlink(int panelId)
{
    auto* window = qobject_cast<MainWindow*>(m_mainWindow.data());
    const QSharedPointer<Panel> panel = window ? window->getPanel(IPanel::PanelID(panelId)) : nullptr;
    if (panel && panel->getToolbarButton())
        window->blinkingManager().stopBlinking(panel->getToolbarButton());
}

void Orv::onChatPanelBtnBlink(bool on)
{
    on ? startPanelBtnBlink(IPanel::PANEL_CHAT) : stopPanelBtnBlink(IPanel::PANEL_CHAT);
}

void Orv::onFileTransferPanelBtnBlink(bool on)
{
    on ? startPanelBtnBlink(IPanel::PANEL_FILE_TRANSFER) : stopPanelBtnBlink(IPanel::PANEL_FILE_TRANSFER);
}

void Orv::onSessionInformationPanelBtnBlink(bool on)
{
    on ? startPanelBtnBlink(IPanel::PANEL_SESSION_INFORMATION) : stopPanelBtnBlink(IPanel::PANEL_SESSION_INFORMATION);
}

// Draws attention only as far as the change may go unseen. A hidden, minimized or inactive window
// gets the desktop's alert and a blinking button; in the active window a rolled-up or hidden panel
// gets the blinking button alone; a panel in plain view gets nothing.
void Orv::signalPanelChange(int panelId)
{
    auto* window = qobject_cast<MainWindow*>(m_mainWindow.data());
    const QSharedPointer<Panel> panel = window ? window->getPanel(IPanel::PanelID(panelId)) : nullptr;
    if (!panel)
        return;
    // X11 does not say whether other windows cover this one; a window that is not the active one may be covered.
    if (!window->isVisible() || window->isMinimized() || !window->isActiveWindow()) {
        startTaskBarEntryBlinking();
        startPanelBtnBlink(panelId);
    } else if (panel->isRolledUp() || !panel->isPanelVisible()) {
        startPanelBtnBlink(panelId);
    }
}

void Orv::startTaskBarEntryBlinking()
{
    if (auto* window = qobject_cast<QWidget*>(m_mainWindow.data()))
        QApplication::alert(window, kAttentionMs);
}

void Orv::onSendFileToPresenter()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(viewerWindow(), tr("Send files"), QString(), QString(),
                                                             nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return;
    // Looked up after the dialog has closed, because events go on being handled while it is open
    // and the presenter may change or leave in that time.
    const auto presenter = m_participants->getPresenter();
    if (!presenter)
        return;
    Array<QString, int> paths;
    for (const QString& path : chosen)
        paths.append(path);
    Array<int, int> recipients;
    recipients.append(presenter->getId());
    m_fileTransfer->sendFilesTo(recipients, paths);
}

void Orv::onTogglePanel()
{
    emit toggleMainWindow();
}

// Reads the number after the last colon of the query part: "page?lounge:15" gives 15. Colons
// before the question mark, such as that of the scheme, are not looked at. Without a question mark
// or a colon behind it there is no value, which the caller can tell from a 0.
std::optional<int> Orv::welcomeScreenTimeToShow(const QString& url)
{
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    if (query < 0)
        return std::nullopt;
    const QString rest = url.mid(query + 1);
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    bool ok = false;
    const int seconds = rest.mid(colon + 1).toInt(&ok);
    // A colon followed by nothing or by something other than an int counts as 0 seconds.
    return ok ? seconds : 0;
}

void Orv::onXMLRead()
{
    using Keys = ConfigurationManager::ApplicationSettings;
    const ProfileStore& profiles = m_configuration->getProfileStore();
    const QString welcome = profiles.getWelcomeScreenUrl();
    // An address without a time leaves the stored setting as it is, while an unreadable time
    // overwrites it with 0.
    if (const auto seconds = welcomeScreenTimeToShow(welcome))
        m_configuration->setAppSetting(Keys::TTS_WELCOME_SCREEN, *seconds);
    if (m_downloads) {
        m_downloads->setWaitingLoungeUrl(profiles.getWaitingLoungeUrl());
        m_downloads->setWelcomeScreenUrl(welcome);
        m_downloads->setCompanyLogoUrl(profiles.getCompanyLogoUrl());
        m_downloads->getAllImages();
    }
    // Comes last, after the settings and addresses are in place, and runs whether or not there is
    // a download manager.
    m_lifecycle->runPendingAutoJoin();
}

void Orv::onCheckGroupChatStatus(int sender)
{
    // Queued, so the role is tested when the lambda runs on this object's thread, not when the
    // message came in. With this object as context, a pending call is dropped if the object is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, sender] {
            // Only the presenter's answer counts: the viewers' own flag is what they were told.
            if (isPresenter())
                m_chat->onCheckGroupChatStatus(sender);
        },
        Qt::QueuedConnection);
}

void Orv::onWatchControlAnswer(int sender, int message)
{
    QMetaObject::invokeMethod(
        this, [this, sender, message] { m_presenterSwitch->onWatchControlAnswer(sender, message); },
        Qt::QueuedConnection);
}

// The sender is compared with the presenter known when the lambda runs. The test for 0 keeps a
// sender without an id from matching a presenter id of 0.
void Orv::onNotifyShow(int sender)
{
    QMetaObject::invokeMethod(
        this,
        [this, sender] {
            // Only the presenter may say who presents; anyone else could claim the role for itself.
            if (!isViewer() || sender == 0 || sender != sessionCommunicator().getPresenterId())
                return;
            // The 1 makes ParticipantService::onPresenterInfo say that the participant is now the
            // presenter, instead of that it is the presenter.
            postEvent(controller::EVENT_PRESENTER_INFO, 1, static_cast<quint64>(sender));
            if (QWidget* window = viewerWindow()) {
                window->show();
                window->activateWindow();
                window->raise();
            }
        },
        Qt::QueuedConnection);
}

QString Orv::getApplicationName()
{
    return controller::applicationName();
}

QString Orv::getVersionNumber()
{
    return QCoreApplication::applicationVersion();
}

bool Orv::canCreateSession()
{
    return !m_configuration->getAccountAuthInfo().login().isEmpty() && !screenName().isEmpty();
}

namespace {

bool isConnectedState(int state)
{
    return state == SessionCommunicator::CS_RELAY || state == SessionCommunicator::CS_LEAVING_SESSION;
}

// Relies on the order of the enumerators: every state from CS_CREATING_SESSION through
// CS_CANCEL_CONNECTION counts, both ends included, so a state added between them counts as
// connecting too.
bool isConnectingState(int state)
{
    return state >= SessionCommunicator::CS_CREATING_SESSION && state <= SessionCommunicator::CS_CANCEL_CONNECTION;
}

} // namespace

bool Orv::isPresenterConnected()
{
    return isPresenter() && isConnectedState(sessionCommunicator().getState());
}

bool Orv::isPresenterConnecting()
{
    return isPresenter() && isConnectingState(sessionCommunicator().getState());
}

bool Orv::isViewerConnected()
{
    return isViewer() && isConnectedState(sessionCommunicator().getState());
}

bool Orv::isViewerConnecting()
{
    return isViewer() && isConnectingState(sessionCommunicator().getState());
}
