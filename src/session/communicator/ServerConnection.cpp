#include "session/communicator/ServerConnection.h"

#include "base/Log.h"
#include "net/ProxyClient.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ProxyInfo.h"
#include "web/ProxyManager.h"

#include <algorithm>
#include <vector>

#include <cxxabi.h>

namespace session::communicator {

namespace {

/// What the listener may write into each credential buffer, its NUL included.
constexpr int kCredentialSize = 512;

/// A credential buffer for the listener: one byte more than it is told, all zero, so that a listener that writes
/// the whole size and its NUL stays inside; wiped when done, since it may hold a password.
class CredentialBuffer {
public:
    CredentialBuffer()
        : m_bytes(kCredentialSize + 1, '\0')
    {
    }
    CredentialBuffer(const CredentialBuffer&) = delete;
    CredentialBuffer& operator=(const CredentialBuffer&) = delete;
    ~CredentialBuffer() { std::fill(m_bytes.begin(), m_bytes.end(), '\0'); }

    char* data() { return m_bytes.data(); }
    static constexpr int size() { return kCredentialSize; }
    QString text() const
    {
        const auto end = std::find(m_bytes.begin(), m_bytes.end(), '\0');
        return QString::fromLocal8Bit(m_bytes.data(), end - m_bytes.begin());
    }

private:
    std::vector<char> m_bytes;
};

QString describe(const ProxyInfo& info)
{
    return QStringLiteral("%1:%2 %3 [%4:%5/%6]")
        .arg(info.host(), QString::number(info.port()), QString::number(int(info.type())), info.name(),
             ServerConnector::maskPassword(info.password()), info.domain());
}

} // namespace

ServerConnection::ServerConnection(SessionCommunicator& communicator)
    : m_communicator(communicator)
{
}

ServerConnection::~ServerConnection() = default;

void ServerConnection::prepareConnector()
{
    m_connector.setPartyId(m_communicator.getPartyId());
    m_connector.setSessionKey(m_communicator.getSessionKey());
    m_connector.setSessionPassword(m_communicator.getSessionPassword());
    m_connector.setScreenName(m_communicator.getScreenName());
    m_connector.setInvisible(m_communicator.isInvisible());
    m_connector.setApplicationId(m_communicator.getApplicationId());
    m_connector.setTunnelUrl(m_communicator.getTunnelUrl());
}

void ServerConnection::connectToServer(const QSharedPointer<ProxyInfo>& configuration, bool reconnecting)
{
    // The create, join or reconnect state this call serves: success leaves it for the relay, unless a cancel or
    // leave has replaced it meanwhile. A leave stored before the call (a reconnection's state is then leaving) must
    // not be turned back into a session.
    const int serving = m_communicator.getState();
    const bool connecting = serving == SessionCommunicator::CS_CREATING_SESSION ||
                            serving == SessionCommunicator::CS_JOINING_SESSION ||
                            serving == SessionCommunicator::CS_RECONNECTING_SESSION;
    m_testAttempts = 0;
    prepareConnector();

    const QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    const QString host = m_communicator.getServerHost();
    const int port = m_communicator.getServerPort();
    const QString tunnelUrl = m_communicator.getTunnelUrl();
    const QString address = QStringLiteral("http://%1:%2").arg(host).arg(port);
    logDebug("SessionCommunicator::connectToServer: setSessionSwitchingServer: %1:%2 url: %3", host, port, address);
    manager->setSessionSwitchingServer(host, port, tunnelUrl);
    int error = -1;
    if (!manager->getLastWorkingConnectionConfiguration(configuration, address, false, {}, error, true, false))
        throw ProxyClient::HostException();
    rememberFollowingConfigurations(*configuration);

    // A channel that came up in a failed call must not keep the server waiting for its other half.
    struct CloseUnlessTaken {
        ServerConnector& connector;
        ~CloseUnlessTaken() { connector.closeConnection(); }
    } const closeLeftovers{m_connector};
    for (;;) {
        m_communicator.checkCancelConnect();
        if (m_communicator.isStopping())
            throw CancelConnectProcessException();
        if (const int now = m_communicator.getState(); !connecting || now != serving) {
            logDebug("SessionCommunicator::connectToServer: NOT CONNECTED: the state changed to %1", now);
            throw CancelConnectProcessException();
        }
        try {
            tryConnect(configuration, reconnecting);
            break;
        } catch (const ServerConnector::JoinFailedException& e) {
            logError("SessionCommunicator::connectToServer: NOT CONNECTED: ServerConnector::JoinFailedException: "
                     "%1:%2",
                     e.getCode(), e.getReason());
            throw;
        } catch (const CancelConnectProcessException& e) {
            logDebug("SessionCommunicator::connectToServer: NOT CONNECTED: Exception %1", e.getErrorSender());
            throw;
        } catch (const Exception& e) {
            if (answerCredentialDemand(*configuration, e))
                continue;
            logWarning("SessionCommunicator::connectToServer: NOT CONNECTED: Exception: %1. Try next connection "
                       "configuration",
                       e.getErrorSender());
            if (nextRememberedConfiguration(*configuration))
                continue;
            if (configuration->type() != ProxyInfo::PT_TCP_HTTP) {
                logDebug("SessionCommunicator::prepareServerAddress:ProxyException: Try another old working "
                         "configuration");
                configuration->setType(ProxyInfo::PT_TCP_HTTP);
            }
            throw;
        } catch (abi::__forced_unwind&) {
            throw; // the thread is being cancelled
        } catch (...) {
            logError("SessionCommunicator::connectToServer: NOT CONNECTED: Unhandled C Exception");
            throw CancelConnectProcessException();
        }
    }

    // Once the channels are attached, a leave that came meanwhile is no failure: the connector's step hands its
    // queued request to the server over them before closing them.
    if (!m_communicator.compareAndSetState(serving, SessionCommunicator::CS_RELAY)) {
        logDebug("SessionCommunicator::connectToServer: CONNECTED, but the state changed to %1",
                 m_communicator.getState());
        return;
    }
    logInfo("SessionCommunicator::connectToServer: CONNECTED");
}

void ServerConnection::tryConnect(const QSharedPointer<ProxyInfo>& configuration, bool reconnecting)
{
    channel::SessionChannel& control = m_communicator.controlChannel();
    channel::SessionChannel& screen = m_communicator.screenChannel();
    const QString host = m_communicator.getServerHost();
    const int port = m_communicator.getServerPort();
    logDebug("SessionCommunicator::connectToServer: Try connect to: %1:%2 via %3", host, port,
             describe(*configuration));

    const bool connectControl = !reconnecting || control.socket() == 0;
    const bool connectScreen = !reconnecting || screen.socket() == 0;
    m_connector.setTimeout(m_communicator.getSessionEstablishmentTimeout());
    m_connector.connect(host, port, m_communicator.getSessionID(), reconnecting, connectControl, connectScreen,
                        configuration);
    m_communicator.listener().onTestingConnectionCompleted();

    m_communicator.setPartyId(m_connector.getPartyId());
    m_communicator.setSessionKey(m_connector.getSessionKey());
    if (connectControl) {
        control.attach(m_connector.takeSocket(ServerConnector::CONTROL_CHANNEL),
                       m_connector.getKey(ServerConnector::CONTROL_CHANNEL), reconnecting);
    }
    if (connectScreen) {
        screen.attach(m_connector.takeSocket(ServerConnector::SCREEN_CHANNEL),
                      m_connector.getKey(ServerConnector::SCREEN_CHANNEL), reconnecting);
    }
}

bool ServerConnection::answerCredentialDemand(ProxyInfo& configuration, const Exception& cause)
{
    const QString sender = cause.getErrorSender();
    if (dynamic_cast<const ProxyClient::ProxyNTLMAuthenticationRequiredException*>(&cause) != nullptr) {
        askCredentials(configuration, CredentialKind::Ntlm, sender);
        return true;
    }
    if (dynamic_cast<const ProxyClient::ProxyAuthenticationRequiredException*>(&cause) != nullptr) {
        askCredentials(configuration, CredentialKind::UserAndPassword, sender);
        return true;
    }
    if (dynamic_cast<const ProxyClient::ProxyAuthenticationFailedException*>(&cause) != nullptr) {
        logError("SessionCommunicator::connectToServer:: Exception: %1. Proxy requires again authentication", sender);
        m_communicator.listener().onProxyAuthenticationFailed();
        askCredentials(configuration, CredentialKind::UserAndPassword, sender);
        return true;
    }
    return false;
}

void ServerConnection::askCredentials(ProxyInfo& configuration, CredentialKind kind, const QString& sender)
{
    ISessionEventListener& listener = m_communicator.listener();
    CredentialBuffer user;
    CredentialBuffer password;
    if (kind == CredentialKind::Ntlm) {
        logDebug("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy requires authentication: NTLM",
                 sender);
        CredentialBuffer domain;
        listener.onProxyNTLMAuthenticationRequired(configuration.host(), configuration.port(),
                                                   unsigned(configuration.type()), user.data(), user.size(),
                                                   password.data(), password.size(), domain.data(), domain.size());
        configuration.setName(user.text());
        configuration.setPassword(password.text());
        configuration.setDomain(domain.text());
        configuration.setRequiresDomain(!configuration.domain().isEmpty());
        logDebug("SessionCommunicator::prepareServerAddress:: User supplied authentication: [%1:%2/%3]",
                 configuration.name(), ServerConnector::maskPassword(configuration.password()), configuration.domain());
    } else {
        logDebug("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy requires authentication: Basic or "
                 "Digest",
                 sender);
        listener.onProxyAuthenticationRequired(configuration.host(), configuration.port(),
                                               unsigned(configuration.type()), user.data(), user.size(),
                                               password.data(), password.size());
        configuration.setName(user.text());
        configuration.setPassword(password.text());
        logDebug("SessionCommunicator::prepareServerAddress:: User supplied authentication: [%1:%2]",
                 configuration.name(), ServerConnector::maskPassword(configuration.password()));
    }
    if (configuration.name().isEmpty())
        throw CancelConnectProcessException();
}

void ServerConnection::rememberFollowingConfigurations(const ProxyInfo& chosen)
{
    // The pool is shared with the web-service worker, which walks its iterator too: the call walks a copy.
    m_following = ProxyManager::Instance()->configurationsPool().snapshot();
    const auto taken = std::find_if(m_following.begin(), m_following.end(),
                                    [&](const QSharedPointer<ProxyInfo>& entry) { return entry->isEqual(chosen); });
    if (taken != m_following.end())
        m_following.erase(m_following.begin(), taken + 1);
}

bool ServerConnection::nextRememberedConfiguration(ProxyInfo& configuration)
{
    if (m_following.isEmpty())
        return false;
    const QSharedPointer<ProxyInfo> next = m_following.takeFirst();
    logDebug("SessionCommunicator::prepareServerAddress:ProxyException: Try another old working configuration");
    configuration.copyInfo(*next);
    return true;
}

void ServerConnection::testWebConnection(ServerUrls& urls)
{
    testConnection("testWebConnection", urls.currentServerUrl(), false, urls);
}

void ServerConnection::testORVConnection(const QString& address, ServerUrls& urls)
{
    testConnection("testORVConnection", address, true, urls);
}

void ServerConnection::testConnection(const char* name, const QString& address, bool channelTest, ServerUrls& urls)
{
    ++m_testAttempts;
    logDebug(QStringLiteral("SessionCommunicator::%1: Get the next connection configuration. Attempt: %2")
                 .arg(QLatin1StringView(name))
                 .arg(m_testAttempts));
    ISessionEventListener& listener = m_communicator.listener();
    listener.onTestingConnection(m_testAttempts);

    const auto record = QSharedPointer<ProxyInfo>::create();
    logDebug("SessionCommunicator::testWebConnection: Server URL is: %1", urls.currentServerUrl());
    const QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    int error = -1;
    if (manager->getProxyAvailable(record, address, error, channelTest) ||
        manager->getProxyAutomatically(record, address, error, channelTest)) {
        manager->saveConnectionConfiguration(record);
        logDebug(QStringLiteral("SessionCommunicator::testWebConnection: Will try a new proxy configuration: %1 %2:%3 "
                                "(%4:%5:%6)")
                     .arg(QString::number(int(record->type())), record->host(), QString::number(record->port()),
                          record->name(), ServerConnector::maskPassword(record->password()), record->domain()));
        return;
    }

    urls.getNextServerUrl();
    const QString next = urls.currentServerUrl();
    if (!next.isEmpty()) {
        logDebug("SessionCommunicator::testWebConnection: New Server URL is: %1", next);
        return;
    }
    logError("SessionCommunicator::testWebConnection: There are no more server URLs, we have to cancel connect "
             "process.");
    listener.onTestingConnectionFailed();
    throw CancelConnectProcessException();
}

} // namespace session::communicator
