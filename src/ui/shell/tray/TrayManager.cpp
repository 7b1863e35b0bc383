/*
 * Runs the status icon's menus, its look and the notices of a session. One set of actions is
 * created once and shared by the main, viewer, presenter and waiting menus. A change signalled by
 * the controller recomputes what the entries show, picks the menu that fits the state and then
 * works out icon and tooltip afresh. The manager remembers the chosen menu and the senders that
 * reported being busy; while there is such a sender, the waiting menu takes precedence. Actions
 * have to exist before the menus, and both before the controller's signals are connected.
 */
#include "ui/shell/tray/TrayManager.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/Panel.h"
#include "ui/shell/WaitingDialog.h"
#include "ui/shell/tray/DesktopNotifier.h"
#include "ui/shell/tray/ITrayWindow.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/ParticipantMenus.h"
#include "ui/shell/tray/PopupFrame.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMetaMethod>
#include <QThread>
#include <QWidget>

using session::communicator::SessionCommunicator;
using session::view::panel::IPanel;

namespace {

constexpr double kMenuOpacity = 0.99999;

/// The texts of this file, in the translation context "TrayManager".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrayManager)
};

// One row per action. The text stays untranslated here and is looked up by retranslateActions(),
// so a change of language needs no new actions.
struct ActionSpec {
    TrayManager::Action action;
    const char* objectName;
    const char* text;
    bool checkable;
};

// In the order of the enumeration.
constexpr std::array<ActionSpec, TrayManager::ActionCount> kActions{{
    {TrayManager::PanelAction, "panel", QT_TRANSLATE_NOOP("TrayManager", "Panel"), true},
    {TrayManager::StartSession, "startSession", QT_TRANSLATE_NOOP("TrayManager", "Start Session"), false},
    {TrayManager::JoinSession, "joinSession", QT_TRANSLATE_NOOP("TrayManager", "Join Session"), true},
    {TrayManager::Scheduler, "scheduler", QT_TRANSLATE_NOOP("TrayManager", "Scheduler"), true},
    {TrayManager::ProfileManager, "profileManager", QT_TRANSLATE_NOOP("TrayManager", "Profile Manager"), true},
    {TrayManager::AccountInformation, "accountInformation", QT_TRANSLATE_NOOP("TrayManager", "Account Information"),
     true},
    {TrayManager::Settings, "settings", QT_TRANSLATE_NOOP("TrayManager", "Settings"), true},
    {TrayManager::Exit, "exit", QT_TRANSLATE_NOOP("TrayManager", "Exit"), false},
    {TrayManager::BackMonitorWindow, "backMonitorWindow", QT_TRANSLATE_NOOP("TrayManager", "Back Monitor"), true},
    {TrayManager::ViewerWindowToFront, "viewerWindowToFront",
     QT_TRANSLATE_NOOP("TrayManager", "Viewing window to front"), false},
    {TrayManager::ParticipantList, "participantList", QT_TRANSLATE_NOOP("TrayManager", "Participant List"), true},
    {TrayManager::Whiteboard, "whiteboard", QT_TRANSLATE_NOOP("TrayManager", "Whiteboard"), true},
    {TrayManager::VoiceConference, "voiceConference", QT_TRANSLATE_NOOP("TrayManager", "Voice Conferencing"), true},
    {TrayManager::ServiceAudio, "serviceAudio", QT_TRANSLATE_NOOP("TrayManager", "Voice Conferencing"), true},
    {TrayManager::ServiceVideo, "serviceVideo", QT_TRANSLATE_NOOP("TrayManager", "Video Conferencing"), true},
    {TrayManager::Chat, "chat", QT_TRANSLATE_NOOP("TrayManager", "Chat"), true},
    {TrayManager::ApplicationSelection, "applicationSelection", QT_TRANSLATE_NOOP("TrayManager", "Back Monitor"), true},
    {TrayManager::FileTransfer, "fileTransfer", QT_TRANSLATE_NOOP("TrayManager", "File Transfer"), true},
    {TrayManager::PauseSession, "pauseSession", QT_TRANSLATE_NOOP("TrayManager", "Pause Screen Sharing"), true},
    {TrayManager::Recording, "recording", QT_TRANSLATE_NOOP("TrayManager", "Recording"), false},
    {TrayManager::LockSession, "lockSession", QT_TRANSLATE_NOOP("TrayManager", "Lock Session"), true},
    {TrayManager::EndSession, "endSession", QT_TRANSLATE_NOOP("TrayManager", "End Session"), false},
    {TrayManager::QuitSession, "quitSession", QT_TRANSLATE_NOOP("TrayManager", "Quit Session"), false},
    {TrayManager::CancelSwitchPresenter, "cancelSwitchPresenter",
     QT_TRANSLATE_NOOP("TrayManager", "Cancel Switch Presenter"), false},
}};

// Menu items besides the actions.
constexpr int kSeparator = -1;
// The negative values keep these items apart from the action values, which buildMenus() uses as
// indexes into m_actions.
constexpr int kSwitchPresenterMenu = -2;
constexpr int kGiveControlMenu = -3;

