#pragma once

#include "ui/shell/tray/ITrayWindow.h"

class MainWindow;
class Orv;

/// The main window, and the controller's session windows, as the status menu sees them. GUI thread; `window` and
/// `orv` must outlive it.
class TrayWindow final : public ITrayWindow {
public:
    TrayWindow(MainWindow& window, Orv& orv);

    QSharedPointer<Panel> getPanel(PanelID id) const override;
    QWidget* mainWidget() const override;
    void activateMainWindow() override;
    void hideMainWindow() override;
    void hideAllPanels() override;
    void checkStateAndHideAllPanels() override;
    bool isAlwaysOnTop() const override;
    bool isShowInSystemTrayEnabled() const override;
    WaitingDialog* waitingDialog() const override;
    QWidget* viewerWindow() const override;
    QWidget* backMonitorWindow() const override { return m_backMonitor; }
    /// The presenter's floating back monitor; it must outlive this object, or be taken back with null.
    void setBackMonitorWindow(QWidget* window) { m_backMonitor = window; }

private:
    MainWindow& m_window;
    Orv& m_orv;
    QWidget* m_backMonitor = nullptr;
};
