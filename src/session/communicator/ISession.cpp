#include "session/communicator/ISession.h"

#include <chrono>
#include <ctime>

namespace session {

ISession::ISession(QObject* parent)
    : QObject(parent)
    , m_sessionStartTime(QDateTime::currentDateTimeUtc())
{
}

ISession::~ISession() = default;

void ISession::supplySessionPassword(const QString& password)
{
    m_sessionPassword.set(password);
    m_passwordSupplied = true;
}

bool ISession::isExpired() const
{
    const qint64 expiry = m_sessionExpireTime;
    return expiry > 0 && static_cast<qint64>(std::time(nullptr)) > expiry;
}

void ISession::setExpireTime(SessionExpireType type, int seconds)
{
    m_sessionExpireType = type;
    m_sessionExpireTime = static_cast<qint64>(std::time(nullptr)) + seconds;
}

std::int64_t ISession::steadyMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ISession::resetSessionValues()
{
    m_participantsCount = 0;
    m_maxSessionTime = 0;
    m_maxSessionIdleTime = 0;
    m_maxReconnectTime = kDefaultMaxReconnectTime;
    m_sessionExpireTime = 0;
    m_sessionExpireType = ExpireFlagNone;
    m_presenterId = 0;
    m_organizerId = 0;
    m_locked = false;
    m_passwordSupplied = false;
}

} // namespace session