using A = TrayManager;
// Also the menu of a presenter whose session is still being set up; customizeMenu() then greys
// Start Session, Join Session and Exit.
constexpr std::array kMainMenu{int(A::PanelAction),
                               kSeparator,
                               int(A::StartSession),
                               int(A::JoinSession),
                               kSeparator,
                               int(A::Scheduler),
                               int(A::ProfileManager),
                               int(A::AccountInformation),
                               int(A::Settings),
                               kSeparator,
                               int(A::Exit)};
// VoiceConference and ServiceAudio carry the same text. Which of them shows is decided by each
// panel's canShowInTrayMenu(), through checkActionViewingStatus().
constexpr std::array kViewerMenu{int(A::PanelAction),  int(A::ViewerWindowToFront),
                                 kSeparator,           int(A::ParticipantList),
                                 int(A::Whiteboard),   int(A::VoiceConference),
                                 int(A::ServiceAudio), int(A::ServiceVideo),
                                 int(A::Chat),         int(A::ApplicationSelection),
                                 int(A::FileTransfer), int(A::Settings),
                                 kSeparator,           int(A::Recording),
                                 kSeparator,           int(A::QuitSession)};
// Give Control marks the place: ParticipantMenus puts either the Switch Presenter submenu or the
// cancel action just before it, so it has to stay in this list.
constexpr std::array kPresenterMenu{int(A::PanelAction),
                                    int(A::BackMonitorWindow),
                                    int(A::ViewerWindowToFront),
                                    kSeparator,
                                    int(A::ParticipantList),
                                    kSwitchPresenterMenu,
                                    kGiveControlMenu,
                                    kSeparator,
                                    int(A::Whiteboard),
                                    int(A::VoiceConference),
                                    int(A::ServiceAudio),
                                    int(A::ServiceVideo),
                                    int(A::Chat),
                                    int(A::ApplicationSelection),
                                    int(A::FileTransfer),
                                    int(A::Settings),
                                    kSeparator,
                                    int(A::PauseSession),
                                    int(A::Recording),
                                    int(A::LockSession),
                                    kSeparator,
                                    int(A::EndSession)};
// Replaces the other menus while a sender is busy, so that no session command except leaving the
// program is on offer.
constexpr std::array kWaitingMenu{int(A::PanelAction), int(A::Exit)};

} // namespace

/// How a menu entry shows or hides its panel.
struct TrayManager::PanelToggle {
    PanelID panel;
    // Closes the panels through checkStateAndHideAllPanels() before this one is handled. Entries
    // without it leave other panels open beside theirs.
    bool hideOthersFirst = false;
    // Calls preshow() just before showPanel(), and only when the panel was hidden.
    bool preshow = false;
    // Recomputes icon and tooltip after the toggle, also when the window has no such panel.
    bool refreshIcon = false;
};

// Makes neither actions nor menus; they come with createTrayManager(), and customizeMenu() and
// setBusy() test PanelAction to tell whether that has happened. The popup has no parent widget and
// belongs to the manager alone.
TrayManager::TrayManager(Orv& orv, ITrayWindow* window, QObject* parent)
    : QObject(parent)
    , m_orv(orv)
    , m_window(window)
    , m_popup(std::make_unique<PopupFrame>())
    , m_notifier(ui::tray::DesktopNotifier::onSessionBus())
    , m_participantMenus(std::make_unique<ParticipantMenus>(orv))
{
}

// Takes ownership and drops the former notifier. With null, showAndLog() uses the popup frame for
// its notices.
void TrayManager::setDesktopNotifier(std::unique_ptr<ui::tray::DesktopNotifier> notifier)
{
    m_notifier = std::move(notifier);
}

TrayManager::~TrayManager()
{
    // The menus go before the actions that they show, which are the manager's children.
    m_windowMenu.reset();
    for (auto& menu : m_menus)
        menu.reset();
}

// Asked afresh at each call, since a desktop's tray can come and go while the program runs. The
// answer also decides whether the main window is hidden or only minimised.
bool TrayManager::hasSystemTray()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayManager::createTrayManager()
{
    // A second call changes nothing; otherwise the actions would be made twice and the
    // controller's signals connected twice.
    if (m_tray)
        return;
    m_tray = new ORVTray(m_orv, this);
    m_tray->setObjectName(QStringLiteral("trayIcon"));
    connect(m_tray, &QSystemTrayIcon::activated, this, &TrayManager::trayIconActivated);
    connect(m_tray, &ORVTray::notice, this, &TrayManager::showNotificator);
    // Unlike a notice, a link notice goes past the session's notification permission, because
    // showOwnNotice() does not ask for it.
    connect(m_tray, &ORVTray::linkNotice, this, &TrayManager::showOwnNotice);
    m_tray->setIcon(QIcon(QString::fromLatin1(ui::tray::icons::kIdle)));
    // The order matters: buildMenus() puts the actions into the menus, and the refresh set up by
    // connectController() reads both. The two calls after it establish the first state without
    // waiting for a signal.
    connectActions();
    buildMenus();
    connectController();
    customizeMenu();
    setAppropriateIconAndTooltip();
    // Without a tray the icon object still exists and gets its menu and look; it is just not
    // shown. The window menu offers the same entries.
    if (hasSystemTray())
        m_tray->show();
}

