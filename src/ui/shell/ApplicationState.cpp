/*
 * Takes each requested state to the application's thread, swaps it into the atomic value there,
 * signals it, and then clears the remark that no longer fits.
 */
#include "ui/shell/ApplicationState.h"

#include <QCoreApplication>
#include <QThread>

ApplicationState* ApplicationState::Instance()
{
    static ApplicationState* const instance = [] {
        static ApplicationState state;
        // `moveToThread` works only from the object's own thread, which holds here: the caller has
        // just constructed it. Without an application object it stays on that caller's thread.
        if (const QCoreApplication* application = QCoreApplication::instance())
            state.moveToThread(application->thread());
        return &state;
    }();
    return instance;
}

void ApplicationState::setState(State state)
{
    ApplicationState* const instance = Instance();
    if (QThread::currentThread() == instance->thread())
        instance->changeState(state);
    else
        QMetaObject::invokeMethod(
            instance, [instance, state] { instance->changeState(state); }, Qt::QueuedConnection);
}

void ApplicationState::changeState(State state)
{
    // A repeated state returns here, with no signal and both remarks untouched.
    if (s_state.exchange(state) == state)
        return;
    emit applicationStateChanged(state);
    // A receiver may have changed the state again; what it left decides which remark ends.
    if (s_state.load() == STATE_IDLE)
        s_startedAsAutoCreatedSession.store(false);
    else
        s_endedByTheOrganizer.store(false);
}
