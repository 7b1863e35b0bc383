#include "web/DownloadManager.h"

#include "base/Log.h"
#include "settings/ConfigurationManager.h"
#include "web/CommThread.h"
#include "web/IWaitingLoungePicture.h"

#include <QFile>
#include <QSaveFile>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

} // namespace

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
    , m_pictures{{
          {Keys::PFN_WAITING_LOUNGE, Keys::URL_WAITING_LOUNGE, {}, {}},
          {Keys::PFN_WELCOME_SCREEN, Keys::URL_WELCOME_SCREEN, {}, {}},
          {Keys::PFN_COMPANY_LOGO, Keys::URL_COMPANY_LOGO, {}, {}},
      }}
{
}

void DownloadManager::initialize(ConfigurationManager& configuration, CommThread& worker)
{
    m_configuration = &configuration;
    m_worker = &worker;
    m_pictureFolder = configuration.getFolderSettings().getBinDir();
    if (!m_pictureFolder.endsWith(QLatin1Char('/')))
        m_pictureFolder += QLatin1Char('/');
    for (Picture& picture : m_pictures) {
        const QString stored = configuration.getAppSettingString(picture.fileKey, {});
        // The marker is no path: a file of that name in the current folder is not ours.
        picture.file = stored == kFetchAgainMarker ? QString() : stored;
    }
}

void DownloadManager::setUrl(DownloadTask task, const QString& url)
{
    if (!m_configuration)
        return;
    Picture& picture = m_pictures[task];
    picture.address = m_configuration->getAppSettingString(picture.addressKey, {});
    const bool changed = url.isEmpty() || (!picture.address.isEmpty() && url != picture.address);
    if (!picture.file.isEmpty() && changed) {
        // The path stays, so that the next fetch stores the new picture there again.
        QFile::remove(picture.file);
        m_configuration->setAppSetting(picture.fileKey, true);
    }
    picture.address = url;
    m_configuration->setAppSetting(picture.addressKey, url);
    if (task == DT_COMPANY_LOGO && url.isEmpty())
        emit hideCompanyLogoPanel();
}

void DownloadManager::ensureFile(DownloadTask task, QLatin1StringView fileName)
{
    QString& file = m_pictures[task].file;
    if (file.isEmpty() || file == kFetchAgainMarker)
        file = m_pictureFolder + fileName;
}

bool DownloadManager::fileExists(DownloadTask task) const
{
    const QString& file = m_pictures[task].file;
    return !file.isEmpty() && QFile::exists(file);
}

void DownloadManager::getAllImages()
{
    if (!m_configuration || !m_worker)
        return;
    ensureFile(DT_WELCOME_SCREEN, kWelcomeScreenFileName);
    ensureFile(DT_COMPANY_LOGO, kCompanyLogoFileName);

    const Picture& welcome = m_pictures[DT_WELCOME_SCREEN];
    if (!fileExists(DT_WELCOME_SCREEN) && !welcome.address.isEmpty())
        m_worker->requestDownload(welcome.address, DT_WELCOME_SCREEN);

    const Picture& logo = m_pictures[DT_COMPANY_LOGO];
    if (fileExists(DT_COMPANY_LOGO)) {
        if (!logo.address.isEmpty())
            m_configuration->setAppSetting(logo.fileKey, logo.file);
        emit companyLogoReady();
    } else if (!logo.address.isEmpty()) {
        // The announcement follows the download.
        m_worker->requestDownload(logo.address, DT_COMPANY_LOGO);
    } else {
        emit companyLogoReady();
    }
}

void DownloadManager::onTaskComplete(int taskId, unsigned char* data, int length)
{
    if (length <= 0)
        return;
    switch (taskId) {
    case DT_COMPANY_LOGO:
        if (storePicture(DT_COMPANY_LOGO, data, length))
            emit companyLogoReady();
        break;
    case DT_WELCOME_SCREEN:
        storePicture(DT_WELCOME_SCREEN, data, length);
        break;
    case DT_WAITING_LOUNGE:
        saveWaitingLoungeFile(data, length);
        break;
    default:
        break;
    }
}

void DownloadManager::onTaskError(int, unsigned char*, int, int)
{
    // The file stays missing, so the picture is asked for again when the addresses next arrive.
}

bool DownloadManager::storePicture(DownloadTask task, const unsigned char* data, int length)
{
    const Picture& picture = m_pictures[task];
    if (!saveFile(picture.file, data, length))
        return false;
    if (m_configuration)
        m_configuration->setAppSetting(picture.fileKey, picture.file);
    return true;
}

bool DownloadManager::saveFile(const QString& path, const unsigned char* data, int length)
{
    if (path.isEmpty())
        return false;
    if (!data || length <= 0) {
        QFile::remove(path);
        return false;
    }
    // Written beside the old file and renamed over it: a reader sees the old picture or the new one, never a part.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data), length) != length ||
        !file.commit()) {
        logWarning("DownloadManager::saveFile: cannot write %1: %2", path, file.errorString());
        return false;
    }
    return true;
}

bool DownloadManager::saveWaitingLoungeFile(const unsigned char* data, int length)
{
    if (!m_waitingLounge)
        return false;
    const QString path = m_waitingLounge->getFilePath();
    if (path.isEmpty() || !saveFile(path, data, length))
        return false;
    m_waitingLounge->setPicturePending(false);
    m_waitingLounge->updateImage();
    Picture& picture = m_pictures[DT_WAITING_LOUNGE];
    picture.file = path;
    if (m_configuration)
        m_configuration->setAppSetting(picture.fileKey, path);
    return true;
}
