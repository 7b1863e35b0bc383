#pragma once

class MainWindow;
class Orv;

namespace application {

/// Gives the window the factory of the voice-conferencing panel. Before `MainWindow::initMainWindow`.
void registerVoicePanel(MainWindow& window);
/// The deferred voice start: the panel's join page, then the controller's side of it.
void initializeAudio(MainWindow& window, Orv& orv);

} // namespace application
