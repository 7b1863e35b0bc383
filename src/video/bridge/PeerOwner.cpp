#include "video/bridge/PeerOwner.h"

#include <QFile>
#include <QList>
#include <QTcpSocket>
#include <QtEndian>

#include <unistd.h>

namespace video::bridge {

namespace {

constexpr char TablePath[] = "/proc/net/tcp";
constexpr int LocalColumn = 1;
constexpr int RemoteColumn = 2;
constexpr int UidColumn = 7;

/// The kernel's form of an IPv4 end: the address as it lies in memory, then the port, both in upper-case hex.
QByteArray endText(const QHostAddress& address, quint16 port)
{
    bool ipv4 = false;
    const quint32 host = address.toIPv4Address(&ipv4);
    if (!ipv4)
        return {};
    return QByteArray::number(qToBigEndian(host), 16).rightJustified(8, '0').toUpper() + ':' +
           QByteArray::number(port, 16).rightJustified(4, '0').toUpper();
}

} // namespace

std::optional<uint> PeerOwner::ownerIn(const QByteArray& table, const QHostAddress& address, quint16 port,
                                       const QHostAddress& farAddress, quint16 farPort)
{
    const QByteArray own = endText(address, port);
    const QByteArray far = endText(farAddress, farPort);
    if (own.isEmpty() || far.isEmpty())
        return std::nullopt;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() <= UidColumn || columns[LocalColumn] != own || columns[RemoteColumn] != far)
            continue;
        bool ok = false;
        const uint uid = columns[UidColumn].toUInt(&ok);
        if (ok)
            return uid;
    }
    return std::nullopt;
}

bool PeerOwner::isSameUser(const QTcpSocket& connection)
{
    QFile file(QString::fromLatin1(TablePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The peer's own end is our far end.
    const std::optional<uint> owner = ownerIn(file.readAll(), connection.peerAddress(), connection.peerPort(),
                                              connection.localAddress(), connection.localPort());
    return owner && *owner == ::getuid();
}

} // namespace video::bridge
