#pragma once

#include "base/SockAddress.h"

/// A TCP socket's descriptor with the two time-outs that its owner works with. Closes the descriptor when destroyed.
///
/// A plain record: owners read and write the fields directly. It is not copied; an owner hands the socket on by
/// moving it, or by copying `descriptor` and setting its own to 0.
class TCPSocket {
public:
    static constexpr int kDefaultTimeout = 1000;

    /// 0 while no socket is open.
    int descriptor = 0;
    /// Milliseconds; `accept` waits this long. Owners use it for their connects and reads.
    int timeout = kDefaultTimeout;
    /// Milliseconds, -1 without limit. Owners pass it to `SocketSystem::send`.
    int sendTimeout = -1;

    TCPSocket() = default;
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;
    TCPSocket(TCPSocket&& other) noexcept;
    TCPSocket& operator=(TCPSocket&& other) noexcept;
    ~TCPSocket();

    /// Opens a new non-blocking stream socket and stores it; a descriptor held before is not closed first.
    int create();
    /// Waits up to `timeout` for a connection. True with the new descriptor in `client`; false when none came or the
    /// wait failed (logged), with `client` unchanged.
    bool accept(TCPSocket& client, SockAddress& peer);
    /// Closes the descriptor, if any, and sets it to 0.
    void close();
};
