#include "web/ProxyManager.h"

#include "base/Log.h"
#include "session/wire/ChannelCheck.h"
#include "session/wire/Text.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "web/SessionRequest.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>
#include <QThread>

namespace {

/// How long one attempt at the detection lock waits on the GUI thread before the events are processed again.
constexpr int kLockAttemptMs = 100;
constexpr int kMaxOctet = 255;
constexpr int kOctets = 4;

bool isGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

struct InstanceHolder {
    QMutex mutex;
    QSharedPointer<ProxyManager> instance;
};

InstanceHolder& instanceHolder()
{
    static InstanceHolder holder;
    return holder;
}

int number(ProxyInfo::ProxyType type)
{
    return static_cast<int>(type);
}

int number(ProxyInfo::ProxySource source)
{
    return static_cast<int>(source);
}

QSharedPointer<ProxyInfo> copyOf(const ProxyInfo& info)
{
    return QSharedPointer<ProxyInfo>::create(info);
}

} // namespace

/// Holds the detection lock for a scope. On the GUI thread it is taken in short attempts with the events processed
/// in between: a worker that holds it may be waiting for the GUI to answer a credential question.
class ProxyManager::DetectionLock {
public:
    explicit DetectionLock(QRecursiveMutex& mutex)
        : m_mutex(mutex)
    {
        if (isGuiThread()) {
            while (!m_mutex.tryLock(kLockAttemptMs))
                QCoreApplication::processEvents();
        } else {
            m_mutex.lock();
        }
    }
    DetectionLock(const DetectionLock&) = delete;
    DetectionLock& operator=(const DetectionLock&) = delete;
    ~DetectionLock() { m_mutex.unlock(); }

private:
    QRecursiveMutex& m_mutex;
};

// --- The instance ------------------------------------------------------------------------------------------------

QSharedPointer<ProxyManager> ProxyManager::Instance()
{
    InstanceHolder& holder = instanceHolder();
    const QMutexLocker locker(&holder.mutex);
    if (holder.instance.isNull())
        holder.instance = QSharedPointer<ProxyManager>::create();
    return holder.instance;
}

void ProxyManager::Delete()
{
    QSharedPointer<ProxyManager> last;
    {
        InstanceHolder& holder = instanceHolder();
        const QMutexLocker locker(&holder.mutex);
        last.swap(holder.instance);
    }
}

ProxyManager::ProxyManager()
{
    using Ask = void (ProxyValidate::*)(QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*, int);
    connect(&m_validate, static_cast<Ask>(&ProxyValidate::askProxyAuthenticationInfo), this,
            &ProxyManager::askProxyAuthenticationInfo, Qt::DirectConnection);
    connect(&m_validate, &ProxyValidate::proxyAuthenticationFailed, this, &ProxyManager::proxyAuthenticationFailed,
            Qt::DirectConnection);
}

ProxyManager::~ProxyManager() = default;

// --- Values ------------------------------------------------------------------------------------------------------

void ProxyManager::initializeProxyConfigurationsPool(const QString& folder, const QString& fileName,
                                                     const QString& webDbUrl, const QString& webDbUrl2)
{
    {
        const QMutexLocker locker(&m_valuesMutex);
        m_webDbUrl = webDbUrl;
        m_webDbUrl2 = webDbUrl2;
    }
    m_pool.initialize(folder, fileName);
}

void ProxyManager::setSessionAccountInfo(const QString& user, const QString& password)
{
    const QMutexLocker locker(&m_valuesMutex);
    m_accountUser = user;
    m_accountPassword = password;
}

void ProxyManager::setSessionSwitchingServer(const QString& host, int port, const QString& tunnelUrl)
{
    const QMutexLocker locker(&m_valuesMutex);
    m_switchingServerHost = host;
    m_switchingServerPort = port;
    m_switchingServerTunnelUrl = tunnelUrl;
}

void ProxyManager::setChannelCheckWords(const QString& probeWord, const QString& answerWord)
{
    const DetectionLock lock(m_detectionMutex);
    m_validate.setChannelCheckWords(probeWord, answerWord);
}

