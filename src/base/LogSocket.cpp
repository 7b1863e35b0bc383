/*
 * Keeps the set of attached descriptors and steers one worker for each through signals. Lines and
 * removal requests are emitted under the mutex, so workers are sent them in one order. A worker's
 * `finished` signal leads back to `forget()`, which takes its number out of the set.
 */
#include "base/LogSocket.h"

#include "base/LogSocketWorker.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

LogSocket::LogSocket(QObject* parent)
    : Log(parent)
{
    setTimeStamped(false);
}

LogSocket::~LogSocket()
{
    removeAll();
}

void LogSocket::addSocket(int descriptor)
{
    if (descriptor == 0)
        return;
    const QMutexLocker lock(&m_mutex);
    // Insertion doubles as the duplicate test: a descriptor already in the set gets no second
    // worker.
    if (!m_sockets.insert(descriptor).second)
        return;
    auto* worker = new LogSocketWorker(descriptor); // deletes itself once finished
    if (const QCoreApplication* application = QCoreApplication::instance())
        worker->moveToThread(application->thread());
    // An automatic connection compares threads at each emit: the call is queued when the logging
    // thread is not the worker's, and direct when it is.
    connect(this, &LogSocket::writeLogEvent, worker, &LogSocketWorker::onWriteLogEvent);
    connect(this, &LogSocket::removeLogSocket, worker, &LogSocketWorker::onRemoveSocket);
    // Direct: this sink may belong to a thread without an event loop.
    connect(
        worker, &LogSocketWorker::finished, this, [this, descriptor] { forget(descriptor); }, Qt::DirectConnection);
    // Connected after `forget()`, since slots run in connection order: the descriptor leaves the
    // set before the worker's deletion is scheduled.
    connect(worker, &LogSocketWorker::finished, worker, &QObject::deleteLater);
}

void LogSocket::removeSocket(int descriptor)
{
    if (descriptor == 0)
        return;
    const QMutexLocker lock(&m_mutex);
    // Each worker receives this signal, so it carries the descriptor it is meant for. A number not
    // in the set emits nothing.
    if (m_sockets.erase(descriptor) > 0)
        emit removeLogSocket(descriptor);
}

bool LogSocket::hasSocket(int descriptor) const
{
    if (descriptor == 0)
        return false;
    const QMutexLocker lock(&m_mutex);
    return m_sockets.contains(descriptor);
}

int LogSocket::count() const
{
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_sockets.size());
}

void LogSocket::removeAll()
{
    const QMutexLocker lock(&m_mutex);
    // Taken out first: a worker on this thread ends at once and would forget its descriptor during the loop.
    const std::set<int> sockets = std::exchange(m_sockets, {});
    for (const int descriptor : sockets)
        emit removeLogSocket(descriptor);
}

void LogSocket::writeEvent(Level, const QString& line, const QDateTime&)
{
    const QMutexLocker lock(&m_mutex);
    emit writeLogEvent(line);
}

void LogSocket::forget(int descriptor)
{
    const QMutexLocker lock(&m_mutex);
    // Erasing a number that `removeSocket()` or `removeAll()` has already taken out does nothing.
    m_sockets.erase(descriptor);
}
