/*
 * Stacks the panels' widgets in one column and sets the window's height by hand to the sum of what
 * is stacked. The column holds top strips, then panels, then bottom strips, told apart by two
 * counters, and each change to the stack must keep m_contentHeight in step. Factories have to be
 * set before initMainWindow(), which connects the controller, makes the panels once and fills the
 * tool bar; startShowing() then brings up the window and chooses a first panel. A click on a
 * panel's button runs through updatePanelsDependencyAction(), while showInstant() and
 * hideInstant() do the work on the stack. Changes of application state or of what may show end in
 * updateActionButtons().
 */
#include "ui/shell/MainWindow.h"

#include "base/Log.h"
#include "base/PolimorfEvent.h"
#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/SnappingWidget.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/CompanyLogoPanel.h"
#include "ui/shell/ControlbarPanel.h"
#include "ui/shell/DPI.h"
#include "ui/shell/DialogPlacement.h"
#include "ui/shell/FullScreenPresentation.h"
#include "ui/shell/IPanelWidget.h"
#include "ui/shell/WaitingDialog.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"
#include "web/ProxyManager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

using session::view::panel::IPanel;
using PanelID = IPanel::PanelID;

/// Every panel the window may hold, in the order of their buttons in the tool bar.
constexpr std::array kPanelOrder{
    IPanel::PANEL_START_SESSION,
    IPanel::PANEL_JOIN_SESSION,
    IPanel::PANEL_SCHEDULER,
    IPanel::PANEL_PROFILE_MANAGER,
    IPanel::PANEL_ACCOUNT_INFORMATION,
    IPanel::PANEL_SESSION_INFORMATION,
    IPanel::PANEL_WHITEBOARD,
    IPanel::PANEL_AUDIO_SESSION,
    IPanel::PANEL_SERVICE_AUDIO,
    IPanel::PANEL_SERVICE_VIDEO,
    IPanel::PANEL_CHAT,
    IPanel::PANEL_APPLICATION_SELECTION,
    IPanel::PANEL_FILE_TRANSFER,
    IPanel::PANEL_SETTINGS,
    IPanel::PANEL_REMOTE_KEYBOARD,
    IPanel::PANEL_SETTINGS_VIEWER,
    IPanel::PANEL_SESSION_SETTINGS,
    IPanel::PANEL_CONTROLBAR,
    IPanel::PANEL_SESSION_TOOLBAR,
    IPanel::PANEL_COMPANY_LOGO,
};

/// Just under opaque: a window at full opacity would lose its translucency once a compositor runs.
constexpr qreal kActiveOpacity = 0.99999999999;
constexpr qreal kMinimisedOpacity = 1.0;
constexpr qreal kEndSessionBoxOpacity = 0.99;
/// The first position's distance from the top, in percent of the available height.
constexpr int kFirstTopPercent = 10;
constexpr int kAccountPanelDelayMs = 100;

// Made at first use, so no caller can reach the pointer before it is constructed.
QSharedPointer<MainWindow>& instanceSlot()
{
    static QSharedPointer<MainWindow> instance;
    return instance;
}

// Stays true once set, which keeps a late Instance() call at shutdown from making a second window.
bool& instanceDeleted()
{
    static bool deleted = false;
    return deleted;
}

// An empty rectangle stands for no screen; panelHeightLimit() and verifyPositionAndHeight() test
// for it and then set no limit and move nothing.
QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool isIdle()
{
    return ApplicationState::isIdle();
}

// An empty login stands for an account not entered yet; the first-panel choice, showEvent() and
// closeEvent() then turn to the account panel.
bool isStoredLoginEmpty(Orv& orv)
{
    return orv.configuration().getAccountAuthInfo().login().isEmpty();
}

} // namespace

// Null while there is no controller and again after Delete(). A null for want of a controller is
// not final: the next call tries again.
QSharedPointer<MainWindow> MainWindow::Instance()
{
    QSharedPointer<MainWindow>& instance = instanceSlot();
    if (!instance && !instanceDeleted()) {
        const QSharedPointer<Orv> orv = Orv::Instance();
        if (orv)
            instance = QSharedPointer<MainWindow>::create(*orv);
    }
    return instance;
}

void MainWindow::Delete()
{
    // Set before the reset, because code run by the window's destruction may ask for the instance
    // and must get null, not a new window.
    instanceDeleted() = true;
    instanceSlot().reset();
}

