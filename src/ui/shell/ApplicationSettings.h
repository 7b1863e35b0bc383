#pragma once

#include "settings/ApplicationSelectionPreferences.h"

#include <QObject>
#include <QSharedPointer>

#include <atomic>

namespace application::settings {

/// The running session's application-selection preferences (which monitors, applications, desktop parts and windows
/// the presenter shares), where the controller, the curtain manager and the sharing-selection panels find them.
/// A plain holder: the controller decides every value.
///
/// The flags are atomic and the preferences' switches are each read and written atomically, so any thread may read
/// them; replacing the preferences while another thread reads them may show that thread a mix of old and new switches.
class ApplicationSettings : public QObject {
    Q_OBJECT

public:
    using ApplicationSelectionPreferences = session::settings::preferences::ApplicationSelectionPreferences;

    /// The one instance, created on the first call and kept for the life of the process.
    static QSharedPointer<ApplicationSettings> Instance();

    void setApplicationSelectionPreferences(const ApplicationSelectionPreferences& preferences);
    /// The held preferences themselves, for reading and changing their choices in place; valid as long as the
    /// instance.
    ApplicationSelectionPreferences* getApplicationSelectionPreferences() { return &m_preferences; }

    /// Remembered options that the sharing-selection panels copy when they lay out their controls.
    std::atomic<bool> m_selectionOption1{false};
    std::atomic<bool> m_selectionOption2{false};
    std::atomic<bool> m_selectionOption3{false};
    /// The session's choice whether newly started applications are shown, as the curtain manager hands it to the
    /// window selectors.
    std::atomic<bool> m_showNewAppsCopy{false};

private:
    ApplicationSettings() = default;

    // Everything is shared in a new object.
    ApplicationSelectionPreferences m_preferences;
};

} // namespace application::settings
