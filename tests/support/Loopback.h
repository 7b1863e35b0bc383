#pragma once

#include <cstdint>

namespace test {

/// A loopback TCP port that nothing listens on and that no other test is given while this process lives.
/// For programs that must be told their port; a listener of our own should bind port 0 instead.
std::uint16_t reservePort();

/// True when a TCP connection to the loopback port is accepted.
bool isListening(std::uint16_t port);

/// A socket listening on a free loopback port, for a test's own listener.
struct ListeningSocket {
    int handle = -1; ///< owned by the caller, who closes it
    std::uint16_t port = 0;
};

/// Throws `std::runtime_error` when no listener can be made.
ListeningSocket listenOnLoopback(int backlog);

} // namespace test
