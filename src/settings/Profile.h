#pragma once

#include "base/XMLItem.h"
#include "settings/ApplicationFilteringPreferences.h"
#include "settings/ApplicationSelectionPreferences.h"
#include "settings/PresenterFeatures.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/ViewerFeatures.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>

namespace session::settings {

/// A named, reusable set of session settings that the account keeps on the web service: picture quality, initial
/// viewing direction, window filter, what viewers see, the three configuration switches and the presenter and viewer
/// features. A session started from a profile copies its groups into the session settings.
///
/// Shared as `QSharedPointer`. The id and the standard flag may be read on any thread (the session worker looks
/// profiles up while the GUI thread handles a reply); everything else belongs to the GUI thread.
class Profile : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ getID WRITE setID)
    Q_PROPERTY(bool isStandard READ isStandard WRITE setIsStandard)
    Q_PROPERTY(int pictureQuality READ getPictureQuality WRITE setPictureQuality)
    Q_PROPERTY(int initialViewingDirection READ getInitialViewingDirection WRITE setInitialViewingDirection)

public:
    /// The picture quality of a new profile.
    static constexpr int kDefaultPictureQuality = 3;

    /// Named "Standard Profile" (translated), with id 0 and every group at its defaults.
    explicit Profile(QObject* parent = nullptr);
    /// A profile without parent holding every value of the other, its five groups included.
    Profile(const Profile& other);
    Profile& operator=(const Profile& other);

    /// The id of a profile that the web service has not yet stored.
    static int getStandardID() { return 0; }
    /// "Standard Profile", translated: the name under which the standard profile is always shown.
    static QString getStandardName();

    /// The web service's id; 0 until the profile has been saved.
    int getID() const { return m_id.load(std::memory_order_relaxed); }
    void setID(int id) { m_id.store(id, std::memory_order_relaxed); }
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    /// Whether this is the account's standard profile.
    bool isStandard() const { return m_standard.load(std::memory_order_relaxed); }
    void setIsStandard(bool standard) { m_standard.store(standard, std::memory_order_relaxed); }
    /// 0 to 4, as PictureQuality describes.
    int getPictureQuality() const { return m_pictureQuality; }
    void setPictureQuality(int level) { m_pictureQuality = level; }
    /// One of InitialViewingDirection::Direction.
    int getInitialViewingDirection() const { return m_initialViewingDirection; }
    void setInitialViewingDirection(int direction) { m_initialViewingDirection = direction; }

    // The groups, read and changed in place.
    preferences::ApplicationFilteringPreferences* getApplicationFilteringPreferences() { return &m_filtering; }
    preferences::ApplicationSelectionPreferences* getApplicationSelectionPreferences() { return &m_selection; }
    preferences::ProfileConfigurationPreferences* getProfileConfigurationPreferences() { return &m_configuration; }
    features::PresenterFeatures* getPresenterFeatures() { return &m_presenterFeatures; }
    features::ViewerFeatures* getViewerFeatures() { return &m_viewerFeatures; }
    const preferences::ApplicationFilteringPreferences* getApplicationFilteringPreferences() const
    {
        return &m_filtering;
    }
    const preferences::ApplicationSelectionPreferences* getApplicationSelectionPreferences() const
    {
        return &m_selection;
    }
    const preferences::ProfileConfigurationPreferences* getProfileConfigurationPreferences() const
    {
        return &m_configuration;
    }
    const features::PresenterFeatures* getPresenterFeatures() const { return &m_presenterFeatures; }
    const features::ViewerFeatures* getViewerFeatures() const { return &m_viewerFeatures; }

    /// The record of the profile requests: an element "xml" with "name" (in the hexadecimal text form), "standard"
    /// and "options", the options document as text in the indented form. A save request adds "id" itself.
    XMLItem asXmlItem() const;
    /// The options document: picture quality, initial viewing direction, filter, selection preferences,
    /// configuration switches, presenter and viewer features.
    XMLItem optionsAsXmlItem() const;
    /// Reads a record of a load reply: "id" (0 when missing), "name", "standard" and "options". Each group found in
    /// the options replaces its values; a group not found keeps them, and options that are empty or do not parse
    /// change no group.
    void load(const XMLItem& record);

    /// Sorts a list in place for display, a standard profile at the front staying first when ascending: the others
    /// follow in the order of their names, letter case ignored, and equal names keep their order.
    static void sortProfiles(QList<QSharedPointer<Profile>>& profiles, bool ascending);

private:
    /// Offers each child of the options document to every group; each takes only its own element.
    void loadOptions(const XMLItem& options);

    std::atomic<int> m_id = 0;
    QString m_name;
    std::atomic<bool> m_standard = false;
    int m_pictureQuality = kDefaultPictureQuality;
    int m_initialViewingDirection = 0;
    preferences::ApplicationFilteringPreferences m_filtering;
    preferences::ApplicationSelectionPreferences m_selection;
    preferences::ProfileConfigurationPreferences m_configuration;
    features::PresenterFeatures m_presenterFeatures;
    features::ViewerFeatures m_viewerFeatures;
};

} // namespace session::settings
