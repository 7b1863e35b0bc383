#include "session/communicator/SessionDirectory.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "base/XMLItem.h"
#include "net/HttpClient.h"
#include "net/ProxyClient.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/DirectoryRequest.h"
#include "session/communicator/IDirectoryNetwork.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/ServerConnector.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ProxyInfo.h"

#include <exception>
#include <vector>

namespace session::communicator {

namespace {

constexpr char kNewAddress[] = "SessionCommunicator::prepareServerAddress: Exception: %1. New Server URL is: %2";
constexpr char kProxyNewAddress[] =
    "SessionCommunicator::prepareServerAddress:ProxyException: Exception: %1. New Server URL is: %2";
constexpr char kProxyTryAnother[] =
    "SessionCommunicator::prepareServerAddress:ProxyException: Try another old working configuration";

QString configurationText(const QString& url, const ProxyInfo& configuration)
{
    return QStringLiteral("%1 proxy: %2:%3 %4 [%5:%6/%7]")
        .arg(url, configuration.host())
        .arg(configuration.port())
        .arg(configuration.type())
        .arg(configuration.name(), DirectoryRequest::maskedPassword(configuration.password()), configuration.domain());
}

QString textOf(const String& text)
{
    return QString::fromLatin1(text.data(), text.length());
}

/// Buffers for one credential text each, zeroed, with room for the NUL after the longest text a listener writes.
struct CredentialBuffers {
    std::vector<char> user = std::vector<char>(SessionDirectory::kCredentialSize + 1, 0);
    std::vector<char> password = std::vector<char>(SessionDirectory::kCredentialSize + 1, 0);
    std::vector<char> domain = std::vector<char>(SessionDirectory::kCredentialSize + 1, 0);

