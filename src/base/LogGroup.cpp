#include "base/LogGroup.h"

#include "base/LogGlobals.h"

#include <QMutex>

#include <cstdio>

#include <cxxabi.h>

namespace {

/// Where the process-wide group is kept. Never destroyed: Qt reports messages until the very end of the process,
/// after static objects have begun to go, and a log call must still find a group then.
struct Singleton {
    QMutex mutex;
    QSharedPointer<LogGroup> group;
};

Singleton& singleton()
{
    static auto* const held = new Singleton;
    return *held;
}

} // namespace

LogGroup::LogGroup()
{
    setTimeStamped(false);
}

LogGroup::~LogGroup() = default;

QSharedPointer<LogGroup> LogGroup::Instance()
{
    Singleton& held = singleton();
    const QMutexLocker lock(&held.mutex);
    if (!held.group) {
        // The sinks go in before the group is published, so no thread sees a group without them. Nothing here may
        // log: the lock is not recursive.
        auto group = QSharedPointer<LogGroup>::create();
        logglobals::initializeLog(*group);
        held.group = std::move(group);
    }
    return held.group;
}

void LogGroup::Delete()
{
    QSharedPointer<LogGroup> group;
    {
        Singleton& held = singleton();
        const QMutexLocker lock(&held.mutex);
        group.swap(held.group);
    }
    // Released here, outside the lock, in case a sink logs as it goes.
}

void LogGroup::add(const QSharedPointer<Log>& sink)
{
    if (!sink)
        return;
    const QMutexLocker lock(&m_mutex);
    if (find(sink) < 0)
        m_sinks.append(sink);
}

int LogGroup::find(const QSharedPointer<Log>& sink) const
{
    if (!sink)
        return -1;
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_sinks.indexOf(sink));
}

void LogGroup::remove(const QSharedPointer<Log>& sink)
{
    if (!sink)
        return;
    const QMutexLocker lock(&m_mutex);
    m_sinks.removeOne(sink);
}

void LogGroup::removeAll()
{
    const QMutexLocker lock(&m_mutex);
    m_sinks.clear();
}

int LogGroup::count() const
{
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_sinks.size());
}

QSharedPointer<Log> LogGroup::operator[](int index) const
{
    const QMutexLocker lock(&m_mutex);
    return m_sinks.value(index);
}

void LogGroup::log(Level level, const QString& text)
{
    if (level <= loggingLevel())
        writeEvent(level, text, {});
}

void LogGroup::writeEvent(Level level, const QString& text, const QDateTime&)
{
    if (level > loggingLevel())
        return;
    const QMutexLocker lock(&m_mutex);
    // A copy, since a sink may add or remove sinks while it writes.
    const QList<QSharedPointer<Log>> sinks = m_sinks;
    for (const QSharedPointer<Log>& sink : sinks) {
        if (!sink->isEnabled())
            continue;
        try {
            sink->log(level, text);
        } catch (const abi::__forced_unwind&) {
            throw; // the thread is being cancelled: let it end
        } catch (...) {
            std::fputs("Crash in LogGroup::writeEvent\n", stderr);
        }
    }
}
