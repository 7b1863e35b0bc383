#include "session/communicator/DirectoryNetwork.h"

#include "base/XMLItem.h"
#include "session/wire/Text.h"
#include "settings/ProxyInfo.h"
#include "web/SecureWebClient.h"

namespace session::communicator {

void DirectoryNetwork::setSessionAccountInfo(const QString&, const QString&) {}

bool DirectoryNetwork::chooseConfiguration(const QSharedPointer<ProxyInfo>&, const QString&)
{
    // The caller's record stays as it is: a direct connection.
    return true;
}

void DirectoryNetwork::saveConfiguration(const QSharedPointer<ProxyInfo>&) {}

void DirectoryNetwork::goFirst() {}

bool DirectoryNetwork::hasMore()
{
    return false;
}

QSharedPointer<ProxyInfo> DirectoryNetwork::next()
{
    return {};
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
