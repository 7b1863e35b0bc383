#include "settings/FolderSettings.h"

#include "base/Log.h"
#include "settings/FolderServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace session::settings {

namespace {

// QDir::separator() on this platform, as a constant.
constexpr QChar kSeparator = u'/';

QString withTrailingSeparator(QString path)
{
    if (!path.endsWith(kSeparator))
        path += kSeparator;
    return path;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

/// Takes group and other rights away from a folder that holds secrets.
void restrictToOwner(const QString& folder)
{
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr QFile::Permissions othersRights =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if ((QFileInfo(folder).permissions() & othersRights) && !QFile::setPermissions(folder, ownerOnly))
        logCritical("FolderSettings::constructDirs: Cannot restrict %1 to its owner", folder);
}

} // namespace

FolderSettings::FolderSettings(bool asViewer)
    : m_asViewer(asViewer)
{
}

void FolderSettings::initialize()
{
    constructPaths();
    constructDirs();
}

void FolderSettings::constructPaths()
{
    FolderServices services;
    services.initialize();
    m_userRootDir = withTrailingSeparator(services.getUserLocalDataDir());
    m_userLocalDir = m_userRootDir;
    m_userDocumentsDir = services.getUserDocumentsDir() + kSeparator + PRODUCT_NAME;
    setRecorderFolder(m_userDocumentsDir + kSeparator + QLatin1StringView("Records"));

    logDevel("FolderSettings::initialize: Documents folder: %1", m_userDocumentsDir);
    logDevel("FolderSettings::initialize: Recorder folder: %1", getRecorderFolder());
    logDevel("FolderSettings::initialize: Root folder: %1", m_userRootDir);
    logDevel("FolderSettings::initialize: Local Data folder: %1", m_userLocalDir);
    logDevel("FolderSettings::initialize: Is Starter: %1", boolText(false));
    logDevel("FolderSettings::initialize: As Viewer: %1", boolText(m_asViewer));
}

void FolderSettings::constructDirs() const
{
    const std::pair<QString, const char*> folders[] = {
        {getAppTitleDir(), "App Title"}, {getUserDir(), "User"},     {getLogDir(), "Log"},
        {getServiceDir(), "Service"},    {getHooksDir(), "Hooks"},   {getAudioDir(), "Audio"},
        {getVideoDir(), "Video"},        {getUpdateDir(), "Update"}, {getRecorderFolder(), "Recorder"},
        {getUserFilesDir(), "Files"},
    };
    for (const auto& [path, name] : folders)
        mkPath(path, QString::fromLatin1(name));
    if (QFileInfo(getUserDir()).isDir())
        restrictToOwner(getUserDir());
}

bool FolderSettings::mkPath(const QString& path, const QString& name)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    logCritical("FolderSettings::mkPath: Failed creating %1 Dir: %2", name, path);
    return false;
}

QString FolderSettings::getAppTitleDir() const
{
    return m_userRootDir + PRODUCT_NAME;
}

QString FolderSettings::getUserDir() const
{
    return getAppTitleDir() + kSeparator + (m_asViewer ? QLatin1StringView("Viewer") : QLatin1StringView("Host"));
}

QString FolderSettings::getLogDir() const
{
    return getUserDir() + kSeparator + QLatin1StringView("Logs");
}

QString FolderSettings::getServiceDir() const
{
    return getUserDir() + kSeparator + QLatin1StringView("Service");
}

QString FolderSettings::getHooksDir() const
{
    return getUserDir() + kSeparator + QLatin1StringView("Hooks");
}

QString FolderSettings::getAudioDir() const
{
    return getUserDir() + kSeparator + QLatin1StringView("Audio");
}

QString FolderSettings::getUpdateDir() const
{
    return getUserDir() + kSeparator + QLatin1StringView("Update");
}

QString FolderSettings::getVideoDir() const
{
    return getAppTitleDir() + kSeparator + QLatin1StringView("Video");
}

QString FolderSettings::getUserFilesDir() const
{
    return m_userDocumentsDir + kSeparator + QLatin1StringView("Files");
}

QString FolderSettings::getRecorderFolder() const
{
    const QMutexLocker lock(&m_recorderMutex);
    return m_recorderFolder;
}

void FolderSettings::setRecorderFolder(const QString& folder)
{
    const QMutexLocker lock(&m_recorderMutex);
    m_recorderFolder = folder;
}

} // namespace session::settings
