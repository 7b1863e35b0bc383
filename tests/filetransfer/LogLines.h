#pragma once

#include "base/Log.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace test {

/// Collects every line that the process logs, at every level, while it lives.
class LogLines {
public:
    LogLines();
    ~LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    QStringList lines() const;
    /// The lines one under the other, for a failure message.
    QString text() const;
    bool contains(const QString& part) const;
    /// How many lines hold `part`.
    int count(const QString& part) const;

private:
    class Sink;
    QSharedPointer<Sink> m_sink;
    Log::Level m_previousLevel;
};

} // namespace test
