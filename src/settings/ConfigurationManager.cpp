#include "settings/ConfigurationManager.h"

#include "base/Log.h"
#include "settings/InternetTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using ApplicationSettings = ConfigurationKeys::ApplicationSettings;
using AccountSettings = ConfigurationKeys::AccountSettings;

constexpr QLatin1StringView kConfigFileName{"config.ini"};
constexpr QFile::Permissions kOwnerReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOthersRights =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Literal keys of the store itself: the server-directory addresses lie outside every group.
constexpr QLatin1StringView kAddressOfWebDb{"AddressOfWebDb"};
constexpr QLatin1StringView kAddressOfWebDb2{"AddressOfWebDb2"};
constexpr QLatin1StringView kSchedulerRemindEmail{"scheduler_remind_email"};
constexpr QLatin1StringView kWhiteboardFolder{"folder"};

/// A key's path in a group.
QString groupPath(QLatin1StringView group, const QString& key)
{
    return group + QLatin1Char('/') + key;
}

/// A key's path among the application settings: the group, the subgroup when there is one, the key.
QString appPath(const QString& key, const QString& subgroup)
{
    QString path = ApplicationSettings::GROUP_APP_SETTINGS + QLatin1Char('/');
    if (!subgroup.isEmpty())
        path += subgroup + QLatin1Char('/');
    return path + key;
}

QString proxyPath(const QString& key)
{
    return appPath(key, ApplicationSettings::GROUP_LAST_CONFIG_SETTINGS);
}

} // namespace

ConfigurationManager::ConfigurationManager(QObject* parent)
    : QObject(parent)
{
    m_folderSettings.initialize();
    constructFiles();
    InternetTools::setPassPhrases(
        getAppSettingString(ApplicationSettings::ITEM_CREDENTIALS_PASS_PHRASE_1, InternetTools::DEFAULT_PASS_PHRASE_1),
        getAppSettingString(ApplicationSettings::ITEM_CREDENTIALS_PASS_PHRASE_2, InternetTools::DEFAULT_PASS_PHRASE_2));
    connect(&m_profileStore, &ProfileStore::updateActionButtons, this, &ConfigurationManager::updateActionButtons);
}

ConfigurationManager::~ConfigurationManager() = default;

void ConfigurationManager::initialize()
{
    emit screenNameChanged(getAccountDisplayName());
    const QString treeFolder = m_folderSettings.getRecorderFolder();
    const QString stored = getAppSettingString(ApplicationSettings::ITEM_SAVEDRECLOCATION, treeFolder);
    if (stored != treeFolder)
        m_folderSettings.setRecorderFolder(stored);
    emit setServiceDir(m_folderSettings.getServiceDir());
}

void ConfigurationManager::constructFiles() const
{
    const QString path = getUserConfigPathFName();
    QFile file(path);
    if (file.exists()) {
        if ((file.permissions() & kOthersRights) && !file.setPermissions(kOwnerReadWrite))
            logError("ConfigurationManager::constructFiles: Cannot restrict %1 to its owner", path);
        return;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerReadWrite)) {
        logError("Unable to create user config file: %1 !", path);
        return;
    }
    const QByteArray header = '[' + QByteArray(ApplicationSettings::GROUP_APP_SETTINGS.latin1()) + ']';
    if (file.write(header) != header.size() || !file.flush())
        logError("Unable to write user config file: %1 !", path);
}

template <typename Access>
auto ConfigurationManager::withSettings(Access&& access) const
{
    const QMutexLocker lock(&m_mutex);
    QSettings settings(getUserConfigPathFName(), QSettings::IniFormat);
    // The settings object goes first, writing what `access` changed, then the lock.
    return std::forward<Access>(access)(settings);
}

QVariant ConfigurationManager::value(const QString& path, const QVariant& defaultValue) const
{
    return withSettings([&](const QSettings& settings) { return settings.value(path, defaultValue); });
}

void ConfigurationManager::setValue(const QString& path, const QVariant& value)
{
    withSettings([&](QSettings& settings) { settings.setValue(path, value); });
}

