#pragma once

#include "support/ChildProcess.h"

#include <cstdint>

namespace test {

/// A server program that a test starts on a loopback port it chose, ready once the constructor returns: the port
/// accepts connections. Ends with the object.
class ListeningProcess {
public:
    /// Throws, with the program's output, when it ends or does not listen in time.
    ListeningProcess(const QString& program, const QStringList& arguments, std::uint16_t port);

    std::uint16_t port() const { return m_port; }
    ChildProcess& process() { return m_process; }

private:
    std::uint16_t m_port;
    ChildProcess m_process;
};

} // namespace test
