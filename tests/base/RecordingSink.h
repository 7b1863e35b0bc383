#pragma once

#include "base/Log.h"

#include <QMutex>
#include <QStringList>

namespace test {

/// An enabled sink that keeps its lines; safe to use from any thread.
class RecordingSink : public Log {
public:
    explicit RecordingSink(bool timeStamped = false)
    {
        setTimeStamped(timeStamped);
        setEnabled(true);
    }

    QStringList lines() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_lines;
    }

protected:
    void writeEvent(Level, const QString& line, const QDateTime&) override
    {
        const QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace test