void ConfigurationManager::setAppSettingValue(const QString& key, const QVariant& value, const QString& subgroup)
{
    checkIsKeyProxySetting(key);
    setValue(appPath(key, subgroup), value);
}

QString ConfigurationManager::getAppSettingString(const QString& key, const QString& defaultValue,
                                                  const QString& subgroup) const
{
    return value(appPath(key, subgroup), defaultValue).toString();
}

int ConfigurationManager::getAppSettingInt(const QString& key, int defaultValue, const QString& subgroup) const
{
    return value(appPath(key, subgroup), defaultValue).toInt();
}

bool ConfigurationManager::getAppSettingBool(const QString& key, bool defaultValue, const QString& subgroup) const
{
    return value(appPath(key, subgroup), defaultValue).toBool();
}

bool ConfigurationManager::containsAppSetting(const QString& key, const QString& subgroup) const
{
    return withSettings([&](const QSettings& settings) { return settings.contains(appPath(key, subgroup)); });
}

void ConfigurationManager::setAppSetting(const QString& key, const QString& value, const QString& subgroup)
{
    setAppSettingValue(key, value, subgroup);
}

void ConfigurationManager::setAppSetting(const QString& key, const char* value, const QString& subgroup)
{
    setAppSettingValue(key, QString::fromUtf8(value), subgroup);
}

void ConfigurationManager::setAppSetting(const QString& key, bool value, const QString& subgroup)
{
    setAppSettingValue(key, value, subgroup);
}

void ConfigurationManager::setAppSetting(const QString& key, int value, const QString& subgroup)
{
    setAppSettingValue(key, value, subgroup);
}

bool ConfigurationManager::getBalloonSetting(const QString& key, bool defaultValue) const
{
    return value(groupPath(BalloonTooltips::GROUP_BALLOON_TOOLTIPS, key), defaultValue).toBool();
}

void ConfigurationManager::setBalloonSetting(const QString& key, bool value)
{
    setValue(groupPath(BalloonTooltips::GROUP_BALLOON_TOOLTIPS, key), value);
}

void ConfigurationManager::setShowHelpBalloons(bool on)
{
    setAppSetting(ApplicationSettings::ITEM_SHOWBALLOONHELP, on);
    if (!on)
        return;
    for (const QLatin1StringView key : BalloonTooltips::RESET_BY_HELP_BALLOONS)
        setBalloonSetting(key, true);
}

QString ConfigurationManager::getSchedulerRemindEmail() const
{
    return value(groupPath(SchedulerSettings::GROUP_SCHEDULER_SETTINGS, kSchedulerRemindEmail), QString()).toString();
}

void ConfigurationManager::setSchedulerRemindEmail(const QString& address)
{
    setValue(groupPath(SchedulerSettings::GROUP_SCHEDULER_SETTINGS, kSchedulerRemindEmail), address);
}

QString ConfigurationManager::getWhiteboardFolder() const
{
    return value(groupPath(WhiteboardSettings::GROUP_WHITEBOARD_SETTINGS, kWhiteboardFolder), QString()).toString();
}

void ConfigurationManager::setWhiteboardFolder(const QString& folder)
{
    setValue(groupPath(WhiteboardSettings::GROUP_WHITEBOARD_SETTINGS, kWhiteboardFolder), folder);
}

QString ConfigurationManager::getAddressOfWebDb() const
{
    return value(kAddressOfWebDb, QString(DEFAULT_WEB_DB_URL)).toString();
}

QString ConfigurationManager::getAddressOfWebDb2() const
{
    return value(kAddressOfWebDb2, QString(DEFAULT_WEB_DB_URL)).toString();
}

QString ConfigurationManager::getUpdateServerAddress() const
{
    return getAppSettingString(ApplicationSettings::ITEM_UPDATE_SERVER_URL, DEFAULT_SERVER_URL);
}

QString ConfigurationManager::getWebSiteAddress() const
{
    return getAppSettingString(ApplicationSettings::ITEM_WEB_SITE_URL, DEFAULT_SERVER_URL);
}

