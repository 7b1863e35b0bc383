#include "settings/ConfigurationManager.h"

#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "settings/StoreFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <thread>
#include <vector>

using test::StoreFiles;
using testing::IsEmpty;
using Keys = ConfigurationManager::ApplicationSettings;

namespace {

constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerAll = kOwnerReadWrite | QFile::ExeOwner;

/// The permission bits as stat gives them, without Qt's copies for the current user.
QFile::Permissions modeOf(const QString& path)
{
    constexpr QFile::Permissions modeBits = kOwnerAll | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFileInfo(path).permissions() & modeBits;
}

QStringList linesAtOrBelow(const test::RecordingSink& sink, const char* level)
{
    return sink.lines().filter(QString::fromLatin1(level) + "> ");
}

class ConfigurationManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        StoreFiles::nameTheOrganisation();
        LogGroup::Instance()->add(m_log);
    }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    /// The file as an independent reader sees it.
    static QVariant stored(const QString& path)
    {
        const QSettings settings(StoreFiles::configPath(), QSettings::IniFormat);
        return settings.value(path);
    }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
};

TEST_F(ConfigurationManagerTest, FirstStartCreatesTheTreeAndAnOwnerOnlyConfigFile)
{
    ConfigurationManager store;

    const QString user = StoreFiles::userFolder();
    for (const QString& folder : {user, user + "/Logs", user + "/Service", user + "/Hooks", user + "/Audio",
                                  user + "/Update", StoreFiles::appFolder() + "/Video",
                                  StoreFiles::documentsFolder() + "/Records", StoreFiles::documentsFolder() + "/Files"})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(store.getUserConfigPathFName(), StoreFiles::configPath());
    EXPECT_EQ(StoreFiles::readConfig(), "[APPLICATION_SETTINGS]");
    EXPECT_EQ(modeOf(StoreFiles::configPath()), kOwnerReadWrite);
    EXPECT_EQ(modeOf(user), kOwnerAll);

    // Rewriting the file keeps it to its owner.
    store.setAppSetting(Keys::ITEM_SESSION_PASSWORD, "1234");
    EXPECT_EQ(modeOf(StoreFiles::configPath()), kOwnerReadWrite);
    EXPECT_THAT(linesAtOrBelow(*m_log, CritString), IsEmpty());
    EXPECT_THAT(linesAtOrBelow(*m_log, ErrorString), IsEmpty());
}

TEST_F(ConfigurationManagerTest, AnExistingFileKeepsItsContentsAndLosesOtherUsersRights)
{
    const QByteArray contents = "[APPLICATION_SETTINGS]\nLANGUAGE=de\n";
    StoreFiles::writeConfig(contents);
    QFile::setPermissions(StoreFiles::configPath(), kOwnerReadWrite | QFile::ReadGroup | QFile::ReadOther);

    const ConfigurationManager store;

    EXPECT_EQ(StoreFiles::readConfig(), contents);
    EXPECT_EQ(modeOf(StoreFiles::configPath()), kOwnerReadWrite);
    EXPECT_EQ(store.getAppSettingString(Keys::ITEM_LANGUAGE, "en"), "de");
    EXPECT_THAT(linesAtOrBelow(*m_log, CritString), IsEmpty());
}

TEST_F(ConfigurationManagerTest, KeysLandInTheirGroupAndSubgroup)
{
    ConfigurationManager store;
    store.setAppSetting(Keys::ITEM_LANGUAGE, "fr");
    store.setAppSetting(Keys::ITEM_WEB_PROXY_HOST, "proxy", Keys::GROUP_LAST_CONFIG_SETTINGS);
    store.setAppSetting(Keys::ITEM_AUTO_KEY, "111222333", Keys::GROUP_AUTO_JOIN_SETTINGS);
    store.setAppSetting(Keys::PRESENTER_SCALE, 150);
    store.setAppSetting(Keys::ITEM_CREATECONNLOG, true);
    store.setBalloonSetting(ConfigurationManager::BalloonTooltips::ITEM_SHOW_SCHEDULER, false);
    store.setSchedulerRemindEmail("me@example.org");
    store.setWhiteboardFolder("/tmp/boards");
    store.getProfileStore().setSelectedProfile(17);
    store.getProfileStore().setDefaultProfile(4);

    EXPECT_EQ(stored("APPLICATION_SETTINGS/LANGUAGE"), "fr");
    EXPECT_EQ(stored("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_HOST"), "proxy");
    EXPECT_EQ(stored("APPLICATION_SETTINGS/AUTO_JOIN_SESSION/KEY"), "111222333");
    EXPECT_EQ(stored("APPLICATION_SETTINGS/PRESENTER_SCALE").toInt(), 150);
    EXPECT_EQ(stored("APPLICATION_SETTINGS/CREATE_CONN_LOG"), "true");
    EXPECT_EQ(stored("BALLOON_TOOLTIPS/SHOW_SCHEDULER"), "false");
    EXPECT_EQ(stored("SCHEDULER_SETTINGS/scheduler_remind_email"), "me@example.org");
    EXPECT_EQ(stored("WHITEBOARD_SETTINGS/folder"), "/tmp/boards");
    EXPECT_EQ(stored("profiles/selected_profile_Id").toInt(), 17);
    EXPECT_EQ(stored("profiles/default_profile_Id").toInt(), 4);

    EXPECT_EQ(store.getAutoJoinSessionKey(), "111222333");
    EXPECT_EQ(store.getAutoCreateSessionKey(), "");
    EXPECT_TRUE(store.getAppSettingBool(Keys::ITEM_CREATECONNLOG, false));
    EXPECT_FALSE(store.getBalloonSetting(ConfigurationManager::BalloonTooltips::ITEM_SHOW_SCHEDULER, true));
    EXPECT_EQ(store.getProfileStore().getSelectedProfileID(), 17);
    EXPECT_EQ(store.getProfileStore().getDefaultProfileID(), 4);
    EXPECT_FALSE(store.containsAppSetting(Keys::ITEM_WEB_PROXY_HOST));
    EXPECT_TRUE(store.containsAppSetting(Keys::ITEM_WEB_PROXY_HOST, Keys::GROUP_LAST_CONFIG_SETTINGS));
}

