#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QThread>

namespace session::communicator {

class SessionCommunicator;

/// Owns the session communicator and the thread it runs on, for the whole life of the program.
///
/// The communicator lives on the thread from the moment it is set; `start` starts its loop, `stop` ends it. Call
/// every operation from the thread that made the controller (the GUI thread).
class SessionCommunicatorController : public QObject {
    Q_OBJECT

public:
    /// Makes a communicator of its own; the thread is not started.
    explicit SessionCommunicatorController(QObject* parent = nullptr);
    /// Stops the thread and waits for it, as `stop(true)` does, then releases the communicator.
    ~SessionCommunicatorController() override;

    /// Replaces the communicator; the thread must not be running. A null pointer leaves none.
    void setSessionCommunicator(QSharedPointer<SessionCommunicator> communicator);
    QSharedPointer<SessionCommunicator> getSessionCommunicator() const { return m_communicator; }

    /// Starts the thread, with the priority of the caller, unless it runs.
    void start();
    /// Ends the communicator's loop in whatever state it is and quits the thread; with `wait`, returns once the
    /// thread has finished. Does nothing while the thread does not run.
    void stop(bool wait);
    bool isRunning() const { return m_thread.isRunning(); }

private:
    QThread m_thread;
    QSharedPointer<SessionCommunicator> m_communicator;
};

} // namespace session::communicator
