/*
 * Starts microsocks on a reserved loopback port and waits until it listens; a password without a
 * user name is ignored.
 */
#include "support/MicroSocks.h"

#include "support/Loopback.h"

namespace test {

MicroSocks::MicroSocks(const QString& user, const QString& password)
{
    const std::uint16_t port = reservePort();
    QStringList arguments{"-i", "127.0.0.1", "-p", QString::number(port)};
    if (!user.isEmpty())
        arguments << "-u" << user << "-P" << password;
    m_server = std::make_unique<ListeningProcess>("microsocks", arguments, port);
}

} // namespace test
