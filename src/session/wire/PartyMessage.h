#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>

#include <optional>

namespace session::communicator::channel {

/// The remote-control messages that name one participant, on the CONTROL channel:
///
/// | command                        | from        | the party id is                                   |
/// |--------------------------------|-------------|---------------------------------------------------|
/// | REQ_START_REMOTE_CONTROL       | presenter   | the viewer who gets control                       |
/// | REQ_ASK_REMOTE_CONTROL         | viewer      | the asker; the server writes it                   |
/// | RESP_REMOTE_CONTROL_DENIED     | presenter   | the viewer refused                                |
/// | NOTIFY_REMOTE_CONTROL_STOPPED  | holder, organizer, server | who stopped it; the server writes it |
///
/// Layout: the command byte, then the party id as decimal text and NUL.
struct PartyMessage {
    unsigned char command = 0;
    int partyId = 0;

    static bool carriesParty(unsigned char command);
    /// Empty for a command that the table does not name, or a bad party id.
    static std::optional<PartyMessage> read(ByteReader in);
    QByteArray toBytes() const;
};

} // namespace session::communicator::channel
