#pragma once

#include <QString>

/// The account that signed a web request: the only identity a request has. A request's own "uid" or "username" is
/// a claim, which must match it.
struct Caller {
    QString login;
    /// The shared account, which can join sessions but not create them or change stored data.
    bool shared = false;
    /// The host under which the client reached the server, for the addresses handed to it.
    QString clientHost;

    /// Whether a claimed login (as hexadecimal text) names this account. Under the shared account an empty claim
    /// does too, since clients without an account of their own claim none.
    bool isClaimedBy(const QString& claimedHexLogin) const;
};
