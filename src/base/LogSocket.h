#pragma once

#include "base/Log.h"

#include <QRecursiveMutex>

#include <set>

/// A sink that sends its lines, without time stamps, to attached TCP connections.
///
/// Each connection is served by a `LogSocketWorker` on the application's main thread; lines reach the workers through
/// queued signals, so a thread that logs never waits for a peer. A worker whose peer goes away ends by itself, and
/// its descriptor leaves the set.
class LogSocket : public Log {
    Q_OBJECT

public:
    explicit LogSocket(QObject* parent = nullptr);
    ~LogSocket() override;

    /// Attaches a connected socket, which the worker then owns and closes. Call it on the main thread, after the
    /// application object exists. Descriptor 0, and one already attached, are ignored.
    void addSocket(int descriptor);
    /// Ends the worker of the descriptor, which closes it. Descriptor 0 is ignored.
    void removeSocket(int descriptor);
    bool hasSocket(int descriptor) const;
    int count() const;
    /// Ends every worker, in the order of the descriptors.
    void removeAll();

signals:
    void writeLogEvent(const QString& line);
    void removeLogSocket(int descriptor);

protected:
    void writeEvent(Level level, const QString& line, const QDateTime& at) override;

private:
    /// A worker that ended by itself has closed its descriptor, and the system may give the number out again.
    void forget(int descriptor);

    mutable QRecursiveMutex m_mutex;
    std::set<int> m_sockets;
};
