#pragma once

#include "ui/shell/IPanelsManager.h"

/// The main window's panel registry. Besides the registry's own work it tells every panel, at each change of the
/// application state, that the participant list may have changed. GUI thread.
class PanelsManager : public session::view::panel::IPanelsManager {
    Q_OBJECT

public:
    explicit PanelsManager(QObject* parent = nullptr);

public slots:
    /// Connect the application state's `applicationStateChanged(unsigned)` here with a direct connection.
    void onApplicationStateChanged(unsigned state);
};
