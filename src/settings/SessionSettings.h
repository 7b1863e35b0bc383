#pragma once

#include "base/XMLItem.h"
#include "settings/ApplicationFilteringPreferences.h"
#include "settings/ApplicationSelectionPreferences.h"
#include "settings/PresenterFeatures.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"

#include <QObject>

#include <atomic>

namespace session::settings {

class Profile;

/// The settings of the running session: what the presenter and the viewers may use, the three configuration
/// switches, what viewers see and how windows are filtered, the picture quality and the services the session offers.
/// The organizer fills it from the session profile and sends it to every participant as the element
/// "SessionSettings", in the compact form; each participant loads what it receives into its own object.
///
/// The session communicator owns the one object of a process. A received document is loaded on the communicator's
/// thread while the GUI thread reads the groups: every switch, text, level and rule list is safe to read meanwhile,
/// but a reader may see a document half applied (each group's switches are not changed as one).
class SessionSettings : public QObject {
    Q_OBJECT

public:
    static constexpr char kElementName[] = "SessionSettings";
    /// The level held before a profile or a document sets one: that of a new profile.
    static constexpr int kInitialPictureQuality = 3;

    explicit SessionSettings(QObject* parent = nullptr);

    // The groups, read and changed in place.
    features::PresenterFeatures* getPresenterFeatures() { return &m_presenterFeatures; }
    features::ViewerFeatures* getViewerFeatures() { return &m_viewerFeatures; }
    preferences::ProfileConfigurationPreferences* getProfileConfigurationPreferences() { return &m_configuration; }
    preferences::ApplicationSelectionPreferences* getApplicationSelectionPreferences() { return &m_selection; }
    /// The rule set of the filtering preferences.
    preferences::ApplicationFilteringRules* getApplicationFilteringPreferences() { return m_filtering.rules(); }
    features::UserFeatures* getUserFeatures() { return &m_userFeatures; }
    const features::PresenterFeatures* getPresenterFeatures() const { return &m_presenterFeatures; }
    const features::ViewerFeatures* getViewerFeatures() const { return &m_viewerFeatures; }
    const preferences::ProfileConfigurationPreferences* getProfileConfigurationPreferences() const
    {
        return &m_configuration;
    }
    const preferences::ApplicationSelectionPreferences* getApplicationSelectionPreferences() const
    {
        return &m_selection;
    }
    const preferences::ApplicationFilteringRules* getApplicationFilteringPreferences() const
    {
        return m_filtering.rules();
    }
    const features::UserFeatures* getUserFeatures() const { return &m_userFeatures; }

    int getPictureQualityValue() const { return m_pictureQuality.load(std::memory_order_relaxed); }
    /// Stores the level without a range check.
    void setPictureQualityValue(int level) { m_pictureQuality.store(level, std::memory_order_relaxed); }

    /// Whether the settings of the running session have been received (on a viewer) or their receipt confirmed. Set
    /// by the session communicator, cleared by the controller with the session; `load` and `setProfile` leave it.
    bool isSettingsReceived() const { return m_settingsReceived.load(); }
    void setSettingsReceived(bool received) { m_settingsReceived.store(received); }

    /// Copies the profile's presenter and viewer features, configuration switches, selection and filtering
    /// preferences and picture quality. The user features stay as they are.
    void setProfile(const Profile& profile);
    /// What the organizer's session offers as it is created, after `setProfile`: the services (see
    /// UserFeatures::offerServices), the annotation tool and the viewers' remote keys, two switches that the
    /// profile editor never changes.
    void prepareNewSession(const QString& videoServiceData, const QString& audioServiceData);
    /// Back to a new object's state, as the next session must begin: whatever the last one offered or received (its
    /// services, the single-application sharing, the viewers' rights, the picture quality) goes, and so does the
    /// receipt flag.
    void reset();

    /// The document: presenter features, viewer features, configuration switches, selection preferences, filter,
    /// picture quality and user features, in this order.
    XMLItem asXmlItem() const;
    /// The document as the settings messages carry it: the compact one-line text, closed by a NUL.
    QByteArray asMessageText() const;
    /// Reads a document named exactly "SessionSettings" (any other changes nothing). Each child goes to the group of
    /// its exact name; unknown children are ignored, an absent group keeps its values, and a group given twice is
    /// read twice. Emits the groups' blink signals on the calling thread.
    void load(const XMLItem& document);

private:
    features::PresenterFeatures m_presenterFeatures;
    features::ViewerFeatures m_viewerFeatures;
    preferences::ProfileConfigurationPreferences m_configuration;
    preferences::ApplicationSelectionPreferences m_selection;
    preferences::ApplicationFilteringPreferences m_filtering;
    std::atomic<int> m_pictureQuality = kInitialPictureQuality;
    features::UserFeatures m_userFeatures;
    std::atomic<bool> m_settingsReceived = false;
};

} // namespace session::settings
