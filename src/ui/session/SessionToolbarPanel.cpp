/*
 * Keeps a strip of session buttons in step with the local role and the controller's state. Signals
 * wired in the constructor lead either to a change of role, which discards the strip and builds a
 * new one, or to a smaller update that adds, removes or redraws single buttons. Whether a button
 * belongs in the strip and how it looks now are each decided in one function, which the build and
 * the updates share. Clicks come back through the listener interface and go on to the controller's
 * services or the viewer window. The widget may be absent, so the update paths test for it first.
 */
#include "ui/session/SessionToolbarPanel.h"

#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/RecordingService.h"
#include "controller/WhiteboardService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/DPI.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ResourceIcon.h"

#include <QAction>
#include <QCoreApplication>

#include <array>

namespace {

/// Each role's buttons in their fixed order from the left.
constexpr std::array kPresenterOrder{SessionToolbarPanel::PAUSE, SessionToolbarPanel::RECORDING,
                                     SessionToolbarPanel::LOCK, SessionToolbarPanel::ANNOTATION};
constexpr std::array kViewerOrder{SessionToolbarPanel::ZOOM, SessionToolbarPanel::RECORDING, SessionToolbarPanel::LOCK};

/// The texts of this file, in the translation context "SessionToolbarPanel".
struct Texts {
    // lookOf() marks its texts with QT_TR_NOOP and returns them untranslated; this tr() looks them
    // up when a button is made or redrawn.
    Q_DECLARE_TR_FUNCTIONS(SessionToolbarPanel)
};

QPixmap toolbarPixmap(const char* icon)
{
    // Drawn at the button's size in device pixels, so the picture stays sharp at any scale.
    const int side = tools::DPI::scaledWidth(SessionToolbarWidget::kIconSize);
    return tools::resourceIcon(QStringLiteral(":/images/session_toolbar/%1.svg").arg(QLatin1StringView(icon)))
        .pixmap(side, side);
}

} // namespace

SessionToolbarPanel::SessionToolbarPanel(MainWindow& window, Orv& orv)
    : Panel(window)
    , m_window(window)
    , m_orv(orv)
{
    connect(this, &SessionToolbarPanel::settingsPanelAction, &window, &MainWindow::onSessionToolbarSettingsPanelAction,
            Qt::DirectConnection);
    // Direct, so that a signal emitted while createToolbarActions() asks the window to synchronize
    // has already set the settings button when that method tests for it.
    connect(&window, &MainWindow::synchronizeSettingsToolbarButton, this,
            &SessionToolbarPanel::onSynchronizeSettingsToolbarButton, Qt::DirectConnection);
    connect(&orv, &Orv::pauseChanged, this, &SessionToolbarPanel::updatePauseState);
    connect(&orv, &Orv::sessionLockChanged, this, &SessionToolbarPanel::updateLockState);
    connect(&orv, &Orv::recordingChanged, this, &SessionToolbarPanel::updateRecordingState);
    connect(&orv.whiteboard(), &controller::WhiteboardService::annotationStateChanged, this,
            &SessionToolbarPanel::updateAnnotationToolState);
    // Roles, participants and feature switches: the buttons follow at once.
    for (auto signal : {&Orv::updateActionButtons, &Orv::updateAllowedPanels, &Orv::participantsChanged})
        connect(&orv, signal, this, &SessionToolbarPanel::onUpdateParticipantList);
    connect(&orv, &Orv::stateChangedPresenter, this, &SessionToolbarPanel::onUpdateParticipantList);
    // The role update comes first because it creates the strip if there is none yet. The viewer
    // window is then followed and the zoom button redrawn from it, since an unchanged role would
    // not rebuild the strip.
    connect(&orv, &Orv::firstScreenReceived, this, [this] {
        onUpdateParticipantList();
        followViewerWindow();
        refreshButton(ZOOM);
        showPanel();
    });
    connect(&orv, &Orv::languageChanged, this, &SessionToolbarPanel::retranslateGUI);
    // Idle drops the strip. For states other than presenting and viewing the two calls below do
    // nothing, as both test canShowInMainWindow().
    window.subscribeApplicationState(this, [this](unsigned state) {
        if (state == ApplicationState::STATE_IDLE) {
            resetPanel();
            return;
        }
        onUpdateParticipantList();
        showPanel();
    });
}

