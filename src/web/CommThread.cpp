#include "web/CommThread.h"

#include "base/Log.h"
#include "base/SocketSystem.h"
#include "base/String.h"
#include "base/ThreadHandOff.h"
#include "base/XMLItem.h"
#include "net/ConfigurationsPool.h"
#include "net/ProxyClient.h"
#include "session/wire/Text.h"
#include "settings/ConfigurationManager.h"
#include "web/CommThreadEvent.h"
#include "web/ProxyManager.h"
#include "web/WebRequestBuilder.h"

#include <QMetaObject>
#include <QMutexLocker>

#include <exception>

#include <cxxabi.h>

namespace {

/// The command words and busy overlay of every request code; the plain GETs have no command.
struct RequestKind {
    int code;
    const char* command;
    const char* subCommandName;
    const char* subCommand;
    bool showWaitingDialog;
};

constexpr RequestKind kRequestKinds[] = {
    {RC_SCHEDULER_LIST, "reservations", "rcmd", "list", false},
    {RC_SCHEDULER_NEW, "reservations", "rcmd", "new", true},
    {RC_SCHEDULER_UPDATE, "reservations", "rcmd", "update", true},
    {RC_SCHEDULER_DELETE, "reservations", "rcmd", "delete", true},
    {RC_LOAD_PROFILES, "PROFILES", "pcmd", "load", true},
    {RC_SAVE_PROFILE, "PROFILES", "pcmd", "save", true},
    {RC_DELETE_PROFILE, "PROFILES", "pcmd", "delete", true},
    {RC_DOWNLOAD, nullptr, nullptr, nullptr, false},
    {RC_CHECK_FOR_UPDATES, nullptr, nullptr, nullptr, false},
    {RC_AUDIO_INIT_INFO, "audio", "rcmd", "credentials", false},
    {RC_TELCO_LIST, "telco", "rcmd", "credentials", false},
    {RC_TELCO_LIST_OFFLINE, "telco", "rcmd", "offlineList", false},
    {RC_TELCO_LIST_WAITING_LOUNGE, "telco", "rcmd", "waitingLoungeList", false},
};

const RequestKind& requestKind(int code)
{
    for (const RequestKind& kind : kRequestKinds) {
        if (kind.code == code)
            return kind;
    }
    Q_UNREACHABLE();
}

/// A request document that begins with its command words.
WebRequestBuilder startRequest(int code, XMLItem base = {})
{
    const RequestKind& kind = requestKind(code);
    WebRequestBuilder builder(std::move(base));
    builder.plain("cmd", QLatin1StringView(kind.command))
        .plain(kind.subCommandName, QLatin1StringView(kind.subCommand));
    return builder;
}

void queueRequest(CommThread& worker, int code, const WebRequestBuilder& builder, void* tag = nullptr)
{
    worker.sendRequest(code, builder.document(), tag, requestKind(code).showWaitingDialog);
}

void addReservationFields(WebRequestBuilder& builder, const QString& login, const ReservationFields& fields)
{
    builder.hex("uid", login)
        .plain("session_key", fields.sessionKey)
        .hex("session_password", fields.sessionPassword)
        .plain("start_time", fields.utcStartTime)
        .plain("start_local_time", fields.localStartTime)
        .hex("topic", fields.topic)
        .hex("organizer", fields.organizer)
        .decimal("duration", fields.duration)
        .decimal("recurrence", fields.recurrence)
        .decimal("profile", fields.profileId)
        .flag("include_call_info", fields.includeCallInfo)
        .flag("use_external_call_info", fields.useExternalCallInfo)
        .hex("call_info", fields.callInfo)
        .flag("remind_me", fields.remindMe)
        .plain("remind_email", fields.remindEmail);
}

/// The receiver that `lookup` finds now, or null.
template <typename Receiver>
Receiver* find(ICommThreadReceivers* receivers, Receiver* (ICommThreadReceivers::*lookup)())
{
    return receivers ? (receivers->*lookup)() : nullptr;
}

/// Receives the result events on the thread that built the worker.
class ResultEventTarget : public QObject {
protected:
    void customEvent(QEvent* event) override { PolimorfEvent::execute(event); }
};

String toString(const ByteArray& bytes)
{
    return {reinterpret_cast<const char*>(bytes.items()), bytes.count()};
}

/// An element without children for an empty or unreadable text.
XMLItem parse(const ByteArray& bytes)
{
    XMLItem item;
    if (bytes.count() > 0)
        item.parse(toString(bytes).data());
    return item;
}

QString commandOf(const SessionRequest& request)
{
    const XMLItem tree = parse(request.requestData());
    return QString::fromUtf8(tree["cmd"].m_value.toByteArray());
}

QString maskedPassword(const QString& password)
{
    return password.isEmpty() ? QStringLiteral("-") : QString(password.size(), QLatin1Char('*'));
}

ReservationData* reservationOf(const SessionRequest& request)
{
    return reinterpret_cast<ReservationData*>(static_cast<quintptr>(request.callerTag()));
}

/// The busy overlay of one attempt, when the request asks for it.
class WaitingDialogGuard {
public:
    WaitingDialogGuard(ICommThreadHost& host, bool show, const QString& text, const QString& sender)
        : m_host(show ? &host : nullptr)
        , m_sender(sender)
    {
        if (m_host)
            m_host->showWaitingDialog(text, m_sender);
    }
    WaitingDialogGuard(const WaitingDialogGuard&) = delete;
    WaitingDialogGuard& operator=(const WaitingDialogGuard&) = delete;
    ~WaitingDialogGuard()
    {
        if (m_host)
            m_host->hideWaitingDialog(m_sender);
    }

private:
    ICommThreadHost* m_host;
    QString m_sender;
};

} // namespace

