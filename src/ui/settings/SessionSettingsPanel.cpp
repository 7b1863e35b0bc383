#include "ui/settings/SessionSettingsPanel.h"

#include "controller/Orv.h"
#include "ui/settings/SessionSettingsWidget.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/MainWindow.h"

SessionSettingsPanel::SessionSettingsPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
}

SessionSettingsPanel::~SessionSettingsPanel() = default;

QSharedPointer<Panel> SessionSettingsPanel::create(IPanelHost& host, Orv& orv)
{
    return QSharedPointer<SessionSettingsPanel>::create(host, orv);
}

bool SessionSettingsPanel::canShowInMainWindow() const
{
    const auto state = ApplicationState::state();
    return (state == ApplicationState::STATE_PRESENTING || state == ApplicationState::STATE_VIEWING) &&
           !Orv::isViewer();
}

void SessionSettingsPanel::onUpdateParticipantList()
{
    if (ApplicationState::state() != m_lastState)
        hidePanel();
    updateGuiSettings();
}

void SessionSettingsPanel::updateGuiSettings()
{
    m_lastState = ApplicationState::state();
    if (m_widget && m_lastState != ApplicationState::STATE_IDLE && Orv::isPresenter())
        m_widget->updateGuiSettings();
}

QString SessionSettingsPanel::getToolbarTooltip() const
{
    return QObject::tr("Settings");
}

IPanelWidget* SessionSettingsPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* SessionSettingsPanel::createWidget(QWidget* parent)
{
    if (!m_widget) {
        m_widget = new SessionSettingsWidget(getID(), host(), m_orv, parent);
        if (auto* window = dynamic_cast<MainWindow*>(&host()))
            connect(m_widget.data(), &SessionSettingsWidget::updateActionButtons, window,
                    &MainWindow::onUpdateActionButtons, Qt::QueuedConnection);
    }
    updateGuiSettings();
    return m_widget;
}

bool SessionSettingsPanel::preshow()
{
    updateGuiSettings();
    if (canShowInMainWindow())
        return true;
    hidePanel();
    return false;
}

void SessionSettingsPanel::synchronizeSettingsButton()
{
    if (auto* window = dynamic_cast<MainWindow*>(&host()))
        window->synchronizeSettingsToolbarButtonIfNeeded(getID());
}

void SessionSettingsPanel::showPanel()
{
    Panel::showPanel();
    synchronizeSettingsButton();
}

void SessionSettingsPanel::hidePanel()
{
    Panel::hidePanel();
    synchronizeSettingsButton();
}

void SessionSettingsPanel::rollUpPanel()
{
    Panel::rollUpPanel();
    synchronizeSettingsButton();
}

void SessionSettingsPanel::rollDownPanel()
{
    Panel::rollDownPanel();
    synchronizeSettingsButton();
}
