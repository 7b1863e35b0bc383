#pragma once

#include <QString>

namespace tools::hooks {

/// The door of the session controller and the in-session settings to the screen-capture hooks plug-in
/// (`HooksPlugin`). There is no plug-in for this system: the hooks are never installed, and every operation answers
/// its failure result. Secured capturing never reports itself usable here, so callers reach the install path only
/// by mistake; they still get a defined answer.
///
/// Static members only. Called on the GUI thread. `Initialise()` and the version queries hold one process-wide,
/// non-recursive lock for their whole run, and inside it the plug-in's lock.
class HooksClient {
public:
    HooksClient() = delete;

    /// Always false: nothing installs the hooks.
    static bool isInstalled();
    /// Installs nothing and answers false.
    static bool installHookProcedures(long windowId);
    /// Does nothing and answers false.
    static bool uninstallHookProcedures();

    /// Tries to initialise the plug-in from `hooksDir`; logs why that fails and answers false.
    static bool Initialise(const QString& hooksDir);
    static bool isInitialised();
    /// The plug-in's version text; empty, with a critical line, while it is not initialised or does not answer.
    static QString getHooksLibVersion();
    /// The plug-in's version number; 0, with a critical line, while it is not initialised or does not answer.
    static int getHooksLibVersionNumber();

    /// Unloads the plug-in (`HooksPlugin::Delete()`). Called from the controller's destructor.
    static void Delete();
};

} // namespace tools::hooks
