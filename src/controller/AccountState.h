#pragma once

#include "settings/AccountAuthInfo.h"

#include <QString>

#include <functional>
#include <mutex>
#include <optional>

/// The account the controller signs its requests and sessions with, and the name the user goes by.
///
/// It is the stored account until an account panel sets one, and from then on what was set, stored or not: a user who
/// chooses not to save the login still signs in with it until the program ends. Any thread may read it (the
/// web-service worker signs its requests with it); the account panels change it on the GUI thread.
class AccountState {
public:
    /// `stored` reads the account of the settings; it is called on the reader's thread.
    explicit AccountState(std::function<AccountAuthInfo()> stored);

    AccountAuthInfo authInfo() const;
    void setAuthInfo(const AccountAuthInfo& info);
    /// The display name typed into the account panel; empty until then.
    QString screenName() const;
    void setScreenName(const QString& name);

private:
    mutable std::mutex m_lock;
    std::function<AccountAuthInfo()> m_stored;
    /// Empty until a panel sets the account.
    std::optional<AccountAuthInfo> m_authInfo;
    QString m_screenName;
};
