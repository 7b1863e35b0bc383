#include "support/ChildProcess.h"

#include "support/Wait.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace test {

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Environment& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment.asKeyValueRange())
        variables.insert(name, value);
    setProcessEnvironment(variables);
    setProcessChannelMode(MergedChannels);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });

    start(program, arguments);
    if (!waitForStarted())
        throw std::runtime_error(QString("Cannot start %1: %2").arg(program, errorString()).toStdString());
}

ChildProcess::~ChildProcess()
{
    stop();
}

const QByteArray& ChildProcess::output()
{
    waitForReadyRead(0);
    return m_output += readAll();
}

bool ChildProcess::waitForOutput(const QByteArray& text)
{
    return waitUntil([&] { return output().contains(text) || state() == NotRunning; }) && output().contains(text);
}

bool ChildProcess::stop()
{
    if (state() != NotRunning) {
        terminate();
        if (!waitForFinished(static_cast<int>(std::chrono::milliseconds(kPatience).count()))) {
            kill();
            waitForFinished();
        }
    }
    return exitStatus() == NormalExit && exitCode() == 0;
}

QString builtProgram(const QString& name)
{
    // Tests and benchmarks are built in folders beside the programs' own.
    const QDir ownFolder = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).dir();
    return QDir::cleanPath(ownFolder.filePath("../bin/" + name));
}

} // namespace test
