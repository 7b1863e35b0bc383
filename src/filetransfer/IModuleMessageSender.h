#pragma once

#include <QByteArrayView>

namespace session::communicator::file {

/// The way out of the file-transfer engine: the session sends a module message of the given id from the local
/// participant to one other participant, on its CONTROL channel.
///
/// The managers call it on whichever thread they run (the session thread, the file-send thread, the GUI thread) and
/// while they hold their data lock, so that each pair's messages leave in the order the exchange made them. An
/// implementation therefore only queues the message: it must not block for long and must not call back into the
/// engine. The payload is valid only during the call; an empty view sends a message without payload.
class IModuleMessageSender {
public:
    virtual void sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload) = 0;

protected:
    ~IModuleMessageSender() = default;
};

} // namespace session::communicator::file
