/*
 * Writes a danted configuration into the temporary folder, then starts the server on a port
 * reserved beforehand, which goes both into the file and to ListeningProcess. The constructor
 * returns once that port accepts connections.
 */
#include "support/Dante.h"

#include "support/Loopback.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include <unistd.h>

namespace test {

Dante::Dante()
{
    const QDir folder(m_folder.path());
    const std::uint16_t port = reservePort();
    QByteArray configuration = QString("logoutput: stderr\n"
                                       "internal: 127.0.0.1 port = %1\n"
                                       "external: 127.0.0.1\n"
                                       "clientmethod: none\n"
                                       "socksmethod: none\n")
                                   .arg(port)
                                   .toUtf8();
    // Only a server started as root can change users, so the user lines are added just for that
    // case.
    if (::geteuid() == 0)
        configuration += "user.privileged: root\nuser.unprivileged: nobody\n";
    // The client block decides who may connect, the socks block what they may then ask for, which
    // is the connect command alone.
    configuration += "client pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n log: error\n}\n"
                     "socks pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n command: connect\n log: connect error\n}\n";
    QFile file(folder.filePath("danted.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration) != configuration.size())
        throw std::runtime_error("cannot write the dante configuration");
    // Closing flushes QFile's buffer, so the server started next reads the whole configuration.
    file.close();
    // One process (-N 1), in the foreground by default.
    m_server = std::make_unique<ListeningProcess>(
        "danted", QStringList{"-f", file.fileName(), "-p", folder.filePath("danted.pid"), "-N", "1"}, port);
}

} // namespace test