    static QString text(const std::vector<char>& buffer) { return QString::fromLocal8Bit(buffer.data()); }
};

} // namespace

SessionDirectory::SessionDirectory(SessionCommunicator& communicator, std::unique_ptr<IDirectoryNetwork> network)
    : m_communicator(communicator)
    , m_network(std::move(network))
{
}

SessionDirectory::~SessionDirectory() = default;

void SessionDirectory::getNextServerUrl()
{
    m_currentUrl.clear();
    ++m_urlIndex;
    const QList<QString> urls = m_communicator.getServerUrls();
    if (m_urlIndex >= 0 && m_urlIndex < urls.size())
        m_currentUrl = urls.at(m_urlIndex);
}

XMLItem SessionDirectory::buildRequest(int state, int retryNumber, const ProxyInfo& configuration) const
{
    const SessionCommunicator& c = m_communicator;
    XMLItem request;
    if (state == SessionCommunicator::CS_JOINING_SESSION) {
        request = DirectoryRequest::joinSession(c.getApplicationId(), c.getSessionKey(), c.getAccountName());
    } else {
        // The controller's handler runs at once on this thread and caches the primary screen's size.
        emit m_communicator.updateScreenGeometry();
        DirectoryRequest::Creation creation;
        creation.applicationId = c.getApplicationId();
        creation.login = c.getAccountName();
        creation.sessionKey = c.getSessionKey();
        creation.sessionPassword = c.getSessionPassword();
        creation.strictKey = c.isStrictKey();
        creation.showParticipants = c.getShowParticipants();
        creation.screenName = c.getScreenName();
        creation.group = c.getGroup();
        creation.screenWidth = c.getScreenWidth();
        creation.screenHeight = c.getScreenHeight();
        request = DirectoryRequest::createSession(creation);
    }
    if (retryNumber > 0) {
        DirectoryRequest::toAnotherServer(request, retryNumber, c.getServerHost(), c.getServerPort(), configuration);
        DirectoryRequest::appendProxyAuthentication(request, configuration);
    }
    return request;
}

void SessionDirectory::prepareServerAddress(const QSharedPointer<ProxyInfo>& configuration, int retryNumber)
{
    if (m_resetTestAttempts)
        m_resetTestAttempts();
    m_communicator.checkCancelConnect();
    m_urlIndex = -1;
    getNextServerUrl();
    if (m_currentUrl.isEmpty()) {
        logError("SessionCommunicator::prepareServerAddress: Empty server URL. Stop session creation.");
        throw CancelConnectProcessException();
    }
    m_network->goFirst();
    bool needConfiguration = true;
    XMLItem reply;
    while (runPass(configuration, retryNumber, needConfiguration, reply) == Pass::Again) {
    }

    m_network->saveConfiguration(configuration);
    logDevel("SessionCommunicator::prepareServerAddress: received: %1", DirectoryRequest::replyForLog(reply));
    takeReply(reply);
    m_communicator.checkCancelConnect();
}

SessionDirectory::Pass SessionDirectory::runPass(const QSharedPointer<ProxyInfo>& configuration, int retryNumber,
                                                 bool& needConfiguration, XMLItem& reply)
{
    if (m_communicator.isStopping()) {
        logDebug("SessionCommunicator::prepareServerAddress: the thread is stopping");
        throw CancelConnectProcessException();
    }
    if (needConfiguration) {
        if (!m_network->chooseConfiguration(configuration, m_currentUrl)) {
            getNextServerUrl();
            if (m_currentUrl.isEmpty()) {
                logError("SessionCommunicator::prepareServerAddress: Empty server URL. Stop session creation.");
                throw ServerUrlException();
            }
            return Pass::Again;
        }
        needConfiguration = false;
    }
    reply.clear();
    // A cancel that came while a configuration was chosen ends the request here, before anything is posted.
    m_communicator.checkCancelConnect();
    const int state = m_communicator.getState();
    if (state != SessionCommunicator::CS_CREATING_SESSION && state != SessionCommunicator::CS_JOINING_SESSION) {
        logError("SessionCommunicator::prepareServerAddress: Invalid state: %1", state);
        throw CancelConnectProcessException();
    }
    const XMLItem request = buildRequest(state, retryNumber, *configuration);

    try {
        logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress: Trying ") +
                 configurationText(m_currentUrl, *configuration));
        post(configuration, request, reply);
        return Pass::Replied;
    } catch (const UnknownHostException& e) {
        logWarning("SessionCommunicator::prepareServerAddress:UnknownHostException: %1", e.getErrorMessage());
        moveOn(configuration, needConfiguration,
               "SessionCommunicator::prepareServerAddress:UnknownHostException: Try another old working configuration",
               kNewAddress, e);
    } catch (const NoRouteToHostException& e) {
        logWarning("SessionCommunicator::prepareServerAddress:NoRouteToHostException: %1", e.getErrorMessage());
        moveOn(configuration, needConfiguration,
               "SessionCommunicator::prepareServerAddress:NoRouteToHostException: Try another old working "
               "configuration",
               kNewAddress, e);
    } catch (const HttpClient::BadResponseException& e) {
        logWarning("SessionCommunicator::prepareServerAddress:BadResponseException: %1", e.getErrorMessage());
        moveOn(configuration, needConfiguration,
               "SessionCommunicator::prepareServerAddress:BadResponseException: Try another old working configuration",
               "SessionCommunicator::prepareServerAddress:: Exception: %1. New Server URL is: %2", e);
    } catch (const ProxyClient::ProxyUnknownAuthenticationRequiredException& e) {
        logError("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy requires Unknown authentication",
                 e.getErrorSender());
        m_communicator.listener().onUnknownProxyAuthenticationRequired(configuration->host(), configuration->port(),
                                                                       configuration->type());
        moveOn(configuration, needConfiguration,
               "SessionCommunicator::prepareServerAddress:ProxyUnknownAuthenticationRequiredException: Try another "
               "old working configuration",
               "SessionCommunicator:prepareServerAddress:ProxyUnknownAuthenticationRequiredException:: Exception: %1. "
               "New Server URL is: %2",
               e);
    } catch (const ProxyClient::ProxyNTLMAuthenticationRequiredException& e) {
        logDebug("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy requires authentication: NTLM",
                 e.getErrorSender());
        askCredentials(configuration, true);
    } catch (const ProxyClient::ProxyAuthenticationRequiredException& e) {
        logDebug("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy requires authentication: Basic or "
                 "Digest",
                 e.getErrorSender());
        askCredentials(configuration, false);
    } catch (const ProxyClient::ProxyAuthenticationFailedException& e) {
        logError("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy requires again authentication",
                 e.getErrorSender());
        m_communicator.listener().onProxyAuthenticationFailed();
        askCredentials(configuration, false);
    } catch (const ProxyClient::ProxyException& e) {
        logWarning("SessionCommunicator::prepareServerAddress:ProxyException: Exception: %1", e.getErrorSender());
        moveOn(configuration, needConfiguration, kProxyTryAnother, kProxyNewAddress, e);
    } catch (const DistributedServersException&) {
        throw;
    } catch (const ServerConnector::JoinFailedException& e) {
        m_communicator.listener().onJoinFailed(e.getCode(), e.getReason());
        throw;
    } catch (const Exception& e) {
        logWarning("SessionCommunicator::prepareServerAddress: Exception: %1", e.getErrorSender());
        onGeneralFailure(configuration, needConfiguration, e);
    } catch (const std::exception& e) {
        logError("SessionCommunicator::prepareServerAddress: Unhandled C++ Exception, reason = %1",
                 QString::fromLocal8Bit(e.what()));
        throw CancelConnectProcessException();
    } catch (...) {
        logError("SessionCommunicator::prepareServerAddress: Unhandled C Exception");
        throw CancelConnectProcessException();
    }
    return Pass::Again;
}

