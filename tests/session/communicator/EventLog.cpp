#include "EventLog.h"

#include "support/Wait.h"

#include <chrono>

namespace test {

std::int64_t steadyMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void EventLog::add(const QString& event)
{
    const std::lock_guard lock(m_mutex);
    m_events.append(event);
    m_times.append(steadyMillis());
    if (m_echo != nullptr) {
        std::fprintf(m_echo, "%s\n", event.toUtf8().constData());
        std::fflush(m_echo);
    }
}

void EventLog::echoTo(std::FILE* stream)
{
    const std::lock_guard lock(m_mutex);
    m_echo = stream;
}

std::int64_t EventLog::timeOf(const QString& prefix) const
{
    const std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < m_events.size(); ++i) {
        if (m_events[i].startsWith(prefix))
            return m_times[i];
    }
    return -1;
}

QStringList EventLog::events() const
{
    // A list of its own, not a shared copy: the writer's next append must never find the array still shared.
    const std::lock_guard lock(m_mutex);
    QStringList events;
    events.reserve(m_events.size());
    for (const QString& event : m_events)
        events.append(event);
    return events;
}

QStringList EventLog::matching(const QString& prefix) const
{
    QStringList found;
    for (const QString& event : events()) {
        if (event.startsWith(prefix))
            found.append(event);
    }
    return found;
}

bool EventLog::waitFor(const QString& prefix, int count) const
{
    return waitUntil([&] { return this->count(prefix) >= count; });
}

void EventLog::clear()
{
    const std::lock_guard lock(m_mutex);
    m_events.clear();
    m_times.clear();
}

} // namespace test
