#pragma once

#include "platform/HotKeys.h"
#include "platform/x11/X11Connection.h"

#include <QList>

class QSocketNotifier;

namespace platform::x11 {

/// Key grabs on the root window, read through a socket notifier on a connection of its own, so that they work under
/// any Qt platform and event loop.
class X11HotKeys : public HotKeys {
    Q_OBJECT

public:
    X11HotKeys();
    ~X11HotKeys() override;

    bool setEnabled(bool on) override;
    bool isEnabled() const override { return !m_grabs.isEmpty(); }

private:
    struct Grab {
        Key key;
        unsigned int keycode = 0;
        unsigned int modifiers = 0;
    };

    void processEvents();
    void ungrabAll();

    X11Connection m_connection;
    QSocketNotifier* m_notifier = nullptr;
    QList<Grab> m_grabs;
};

} // namespace platform::x11