struct CommThread::Execution {
    RequestPointer request;
    /// "req: <address>, command: <cmd>", for the log lines and the overlay's sender.
    QString label;
    QSharedPointer<ProxyInfo> configuration = QSharedPointer<ProxyInfo>::create();
    int addressIndex = 0;
    bool needConfiguration = true;
    int directCount = 0;
};

CommThread::CommThread(QObject* parent)
    : QObject(parent)
    , m_eventTarget(std::make_unique<ResultEventTarget>())
{
    connect(this, &CommThread::doRun, this, &CommThread::onRun, Qt::QueuedConnection);
}

CommThread::~CommThread() = default;

void CommThread::setInactivityLimit(std::chrono::milliseconds limit)
{
    m_secureWebClient.setInactivityLimit(limit);
    m_httpClient.setInactivityLimit(limit);
}

// Queue

void CommThread::sendRequest(int code, const XMLItem& xml, void* tag, bool showWaitingDialog)
{
    enqueue(RequestPointer::create(code, xml, static_cast<quint64>(reinterpret_cast<quintptr>(tag)), showWaitingDialog),
            false);
}

void CommThread::sendRequest(int code, const QString& address, int tag, bool showWaitingDialog)
{
    enqueue(RequestPointer::create(code, address, static_cast<quint64>(static_cast<qint64>(tag)), showWaitingDialog),
            false);
}

void CommThread::sendRequest(int code, const QString& address, const XMLItem& xml, void* tag, bool showWaitingDialog)
{
    enqueue(RequestPointer::create(code, address, xml, static_cast<quint64>(reinterpret_cast<quintptr>(tag)),
                                   showWaitingDialog),
            false);
}

void CommThread::requeueRequest(const RequestPointer& request)
{
    if (request)
        enqueue(RequestPointer::create(*request), true);
}

QList<CommThread::RequestPointer> CommThread::emptyRequestQueue()
{
    QMutexLocker lock(&m_requestQueueMutex);
    return std::exchange(m_requestQueue, {});
}

int CommThread::pendingRequestCount() const
{
    QMutexLocker lock(&m_requestQueueMutex);
    return static_cast<int>(m_requestQueue.size());
}

void CommThread::enqueue(RequestPointer request, bool atHead)
{
    {
        QMutexLocker lock(&m_requestQueueMutex);
        if (atHead)
            m_requestQueue.prepend(std::move(request));
        else
            m_requestQueue.append(std::move(request));
    }
    emit doRun();
}

CommThread::RequestPointer CommThread::takeNextRequest()
{
    if (m_isPaused.load())
        return {};
    QMutexLocker lock(&m_requestQueueMutex);
    return m_requestQueue.isEmpty() ? RequestPointer() : m_requestQueue.takeFirst();
}

void CommThread::resume()
{
    m_isPaused.store(false);
    emit doRun();
}

