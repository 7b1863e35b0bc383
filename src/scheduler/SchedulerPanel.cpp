/*
 * Ties the meeting list to the host's panels: preshow() makes the list, getWidget() and later
 * createWidget() calls hand out that same one, and the destructor deletes it while the panel it
 * refers to still exists.
 */
#include "scheduler/SchedulerPanel.h"

#include "scheduler/SchedulerSessionsList.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"

SchedulerPanel::SchedulerPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
}

SchedulerPanel::~SchedulerPanel()
{
    // The list calls on its panel until it goes.
    delete m_widget;
}

bool SchedulerPanel::canShowInMainWindow() const
{
    // The tray entry and the tool-bar button follow this same answer.
    return ApplicationState::state() != ApplicationState::STATE_PRESENTING &&
           ApplicationState::state() != ApplicationState::STATE_VIEWING;
}

QString SchedulerPanel::getToolbarTooltip() const
{
    return tr("Scheduler");
}

IPanelWidget* SchedulerPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* SchedulerPanel::createWidget(QWidget*)
{
    // Being a QPointer, m_widget turns null if the list is deleted elsewhere, and the next call
    // makes a new one.
    if (!m_widget)
        m_widget = new SchedulerSessionsList(getID(), *this, m_orv, host().panelParent());
    return m_widget;
}

bool SchedulerPanel::preshow()
{
    createWidget(nullptr);
    return true;
}
