#pragma once

#include "base/Log.h"

#include <QList>
#include <QRecursiveMutex>
#include <QSharedPointer>

/// The process-wide fan-out of log lines: hands each line that passes its own level to every enabled sink in the
/// order they were added. The group formats nothing; each sink makes its own line.
///
/// Every member may be called on any thread. The lock is recursive, so a sink that logs while it writes (a Qt warning
/// raised inside a file operation, say) reaches the group again instead of deadlocking. Lock order: the group's lock,
/// then a sink's own.
class LogGroup : public Log {
    Q_OBJECT

public:
    LogGroup();
    ~LogGroup() override;

    /// The process-wide group. The first call, and the first after `Delete()`, creates it with the console and the
    /// file sink of LogGlobals.h, both disabled.
    static QSharedPointer<LogGroup> Instance();
    /// Drops the process-wide group; its sinks live on. Called at shutdown, once the other threads have stopped.
    static void Delete();

    /// Ignores a null sink and one that is already in.
    void add(const QSharedPointer<Log>& sink);
    /// The sink's position, or -1 when it is not in (or null).
    int find(const QSharedPointer<Log>& sink) const;
    void remove(const QSharedPointer<Log>& sink);
    void removeAll();
    int count() const;
    /// Null for a position outside 0 to count() - 1.
    QSharedPointer<Log> operator[](int index) const;

    /// Passes the text unchanged to the fan-out when the level passes the group's level. Unlike a sink, the group
    /// does not look at its own enabled flag.
    void log(Level level, const QString& text) override;

protected:
    /// The fan-out. A sink that throws is reported on standard error and the others still get the line.
    void writeEvent(Level level, const QString& text, const QDateTime& at) override;

private:
    mutable QRecursiveMutex m_mutex;
    QList<QSharedPointer<Log>> m_sinks;
};