// Leaves an empty window of height 0. Panels and controller connections wait for initMainWindow(),
// which leaves time to set the factories.
MainWindow::MainWindow(Orv& orv, QWidget* parent)
    : QMainWindow(parent)
    , m_orv(orv)
    , m_platform(*this, [this] { hideVisibleBalloons(); })
    , m_trayAvailable(QSystemTrayIcon::isSystemTrayAvailable())
{
    setObjectName(QStringLiteral("MainWindow"));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setWindowOpacity(kActiveOpacity);

    m_layout = new QVBoxLayout(central);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The window's height is set by hand, from what it stacks; the layout must not impose its own.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);

    // With CustomizeWindowHint the title-bar hints count one by one; the maximise hint is masked
    // out, as the window's size is fixed.
    setWindowFlags((windowFlags() | Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                    Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    // The width is final here: at a factor of 1.25 it is 1.25 times kWidth, cut to whole pixels.
    // The height grows later, as applyHeight() follows the stack.
    setFixedSize(int(tools::DPI::getWScaleFactorDPI() * kWidth), 0);
    setWindowTitle(QObject::tr("Nevaro"));

    m_waitingDialog = new WaitingDialog(this);
    connect(m_waitingDialog, &WaitingDialog::waitingStarted, this, &MainWindow::disableButtons);
    // In the waiting lounge the tool bar stays off until somebody presents, whatever overlay ends meanwhile.
    connect(m_waitingDialog, &WaitingDialog::waitingFinished, this, [this] {
        if (!m_orv.lifecycle().state().waitingForPresenter)
            enableButtons();
    });
}

MainWindow::~MainWindow()
{
    // The panels' widgets are children of the central widget; the panels go first, while the widgets are whole.
    m_lastShownPanel.reset();
    m_panelsManager.clear();
}

// Used by createPanels(), so a factory set after initMainWindow() has no effect. A second factory
// for an ID replaces the first, and an empty one counts as none. A factory for the control bar or
// the logo takes the place of the built-in panel.
void MainWindow::setPanelFactory(PanelID id, PanelFactory factory)
{
    m_factories[id] = std::move(factory);
}

// Runs once: the flag is set before the work, so a nested call returns too. The connections can
// come before the panels because their handlers look panels up when they run; the buttons must
// come after, as each belongs to a registered panel.
void MainWindow::initMainWindow()
{
    if (m_initialized)
        return;
    m_initialized = true;
    connectController();
    createPanels();
    // The viewer's windows snap to the screens' edges.
    SnappingWidget::addDefaultScreenAxes();
    SnappingWidget::setSnapMargin(SnappingWidget::kDefaultSnapMargin);
    updateActionButtons();
    if (const QSharedPointer<Panel> files = getPanel(IPanel::PANEL_FILE_TRANSFER))
        files->createWidget(centralWidget());
    m_platform.setFullScreenCheck(
        [presentation = std::make_shared<FullScreenPresentation>()] { return presentation->isInFrontNow(); });
    // A negative ID means no timer yet. From here on timerEvent() hands the application state to
    // m_platform every kTickMs milliseconds.
    if (m_activationTimerId < 0)
        m_activationTimerId = startTimer(MainWindowPlatform::kTickMs);
}

// A direct connection runs its slot inside the emit, on the emitting thread, so the buttons are up
// to date when the emit returns. The slots touch widgets, so those signals must come from the GUI
// thread.
void MainWindow::connectController()
{
    connect(&m_orv, &Orv::updateActionButtons, this, &MainWindow::onUpdateActionButtons, Qt::DirectConnection);
    connect(&m_orv.configuration(), &ConfigurationManager::updateActionButtons, this,
            &MainWindow::onUpdateActionButtons, Qt::DirectConnection);
    // A profile request that failed in the web-service worker: the worker may offer its connection dialog next.
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::requestFailed, this, &MainWindow::hideAllPanels);
    // Every panel learns of a changed list or selection: the start, join and loading pages wait for it.
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::profileListChanged, &m_panelsManager,
            &PanelsManager::notifyPanelsProfileListChanged);
    connect(ApplicationState::Instance(), &ApplicationState::applicationStateChanged, this,
            &MainWindow::onApplicationStateChanged, Qt::DirectConnection);
    // Slots run in the order of their connection: the window has set its own flag and updated the
    // buttons before the registry hears of the new state.
    connect(ApplicationState::Instance(), &ApplicationState::applicationStateChanged, &m_panelsManager,
            &PanelsManager::onApplicationStateChanged, Qt::DirectConnection);
    // The session's feature switches changed: the panels decide again whether they may show, then the buttons.
    connect(&m_orv, &Orv::updateAllowedPanels, &m_panelsManager,
            [this] { m_panelsManager.notifyUpdateParticipantList(); });
    // Connected after the lambda above and therefore run after it; the other way round, the
    // buttons would follow the panels' old answers.
    connect(&m_orv, &Orv::updateAllowedPanels, this, &MainWindow::onUpdateActionButtons);
    connect(&m_orv, &Orv::showAccountInformationPanelOnly, this, &MainWindow::showAccountInformationPanelOnly);
    connect(&m_orv, &Orv::busy, this, [this](bool on, const QString& text, const QString& sender) {
        if (on)
            m_waitingDialog->showDialog(text, sender);
        else
            m_waitingDialog->hideDialog(sender);
    });
    // Nothing in the tool bar can act before somebody presents.
    connect(&m_orv, &Orv::waitingForPresenterChanged, this,
            [this](bool waiting) { waiting ? disableButtons() : enableButtons(); });
    // A cleared session takes the organizer's logo with it.
    connect(&m_orv, &Orv::clearSessionPanels, this, [this] {
        const auto logo = getPanel(IPanel::PANEL_COMPANY_LOGO).objectCast<CompanyLogoPanel>();
        if (logo && logo->logoWidget())
            logo->logoWidget()->restoreOriginalLogo();
    });
    // The organizer's logo stands in the strip for the session; an empty picture gives the strip back its own.
    connect(&m_orv, &Orv::companyLogoChanged, this, [this](const QImage& picture) {
        const auto logo = getPanel(IPanel::PANEL_COMPANY_LOGO).objectCast<CompanyLogoPanel>();
        if (!logo)
            return;
        if (picture.isNull()) {
            if (logo->logoWidget())
                logo->logoWidget()->restoreOriginalLogo();
            return;
        }
        // The picture may come before the strip was ever shown, when there may be no widget to
        // take it. Restoring needs none made, as a missing widget holds no organizer's logo.
        logo->createWidget(panelParent());
        if (CompanyLogoWidget* widget = logo->logoWidget())
            widget->setOrganizerLogo(QPixmap::fromImage(picture));
    });
    auto& participants = m_orv.participants();
    using session::settings::participant::ParticipantsManager;
    connect(&participants, &ParticipantsManager::participantAdded, &m_panelsManager, &PanelsManager::onParticipantAdded,
            Qt::DirectConnection);
    connect(&participants, &ParticipantsManager::participantRemoved, &m_panelsManager,
            &PanelsManager::onParticipantRemoved, Qt::DirectConnection);
    // Whoever comes or goes, the panels follow: the sharing preview, for one, rests while viewers watch.
    connect(&m_orv, &Orv::participantsChanged, &m_panelsManager, &PanelsManager::notifyUpdateParticipantList);
}

