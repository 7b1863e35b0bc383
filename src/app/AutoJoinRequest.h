#pragma once

#include <QString>

namespace application::autojoin {

/// What a found set of auto-join parameters asks the controller to do. It always joins: a request never starts a
/// session, whatever the source said.
struct AutoJoinRequest {
    /// As received, dashes kept.
    QString sessionKey;
    QString sessionPassword;
    /// Empty when the source named nobody; the controller then keeps the account's display name.
    QString screenName;
    /// Asks for the registration of the link handler.
    bool createURI = false;

    bool operator==(const AutoJoinRequest&) const = default;
};

} // namespace application::autojoin
