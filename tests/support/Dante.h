#pragma once

#include "support/ListeningProcess.h"

#include <QTemporaryDir>

#include <memory>

namespace test {

/// The dante SOCKS server on a free loopback port, with a configuration of its own in a temporary folder: SOCKS4
/// and SOCKS5 without login, CONNECT to any loopback port. It does not speak SOCKS4a. Ready once constructed;
/// stopped with the object.
class Dante {
public:
    Dante();

    std::uint16_t port() const { return m_server->port(); }
    /// What the server has logged: one "pass" line per connection it relayed.
    QByteArray output() { return m_server->process().output(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ListeningProcess> m_server;
};

} // namespace test