void ProxyManager::applySettings(ConfigurationManager& settings)
{
    // Until the flag is lowered, every request takes the slow path and searches again with the user's settings.
    connect(this, &ProxyManager::clearFlagIsProxySettingsChanged, &settings,
            &ConfigurationManager::onClearFlagIsProxySettingsChanged,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    using Keys = ConfigurationKeys::ApplicationSettings;
    setChannelCheckWords(settings.getAppSettingString(Keys::ITEM_CHANNEL_CHECK_PROBE,
                                                      QLatin1StringView(ChannelCheck::kDefaultProbeWord)),
                         settings.getAppSettingString(Keys::ITEM_CHANNEL_CHECK_ANSWER,
                                                      QLatin1StringView(ChannelCheck::kDefaultAnswerWord)));
    const bool storeCredentials = settings.getSaveAccountInfo();
    m_pool.setStoreCredentials(storeCredentials);
    // Credentials that an earlier run wrote leave the file now, not only when another configuration next works. A
    // missing file stays missing: its absence tells the connection check that nothing has worked yet.
    if (!storeCredentials && m_pool.configurationsPoolFileExists())
        m_pool.save();
}

void ProxyManager::setCredentialsProvider(IProxyCredentialsProvider* provider)
{
    const DetectionLock lock(m_detectionMutex);
    m_validate.setCredentialsProvider(provider);
}

QString ProxyManager::webDbUrl() const
{
    const QMutexLocker locker(&m_valuesMutex);
    return m_webDbUrl;
}

QString ProxyManager::webDbUrl2() const
{
    const QMutexLocker locker(&m_valuesMutex);
    return m_webDbUrl2;
}

QSharedPointer<SessionRequest> ProxyManager::prepareValidation()
{
    const QMutexLocker locker(&m_valuesMutex);
    m_validate.setWebDbUrls(m_webDbUrl, m_webDbUrl2);
    m_validate.setServer(m_switchingServerHost, m_switchingServerPort, m_switchingServerTunnelUrl);
    m_validate.setCredentials(tools::Text::encode(m_accountUser), m_accountPassword);
    return m_validate.getTestRequest();
}

// --- Credentials -------------------------------------------------------------------------------------------------

void ProxyManager::completeCredentials(ProxyInfo& info, const QList<QSharedPointer<ProxyInfo>>& pool) const
{
    if (info.hasCredentials() || info.host().isEmpty())
        return;
    for (const QSharedPointer<ProxyInfo>& entry : pool) {
        if (entry->hasEqualHostPort(info) && entry->hasBasiclySameType(info) && entry->hasCredentials()) {
            info.setName(entry->name());
            info.setPassword(entry->password());
            info.setDomain(entry->domain());
            return;
        }
    }
}

void ProxyManager::pushCachedPasswords(QList<QSharedPointer<ProxyInfo>>& list)
{
    const QList<QSharedPointer<ProxyInfo>> pool = m_pool.snapshot();
    for (const QSharedPointer<ProxyInfo>& info : list) {
        if (info)
            completeCredentials(*info, pool);
    }
}

void ProxyManager::updateConnectionConfigurationCredentials(const ProxyInfo& info)
{
    m_pool.updateConnectionConfigurationCredentials(info);
}

bool ProxyManager::configurationsPoolFileExists() const
{
    return m_pool.configurationsPoolFileExists();
}

bool ProxyManager::saveConnectionConfiguration(const QSharedPointer<ProxyInfo>& info)
{
    if (!m_pool.saveConnectionConfiguration(info))
        return false;
    emit connectionConfigurationSaved(info);
    return true;
}

void ProxyManager::onClearProxyBlacklists()
{
    m_validate.onClearProxyBlacklists();
}

void ProxyManager::onClearProxyBlacklists(bool all)
{
    m_validate.onClearProxyBlacklists(all);
}

// --- Detection ---------------------------------------------------------------------------------------------------

QList<QSharedPointer<ProxyInfo>> ProxyManager::manualCandidates(const QSharedPointer<ProxyInfo>& info)
{
    QList<QSharedPointer<ProxyInfo>> candidates{info};
    if (info->type() == ProxyInfo::PT_HTTPS || info->type() == ProxyInfo::PT_HTTP_WEB) {
        // The tunnel through the same proxy, for a proxy that lets only HTTP out.
        QSharedPointer<ProxyInfo> tunnel = copyOf(*info);
        tunnel->setType(ProxyInfo::PT_TCP_HTTP);
        candidates.append(tunnel);
    }
    return candidates;
}

bool ProxyManager::detectProxyAvailability(QSharedPointer<ProxyInfo> info, const QString& url, int& error,
                                           bool channelCheck)
{
    if (info.isNull()) {
        logError("ProxyManager::detectProxyAvailability: NULL ProxyInfo received!");
        return false;
    }
    const DetectionLock lock(m_detectionMutex);
    const QSharedPointer<SessionRequest> request = prepareValidation();
    const QList<QSharedPointer<ProxyInfo>> pool = m_pool.snapshot();
    completeCredentials(*info, pool);

    const auto hostPortType = [&](const QString& format) {
        return format.arg(info->host()).arg(info->port()).arg(number(info->type()));
    };
    switch (info->source()) {
    case ProxyInfo::PS_SCRIPT: {
        if (info->script().isEmpty()) {
            logWarning("ProxyManager::detectProxyAvailability: Failed to retreive from network proxy information the "
                       "PAC URL file: %1",
                       info->script());
            return false;
        }
        m_detect.emptyConfigurations();
        m_detect.setTargetUrl(url.isEmpty() ? webDbUrl() : url);
        m_detect.fillProxyPacFile(info->script(), ProxyInfo::PS_SCRIPT);
        QList<QSharedPointer<ProxyInfo>> candidates;
        for (const QSharedPointer<ProxyInfo>& detected : m_detect.configurations()) {
            QSharedPointer<ProxyInfo> candidate = copyOf(*detected);
            candidate->setScript(info->script());
            completeCredentials(*candidate, pool);
            candidates.append(candidate);
        }
        if (m_validate.validateConnection(candidates, info, request, error, channelCheck))
            return true;
        logCritical(QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate from script: %1 the "
                                   "detected proxy: %2:%3, type: %4")
                        .arg(info->script(), info->host())
                        .arg(info->port())
                        .arg(number(info->type())));
        return false;
    }
    case ProxyInfo::PS_OS_SETTINGS:
        if (m_validate.validateConnection({info}, info, request, error, channelCheck))
            return true;
        logCritical(hostPortType(QStringLiteral(
            "ProxyManager::detectProxyAvailability: Failed to validate from OS settings the detected proxy: %1:%2, "
            "type: %3")));
        return false;
    case ProxyInfo::PS_MANUAL: {
        const QString script = info->script();
        if (m_validate.validateConnection(manualCandidates(info), info, request, error, channelCheck))
            return true;
        logCritical(QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate from manual: %1 the "
                                   "detected proxy: %2:%3, type: %4")
                        .arg(script, info->host())
                        .arg(info->port())
                        .arg(number(info->type())));
        return false;
    }
    case ProxyInfo::PS_AUTODETECT:
        break;
    default:
        logError("ProxyManager::detectProxyAvailability: Unknown proxy source: %1", number(info->source()));
        break;
    }
    if (m_validate.validateConnection({info}, info, request, error, channelCheck))
        return true;
    logCritical(hostPortType(QStringLiteral("ProxyManager::detectProxyAvailability: Failed to validate from OS "
                                            "autodetect the detected proxy: %1:%2, type: %3")));
    return false;
}

