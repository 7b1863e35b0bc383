#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <optional>

class QTcpSocket;

namespace video::bridge {

/// Who owns the far end of a loopback TCP connection, read from the kernel's table of IPv4 sockets.
class PeerOwner {
public:
    PeerOwner() = delete;

    /// The user id of the socket whose own end is `address`:`port` and whose far end is `farAddress`:`farPort`, in a
    /// table in the form of /proc/net/tcp; nothing when no line matches.
    static std::optional<uint> ownerIn(const QByteArray& table, const QHostAddress& address, quint16 port,
                                       const QHostAddress& farAddress, quint16 farPort);
    /// True when the peer of this accepted loopback connection is a process of the user running this program.
    static bool isSameUser(const QTcpSocket& connection);
};

} // namespace video::bridge