TEST_F(ConfigurationManagerTest, DefaultsApplyOnlyToAbsentKeys)
{
    StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nPRESENTER_SCALE=8080\nSHOW_PARTICIPANTS=false\nPAUSE_TEXT=\n"
                            "AUTO_CREATE_SESSION\\TIME=5\n");
    const ConfigurationManager store;

    EXPECT_EQ(store.getAppSettingInt(Keys::PRESENTER_SCALE, 100), 8080);
    EXPECT_EQ(store.getAppSettingInt(Keys::LOG_LEVEL, 3), 3);
    EXPECT_FALSE(store.getAppSettingBool(Keys::ITEM_SHOW_PARTICIPANTS, true));
    EXPECT_TRUE(store.getAppSettingBool(Keys::ITEM_SAVE_ACCOUNT_INFO, true));
    EXPECT_EQ(store.getPauseText(), "") << "a stored empty text is a value";
    EXPECT_EQ(store.getAutoCreateSessionTime(), 5);
    EXPECT_EQ(store.getAutoJoinSessionTime(), 0);
    EXPECT_EQ(store.getProfileStore().getDefaultProfileID(), 0);
    EXPECT_EQ(store.getAddressOfWebDb(), "http://127.0.0.1:8470/getServer.aspx");
    EXPECT_EQ(store.getAddressOfWebDb2(), "http://127.0.0.1:8470/getServer.aspx");
    for (const QString& address : {store.getUpdateServerAddress(), store.getWebSiteAddress(),
                                   store.getBrowserJoinAddress(), store.getDefaultSessionLoginAddress()})
        EXPECT_EQ(address, "http://127.0.0.1:8470");
}

TEST_F(ConfigurationManagerTest, PauseTextDefaultsToItsTranslationAndAutorunStaysOff)
{
    ConfigurationManager store;
    EXPECT_EQ(store.getPauseText(), "SESSION PAUSED");
    store.setAutorunMode(true);
    EXPECT_FALSE(store.getAutorunMode());
    EXPECT_EQ(StoreFiles::readConfig(), "[APPLICATION_SETTINGS]");
}

TEST_F(ConfigurationManagerTest, AValueEditedFromOutsideIsSeenAtTheNextRead)
{
    const ConfigurationManager store;
    EXPECT_EQ(store.getAppSettingString(Keys::ITEM_LANGUAGE, "en"), "en");

    StoreFiles::writeConfig("[General]\nAddressOfWebDb=http://directory.test/getServer.aspx\n"
                            "[APPLICATION_SETTINGS]\nLANGUAGE=pt_BR\n");
    EXPECT_EQ(store.getAppSettingString(Keys::ITEM_LANGUAGE, "en"), "pt_BR");
    EXPECT_EQ(store.getAddressOfWebDb(), "http://directory.test/getServer.aspx");

    StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nLANGUAGE=ja\n");
    EXPECT_EQ(store.getAppSettingString(Keys::ITEM_LANGUAGE, "en"), "ja");
}

TEST_F(ConfigurationManagerTest, ThreadsWritingAtOnceLoseNothing)
{
    ConfigurationManager store;
    constexpr int kThreads = 4;
    constexpr int kWrites = 25;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&store, t] {
            for (int i = 0; i < kWrites; ++i) {
                store.setAppSetting(QString("KEY_%1_%2").arg(t).arg(i), i, "STRESS");
                (void)store.getAddressOfWebDb();
            }
        });
    for (std::thread& writer : writers)
        writer.join();

    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(store.getAppSettingInt(QString("KEY_%1_%2").arg(t).arg(i), -1, "STRESS"), i) << t << ' ' << i;
}

