#include "session/wire/BareMessage.h"

namespace session::communicator::channel {

QByteArray BareMessage::toBytes(unsigned char command)
{
    return QByteArray(1, char(command));
}

bool BareMessage::is(ByteReader in, unsigned char command)
{
    const unsigned char read = in.readUint8();
    return in.ok() && read == command;
}

} // namespace session::communicator::channel
