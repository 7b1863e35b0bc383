#pragma once

#include "settings/AccountAuthInfo.h"

#include <QString>

#include <mutex>

/// The account the controller signs its requests and sessions with, and the name the user goes by.
///
/// It is the account of the settings at start-up and whatever the account panel set since, stored or not: a user who
/// chooses not to save the login still signs in with it until the program ends. Any thread may read it (the
/// web-service worker signs its requests with it); the account panels change it on the GUI thread.
class AccountState {
public:
    AccountAuthInfo authInfo() const;
    void setAuthInfo(const AccountAuthInfo& info);
    /// The display name typed into the account panel; empty until then.
    QString screenName() const;
    void setScreenName(const QString& name);

private:
    mutable std::mutex m_lock;
    AccountAuthInfo m_authInfo;
    QString m_screenName;
};