void CommThread::checkStopSignal() const
{
    if (m_stopSignalled.load())
        throw ThreadStopException();
}

// Thread

void CommThread::onStarted()
{
    logInfo("CommThread: Started thread");
    SocketSystem::initialize();
    m_audioInitInfoTimer = std::make_unique<QTimer>();
    connect(m_audioInitInfoTimer.get(), &QTimer::timeout, this, &CommThread::onTimeoutCheckAudioInitInfo,
            Qt::QueuedConnection);
    m_audioInitInfoTimer->start(kAudioInitInfoCheckInterval);
    emit doRun();
}

void CommThread::onFinished()
{
    logInfo("CommThread: Finished thread");
    m_audioInitInfoTimer.reset();
    SocketSystem::cleanup();
    // The controller destroys the worker once the thread has ended (CommThreadController).
    threads::handOver(this);
}

void CommThread::onRun()
{
    // One request a turn; the loop goes back to the thread's event loop in between, where the watchdog's tick and
    // the next doRun wait. With nothing to do it does not re-arm itself: a new request or a resume wakes it.
    if (m_stopSignalled.load())
        return;
    const RequestPointer request = takeNextRequest();
    if (!request)
        return;
    try {
        executeRequest(request);
    } catch (const Exception& e) {
        logError("CommThread::onRun: Exception: %1", e.getErrorSender());
        postResult(request, WR_FAILED);
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled
    } catch (...) {
        logError("CommThread::onRun: Unhandled C Exception");
        postResult(request, WR_FAILED);
    }
    emit doRun();
}

// Execution

QString CommThread::webServiceAddress(int addressIndex) const
{
    const ConfigurationManager& settings = m_host->configurationManager();
    return addressIndex != 0 ? settings.getAddressOfWebDb2() : settings.getAddressOfWebDb();
}

void CommThread::executeRequest(const RequestPointer& request)
{
    if (!request) {
        logCritical("NULL request received!!!");
        return;
    }
    if (!m_host) {
        logError("CommThread::executeRequest: no host");
        postResult(request, WR_FAILED);
        return;
    }
    ProxyManager::Instance()->configurationsPool().goFirst();
    Execution execution;
    execution.request = request;
    execution.label = QStringLiteral("req: %1, command: %2").arg(request->address(), commandOf(*request));

    while (findConfiguration(execution)) {
        if (sendAttempt(execution) == Next::Ended)
            return;
        // A stop waits for the running request: after a failed attempt it takes no further fallback, so that quitting
        // waits for at most one attempt's time limits.
        if (m_stopSignalled.load() || execution.directCount >= kMaxDirectFallbacks) {
            postResult(request, WR_FAILED);
            return;
        }
    }
}

bool CommThread::findConfiguration(Execution& execution)
{
    while (execution.needConfiguration) {
        const QString address = execution.request->address().isEmpty() ? webServiceAddress(execution.addressIndex)
                                                                       : execution.request->address();
        if (!m_host->getLastWorkingConnectionConfiguration(execution.configuration, address)) {
            if (execution.addressIndex == 0) {
                execution.addressIndex = 1;
                continue;
            }
            postNoConnection(execution.request);
            return false;
        }
        if (execution.configuration->type() == ProxyInfo::PT_NONE) {
            // Found but untested: test it, and send through what the test found.
            int code = WR_NOT_VALIDATED;
            {
                const WaitingDialogGuard overlay(*m_host, execution.request->showWaitingDialog(),
                                                 tr("Testing connection..."),
                                                 QStringLiteral("CommThread::executeRequest: ") + execution.label);
                testConnection(address, execution.configuration, code);
            }
            if (code == WR_NO_CONNECTION) {
                postNoConnection(execution.request);
                return false;
            }
            if (code != WR_SUCCESS) {
                postResult(execution.request, code);
                return false;
            }
        }
        execution.needConfiguration = false;
    }
    return true;
}

