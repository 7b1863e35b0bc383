#pragma once

#include "settings/ProxyInfo.h"

#include <QString>

/// Where the connection layer gets proxy credentials from the user. The controller implements it with the
/// credentials dialog; the connection search and the web-service worker call it when a connection ends in one of
/// the proxy client's authentication exceptions.
///
/// Both operations may be called from any thread and return only when they are done: on a worker thread the
/// implementation hands the question to the GUI thread and waits for the answer.
class IProxyCredentialsProvider {
public:
    /// What the user entered. An empty user name means that the user gave none (cancelled).
    struct Credentials {
        QString name;
        QString password;
        /// Asked for, and meaningful, only for NTLM.
        QString domain;
    };

    virtual ~IProxyCredentialsProvider() = default;

    /// Asks for the credentials of the proxy at `host`:`port`. `withDomain` asks for an NTLM domain too: set it
    /// after `ProxyClient::ProxyNTLMAuthenticationRequiredException`.
    virtual Credentials askProxyAuthenticationInfo(const QString& host, quint16 port, ProxyInfo::ProxyType type,
                                                   bool withDomain) = 0;
    /// Tells the user that the proxy refused the credentials given
    /// (`ProxyClient::ProxyAuthenticationFailedException`), before they are asked again.
    virtual void proxyAuthenticationFailed() = 0;

protected:
    IProxyCredentialsProvider() = default;
    IProxyCredentialsProvider(const IProxyCredentialsProvider&) = default;
    IProxyCredentialsProvider& operator=(const IProxyCredentialsProvider&) = default;
};
