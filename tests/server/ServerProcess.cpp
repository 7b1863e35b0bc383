#include "server/ServerProcess.h"

#include "support/Loopback.h"
#include "support/Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace servertest {

ServerProcess::ServerProcess()
    : m_webPort(test::reservePort())
    , m_sessionPort(test::reservePort())
{
}

ServerProcess::~ServerProcess()
{
    if (!m_process)
        return;
    m_process->stop();
    // A sanitizer build reports its findings in the server's output, which the tests otherwise do not read.
    const QByteArray output = m_process->output();
    EXPECT_FALSE(output.contains("Sanitizer") || output.contains("runtime error:")) << output.toStdString();
}

void ServerProcess::writeFile(const QString& name, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(QDir(dataFolder()).filePath(name)).path());
    QFile file(QDir(dataFolder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray ServerProcess::addAccount(const QString& login, const QString& password) const
{
    test::ChildProcess adder(test::builtProgram("nevaro-server"), {"--data", dataFolder(), "add-account", login});
    adder.write(password.toUtf8() + '\n');
    adder.closeWriteChannel();
    EXPECT_TRUE(adder.waitForFinished(static_cast<int>(std::chrono::milliseconds(test::kPatience).count())));
    const QByteArray output = adder.output();
    EXPECT_EQ(adder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(adder.exitCode(), 0) << output.toStdString();
    return output;
}

void ServerProcess::start(const QStringList& arguments)
{
    m_process = std::make_unique<test::ChildProcess>(test::builtProgram("nevaro-server"),
                                                     QStringList{"--data", dataFolder(), "--web-port",
                                                                 QString::number(m_webPort), "--session-port",
                                                                 QString::number(m_sessionPort), "--voice-port", "0"} +
                                                         arguments);
    ASSERT_TRUE(m_process->waitForOutput("nevaro-server ready")) << m_process->output().toStdString();
    const QRegularExpression voice(QStringLiteral("voice relay [^ ]*:(\\d+)"));
    const auto match = voice.match(QString::fromUtf8(m_process->output()));
    ASSERT_TRUE(match.hasMatch()) << m_process->output().toStdString();
    m_voicePort = static_cast<std::uint16_t>(match.captured(1).toUInt());
}

bool ServerProcess::stop()
{
    return m_process->stop();
}

double ServerProcess::memoryMiB(const QByteArray& field) const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void ServerProcess::kill()
{
    m_process->kill();
    m_process->waitForFinished();
}

} // namespace servertest
