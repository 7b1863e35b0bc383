#pragma once

#include "support/ChildProcess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace servertest {

/// The real nevaro-server on two free loopback ports, with a data folder of its own that outlives restarts.
class ServerProcess {
public:
    ServerProcess();
    ~ServerProcess();

    QString dataFolder() const { return m_folder.path(); }
    std::uint16_t webPort() const { return m_webPort; }
    std::uint16_t sessionPort() const { return m_sessionPort; }
    /// The voice relay's UDP port, which the server chooses itself: known once it started.
    std::uint16_t voicePort() const { return m_voicePort; }

    /// Writes a file of the data folder, such as "server.ini", before the server starts.
    void writeFile(const QString& name, const QByteArray& content) const;
    /// Runs "add-account" with the password on standard input; the program's output, which must end in success.
    QByteArray addAccount(const QString& login, const QString& password) const;

    /// Starts the server, with `arguments` after the data folder and ports, and waits for its ready line; fails the
    /// test when it does not come.
    void start(const QStringList& arguments = {});
    /// SIGTERM; true when the server then exits by itself with status 0.
    bool stop();
    /// SIGKILL, as a crash would end it.
    void kill();
    test::ChildProcess& process() { return *m_process; }
    /// The server's memory in MiB from its status in /proc, "VmRSS" now or "VmHWM" at its peak; -1 when unknown.
    double memoryMiB(const QByteArray& field) const;

private:
    QTemporaryDir m_folder;
    std::uint16_t m_webPort;
    std::uint16_t m_sessionPort;
    std::uint16_t m_voicePort = 0;
    std::unique_ptr<test::ChildProcess> m_process;
};

} // namespace servertest