void SessionDirectory::post(const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request, XMLItem& reply)
{
    m_network->post(m_currentUrl, m_communicator.getAccountName(), m_communicator.getAccountPassword(), configuration,
                    request, reply);
    if (reply.getSubItem("err_code") == nullptr) {
        m_communicator.listener().onDistributedServersError(DirectoryRequest::kNoErrorCode);
        throw DistributedServersException();
    }
    m_communicator.listener().onTestingConnectionCompleted();
}

void SessionDirectory::moveOn(const QSharedPointer<ProxyInfo>& configuration, bool& needConfiguration,
                              const QString& tryAnother, const QString& newAddress, const Exception& failure)
{
    if (m_network->hasMore()) {
        if (const QSharedPointer<ProxyInfo> remembered = m_network->next(); !remembered.isNull()) {
            logDebug(tryAnother);
            configuration->copyInfo(*remembered);
            return;
        }
    }
    if (!nextAddress(needConfiguration, newAddress, failure))
        throw ServerUrlException();
}

bool SessionDirectory::nextAddress(bool& needConfiguration, const QString& newAddress, const Exception& failure)
{
    getNextServerUrl();
    if (m_currentUrl.isEmpty())
        return false;
    m_network->goFirst();
    logError(newAddress, failure.getErrorSender(), m_currentUrl);
    needConfiguration = true;
    return true;
}

void SessionDirectory::onGeneralFailure(const QSharedPointer<ProxyInfo>& configuration, bool& needConfiguration,
                                        const Exception& failure)
{
    if (configuration->type() == ProxyInfo::PT_HTTPS) {
        logDebug("SessionCommunicator::prepareServerAddress: We have tryed a GET through a HTTPS proxy and it failed. "
                 "Try this proxy as a Web Proxy (HTTP)");
        configuration->setType(ProxyInfo::PT_HTTP_WEB);
        return;
    }
    if (m_network->hasMore()) {
        if (const QSharedPointer<ProxyInfo> remembered = m_network->next(); !remembered.isNull()) {
            logDebug(kProxyTryAnother);
            configuration->copyInfo(*remembered);
            return;
        }
    }
    if (nextAddress(needConfiguration, kProxyNewAddress, failure))
        return;
    if (!m_webConnectionTest)
        throw ServerUrlException();
    m_webConnectionTest();
    // A configuration found for an address list that is used up has nowhere to post to.
    if (m_currentUrl.isEmpty())
        throw ServerUrlException();
    m_network->goFirst();
    needConfiguration = true;
}

