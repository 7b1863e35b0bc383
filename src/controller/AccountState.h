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
    /// `stored` reads the account of the settings and `storedScreenName` its display name; both are called on the
    /// reader's thread.
    AccountState(std::function<AccountAuthInfo()> stored, std::function<QString()> storedScreenName = {});

    AccountAuthInfo authInfo() const;
    void setAuthInfo(const AccountAuthInfo& info);
    /// The display name the user goes by: the stored one until a panel sets one, then what was set, stored or not.
    QString screenName() const;
    void setScreenName(const QString& name);

private:
    mutable std::mutex m_lock;
    std::function<AccountAuthInfo()> m_stored;
    /// Empty until a panel sets the account.
    std::optional<AccountAuthInfo> m_authInfo;
    std::function<QString()> m_storedScreenName;
    /// Empty until a panel sets the name.
    std::optional<QString> m_screenName;
};