SessionToolbarPanel::~SessionToolbarPanel() = default;

bool SessionToolbarPanel::canShowInMainWindow() const
{
    const auto state = ApplicationState::state();
    return state == ApplicationState::STATE_PRESENTING || state == ApplicationState::STATE_VIEWING;
}

QString SessionToolbarPanel::getToolbarTooltip() const
{
    return QObject::tr("Session Toolbar");
}

IPanelWidget* SessionToolbarPanel::createWidget(QWidget* parent)
{
    // A live widget is reused, so repeated calls return the same one; rebuildWidget() clears the
    // pointer to get a fresh one.
    if (!m_widget)
        m_widget = new SessionToolbarWidget(getID(), parent);
    m_widget->setToolBarListener(this);
    return m_widget;
}

void SessionToolbarPanel::showPanel()
{
    if (!m_widget || !canShowInMainWindow())
        return;
    setPanelVisible(true);
    m_window.showWidget(m_widget, true);
}

void SessionToolbarPanel::hidePanel()
{
    setPanelVisible(false);
    if (m_widget)
        m_window.hideWidget(m_widget, true);
}

void SessionToolbarPanel::onUpdateParticipantList()
{
    if (!canShowInMainWindow())
        return;
    if (m_state == TOOLBAR_NONE)
        createWidget(m_window.centralWidget());
    // Everyone who is not a viewer gets the presenter strip, which is why wanted() tests
    // Orv::isPresenter() again for the presenter's own commands.
    setState(Orv::isViewer() ? TOOLBAR_VIEWER : TOOLBAR_PRESENTER);
}

void SessionToolbarPanel::resetPanel()
{
    setState(TOOLBAR_NONE);
}

void SessionToolbarPanel::setState(ToolbarState state)
{
    if (state != m_state) {
        m_state = state;
        // Read before the rebuild, because rebuildWidget() starts with hidePanel(), which marks
        // the panel as not visible.
        const bool shown = isPanelVisible();
        rebuildWidget();
        // A change of role keeps a shown strip on the screen; the end of the session takes it away.
        if (shown && m_state != TOOLBAR_NONE)
            showPanel();
    }
    // Runs for an unchanged state too: a feature switch can add or remove a button while the role
    // stays the same.
    updateGUI();
}

void SessionToolbarPanel::rebuildWidget()
{
    hidePanel();
    if (m_widget) {
        m_widget->removeAllActions();
        // Deferred deletion, so a rebuild started from one of the strip's own handlers does not
        // destroy the widget while its code is still running.
        m_widget->deleteLater();
        // The QPointer would clear itself only at the real deletion, which is later. Until then
        // createWidget() would hand out the old widget again.
        m_widget = nullptr;
    }
    if (m_state == TOOLBAR_NONE)
        return;
    createWidget(m_window.centralWidget());
    createToolbarActions();
}

void SessionToolbarPanel::createToolbarActions()
{
    if (!m_widget)
        return;
    const auto& order = m_state == TOOLBAR_VIEWER ? QList<int>(kViewerOrder.begin(), kViewerOrder.end())
                                                  : QList<int>(kPresenterOrder.begin(), kPresenterOrder.end());
    for (const int id : order)
        if (wanted(id))
            insertButton(id);
    followViewerWindow();
    m_window.synchronizeSettingsToolbarButtonIfNeeded(ApplicationState::state() == ApplicationState::STATE_PRESENTING
                                                          ? PANEL_SESSION_SETTINGS
                                                          : PANEL_SETTINGS_VIEWER);
    // Without that settings panel the button still opens nothing, but the strip keeps its shape.
    if (m_widget && !m_widget->settingsAction())
        onSynchronizeSettingsToolbarButton(false);
}

// The creator passes at once; other participants pass when the session settings have arrived. The
// recording button waits for this before its permission is read.
bool SessionToolbarPanel::settingsKnown() const
{
    auto& communicator = m_orv.sessionCommunicator();
    return communicator.isCreator() || communicator.getSessionSettings().isSettingsReceived();
}