void TrayManager::connectActions()
{
    for (const ActionSpec& spec : kActions) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(spec.objectName));
        action->setCheckable(spec.checkable);
        m_actions[spec.action] = action;
    }
    m_actions[PanelAction]->setChecked(true);
    // Connected directly because onPanelAction() needs the new tick, an argument that the helper
    // below drops.
    connect(m_actions[PanelAction], &QAction::triggered, this, &TrayManager::onPanelAction);

    // Discards the tick that triggered() passes on, so a handler that depends on it has to ask the
    // action, as onMenuBackMonitor() does.
    const auto on = [this](Action which, void (TrayManager::*handler)()) {
        connect(m_actions[which], &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(StartSession, &TrayManager::onMenuCreateSession);
    on(Exit, &TrayManager::onMenuExit);
    on(BackMonitorWindow, &TrayManager::onMenuBackMonitor);
    on(ViewerWindowToFront, &TrayManager::onMenuBringViewerWndToFront);
    on(PauseSession, &TrayManager::onMenuPauseSession);
    on(Recording, &TrayManager::onRecording);
    on(LockSession, &TrayManager::onMenuLockSession);
    on(EndSession, &TrayManager::onMenuEndSession);
    on(QuitSession, &TrayManager::onMenuLeaveSession);
    // The handler lives in ParticipantMenus, which the manager owns, while the action stays one of
    // the manager's and is lent to the menus that show it.
    connect(m_actions[CancelSwitchPresenter], &QAction::triggered, m_participantMenus.get(),
            &ParticipantMenus::onMenuCancelSwitchPresenter);

    const auto toggles = [this](Action which, PanelToggle toggle) {
        connect(m_actions[which], &QAction::triggered, this, [this, which, toggle] { togglePanel(which, toggle); });
    };
    toggles(JoinSession, {IPanel::PANEL_JOIN_SESSION, true, false, true});
    toggles(ServiceAudio, {IPanel::PANEL_SERVICE_AUDIO, true, false, true});
    toggles(ServiceVideo, {IPanel::PANEL_SERVICE_VIDEO, true, false, true});
    toggles(Scheduler, {IPanel::PANEL_SCHEDULER, true, true, false});
    toggles(ProfileManager, {IPanel::PANEL_PROFILE_MANAGER, true, true, false});
    toggles(AccountInformation, {IPanel::PANEL_ACCOUNT_INFORMATION, true, false, false});
    toggles(ParticipantList, {IPanel::PANEL_SESSION_INFORMATION});
    toggles(Chat, {IPanel::PANEL_CHAT});
    toggles(FileTransfer, {IPanel::PANEL_FILE_TRANSFER});
    toggles(ApplicationSelection, {IPanel::PANEL_APPLICATION_SELECTION, false, true, false});
    toggles(Whiteboard, {IPanel::PANEL_WHITEBOARD});
    toggles(VoiceConference, {IPanel::PANEL_AUDIO_SESSION});
    // The settings page depends on the state at the moment it is chosen.
    connect(m_actions[Settings], &QAction::triggered, this, [this] {
        // The other entries fix their panel when they are connected; here settingsPanel() runs at
        // each choice, so one entry can open three different pages.
        togglePanel(Settings, {settingsPanel(), true, false, false});
    });
    // The actions have no text until this call, which gives them their first one.
    retranslateActions();
}

void TrayManager::connectController()
{
    // Every change of the session's state brings menu, icon and tooltip up to date.
    const auto refresh = [this] {
        customizeMenu();
        setAppropriateIconAndTooltip();
    };
    // With this object as the context, a signal sent from another thread runs the refresh on the
    // manager's thread, where menus and icon may be touched.
    connect(&m_orv, &Orv::trayStateChanged, this, refresh);
    connect(&m_orv, &Orv::stateChangedPresenter, this, refresh);
    connect(&m_orv, &Orv::participantsChanged, this, refresh);
    connect(&m_orv, &Orv::participantRenamed, this, refresh);
    connect(&m_orv, &Orv::switchPresenterChanged, this, refresh);
    connect(&m_orv, &Orv::remoteControlHolderChanged, this, refresh);
    connect(&m_orv, &Orv::pauseChanged, this, refresh);
    connect(&m_orv, &Orv::sessionLockChanged, this, refresh);
    connect(&m_orv, &Orv::recordingChanged, this, refresh);
    connect(&m_orv, &Orv::waitingForPresenterChanged, this, refresh);
    connect(&m_orv, &Orv::updateAllowedPanels, this, refresh);
    connect(&m_orv, &Orv::languageChanged, this, &TrayManager::retranslateActions);
    // A profiles answer may bring the account's holder and services, which some entries name.
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::profilesRead, this,
            &TrayManager::retranslateActions);
    // The sender's name is the key by which setBusy() pairs the start with the end; the text in
    // between is not used here.
    connect(&m_orv, &Orv::busy, this, [this](bool on, const QString&, const QString& sender) { setBusy(on, sender); });
    // Notices may come from any thread; they are shown on this one.
    connect(&m_orv, &Orv::notification, this, &TrayManager::showNotice);
}

