#pragma once

#include "server/AdmissionPolicy.h"

class QTcpSocket;

/// What the session port hands its session channels to: the session server.
class SessionChannelHandler {
public:
    virtual ~SessionChannelHandler() = default;

    /// A connection whose first byte was the channel byte ("#"), already read; the channel's packets follow, each with
    /// its own "#". The handler takes the socket (it has no parent) and deletes it when the channel ends, and holds
    /// `unadmitted` until the channel's handshake is done. Called on the server's thread.
    virtual void takeChannel(QTcpSocket* socket, AdmissionTicket unadmitted) = 0;
};
