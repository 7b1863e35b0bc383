#pragma once

class MainWindow;

namespace application {

/// Gives the window the factories of the account, start and join panels. Before `MainWindow::initMainWindow`.
void registerStartPanels(MainWindow& window);

} // namespace application
