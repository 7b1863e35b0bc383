#pragma once

class MainWindow;

namespace application {

/// Gives the window the factory of the voice-conferencing panel. Before `MainWindow::initMainWindow`.
void registerVoicePanel(MainWindow& window);

} // namespace application
