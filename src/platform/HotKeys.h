#pragma once

#include <QObject>

namespace platform {

/// The key combinations with which the local user takes the desktop back from a remote controller, whichever window
/// has the focus: Ctrl+Esc and Ctrl+F12, with or without Caps Lock and Num Lock. While enabled, they reach no other
/// program.
///
/// Holds a display connection of its own, and reports on the thread that made it, which needs an event loop.
class HotKeys : public QObject {
    Q_OBJECT

public:
    enum class Key { ControlEscape, ControlF12 };
    Q_ENUM(Key)

    using QObject::QObject;

    /// Takes both combinations for this program, or gives them back. False when another program holds one of them;
    /// then neither is taken.
    virtual bool setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;

signals:
    /// Once for each press, auto-repeat included.
    void pressed(platform::HotKeys::Key key);
};

} // namespace platform
