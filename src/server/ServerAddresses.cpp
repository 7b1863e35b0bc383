/*
 * Builds the URLs and host names given to clients from the host they used and the server's ports.
 */
#include "server/ServerAddresses.h"

#include "server/TunnelService.h"

QString ServerAddresses::webUrl(const QString& clientHost) const
{
    return QStringLiteral("http://%1:%2").arg(clientHost).arg(webPort);
}

QString ServerAddresses::tunnelUrl(const QString& clientHost) const
{
    return webUrl(clientHost) + QLatin1StringView(TunnelService::kPath);
}

QString ServerAddresses::sessionHost(const QString& clientHost)
{
    // "[::1]" becomes "::1"; a name or an IPv4 address passes unchanged.
    if (clientHost.startsWith(u'[') && clientHost.endsWith(u']'))
        return clientHost.mid(1, clientHost.size() - 2);
    return clientHost;
}
