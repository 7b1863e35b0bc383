#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QThread>

#include <memory>

namespace session::communicator {

class ModuleMessageHandler;
class SessionCommands;
class SessionCommunicator;

namespace file {
class FileTransferEngine;
}

/// Owns the session communicator and the thread it runs on, for the whole life of the program.
///
/// The communicator lives on the thread from the moment it is set; `start` starts its loop, `stop` ends it. With each
/// communicator the controller makes its module-message handler (which owns file transfer) and its session commands,
/// and sets the handler on it, and the program's connector when the communicator has none; both live as long as that
/// communicator is set. Call every operation from the thread that made the controller (the GUI thread).
class SessionCommunicatorController : public QObject {
    Q_OBJECT

public:
    /// Makes a communicator of its own; the thread is not started.
    explicit SessionCommunicatorController(QObject* parent = nullptr);
    /// Stops the thread and waits for it, as `stop(true)` does, then releases the communicator.
    ~SessionCommunicatorController() override;

    /// Replaces the communicator, with a handler and commands of its own; the thread must not be running. A null
    /// pointer leaves none of the three.
    void setSessionCommunicator(QSharedPointer<SessionCommunicator> communicator);
    QSharedPointer<SessionCommunicator> getSessionCommunicator() const { return m_communicator; }
    /// The handler and the commands of the current communicator; null while there is none.
    ModuleMessageHandler* getModuleMessageHandler() const { return m_moduleHandler.get(); }
    SessionCommands* getSessionCommands() const { return m_commands.get(); }
    /// The file-transfer engine of the current handler; null while there is none.
    file::FileTransferEngine* getFileTransferEngine() const;

    /// Starts the thread, with the priority of the caller, unless it runs.
    void start();
    /// Ends the communicator's loop in whatever state it is and quits the thread; with `wait`, returns once the
    /// thread has finished. Does nothing while the thread does not run.
    void stop(bool wait);
    bool isRunning() const { return m_thread.isRunning(); }

private:
    QThread m_thread;
    QSharedPointer<SessionCommunicator> m_communicator;
    // Both refer to m_communicator, and go before it.
    std::unique_ptr<ModuleMessageHandler> m_moduleHandler;
    std::unique_ptr<SessionCommands> m_commands;
};

} // namespace session::communicator
