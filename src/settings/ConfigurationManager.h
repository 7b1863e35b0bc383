#pragma once

#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationKeys.h"
#include "settings/FolderSettings.h"
#include "settings/IProfileSelection.h"
#include "settings/ProfileStore.h"
#include "settings/ProxyInfo.h"

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <atomic>

/// The program's one local configuration store: every setting lives in "config.ini" in the user folder, an INI file
/// addressed by group, optional subgroup and key (the names are the holders below).
///
/// The store keeps no copy of the file. Each access opens it afresh under one lock, so a value written is in the
/// file when its setter returns, and a value changed by another thread or process is seen at the next read. (Qt's
/// reader takes a file whose size and modification time are unchanged as unchanged: an outside edit that keeps the
/// size and lands within the file system's time tick of the last write, a few milliseconds, goes unseen.) A missing
/// or unreadable file reads as the callers' defaults; a write that cannot reach it is lost, unreported.
///
/// Any thread may call the accessors. The store is built on the GUI thread, by the session controller, before
/// anything reads a setting: building it creates the folder tree and, on a first start, config.ini (owner only, in a
/// folder only its owner may enter, since the file holds the account token and session passwords).
///
/// The store tells its owner about changes through its signals, so it needs none of the layers above it.
class ConfigurationManager : public QObject, private IProfileSelection {
    Q_OBJECT

public:
    using ApplicationSettings = ConfigurationKeys::ApplicationSettings;
    using AccountSettings = ConfigurationKeys::AccountSettings;
    using ProfileManagerSettings = ConfigurationKeys::ProfileManagerSettings;
    using SchedulerSettings = ConfigurationKeys::SchedulerSettings;
    using WhiteboardSettings = ConfigurationKeys::WhiteboardSettings;
    using BalloonTooltips = ConfigurationKeys::BalloonTooltips;
    using SessionsSettings = ConfigurationKeys::SessionsSettings;

    /// The server of every address that an administrator has not set.
    static constexpr QLatin1StringView DEFAULT_SERVER_URL{"http://127.0.0.1:8470"};
    static constexpr QLatin1StringView DEFAULT_WEB_DB_URL{"http://127.0.0.1:8470/getServer.aspx"};
    static constexpr QLatin1StringView DEFAULT_SHARED_ACCOUNT_LOGIN{"Tn4wkZoLd7fGyRc1pHm9s"};
    static constexpr QLatin1StringView DEFAULT_SHARED_ACCOUNT_PASSWORD{"WulT2q9fok"};
    /// The longest display name that `getAccountDisplayName` gives back.
    static constexpr int kMaxDisplayNameLength = 25;

    /// Builds the folder tree, creates config.ini when it is missing, and sets the credential cipher's pass phrases
    /// from the settings.
    explicit ConfigurationManager(QObject* parent = nullptr);
    ~ConfigurationManager() override;

    /// Second stage, once, on the GUI thread: announces the stored screen name (`screenNameChanged`), takes a stored
    /// recordings folder into the folder tree, and announces the service folder (`setServiceDir`).
    void initialize();

    // Application settings: group "APPLICATION_SETTINGS", in `subgroup` when it is not empty. A getter gives
    // `defaultValue` only when the key is absent; a present value is converted as QVariant converts it.

    QString getAppSettingString(const QString& key, const QString& defaultValue, const QString& subgroup = {}) const;
    int getAppSettingInt(const QString& key, int defaultValue, const QString& subgroup = {}) const;
    bool getAppSettingBool(const QString& key, bool defaultValue, const QString& subgroup = {}) const;
    bool containsAppSetting(const QString& key, const QString& subgroup = {}) const;
    void setAppSetting(const QString& key, const QString& value, const QString& subgroup = {});
    /// UTF-8 text. Without this overload a literal would be stored as the bool `true`.
    void setAppSetting(const QString& key, const char* value, const QString& subgroup = {});
    void setAppSetting(const QString& key, bool value, const QString& subgroup = {});
    void setAppSetting(const QString& key, int value, const QString& subgroup = {});

    // Other groups.

    bool getBalloonSetting(const QString& key, bool defaultValue) const;
    void setBalloonSetting(const QString& key, bool value);
    /// The "show help balloons" switch. Turning it on shows again every balloon the user dismissed.
    void setShowHelpBalloons(bool on);
    QString getSchedulerRemindEmail() const;
    void setSchedulerRemindEmail(const QString& address);
    /// The folder last used to save a whiteboard picture.
    QString getWhiteboardFolder() const;
    void setWhiteboardFolder(const QString& folder);
    /// The primary and the backup address of the session directory; read only.
    QString getAddressOfWebDb() const;
    QString getAddressOfWebDb2() const;

    // Addresses of the servers and web pages; scheme, host and port, without a trailing "/".

    /// The server of the update manifest.
    QString getUpdateServerAddress() const;
    /// The product's web site, with the "/jump/" pages.
    QString getWebSiteAddress() const;
    /// The page through which invitees join in a browser.
    QString getBrowserJoinAddress() const;
    /// The session-login page of accounts that have none of their own.
    QString getDefaultSessionLoginAddress() const;

    // Named application settings.

    /// The banner shown to viewers while the session is paused; its translation when none is stored.
    QString getPauseText() const;
    void setPauseText(const QString& text);
    int getAutoCreateSessionTime() const;
    QString getAutoCreateSessionKey() const;
    QString getAutoCreateSessionPassword() const;
    QString autoCreateSessionScreenName() const;
    int getAutoJoinSessionTime() const;
    QString getAutoJoinSessionKey() const;
    QString getAutoJoinSessionPassword() const;
    QString getAutoJoinSessionScreenName() const;
    /// Starting with the user's login is not offered: always false.
    bool getAutorunMode() const { return false; }
    void setAutorunMode(bool) {}

