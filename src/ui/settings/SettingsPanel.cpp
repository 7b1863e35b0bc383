/*
 * Keeps the idle-time settings page in step with the application state. createWidget() builds the
 * page once and reuses it later, while preshow() refills it or turns the show down. Each of them
 * records the state in m_lastState, and onUpdateParticipantList() compares against that record to
 * notice a change.
 */
#include "ui/settings/SettingsPanel.h"

#include "ui/settings/SettingsWidget.h"
#include "ui/shell/ApplicationState.h"

SettingsPanel::SettingsPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
}

SettingsPanel::~SettingsPanel() = default;

QSharedPointer<Panel> SettingsPanel::create(IPanelHost& host, Orv& orv)
{
    return QSharedPointer<SettingsPanel>::create(host, orv);
}

bool SettingsPanel::canShowInMainWindow() const
{
    return ApplicationState::isIdle();
}

void SettingsPanel::onUpdateParticipantList()
{
    const auto state = static_cast<unsigned>(ApplicationState::state());
    if (state != m_lastState)
        hidePanel();
    m_lastState = state;
}

QString SettingsPanel::getToolbarTooltip() const
{
    return tr("Settings");
}

SettingsWidget* SettingsPanel::settingsWidget() const
{
    return m_widget;
}

IPanelWidget* SettingsPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* SettingsPanel::createWidget(QWidget* parent)
{
    if (!m_widget)
        m_widget = new SettingsWidget(*this, m_orv, parent);
    // Recorded here as well, so the next participant-list update compares with the state at
    // creation and not with the initial 0.
    m_lastState = static_cast<unsigned>(ApplicationState::state());
    if (ApplicationState::isIdle())
        m_widget->updateGuiSettings();
    return m_widget;
}

bool SettingsPanel::preshow()
{
    m_lastState = static_cast<unsigned>(ApplicationState::state());
    if (m_widget && ApplicationState::isIdle())
        m_widget->updateGuiSettings();
    if (!canShowInMainWindow()) {
        hidePanel();
        return false;
    }
    return true;
}

void SettingsPanel::enableCheckForUpdates()
{
    // The QPointer is null before the first show and after the page is deleted; a check that ends
    // then changes nothing.
    if (m_widget)
        m_widget->enableCheckForUpdates();
}