// A factory goes first, then the two built-in panels; an ID with neither is skipped and leaves no
// gap. Indexes therefore count registered panels, not places in kPanelOrder: with factories for
// the start and scheduler panels alone, these get 0 and 1, the control bar 2 and the logo 3.
void MainWindow::createPanels()
{
    for (const PanelID id : kPanelOrder) {
        QSharedPointer<Panel> panel;
        if (const auto factory = m_factories.find(id); factory != m_factories.end() && factory->second)
            panel = factory->second(*this, m_orv);
        else if (id == IPanel::PANEL_CONTROLBAR)
            panel = QSharedPointer<ControlbarPanel>::create(*this);
        else if (id == IPanel::PANEL_COMPANY_LOGO)
            panel = QSharedPointer<CompanyLogoPanel>::create(*this, m_orv.configuration());
        if (!panel)
            continue;
        // The registry files a panel under its own getID(), so a mismatched one would be found
        // under the wrong ID and could keep the right panel out as a duplicate.
        if (panel->getID() != id) {
            logError("MainWindow::createPanels: the factory of panel %1 made panel %2", int(id), int(panel->getID()));
            continue;
        }
        m_panelsManager.registerPanel(panel);
    }
}

void MainWindow::startShowing(bool hidden)
{
    // Set before the window is shown, as changing the flag on a visible window hides it and shows
    // it again.
    setMainWndAlwaysOnTop(m_orv.configuration().getAppSettingBool(
        ConfigurationManager::ApplicationSettings::ITEM_PANELALWAYSONTOP, true));
    // Only the status icon brings a hidden window back; without one the window starts minimised instead.
    if (!hidden)
        show();
    else if (!m_trayAvailable)
        showMinimized();
    logDebug("MainWindow::startShowing: main window %1",
             !hidden ? "shown" : (m_trayAvailable ? "hidden" : "minimised, as there is no status icon"));
    // Started for a hidden window as well; the choice then only notes that it is due, and
    // firstShow() picks it up.
    QTimer::singleShot(kFirstPanelDelayMs, this, &MainWindow::onShowAPanelAtInitialization);
}

// The panels.

QSharedPointer<Panel> MainWindow::getPanel(PanelID id) const
{
    // Null both for an ID that is not registered and for a registered object that is not a Panel.
    return m_panelsManager.getPanelByID(id).objectCast<Panel>();
}

void MainWindow::activatePanel(PanelID id)
{
    if (const QSharedPointer<Panel> panel = getPanel(id))
        panel->showPanel();
}

void MainWindow::hidePanel(PanelID id)
{
    if (const QSharedPointer<Panel> panel = getPanel(id))
        panel->hidePanel();
}

// Being in the layout, not isVisible(), is what counts as stacked: in a hidden window a stacked
// widget is invisible, yet its height is still part of the sum. -1 means not stacked.
int MainWindow::indexOf(QWidget* widget) const
{
    return m_layout && widget ? m_layout->indexOf(widget) : -1;
}

QWidget* MainWindow::panelParent() const
{
    return centralWidget();
}

void MainWindow::subscribeApplicationState(QObject* receiver, std::function<void(unsigned)> slot)
{
    connect(ApplicationState::Instance(), &ApplicationState::applicationStateChanged, receiver, std::move(slot),
            Qt::DirectConnection);
}

// The stack and its heights.

void MainWindow::applyHeight()
{
    // m_contentHeight is the running sum of the stacked heights; m_windowHeight is the height the
    // window is meant to have. A changed sum takes effect on the screen only when it is set as the
    // fixed height.
    m_windowHeight = m_contentHeight;
    m_layout->update();
    setFixedHeight(m_windowHeight);
}

// Adds a fixed strip that panels never displace. A top strip goes in below the top strips already
// there and pushes the panels down by one place; a bottom strip goes to the very end. A widget
// already stacked is ignored, or its height would count twice.
void MainWindow::showWidget(QWidget* widget, bool top)
{
    if (!widget || indexOf(widget) >= 0)
        return;
    if (top) {
        m_layout->insertWidget(m_topStripCount, widget);
        ++m_topStripCount;
    } else {
        m_layout->addWidget(widget);
        ++m_bottomStripCount;
    }
    // The strip must keep this height while it is stacked, because hideWidget() subtracts the
    // height it finds then.
    m_contentHeight += widget->height();
    applyHeight();
    widget->show();
}

// `top` must be what showWidget() was given: it picks the counter to lower, and the wrong one
// would shift the range of places taken for panels.
void MainWindow::hideWidget(QWidget* widget, bool top)
{
    if (!widget || indexOf(widget) < 0)
        return;
    m_layout->removeWidget(widget);
    m_contentHeight -= widget->height();
    applyHeight();
    widget->hide();
    if (top)
        --m_topStripCount;
    else
        --m_bottomStripCount;
}

