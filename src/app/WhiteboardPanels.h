#pragma once

class MainWindow;

namespace application {

/// Gives the main window the factory of the whiteboard panel.
void registerWhiteboardPanel(MainWindow& window);

} // namespace application
