#pragma once

#include "ui/shell/IPanel.h"

#include <QSharedPointer>

class Panel;
class QWidget;
class WaitingDialog;

/// What the status menu needs of the main window. The main window implements it and outlives the `TrayManager` it
/// hands it to. GUI thread.
class ITrayWindow {
public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// The registered panel with that ID; null when there is none.
    virtual QSharedPointer<Panel> getPanel(PanelID id) const = 0;
    /// The main window itself: whether it is visible, minimised or active.
    virtual QWidget* mainWidget() const = 0;
    /// Shows the main window, restored from minimised, raised and active.
    virtual void activateMainWindow() = 0;
    /// Takes the main window off the screen while the status icon can bring it back.
    virtual void hideMainWindow() = 0;
    virtual void hideAllPanels() = 0;
    /// Hides the open panels as showing a panel from the menu requires in the present state.
    virtual void checkStateAndHideAllPanels() = 0;
    /// The "PANEL_ALWAYS_ONTOP" setting as the window applies it.
    virtual bool isAlwaysOnTop() const = 0;
    /// The main window goes to the status area instead of the task bar when hidden.
    virtual bool isShowInSystemTrayEnabled() const { return true; }
    /// The busy overlay; null before it exists.
    virtual WaitingDialog* waitingDialog() const { return nullptr; }
    /// The window that shows the presenter's screen to a viewer; null when there is none.
    virtual QWidget* viewerWindow() const { return nullptr; }
    /// The presenter's window that shows what the viewers see; null when there is none.
    virtual QWidget* backMonitorWindow() const { return nullptr; }

protected:
    ~ITrayWindow() = default;
};
