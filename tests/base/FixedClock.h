#pragma once

#include "base/LogClock.h"

#include <QMutex>
#include <QTimeZone>

namespace test {

/// A clock that stands still until it is set; safe to read from any thread.
class FixedClock final : public LogClock {
public:
    explicit FixedClock(const QDateTime& at)
        : m_at(at)
    {
    }

    void set(const QDateTime& at)
    {
        const QMutexLocker lock(&m_mutex);
        m_at = at;
    }

    QDateTime now() const override
    {
        const QMutexLocker lock(&m_mutex);
        return m_at;
    }

private:
    mutable QMutex m_mutex;
    QDateTime m_at;
};

/// A time in a zone `hoursEast` hours east of Greenwich.
inline QDateTime timeIn(int hoursEast, QDate day, QTime time)
{
    constexpr int kSecondsPerHour = 3600;
    return {day, time, QTimeZone(hoursEast * kSecondsPerHour)};
}

} // namespace test
