#pragma once

class MainWindow;
class Orv;

namespace application {

/// Gives the window the voice-conference panel's factory. Before `MainWindow::initMainWindow`.
void registerVoicePanels(MainWindow& window);
/// The deferred voice start: the panel's join page, then the controller's side of it.
void initializeAudio(MainWindow& window, Orv& orv);

} // namespace application
