#pragma once

#include "web/CommThread.h"

#include <QObject>
#include <QSharedPointer>
#include <QThread>

/// Owns the web-service worker and its thread. Built and driven by the session controller on the GUI thread.
class CommThreadController : public QObject {
    Q_OBJECT

public:
    /// Creates the worker and moves it onto the thread, which does not run yet.
    explicit CommThreadController(QObject* parent = nullptr);
    /// Stops the thread, waiting for a running request, then frees the worker.
    ~CommThreadController() override;

    /// Starts the thread unless it runs.
    void start();
    /// Asks the worker to stop after the running request and ends the thread's event loop; with `wait`, returns when
    /// the thread has ended. Requests still queued are dropped without an answer.
    void stop(bool wait);
    bool wait(unsigned long ms);
    bool isRunning() const { return m_thread.isRunning(); }

    const QSharedPointer<CommThread>& commThread() const { return m_commThread; }

private:
    QThread m_thread;
    QSharedPointer<CommThread> m_commThread;
};