bool ProxyManager::detectAutoProxy(const QSharedPointer<ProxyInfo>& info, const QString& url, int& error,
                                   bool channelCheck)
{
    if (info.isNull()) {
        logError("ProxyManager::testAutoProxy: NULL ProxyInfo received!");
        return false;
    }
    const DetectionLock lock(m_detectionMutex);
    m_detect.emptyConfigurations();
    m_detect.setTargetUrl(url.isEmpty() ? webDbUrl() : url);
    const QSharedPointer<SessionRequest> request = prepareValidation();

    auto result = QSharedPointer<ProxyInfo>::create();
    result->setName(info->name());
    result->setPassword(info->password());
    result->setDomain(info->domain());
    result->setRequiresDomain(info->requiresDomain());

    QList<QSharedPointer<ProxyInfo>> candidates;
    const ProxyInfo::ProxySource source = info->source();
    switch (source) {
    case ProxyInfo::PS_SCRIPT:
        if (info->script().isEmpty())
            return false;
        m_detect.fillProxyPacFile(info->script(), ProxyInfo::PS_SCRIPT);
        if (m_detect.isEmpty()) {
            logWarning("ProxyManager::testAutoProxy: Failed to retreive from network proxy information the PAC URL "
                       "file: %1",
                       info->script());
            return false;
        }
        candidates = m_detect.configurations();
        break;
    case ProxyInfo::PS_OS_SETTINGS:
        m_detect.fillOSManualSettings();
        if (m_detect.isEmpty()) {
            logWarning("ProxyManager::testAutoProxy: Failed to retreive from network proxy information the OS");
            return false;
        }
        candidates = m_detect.configurations();
        break;
    case ProxyInfo::PS_MANUAL:
        candidates = manualCandidates(copyOf(*info));
        break;
    default:
        if (source != ProxyInfo::PS_AUTODETECT)
            logError("ProxyManager::testAutoProxy: Unknown proxy source: %1", number(source));
        m_detect.fillConfigurations();
        if (m_detect.isEmpty()) {
            logWarning("ProxyManager::testAutoProxy: Failed to retreive from network proxy information automatically");
            return false;
        }
        candidates = m_detect.configurations();
        break;
    }

    // The detector keeps its own records: the validation works on copies.
    for (QSharedPointer<ProxyInfo>& candidate : candidates)
        candidate = copyOf(*candidate);
    pushCachedPasswords(candidates);
    if (m_validate.validateConnection(candidates, result, request, error, channelCheck)) {
        const bool known =
            source == ProxyInfo::PS_SCRIPT || source == ProxyInfo::PS_OS_SETTINGS || source == ProxyInfo::PS_MANUAL;
        info->set(result->type(), known ? source : result->source(), result->host(), result->port(), result->name(),
                  result->password(), result->domain(), info->script());
        return true;
    }

    const QString hostPortType =
        QStringLiteral("%1:%2, type: %3").arg(result->host()).arg(result->port()).arg(number(result->type()));
    switch (source) {
    case ProxyInfo::PS_SCRIPT:
        logCritical(QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from script: %1 the detected "
                                   "proxy: %2")
                        .arg(info->script(), hostPortType));
        break;
    case ProxyInfo::PS_OS_SETTINGS:
        logCritical(QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from OS settings the detected "
                                   "proxy: %1")
                        .arg(hostPortType));
        break;
    case ProxyInfo::PS_MANUAL:
        logCritical(
            QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from manual: %1 the detected proxy: %2")
                .arg(info->script(), hostPortType));
        break;
    default:
        logCritical(QStringLiteral("ProxyManager::detectAutoProxy: Failed to validate from OS autodetect the "
                                   "detected proxy: %1")
                        .arg(hostPortType));
        break;
    }
    return false;
}

