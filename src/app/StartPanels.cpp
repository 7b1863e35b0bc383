/*
 * Stores the factories for the panels used before and around a session. Five of them share one
 * template that builds the panel from the host and the controller passed in; the session tool bar
 * has a factory of its own because it is built from the main window.
 */
#include "app/StartPanels.h"

#include "scheduler/SchedulerPanel.h"
#include "ui/session/SessionToolbarPanel.h"
#include "ui/shell/MainWindow.h"
#include "ui/start/AccountInformationPanel.h"
#include "ui/start/AccountInformationWidget.h"
#include "ui/start/JoinConnectingWidget.h"
#include "ui/start/JoinSessionPanel.h"
#include "ui/start/JoinSessionWidget.h"
#include "ui/start/ProfileManagerPanel.h"
#include "ui/start/ProfileManagerWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionLoadingWidget.h"
#include "ui/start/StartSessionPanel.h"
#include "ui/start/StartSessionSetPasswordWidget.h"
#include "ui/start/StartSessionStartingWidget.h"
#include "ui/start/StartSessionViewingDirectionWidget.h"

namespace application {

namespace {

template <typename Kind>
MainWindow::PanelFactory panelOf()
{
    // Kind must derive from Panel and have a constructor that accepts the host and the controller;
    // otherwise the registration does not compile.
    return [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> { return QSharedPointer<Kind>::create(host, orv); };
}

} // namespace

void registerStartPanels(MainWindow& window)
{
    using session::view::panel::IPanel;
    window.setPanelFactory(IPanel::PANEL_ACCOUNT_INFORMATION, panelOf<AccountInformationPanel>());
    window.setPanelFactory(IPanel::PANEL_START_SESSION, panelOf<StartSessionPanel>());
    window.setPanelFactory(IPanel::PANEL_JOIN_SESSION, panelOf<JoinSessionPanel>());
    window.setPanelFactory(IPanel::PANEL_PROFILE_MANAGER, panelOf<ProfileManagerPanel>());
    window.setPanelFactory(IPanel::PANEL_SCHEDULER, panelOf<SchedulerPanel>());
    // The host argument is ignored and the window is captured by reference, so the window must
    // still exist whenever this factory runs.
    window.setPanelFactory(IPanel::PANEL_SESSION_TOOLBAR, [&window](IPanelHost&, Orv& orv) -> QSharedPointer<Panel> {
        return QSharedPointer<SessionToolbarPanel>::create(window, orv);
    });
}

} // namespace application
