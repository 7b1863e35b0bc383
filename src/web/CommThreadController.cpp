#include "web/CommThreadController.h"

#include "base/ThreadHandOff.h"

CommThreadController::CommThreadController(QObject* parent)
    : QObject(parent)
    , m_commThread(QSharedPointer<CommThread>::create())
{
    m_commThread->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_commThread.data(), &CommThread::onStarted);
    connect(&m_thread, &QThread::finished, m_commThread.data(), &CommThread::onFinished);
}

CommThreadController::~CommThreadController()
{
    stop(true);
    // What the worker did on its thread up to the end is done: Qt's wait for the thread says so to us, but not to
    // the thread sanitizer.
    threads::takeOver(m_commThread.data());
    m_commThread.reset();
}

void CommThreadController::start()
{
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
}

void CommThreadController::stop(bool wait)
{
    if (!m_thread.isRunning())
        return;
    m_commThread->stopSignalled();
    m_thread.quit();
    if (wait)
        m_thread.wait();
}

bool CommThreadController::wait(unsigned long ms)
{
    return m_thread.wait(ms);
}
