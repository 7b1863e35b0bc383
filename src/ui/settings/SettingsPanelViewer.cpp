/*
 * Runs the settings page of a viewer in a session and keeps the settings buttons in step with it.
 * Showing, hiding and rolling each run the Panel step first and synchronizeSettingsButton()
 * second, so the window is asked after the change. Creation, preshow() and participant-list
 * updates record the state in m_lastState and refill the page.
 */
#include "ui/settings/SettingsPanelViewer.h"

#include "controller/Orv.h"
#include "ui/settings/SessionSettingsViewerWidget.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/MainWindow.h"

SettingsPanelViewer::SettingsPanelViewer(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
}

SettingsPanelViewer::~SettingsPanelViewer() = default;

QSharedPointer<Panel> SettingsPanelViewer::create(IPanelHost& host, Orv& orv)
{
    return QSharedPointer<SettingsPanelViewer>::create(host, orv);
}

bool SettingsPanelViewer::canShowInMainWindow() const
{
    return ApplicationState::state() != ApplicationState::STATE_IDLE && Orv::isViewer();
}

void SettingsPanelViewer::onUpdateParticipantList()
{
    if (ApplicationState::state() != m_lastState)
        hidePanel();
    m_lastState = ApplicationState::state();
    if (m_widget)
        m_widget->updateGuiSettings();
}

QString SettingsPanelViewer::getToolbarTooltip() const
{
    return QObject::tr("Settings");
}

IPanelWidget* SettingsPanelViewer::getWidget()
{
    return m_widget;
}

IPanelWidget* SettingsPanelViewer::createWidget(QWidget* parent)
{
    if (!m_widget)
        m_widget = new SessionSettingsViewerWidget(getID(), host(), m_orv, parent);
    m_lastState = ApplicationState::state();
    m_widget->updateGuiSettings();
    return m_widget;
}

bool SettingsPanelViewer::preshow()
{
    // Recorded before the decision below, so a refused show leaves no older state behind for the
    // next participant-list update to find changed.
    m_lastState = ApplicationState::state();
    if (m_widget)
        m_widget->updateGuiSettings();
    if (canShowInMainWindow())
        return true;
    hidePanel();
    return false;
}

// With a host that is not a MainWindow the cast gives null, and no button is touched.
void SettingsPanelViewer::synchronizeSettingsButton()
{
    if (auto* window = dynamic_cast<MainWindow*>(&host()))
        window->synchronizeSettingsToolbarButtonIfNeeded(getID());
}

void SettingsPanelViewer::showPanel()
{
    Panel::showPanel();
    synchronizeSettingsButton();
}

void SettingsPanelViewer::hidePanel()
{
    Panel::hidePanel();
    synchronizeSettingsButton();
}

void SettingsPanelViewer::rollUpPanel()
{
    Panel::rollUpPanel();
    synchronizeSettingsButton();
}

void SettingsPanelViewer::rollDownPanel()
{
    Panel::rollDownPanel();
    synchronizeSettingsButton();
}
