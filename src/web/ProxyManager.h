#pragma once

#include "net/ConfigurationsPool.h"
#include "settings/ProxyInfo.h"
#include "web/ProxyDetect.h"
#include "web/ProxyValidate.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QString>

#include <atomic>

class ConfigurationManager;
class IProxyCredentialsProvider;

/// The process-wide authority on how the program reaches its servers. It owns the remembered connection
/// configurations (`ConfigurationsPool`, "connections.ini"), the candidate detector and the validator, and answers
/// one question for every part that opens a connection: which configuration works now? It tries the one that worked
/// last, falls back to a direct connection, the other remembered ones, the user's own proxy settings and automatic
/// detection, proves each with a real exchange, and remembers the one that works as the pool's first entry.
///
/// Most operations take the record to fill (null makes them return false at once), the address the connection is
/// for (only recorded; the tests go to the web-service addresses or, with `channelCheck`, to the switching server),
/// and the validation's outcome code (`ProxyValidate::kWorked` ...), which callers set to -1 first. No operation
/// throws.
///
/// Threads: any thread may call every operation. Detections run on the calling thread and are serialised by one
/// recursive lock, so a detection may call another; on the GUI thread the lock is taken in 100 ms attempts with the
/// events processed in between, so that a worker's credential question can still be answered. The account, the
/// server and the addresses are plain values that their setters write before the detections that use them.
class ProxyManager : public QObject {
    Q_OBJECT

public:
    /// The stored proxy settings, as the controller's connection check reads them from the configuration store.
    struct StoredSettings {
        /// The user's own settings; may be null.
        QSharedPointer<ProxyInfo> proxy;
        /// The settings were written since a search last dealt with them.
        bool changed = false;
        bool sourceIsAuto = true;
    };

    /// The manager, created without parent on first use. Any thread; the controller calls it first, on the GUI
    /// thread.
    static QSharedPointer<ProxyManager> Instance();
    /// Drops the process's pointer; the manager goes with the last shared pointer.
    static void Delete();

    ProxyManager();
    ~ProxyManager() override;

    /// Stores the two web-service addresses, then loads the remembered configurations from `fileName` in `folder`.
    void initializeProxyConfigurationsPool(const QString& folder, const QString& fileName, const QString& webDbUrl,
                                           const QString& webDbUrl2);
    /// The account that signs the web tests (plain text; the name is sent in its hex-text form).
    void setSessionAccountInfo(const QString& user, const QString& password);
    /// The session server that channel checks and tunnel candidates go to.
    void setSessionSwitchingServer(const QString& host, int port, const QString& tunnelUrl);
    /// The check service's probe and answer words (five letters each).
    void setChannelCheckWords(const QString& probeWord, const QString& answerWord);
    /// Reads the check words and the credentials switch from the store; the defaults are the session server's. From
    /// then on the end of each search made with the user's settings lowers the store's proxy-settings-changed flag
    /// (a direct connection: the flag is atomic). Call on the GUI thread; the store must outlive the manager's use.
    void applySettings(ConfigurationManager& settings);
    /// Who asks the user for proxy credentials; null uses the signals `askProxyAuthenticationInfo` and
    /// `proxyAuthenticationFailed`. Not owned.
    void setCredentialsProvider(IProxyCredentialsProvider* provider);

    /// The central decision: the remembered configuration that still works, else a direct connection, the other
    /// remembered ones, the user's settings and automatic detection. True with `info` holding the configuration,
    /// which is then the pool's first entry.
    bool getLastWorkingConnectionConfiguration(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                               bool skipLastWorking, const QSharedPointer<ProxyInfo>& userSettings,
                                               int& error, bool channelCheck, bool proxySourceIsAuto);
    /// Copies the pool's first entry into `info` untested; true when it is a real configuration. False with a null
    /// record or an empty pool, `info` unchanged.
    bool getLastWorkingConnectionConfigurationWithoutChecks(const QSharedPointer<ProxyInfo>& info);
    /// Validates the configuration itself by the rules of its source; a manual HTTP or HTTPS proxy is also tried as
    /// the tunnel through it.
    bool detectProxyAvailability(QSharedPointer<ProxyInfo> info, const QString& url, int& error, bool channelCheck);
    /// Detects a working configuration for the record's source from the detector's candidates.
    bool detectAutoProxy(const QSharedPointer<ProxyInfo>& info, const QString& url, int& error, bool channelCheck);
    /// Re-detects with `newSettings` after the user changed the proxy settings; `info` is not written.
    bool getProxySettingsChanged(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                 const QSharedPointer<ProxyInfo>& newSettings, const QString& script, int& error,
                                 bool channelCheck);
    /// Tries the remembered configurations in pool order; saves nothing.
    bool getProxyAvailable(const QSharedPointer<ProxyInfo>& info, const QString& url, int& error, bool channelCheck);
    /// The same as `detectAutoProxy`.
    bool getProxyAutomatically(const QSharedPointer<ProxyInfo>& info, const QString& url, int& error,
                               bool channelCheck);