void TrayManager::buildMenus()
{
    // A generic lambda, since the item tables are arrays of different lengths and therefore of
    // different types. A menu that exists already is left as it is.
    const auto build = [this](MenuKind kind, const auto& items, const char* objectName) {
        auto& menu = m_menus[static_cast<std::size_t>(kind)];
        if (menu)
            return;
        menu = std::make_unique<QMenu>();
        menu->setObjectName(QLatin1String(objectName));
        for (const int item : items) {
            if (item == kSeparator)
                menu->addSeparator();
            else if (item == kSwitchPresenterMenu)
                menu->addMenu(m_participantMenus->switchPresenterMenu());
            else if (item == kGiveControlMenu)
                menu->addMenu(m_participantMenus->remoteControlMenu());
            else
                menu->addAction(m_actions[static_cast<std::size_t>(item)]);
        }
        if (kind != MenuKind::Waiting) {
            menu->setWindowOpacity(kMenuOpacity);
            connect(menu.get(), &QMenu::aboutToShow, this, &TrayManager::menuAboutToShow);
        }
    };
    build(MenuKind::Main, kMainMenu, "mainMenu");
    build(MenuKind::Viewer, kViewerMenu, "viewerMenu");
    build(MenuKind::Presenter, kPresenterMenu, "presenterMenu");
    build(MenuKind::Waiting, kWaitingMenu, "waitingMenu");
    m_windowMenu = std::make_unique<QMenu>();
    m_windowMenu->setObjectName(QStringLiteral("windowMenu"));
    // customizeMenu() refills this menu through setContextMenu() and mirrorWindowMenu(), so the
    // entries fit the current state before they are seen. Then the Panel tick is matched to the
    // main window.
    connect(m_windowMenu.get(), &QMenu::aboutToShow, this, [this] {
        customizeMenu();
        menuAboutToShow();
    });
    // Set before setContextMenu(), which fills the window menu from contextMenu() and so from this
    // value.
    m_current = MenuKind::Main;
    setContextMenu(menu(MenuKind::Main));
}

QMenu* TrayManager::menu(MenuKind kind) const
{
    return m_menus[static_cast<std::size_t>(kind)].get();
}

QMenu* TrayManager::contextMenu() const
{
    return menu(contextMenuKind());
}

TrayManager::MenuKind TrayManager::contextMenuKind() const
{
    // m_current is left alone while somebody is busy, so the menu chosen before comes back when
    // the last sender has finished.
    return isBusy() ? MenuKind::Waiting : m_current;
}

// The window menu is filled from contextMenu(), not from the argument, so m_current and the busy
// senders must be up to date before this is called.
void TrayManager::setContextMenu(QMenu* menu)
{
    if (m_tray)
        m_tray->setContextMenu(menu);
    mirrorWindowMenu();
}

void TrayManager::mirrorWindowMenu()
{
    QMenu* source = contextMenu();
    if (!m_windowMenu || !source)
        return;
    // The entries belong to the source menus and the manager; clearing only takes them out of this one.
    m_windowMenu->clear();
    // The same QAction objects appear in both menus, so texts, ticks and visibility follow by
    // themselves. Only the selection of entries needs renewing, when another menu becomes current
    // or the switch entry is exchanged.
    m_windowMenu->addActions(source->actions());
}

void TrayManager::retranslateActions()
{
    // This runs as a slot, and Qt does not support exceptions that leave a slot, so they end here.
    try {
        for (const ActionSpec& spec : kActions) {
            if (QAction* action = m_actions[spec.action])
                action->setText(Texts::tr(spec.text));
        }
        m_participantMenus->retranslate();
        for (auto& menu : m_menus) {
            if (menu)
                menu->setTitle(ui::tray::productName());
        }
    } catch (const std::exception& error) {
        // Texts set before the failure stay in the new language; the rest keep their old wording
        // until the next call.
        logWarning("Crash in TrayManager::retranslateActions: %1", QString::fromUtf8(error.what()));
    }
}

// The menu for the state.

