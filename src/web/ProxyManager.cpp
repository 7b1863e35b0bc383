#include "web/ProxyManager.h"

#include "settings/ConfigurationManager.h"
#include "web/SessionRequest.h"

QSharedPointer<ProxyManager> ProxyManager::Instance()
{
    static QSharedPointer<ProxyManager> instance = QSharedPointer<ProxyManager>::create();
    return instance;
}

void ProxyManager::Delete() {}

ProxyManager::ProxyManager() = default;

ProxyManager::~ProxyManager() = default;

void ProxyManager::initializeProxyConfigurationsPool(const QString&, const QString&, const QString&, const QString&) {}
void ProxyManager::setSessionAccountInfo(const QString&, const QString&) {}
void ProxyManager::setSessionSwitchingServer(const QString&, int, const QString&) {}
void ProxyManager::setChannelCheckWords(const QString&, const QString&) {}
void ProxyManager::applySettings(const ConfigurationManager&) {}
void ProxyManager::setCredentialsProvider(IProxyCredentialsProvider*) {}
bool ProxyManager::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo>, const QString&, bool,
                                                         QSharedPointer<ProxyInfo>, int&, bool, bool)
{
    return false;
}
bool ProxyManager::getLastWorkingConnectionConfigurationWithoutChecks(QSharedPointer<ProxyInfo>)
{
    return false;
}
bool ProxyManager::detectProxyAvailability(QSharedPointer<ProxyInfo>, const QString&, int&, bool)
{
    return false;
}
bool ProxyManager::detectAutoProxy(QSharedPointer<ProxyInfo>, const QString&, int&, bool)
{
    return false;
}
bool ProxyManager::getProxySettingsChanged(QSharedPointer<ProxyInfo>, const QString&, QSharedPointer<ProxyInfo>,
                                           const QString&, int&, bool)
{
    return false;
}
bool ProxyManager::getProxyAvailable(QSharedPointer<ProxyInfo>, const QString&, int&, bool)
{
    return false;
}
bool ProxyManager::getProxyAutomatically(QSharedPointer<ProxyInfo>, const QString&, int&, bool)
{
    return false;
}
bool ProxyManager::checkConnectionConfiguration(QSharedPointer<ProxyInfo>, const QString&, const StoredSettings&, int&)
{
    return false;
}
bool ProxyManager::checkConnectionConfiguration(QSharedPointer<ProxyInfo>, const QString&, const ConfigurationManager&,
                                                int&)
{
    return false;
}
void ProxyManager::clearConnectionWorkingMark() {}
bool ProxyManager::saveConnectionConfiguration(QSharedPointer<ProxyInfo>)
{
    return false;
}
bool ProxyManager::isPlausibleIPv4(const QString&)
{
    return true;
}
void ProxyManager::pushCachedPasswords(QList<QSharedPointer<ProxyInfo>>&) {}
void ProxyManager::updateConnectionConfigurationCredentials(const ProxyInfo&) {}
bool ProxyManager::configurationsPoolFileExists() const
{
    return false;
}
void ProxyManager::onClearProxyBlacklists() {}
void ProxyManager::onClearProxyBlacklists(bool) {}
