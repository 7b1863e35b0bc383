#pragma once

#include "ui/shell/tray/ITrayWindow.h"

class MainWindow;

/// The main window as the status menu sees it. GUI thread; `window` must outlive it.
class TrayWindow : public ITrayWindow {
public:
    explicit TrayWindow(MainWindow& window);

    QSharedPointer<Panel> getPanel(PanelID id) const override;
    QWidget* mainWidget() const override;
    void activateMainWindow() override;
    void hideMainWindow() override;
    void hideAllPanels() override;
    void checkStateAndHideAllPanels() override;
    bool isAlwaysOnTop() const override;
    bool isShowInSystemTrayEnabled() const override;
    WaitingDialog* waitingDialog() const override;

private:
    MainWindow& m_window;
};