void TrayManager::customizeMenu()
{
    // Before connectActions() there are no actions to adjust, and the code below uses them without
    // asking.
    if (!m_actions[PanelAction])
        return;
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    const int state = communicator.getState();
    // Leaving still counts as connected, so the session's menu stays in place until the session is
    // really over.
    const bool connected = state == SessionCommunicator::CS_RELAY || state == SessionCommunicator::CS_LEAVING_SESSION;
    const bool starting =
        state >= SessionCommunicator::CS_CREATING_SESSION && state <= SessionCommunicator::CS_CANCEL_CONNECTION;
    const bool presenter = Orv::isPresenter();
    const bool viewer = Orv::isViewer();
    const bool organizer = communicator.isCreator();

    // Returns with actions and m_current untouched; a state that changes meanwhile is taken up by
    // the next call after the busy time.
    if (isBusy()) {
        setContextMenu(menu(MenuKind::Waiting));
        return;
    }
    // Starts from the main menu; the cases at the end replace it where a session menu fits.
    m_current = MenuKind::Main;
    updateTrayMenuItems();

    auto& settings = communicator.getSessionSettings();
    const auto* features = settings.getUserFeatures();
    // Whoever is not the presenter is measured by the viewer features, also when there is no
    // session. The entry shows only if the user's features and those of the role both permit
    // recording.
    const bool recordingAllowed = presenter ? settings.getPresenterFeatures()->isRecordingAllowed()
                                            : settings.getViewerFeatures()->isRecordingAllowed();
    m_actions[Recording]->setVisible(features->isRecordingEnabled() && recordingAllowed);
    updateRecordingState();
    // Must come after updateTrayMenuItems(), which sets the visibility of ApplicationSelection
    // from its panel. This call then hides that entry where the window is offered; in the reverse
    // order two entries called "Back Monitor" would show.
    updateBackMonitorState();

    const bool paused = m_orv.presenterSwitch().state().paused;
    m_actions[PauseSession]->setVisible(features->isPauseEnabled() && presenter);
    // setChecked() does not send triggered(), so bringing the tick in line does not pause or
    // resume anything.
    m_actions[PauseSession]->setChecked(paused);
    m_actions[LockSession]->setVisible(features->isLockSessionEnabled() && presenter);
    m_actions[LockSession]->setChecked(communicator.isLocked());

    const auto enableStarts = [this](bool enabled) {
        for (const Action which : {StartSession, JoinSession, Exit})
            m_actions[which]->setEnabled(enabled);
    };
    // Tested before the viewer's case, so an organizer who is only viewing gets the presenter menu
    // too. Pause and Lock were hidden from such an organizer above, as they ask for the presenter
    // role.
    if ((organizer || presenter) && connected) {
        m_participantMenus->createRemoteControlMenu();
        // Done before setContextMenu() below, so that the window menu copies the entry just put
        // in: the submenu, or the cancel action while a switch is pending.
        m_participantMenus->createSwitchPresenterMenu(menu(MenuKind::Presenter), m_actions[CancelSwitchPresenter]);
        m_current = MenuKind::Presenter;
    } else if (presenter && starting) {
        // The three entries stay grey until a later call reaches the last branch. Going from state
        // 2 to 1 and then to 0, a presenter has them disabled at 2, does not see them in the
        // session menu at 1, and gets them back at 0.
        enableStarts(false);
    } else if (viewer && (starting || connected)) {
        m_actions[Recording]->setEnabled(!m_orv.lifecycle().state().waitingForPresenter);
        m_current = MenuKind::Viewer;
    } else {
        enableStarts(true);
    }
    // The one place where the choice takes effect; it also refreshes the window menu, even if the
    // same menu is chosen again.
    setContextMenu(menu(m_current));
}

void TrayManager::checkActionViewingStatus(QAction* action, PanelID id)
{
    if (!action)
        return;
    const QSharedPointer<Panel> panel = m_window ? m_window->getPanel(id) : nullptr;
    // Without a main window or without the panel the entry stays visible but unticked;
    // togglePanel() takes the tick off again if it is chosen then.
    action->setVisible(panel ? panel->canShowInTrayMenu() : true);
    action->setChecked(panel ? panel->isPanelVisible() : false);
}

void TrayManager::updateTrayMenuItems()
{
    constexpr std::array<std::pair<Action, IPanel::PanelID>, 12> kPanelEntries{{
        {ApplicationSelection, IPanel::PANEL_APPLICATION_SELECTION},
        {VoiceConference, IPanel::PANEL_AUDIO_SESSION},
        {ServiceAudio, IPanel::PANEL_SERVICE_AUDIO},
        {Chat, IPanel::PANEL_CHAT},
        {FileTransfer, IPanel::PANEL_FILE_TRANSFER},
        {Scheduler, IPanel::PANEL_SCHEDULER},
        {ParticipantList, IPanel::PANEL_SESSION_INFORMATION},
        {ProfileManager, IPanel::PANEL_PROFILE_MANAGER},
        {AccountInformation, IPanel::PANEL_ACCOUNT_INFORMATION},
        {JoinSession, IPanel::PANEL_JOIN_SESSION},
        {ServiceVideo, IPanel::PANEL_SERVICE_VIDEO},
        {Whiteboard, IPanel::PANEL_WHITEBOARD},
    }};
    for (const auto& [which, panel] : kPanelEntries)
        checkActionViewingStatus(m_actions[which], panel);
    // Kept out of the table because its panel depends on the state: the same entry takes its tick
    // from the general, the viewer's or the session's settings page.
    checkActionViewingStatus(m_actions[Settings], settingsPanel());
    m_actions[ViewerWindowToFront]->setVisible(Orv::isViewer());
}

TrayManager::PanelID TrayManager::settingsPanel() const
{
    // Idle comes first, so a role left set outside a session does not matter. During a session
    // whoever is not a viewer gets the session settings.
    if (ApplicationState::isIdle())
        return IPanel::PANEL_SETTINGS;
    return Orv::isViewer() ? IPanel::PANEL_SETTINGS_VIEWER : IPanel::PANEL_SESSION_SETTINGS;
}

void TrayManager::updateRecordingState()
{
    // An empty icon takes the recording mark away again.
    if (QAction* recording = m_actions[Recording])
        recording->setIcon(m_orv.recording().isRecording() ? QIcon(QStringLiteral(":/images/tray/recorder_on.svg"))
                                                           : QIcon());
}

void TrayManager::updateLockedState()
{
    // Sends the controller's own signal with the present value, so all its listeners hear it
    // again. Here that leads to a refresh, which sets the tick of Lock Session.
    emit m_orv.sessionLockChanged(m_orv.sessionCommunicator().isLocked());
}

