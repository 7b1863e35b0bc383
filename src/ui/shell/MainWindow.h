#pragma once

#include "ui/shell/BalloonEventFilter.h"
#include "ui/shell/BlinkingManager.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/MainWindowPlatform.h"
#include "ui/shell/PanelsManager.h"
#include "ui/shell/WaitingDialog.h"
#include "ui/shell/tray/ITrayWindow.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSharedPointer>

#include <functional>
#include <map>

class Orv;
class QAction;
class QMenu;
class QToolBar;
class QVBoxLayout;
class TrayManager;

/// The program's one main window: a column of fixed width that stacks, from the top, the fixed top strips (the
/// control bar with the panels' tool bar, and during a session the session tool bar), the panels shown, and the
/// fixed bottom strip (the company logo). Its height is always the sum of what it stacks; when it would reach below
/// the screen's available area it moves up, and when that is not enough it rolls up its lowest panels.
///
/// The window registers the panels in their fixed tool-bar order. It makes each panel through the factory given
/// for its `PanelID` (`setPanelFactory`); a panel without factory is simply not there, and every operation that asks
/// for it does nothing. The control bar and the company logo are its own.
///
/// Start-up, on the GUI thread: `Instance()`, the factories, `initMainWindow()` (which registers the panels), then
/// the controller's `Orv::initialize()`, then `startShowing()`. The window lives until `Delete()`. The close button
/// never ends the program: it leaves or ends a running session after asking, and otherwise hides the window (or
/// minimises it when nothing could bring a hidden window back). GUI thread.
class MainWindow : public QMainWindow, public IPanelHost, public ITrayWindow {
    Q_OBJECT

public:
    using PanelID = IPanelHost::PanelID;
    /// Makes a panel for the window; called once per `PanelID` by `initMainWindow()`.
    using PanelFactory = std::function<QSharedPointer<Panel>(IPanelHost& host, Orv& orv)>;

    /// The width of the window at 96 DPI.
    static constexpr int kWidth = 250;
    /// How long after start-up the first panel is chosen, and how long each retry waits for the profile answer.
    static constexpr int kFirstPanelDelayMs = 1000;
    /// After this many retries without profile answer the account panel opens.
    static constexpr int kFirstPanelRetries = 2;

    /// The window of the process, made on the first call for the controller `Orv::Instance()`; null after `Delete()`.
    static QSharedPointer<MainWindow> Instance();
    static void Delete();

