/*
 * Gathers the process's log lines for a test: a sink joins the `LogGroup` singleton on
 * construction and leaves it on destruction, and every query works on a snapshot of the lines so
 * far.
 */
#include "LogLines.h"

#include "base/LogGroup.h"
#include "support/Unshared.h"

#include <QMutexLocker>

#include <algorithm>

namespace test {

class LogLines::Sink : public Log {
public:
    Sink()
    {
        setEnabled(true);
        setLoggingLevel(Log::Devel);
    }

    QStringList lines() const
    {
        const QMutexLocker lock(&m_mutex);
        // Taken under the mutex, because `writeEvent` may append from another thread.
        return test::unshared(m_lines);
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

LogLines::LogLines()
    : m_sink(QSharedPointer<Sink>::create())
    , m_previousLevel(LogGroup::Instance()->loggingLevel())
{
    // The old level was saved in the initialiser list, before this line raises it, so the
    // destructor can put it back.
    LogGroup::Instance()->setLoggingLevel(Log::Devel);
    LogGroup::Instance()->add(m_sink);
}

LogLines::~LogLines()
{
    LogGroup::Instance()->remove(m_sink);
    LogGroup::Instance()->setLoggingLevel(m_previousLevel);
}

QStringList LogLines::lines() const
{
    return m_sink->lines();
}

QString LogLines::text() const
{
    return lines().join(QLatin1Char('\n'));
}

bool LogLines::contains(const QString& part) const
{
    return count(part) > 0;
}

int LogLines::count(const QString& part) const
{
    const QStringList all = lines();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const QString& line) { return line.contains(part); }));
}

} // namespace test