void TrayManager::updateBackMonitorState()
{
    QWidget* backMonitor = m_window ? m_window->backMonitorWindow() : nullptr;
    QAction* action = m_actions[BackMonitorWindow];
    action->setVisible(backMonitor && Orv::isPresenter());
    // Both entries read "Back Monitor": where the window is offered, the panel stays on the main window's tool bar.
    if (action->isVisible())
        m_actions[ApplicationSelection]->setVisible(false);
    // The entries' visibility had to be settled first, since it must be right without a window
    // too; what follows needs the window.
    if (!backMonitor)
        return;
    if (Orv::isPresenter()) {
        // The one entry stands for the back monitor wherever it shows: in its window or as the main window's panel.
        action->setChecked(backMonitor->isVisible() || isBackMonitorPanelVisible());
    } else {
        // Only a presenter has a back monitor, so losing the role closes its window as well as
        // clearing the tick.
        action->setChecked(false);
        backMonitor->hide();
    }
}

bool TrayManager::isBackMonitorPanelVisible() const
{
    const QSharedPointer<Panel> panel = m_window ? m_window->getPanel(IPanel::PANEL_APPLICATION_SELECTION) : nullptr;
    return panel && panel->isPanelVisible();
}

void TrayManager::onMenuBackMonitor()
{
    // Unticked while the panel shows: the back monitor goes, from the main window as from its own window.
    const QWidget* backMonitor = m_window ? m_window->backMonitorWindow() : nullptr;
    // Qt has flipped the tick before the handler runs, so an unticked entry here means that the
    // user wants the back monitor gone.
    if (isBackMonitorPanelVisible() && !m_actions[BackMonitorWindow]->isChecked()) {
        m_window->getPanel(IPanel::PANEL_APPLICATION_SELECTION)->hidePanel();
        // If the panel was the only one showing, the work is done, and the toggle signal is not
        // sent for a window that is already closed. If the window is open too, the signal follows.
        if (backMonitor == nullptr || !backMonitor->isVisible())
            return;
    }
    emit toggleBackMonitor();
}

// The main window.

bool TrayManager::isMainWindowUp() const
{
    QWidget* window = m_window ? m_window->mainWidget() : nullptr;
    if (!window)
        return false;
    // Qt calls a minimised window visible, so this has to be asked separately.
    const bool minimised = window->isMinimized();
    if (!m_window->isAlwaysOnTop())
        return window->isVisible() && !minimised;
    return m_window->isShowInSystemTrayEnabled() ? !minimised : window->isVisible();
}

void TrayManager::menuAboutToShow()
{
    setPanelCheckedAction(isMainWindowUp());
}

void TrayManager::setPanelCheckedAction(bool checked)
{
    if (QAction* panel = m_actions[PanelAction]) {
        // The blocker holds back toggled() and changed() as well, so that matching the tick to the
        // window does not pass for a choice by the user.
        const QSignalBlocker blocker(panel);
        panel->setChecked(checked);
    }
}

// m_window must not be null here; both callers check it first.
void TrayManager::takeMainWindowAway()
{
    // Without a status icon a hidden window could not be brought back.
    if (hasSystemTray())
        m_window->hideMainWindow();
    else if (QWidget* window = m_window->mainWidget())
        window->showMinimized();
}

void TrayManager::showRequestedOverlay()
{
    WaitingDialog* overlay = m_window ? m_window->waitingDialog() : nullptr;
    // Only an overlay that is still wanted returns with the main window; one whose reason has
    // passed stays hidden.
    if (overlay && overlay->isWanted())
        overlay->showDialog({}, QStringLiteral("TrayManager::onTrayIconClick"));
}

void TrayManager::hideVisibleOverlay(const QString& sender)
{
    WaitingDialog* overlay = m_window ? m_window->waitingDialog() : nullptr;
    // Goes together with the main window; hideDialog() is not called for an overlay that is not on
    // screen.
    if (overlay && overlay->isVisible())
        overlay->hideDialog(sender);
}

void TrayManager::onTrayIconClick()
{
    if (!m_window || !m_window->mainWidget())
        return;
    QWidget* window = m_window->mainWidget();
    // Only hidden or minimised windows are brought up. A window that is visible behind others is
    // taken away, whereas onPanelAction() would bring it to the front.
    if (!window->isVisible() || window->isMinimized()) {
        m_window->activateMainWindow();
        showRequestedOverlay();
        return;
    }
    takeMainWindowAway();
    hideVisibleOverlay(QStringLiteral("TrayManager::onTrayIconClick"));
}

void TrayManager::onPanelAction(bool checked)
{
    if (!m_window || !m_window->mainWidget())
        return;
    // `checked` is the state after the user's click, so false asks for the window to go. That is
    // done only if the user can be taken to see it: it is always on top or active. Otherwise the
    // entry is left unticked with the window up, and menuAboutToShow() corrects the tick when the
    // menu next opens.
    if (!checked && (m_window->isAlwaysOnTop() || m_window->mainWidget()->isActiveWindow())) {
        takeMainWindowAway();
        hideVisibleOverlay(QStringLiteral("TrayManager::onPanelAction"));
        return;
    }
    // Unchecking a window that is behind others brings it to the front instead.
    m_window->activateMainWindow();
    showRequestedOverlay();
}

void TrayManager::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Brings the menu up to date for any kind of activation, a request for the context menu
    // included; only a plain click goes on to show or hide the main window.
    customizeMenu();
    if (reason == QSystemTrayIcon::Trigger)
        onTrayIconClick();
}