bool ProxyManager::getProxyAutomatically(const QSharedPointer<ProxyInfo>& info, const QString& url, int& error,
                                         bool channelCheck)
{
    return detectAutoProxy(info, url, error, channelCheck);
}

bool ProxyManager::getProxyAvailable(const QSharedPointer<ProxyInfo>& info, const QString& url, int& error,
                                     bool channelCheck)
{
    logDebug("ProxyManager::getProxyAvailable");
    if (info.isNull())
        return false;
    const DetectionLock lock(m_detectionMutex);
    // A snapshot: other threads may move the pool's walking position meanwhile.
    for (const QSharedPointer<ProxyInfo>& entry : m_pool.snapshot()) {
        info->copyInfo(*entry);
        if (detectProxyAvailability(info, url, error, channelCheck))
            return true;
        logDebug("ProxyManager::getProxyAvailable: Unable to detect the proxy settings for %1", entry->host());
    }
    return false;
}

bool ProxyManager::getProxySettingsChanged(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                           const QSharedPointer<ProxyInfo>& newSettings, const QString& script,
                                           int& error, bool channelCheck)
{
    if (info.isNull() || newSettings.isNull())
        return false;
    const DetectionLock lock(m_detectionMutex);
    if (newSettings->source() == ProxyInfo::PS_AUTODETECT && newSettings->host().isEmpty() && newSettings->port() == 0)
        newSettings->setType(ProxyInfo::PT_DIRECT);

    bool found = false;
    if (detectProxyAvailability(newSettings, url, error, channelCheck)) {
        if (newSettings->source() == ProxyInfo::PS_SCRIPT)
            newSettings->setScript(script);
        logDebug("ProxyManager::getProxySettingsChanged: Detected settings proxy %1 !", newSettings->host());
        saveConnectionConfiguration(newSettings);
        found = true;
    } else if (newSettings->source() == ProxyInfo::PS_AUTODETECT) {
        if (detectAutoProxy(newSettings, url, error, channelCheck)) {
            saveConnectionConfiguration(newSettings);
            found = true;
        } else {
            logCritical("ProxyManager::getProxySettingsChanged: Unable to detect the proxy settings");
        }
    }
    emit clearFlagIsProxySettingsChanged();
    return found;
}

