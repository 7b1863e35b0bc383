#pragma once

#include "support/ListeningProcess.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace test {

/// The squid HTTP proxy on a free loopback port, with a configuration of its own in a temporary folder: it opens
/// CONNECT tunnels to any port and relays plain HTTP requests, for anyone or, with an authentication scheme, for
/// the given accounts only. Ready once constructed; stopped with the object.
class Squid {
public:
    enum class Authentication {
        None,
        /// Checked against an htpasswd file of apr1 hashes.
        Basic,
        /// Checked against a file of plain passwords; the realm is the constructor's.
        Digest,
        /// Squid's fake NTLM helper: any user name and password pass, but the whole handshake must take place.
        NTLM,
    };

    struct Account {
        QString name;
        QString password;
    };

    static constexpr char kDefaultRealm[] = "Nevaro test proxy";

    explicit Squid(Authentication authentication = Authentication::None, const QList<Account>& accounts = {},
                   const QString& realm = kDefaultRealm);
    Squid(const Squid&) = delete;
    Squid& operator=(const Squid&) = delete;
    ~Squid();

    std::uint16_t port() const { return m_server->port(); }
    /// The lines of squid's access log so far, one per finished transaction: "... TCP_TUNNEL/200 ... CONNECT
    /// host:port user ...", "... TCP_DENIED/407 ...".
    QStringList accessLog() const;
    /// How many lines of the access log contain `text`.
    int countInAccessLog(const QString& text) const;

private:
    QTemporaryDir m_folder;
    QString m_serviceName;
    std::unique_ptr<ListeningProcess> m_server;
};

} // namespace test
