/*
 * Fills the main window's factory table for two panel kinds. registerChatPanels stores one
 * function per panel id, and a panel exists only once such a function is called.
 */
#include "app/ChatPanels.h"

#include "ui/session/ChatPanel.h"
#include "ui/session/RemoteKeyboardPanel.h"
#include "ui/shell/MainWindow.h"

namespace application {

namespace {

template <typename Kind>
MainWindow::PanelFactory panelOf()
{
    // The result is a pointer to the base class; the lambda captures nothing, so it can outlive
    // this call.
    return [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> { return QSharedPointer<Kind>::create(host, orv); };
}

} // namespace

void registerChatPanels(MainWindow& window)
{
    using session::view::panel::IPanel;
    window.setPanelFactory(IPanel::PANEL_CHAT, panelOf<ChatPanel>());
    window.setPanelFactory(IPanel::PANEL_REMOTE_KEYBOARD, panelOf<RemoteKeyboardPanel>());
}

} // namespace application
