/*
 * Registers the session information panel and later ties it to the tray. The two steps are
 * separate because the second needs the panel and the tray manager to exist, whereas the first
 * only stores a factory.
 */
#include "app/SessionPanels.h"

#include "ui/session/SessionInformationPanel.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"

namespace application {

namespace {

template <typename Kind>
MainWindow::PanelFactory panelOf()
{
    return [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> { return QSharedPointer<Kind>::create(host, orv); };
}

} // namespace

void registerSessionPanels(MainWindow& window)
{
    using session::view::panel::IPanel;
    window.setPanelFactory(IPanel::PANEL_SESSION_INFORMATION, panelOf<SessionInformationPanel>());
}

void connectSessionPanelsToTray(MainWindow& window, TrayManager& tray)
{
    using session::view::panel::IPanel;
    // The cast gives null when the window has no such panel or one of another type, and then
    // nothing is connected.
    auto information = window.getPanel(IPanel::PANEL_SESSION_INFORMATION).objectCast<SessionInformationPanel>();
    if (!information)
        return;
    // Without a status icon only the expiry check is left out; the participant list is still
    // connected below. Calling this function twice would double the connections.
    if (tray.trayIcon())
        QObject::connect(tray.trayIcon(), &ORVTray::checkExpiredTime, information.data(),
                         &SessionInformationPanel::onCheckExpiredTime);
    // The session tool bar shows the lock afresh whenever the list changes.
    QObject::connect(information.data(), &SessionInformationPanel::participantListUpdated, &tray,
                     &TrayManager::updateLockedState);
}

} // namespace application
