/*
 * Links the Preferences panel with the update check in both directions while the panel is being
 * built. The button's request goes straight to AutoUpdate, and the end of a check returns through
 * the bridge's enabler.
 */
#include "app/SettingsPanels.h"

#include "app/AutoUpdate.h"
#include "app/ControllerBridge.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"

namespace application {

void registerSettingsPanels(MainWindow& window, AutoUpdate& update, ControllerBridge& bridge)
{
    window.setPanelFactory(session::view::panel::IPanel::PANEL_SETTINGS,
                           [&update, &bridge](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> {
                               auto panel = QSharedPointer<SettingsPanel>::create(host, orv);
                               panel->setUpdateCheck([&update] { update.checkOnUserRequest(); });
                               // A newly built panel replaces the previous enabler. The weak
                               // pointer keeps the bridge from holding the panel alive, and the
                               // call does nothing once the panel is gone.
                               bridge.setCheckForUpdatesEnabler([weak = panel.toWeakRef()] {
                                   if (const QSharedPointer<SettingsPanel> settings = weak.toStrongRef())
                                       settings->enableCheckForUpdates();
                               });
                               return panel;
                           });
}

} // namespace application
