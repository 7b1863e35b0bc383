#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <mutex>

namespace test {

/// The monotonic clock of the communicator's deadlines, in milliseconds.
std::int64_t steadyMillis();

/// One line per thing that happened, written by the doubles of a test on whatever thread calls them and read by the
/// test on its own.
class EventLog {
public:
    void add(const QString& event);
    /// From now on every event is also written to `stream`, one flushed line each: how a test's child program tells
    /// the test what it heard.
    void echoTo(std::FILE* stream);
    QStringList events() const;
    /// Milliseconds of the monotonic clock at which the first event that begins with `prefix` was added; -1 when
    /// there is none.
    std::int64_t timeOf(const QString& prefix) const;
    /// The events that begin with `prefix`.
    QStringList matching(const QString& prefix) const;
    int count(const QString& prefix) const { return static_cast<int>(matching(prefix).size()); }
    /// Waits until `count` events begin with `prefix`.
    [[nodiscard]] bool waitFor(const QString& prefix, int count = 1) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QStringList m_events;
    QList<std::int64_t> m_times;
    std::FILE* m_echo = nullptr;
};

} // namespace test
