#pragma once

class MainWindow;

namespace application {

/// Gives the main window the factories of the video application's audio and video service buttons.
void registerVideoPanels(MainWindow& window);

} // namespace application
