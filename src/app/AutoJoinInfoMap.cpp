#include "app/AutoJoinInfoMap.h"

namespace application::autojoin {

AutoJoinInfoMap::AutoJoinInfoMap(QObject* parent)
    : QObject(parent)
{
}

void AutoJoinInfoMap::reset()
{
    m_createSession = false;
    m_sessionKey = QString();
    m_sessionPassword = QString();
    m_screenName = QString();
    m_createURI = false;
    m_noOperation = false;
    m_msecsSinceEpoch = 0;
}

void AutoJoinInfoMap::screenNameConvertCharUnderLinetoSpace()
{
    m_screenName.replace(u'_', u' ');
}

AutoJoinRequest AutoJoinInfoMap::request() const
{
    return {m_sessionKey, m_sessionPassword, m_screenName, m_createURI};
}

} // namespace application::autojoin
