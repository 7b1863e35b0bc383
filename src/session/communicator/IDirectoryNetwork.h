#pragma once

#include <QSharedPointer>
#include <QString>

class ProxyInfo;
class XMLItem;

namespace session::communicator {

/// What the session directory's procedure uses of the connection layer: the choice, the remembered list and the
/// saving of connection configurations, and one encrypted post to the web service. Called on the session
/// communicator's thread only.
class IDirectoryNetwork {
public:
    virtual ~IDirectoryNetwork() = default;

    /// The account that the connection layer's own web tests sign with.
    virtual void setSessionAccountInfo(const QString& login, const QString& password) = 0;
    /// Chooses a configuration that reaches the web service at `url` and writes it into `configuration`; false when
    /// none does.
    virtual bool chooseConfiguration(const QSharedPointer<ProxyInfo>& configuration, const QString& url) = 0;
    /// Makes the configuration the last working one.
    virtual void saveConfiguration(const QSharedPointer<ProxyInfo>& configuration) = 0;
    /// The remembered configurations, walked once per directory request.
    virtual void goFirst() = 0;
    virtual bool hasMore() = 0;
    virtual QSharedPointer<ProxyInfo> next() = 0;

    /// One request to the web service at `url` through `configuration`, signed with the account (login in hex text).
    /// Throws what the web-service client throws.
    virtual void post(const QString& url, const QString& login, const QString& password,
                      const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request, XMLItem& reply) = 0;
};

} // namespace session::communicator