CommThread::Next CommThread::sendAttempt(Execution& execution)
{
    const RequestPointer& request = execution.request;
    const QString& label = execution.label;
    try {
        if (m_host->isExiting())
            return Next::Ended;
        {
            const WaitingDialogGuard overlay(*m_host, request->showWaitingDialog(), tr("Processing..."),
                                             QStringLiteral("CommThread::executeRequest: ") + label);
            logDebug("CommThread::executeRequest: exec, %1", label);
            checkForValidProxyParameters(*execution.configuration);
            processUrl(execution.configuration, request, execution.addressIndex);
        }
        logDebug("CommThread::executeRequest: done, %1", label);
        postResult(request, WR_SUCCESS);
        return Next::Ended;
    } catch (const UnknownHostException& e) {
        logWarning("CommThread::executeRequest:UnknownHostException: %1", e.getErrorMessage());
        return walk(execution, "CommThread::executeRequest:UnknownHostException: Try another old working configuration",
                    WR_NO_CONNECTION);
    } catch (const NoRouteToHostException& e) {
        logWarning("CommThread::executeRequest:NoRouteToHostException: %1", e.getErrorMessage());
        return walk(execution,
                    "CommThread::executeRequest:NoRouteToHostException: Try another old working configuration",
                    WR_NO_CONNECTION);
    } catch (const HttpClient::BadResponseException& e) {
        logWarning("CommThread::executeRequest:BadResponseException: %1 -> %2", e.getErrorMessage(),
                   request->address());
        if (execution.addressIndex != 0) {
            postResult(request, WR_BAD_STATUS);
            return Next::Ended;
        }
        execution.addressIndex = 1;
        execution.needConfiguration = true;
        return Next::Retry;
    } catch (const ProxyClient::ProxyNTLMAuthenticationRequiredException& e) {
        logDebug("CommThread::executeRequest:ProxyNTLMAuthenticationRequiredException: %1", e.getErrorMessage());
        logDebug("Proxy requires authentication: NTLM");
        return askCredentials(execution, true);
    } catch (const ProxyClient::ProxyAuthenticationRequiredException& e) {
        logDebug("CommThread::executeRequest:ProxyAuthenticationRequiredException: %1", e.getErrorMessage());
        logDebug("Proxy requires authentication: Basic or Digest");
        return askCredentials(execution, false);
    } catch (const ProxyClient::ProxyAuthenticationFailedException& e) {
        logError("CommThread::executeRequest:ProxyAuthenticationFailedException: %1", e.getErrorMessage());
        m_host->proxyAuthenticationFailed();
        logDebug("Proxy requires authentication: Basic or Digest");
        // A refused NTLM login is asked again with its domain row.
        return askCredentials(execution, execution.configuration->requiresDomain());
    } catch (const ProxyClient::ProxyException& e) {
        logWarning("CommThread::executeRequest:ProxyException: %1", e.getErrorMessage());
        if (const QSharedPointer<ProxyInfo> next = ProxyManager::Instance()->configurationsPool().next()) {
            logDebug("CommThread::executeRequest:ProxyException: Try another old working configuration.");
            execution.configuration->copyInfo(*next);
            return Next::Retry;
        }
        logWarning(
            "CommThread::executeRequest:ProxyException: No other connect configurations. Try direct connection.");
        ProxyInfo& configuration = *execution.configuration;
        configuration.set(ProxyInfo::PT_DIRECT, configuration.source(), {}, 0, {}, {}, {}, configuration.script());
        ++execution.directCount;
        return Next::Retry;
    } catch (const SocketException& e) {
        logWarning("CommThread::executeRequest:SocketException: %1", e.getErrorMessage());
        if (e.getErrorSender() == excTimeoutSender)
            logDebug("CommThread::executeRequest:TimeoutException: %1", label);
        return walk(execution, "CommThread::executeRequest:SocketException: Try another old working configuration",
                    WR_NO_CONNECTION);
    } catch (const Exception& e) {
        logWarning("CommThread::executeRequest:Exception: %1", e.getErrorMessage());
        return walk(execution, "CommThread::executeRequest:Exception: Try another old working configuration",
                    WR_FAILED);
    } catch (const std::exception& e) {
        logError("CommThread::executeRequest: Unhandled exception caught, reason: %1", e.what());
        return walk(execution, "CommThread::executeRequest: Try another old working configuration", WR_FAILED);
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled
    } catch (...) {
        logWarning("CommThread::executeRequest: Unhandled C Exception");
        return walk(execution, "CommThread::executeRequest: Try another old working configuration", WR_FAILED);
    }
}

