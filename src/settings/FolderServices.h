#pragma once

#include <QString>

namespace session::settings {

/// Finds the system folders that the per-user folder tree starts from. Used once, by `FolderSettings`, on the thread
/// that builds the configuration store.
class FolderServices {
public:
    /// Looks the folders up; logs them at the development level.
    void initialize();

    /// The user's documents folder.
    const QString& getUserDocumentsDir() const { return m_userDocumentsDir; }
    /// The user's data folder followed by the organisation's folder (when the application has an organisation
    /// name). The user's home folder stands in for the data folder when there is none.
    const QString& getUserLocalDataDir() const { return m_userLocalDataDir; }
    /// The same as the local data folder.
    const QString& getUserRoamingDataDir() const { return m_userRoamingDataDir; }

private:
    QString m_userDocumentsDir;
    QString m_userLocalDataDir;
    QString m_userRoamingDataDir;
};

} // namespace session::settings
