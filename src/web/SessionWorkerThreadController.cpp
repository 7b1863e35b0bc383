/*
 * Keeps one worker on a thread of its own for the whole process. The constructor only wires the
 * two together; queued requests run once start() has brought up the thread's event loop, and
 * stop() ends that loop.
 */
#include "web/SessionWorkerThreadController.h"

#include "web/SessionWorkerThread.h"

namespace {

QSharedPointer<SessionWorkerThreadController>& instance()
{
    static QSharedPointer<SessionWorkerThreadController> controller;
    return controller;
}

} // namespace

QSharedPointer<SessionWorkerThreadController> SessionWorkerThreadController::Instance()
{
    QSharedPointer<SessionWorkerThreadController>& controller = instance();
    if (!controller)
        controller = QSharedPointer<SessionWorkerThreadController>::create();
    return controller;
}

void SessionWorkerThreadController::Delete()
{
    instance().reset();
}

SessionWorkerThreadController::SessionWorkerThreadController()
    : m_worker(QSharedPointer<SessionWorkerThread>::create())
{
    m_thread.setObjectName(QStringLiteral("SessionWorker"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_worker.data(), &SessionWorkerThread::onStarted);
    connect(&m_thread, &QThread::finished, m_worker.data(), &SessionWorkerThread::onFinished);
}

SessionWorkerThreadController::~SessionWorkerThreadController()
{
    // Destroying a QThread that still runs aborts the program, so this waits even after an earlier
    // stop(false).
    stop(true);
}

void SessionWorkerThreadController::start()
{
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
}

void SessionWorkerThreadController::stop(bool wait)
{
    if (!m_thread.isRunning())
        return;
    // The flag goes up before quit(), which ends the event loop only once the running slot has
    // returned.
    m_worker->stopSignalled();
    m_thread.quit();
    if (wait)
        m_thread.wait();
}
