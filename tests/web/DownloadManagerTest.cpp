#include "web/DownloadManager.h"

#include "server/ServerProcess.h"
#include "settings/ConfigurationManager.h"
#include "support/Wait.h"
#include "web/IWaitingLoungePicture.h"
#include "web/LocalWorker.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

QByteArray picture(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    // Bytes that a text conversion would change.
    return bytes + QByteArray("\r\n\0\x1a\xff", 5);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned char* bytesOf(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The waiting-lounge dialog's side, recorded.
class LoungeRecorder : public IWaitingLoungePicture {
public:
    QString getFilePath() const override { return path; }
    void setPicturePending(bool pending) override { calls << QString("pending %1").arg(pending); }
    void updateImage() override { calls << "update"; }

    QString path;
    QStringList calls;
};

/// One start of the program: a configuration store over the test's home, the web-service worker, and the download
/// manager as the controller wires them.
struct ProgramRun {
    ProgramRun()
    {
        manager.initialize(configuration, worker.worker());
        worker.downloads = &manager;
    }

    /// The addresses arrive with the account's settings.
    void addressesArrive(const QString& welcome, const QString& logo, const QString& lounge = {})
    {
        manager.setWaitingLoungeUrl(lounge);
        manager.setWelcomeScreenUrl(welcome);
        manager.setCompanyLogoUrl(logo);
        manager.getAllImages();
    }

    bool waitForDownloads(int count)
    {
        return test::waitUntil([&] { return worker.tasks.size() == count; });
    }
    QString setting(QLatin1StringView key) const { return configuration.getAppSettingString(key, {}); }

    ConfigurationManager configuration;
    LocalWorker worker{configuration};
    DownloadManager manager;
    QSignalSpy logoReady{&manager, &DownloadManager::companyLogoReady};
    QSignalSpy hideLogo{&manager, &DownloadManager::hideCompanyLogoPanel};
};

class DownloadManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.writeFile("branding/companylogo.png", logo);
        m_server.writeFile("branding/welcomescreen.jpg", welcome);
        m_server.start();
    }

    QString address(const char* name) const
    {
        return QString("http://127.0.0.1:%1/branding/%2").arg(m_server.webPort()).arg(name);
    }

    const QByteArray logo = picture(70000, 1);
    const QByteArray welcome = picture(3000, 2);

private:
    servertest::ServerProcess m_server;
};

TEST_F(DownloadManagerTest, PicturesAreStoredByteForByteAndNotFetchedAgainAfterARestart)
{
    QString logoFile;
    QString welcomeFile;
    {
        ProgramRun run;
        run.addressesArrive(address("welcomescreen.jpg"), address("companylogo.png"));
        EXPECT_EQ(run.logoReady.size(), 0) << "the logo is announced when it is in place";
        ASSERT_TRUE(run.waitForDownloads(2));

        logoFile = run.manager.companyLogoFile();
        welcomeFile = run.manager.welcomeScreenFile();
        EXPECT_EQ(logoFile, run.manager.pictureFolder() + "companylogo.bin");
        EXPECT_EQ(welcomeFile, run.manager.pictureFolder() + "welcomescreen.bin");
        EXPECT_EQ(contentOf(logoFile), logo);
        EXPECT_EQ(contentOf(welcomeFile), welcome);
        EXPECT_EQ(run.logoReady.size(), 1);
        EXPECT_EQ(run.setting(Keys::PFN_COMPANY_LOGO), logoFile);
        EXPECT_EQ(run.setting(Keys::PFN_WELCOME_SCREEN), welcomeFile);
    }

    ProgramRun restart;
    EXPECT_EQ(restart.manager.companyLogoFile(), logoFile);
    restart.addressesArrive(address("welcomescreen.jpg"), address("companylogo.png"));
    EXPECT_THAT(restart.worker.settle(address("none.png")), testing::IsEmpty());
    EXPECT_EQ(restart.logoReady.size(), 1) << "a logo in place is announced at once";
    EXPECT_EQ(contentOf(logoFile), logo);
    EXPECT_EQ(contentOf(welcomeFile), welcome);
}

