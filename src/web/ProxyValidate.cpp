#include "web/ProxyValidate.h"

#include "web/SessionRequest.h"

ProxyValidate::ProxyValidate(QObject* parent)
    : QObject(parent)
{
}

ProxyValidate::~ProxyValidate() = default;

void ProxyValidate::setWebDbUrls(const QString& webDbUrl, const QString& webDbUrl2)
{
    m_webDbUrl = webDbUrl;
    m_webDbUrl2 = webDbUrl2;
}

void ProxyValidate::setServer(const QString& host, int port, const QString& tunnelUrl)
{
    m_serverHost = host;
    m_serverPort = port;
    m_tunnelUrl = tunnelUrl;
}

void ProxyValidate::setCredentials(const QString& user, const QString& password)
{
    m_userName = user;
    m_userPassword = password;
}

void ProxyValidate::setChannelCheckWords(const QString&, const QString&) {}

void ProxyValidate::setCredentialsProvider(IProxyCredentialsProvider* provider)
{
    m_credentialsProvider = provider;
}

QSharedPointer<SessionRequest> ProxyValidate::getTestRequest() const
{
    return {};
}

bool ProxyValidate::validateConnection(QList<QSharedPointer<ProxyInfo>>, QSharedPointer<ProxyInfo>,
                                       QSharedPointer<SessionRequest>, int&, bool)
{
    return false;
}

void ProxyValidate::processUrl(QSharedPointer<ProxyInfo>, QSharedPointer<SessionRequest>, int) {}

void ProxyValidate::processChannel(QSharedPointer<ProxyInfo>) {}

bool ProxyValidate::askProxyAuthenticationInfo(QSharedPointer<ProxyInfo>, bool)
{
    return false;
}

void ProxyValidate::infoListRemoveDuplicates(QList<QSharedPointer<ProxyInfo>>&) {}

QString ProxyValidate::blacklistKey(const ProxyInfo&, bool, bool)
{
    return {};
}

QString ProxyValidate::unreachableBlacklist() const
{
    QMutexLocker locker(&m_blacklistMutex);
    return m_unreachableBlacklist;
}

QString ProxyValidate::authenticationBlacklist() const
{
    QMutexLocker locker(&m_blacklistMutex);
    return m_authenticationBlacklist;
}

QString ProxyValidate::timeoutBlacklist() const
{
    QMutexLocker locker(&m_blacklistMutex);
    return m_timeoutBlacklist;
}

void ProxyValidate::onClearProxyBlacklists(bool) {}

void ProxyValidate::onClearProxyBlacklists()
{
    onClearProxyBlacklists(true);
}

bool ProxyValidate::isSkipped(const ProxyInfo&, bool)
{
    return false;
}

bool ProxyValidate::tryCandidate(const QSharedPointer<ProxyInfo>&, const QSharedPointer<ProxyInfo>&,
                                 const QSharedPointer<SessionRequest>&, int&, bool, bool&)
{
    return false;
}

ProxyValidate::Next ProxyValidate::onCredentialsWanted(const QSharedPointer<ProxyInfo>&, bool, bool, int&)
{
    return Next::Stop;
}

void ProxyValidate::setUnreachable(const ProxyInfo&) {}

void ProxyValidate::addTimeout(const ProxyInfo&) {}
