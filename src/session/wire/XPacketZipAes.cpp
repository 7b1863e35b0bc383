#include "session/wire/XPacketZipAes.h"

XPacketZipAes::XPacketZipAes()
    : XPacketZipAes(0)
{
}

XPacketZipAes::XPacketZipAes(int socket)
    : XPacket(socket)
{
    setFilter(&m_zipAes);
}
