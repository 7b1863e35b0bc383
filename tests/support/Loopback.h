#pragma once

#include <cstdint>

namespace test {

/// A loopback TCP port that nothing listens on and that no other test is given while this process lives.
/// For programs that must be told their port; a listener of our own should bind port 0 instead.
std::uint16_t reservePort();

/// True when a TCP connection to the loopback port is accepted.
bool isListening(std::uint16_t port);

} // namespace test
