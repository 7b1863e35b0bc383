#pragma once

#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"

/// A packet reader and writer with a compressing and enciphering filter of its own.
class XPacketZipAes : public XPacket {
public:
    XPacketZipAes();
    explicit XPacketZipAes(int socket);
    explicit XPacketZipAes(const TCPSocket& socket);

    XPacketFilterZipAes& zipAes() { return m_zipAes; }

private:
    XPacketFilterZipAes m_zipAes;
};
