#include "controller/AccountState.h"

AccountAuthInfo AccountState::authInfo() const
{
    std::lock_guard lock(m_lock);
    return m_authInfo;
}

void AccountState::setAuthInfo(const AccountAuthInfo& info)
{
    std::lock_guard lock(m_lock);
    m_authInfo = info;
}

QString AccountState::screenName() const
{
    std::lock_guard lock(m_lock);
    return m_screenName;
}

void AccountState::setScreenName(const QString& name)
{
    std::lock_guard lock(m_lock);
    m_screenName = name;
}
