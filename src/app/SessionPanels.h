#pragma once

class MainWindow;
class TrayManager;

namespace application {

/// Gives the window the factories of the panels of a running session. Before `MainWindow::initMainWindow`.
void registerSessionPanels(MainWindow& window);
/// Once the status icon exists: the panels that follow its once-a-second checks listen to it.
void connectSessionPanelsToTray(MainWindow& window, TrayManager& tray);

} // namespace application
