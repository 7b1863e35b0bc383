#pragma once

#include "session/communicator/IDirectoryNetwork.h"

namespace session::communicator {

/// The directory's way to the web service: the process's proxy manager chooses, remembers and saves the connection
/// configurations, and a fresh encrypted web-service client carries every request.
class DirectoryNetwork : public IDirectoryNetwork {
public:
    void setSessionAccountInfo(const QString& login, const QString& password) override;
    bool chooseConfiguration(const QSharedPointer<ProxyInfo>& configuration, const QString& url) override;
    void saveConfiguration(const QSharedPointer<ProxyInfo>& configuration) override;
    void goFirst() override;
    bool hasMore() override;
    QSharedPointer<ProxyInfo> next() override;
    void post(const QString& url, const QString& login, const QString& password,
              const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request, XMLItem& reply) override;
};

} // namespace session::communicator