QString ConfigurationManager::getBrowserJoinAddress() const
{
    return getAppSettingString(ApplicationSettings::ITEM_BROWSER_JOIN_URL, DEFAULT_SERVER_URL);
}

QString ConfigurationManager::getDefaultSessionLoginAddress() const
{
    return getAppSettingString(ApplicationSettings::ITEM_DEFAULT_SESSION_LOGIN_URL, DEFAULT_SERVER_URL);
}

QString ConfigurationManager::getPauseText() const
{
    return getAppSettingString(ApplicationSettings::PAUSE_TEXT, tr("SESSION PAUSED"));
}

void ConfigurationManager::setPauseText(const QString& text)
{
    setAppSetting(ApplicationSettings::PAUSE_TEXT, text);
}

int ConfigurationManager::getAutoCreateSessionTime() const
{
    return getAppSettingInt(ApplicationSettings::ITEM_AUTO_TIME, 0, ApplicationSettings::GROUP_AUTO_CREATE_SETTINGS);
}

QString ConfigurationManager::getAutoCreateSessionKey() const
{
    return getAppSettingString(ApplicationSettings::ITEM_AUTO_KEY, {}, ApplicationSettings::GROUP_AUTO_CREATE_SETTINGS);
}

QString ConfigurationManager::getAutoCreateSessionPassword() const
{
    return getAppSettingString(ApplicationSettings::ITEM_AUTO_PASSWORD, {},
                               ApplicationSettings::GROUP_AUTO_CREATE_SETTINGS);
}

QString ConfigurationManager::autoCreateSessionScreenName() const
{
    return getAppSettingString(ApplicationSettings::ITEM_AUTO_SCREEN_NAME, {},
                               ApplicationSettings::GROUP_AUTO_CREATE_SETTINGS);
}

