#pragma once

#include <QMap>
#include <QProcess>

namespace test {

/// A program that runs for as long as this object lives, and dies with the test even if that crashes.
class ChildProcess : public QProcess {
public:
    using Environment = QMap<QString, QString>;

    /// Starts the program with `environment` added to ours. Throws when it cannot be started.
    ChildProcess(const QString& program, const QStringList& arguments, const Environment& environment = {});
    ~ChildProcess() override;

    /// Everything written so far to standard output and standard error.
    const QByteArray& output();
    [[nodiscard]] bool waitForOutput(const QByteArray& text);

    /// Asks the program to end, and kills it if it does not. True when it exited by itself with status 0.
    bool stop();

private:
    QByteArray m_output;
};

/// The path of one of the programs that this project builds.
QString builtProgram(const QString& name);

} // namespace test
