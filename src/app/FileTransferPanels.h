#pragma once

class MainWindow;

namespace application {

/// Gives the window the factory of the file-transfer panel. Before `MainWindow::initMainWindow`.
void registerFileTransferPanel(MainWindow& window);

} // namespace application
