#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QThread>

class SessionWorkerThread;

/// Owns the session worker and its thread. One per process; made, started, stopped and released on the GUI thread.
class SessionWorkerThreadController : public QObject {
    Q_OBJECT

public:
    /// The process-wide controller, made with its worker on the first call.
    static QSharedPointer<SessionWorkerThreadController> Instance();
    /// Drops the process-wide pointer; the controller goes with its last copy.
    static void Delete();

    SessionWorkerThreadController();
    /// Stops the thread first when it still runs, waiting without limit.
    ~SessionWorkerThreadController() override;

    /// Starts the thread, with the caller's priority, unless it runs.
    void start();
    /// Stops a running thread after the request it is running; with `wait`, returns when it has ended.
    void stop(bool wait);
    bool isRunning() const { return m_thread.isRunning(); }

    /// The worker, which lives on the controller's thread: connect to its slots queued.
    SessionWorkerThread* worker() const { return m_worker.data(); }

private:
    QThread m_thread;
    QSharedPointer<SessionWorkerThread> m_worker;
};
