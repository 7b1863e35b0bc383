#pragma once

#include "filetransfer/FileSendManager.h"

#include <thread>

namespace session::communicator::file {

/// Owns the sending manager and the thread of its file-send loop.
///
/// The session calls `start()` when its own thread starts; `stop()`, or the destructor, ends the loop and waits for
/// the thread, which takes no longer than the pass under way since the loop sleeps on a wake-up, not a timer.
class FileSendManagerController {
public:
    explicit FileSendManagerController(IModuleMessageSender& sender);
    FileSendManagerController(const FileSendManagerController&) = delete;
    FileSendManagerController& operator=(const FileSendManagerController&) = delete;
    ~FileSendManagerController();

    FileSendManager& manager() { return m_manager; }
    const FileSendManager& manager() const { return m_manager; }

    /// Starts the loop's thread unless it runs.
    void start();
    /// False when the thread was not running.
    bool stop();
    bool isRunning() const { return m_thread.joinable(); }

private:
    FileSendManager m_manager;
    /// Declared after the manager, so that the thread has ended before the manager goes.
    std::jthread m_thread;
};

} // namespace session::communicator::file
