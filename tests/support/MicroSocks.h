#pragma once

#include "support/ListeningProcess.h"

#include <memory>

namespace test {

/// The microsocks SOCKS5 server on a free loopback port, with or without a user name and password that it
/// demands. Ready once constructed; stopped with the object.
class MicroSocks {
public:
    /// An empty user name lets anyone in.
    explicit MicroSocks(const QString& user = {}, const QString& password = {});

    std::uint16_t port() const { return m_server->port(); }

private:
    std::unique_ptr<ListeningProcess> m_server;
};

} // namespace test
