#pragma once

#include "ui/shell/IPanel.h"

#include <QSharedPointer>

#include <functional>

class IPanelWidget;
class Panel;
class QObject;
class QWidget;

/// What the panel framework needs of the main window that stacks the panels' widgets. The main window implements it;
/// every panel is given it at construction and keeps using it for its whole life, so it must outlive the panels.
/// GUI thread.
class IPanelHost {
public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// The registered panel with that ID; null when there is none.
    virtual QSharedPointer<Panel> getPanel(PanelID id) const = 0;
    /// The parent of every panel widget: the main window's central widget.
    virtual QWidget* panelParent() const = 0;

    /// The panel shown last, which outside a session is hidden when another one is shown; null for none.
    virtual void setLastShownPanel(QSharedPointer<Panel> panel) = 0;
    virtual QSharedPointer<Panel> getLastShownPanel() const = 0;

    /// Shows the main window, restored from minimised, raised and active.
    virtual void activateMainWindow() = 0;
    /// Puts the widget into the panel stack at its original height, or grows a rolled-up one back to it, and shows
    /// its help balloon. Clears the panel's rolled-up and label-sized flags.
    virtual void showInstant(QSharedPointer<Panel> panel, IPanelWidget* widget) = 0;
    /// Hides the widget's help balloon, then takes the widget out of the stack (`remove` true) or shrinks it to its
    /// title strip and marks the panel rolled up and label-sized (`remove` false). The window's height follows.
    virtual void hideInstant(QSharedPointer<Panel> panel, IPanelWidget* widget, bool remove) = 0;

    /// Hides the panel with that ID; what a panel widget's close button asks for.
    virtual void hidePanel(PanelID id) = 0;
    /// Hides every shown panel.
    virtual void hideAllPanels() = 0;
    /// A shown panel's widget changed its height; ignored while the panel is processing or rolled up, and while its
    /// widget is not stacked yet (it is counted at its height then as it enters the stack).
    virtual void onPanelHeightChanged(PanelID id, int oldHeight, int newHeight) = 0;
    /// The tallest a panel's widget may be for the window, with its fixed strips, to stay within the available height
    /// of its screen; 0 when nothing limits it. A page taller than that scrolls its content.
    virtual int panelHeightLimit() const { return 0; }
    /// A processing panel's widget shrank by `-delta`: the height the window is heading for shrinks with it.
    virtual void correctHeight(int delta) = 0;

    /// Installed on every panel's tool-bar button, to swallow the clicks on the button of a processing panel.
    virtual QObject* toolbarButtonFilter() = 0;
    /// Calls `slot` with the new application state (0 idle, 1 presenting, 2 viewing) at every change, on the GUI
    /// thread, for as long as `receiver` lives.
    virtual void subscribeApplicationState(QObject* receiver, std::function<void(unsigned)> slot) = 0;

protected:
    ~IPanelHost() = default;
};