void SessionDirectory::askCredentials(const QSharedPointer<ProxyInfo>& configuration, bool withDomain)
{
    CredentialBuffers buffers;
    ISessionEventListener& listener = m_communicator.listener();
    if (withDomain) {
        listener.onProxyNTLMAuthenticationRequired(configuration->host(), configuration->port(), configuration->type(),
                                                   buffers.user.data(), kCredentialSize, buffers.password.data(),
                                                   kCredentialSize, buffers.domain.data(), kCredentialSize);
        const QString domain = CredentialBuffers::text(buffers.domain);
        configuration->setName(CredentialBuffers::text(buffers.user));
        configuration->setPassword(CredentialBuffers::text(buffers.password));
        configuration->setDomain(domain);
        configuration->setRequiresDomain(!domain.isEmpty());
        logDebug("SessionCommunicator::prepareServerAddress:: User supplied authentication: [%1:%2/%3]",
                 configuration->name(), DirectoryRequest::maskedPassword(configuration->password()), domain);
    } else {
        listener.onProxyAuthenticationRequired(configuration->host(), configuration->port(), configuration->type(),
                                               buffers.user.data(), kCredentialSize, buffers.password.data(),
                                               kCredentialSize);
        configuration->setName(CredentialBuffers::text(buffers.user));
        configuration->setPassword(CredentialBuffers::text(buffers.password));
        logDebug("SessionCommunicator::prepareServerAddress:: User supplied authentication: [%1:%2]",
                 configuration->name(), DirectoryRequest::maskedPassword(configuration->password()));
    }
    if (configuration->name().isEmpty())
        throw CancelConnectProcessException();
}

void SessionDirectory::takeReply(XMLItem& reply)
{
    const int code = Convert::str2int(reply["err_code"].m_value);
    if (code == DirectoryRequest::kWaitingForPresenter) {
        const String session = reply["session"].generate(XMLItem::kIndentedForm, true);
        m_communicator.listener().onWaitingOrganizer(session.data());
        logDebug("SessionCommunicator::prepareServerAddress: Session is reserved. Waiting for the presenter.");
        throw CancelJoinException();
    }
    if (code != DirectoryRequest::kSuccess) {
        logDebug("SessionCommunicator::prepareServerAddress: Distributed servers error: %1 %2", code,
                 textOf(reply["reason"].m_value));
        m_communicator.listener().onDistributedServersError(code);
        throw DistributedServersException();
    }
    const int sessionId = Convert::str2int(reply["session_id"].m_value);
    if (sessionId != 0)
        m_communicator.setSessionID(sessionId);
    m_communicator.initSession(sessionId, reply);

    if (m_communicator.getState() != SessionCommunicator::CS_JOINING_SESSION)
        return;
    const bool isProtected = Convert::str2bool(reply["password_protected"].m_value);
    logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress: Session Server Info: %1:%2 %3 %4")
                 .arg(m_communicator.getServerHost())
                 .arg(m_communicator.getServerPort())
                 .arg(isProtected ? QStringLiteral("password protected") : QString(), m_communicator.getTunnelUrl()));
    if (isProtected)
        waitForPassword();
}

void SessionDirectory::waitForPassword()
{
    if (m_communicator.getSessionPassword().isEmpty()) {
        m_communicator.listener().onPasswordProtectedSession();
        while (!m_communicator.isPasswordSupplied()) {
            if (m_communicator.getState() != SessionCommunicator::CS_JOINING_SESSION || m_communicator.isStopping()) {
                logError("SessionCommunicator::prepareServerAddress: Session Password was not supplied.");
                throw CancelConnectProcessException();
            }
            m_communicator.waitForRequest(kPasswordPollMs);
        }
    }
    logDebug("SessionCommunicator::prepareServerAddress: User supplied password: %1",
             DirectoryRequest::maskedPassword(m_communicator.getSessionPassword()));
}

void SessionDirectory::clearCreatedSession(const QSharedPointer<ProxyInfo>& configuration)
{
    if (m_currentUrl.isEmpty() || configuration.isNull())
        return;
    const XMLItem request =
        DirectoryRequest::clearSession(m_communicator.getApplicationId(), m_communicator.getSessionID());
    try {
        logDebug(QStringLiteral("SessionCommunicator::clearCreatedSession: Trying ") +
                 configurationText(m_currentUrl, *configuration));
        XMLItem reply;
        m_network->post(m_currentUrl, m_communicator.getAccountName(), m_communicator.getAccountPassword(),
                        configuration, request, reply);
        logDebug("SessionCommunicator::clearCreatedSession: SUCCESS");
    } catch (const Exception& e) {
        logError("SessionCommunicator::clearCreatedSession: FAILED: Exception %1", e.getErrorSender());
    } catch (...) {
        logError("SessionCommunicator::clearCreatedSession: Unhandled C Exception");
    }
}

} // namespace session::communicator