// Tells three cases apart. With a full height of 300 and a label height of 25, a widget entering
// the stack adds 300 to the sum, a rolled-up one grows and adds 275, and one already at full
// height adds nothing and only shows its balloon again.
void MainWindow::showInstant(QSharedPointer<Panel> panel, IPanelWidget* widget)
{
    if (!panel || !widget)
        return;
    const int full = widget->getOriginalHeight();
    const int label = widget->getLabelHeight();
    // Read before the insertion, after which indexOf() would find the widget and the entering
    // panel would pass for one already stacked.
    const bool entering = indexOf(widget) < 0;
    if (entering) {
        // The newest panel goes above the others. verifyPositionAndHeight() rolls panels up from
        // the bottom, so it reaches this one last.
        m_layout->insertWidget(firstPanelIndex(), widget);
        widget->setFixedHeight(full);
        widget->show();
        m_contentHeight += full;
        applyHeight();
        verifyPositionAndHeight();
        // Balloons of earlier panels close here, before the new panel's own balloon is shown
        // below.
        m_balloons.closeVisibleTooltips();
    }
    if (!entering && panel->isRolledUp()) {
        m_contentHeight += full - label;
        widget->setFixedHeight(full);
        applyHeight();
        verifyPositionAndHeight();
    } else {
        // A panel that enters the stack, or is shown again at full height, explains itself; the balloon points at
        // the title strip, so the layout places the widget first, and a hidden window shows no balloon.
        applyHeight();
        m_layout->activate();
        if (IBalloonTooltip* balloon = widget->getBalloon(); balloon != nullptr && isVisible() && !isMinimized()) {
            // Panels make their balloons without the window's filter; the window tracks each one it shows, so that
            // it can move, hide and close them together. Installing it again keeps one entry.
            balloon->installEventFilter(&m_balloons);
            balloon->showBalloon();
        }
    }
    // Cleared only now, because the branch above had to know whether the panel was rolled up.
    panel->setRolledUp(false);
    panel->setLabelSized(false);
    if (m_waitingDialog)
        m_waitingDialog->refreshDialog();
}

// Takes off the sum just what the panel adds to it at present, which the label-sized flag tells.
// With 300 and 25, removing a full panel takes off 300 and a rolled-up one 25; rolling up takes
// off 275, and doing it again changes nothing.
void MainWindow::hideInstant(QSharedPointer<Panel> panel, IPanelWidget* widget, bool remove)
{
    if (!panel || !widget)
        return;
    if (IBalloonTooltip* balloon = widget->getBalloon())
        balloon->hideBalloon();
    const int full = widget->getOriginalHeight();
    const int label = widget->getLabelHeight();
    if (remove) {
        if (indexOf(widget) >= 0) {
            widget->hide();
            m_layout->removeWidget(widget);
            m_contentHeight -= panel->isLabelSized() ? label : full;
        }
        // The widget leaves at full height with both flags clear, so a panel closed while rolled
        // up comes back whole.
        widget->setFixedHeight(full);
        panel->setRolledUp(false);
        panel->setLabelSized(false);
        m_layout->update();
    } else if (!panel->isLabelSized()) {
        widget->setFixedHeight(label);
        m_contentHeight += label - full;
        panel->setRolledUp(true);
        panel->setLabelSized(true);
    }
    applyHeight();
    if (m_waitingDialog)
        m_waitingDialog->refreshDialog();
}

// One past the last panel's place. With one top strip, three panels and one bottom strip the
// layout counts 5 items, so this is 4 and the panels hold places 1 to 3.
int MainWindow::panelsEnd() const
{
    return m_layout->count() - m_bottomStripCount;
}

// Leads from a widget back to its panel, as the layout knows only widgets. The result is a list
// because the registry compares IDs and does not rule out two panels with one widget; it is empty
// for a null widget.
QList<QSharedPointer<Panel>> MainWindow::panelsOf(QWidget* widget) const
{
    QList<QSharedPointer<Panel>> found;
    for (int i = 0; i < m_panelsManager.getPanelsCount(); ++i) {
        const QSharedPointer<Panel> panel = m_panelsManager.getPanelByIndex(i).objectCast<Panel>();
        if (panel && panel->canShowInMainWindow() && widget && panel->getWidget() == widget)
            found << panel;
    }
    return found;
}

void MainWindow::hideAllPanels()
{
    // Collected first and hidden afterwards: hiding a panel can take its widget out of the layout,
    // which would shift the places under the loop and skip the next panel.
    QList<QSharedPointer<Panel>> shown;
    for (int index = firstPanelIndex(); index < panelsEnd(); ++index) {
        if (QLayoutItem* item = m_layout->itemAt(index))
            shown << panelsOf(item->widget());
    }
    for (const QSharedPointer<Panel>& panel : shown)
        panel->hidePanel();
}

void MainWindow::checkStateAndHideAllPanels()
{
    if (isIdle())
        hideAllPanels();
}

// Applies the difference, so growth from 200 to 260 adds 60. A rolled-up panel is counted at its
// label height, so a change of its full height must not touch the sum; showInstant() counts the
// new height later, provided the widget has stored it as its original height.
void MainWindow::onPanelHeightChanged(PanelID id, int oldHeight, int newHeight)
{
    const QSharedPointer<Panel> panel = getPanel(id);
    if (!panel || panel->isProcessing() || panel->isRolledUp())
        return;
    // A widget that is not stacked yet is counted at the height it has when it enters the stack; counting its
    // change now as well would leave the window taller or shorter than what it stacks, for good.
    if (indexOf(panel->getWidget()) < 0)
        return;
    m_contentHeight += newHeight - oldHeight;
    setFixedHeight(m_contentHeight);
    m_layout->update();
    m_windowHeight = m_contentHeight;
    // A page that grows keeps the window on the screen as a page that is shown does.
    if (newHeight > oldHeight)
        verifyPositionAndHeight();
}

// Changes the two numbers and leaves the window's real height alone until the next applyHeight().
// A widget that shrank by 40 passes -40.
void MainWindow::correctHeight(int delta)
{
    m_contentHeight += delta;
    m_windowHeight += delta;
}

