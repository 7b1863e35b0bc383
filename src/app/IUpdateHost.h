#pragma once

#include <QString>

class QWidget;

/// What the update check needs of the session controller. GUI thread.
class IUpdateHost {
public:
    /// Queues the web request for the update manifest; its answer or failure comes back to
    /// `AutoUpdate::onCommThreadResponse` or `AutoUpdate::onCommThreadError`.
    virtual void requestCheckForUpdates() = 0;
    /// The program's own version, such as "5.10.0".
    virtual QString getVersionNumber() const = 0;
    /// The Preferences page's "Check for updates" button becomes usable again.
    virtual void enableCheckForUpdates() = 0;
    /// Quits the program, as the menu's "Exit" does.
    virtual void onMenuExit() = 0;
    /// The parent of the update boxes (the main window's central widget); null while there is none.
    virtual QWidget* dialogParent() const = 0;

protected:
    ~IUpdateHost() = default;
};