CommThread::Next CommThread::walk(Execution& execution, const char* retryLine, int exhausted)
{
    // The cursor is shared with every other user of the pool: take the next entry or null in one locked step.
    ConfigurationsPool& pool = ProxyManager::Instance()->configurationsPool();
    if (const QSharedPointer<ProxyInfo> next = pool.next()) {
        logDebug(retryLine);
        execution.configuration->copyInfo(*next);
        return Next::Retry;
    }
    if (execution.addressIndex == 0) {
        pool.goFirst();
        execution.addressIndex = 1;
        execution.needConfiguration = true;
        return Next::Retry;
    }
    if (exhausted == WR_NO_CONNECTION)
        postNoConnection(execution.request);
    else
        postResult(execution.request, exhausted);
    return Next::Ended;
}

CommThread::Next CommThread::askCredentials(Execution& execution, bool askDomain)
{
    ProxyInfo& configuration = *execution.configuration;
    if (!askProxyAuthenticationInfo(configuration, askDomain)) {
        // The user gave none: the request ends, and its asker hears so.
        postResult(execution.request, WR_NO_CREDENTIALS);
        return Next::Ended;
    }
    if (askDomain)
        logDebug("User supplied authentication: [%1:%2/%3]", configuration.name(),
                 maskedPassword(configuration.password()), configuration.domain());
    else
        logDebug("User supplied authentication: [%1:%2]", configuration.name(),
                 maskedPassword(configuration.password()));
    return Next::Retry;
}

void CommThread::processUrl(const QSharedPointer<ProxyInfo>& configuration, const RequestPointer& request,
                            int addressIndex)
{
    if (!request || !configuration)
        return;
    const AccountAuthInfo account =
        m_host->mustUseFreeAccount() ? m_host->sharedAccountAuthInfo() : m_host->accountAuthInfo();
    if (!request->address().isEmpty()) {
        m_httpClient.setPersistentConnections(true);
        // A changed configuration closes the connection and forgets the proxy authorizations.
        if (!configuration->isEqual(m_httpClient.proxy()))
            m_httpClient.setProxy(*configuration);
        m_httpClient.get(request->address().toUtf8().constData(), request->answerData());
    } else {
        m_secureWebClient.setPersistentConnections(true);
        m_secureWebClient.setServerUrl(webServiceAddress(addressIndex));
        m_secureWebClient.setUsername(tools::Text::encode(account.login()));
        m_secureWebClient.setUserPassword(account.password());
        m_secureWebClient.setProxy(configuration);
        m_secureWebClient.post(request->requestData(), request->answerData());
    }
    ProxyManager::Instance()->saveConnectionConfiguration(configuration);
}

void CommThread::testConnection(const QString& address, const QSharedPointer<ProxyInfo>& configuration, int& code)
{
    const QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    const auto found = QSharedPointer<ProxyInfo>::create();
    if (manager->getProxyAvailable(found, address, code, false) ||
        manager->getProxyAutomatically(found, address, code, false)) {
        manager->saveConnectionConfiguration(found);
        configuration->copyInfo(*found);
        code = WR_SUCCESS;
        return;
    }
    logWarning("Orv::testAutoProxy: Failed to retreive from network proxy information automatically");
    if (code == WR_SUCCESS)
        code = WR_NOT_VALIDATED;
}

void CommThread::checkForValidProxyParameters(ProxyInfo& configuration)
{
    const ProxyInfo::ProxyType type = configuration.type();
    if (type == ProxyInfo::PT_NONE)
        return;
    const bool knownType = type >= ProxyInfo::PT_DIRECT && type <= ProxyInfo::PT_AUTO;
    if (knownType && configuration.port() != 0 && !configuration.host().isEmpty())
        return;
    configuration.setType(ProxyInfo::PT_DIRECT);
    configuration.setPort(0);
    configuration.setHost({});
}

bool CommThread::askProxyAuthenticationInfo(ProxyInfo& configuration, bool askDomain)
{
    configuration.setName({});
    configuration.setPassword({});
    configuration.setDomain({});
    configuration.setRequiresDomain(false);
    const IProxyCredentialsProvider::Credentials answer =
        m_host->askProxyAuthenticationInfo(configuration.host(), configuration.port(), configuration.type(), askDomain);
    configuration.setName(answer.name);
    configuration.setPassword(answer.password);
    configuration.setDomain(askDomain ? answer.domain : QString());
    logDebug("User supplied authentication: [%1:%2/%3]", configuration.name(), maskedPassword(configuration.password()),
             configuration.domain());
    return !configuration.name().isEmpty();
}