// Other panels are not subtracted, so the limit is for one panel standing alone between the
// strips. With 1040 pixels available, a frame of 30 and strips of 60 and 50, it is 1040 - 30 - 110
// = 900.
int MainWindow::panelHeightLimit() const
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return 0;
    int strips = 0;
    for (int index = 0; index < m_layout->count(); ++index) {
        if (index >= firstPanelIndex() && index < panelsEnd())
            continue;
        if (const QLayoutItem* item = m_layout->itemAt(index); item && item->widget())
            strips += item->widget()->height();
    }
    // The frame is known once the window manager has framed the window.
    const int frame = isVisible() ? std::max(0, frameGeometry().height() - geometry().height()) : m_frameExtraHeight;
    // At least 1, because 0 would be read as no limit at all.
    return std::max(1, area.height() - frame - strips);
}

// Keeps the window's bottom edge on the screen with as little change as it can. It first moves the
// window up by the overhang if the top stays inside the area, then rolls panels up until the rest
// fits. With rows 0 to 1039 available, y 500, content 600 and frame 30, the bottom is row 1129;
// the overhang of 90 moves the window to y 410.
void MainWindow::verifyPositionAndHeight()
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return;
    // The frame the window manager added is known only once the window is on the screen; before, it adds nothing.
    if (isVisible())
        m_frameExtraHeight = std::max(0, frameGeometry().height() - geometry().height());
    const int areaBottom = area.bottom();
    const QPoint position = pos();
    // Less 1, because QRect::bottom() names the last row inside: a window at y 100 and 200 tall
    // ends at row 299.
    int bottom = position.y() + m_contentHeight + m_frameExtraHeight - 1;
    if (bottom <= areaBottom)
        return;
    if (position.y() - (bottom - areaBottom) >= area.top()) {
        move(position.x(), position.y() - (bottom - areaBottom));
        return;
    }
    for (int index = panelsEnd() - 1; index >= firstPanelIndex(); --index) {
        QLayoutItem* item = m_layout->itemAt(index);
        if (!item) {
            logWarning("MainWindow::verifyPositionAndHeight() bottomLayoutItem is NULL");
            return;
        }
        auto* widget = qobject_cast<IPanelWidget*>(item->widget());
        if (!widget) {
            logWarning("MainWindow::verifyPositionAndHeight() bottomLayoutWidget is NULL");
            return;
        }
        // Neither gives any room: a rolled-up panel is down to its strip already, and a processing
        // one does not roll.
        if (widget->isRolledUp() || widget->isProcessing())
            continue;
        // Reckoned from the stored heights, not read back from the window: with 300 and 25,
        // `bottom` drops by 275 for the panel.
        bottom -= widget->getOriginalHeight() - widget->getLabelHeight();
        for (const QSharedPointer<Panel>& panel : panelsOf(widget))
            panel->rollUpPanel();
        if (bottom <= areaBottom)
            return;
    }
    // What could roll up has done so and the window still overhangs at this y. Moving it to the
    // top of the area gains the rows above it and keeps the title bar within reach.
    move(position.x(), area.top());
}

// The tool bar.

QToolBar* MainWindow::getToolbar()
{
    const QSharedPointer<Panel> panel = getPanel(IPanel::PANEL_CONTROLBAR);
    // Asks for creation because initMainWindow() fills in the buttons before the control bar is
    // first shown. This runs on each call, so createWidget() has to give back the widget it made
    // before.
    auto* widget = panel ? qobject_cast<ControlbarWidget*>(panel->createWidget(centralWidget())) : nullptr;
    if (!widget) {
        logError("MainWindow::getToolbar: NULL cbWidget pointer detected!");
        return nullptr;
    }
    return widget->toolbar();
}

void MainWindow::onUpdateActionButtons()
{
    updateActionButtons();
}

// Compares what each panel may do with what the tool bar holds; a set toolbar action means that
// the button is in place. A panel gains its button when it may show, wants one and has no action,
// and loses it when either of the first two fails. A repeated call finds nothing left to change,
// so any signal may lead here.
void MainWindow::updateActionButtons()
{
    QToolBar* toolbar = getToolbar();
    if (!toolbar)
        return;
    for (int i = 0; i < m_panelsManager.getPanelsCount(); ++i) {
        const QSharedPointer<Panel> panel = m_panelsManager.getPanelByIndex(i).objectCast<Panel>();
        if (!panel || !panel->getToolbarButton())
            continue;
        if (panel->canShowInMainWindow()) {
            if (!panel->getToolbarAction()) {
                if (panel->hasButton())
                    addToolbarButton(i, *panel, *toolbar);
            } else if (!panel->hasButton()) {
                removeToolbarButton(*panel, *toolbar);
            }
        } else if (!m_firstShowPending) {
            // Reached only after the window's first showing; until then a panel that may not show
            // keeps its button and stays as it is.
            if (panel->isPanelVisible())
                panel->hidePanel();
            // Whatever `hasButton` says now: a panel whose button follows whether it may show (the scheduler's)
            // answers false here, and its button must go all the same.
            removeToolbarButton(*panel, *toolbar);
        }
    }
    updateStatusMenuButton();
}

// Keeps the buttons in registry order, whatever order they come in. With buttons for indexes 0, 2
// and 5, a new one for 3 goes before that of 5; one for 6 goes before the status menu's gap, or to
// the end when there is no gap yet.
void MainWindow::addToolbarButton(int index, Panel& panel, QToolBar& toolbar)
{
    QPushButton* button = panel.getToolbarButton();
    // An action that was hidden still holds its old place, so it is only taken out of the map and
    // shown again.
    QAction* action = m_hiddenActions.take(&panel);
    if (!action) {
        // Before the next later panel that has a place in the tool bar, shown or kept hidden.
        QAction* before = m_statusMenuSpacer;
        for (int next = index + 1; next < m_panelsManager.getPanelsCount(); ++next) {
            const QSharedPointer<Panel> later = m_panelsManager.getPanelByIndex(next).objectCast<Panel>();
            QAction* place = later ? later->getToolbarAction() : nullptr;
            if (!place && later)
                place = m_hiddenActions.value(later.data());
            if (place) {
                before = place;
                break;
            }
        }
        action = before ? toolbar.insertWidget(before, button) : toolbar.addWidget(button);
    }
    // A tool bar governs an inserted widget through its action, so the action is shown, not the
    // button.
    action->setVisible(true);
    panel.setToolbarAction(action);
    // The connection is stored so that removeToolbarButton() can cut it. The button object lives
    // on while hidden, and a second connection on its return would act twice on one click. The
    // lambda holds the index, which must go on naming the same panel while the button is
    // connected.
    m_buttonConnections.insert(
        &panel, connect(button, &QPushButton::clicked, this, [this, index](bool) { onPanelAction(index); }));
}

