#include "settings/FolderServices.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace session::settings {

namespace {

/// The writable location, or `fallback` when the system has none.
QString locationOr(QStandardPaths::StandardLocation location, const QString& fallback)
{
    const QString found = QStandardPaths::writableLocation(location);
    return found.isEmpty() ? fallback : found;
}

} // namespace

void FolderServices::initialize()
{
    const QString home = QDir::homePath();
    m_userDocumentsDir = locationOr(QStandardPaths::DocumentsLocation, home + QLatin1StringView("/Documents"));
    m_userLocalDataDir = locationOr(QStandardPaths::GenericDataLocation, home);
    const QString organisation = QCoreApplication::organizationName();
    if (!organisation.isEmpty())
        m_userLocalDataDir += QDir::separator() + organisation;
    m_userRoamingDataDir = m_userLocalDataDir;

    logDevel("FolderServices::initialize: Documents folder: %1", m_userDocumentsDir);
    logDevel("FolderServices::initialize: Local Data folder: %1", m_userLocalDataDir);
    logDevel("FolderServices::initialize: Roaming Data folder: %1", m_userRoamingDataDir);
}

} // namespace session::settings
