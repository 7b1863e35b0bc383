#pragma once

class MainWindow;

namespace application {

/// Gives the main window the factories of the chat and remote-keyboard panels.
void registerChatPanels(MainWindow& window);

} // namespace application