void CommThread::postResult(const RequestPointer& request, int code)
{
    threads::postAcross(m_eventTarget.get(), new CommThreadEvent(request, code, this));
}

void CommThread::postNoConnection(const RequestPointer& request)
{
    m_isPaused.store(true);
    postResult(request, WR_NO_CONNECTION);
}

// Requests

void CommThread::requestSchedulerList()
{
    queueRequest(*this, RC_SCHEDULER_LIST,
                 startRequest(RC_SCHEDULER_LIST).hex("uid", m_host->accountAuthInfo().login()));
}

void CommThread::requestSchedulerNew(ReservationData* reservation, const ReservationFields& fields)
{
    WebRequestBuilder builder = startRequest(RC_SCHEDULER_NEW);
    addReservationFields(builder, m_host->accountAuthInfo().login(), fields);
    queueRequest(*this, RC_SCHEDULER_NEW, builder, reservation);
}

void CommThread::requestSchedulerUpdate(ReservationData* reservation, const ReservationFields& fields)
{
    WebRequestBuilder builder = startRequest(RC_SCHEDULER_UPDATE);
    addReservationFields(builder, m_host->accountAuthInfo().login(), fields);
    queueRequest(*this, RC_SCHEDULER_UPDATE, builder, reservation);
}

void CommThread::requestSchedulerDelete(ReservationData* reservation, const ReservationFields& fields)
{
    WebRequestBuilder builder = startRequest(RC_SCHEDULER_DELETE);
    builder.hex("uid", m_host->accountAuthInfo().login()).plain("session_key", fields.sessionKey);
    queueRequest(*this, RC_SCHEDULER_DELETE, builder, reservation);
}

void CommThread::requestLoadProfiles()
{
    const QString login =
        m_host->mustUseFreeAccount() ? m_host->sharedAccountAuthInfo().login() : m_host->accountAuthInfo().login();
    WebRequestBuilder builder = startRequest(RC_LOAD_PROFILES);
    builder.plain("session_key", m_host->sessionKey()).hex("uid", login);
    queueRequest(*this, RC_LOAD_PROFILES, builder);
}

void CommThread::requestSaveProfile(int profileId)
{
    const ProfileStore::ProfilePointer profile =
        m_host->configurationManager().getProfileStore().findProfile(profileId);
    if (!profile)
        return;
    WebRequestBuilder builder = startRequest(RC_SAVE_PROFILE, profile->asXmlItem());
    builder.hex("uid", m_host->accountAuthInfo().login()).decimal("id", profileId);
    queueRequest(*this, RC_SAVE_PROFILE, builder);
}

void CommThread::requestDeleteProfile(int profileId)
{
    WebRequestBuilder builder = startRequest(RC_DELETE_PROFILE);
    builder.hex("uid", m_host->accountAuthInfo().login()).decimal("id", profileId);
    queueRequest(*this, RC_DELETE_PROFILE, builder);
}

void CommThread::requestDownload(const QString& url, int taskId)
{
    sendRequest(RC_DOWNLOAD, url, taskId, requestKind(RC_DOWNLOAD).showWaitingDialog);
}

void CommThread::requestCheckForUpdates()
{
    const QString url = m_host->configurationManager().getUpdateServerAddress() + kUpdateManifestPath;
    sendRequest(RC_CHECK_FOR_UPDATES, url, 0, requestKind(RC_CHECK_FOR_UPDATES).showWaitingDialog);
}

void CommThread::requestAudioInitInfo(int sessionId, int /*participantId*/, const QString& version, int retry)
{
    logDebug("CommThread::requestAudioInitInfo");
    WebRequestBuilder builder = startRequest(RC_AUDIO_INIT_INFO);
    builder.hex("uid", m_host->screenName())
        .decimal("session_id", sessionId)
        .plain("application_version_number", version)
        .decimal("retry", retry);
    queueRequest(*this, RC_AUDIO_INIT_INFO, builder);
    m_audioInitInfoPending.store(retry <= kMaxAudioInitInfoRetry);
}

