#pragma once

#include <QThread>

class IBusyState;

/// Stops the worker threads one after the other when the program quits, while the GUI thread keeps handling events
/// (so queued work of a stopping thread that targets the GUI is still delivered and the busy overlay stays painted).
/// The running session has been left before this thread starts (see `Application::leaveRunningSession`).
class AppExitThread : public QThread {
    Q_OBJECT

public:
    explicit AppExitThread(QObject* parent = nullptr);

    /// What shows the "Exiting..." overlay; null for none. Set before the thread starts; it must outlive the run.
    void setBusyState(IBusyState* state) { m_busyState = state; }

signals:
    /// The last step of `run`.
    void quitApplication();

protected:
    void run() override;

private:
    IBusyState* m_busyState = nullptr;
};