// Combines the strip's role with the feature switches. The strip's role alone is not enough: a
// viewer who created the session gets LOCK, while a viewer who is neither creator nor presenter
// does not. Ids outside the switch, SETTINGS among them, give false, so the settings button is
// handled separately.
bool SessionToolbarPanel::wanted(int id) const
{
    if (m_state == TOOLBAR_NONE)
        return false;
    auto& communicator = m_orv.sessionCommunicator();
    const auto& settings = communicator.getSessionSettings();
    const auto* features = settings.getUserFeatures();
    const bool viewer = m_state == TOOLBAR_VIEWER;
    switch (id) {
    case PAUSE:
        return !viewer && features->isPauseEnabled() && Orv::isPresenter();
    case RECORDING:
        return features->isRecordingEnabled() && settingsKnown() &&
               (viewer ? settings.getViewerFeatures()->isRecordingAllowed()
                       : settings.getPresenterFeatures()->isRecordingAllowed());
    case LOCK:
        return features->isLockSessionEnabled() && (communicator.isCreator() || Orv::isPresenter());
    case ZOOM:
        return viewer;
    case ANNOTATION:
        return !viewer && Orv::isPresenter() && settings.getPresenterFeatures()->isAnnotationToolAllowed();
    default:
        return false;
    }
}

// For the buttons with two texts the tooltip names what the next press does, not the present
// state: while recording it reads "Stop Recording". Ids without a case of their own get the
// settings look.
SessionToolbarPanel::Look SessionToolbarPanel::lookOf(int id) const
{
    switch (id) {
    case PAUSE:
        return m_orv.presenterSwitch().state().paused ? Look{"pause_off", QT_TR_NOOP("Resume Screen Sharing")}
                                                      : Look{"pause_on", QT_TR_NOOP("Pause Screen Sharing")};
    case RECORDING:
        return m_orv.recording().isRecording() ? Look{"recorder_on", QT_TR_NOOP("Stop Recording")}
                                               : Look{"recorder_off", QT_TR_NOOP("Start Recording")};
    case LOCK:
        return m_orv.sessionCommunicator().isLocked() ? Look{"lock_on", QT_TR_NOOP("Unlock Session")}
                                                      : Look{"lock_off", QT_TR_NOOP("Lock Session")};
    case ZOOM: {
        // No viewer window counts as fitted, so the button then offers "Zoom On".
        const auto* viewer = m_orv.viewerWindow();
        return !viewer || viewer->isFitToWindow() ? Look{"zoom_off", QT_TR_NOOP("Zoom On")}
                                                  : Look{"zoom_on", QT_TR_NOOP("Zoom Off")};
    }
    case ANNOTATION:
        return {m_annotating ? "marker_icon_on" : "marker_icon_off", QT_TR_NOOP("Annotation Tool")};
    default:
        return {"settings_off", QT_TR_NOOP("Settings")};
    }
}

// Finds the nearest button to the right that is present and inserts before it; with none, `before`
// stays -1. For example, PAUSE returning to a presenter strip without RECORDING skips that id and
// goes before LOCK, so `before` is 2. The widget must exist, as it is not tested here.
void SessionToolbarPanel::insertButton(int id)
{
    const auto& order = m_state == TOOLBAR_VIEWER ? QList<int>(kViewerOrder.begin(), kViewerOrder.end())
                                                  : QList<int>(kPresenterOrder.begin(), kPresenterOrder.end());
    const Look look = lookOf(id);
    int before = -1;
    // An id missing from the order gives indexOf() -1, so i starts at 0 and the `i > 0` test skips
    // the search.
    for (qsizetype i = order.indexOf(id) + 1; i > 0 && i < order.size() && before < 0; ++i)
        if (m_widget->getActionByIndex(order[i]))
            before = order[i];
    m_widget->insertActionAt(toolbarPixmap(look.icon), id, Texts::tr(look.tooltip), before);
}

void SessionToolbarPanel::refreshButton(int id)
{
    if (!m_widget)
        return;
    const Look look = lookOf(id);
    m_widget->setAction(toolbarPixmap(look.icon), id, Texts::tr(look.tooltip));
}

