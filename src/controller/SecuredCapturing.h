#pragma once

class ConfigurationManager;

namespace controller {

/// The screen-capture hooks of secured capturing, which follow the presenter role: installed on the main window's
/// central widget when a session is created or the local user starts presenting, removed when the role is handed
/// over or stopped and when the session is over. Secured capturing is never usable on this system, so the install
/// is not reached and the hooks are never installed; the calls keep the rule in one place. GUI thread.
class SecuredCapturing {
public:
    SecuredCapturing() = delete;

    /// Installs the hooks when the preferences ask for secured capturing and it can be used.
    static void onPresenting(const ConfigurationManager& configuration);
    /// Removes the hooks when they are installed.
    static void onPresentingEnded();
};

} // namespace controller
