/*
 * Runs the real worker for tests while the object itself acts as both its host and its receivers.
 * Downloads pass through a counting receiver that logs the task id first and then forwards the
 * answer, except the marker's.
 */
#include "web/LocalWorker.h"

#include "settings/ConfigurationManager.h"
#include "support/Wait.h"

namespace {

constexpr int kSettleTask = 99;

} // namespace

LocalWorker::LocalWorker(ConfigurationManager& configuration)
    : m_configuration(configuration)
{
    // Both roles are set before the controller starts, so the worker begins with its host and
    // receivers in place.
    worker().setHost(this);
    worker().setReceivers(this);
    m_controller.start();
}

LocalWorker::~LocalWorker()
{
    m_controller.stop(true);
}

AccountAuthInfo LocalWorker::sharedAccountAuthInfo() const
{
    return m_configuration.getSharedAccountAuthInfo();
}

bool LocalWorker::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration, const QString&)
{
    configuration->setType(ProxyInfo::PT_DIRECT);
    return true;
}

void LocalWorker::CountingDownloads::onTaskComplete(int taskId, unsigned char* data, int length)
{
    m_owner.tasks << taskId;
    if (m_owner.downloads && taskId != kSettleTask)
        m_owner.downloads->onTaskComplete(taskId, data, length);
}

void LocalWorker::CountingDownloads::onTaskError(int taskId, unsigned char* data, int length, int error)
{
    m_owner.tasks << taskId;
    if (m_owner.downloads && taskId != kSettleTask)
        m_owner.downloads->onTaskError(taskId, data, length, error);
}

QList<int> LocalWorker::settle(const QString& missingAddress)
{
    const qsizetype before = tasks.size();
    worker().requestDownload(missingAddress, kSettleTask);
    if (!test::waitUntil([&] { return tasks.size() > before && tasks.last() == kSettleTask; }))
        return {-1};
    // With `tasks` at {4} before the call and 5, 99 arriving, mid(1) gives {5, 99} and dropping
    // the marker returns {5}; {-1} means the marker's answer never came.
    QList<int> answered = tasks.mid(before);
    answered.removeLast();
    return answered;
}
