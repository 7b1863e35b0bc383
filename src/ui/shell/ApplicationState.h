#pragma once

#include <QObject>

#include <atomic>

/// Whether the local user is in no session, presents or views, with two remarks on the current or last session.
/// Every change of the state is announced once by `applicationStateChanged`.
///
/// The values are static, so any thread may read them without the instance and without a lock. The state changes
/// only on the GUI thread, where the signal is emitted too: `setState` called on another thread hands the change to
/// the GUI thread and returns at once, so that thread reads the old state until the GUI thread has made it.
class ApplicationState : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState)
    Q_PROPERTY(bool endedByTheOrganizer READ isEndedByTheOrganizer WRITE setEndedByTheOrganizer)
    Q_PROPERTY(bool startedAsAutoCreatedSession READ isStartedAsAutoCreatedSession WRITE setStartedAsAutoCreatedSession)

public:
    /// The values travel as `unsigned` in the signal and are compared as numbers by the panels.
    enum State : quint32 {
        STATE_IDLE = 0,
        STATE_PRESENTING = 1,
        STATE_VIEWING = 2,
    };
    Q_ENUM(State)

    /// The one instance, created on the first call and destroyed at process exit; never null. It lives on the
    /// application's thread whichever thread asks first.
    static ApplicationState* Instance();

    static State state() { return s_state.load(); }
    static bool isIdle() { return state() == STATE_IDLE; }
    /// Changes the state and emits `applicationStateChanged`; nothing happens when the state is `state` already.
    /// After the signal's direct receivers have run, the state is read again: a state other than idle clears the
    /// ended-by-organizer remark, idle clears the started-automatically remark. Any thread (see the class).
    static void setState(State state);

    /// The running session is being ended by its organizer; kept after the session has ended, until the next
    /// session begins.
    static bool isEndedByTheOrganizer() { return s_endedByTheOrganizer.load(); }
    static void setEndedByTheOrganizer(bool ended) { s_endedByTheOrganizer.store(ended); }
    /// The running session was started by the status-bar icon's start timer; cleared when the state becomes idle.
    static bool isStartedAsAutoCreatedSession() { return s_startedAsAutoCreatedSession.load(); }
    static void setStartedAsAutoCreatedSession(bool started) { s_startedAsAutoCreatedSession.store(started); }

signals:
    /// The new state, on the GUI thread.
    void applicationStateChanged(unsigned state);

private:
    ApplicationState() = default;

    void changeState(State state);

    // Constant-initialised, so that they are readable before anything has run.
    static inline std::atomic<State> s_state{STATE_IDLE};
    static inline std::atomic<bool> s_endedByTheOrganizer{false};
    static inline std::atomic<bool> s_startedAsAutoCreatedSession{false};
};