void CommThread::requestTelcoList(int sessionId, int participantId, int retry)
{
    WebRequestBuilder builder = startRequest(RC_TELCO_LIST);
    builder.decimal("uid", participantId).decimal("session_id", sessionId).decimal("retry", retry);
    queueRequest(*this, RC_TELCO_LIST, builder);
}

void CommThread::requestTelcoListOffline(int retry)
{
    WebRequestBuilder builder = startRequest(RC_TELCO_LIST_OFFLINE);
    builder.hex("uid", m_host->accountAuthInfo().login()).decimal("retry", retry);
    queueRequest(*this, RC_TELCO_LIST_OFFLINE, builder);
}

void CommThread::requestTelcoListForWaitingLounge(const QString& sessionKey, int retry)
{
    WebRequestBuilder builder = startRequest(RC_TELCO_LIST_WAITING_LOUNGE);
    builder.plain("session_key", sessionKey).decimal("retry", retry);
    queueRequest(*this, RC_TELCO_LIST_WAITING_LOUNGE, builder);
}

// Answers

void CommThread::onGUIEvent(const QSharedPointer<QObject>& object, int error)
{
    const RequestPointer request = object.objectCast<SessionRequest>();
    if (!request)
        return;
    if (error == WR_SUCCESS) {
        dispatchSuccess(*request);
        return;
    }
    dispatchFailure(*request, error);
    if (error == WR_NO_CONNECTION) {
        ProxyManager::Instance()->clearConnectionWorkingMark();
        if (request->requestCode() != RC_DOWNLOAD)
            handleConnectionFailure(request);
    }
}

void CommThread::dispatchSuccess(SessionRequest& request)
{
    const int code = request.requestCode();
    switch (code) {
    case RC_SCHEDULER_LIST:
    case RC_SCHEDULER_NEW:
    case RC_SCHEDULER_UPDATE:
    case RC_SCHEDULER_DELETE: {
        XMLItem answer = parse(request.answerData());
        if (auto* list = find(m_receivers, &ICommThreadReceivers::schedulerSessionsList))
            list->onCommThreadResponse(code, answer, reservationOf(request));
        if (auto* today = find(m_receivers, &ICommThreadReceivers::todaySessions))
            today->onCommThreadResponse(code, answer, reservationOf(request));
        return;
    }
    case RC_LOAD_PROFILES:
    case RC_SAVE_PROFILE:
    case RC_DELETE_PROFILE: {
        const XMLItem sent = parse(request.requestData());
        const XMLItem* id = sent.getSubItem("id");
        const int profileId = id ? id->m_value.toByteArray().toInt() : 0;
        const XMLItem answer = parse(request.answerData());
        if (m_host)
            m_host->configurationManager().getProfileStore().onCommThreadResponse(code, answer, profileId);
        if (m_receivers) {
            m_receivers->enableStartButton();
            m_receivers->enableJoinButton();
        }
        return;
    }
    case RC_DOWNLOAD:
        if (auto* downloads = find(m_receivers, &ICommThreadReceivers::downloadManager))
            downloads->onTaskComplete(static_cast<int>(request.callerTag()), request.answerData().items(),
                                      request.answerData().count());
        return;
    case RC_CHECK_FOR_UPDATES: {
        XMLItem answer = parse(request.answerData());
        if (auto* update = find(m_receivers, &ICommThreadReceivers::autoUpdate))
            update->onCommThreadResponse(answer);
        return;
    }
    case RC_AUDIO_INIT_INFO:
    case RC_TELCO_LIST: {
        XMLItem answer = parse(request.answerData());
        if (code == RC_AUDIO_INIT_INFO)
            m_audioInitInfoPending.store(false);
        if (auto* audio = find(m_receivers, &ICommThreadReceivers::audioSessionWidget))
            audio->onCommThreadResponse(answer, code);
        return;
    }
    case RC_TELCO_LIST_OFFLINE: {
        XMLItem answer = parse(request.answerData());
        if (auto* list = find(m_receivers, &ICommThreadReceivers::schedulerSessionsList))
            list->onCommThreadResponse(code, answer, reservationOf(request));
        return;
    }
    case RC_TELCO_LIST_WAITING_LOUNGE: {
        XMLItem answer = parse(request.answerData());
        if (auto* lounge = find(m_receivers, &ICommThreadReceivers::waitingLoungeDialog))
            lounge->onCommThreadResponse(code, answer);
        return;
    }
    default:
        logError("CommThread::onGUIEvent: Unhandled command code %1! Err code: %2", code, 0);
    }
}