void MainWindow::removeToolbarButton(Panel& panel, QToolBar&)
{
    // The tool bar owns the button through its action; the action is kept, hidden, so that the button comes back at
    // the same place.
    if (QAction* action = panel.getToolbarAction()) {
        action->setVisible(false);
        m_hiddenActions.insert(&panel, action);
        panel.setToolbarAction(nullptr);
    }
    // For a panel without a stored connection take() gives an empty one, and disconnecting that
    // does nothing; updateActionButtons() relies on this.
    disconnect(m_buttonConnections.take(&panel));
}

void MainWindow::onPanelAction(int index)
{
    const QSharedPointer<Panel> panel = m_panelsManager.getPanelByIndex(index).objectCast<Panel>();
    if (!panel)
        return;
    emit statusMenuRefreshRequested();
    updatePanelsDependencyAction(panel->getID());
}

// What a click on a panel's button means: a hidden panel is shown, a rolled-up one rolls down and
// an open one rolls up. Outside a session, showing a hidden panel first hides the one shown last,
// so the pages replace each other.
void MainWindow::updatePanelsDependencyAction(PanelID id)
{
    const QSharedPointer<Panel> panel = getPanel(id);
    if (!panel)
        return;
    // Both are read up front, so that the choice at the end follows the state the user clicked on,
    // whatever preshow() or hiding the other panel does.
    const bool rolledUp = panel->isRolledUp();
    const bool visible = panel->isPanelVisible();
    if (QPushButton* button = panel->getToolbarButton())
        m_blinking.stopBlinking(button);
    if (!visible) {
        if (!panel->preshow()) {
            // The click toggled the button; the panel stays hidden, and so does its checked look.
            panel->setButtonState(false);
            return;
        }
        if (isIdle() && m_lastShownPanel && m_lastShownPanel != panel)
            m_lastShownPanel->hidePanel();
    }
    // Tested before `visible`, because a rolled-up panel can count as visible too and would then
    // be told to roll up again.
    if (rolledUp)
        panel->rollDownPanel();
    else if (visible)
        panel->rollUpPanel();
    else
        panel->showPanel();
    synchronizeSettingsToolbarButtonIfNeeded(id);
}

// One button serves two panels: viewing leads to the viewer's settings, presenting to the
// session's. The state is read once, so both tests see the same value.
void MainWindow::onSessionToolbarSettingsPanelAction()
{
    const auto state = ApplicationState::state();
    if (state == ApplicationState::STATE_IDLE)
        return;
    emit statusMenuRefreshRequested();
    updatePanelsDependencyAction(state == ApplicationState::STATE_VIEWING ? IPanel::PANEL_SETTINGS_VIEWER
                                                                          : IPanel::PANEL_SESSION_SETTINGS);
}

void MainWindow::onApplicationSelectionPanelAction()
{
    if (isIdle())
        return;
    const QSharedPointer<Panel> panel = getPanel(IPanel::PANEL_APPLICATION_SELECTION);
    // This action only opens the panel; for a visible one, the call below would roll it up or down
    // instead.
    if (!panel || panel->isPanelVisible())
        return;
    emit statusMenuRefreshRequested();
    updatePanelsDependencyAction(IPanel::PANEL_APPLICATION_SELECTION);
}

void MainWindow::synchronizeSettingsToolbarButtonIfNeeded(PanelID id)
{
    if (id != IPanel::PANEL_SETTINGS_VIEWER && id != IPanel::PANEL_SESSION_SETTINGS)
        return;
    // A rolled-up panel is reported as not open, though it is still in the stack.
    if (const QSharedPointer<Panel> panel = getPanel(id))
        emit synchronizeSettingsToolbarButton(panel->isPanelVisible() && !panel->isRolledUp());
}

// Records just the actions it switches off, so that enableButtons() leaves alone one that was off
// already. A second call in a row finds nothing enabled and adds nothing, and a single
// enableButtons() then undoes both.
void MainWindow::disableButtons()
{
    QToolBar* toolbar = getToolbar();
    if (!toolbar)
        return;
    for (QAction* action : toolbar->actions()) {
        if (action->isEnabled()) {
            m_disabledActions << action;
            action->setEnabled(false);
        }
    }
}

void MainWindow::enableButtons()
{
    // The exchange empties the member at once, so a repeated call does nothing. An action deleted
    // in the meantime reads as null and is passed over.
    for (const QPointer<QAction>& action : std::exchange(m_disabledActions, {})) {
        if (action)
            action->setEnabled(true);
    }
}

// Returning true swallows the event, so the button of a processing panel neither toggles nor
// reports a click. Only mouse buttons are held back; other events go on to the base class.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        for (int i = 0; i < m_panelsManager.getPanelsCount(); ++i) {
            const QSharedPointer<Panel> panel = m_panelsManager.getPanelByIndex(i).objectCast<Panel>();
            if (panel && panel->getToolbarButton() == watched && panel->canShowInMainWindow())
                return panel->isProcessing();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setStatusMenuProvider(std::function<QMenu*()> provider)
{
    m_statusMenu = std::move(provider);
    updateStatusMenuButton();
}

