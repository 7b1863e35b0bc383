/*
 * Starts the program and waits until its port accepts a connection or the program has ended,
 * whichever comes first.
 */
#include "support/ListeningProcess.h"

#include "support/Loopback.h"
#include "support/Wait.h"

#include <stdexcept>

namespace test {

ListeningProcess::ListeningProcess(const QString& program, const QStringList& arguments, std::uint16_t port)
    : m_port(port)
    , m_process(program, arguments)
{
    // The wait also succeeds when the program ends early, so that a failed start is reported at
    // once; the second check tells the two outcomes apart.
    const bool listening =
        waitUntil([this] { return m_process.state() == QProcess::NotRunning || isListening(m_port); }) &&
        m_process.state() != QProcess::NotRunning;
    if (!listening)
        throw std::runtime_error(QString("%1 does not listen on port %2:\n%3")
                                     .arg(program)
                                     .arg(m_port)
                                     .arg(m_process.output())
                                     .toStdString());
}

} // namespace test