bool ProxyManager::runTest(int number, const QSharedPointer<ProxyInfo>& info, const QString& url, int& error,
                           bool channelCheck)
{
    logDebug("ProxyManager::getLastWorkingConnectionConfiguration %1: host=%2; port=%3;", number, info->host(),
             info->port());
    const bool works = detectProxyAvailability(info, url, error, channelCheck);
    logDebug(QStringLiteral("ProxyManager::getLastWorkingConnectionConfiguration %1: host=%2; port=%3; "
                            "proxyStillAvailable=%4")
                 .arg(number)
                 .arg(info->host())
                 .arg(info->port())
                 .arg(works ? 1 : 0));
    return works;
}

bool ProxyManager::getLastWorkingConnectionConfiguration(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                                         bool skipLastWorking,
                                                         const QSharedPointer<ProxyInfo>& userSettings, int& error,
                                                         bool channelCheck, bool proxySourceIsAuto)
{
    logDebug("ProxyManager::getLastWorkingConnectionConfiguration: %1", "Enabled");
    if (info.isNull())
        return false;
    const DetectionLock lock(m_detectionMutex);

    bool sourceIsAuto = proxySourceIsAuto;
    // The remembered entry taken last, whose script a working configuration keeps.
    QSharedPointer<ProxyInfo> taken = m_pool.first();
    if (taken) {
        if (userSettings.isNull()) {
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 2");
            sourceIsAuto = taken->source() == ProxyInfo::PS_AUTODETECT || taken->source() == ProxyInfo::PS_OS_SETTINGS;
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 2: proxySourceIsAuto=%1; isLWCCrelevant=%2;",
                     sourceIsAuto ? 1 : 0, 1);
            info->copyInfo(*taken);
        } else {
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 1");
            // Two empty scripts say nothing: a proxy given by hand matches by its host and port only.
            const bool sameScript = !taken->script().isEmpty() && taken->script() == userSettings->script();
            const bool relevant = proxySourceIsAuto || (taken->source() == userSettings->source() &&
                                                        (taken->hasEqualHostPort(*userSettings) || sameScript));
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 1: proxySourceIsAuto=%1; isLWCCrelevant=%2;",
                     proxySourceIsAuto ? 1 : 0, relevant ? 1 : 0);
            if (relevant)
                info->copyInfo(*taken);
            else
                info->setIsNull(true);
        }
    }

    bool works = false;
    if (!info->isNull() && !skipLastWorking)
        works = runTest(3, info, url, error, channelCheck);
    if (!works && sourceIsAuto) {
        info->set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
        works = runTest(4, info, url, error, channelCheck);
    }
    // The pool answers each next entry under its lock, null at the end, however other walkers move it.
    while (!works && !skipLastWorking && sourceIsAuto) {
        QSharedPointer<ProxyInfo> entry = m_pool.next();
        if (entry.isNull())
            break;
        taken = entry;
        info->copyInfo(*entry);
        works = runTest(5, info, url, error, channelCheck);
    }
    if (works) {
        logDebug("ProxyManager::getLastWorkingConnectionConfiguration end...");
        if (taken && !taken->script().isEmpty())
            info->setScript(taken->script());
        saveConnectionConfiguration(info);
        logDebug("ProxyManager::getLastWorkingConnectionConfiguration end: host=%1; port=%2; proxyStillAvailable=%3",
                 info->host(), info->port(), 1);
        return true;
    }

    bool result = false;
    if (!skipLastWorking && !info->isNull()) {
        info->setSource(ProxyInfo::PS_AUTODETECT);
    } else if (userSettings && isPlausibleIPv4(userSettings->host())) {
        logDebug("ProxyManager::getLastWorkingConnectionConfiguration 6");
        info->copyInfo(*userSettings);
        if (runTest(6, info, url, error, channelCheck)) {
            saveConnectionConfiguration(info);
            result = true;
        }
        emit clearFlagIsProxySettingsChanged();
    }
    if (!result && sourceIsAuto) {
        if (detectAutoProxy(info, url, error, channelCheck)) {
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 7: host=%1; port=%2;", info->host(),
                     info->port());
            saveConnectionConfiguration(info);
            logDebug("ProxyManager::getLastWorkingConnectionConfiguration 7: host=%1; port=%2; proxyStillAvailable=%3",
                     info->host(), info->port(), 1);
            result = true;
        } else {
            logCritical("Orv::getLastWorkingConnectionConfiguration: Unable to detect the proxy settings");
        }
        emit clearFlagIsProxySettingsChanged();
    }
    return result;
}