// Makes the gap and the button once, at the first call that finds both a provider and a tool bar;
// later calls only set whether they show.
void MainWindow::updateStatusMenuButton()
{
    QToolBar* toolbar = m_statusMenu ? getToolbar() : nullptr;
    if (!toolbar)
        return;
    if (!m_statusMenuAction) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QStringLiteral("statusMenuButton"));
        button->setProperty("class", QStringLiteral("menu toolbutton"));
        button->setToolTip(tr("Menu"));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(tools::DPI::scaled(QSize(24, 33)));
        connect(button, &QToolButton::clicked, this, [this, button] {
            // The menu is asked for at each click and not kept, as the provider gives null once
            // its tray manager is gone.
            if (QMenu* menu = m_statusMenu ? m_statusMenu() : nullptr)
                menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
        // The menu's button sits at the far end; the panels' buttons go before the gap.
        auto* gap = new QWidget(toolbar);
        gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_statusMenuSpacer = toolbar->addWidget(gap);
        m_statusMenuAction = toolbar->addWidget(button);
    }
    // Only without a status icon does the window offer the menu itself.
    m_statusMenuAction->setVisible(!m_trayAvailable);
    m_statusMenuSpacer->setVisible(!m_trayAvailable);
}

// Choosing the first panel.

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager shows a window again as it minimises it; that is no coming back.
    if (isMinimized())
        return;
    if (m_firstShowPending) {
        // Cleared first, because whatever firstShow() sets going has to find the window counted as
        // shown.
        m_firstShowPending = false;
        firstShow();
    } else if (isStoredLoginEmpty(m_orv)) {
        // Put off until after this event, so that panels do not change the window's height while
        // it is being shown.
        QTimer::singleShot(kAccountPanelDelayMs, this, &MainWindow::showAccountInformationPanelOnly);
    }
    emit panelShownChanged(true);
}

// Puts the window against the right edge of the available area. On an area of 1920 by 1040 at the
// origin, a frame 300 wide lands at x 1620 and y 104.
void MainWindow::firstShow()
{
    const QRect area = availableArea();
    const int frameWidth = std::max(frameGeometry().width(), width());
    move(area.x() + area.width() - frameWidth, area.y() + area.height() * kFirstTopPercent / 100);
    activatePanel(IPanel::PANEL_CONTROLBAR);
    activatePanel(IPanel::PANEL_COMPANY_LOGO);
    m_frameExtraHeight = std::max(0, frameGeometry().height() - geometry().height());
    if (m_waitingDialog && m_waitingDialog->isWanted())
        m_waitingDialog->showDialog({}, QStringLiteral("MainWindow::firstShow"));
    // Makes up for a first-panel choice that came due while the window was hidden; the zero delay
    // lets the show event finish first.
    if (m_firstPanelPending)
        QTimer::singleShot(0, this, &MainWindow::onShowAPanelAtInitialization);
}

// Takes the first case that applies: an automatic join needs no panel, an empty login leads to the
// account panel, account data still on its way means another wait, and otherwise the start panel
// opens.
void MainWindow::onShowAPanelAtInitialization()
{
    // Showing a panel brings the window up; a window started hidden chooses its first panel when it first shows.
    if (m_firstShowPending) {
        m_firstPanelPending = true;
        return;
    }
    m_firstPanelPending = false;
    if (m_orv.lifecycle().isAutomaticJoinUnderWay())
        return;
    if (isStoredLoginEmpty(m_orv)) {
        showAccountInformationPanel();
        return;
    }
    const QSharedPointer<ProxyManager> proxies = ProxyManager::Instance();
    // Waiting is worth it only when the connection was working and an answer is still due;
    // otherwise the start panel opens at once.
    if (proxies && proxies->connectionWasWorking() && m_orv.configuration().getProfileStore().isAccountDataPending()) {
        retryShowAPanelAtInitialization();
        return;
    }
    showStartSessionPanel();
}

void MainWindow::retryShowAPanelAtInitialization()
{
    logDebug("MainWindow::retryShowAPanelAtInitialization: retries: %1", m_retryCount);
    // The count is compared before it goes up: starting from 0, a limit of 5 lets the counts 0 to
    // 5 through, which makes six waits, and the seventh call opens the account panel.
    if (m_retryCount > kFirstPanelRetries) {
        // A slow answer is no refused login: the account panel opens as it is, and the credentials stay.
        showAccountInformationPanel();
        return;
    }
    ++m_retryCount;
    QTimer::singleShot(kFirstPanelDelayMs, this, &MainWindow::onShowAPanelAtInitialization);
}

void MainWindow::showStartSessionPanel()
{
    activatePanel(IPanel::PANEL_START_SESSION);
}

void MainWindow::showAccountInformationPanel()
{
    activatePanel(IPanel::PANEL_ACCOUNT_INFORMATION);
}

void MainWindow::showAccountInformationPanelOnly()
{
    const QSharedPointer<Panel> panel = getPanel(IPanel::PANEL_ACCOUNT_INFORMATION);
    // Checked before the others are hidden, or a refused account panel would leave the window
    // without any.
    if (!panel || !panel->canShow())
        return;
    hideAllPanels();
    panel->showPanel();
}

void MainWindow::showAccountInformationPanelWithError()
{
    // The account panel itself knows its error state and shows itself alone in it.
    if (getPanel(IPanel::PANEL_ACCOUNT_INFORMATION))
        emit m_orv.showAccountInformationPanelOnlyWithError();
}

void MainWindow::showAccountInformationPanelOnlyWithError()
{
    showAccountInformationPanelWithError();
}

void MainWindow::initAudioPanel()
{
    // Makes the widget ahead of time without showing the panel.
    if (const QSharedPointer<Panel> panel = getPanel(IPanel::PANEL_AUDIO_SESSION))
        panel->createWidget(centralWidget());
}

