#pragma once

#include "base/SockAddress.h"
#include "base/TCPSocket.h"

namespace test {

/// 127.0.0.1 with the given port.
SockAddress loopbackAddress(int port);

/// A listener on a free loopback port.
struct LoopbackListener {
    explicit LoopbackListener(int backlog = 16);

    TCPSocket socket;
    SockAddress address;
};

/// Both ends of one connection over loopback.
struct LoopbackConnection {
    LoopbackConnection();

    LoopbackListener listener;
    TCPSocket client;
    TCPSocket server;

    /// Sends the text from the server's end.
    void serverSends(const char* text) const;
};

} // namespace test
