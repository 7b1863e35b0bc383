#include "video/bridge/BridgeProcess.h"

#include "base/Log.h"

#include <QFileInfo>
#include <QProcess>

namespace video::bridge {

namespace {

constexpr int StartWaitMs = 1000;
constexpr int StopWaitMs = 30000;

} // namespace

BridgeProcess::BridgeProcess(QObject* parent)
    : QObject(parent)
{
}

BridgeProcess::~BridgeProcess()
{
    stop();
}

void BridgeProcess::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->kill();
    m_process->waitForFinished(StopWaitMs);
}

bool BridgeProcess::bridgeProcessInit(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty()) {
        logCritical("BridgeProcess::bridgeProcessInit: Abort Process start, empty path provided");
        return false;
    }
    if (!QFileInfo::exists(program)) {
        logCritical("BridgeProcess::bridgeProcessInit: Abort Process start, path not found: %1", program);
        return false;
    }
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(program, arguments, QIODevice::ReadWrite);
    if (!m_process->waitForStarted(StartWaitMs)) {
        logCritical("BridgeProcess::bridgeProcessInit: Failed to start Process: %1, Arguments: %2, Error: %3", program,
                    arguments.join(u' '), m_process->errorString());
        m_process.reset();
        return false;
    }
    logDebug("BridgeProcess::bridgeProcessInit: Started Successfully Process: %1, Arguments: %2", program,
             arguments.join(u' '));
    return true;
}

} // namespace video::bridge