TEST_F(DownloadManagerTest, AChangedAddressReplacesTheFileAndAnEmptyOneHidesTheLogo)
{
    ProgramRun run;
    run.addressesArrive(address("welcomescreen.jpg"), address("companylogo.png"));
    ASSERT_TRUE(run.waitForDownloads(2));
    const QString logoFile = run.manager.companyLogoFile();

    // The logo now comes from another address: the old file goes at once, the new picture takes its place.
    run.manager.setCompanyLogoUrl(address("welcomescreen.jpg"));
    EXPECT_FALSE(QFile::exists(logoFile));
    EXPECT_EQ(run.setting(Keys::PFN_COMPANY_LOGO), "true");
    run.manager.getAllImages();
    ASSERT_TRUE(run.waitForDownloads(3));
    EXPECT_EQ(contentOf(logoFile), welcome);
    EXPECT_EQ(run.setting(Keys::PFN_COMPANY_LOGO), logoFile);
    EXPECT_EQ(run.logoReady.size(), 2);
    EXPECT_EQ(run.hideLogo.size(), 0);

    // No logo any more: the panel hides, and the next round announces that there is none to wait for.
    run.addressesArrive(address("welcomescreen.jpg"), "");
    EXPECT_EQ(run.hideLogo.size(), 1);
    EXPECT_FALSE(QFile::exists(logoFile));
    EXPECT_EQ(run.setting(Keys::PFN_COMPANY_LOGO), "true");
    EXPECT_EQ(run.logoReady.size(), 3);
    EXPECT_THAT(run.worker.settle(address("none.png")), testing::IsEmpty());
    EXPECT_EQ(run.setting(Keys::URL_COMPANY_LOGO), "");
    EXPECT_EQ(contentOf(run.manager.welcomeScreenFile()), welcome) << "the same address keeps its file";
}

TEST_F(DownloadManagerTest, AFailedDownloadRecordsNothingAndIsAskedForAgain)
{
    ProgramRun run;
    run.addressesArrive(address("missing.png"), address("companylogo.png"));
    ASSERT_TRUE(run.waitForDownloads(2));
    EXPECT_FALSE(QFile::exists(run.manager.welcomeScreenFile()));
    EXPECT_EQ(run.setting(Keys::PFN_WELCOME_SCREEN), "");

    run.addressesArrive(address("missing.png"), address("companylogo.png"));
    EXPECT_THAT(run.worker.settle(address("none.png")), testing::ElementsAre(DownloadManager::DT_WELCOME_SCREEN));
}

TEST(DownloadManagerFilesTest, AnUnwritablePictureIsNeitherRecordedNorAnnouncedAndTheMarkerIsNoFile)
{
    // A file called like the marker in the current folder is not the program's.
    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    QFile marker("true");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    ConfigurationManager configuration;
    configuration.setAppSetting(Keys::PFN_WAITING_LOUNGE, true);
    configuration.setAppSetting(Keys::URL_WAITING_LOUNGE, "http://old/lounge.png");
    configuration.setAppSetting(Keys::PFN_COMPANY_LOGO, true);
    LocalWorker worker(configuration);
    DownloadManager manager;
    manager.initialize(configuration, worker.worker());
    QSignalSpy logoReady(&manager, &DownloadManager::companyLogoReady);

    manager.setWaitingLoungeUrl("http://new/lounge.png");
    EXPECT_TRUE(QFile::exists(current.filePath("true")));
    manager.setCompanyLogoUrl("");
    EXPECT_TRUE(QFile::exists(current.filePath("true")));
    manager.getAllImages();
    EXPECT_EQ(manager.companyLogoFile(), manager.pictureFolder() + "companylogo.bin");
    EXPECT_EQ(logoReady.size(), 1);

    // The logo's place is taken by a folder, so the download cannot be written.
    ASSERT_TRUE(QDir().mkpath(manager.companyLogoFile()));
    QByteArray bytes = picture(100, 3);
    manager.onTaskComplete(DownloadManager::DT_COMPANY_LOGO, bytesOf(bytes), int(bytes.size()));
    EXPECT_EQ(logoReady.size(), 1);
    EXPECT_EQ(configuration.getAppSettingString(Keys::PFN_COMPANY_LOGO, {}), "true");

    // The lounge picture goes where the dialog says, and only a written one is shown and recorded.
    LoungeRecorder lounge;
    manager.onTaskComplete(DownloadManager::DT_WAITING_LOUNGE, bytesOf(bytes), int(bytes.size()));
    manager.setWaitingLounge(&lounge);
    lounge.path = manager.pictureFolder() + "wl_missing/folder/x.bin";
    manager.onTaskComplete(DownloadManager::DT_WAITING_LOUNGE, bytesOf(bytes), int(bytes.size()));
    EXPECT_TRUE(lounge.calls.isEmpty());
    EXPECT_EQ(configuration.getAppSettingString(Keys::PFN_WAITING_LOUNGE, {}), "true");

    lounge.path = manager.pictureFolder() + "wl_lounge.bin";
    manager.onTaskComplete(DownloadManager::DT_WAITING_LOUNGE, bytesOf(bytes), 0);
    EXPECT_TRUE(lounge.calls.isEmpty()) << "an empty download is ignored";
    manager.onTaskComplete(DownloadManager::DT_WAITING_LOUNGE, bytesOf(bytes), int(bytes.size()));
    EXPECT_THAT(lounge.calls, testing::ElementsAre("pending 0", "update"));
    EXPECT_EQ(contentOf(lounge.path), bytes);
    EXPECT_EQ(manager.waitingLoungeFile(), lounge.path);
    EXPECT_EQ(configuration.getAppSettingString(Keys::PFN_WAITING_LOUNGE, {}), lounge.path);
}

} // namespace
