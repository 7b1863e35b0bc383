#include "session/wire/XPacketZipAes.h"

#include "base/TCPSocket.h"

XPacketZipAes::XPacketZipAes()
    : XPacketZipAes(0)
{
}

XPacketZipAes::XPacketZipAes(int socket)
    : XPacket(socket)
{
    setFilter(&m_zipAes);
}

XPacketZipAes::XPacketZipAes(const TCPSocket& socket)
    : XPacketZipAes(socket.descriptor)
{
}