    /// The controller's connection check. While the previous check found a configuration and the stored settings
    /// are unchanged, the pool's first entry untested. Otherwise, under the detection lock: after the user changed
    /// the settings, clears the blacklists and runs `getProxySettingsChanged` with them, then `getProxyAvailable`
    /// over the remembered configurations, saving what works; else `getLastWorkingConnectionConfiguration`, with
    /// `skipLastWorking` when no configurations file exists. The outcome becomes the mark; a search made with
    /// changed settings lowers the store's flag (`clearFlagIsProxySettingsChanged`). On success the record holds the
    /// pool's first entry and the pool's walk stands behind it.
    bool checkConnectionConfiguration(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                      const StoredSettings& stored, int& error);
    bool checkConnectionConfiguration(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                      const ConfigurationManager& settings, int& error);
    /// Whether the last connection check found a configuration, which the next one then trusts.
    bool connectionWasWorking() const { return m_connectionWasWorking.load(); }
    /// Makes the next connection check search again: after a request could not connect, and when the user
    /// confirms the connection-failure dialog. Any thread.
    void clearConnectionWorkingMark();

    /// Remembers `info` as the configuration that worked last; emits `connectionConfigurationSaved` and returns true
    /// when the pool took it (not when it is null, unusable, or first already).
    bool saveConnectionConfiguration(const QSharedPointer<ProxyInfo>& info);
    /// Four dotted numbers up to 255, or text not starting with a digit (a host name).
    static bool isPlausibleIPv4(const QString& text);
    /// Gives each configuration without credentials those of the first remembered one for the same proxy.
    void pushCachedPasswords(QList<QSharedPointer<ProxyInfo>>& list);
    /// Gives the entered credentials to every remembered configuration of that proxy, and saves the file.
    void updateConnectionConfigurationCredentials(const ProxyInfo& info);
    bool configurationsPoolFileExists() const;

    /// The remembered configurations, with their one shared walking position. Any thread (the pool has its lock).
    ConfigurationsPool& configurationsPool() { return m_pool; }
    const ConfigurationsPool& configurationsPool() const { return m_pool; }
    /// Owned; run only under the detection lock. The controller connects to the validator's signals.
    ProxyValidate& validator() { return m_validate; }
    ProxyDetect& detector() { return m_detect; }

    QString webDbUrl() const;
    QString webDbUrl2() const;

public slots:
    /// Forgets every blacklisted configuration (the validator's lists). Any thread.
    void onClearProxyBlacklists();
    void onClearProxyBlacklists(bool all);

signals:
    /// A search has dealt with the user's stored proxy settings: the store lowers its changed flag.
    void clearFlagIsProxySettingsChanged();
    /// `info` became the pool's first entry. Emitted on the saving thread.
    void connectionConfigurationSaved(QSharedPointer<ProxyInfo> info);
    /// The validator's credential question, passed on; see `ProxyValidate::askProxyAuthenticationInfo`. Join it with
    /// a direct connection: the receiver fills the buffers before returning.
    void askProxyAuthenticationInfo(QString host, quint16 port, ProxyInfo::ProxyType type, char* user, int userSize,
                                    char* password, int passwordSize, char* domain, int domainSize);
    /// The validator's notice that a proxy refused the credentials, passed on.
    void proxyAuthenticationFailed();
    /// A connection check starts (true) or ends (false) a search that may take many seconds. Emitted on the
    /// checking thread.
    void detectingConnection(bool on);

private:
    class DetectionLock;

    /// Copies the addresses, the server and the account into the validator; the test request.
    QSharedPointer<SessionRequest> prepareValidation();
    /// The record and, for a manual HTTP or HTTPS proxy, the tunnel through it behind.
    static QList<QSharedPointer<ProxyInfo>> manualCandidates(const QSharedPointer<ProxyInfo>& info);
    /// Completes one record's credentials from the pool.
    void completeCredentials(ProxyInfo& info, const QList<QSharedPointer<ProxyInfo>>& pool) const;
    /// The search after the user changed the proxy settings; the detection lock is held.
    bool searchWithChangedSettings(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                   const StoredSettings& stored, int& error);
    /// Leaves the pool's walk behind its first entry when that is `info`, else at the start.
    void placeWalkBehind(const ProxyInfo& info);
    bool runTest(int number, const QSharedPointer<ProxyInfo>& info, const QString& url, int& error, bool channelCheck);

    /// Guards the account, the addresses and the server, which setters may write while another thread detects.
    mutable QMutex m_valuesMutex;
    QString m_accountUser;
    QString m_accountPassword;
    ConfigurationsPool m_pool;
    ProxyDetect m_detect;
    ProxyValidate m_validate;
    QString m_webDbUrl;
    QString m_webDbUrl2;
    QString m_switchingServerHost;
    int m_switchingServerPort = 0;
    QString m_switchingServerTunnelUrl;

    QRecursiveMutex m_detectionMutex;
    std::atomic<bool> m_connectionWasWorking = false;
};
