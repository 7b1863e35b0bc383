#pragma once

#include "settings/ConfigurationPreferences.h"

#include <QObject>

#include <chrono>
#include <utility>

class Orv;

namespace controller {

/// What the in-session settings pages change: the running session's working copy of the local preferences, and
/// the running session's settings, whose feature switches the organizer or presenter turns for everyone.
///
/// The preferences are loaded afresh from config.ini and the selected profile when a session is started or joined;
/// changes during the session stay in the copy and are never written back. GUI thread.
class SessionSettingsService : public QObject {
    Q_OBJECT

public:
    explicit SessionSettingsService(Orv& orv);

    ConfigurationPreferences& preferences() { return m_preferences; }
    /// A session is being started or joined.
    void loadPreferences();
    /// The setting "DISABLE_AERO_EFFECT"; without one, true only while a session runs that may not share single
    /// applications. Outside a session it first waits for the account's profiles, as `waitForProfiles`.
    bool disableAeroEffect() const;
    /// How long a settings read outside a session waits for the account's profiles.
    static constexpr std::chrono::milliseconds kProfilesWait{30000};
    /// Returns once the answer to the last profiles request (or its failure) has arrived, at the latest after
    /// `kProfilesWait`, handling events meanwhile: the preferences read next come from the profile that answer
    /// selects. At once when no answer is on its way, or while the program quits.
    void waitForProfiles() const;

    /// A feature switch of the running session changed locally: the presenter's side, the panels, the tool bars
    /// and the status menu follow at once, then the whole settings document goes to every other participant, one
    /// message each, in the order of the participant list. Returns the number of messages sent.
    int applyFeatureSwitches();
    /// The running session's picture quality (0 to 4), which the presenter's stream applies from its next frame.
    /// Sent to nobody: it travels with the next settings document.
    void setPictureQuality(int level);
    /// The presenter's scale in percent, applied from the next full picture. The session's copy of the preferences
    /// keeps it, so the settings page shows it again after a reload; config.ini does not.
    void setPresenterScale(int percent);
    /// The running session's instant screen build-up.
    void setInstantScreenBuildup(bool on);
    /// Switches the connection log file on or off for the rest of the run; config.ini keeps its value.
    void setConnectionLog(bool on);

    /// Raised at start-up, when a session is created or ends, and when the local participant becomes presenter.
    void markSettingsChanged() { m_sessionSettingsChanged = true; }
    /// True once after each raising: the organizer's settings page reloads its tabs only then, and between reloads
    /// shows what its own handlers set.
    bool takeSettingsChanged() { return std::exchange(m_sessionSettingsChanged, false); }

private:
    Orv& m_orv;
    bool m_sessionSettingsChanged = true;
    ConfigurationPreferences m_preferences;
};

} // namespace controller