// Compares what wanted() says with what the strip holds and touches just the differences, so
// buttons that stay are not recreated. SETTINGS is left out of the list, or wanted() would have it
// removed.
void SessionToolbarPanel::updateGUI()
{
    if (!m_widget)
        return;
    for (const int id : {PAUSE, RECORDING, LOCK, ZOOM, ANNOTATION}) {
        const bool present = m_widget->getActionByIndex(id) != nullptr;
        if (wanted(id) == present)
            continue;
        if (present)
            m_widget->removeAction(id);
        else
            insertButton(id);
    }
}

void SessionToolbarPanel::retranslateGUI()
{
    if (ApplicationState::isIdle() || m_state == TOOLBAR_NONE)
        return;
    // As in setState(), the visibility is saved because the rebuild hides the panel.
    const bool shown = isPanelVisible();
    rebuildWidget();
    updateGUI();
    if (shown)
        showPanel();
}

// The argument is unused: the signal is a prompt to redraw, and lookOf() reads the state from the
// controller. The recording, lock and zoom handlers work the same way.
void SessionToolbarPanel::updatePauseState(bool)
{
    refreshButton(PAUSE);
}

void SessionToolbarPanel::updateRecordingState(bool)
{
    refreshButton(RECORDING);
}

void SessionToolbarPanel::updateLockState(bool)
{
    refreshButton(LOCK);
}

void SessionToolbarPanel::updateZoomState(bool)
{
    refreshButton(ZOOM);
}

void SessionToolbarPanel::updateAnnotationToolState(bool drawing)
{
    // Stored before the redraw because lookOf() reads this member. It also decides whether the
    // next click starts or stops drawing, and it survives a rebuild of the strip.
    m_annotating = drawing;
    refreshButton(ANNOTATION);
}

void SessionToolbarPanel::onSynchronizeSettingsToolbarButton(bool settingsPanelShown)
{
    if (!m_widget)
        return;
    m_widget->setSettingsButtonAction(toolbarPixmap(settingsPanelShown ? "settings_on" : "settings_off"), SETTINGS,
                                      Texts::tr("Settings"));
}

// Moves the zoom connection to the current viewer window and does nothing if that one is already
// followed, so repeated calls do not stack connections. The followed window is a QPointer that
// becomes null when the window is destroyed, so a new window at the same address still counts as
// new.
void SessionToolbarPanel::followViewerWindow()
{
    auto* viewer = m_orv.viewerWindow();
    if (viewer == m_followedViewer)
        return;
    // Harmless on the first call, when the connection is still empty.
    disconnect(m_zoomConnection);
    m_followedViewer = viewer;
    if (viewer)
        m_zoomConnection =
            connect(viewer, &session::view::ViewerDlg::zoomChanged, this, &SessionToolbarPanel::updateZoomState);
}

void SessionToolbarPanel::onButtonClick(int id)
{
    switch (id) {
    case PAUSE:
        onPause();
        break;
    case RECORDING:
        onRecording();
        break;
    case LOCK:
        onLocking();
        break;
    case ZOOM:
        onZoom();
        break;
    case ANNOTATION:
        // The button shows whether the highlighter draws; pressed again it ends, as a right click or Esc does.
        if (m_annotating)
            m_orv.whiteboard().stopAnnotationToolDrawing();
        else
            m_orv.whiteboard().startAnnotationToolDrawing();
        break;
    case SETTINGS:
        emit settingsPanelAction();
        break;
    default:
        break;
    }
}

void SessionToolbarPanel::onPause()
{
    // The role is tested again at the click, since it may have changed since the button was made.
    if (Orv::isPresenter())
        m_orv.presenterSwitch().pauseSession();
}

void SessionToolbarPanel::onRecording()
{
    m_orv.recording().doRecording();
    refreshButton(RECORDING);
}

void SessionToolbarPanel::onLocking()
{
    m_orv.presenterSwitch().lockSession();
}

// Flips between fitted and unfitted. From a fitted window `fit` is false, the window is told so,
// and the redrawn button offers "Zoom Off". Without a viewer window the click has no effect.
void SessionToolbarPanel::onZoom()
{
    auto* viewer = m_orv.viewerWindow();
    if (!viewer)
        return;
    followViewerWindow();
    const bool fit = !viewer->isFitToWindow();
    viewer->setFitToWindow(fit);
    viewer->zoom(fit, -1, -1);
    // Must follow setFitToWindow(), as the look is read back from the window.
    refreshButton(ZOOM);
}
