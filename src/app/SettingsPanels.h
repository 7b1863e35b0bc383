#pragma once

class AutoUpdate;
class ControllerBridge;
class MainWindow;

namespace application {

/// Gives the window the factory of the Preferences panel, whose "Check for updates" runs `update`'s check on the
/// user's request and is usable again whenever `bridge` hears that a check ended. Before `MainWindow::initMainWindow`;
/// `update` and `bridge` must outlive the window's panels.
void registerSettingsPanels(MainWindow& window, AutoUpdate& update, ControllerBridge& bridge);

} // namespace application