int ConfigurationManager::getAutoJoinSessionTime() const
{
    return getAppSettingInt(ApplicationSettings::ITEM_AUTO_TIME, 0, ApplicationSettings::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getAutoJoinSessionKey() const
{
    return getAppSettingString(ApplicationSettings::ITEM_AUTO_KEY, {}, ApplicationSettings::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getAutoJoinSessionPassword() const
{
    return getAppSettingString(ApplicationSettings::ITEM_AUTO_PASSWORD, {},
                               ApplicationSettings::GROUP_AUTO_JOIN_SETTINGS);
}

QString ConfigurationManager::getAutoJoinSessionScreenName() const
{
    return getAppSettingString(ApplicationSettings::ITEM_AUTO_SCREEN_NAME, {},
                               ApplicationSettings::GROUP_AUTO_JOIN_SETTINGS);
}

bool ConfigurationManager::createLogFileDir(const QString& path)
{
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

QString ConfigurationManager::getUserConfigPathFName() const
{
    return m_folderSettings.getUserConfigDir() + QDir::separator() + kConfigFileName;
}

QSharedPointer<ProxyInfo> ConfigurationManager::getProxyInfo() const
{
    struct Stored {
        bool hasType = false;
        bool hasSource = false;
        int type = ProxyInfo::PT_NONE;
        int source = ProxyInfo::PS_AUTODETECT;
        QString host;
        int port = 0;
        QString name;
        QString password;
        QString domain;
        QString script;
    };
    const Stored stored = withSettings([](const QSettings& settings) {
        const auto text = [&](QLatin1StringView key) { return settings.value(proxyPath(key), QString()).toString(); };
        Stored read;
        read.hasType = settings.contains(proxyPath(ApplicationSettings::ITEM_WEB_PROXY_TYPE));
        read.hasSource = settings.contains(proxyPath(ApplicationSettings::ITEM_WEB_PROXY_SOURCE));
        read.type = settings.value(proxyPath(ApplicationSettings::ITEM_WEB_PROXY_TYPE), read.type).toInt();
        read.source = settings.value(proxyPath(ApplicationSettings::ITEM_WEB_PROXY_SOURCE), read.source).toInt();
        read.host = text(ApplicationSettings::ITEM_WEB_PROXY_HOST);
        read.port = settings.value(proxyPath(ApplicationSettings::ITEM_WEB_PROXY_PORT), 0).toInt();
        read.name = text(ApplicationSettings::ITEM_WEB_PROXY_USERNAME);
        read.password = text(ApplicationSettings::ITEM_WEB_PROXY_PASSWORD);
        read.domain = text(ApplicationSettings::ITEM_WEB_PROXY_DOMAIN);
        read.script = text(ApplicationSettings::ITEM_WEB_PROXY_SCRIPT);
        return read;
    });

    int source = stored.source;
    if (stored.hasType && !stored.hasSource) {
        const bool isProxyType = stored.type >= ProxyInfo::PT_HTTPS && stored.type <= ProxyInfo::PT_HTTP_WEB;
        source = isProxyType ? ProxyInfo::PS_MANUAL : ProxyInfo::PS_AUTODETECT;
    }

    auto record = QSharedPointer<ProxyInfo>::create();
    const auto kind = static_cast<ProxyInfo::ProxySource>(source);
    if (source == ProxyInfo::PS_SCRIPT) {
        record->set(ProxyInfo::PT_NONE, kind, {}, 0, {}, {}, {}, stored.script);
    } else if (source == ProxyInfo::PS_MANUAL) {
        record->set(static_cast<ProxyInfo::ProxyType>(stored.type), kind, stored.host,
                    static_cast<quint16>(stored.port), InternetTools::decodePassword(stored.name),
                    InternetTools::decodePassword(stored.password), InternetTools::decodePassword(stored.domain), {});
    } else {
        record->set(ProxyInfo::PT_NONE, kind, {}, 0, {}, {}, {}, {});
    }
    return record;
}

void ConfigurationManager::setProxyInfo(const QSharedPointer<ProxyInfo>& record)
{
    if (!record)
        return;
    std::vector<std::pair<QLatin1StringView, QVariant>> writes;
    switch (record->source()) {
    case ProxyInfo::PS_SCRIPT:
        writes = {{ApplicationSettings::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_SCRIPT)},
                  {ApplicationSettings::ITEM_WEB_PROXY_SCRIPT, record->script()}};
        break;
    case ProxyInfo::PS_MANUAL: {
        const bool save = getSaveAccountInfo();
        const auto credential = [save](const QString& text) {
            return save ? InternetTools::encodePassword(text) : QString();
        };
        writes = {{ApplicationSettings::ITEM_WEB_PROXY_TYPE, int(record->type())},
                  {ApplicationSettings::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_MANUAL)},
                  {ApplicationSettings::ITEM_WEB_PROXY_HOST, record->host()},
                  {ApplicationSettings::ITEM_WEB_PROXY_PORT, int(record->port())},
                  {ApplicationSettings::ITEM_WEB_PROXY_USERNAME, credential(record->name())},
                  {ApplicationSettings::ITEM_WEB_PROXY_PASSWORD, credential(record->password())},
                  {ApplicationSettings::ITEM_WEB_PROXY_DOMAIN, credential(record->domain())}};
        break;
    }
    default:
        writes = {{ApplicationSettings::ITEM_WEB_PROXY_SOURCE, int(record->source())}};
        break;
    }
    for (const auto& [key, value] : writes)
        checkIsKeyProxySetting(key);
    withSettings([&](QSettings& settings) {
        for (const auto& [key, value] : writes)
            settings.setValue(proxyPath(key), value);
    });
}

bool ConfigurationManager::isProxySourceIsAuto() const
{
    const ProxyInfo::ProxySource source = getProxyInfo()->source();
    return source != ProxyInfo::PS_MANUAL && source != ProxyInfo::PS_SCRIPT;
}

void ConfigurationManager::checkIsKeyProxySetting(const QString& key)
{
    const auto& proxyKeys = ApplicationSettings::PROXY_KEYS;
    if (std::find(proxyKeys.begin(), proxyKeys.end(), key) == proxyKeys.end())
        return;
    m_proxySettingsChanged = true;
    emit proxySettingsChanged();
}

void ConfigurationManager::onClearFlagIsProxySettingsChanged()
{
    m_proxySettingsChanged = false;
}

AccountAuthInfo ConfigurationManager::getAccountAuthInfo() const
{
    constexpr int kLegacyPasswordLength = 32;
    const auto [login, password] = withSettings([](const QSettings& settings) {
        const auto text = [&](QLatin1StringView key) {
            return settings.value(groupPath(AccountSettings::GROUP_ACCOUNT_INFORMATION, key), QString()).toString();
        };
        return std::pair(text(AccountSettings::USERNAME), text(AccountSettings::PASSWORD));
    });
    if (password.length() == kLegacyPasswordLength)
        return AccountAuthInfo::fromMd5Password(login, password);
    if (login.isEmpty() || password.isEmpty())
        return {};
    return {login, password};
}

void ConfigurationManager::setAccountAuthInfo(const AccountAuthInfo& info)
{
    if (!getSaveAccountInfo())
        return;
    withSettings([&](QSettings& settings) {
        settings.setValue(groupPath(AccountSettings::GROUP_ACCOUNT_INFORMATION, AccountSettings::USERNAME),
                          info.login());
        settings.setValue(groupPath(AccountSettings::GROUP_ACCOUNT_INFORMATION, AccountSettings::PASSWORD),
                          info.password());
    });
}

QString ConfigurationManager::getAccountDisplayName() const
{
    return value(groupPath(AccountSettings::GROUP_ACCOUNT_INFORMATION, AccountSettings::DISPLAY_NAME), QString())
        .toString()
        .left(kMaxDisplayNameLength);
}

void ConfigurationManager::setAccountDisplayName(const QString& name)
{
    if (!getSaveAccountInfo())
        return;
    setValue(groupPath(AccountSettings::GROUP_ACCOUNT_INFORMATION, AccountSettings::DISPLAY_NAME), name);
    emit screenNameChanged(name);
}

bool ConfigurationManager::getSaveAccountInfo() const
{
    return getAppSettingBool(ApplicationSettings::ITEM_SAVE_ACCOUNT_INFO, true);
}

bool ConfigurationManager::getShowParticipants() const
{
    return getAppSettingBool(ApplicationSettings::ITEM_SHOW_PARTICIPANTS, true);
}

QString ConfigurationManager::getTcpHttpUrl() const
{
    return getAppSettingString(ApplicationSettings::ITEM_TCP_HTTP_URL, QString());
}

void ConfigurationManager::setSaveAccountInfo(bool save)
{
    setAppSetting(ApplicationSettings::ITEM_SAVE_ACCOUNT_INFO, save);
}

AccountAuthInfo ConfigurationManager::getSharedAccountAuthInfo() const
{
    return AccountAuthInfo::fromPlainPassword(
        getAppSettingString(ApplicationSettings::ITEM_SHARED_ACCOUNT_LOGIN, DEFAULT_SHARED_ACCOUNT_LOGIN),
        getAppSettingString(ApplicationSettings::ITEM_SHARED_ACCOUNT_PASSWORD, DEFAULT_SHARED_ACCOUNT_PASSWORD));
}

int ConfigurationManager::readSelectedProfileId() const
{
    return value(groupPath(ProfileManagerSettings::GROUP_PROFILES, ProfileManagerSettings::SELECTED_PROFILE_ID), 0)
        .toInt();
}

void ConfigurationManager::writeSelectedProfileId(int id)
{
    setValue(groupPath(ProfileManagerSettings::GROUP_PROFILES, ProfileManagerSettings::SELECTED_PROFILE_ID), id);
}

int ConfigurationManager::readDefaultProfileId() const
{
    return value(groupPath(ProfileManagerSettings::GROUP_PROFILES, ProfileManagerSettings::DEFAULT_PROFILE_ID), 0)
        .toInt();
}

void ConfigurationManager::writeDefaultProfileId(int id)
{
    setValue(groupPath(ProfileManagerSettings::GROUP_PROFILES, ProfileManagerSettings::DEFAULT_PROFILE_ID), id);
}
