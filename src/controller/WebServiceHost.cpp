#include "controller/WebServiceHost.h"

#include "audio/ui/AudioSessionWidget.h"
#include "controller/AccountState.h"
#include "controller/Orv.h"
#include "controller/ProxyCredentials.h"
#include "controller/SessionLifecycle.h"
#include "controller/VoicePanelLink.h"
#include "settings/ConfigurationManager.h"
#include "web/ProxyManager.h"

namespace controller {

WebServiceHost::WebServiceHost(Orv& orv, ProxyCredentials& credentials)
    : m_orv(orv)
    , m_credentials(credentials)
{
}

WebServiceHost::~WebServiceHost() = default;

ConfigurationManager& WebServiceHost::configurationManager()
{
    return m_orv.configuration();
}

AccountAuthInfo WebServiceHost::accountAuthInfo() const
{
    return m_orv.account().authInfo();
}

AccountAuthInfo WebServiceHost::sharedAccountAuthInfo() const
{
    return m_orv.configuration().getSharedAccountAuthInfo();
}

bool WebServiceHost::mustUseFreeAccount() const
{
    const AccountAuthInfo account = accountAuthInfo();
    return !account.isValid() || account.login() == sharedAccountAuthInfo().login();
}

QString WebServiceHost::screenName() const
{
    const QString name = m_orv.lifecycle().screenName();
    return name.isEmpty() ? m_orv.configuration().getAccountDisplayName() : name;
}

QString WebServiceHost::sessionKey() const
{
    return m_orv.lifecycle().state().sessionKey;
}

bool WebServiceHost::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration,
                                                           const QString& address)
{
    int error = -1;
    return ProxyManager::Instance()->checkConnectionConfiguration(configuration, address, m_orv.configuration(), error);
}

void WebServiceHost::showWaitingDialog(const QString& text, const QString& sender)
{
    // Emitted on the worker's thread; the overlay follows on the GUI thread.
    emit m_orv.busy(true, text, sender);
}

void WebServiceHost::hideWaitingDialog(const QString& sender)
{
    emit m_orv.busy(false, {}, sender);
}

int WebServiceHost::showConnectionFailureDialog()
{
    return m_failureDialog && m_failureDialog() ? 1 : 0;
}

IProxyCredentialsProvider::Credentials WebServiceHost::askProxyAuthenticationInfo(const QString& host, quint16 port,
                                                                                  ProxyInfo::ProxyType type,
                                                                                  bool withDomain)
{
    return m_credentials.askProxyAuthenticationInfo(host, port, type, withDomain);
}

void WebServiceHost::proxyAuthenticationFailed()
{
    m_credentials.proxyAuthenticationFailed();
}

void WebServiceHost::enableStartButton()
{
    emit m_orv.enableStartButton();
}

void WebServiceHost::enableJoinButton()
{
    emit m_orv.enableJoinButton();
}

ICommThreadReceivers::AudioSession* WebServiceHost::audioSessionWidget()
{
    return m_orv.voiceLink().joinPage();
}

} // namespace controller
