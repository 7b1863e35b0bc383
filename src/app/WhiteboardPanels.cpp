/*
 * Gives the window a factory that makes a new whiteboard panel on each call; it captures nothing,
 * so it can be called at any later time.
 */
#include "app/WhiteboardPanels.h"

#include "ui/shell/MainWindow.h"
#include "whiteboard/WhiteboardPanel.h"

namespace application {

void registerWhiteboardPanel(MainWindow& window)
{
    window.setPanelFactory(session::view::panel::IPanel::PANEL_WHITEBOARD,
                           [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> {
                               return QSharedPointer<WhiteboardPanel>::create(host, orv);
                           });
}

} // namespace application
