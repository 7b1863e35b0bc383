#pragma once

#include <memory>

class BackMonitorDialog;
class MainWindow;
class Orv;

namespace application {

/// Gives the window the factories of the presenter's sharing panel and of the in-session settings panels. Before
/// `MainWindow::initMainWindow`.
void registerSharingPanels(MainWindow& window);

/// The presenter's floating back monitor, hidden. Files dropped on it go to the window's file-transfer list, whose
/// widget is made for them when the panel has not been shown yet. `window` and `orv` must outlive it.
std::unique_ptr<BackMonitorDialog> makeBackMonitor(MainWindow& window, Orv& orv);

} // namespace application