void CommThread::dispatchFailure(SessionRequest& request, int error)
{
    const int code = request.requestCode();
    switch (code) {
    case RC_SCHEDULER_LIST:
    case RC_SCHEDULER_NEW:
    case RC_SCHEDULER_UPDATE:
    case RC_SCHEDULER_DELETE: {
        XMLItem answer = parse(request.answerData());
        if (auto* list = find(m_receivers, &ICommThreadReceivers::schedulerSessionsList))
            list->onCommThreadError(code, answer, reservationOf(request), error);
        if (auto* today = find(m_receivers, &ICommThreadReceivers::todaySessions))
            today->onCommThreadError(code, answer, reservationOf(request), error);
        return;
    }
    case RC_LOAD_PROFILES:
    case RC_SAVE_PROFILE:
    case RC_DELETE_PROFILE: {
        const XMLItem answer = parse(request.answerData());
        if (m_host)
            m_host->configurationManager().getProfileStore().onCommThreadError(code, answer, error);
        return;
    }
    case RC_DOWNLOAD:
        if (auto* downloads = find(m_receivers, &ICommThreadReceivers::downloadManager))
            downloads->onTaskError(static_cast<int>(request.callerTag()), request.answerData().items(),
                                   request.answerData().count(), error);
        // A download never offers the dialog; the worker goes on whatever the error.
        resume();
        return;
    case RC_CHECK_FOR_UPDATES:
        if (auto* update = find(m_receivers, &ICommThreadReceivers::autoUpdate))
            update->onCommThreadError(error);
        return;
    case RC_AUDIO_INIT_INFO:
    case RC_TELCO_LIST:
        if (code == RC_AUDIO_INIT_INFO)
            m_audioInitInfoPending.store(false);
        if (auto* audio = find(m_receivers, &ICommThreadReceivers::audioSessionWidget))
            audio->onCommThreadError(error, code);
        return;
    case RC_TELCO_LIST_OFFLINE: {
        XMLItem empty;
        if (auto* list = find(m_receivers, &ICommThreadReceivers::schedulerSessionsList))
            list->onCommThreadError(code, empty, reservationOf(request), error);
        return;
    }
    case RC_TELCO_LIST_WAITING_LOUNGE:
        if (auto* lounge = find(m_receivers, &ICommThreadReceivers::waitingLoungeDialog))
            lounge->onCommThreadError(error);
        return;
    default:
        logError("CommThread::onGUIEvent: Unhandled command code %1! Err code: %2", code, error);
    }
}

void CommThread::handleConnectionFailure(const RequestPointer& request)
{
    const bool offerDialog = m_host && !m_host->isExiting() && m_host->isMainWindowVisible() &&
                             request->requestCode() != RC_CHECK_FOR_UPDATES;
    if (offerDialog) {
        if (m_host->showConnectionFailureDialog() == 1) {
            // The user asks for another try: candidates that failed before, a time-out included, get one.
            ProxyManager::Instance()->onClearProxyBlacklists(true);
            requeueRequest(request);
        } else {
            // The user gave up: every waiting request ends, and each asker hears so.
            for (const RequestPointer& dropped : emptyRequestQueue())
                dispatchFailure(*dropped, WR_CANCELLED);
        }
    }
    resume();
}

void CommThread::onTimeoutCheckAudioInitInfo()
{
    if (!m_audioInitInfoPending.load())
        return;
    // The voice panel belongs to the GUI thread: look at it there.
    QMetaObject::invokeMethod(
        m_eventTarget.get(),
        [worker = QPointer<CommThread>(this)] {
            if (worker)
                worker->checkAudioInitInfo();
        },
        Qt::QueuedConnection);
}

void CommThread::checkAudioInitInfo()
{
    if (!m_audioInitInfoPending.load() || !m_receivers)
        return;
    ICommThreadReceivers::AudioSession* audio = m_receivers->audioSessionWidget();
    if (!audio || !audio->audioServerAddress().isEmpty())
        return;
    logDebug("CommThread::onTimerCheckAudioInitInfo repeat request");
    audio->onCommThreadError(-1, RC_AUDIO_INIT_INFO);
}
