#pragma once

#include <QString>

/// The addresses that the server hands to a client, built on the host under which that client reached it, so that
/// the client can reach them too.
struct ServerAddresses {
    quint16 webPort = 0;
    quint16 sessionPort = 0;

    /// "http://host:port", without a path.
    QString webUrl(const QString& clientHost) const;
    /// The HTTP tunnel's address; it has no query of its own, since clients append theirs.
    QString tunnelUrl(const QString& clientHost) const;
    /// The host of the session server, without brackets around an IPv6 address.
    static QString sessionHost(const QString& clientHost);
};
