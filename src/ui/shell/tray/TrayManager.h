#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/tray/TrayLook.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QSystemTrayIcon>

#include <array>
#include <memory>

class ITrayWindow;
class ORVTray;
class Orv;
class ParticipantMenus;
class PopupFrame;
class QAction;
class QMenu;

namespace ui::tray {
class DesktopNotifier;
}

namespace session::settings::participant {
class ParticipantInfo;
}

/// The program's status icon with its menus and notices: one menu while no session runs, one for a viewer, one for
/// the presenter (also the organizer's), and "Panel" and "Exit" alone while the busy overlay is up. The menu, icon and
/// tooltip follow every change of the session's state.
///
/// Many desktops have no status area, and the icon's menu holds the only "Exit" and the only way back to a hidden main
/// window. Without one the same menu is offered from the main window (`windowMenu()`, kept equal to the icon's menu),
/// and the main window is minimised instead of hidden.
///
/// GUI thread, except `showNotificator` and `setAppropriateIconAndTooltip`, which any thread may call.
class TrayManager : public QObject {
    Q_OBJECT

public:
    using ParticipantInfo = session::settings::participant::ParticipantInfo;
    using PanelID = session::view::panel::IPanel::PanelID;

    enum class MenuKind { Main, Viewer, Presenter, Waiting };

    /// Every entry of the menus. Two read "Voice Conferencing" and two "Back Monitor".
    enum Action {
        PanelAction,
        StartSession,
        JoinSession,
        Scheduler,
        ProfileManager,
        AccountInformation,
        Settings,
        Exit,
        BackMonitorWindow,
        ViewerWindowToFront,
        ParticipantList,
        Whiteboard,
        VoiceConference,
        ServiceAudio,
        ServiceVideo,
        Chat,
        ApplicationSelection,
        FileTransfer,
        PauseSession,
        Recording,
        LockSession,
        EndSession,
        QuitSession,
        CancelSwitchPresenter,
        ActionCount
    };

    /// Both must outlive the manager. `window` may be null while there is no main window.
    TrayManager(Orv& orv, ITrayWindow* window, QObject* parent = nullptr);
    ~TrayManager() override;

    /// Whether the desktop shows status icons at all.
    static bool hasSystemTray();

    /// Creates the icon, the actions and the menus, follows the controller's signals from then on, and shows the icon
    /// when the desktop has a status area. Once.
    void createTrayManager();
    void setWindow(ITrayWindow* window) { m_window = window; }

    /// The menu that the present state offers; the waiting menu while the busy overlay is up.
    QMenu* contextMenu() const;
    MenuKind contextMenuKind() const;
    /// A menu for the main window to attach to a button of its own: always the same entries as `contextMenu()`.
    /// Owned by the manager.
    QMenu* windowMenu() const { return m_windowMenu.get(); }
    QMenu* menu(MenuKind kind) const;
    QAction* action(Action which) const { return m_actions[which]; }
    ParticipantMenus& participantMenus() const { return *m_participantMenus; }
    /// Null before `createTrayManager()`.
    ORVTray* trayIcon() const { return m_tray; }
    PopupFrame* popup() const { return m_popup.get(); }
    /// Where notices go first: the desktop's notification service over the session bus. Null, or a notifier without
    /// a service, leaves every notice to the popup.
    void setDesktopNotifier(std::unique_ptr<ui::tray::DesktopNotifier> notifier);
    ui::tray::DesktopNotifier* desktopNotifier() const { return m_notifier.get(); }
    WId getPopupFrameWId() const;
    /// The icon and tooltip last set.
    const ui::tray::TrayLook& look() const { return m_look; }

    /// The participant who holds remote control, 0 for nobody.
    int getRemoteControlParticipantID() const;
    /// New pop-up menus for the participant-list panel; the caller owns them.
    QMenu* getRemoteControlMenu(QWidget* parent);
    QMenu* getSwitchPresenterMenu(QWidget* parent);

public slots:
    /// Chooses and prepares the menu for the present state.
    void customizeMenu();
    void retranslateActions();
    void updateRecordingState();
    void updateLockedState();
    void updateBackMonitorState();
    /// The "Panel" mark, without its handler running; the main window calls it when it is hidden, shown or minimised.
    void setPanelCheckedAction(bool checked);
    /// Shows the main window when it is away, else takes it away.
    void onTrayIconClick();
    /// `sender` is busy, or no longer: while any sender is, the menus offer "Panel" and "Exit" only.
    void setBusy(bool busy, const QString& sender);
    bool isBusy() const { return !m_busySenders.isEmpty(); }
    /// Icon and tooltip for the present state. The flag is unused.
    void setAppropriateIconAndTooltip(bool = false);
    /// Shows a notice, as plain text: through the desktop's notification service where there is one, else (and when
    /// the service does not take it) in the program's own popup. Empty texts, and texts the session's organizer
    /// switched off, are not shown.
    void showNotificator(const QString& text);
    /// The same for a notice whose log line differs from its text: text from outside is escaped there.
    void showNotice(const QString& text, const QString& logged);
    /// Shows a notice even where the session's features turn notices off: the user's own link is not a
    /// participant's news.
    void showOwnNotice(const QString& text);
    void onMenuStopRemoteControl(int id);
    void startRemoteControl(const QSharedPointer<ParticipantInfo>& participant);

signals:
    /// "Start Session": the session worker starts a session from the standard profile on its own thread.
    void startSessionUseProfile(bool useStandard);
    /// "Exit": the program is to quit. Without a receiver the event loop is told to quit.
    void exitRequested();
    /// "Back Monitor" (the window): show or hide the presenter's back monitor.
    void toggleBackMonitor();
    /// A notice reached the screen; its text.
    void notificationShown(const QString& text);

private:
    struct PanelToggle;

    void connectActions();
    void connectController();
    void buildMenus();
    void mirrorWindowMenu();
    void setContextMenu(QMenu* menu);
    void updateTrayMenuItems();
    void checkActionViewingStatus(QAction* action, PanelID id);
    void togglePanel(Action action, const PanelToggle& toggle);
    PanelID settingsPanel() const;
    bool isMainWindowUp() const;
    bool isBackMonitorPanelVisible() const;
    /// "Back Monitor": the window shows or hides; unticked while the panel shows, the panel goes.
    void onMenuBackMonitor();
    void takeMainWindowAway();
    void showRequestedOverlay();
    void hideVisibleOverlay(const QString& sender);
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void menuAboutToShow();
    void onPanelAction(bool checked);
    /// Puts a notice on screen and `logged` in the log. GUI thread.
    void showAndLog(const QString& text, const QString& logged);

    void onMenuCreateSession();
    void onMenuExit();
    void onMenuLeaveSession();
    void onMenuEndSession();
    void onMenuPauseSession();
    void onMenuLockSession();
    void onRecording();
    void onMenuBringViewerWndToFront();

    Orv& m_orv;
    ITrayWindow* m_window = nullptr;
    QPointer<ORVTray> m_tray;
    std::unique_ptr<PopupFrame> m_popup;
    /// After the popup, so that it goes first: a notice that it hands back needs the popup.
    std::unique_ptr<ui::tray::DesktopNotifier> m_notifier;
    std::unique_ptr<ParticipantMenus> m_participantMenus;
    std::array<QAction*, ActionCount> m_actions{};
    std::array<std::unique_ptr<QMenu>, 4> m_menus;
    std::unique_ptr<QMenu> m_windowMenu;
    MenuKind m_current = MenuKind::Main;
    /// The senders that are busy, each once.
    QStringList m_busySenders;
    ui::tray::TrayLook m_look;
};