TEST_F(ConfigurationManagerTest, EveryProxyKeyWriteCallsForANewConnectionSearch)
{
    ConfigurationManager store;
    QSignalSpy changed(&store, &ConfigurationManager::proxySettingsChanged);

    store.setAppSetting(Keys::ITEM_LANGUAGE, "de");
    store.setSaveAccountInfo(false);
    store.setAccountAuthInfo(AccountAuthInfo::fromPlainPassword("alice", "secret"));
    EXPECT_FALSE(store.isProxySettingsChanged());
    EXPECT_EQ(changed.count(), 0);

    const QString subgroups[] = {Keys::GROUP_LAST_CONFIG_SETTINGS, QString(), "ELSEWHERE"};
    int writes = 0;
    for (const auto key : Keys::PROXY_KEYS) {
        const QString& subgroup = subgroups[writes % std::size(subgroups)];
        switch (writes++ % 3) {
        case 0:
            store.setAppSetting(key, "8080", subgroup);
            break;
        case 1:
            store.setAppSetting(key, 8080, subgroup);
            break;
        default:
            store.setAppSetting(key, true, subgroup);
            break;
        }
        EXPECT_TRUE(store.isProxySettingsChanged()) << QString(key).toStdString();
        EXPECT_EQ(changed.count(), writes);
        store.onClearFlagIsProxySettingsChanged();
        EXPECT_FALSE(store.isProxySettingsChanged());
    }

    store.setProxyInfo(
        QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_OS_SETTINGS, "", 0, "", "", "", ""));
    EXPECT_TRUE(store.isProxySettingsChanged());
}

TEST_F(ConfigurationManagerTest, InitializeAnnouncesTheScreenNameAndTakesTheStoredRecordingsFolder)
{
    const QString chosen = QDir::homePath() + "/recordings";
    StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nSAVED_REC_LOCATION=" + chosen.toUtf8() +
                            "\n[ACCOUNT_INFORMATION]\ndisplay_name=Alice\n");
    ConfigurationManager store;
    QSignalSpy screenName(&store, &ConfigurationManager::screenNameChanged);
    QSignalSpy serviceDir(&store, &ConfigurationManager::setServiceDir);

    store.initialize();

    ASSERT_EQ(screenName.count(), 1);
    EXPECT_EQ(screenName.at(0).at(0), "Alice");
    ASSERT_EQ(serviceDir.count(), 1);
    EXPECT_EQ(serviceDir.at(0).at(0), StoreFiles::userFolder() + "/Service");
    EXPECT_EQ(store.getFolderSettings().getRecorderFolder(), chosen);
    EXPECT_FALSE(QFileInfo::exists(chosen)) << "its user creates it";
}

TEST_F(ConfigurationManagerTest, InitializeKeepsTheTreesRecordingsFolderWhenNoneIsStored)
{
    ConfigurationManager store;
    store.initialize();
    EXPECT_EQ(store.getFolderSettings().getRecorderFolder(), StoreFiles::documentsFolder() + "/Records");
}

TEST_F(ConfigurationManagerTest, CreateLogFileDirCreatesMissingParents)
{
    const QString folder = QDir::homePath() + "/a/b/c";
    EXPECT_TRUE(ConfigurationManager::createLogFileDir(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(ConfigurationManager::createLogFileDir(folder));

    QFile blocker(QDir::homePath() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(ConfigurationManager::createLogFileDir(blocker.fileName() + "/logs"));
}

TEST(ConfigurationKeys, KeepTheSpellingsThatStoredFilesUse)
{
    using Profiles = ConfigurationManager::ProfileManagerSettings;
    EXPECT_EQ(Profiles::SELECTED_PROFILE_ID, QLatin1StringView("selected_profile_Id"));
    EXPECT_EQ(Keys::ITEM_SHOW_SPALSH, QLatin1StringView("SHOW_SPALASH"));
    EXPECT_EQ(Keys::ITEM_PANELALWAYSONTOP, QLatin1StringView("PANEL_ALWAYS_ONTOP"));
    EXPECT_EQ(Keys::PFN_WELCOME_SCREEN, QLatin1StringView("WELCOME_SCREEN_IMAGE_FILE"));
    EXPECT_EQ(Keys::TTS_WELCOME_SCREEN, QLatin1StringView("WELCOME_SCREEN_TIME_TO_SHOW"));
    EXPECT_EQ(Keys::ITEM_TELCO_COUNTRY, QLatin1StringView("TELCO_DEFAULT_COUNTRY"));
    EXPECT_EQ(Keys::GROUP_AUTO_CREATE_SETTINGS, Keys::ITEM_AUTO_CREATE_SESSION);
}

} // namespace
