#pragma once

#include "web/ICommThreadReceivers.h"

#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <array>

class CommThread;
class ConfigurationManager;
class IWaitingLoungePicture;

/// Keeps the account's branding pictures (the welcome screen, the company logo and the waiting lounge's picture) as
/// files in the user folder, exactly as the server sent them, and remembers their addresses and files in the
/// settings. A picture is fetched through the web-service worker when its file is missing, which is on the first
/// run, after its address changed (the old file is deleted then) and after a download that never completed.
///
/// A file is written whole or not at all, and its path is recorded, and the logo announced, only once it is in
/// place; a failed download leaves everything as it was, to be fetched again the next time the addresses arrive.
///
/// Settings: the file keys hold the file's path, or the marker "true" while the picture has to be fetched again; the
/// marker never names a file. GUI thread.
class DownloadManager : public QObject, public ICommThreadReceivers::Downloads {
    Q_OBJECT

public:
    /// The task ids, carried as the download request's tag.
    enum DownloadTask : int { DT_WAITING_LOUNGE = 0, DT_WELCOME_SCREEN = 1, DT_COMPANY_LOGO = 2 };

    static constexpr QLatin1StringView kWelcomeScreenFileName{"welcomescreen.bin"};
    static constexpr QLatin1StringView kCompanyLogoFileName{"companylogo.bin"};
    /// What a file key holds while its picture has to be fetched again.
    static constexpr QLatin1StringView kFetchAgainMarker{"true"};

    explicit DownloadManager(QObject* parent = nullptr);

    /// Takes the picture folder and the stored files. Both must outlive the manager; requests go to `worker`.
    void initialize(ConfigurationManager& configuration, CommThread& worker);
    /// The waiting-lounge dialog while it exists: set it when it is made, and null before it goes.
    void setWaitingLounge(IWaitingLoungePicture* lounge) { m_waitingLounge = lounge; }

    /// A picture's address as the account's settings give it. A changed or emptied address deletes the old file.
    void setWaitingLoungeUrl(const QString& url) { setUrl(DT_WAITING_LOUNGE, url); }
    void setWelcomeScreenUrl(const QString& url) { setUrl(DT_WELCOME_SCREEN, url); }
    /// An empty address also hides the logo panel.
    void setCompanyLogoUrl(const QString& url) { setUrl(DT_COMPANY_LOGO, url); }
    /// Fetches the welcome screen and the company logo when their files are missing; announces a logo in place.
    void getAllImages();

    void onTaskComplete(int taskId, unsigned char* data, int length) override;
    void onTaskError(int taskId, unsigned char* data, int length, int error) override;

    /// Replaces the file at `path` with the bytes, atomically; with no bytes, deletes it. False when nothing was
    /// written (no path, or the write failed: the old file is then unchanged).
    static bool saveFile(const QString& path, const unsigned char* data, int length);
    /// Stores the lounge picture in the file that the dialog names and has the dialog show it. False without a
    /// dialog, a path, or when the file could not be written.
    bool saveWaitingLoungeFile(const unsigned char* data, int length);

    /// The user folder, with a trailing separator.
    const QString& pictureFolder() const { return m_pictureFolder; }
    const QString& welcomeScreenFile() const { return m_pictures[DT_WELCOME_SCREEN].file; }
    const QString& companyLogoFile() const { return m_pictures[DT_COMPANY_LOGO].file; }
    const QString& waitingLoungeFile() const { return m_pictures[DT_WAITING_LOUNGE].file; }

signals:
    /// The logo's file is in place, or there is none to wait for: the logo panel loads it.
    void companyLogoReady();
    /// The account names no logo: the logo panel hides itself when it is shown.
    void hideCompanyLogoPanel();

private:
    struct Picture {
        QLatin1StringView fileKey;
        QLatin1StringView addressKey;
        /// The file's path; empty when none is known.
        QString file;
        QString address;
    };

    void setUrl(DownloadTask task, const QString& url);
    /// The default file in the picture folder, when no file is known.
    void ensureFile(DownloadTask task, QLatin1StringView fileName);
    bool fileExists(DownloadTask task) const;
    /// Writes the download of a welcome screen or logo; true when it is in place and recorded.
    bool storePicture(DownloadTask task, const unsigned char* data, int length);

    ConfigurationManager* m_configuration = nullptr;
    CommThread* m_worker = nullptr;
    IWaitingLoungePicture* m_waitingLounge = nullptr;
    QString m_pictureFolder;
    std::array<Picture, 3> m_pictures;
};
