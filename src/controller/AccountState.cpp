#include "controller/AccountState.h"

AccountState::AccountState(std::function<AccountAuthInfo()> stored, std::function<QString()> storedScreenName)
    : m_stored(std::move(stored))
    , m_storedScreenName(std::move(storedScreenName))
{
}

AccountAuthInfo AccountState::authInfo() const
{
    {
        std::lock_guard lock(m_lock);
        if (m_authInfo)
            return *m_authInfo;
    }
    return m_stored();
}

void AccountState::setAuthInfo(const AccountAuthInfo& info)
{
    std::lock_guard lock(m_lock);
    m_authInfo = info;
}

QString AccountState::screenName() const
{
    {
        std::lock_guard lock(m_lock);
        if (m_screenName)
            return *m_screenName;
    }
    return m_storedScreenName ? m_storedScreenName() : QString();
}

void AccountState::setScreenName(const QString& name)
{
    std::lock_guard lock(m_lock);
    m_screenName = name;
}
