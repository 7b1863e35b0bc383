#include "session/communicator/DirectoryNetwork.h"

#include "base/XMLItem.h"
#include "session/wire/Text.h"
#include "settings/ProxyInfo.h"
#include "web/ProxyManager.h"
#include "web/SecureWebClient.h"

namespace session::communicator {

void DirectoryNetwork::setSessionAccountInfo(const QString& login, const QString& password)
{
    ProxyManager::Instance()->setSessionAccountInfo(login, password);
}

bool DirectoryNetwork::chooseConfiguration(const QSharedPointer<ProxyInfo>& configuration, const QString& url)
{
    int attempt = -1;
    return ProxyManager::Instance()->getLastWorkingConnectionConfiguration(configuration, url, false, {}, attempt,
                                                                           false, false);
}

void DirectoryNetwork::saveConfiguration(const QSharedPointer<ProxyInfo>& configuration)
{
    ProxyManager::Instance()->saveConnectionConfiguration(configuration);
}

void DirectoryNetwork::goFirst()
{
    ProxyManager::Instance()->configurationsPool().goFirst();
}

bool DirectoryNetwork::hasMore()
{
    return ProxyManager::Instance()->configurationsPool().hasMore();
}

QSharedPointer<ProxyInfo> DirectoryNetwork::next()
{
    return ProxyManager::Instance()->configurationsPool().next();
}

void DirectoryNetwork::post(const QString& url, const QString& login, const QString& password,
                            const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request, XMLItem& reply)
{
    SecureWebClient client;
    client.setUsername(tools::Text::encode(login));
    client.setUserPassword(password);
    client.setProxy(configuration);
    client.setServerUrl(url);
    client.post(request, reply);
}

} // namespace session::communicator