// The window.

void MainWindow::activateMainWindow()
{
    // Comes first, as a hidden or minimised window cannot usefully be raised or activated.
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close button does not close the window: during a session it asks whether to end it, and
    // outside one it puts the window away.
    event->ignore();
    if (m_waitingLounge && m_waitingLounge->isVisible())
        m_waitingLounge->close();
    if (!isIdle()) {
        onEndSession(Orv::isViewer());
        return;
    }
    // Leaves the account panel ready for when the window comes back. Showing a panel can bring the
    // window up, so hideMainWindow() has to follow it.
    if (isStoredLoginEmpty(m_orv)) {
        const QSharedPointer<Panel> account = getPanel(IPanel::PANEL_ACCOUNT_INFORMATION);
        if (account && account->canShow() && !account->isPanelVisible()) {
            hideAllPanels();
            account->showPanel();
        }
    }
    hideMainWindow();
}

void MainWindow::onEndSession(bool viewer)
{
    QMessageBox box(centralWidget());
    box.setObjectName(QStringLiteral("endSessionBox"));
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    box.setWindowTitle(QObject::tr("Nevaro"));
    box.setText(viewer ? tr("Are you sure you want to quit the session?")
                       : tr("Are you sure you want to end the session?"));
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.setIcon(QMessageBox::Information);
    box.setWindowOpacity(kEndSessionBoxOpacity);
    centerOnPrimaryScreen(box, true, true);
    // Runs a nested event loop, so timers and signals go on being handled while the question is
    // open.
    box.exec();
    // Only a click on Yes goes on; No and Escape both leave the session as it is.
    if (box.clickedButton() != yes)
        return;
    if (viewer)
        m_orv.leaveSession();
    else
        m_orv.endSession(false);
}

// Minimises during a session or without a status icon, and hides otherwise.
void MainWindow::hideMainWindow()
{
    // Without a status icon a hidden window could not come back.
    if (m_showInSystemTray || !m_trayAvailable)
        showMinimized();
    else
        hide();
    // Hiding brings no WindowStateChange, so changeEvent() would not report it.
    emit panelShownChanged(false);
    hideVisibleBalloons();
}

void MainWindow::setTrayManager(TrayManager& tray)
{
    tray.setWindow(this);
    // Unique connections let this be called again with the same tray manager without its slots
    // running twice for one signal.
    connect(this, &MainWindow::panelShownChanged, &tray, &TrayManager::setPanelCheckedAction, Qt::UniqueConnection);
    connect(this, &MainWindow::statusMenuRefreshRequested, &tray, &TrayManager::customizeMenu, Qt::UniqueConnection);
    connect(this, &MainWindow::retranslated, &tray, &TrayManager::retranslateActions, Qt::UniqueConnection);
    setTrayAvailable(TrayManager::hasSystemTray());
    // The provider may outlive the tray manager; the guarded pointer then yields no menu instead
    // of a dangling one.
    QPointer<TrayManager> guarded(&tray);
    setStatusMenuProvider([guarded]() -> QMenu* { return guarded ? guarded->windowMenu() : nullptr; });
}

void MainWindow::hideVisibleBalloons()
{
    for (BalloonTooltip* balloon : m_balloons.getFilteredList())
        balloon->hideBalloon();
}

void MainWindow::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslate();
        break;
    case QEvent::ActivationChange:
        if (isActiveWindow())
            setWindowOpacity(kActiveOpacity);
        break;
    case QEvent::WindowStateChange:
        if (isMinimized()) {
            emit panelShownChanged(false);
            // Outside a session with a status icon, minimising turns into hiding. It is put off
            // because the window is still in the middle of its state change.
            if (!m_showInSystemTray && m_trayAvailable)
                QTimer::singleShot(0, this, &QWidget::hide);
            else if (m_showInSystemTray)
                // Minimised during a session, the window is drawn whole; it is just under opaque again once active.
                setWindowOpacity(kMinimisedOpacity);
        }
        break;
    default:
        break;
    }
    // Setting the title sends a WindowTitleChange back here, so that event is left out to keep the
    // calls from nesting. Setting it on the others also brings in the new language.
    if (event->type() != QEvent::WindowTitleChange)
        setWindowTitle(QObject::tr("Nevaro"));
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    for (int i = 0; i < m_panelsManager.getPanelsCount(); ++i) {
        if (const QSharedPointer<Panel> panel = m_panelsManager.getPanelByIndex(i).objectCast<Panel>())
            panel->retranslateToolbarTooltip();
    }
    emit retranslated();
}

void MainWindow::onApplicationStateChanged(unsigned state)
{
    // True while presenting or viewing: closing or minimising then leaves a minimised window
    // instead of a hidden one.
    setShowInSystemTrayEnabled(state != ApplicationState::STATE_IDLE);
    updateActionButtons();
}

void MainWindow::setShowInSystemTrayEnabled(bool on)
{
    // Here the window's flags do not depend on it: only what hiding does changes.
    m_showInSystemTray = on;
}

void MainWindow::setMainWndAlwaysOnTop(bool on)
{
    if (isAlwaysOnTop() == on)
        return;
    // Noted beforehand, since after the flag changes isVisible() would be false in any case.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing the flags hides the window.
    if (visible)
        show();
}

bool MainWindow::isAlwaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Balloons are windows of their own and do not follow the main window by themselves.
    for (BalloonTooltip* balloon : m_balloons.getFilteredList())
        balloon->moveBalloon();
}

void MainWindow::customEvent(QEvent* event)
{
    PolimorfEvent::execute(event);
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    // Timers with other IDs are not this window's own and must still reach the base class.
    if (event->timerId() == m_activationTimerId)
        m_platform.updateActivationPolicy(ApplicationState::state());
    else
        QMainWindow::timerEvent(event);
}