    /// In memory only; the controller clears it when a session is created. GUI thread.
    void setHideAutostartRecFlag(bool hide) { m_hideAutostartRecFlag = hide; }
    bool getHideAutoStartRecFlag() const { return m_hideAutostartRecFlag; }

    /// Whether the folder exists or could be created with its missing parents.
    static bool createLogFileDir(const QString& path);
    QString getUserConfigPathFName() const;
    session::settings::FolderSettings& getFolderSettings() { return m_folderSettings; }
    const session::settings::FolderSettings& getFolderSettings() const { return m_folderSettings; }

    // Stored connection configuration: subgroup "LAST_CONFIG_SETTINGS", credentials enciphered.

    /// A new record from the file; never null. Source 1 (script) gives only the script, source 3 (by hand) the whole
    /// proxy; any other source only itself. A type stored without a source, as older files have it, reads as a
    /// proxy given by hand for the proxy types and as automatic detection otherwise.
    QSharedPointer<ProxyInfo> getProxyInfo() const;
    /// Stores what the record's source needs; null stores nothing. Credentials are stored only while the account
    /// switch "SAVE_ACCOUNT_INFO" is on, and empty otherwise.
    void setProxyInfo(const QSharedPointer<ProxyInfo>& record);
    /// True unless the stored source is a script or settings given by hand.
    bool isProxySourceIsAuto() const;
    /// Called before each write of an application setting: a write of a proxy key raises `isProxySettingsChanged`
    /// and emits `proxySettingsChanged`, on the writer's thread.
    void checkIsKeyProxySetting(const QString& key);
    /// Set by a write of a proxy key since the proxy manager last dealt with the settings. Any thread.
    bool isProxySettingsChanged() const { return m_proxySettingsChanged.load(); }

    // The account: group "ACCOUNT_INFORMATION", written only while "SAVE_ACCOUNT_INFO" is on.

    /// The stored login and token. A stored 32-character value, the MD5 form of older files, gives its token (the
    /// file keeps the old form). The invalid record when login or password is missing.
    AccountAuthInfo getAccountAuthInfo() const;
    void setAccountAuthInfo(const AccountAuthInfo& info);
    /// At most `kMaxDisplayNameLength` characters of the stored name.
    QString getAccountDisplayName() const;
    /// Stores the whole name and emits `screenNameChanged` with it.
    void setAccountDisplayName(const QString& name);
    /// Whether account and proxy credentials are remembered; true when never set.
    bool getSaveAccountInfo() const;
    /// Whether the participants of a session started here see each other; true unless set otherwise.
    bool getShowParticipants() const;
    /// The HTTP tunnel address that sessions use while their directory names none; empty when not set.
    QString getTcpHttpUrl() const;
    /// Switching it off keeps what is already stored.
    void setSaveAccountInfo(bool save);
    /// The built-in account that signs web requests for users without an account of their own.
    AccountAuthInfo getSharedAccountAuthInfo() const;

    // Session profiles: group "profiles". The account's profile list, the selected and the default profile and the
    // account data that arrives with the profiles have a class of their own, which the store owns and which keeps
    // the two ids of this group in the file through the store's IProfileSelection.

    /// The account's profiles, the selection and the account data; its threads are its own (see ProfileStore).
    ProfileStore& getProfileStore() { return m_profileStore; }
    const ProfileStore& getProfileStore() const { return m_profileStore; }

signals:
    /// The stored screen name became the user's current one. Emitted by `initialize` and `setAccountDisplayName`.
    void screenNameChanged(const QString& name);
    /// A proxy key was written: the connection that worked last may not be reused, the next one is searched
    /// afresh. Emitted on the writer's thread, before the value is in the file.
    void proxySettingsChanged();
    /// The folder of the service files, once, from `initialize`.
    void setServiceDir(const QString& folder);
    /// The action buttons should follow a reply to a profile-list load, successful or not: the profile store's own
    /// signal, passed on.
    void updateActionButtons();

public slots:
    /// The proxy manager has dealt with the changed proxy settings.
    void onClearFlagIsProxySettingsChanged();

private:
    // The ids as the file holds them, for the profile store alone: callers ask it, which maps a selected id of 0 to
    // the standard profile's.
    int readSelectedProfileId() const override;
    void writeSelectedProfileId(int id) override;
    int readDefaultProfileId() const override;
    void writeDefaultProfileId(int id) override;

    /// Creates config.ini when it is missing, owner only, and keeps an existing one to its owner.
    void constructFiles() const;

    /// Runs `access` on config.ini, opened afresh, with the file lock held. No operation that locks may be called
    /// from `access`: the lock is not recursive.
    template <typename Access>
    auto withSettings(Access&& access) const;

    QVariant value(const QString& path, const QVariant& defaultValue) const;
    void setValue(const QString& path, const QVariant& value);
    void setAppSettingValue(const QString& key, const QVariant& value, const QString& subgroup);

    mutable QMutex m_mutex;
    session::settings::FolderSettings m_folderSettings{false};
    bool m_hideAutostartRecFlag = false;
    std::atomic<bool> m_proxySettingsChanged = false;
    /// Reaches config.ini through the four accessors of the group "profiles" only.
    ProfileStore m_profileStore{*this};
};
