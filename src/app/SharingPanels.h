#pragma once

class MainWindow;

namespace application {

/// Gives the window the factory of the presenter's sharing panel. Before `MainWindow::initMainWindow`.
void registerSharingPanels(MainWindow& window);

} // namespace application