void TrayManager::setBusy(bool busy, const QString& sender)
{
    const bool wasBusy = isBusy();
    // Each sender is listed once, so one end is enough however often it reported a start. If A and
    // B start and A ends, B keeps the waiting menu up; an end from an unknown sender changes
    // nothing.
    if (busy && !m_busySenders.contains(sender))
        m_busySenders.append(sender);
    else if (!busy)
        m_busySenders.removeAll(sender);
    // The menu is exchanged only when the first sender comes or the last one goes.
    if (isBusy() == wasBusy)
        return;
    // Busy reports may come before the menus exist; the sender is then just remembered, and
    // contextMenuKind() takes it into account later.
    if (m_actions[PanelAction])
        setContextMenu(contextMenu());
}

// Panels.

void TrayManager::togglePanel(Action which, const PanelToggle& toggle)
{
    const QSharedPointer<Panel> panel = m_window ? m_window->getPanel(toggle.panel) : nullptr;
    if (panel) {
        // Read before the other panels are hidden, since that may close this one too. Read
        // afterwards, an open panel would look closed and be opened again instead of going away.
        const bool wasVisible = panel->isPanelVisible();
        // Qt has already flipped the tick, which may not match if the panel was opened or closed
        // elsewhere; the panel's real state decides.
        m_actions[which]->setChecked(!wasVisible);
        if (toggle.hideOthersFirst)
            m_window->checkStateAndHideAllPanels();
        if (!wasVisible) {
            if (toggle.preshow)
                panel->preshow();
            panel->showPanel();
        } else if (panel->isRolledUp()) {
            // A panel rolled up to its title is on screen but of no use, so choosing its entry
            // unrolls it instead of hiding it.
            panel->rollDownPanel();
        } else {
            panel->hidePanel();
        }
    } else {
        // Takes back the tick that Qt set on the click, since nothing was opened.
        m_actions[which]->setChecked(false);
    }
    if (toggle.refreshIcon)
        setAppropriateIconAndTooltip();
    // Whoever chooses Join Session is not going to present. This applies whether the panel was
    // opened, closed or not found.
    if (which == JoinSession)
        m_orv.setPresenter(false);
}

// Session commands.

void TrayManager::onMenuCreateSession()
{
    if (m_window)
        m_window->hideAllPanels();
    ProfileStore& profiles = m_orv.configuration().getProfileStore();
    // Selected before the start is announced, because the session is started with the selected
    // profile and an earlier choice must not carry over.
    profiles.setSelectedProfile(profiles.getDefaultProfileID());
    emit startSessionUseProfile(true);
    if (SessionWorkerThreadController* worker = m_orv.sessionWorker()) {
        SessionWorkerThread* thread = worker->worker();
        // Runs the call on the thread that the worker object lives in; calling the method directly
        // would do the work on this one.
        QMetaObject::invokeMethod(thread, [thread] { thread->onStartSessionUseProfile(true); });
    }
}

void TrayManager::onMenuExit()
{
    // Greyed at once, so that Exit cannot be chosen a second time while the program is closing.
    m_actions[Exit]->setEnabled(false);
    if (m_window)
        m_window->hideAllPanels();
    // A listener to exitRequested() takes over the closing. With nobody connected the signal would
    // be lost, so the application is ended directly.
    if (isSignalConnected(QMetaMethod::fromSignal(&TrayManager::exitRequested)))
        emit exitRequested();
    else
        QCoreApplication::quit();
}

void TrayManager::onMenuLeaveSession()
{
    // A join that the user gives up on purpose is no failure to report.
    const int state = m_orv.sessionCommunicator().getState();
    // The same range that customizeMenu() calls starting: there is no session to leave yet, so the
    // attempt is cancelled. Other states, leaving included, go to leaveSession().
    if (state >= SessionCommunicator::CS_CREATING_SESSION && state <= SessionCommunicator::CS_CANCEL_CONNECTION)
        m_orv.sendCancelJoinSession();
    else
        m_orv.leaveSession();
}

void TrayManager::onMenuEndSession()
{
    if (m_window) {
        m_window->hideAllPanels();
        // For a minimised window onTrayIconClick() takes the branch that brings it up, so the user
        // sees the main window again as the session ends.
        if (QWidget* window = m_window->mainWidget(); window && window->isMinimized())
            onTrayIconClick();
    }
    // An empty participant clears the pending switch, so that no chosen successor outlasts the
    // session.
    m_orv.participants().setSwitchingPresenterViewer(ParticipantInfo());
    m_orv.endSession(false);
}

void TrayManager::onMenuPauseSession()
{
    m_orv.presenterSwitch().pauseSession();
    // Sets the tick from the state that results, not from the click, so it stays right even if the
    // pause did not take effect.
    m_actions[PauseSession]->setChecked(m_orv.presenterSwitch().state().paused);
}

void TrayManager::onMenuLockSession()
{
    // No tick is set here: customizeMenu() takes it from isLocked() at its next run, for example
    // on sessionLockChanged.
    m_orv.presenterSwitch().lockSession();
}

void TrayManager::onRecording()
{
    m_orv.recording().doRecording();
    // Updates the mark at once instead of waiting for the controller's recordingChanged.
    updateRecordingState();
}