bool ProxyManager::getLastWorkingConnectionConfigurationWithoutChecks(const QSharedPointer<ProxyInfo>& info)
{
    if (info.isNull())
        return false;
    // Through `first`, which leaves the walk behind the entry handed out: a request that fails with it goes on with
    // the second remembered configuration instead of trying the first once more.
    const QSharedPointer<ProxyInfo> entry = m_pool.first();
    if (entry.isNull())
        return false;
    info->copyInfo(*entry);
    return !info->isNull();
}

bool ProxyManager::searchWithChangedSettings(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                             const StoredSettings& stored, int& error)
{
    // The user's new settings first, detected automatically for the automatic source; else the remembered ones.
    // Either way the search has dealt with the settings, and the store's flag goes down.
    bool found = false;
    if (stored.proxy) {
        const auto settings = QSharedPointer<ProxyInfo>::create(*stored.proxy);
        found = getProxySettingsChanged(QSharedPointer<ProxyInfo>::create(), url, settings, settings->script(), error,
                                        false);
        if (found)
            info->copyInfo(*settings);
    } else {
        emit clearFlagIsProxySettingsChanged();
    }
    if (!found) {
        found = getProxyAvailable(info, url, error, false);
        if (found)
            saveConnectionConfiguration(info);
    }
    if (found)
        placeWalkBehind(*info);
    return found;
}

void ProxyManager::placeWalkBehind(const ProxyInfo& info)
{
    // Saving moved the configuration to the head and the walk back to the start, where it would be tried again.
    const QSharedPointer<ProxyInfo> first = m_pool.first();
    if (first.isNull() || !first->isEqual(info))
        m_pool.goFirst();
}

// --- The controller's connection check -----------------------------------------------------------------------------

bool ProxyManager::checkConnectionConfiguration(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                                const StoredSettings& stored, int& error)
{
    if (info.isNull())
        return false;
    const auto trustedEntry = [&] {
        if (!m_connectionWasWorking.load() || stored.changed)
            return false;
        if (getLastWorkingConnectionConfigurationWithoutChecks(info))
            return true;
        m_connectionWasWorking.store(false);
        return false;
    };
    if (trustedEntry())
        return true;

    const DetectionLock lock(m_detectionMutex);
    // Another thread may have found one while this one waited.
    if (trustedEntry())
        return true;
    if (stored.changed)
        onClearProxyBlacklists();
    const QString address = url.isEmpty() ? webDbUrl() : url;
    error = -1;
    emit detectingConnection(true);
    const QScopeGuard detected([this] { emit detectingConnection(false); });
    bool found = false;
    if (stored.changed) {
        found = searchWithChangedSettings(info, address, stored, error);
    } else {
        found = getLastWorkingConnectionConfiguration(info, address, !configurationsPoolFileExists(), stored.proxy,
                                                      error, false, stored.sourceIsAuto);
        if (found)
            placeWalkBehind(*info);
    }
    m_connectionWasWorking.store(found);
    return found;
}

bool ProxyManager::checkConnectionConfiguration(const QSharedPointer<ProxyInfo>& info, const QString& url,
                                                const ConfigurationManager& settings, int& error)
{
    StoredSettings stored;
    stored.proxy = settings.getProxyInfo();
    stored.changed = settings.isProxySettingsChanged();
    stored.sourceIsAuto = settings.isProxySourceIsAuto();
    return checkConnectionConfiguration(info, url, stored, error);
}

void ProxyManager::clearConnectionWorkingMark()
{
    m_connectionWasWorking.store(false);
}

// --- Helpers -----------------------------------------------------------------------------------------------------

bool ProxyManager::isPlausibleIPv4(const QString& text)
{
    // Text that does not start with a digit is taken for a host name.
    if (text.isEmpty() || text.front() < u'0' || text.front() > u'9')
        return true;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != kOctets)
        return false;
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString& part) {
        if (part.isEmpty() || !std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        return ok && value >= 0 && value <= kMaxOctet;
    });
}
