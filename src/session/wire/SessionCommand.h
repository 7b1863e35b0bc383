#pragma once

#include "session/wire/ByteReader.h"
#include "session/wire/PData.h"

#include <optional>

namespace session::communicator::channel {

/// A participant's request to the session server about the running session, on the CONTROL channel:
///
/// | offset | size     | field                                                                        |
/// |--------|----------|------------------------------------------------------------------------------|
/// | 0      | 1        | command                                                                      |
/// | 1      | variable | REQ_DISCONNECT_VIEWER, NOTIFY_SWITCH_ORGANIZER and REQ_START_PRESENTER only: |
/// |        |          | the participant's party id, decimal text, NUL                                |
///
/// The other commands (REQ_INIT_ORGANIZER, REQ_LOCK_SESSION, REQ_UNLOCK_SESSION, REQ_STOP_PRESENTER,
/// RESP_STOP_PRESENTER_OK, RESP_START_PRESENTER_OK, RESP_START_PRESENTER_FAIL) are the command byte alone. The client
/// writes them with `write`; the server reads them with `read` and must check the sender's role itself.
struct SessionCommand {
    unsigned char command = 0;
    /// The participant the command names; 0 for the commands that name none.
    int participant = 0;

    /// Whether the command is one of those above, and whether it names a participant.
    static bool isSessionCommand(unsigned char command);
    static bool hasParticipant(unsigned char command);

    /// Builds the message into `out`, which should be empty. `participant` is written, unchecked, only for the
    /// commands that name one.
    static void write(PData& out, unsigned char command, int participant = 0);
    /// Reads a whole message, command byte included. Empty for another command, a participant text without its NUL
    /// or not a decimal number, and bytes beyond the layout.
    static std::optional<SessionCommand> read(ByteReader in);
};

} // namespace session::communicator::channel
