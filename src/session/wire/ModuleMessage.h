#pragma once

#include "session/wire/ByteReader.h"
#include "session/wire/PData.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace session::communicator::channel {

/// A message from one participant to others, carried on the CONTROL channel as CMD_MODULE_MESSAGE:
///
/// | offset | size     | field                                                         |
/// |--------|----------|---------------------------------------------------------------|
/// | 0      | 1        | CMD_MODULE_MESSAGE                                            |
/// | 1      | 1        | module message id (see MessageIds.h)                          |
/// | 2      | variable | the sender's party id, decimal text, NUL                      |
/// | then   | variable | each recipient's party id, decimal text, NUL, in caller order |
/// | then   | 1        | NUL: the list ends at the first empty text                    |
/// | then   | the rest | payload, as the feature wrote it; may be empty                |
///
/// There is no length field: the payload runs to the end of the message. There is no broadcast address either.
struct ModuleMessage {
    unsigned char id = 0;
    int sender = 0;
    QList<int> recipients;
    /// Points into the message that was read, and is valid as long as it is.
    QByteArrayView payload;

    /// Empty when the message is not a whole module message: another command, no id, or a sender or recipient list
    /// without its closing NUL.
    static std::optional<ModuleMessage> read(ByteReader in);
    /// Builds the message into `out`, which should be empty.
    static void write(PData& out, unsigned char id, int sender, const QList<int>& recipients, QByteArrayView payload);
};

} // namespace session::communicator::channel