void TrayManager::onMenuBringViewerWndToFront()
{
    if (QWidget* viewer = m_window ? m_window->viewerWindow() : nullptr) {
        // Shown first, because a hidden window can be neither activated nor raised.
        viewer->show();
        viewer->activateWindow();
        viewer->raise();
    }
}

// Participants.

int TrayManager::getRemoteControlParticipantID() const
{
    return m_participantMenus->getRemoteControlParticipantID();
}

QMenu* TrayManager::getRemoteControlMenu(QWidget* parent)
{
    return m_participantMenus->getRemoteControlMenu(parent);
}

QMenu* TrayManager::getSwitchPresenterMenu(QWidget* parent)
{
    // The cancel action belongs to the manager and is the same object that the presenter menu
    // shows, so the pop-up must not be given ownership of it.
    return m_participantMenus->getSwitchPresenterMenu(parent, m_actions[CancelSwitchPresenter]);
}

void TrayManager::onMenuStopRemoteControl(int id)
{
    m_participantMenus->onMenuStopRemoteControl(id);
}

void TrayManager::startRemoteControl(const QSharedPointer<ParticipantInfo>& participant)
{
    m_participantMenus->startRemoteControl(participant);
}

// Icon, tooltip and notices.

void TrayManager::setAppropriateIconAndTooltip(bool)
{
    // Widgets and the icon may be used only on the GUI thread. The caller does not wait, and the
    // session is read when the queued call runs, so the look fits that moment and not the moment
    // of the request.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { setAppropriateIconAndTooltip(); }, Qt::QueuedConnection);
        return;
    }
    logDebug("setAppropriateIconAndTooltip");
    using ui::tray::TrayStatus;
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    auto& list = m_orv.participants();
    TrayStatus status;
    // The viewer role is asked first, so it would win if both applied.
    status.role = Orv::isViewer() ? TrayStatus::Role::Viewer
                                  : (Orv::isPresenter() ? TrayStatus::Role::Presenter : TrayStatus::Role::None);
    status.connectionState = communicator.getState();
    status.sessionKey = communicator.getSessionKey();
    status.hasPassword = !communicator.getSessionPassword().isEmpty();
    if (const auto presenter = list.getPresenter())
        status.presenterName = presenter->getName();
    status.screenName = m_orv.lifecycle().screenName();
    status.viewersCount = list.getViewersCount();
    status.remoteControlHolder = getRemoteControlParticipantID();
    // If the holder is not in the list the name stays empty, and TrayLook then changes the icon
    // but not the tooltip.
    if (const auto holder = list.getParticipantById(status.remoteControlHolder))
        status.remoteControlHolderName = holder->getName();
    status.switchTarget = m_orv.presenterSwitch().state().nextPresenterId;
    if (const auto target = list.getParticipantById(status.switchTarget))
        status.switchTargetName = target->getName();
    status.paused = m_orv.presenterSwitch().state().paused;

    // A connected presenter with two viewers and nobody in control gets kViewers and no blinking;
    // after a pause kViewers becomes the blink picture too. The look is kept even if there is no
    // icon to show it.
    m_look = ui::tray::TrayLook::of(status);
    if (!m_tray)
        return;
    // Any earlier blinking ends first; otherwise a state that does not blink, such as a resumed
    // session, would go on with the old picture.
    m_tray->stopIconBlink();
    if (!m_look.blinkIcon.isEmpty())
        m_tray->startIconBlink(m_look.blinkIcon);
    m_tray->setToolTip(m_look.tooltip);
    m_tray->setIcon(QIcon(m_look.icon));
}

void TrayManager::showNotificator(const QString& text)
{
    showNotice(text, text);
}

// Takes two wordings, so the log can have a different one from the text that the user reads.
void TrayManager::showNotice(const QString& text, const QString& logged)
{
    // The lambda holds its own copies of both strings, since the caller's may be gone when the
    // queued call runs.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, text, logged] { showNotice(text, logged); }, Qt::QueuedConnection);
        return;
    }
    if (text.isEmpty())
        return;
    const auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    // Each role asks its own features, and without a role nothing is held back. A notice refused
    // here is neither logged nor announced by notificationShown().
    if (Orv::isPresenter() && !settings.getPresenterFeatures()->areNotificationsAllowed())
        return;
    if (Orv::isViewer() && !settings.getViewerFeatures()->areNotificationsAllowed())
        return;
    showAndLog(text, logged);
}

// Shown whatever the session's features say. It does not change threads as showNotice() does, so
// it has to be called on the manager's thread.
void TrayManager::showOwnNotice(const QString& text)
{
    showAndLog(text, text);
}

void TrayManager::showAndLog(const QString& text, const QString& logged)
{
    if (text.isEmpty())
        return;
    if (m_notifier && m_notifier->isAvailable())
        m_notifier->notify(ui::tray::productName(), text, [this, text] { m_popup->showTimed(text); });
    else
        m_popup->showTimed(text);
    // The log shows what the user was told, next to what happened.
    logInfo("TrayManager::showNotificator: %1", logged);
    // Carries the text shown to the user, not the logged one, whichever way it was displayed.
    emit notificationShown(text);
}

WId TrayManager::getPopupFrameWId() const
{
    // Asking for the id makes Qt create the native window if need be, so there is a valid one even
    // before the first notice; 0 means that there is no popup.
    return m_popup ? m_popup->getWId() : 0;
}