    /// `orv` must outlive the window.
    explicit MainWindow(Orv& orv, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Before `initMainWindow()`: the factory of the panel with that ID; a second call replaces the first.
    void setPanelFactory(PanelID id, PanelFactory factory);
    /// Once: connects the window to the controller and the application state, makes and registers the panels in
    /// tool-bar order and builds the tool bar.
    void initMainWindow();
    /// Once, after the controller's start-up: applies the always-on-top setting, shows the window unless `hidden`,
    /// and chooses the first panel `kFirstPanelDelayMs` later (a hidden window when it first shows).
    void startShowing(bool hidden);

    // The panels.

    QSharedPointer<Panel> getPanel(PanelID id) const override;
    QWidget* mainWidget() const override { return const_cast<MainWindow*>(this); }
    PanelsManager& getPanelsManager() { return m_panelsManager; }
    void activatePanel(PanelID id);
    void hidePanel(PanelID id) override;
    /// The widget's place in the stack; -1 when it is not in it.
    int indexOf(QWidget* widget) const;

    // The stack and its heights.

    /// Adds a fixed strip: below the earlier top strips (`top`) or below the panels. Nothing for a widget already
    /// stacked.
    void showWidget(QWidget* widget, bool top);
    void hideWidget(QWidget* widget, bool top);
    void showInstant(QSharedPointer<Panel> panel, IPanelWidget* widget) override;
    void hideInstant(QSharedPointer<Panel> panel, IPanelWidget* widget, bool remove) override;
    /// Hides every panel shown, from the top.
    void hideAllPanels() override;
    /// The same, only while no session runs.
    void checkStateAndHideAllPanels() override;
    void onPanelHeightChanged(PanelID id, int oldHeight, int newHeight) override;
    /// Adds `delta` to the tracked height without resizing the window, for a panel that resizes itself around it.
    void correctHeight(int delta) override;
    int panelHeightLimit() const override;
    /// Moves the window up, or rolls up its lowest panels, so that it stays within the available area.
    void verifyPositionAndHeight();
    /// What the window's strips and panels add up to.
    int contentHeight() const { return m_contentHeight; }

    // The tool bar.

    /// Puts the buttons of the panels that may show now into the tool bar, in their fixed order, and takes the others
    /// out.
    void updateActionButtons();
    /// The control bar's tool bar; null without control bar.
    QToolBar* getToolbar();
    /// What a click on the panel's button does: shows it (hiding the last one while idle), rolls it up or down.
    void updatePanelsDependencyAction(PanelID id);
    void synchronizeSettingsToolbarButtonIfNeeded(PanelID id);
    /// While the busy overlay or the waiting lounge shows.
    void disableButtons();
    void enableButtons();

    // The window.

    void hideMainWindow() override;
    /// Joins the status icon to the window, once it is made (`TrayManager::createTrayManager()`): the icon's menus
    /// act on this window, its "Panel" entry and its menu follow the window, and without a status area the window
    /// offers the icon's menu itself. `tray` must outlive the window or be handed over again.
    void setTrayManager(TrayManager& tray);
    /// The window a viewer waits in for a meeting's organizer: the close button closes it first, which leaves the
    /// join. Null while there is none.
    void setWaitingLounge(QWidget* lounge) { m_waitingLounge = lounge; }
    /// During a session the window minimises instead of hiding.
    void setShowInSystemTrayEnabled(bool on);
    bool isShowInSystemTrayEnabled() const override { return m_showInSystemTray; }
    /// Whether a status icon is shown that can bring a hidden window back; without one, the window only minimises.
    void setTrayAvailable(bool available) { m_trayAvailable = available; }
    bool isTrayAvailable() const { return m_trayAvailable; }
    void setMainWndAlwaysOnTop(bool on);
    bool isAlwaysOnTop() const override;
    /// The status menu, asked for each time the window offers it (without a status icon, from the control bar's
    /// menu button). The caller keeps owning the menus it hands out.
    void setStatusMenuProvider(std::function<QMenu*()> provider);

    QWidget* panelParent() const override;
    void setLastShownPanel(QSharedPointer<Panel> panel) override { m_lastShownPanel = std::move(panel); }
    QSharedPointer<Panel> getLastShownPanel() const override { return m_lastShownPanel; }
    QObject* toolbarButtonFilter() override { return this; }
    void subscribeApplicationState(QObject* receiver, std::function<void(unsigned)> slot) override;

    /// The visible help balloons, the busy overlay and the tool-bar blinking of this window.
    BalloonEventFilter& balloonFilter() { return m_balloons; }
    BlinkingManager& blinkingManager() { return m_blinking; }
    WaitingDialog* waitingDialog() const override { return m_waitingDialog; }
    /// The space, full-screen and activation layer of this platform.
    MainWindowPlatform& platform() { return m_platform; }

public slots:
    void activateMainWindow() override;
    void onUpdateActionButtons();
    void onShowAPanelAtInitialization();
    void retryShowAPanelAtInitialization();
    void showAccountInformationPanel();
    void showAccountInformationPanelOnly();
    void showAccountInformationPanelWithError();
    void showAccountInformationPanelOnlyWithError();
    void showStartSessionPanel();
    void onSessionToolbarSettingsPanelAction();
    void onApplicationSelectionPanelAction();
    void initAudioPanel();
    void onApplicationStateChanged(unsigned state);

signals:
    /// The session tool bar's settings button follows the settings panel.
    void synchronizeSettingsToolbarButton(bool checked);
    /// The status menu should be chosen again: a panel's button was used.
    void statusMenuRefreshRequested();
    /// The status menu's "Panel" entry follows whether the window is on the screen.
    void panelShownChanged(bool shown);
    /// The texts were set again in the new language; the status menu follows.
    void retranslated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void customEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void createPanels();
    void connectController();
    void firstShow();
    void applyHeight();
    void onPanelAction(int index);
    void onEndSession(bool viewer);
    void retranslate();
    void hideVisibleBalloons();
    /// Every registered panel that shows in the window with `widget` as its widget.
    QList<QSharedPointer<Panel>> panelsOf(QWidget* widget) const;
    int firstPanelIndex() const { return m_topStripCount; }
    /// The index after the last panel.
    int panelsEnd() const;
    void addToolbarButton(int index, Panel& panel, QToolBar& toolbar);
    void removeToolbarButton(Panel& panel, QToolBar& toolbar);
    void updateStatusMenuButton();

    Orv& m_orv;
    QVBoxLayout* m_layout = nullptr;
    PanelsManager m_panelsManager;
    std::map<PanelID, PanelFactory> m_factories;
    BalloonEventFilter m_balloons;
    BlinkingManager m_blinking;
    /// A child of the window.
    QPointer<WaitingDialog> m_waitingDialog;
    QPointer<QWidget> m_waitingLounge;
    MainWindowPlatform m_platform;
    QHash<const Panel*, QMetaObject::Connection> m_buttonConnections;
    /// The tool-bar places of the panels that may not show now.
    QHash<const Panel*, QAction*> m_hiddenActions;
    QPointer<QAction> m_statusMenuAction;
    QPointer<QAction> m_statusMenuSpacer;
    std::function<QMenu*()> m_statusMenu;
    int m_windowHeight = 0;
    bool m_firstShowPending = true;
    /// The first panel was due before the window first showed.
    bool m_firstPanelPending = false;
    bool m_initialized = false;
    int m_activationTimerId = -1;
    int m_topStripCount = 0;
    int m_bottomStripCount = 0;
    bool m_showInSystemTray = false;
    bool m_trayAvailable = false;
    int m_retryCount = 0;
    QList<QPointer<QAction>> m_disabledActions;
    QSharedPointer<Panel> m_lastShownPanel;
    int m_contentHeight = 0;
    int m_frameExtraHeight = 0;
};
