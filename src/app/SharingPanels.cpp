#include "app/SharingPanels.h"

#include "ui/settings/ApplicationSelectionPanel.h"
#include "ui/shell/MainWindow.h"

namespace application {

void registerSharingPanels(MainWindow& window)
{
    window.setPanelFactory(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION,
                           &ApplicationSelectionPanel::create);
}

} // namespace application
