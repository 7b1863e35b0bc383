#include "session/wire/SessionCommand.h"

#include "base/Convert.h"
#include "session/wire/MessageIds.h"

#include <algorithm>
#include <array>

namespace session::communicator::channel {

namespace {

constexpr std::array kCommandsWithoutParticipant = {
    control::REQ_INIT_ORGANIZER,        control::REQ_LOCK_SESSION,       control::REQ_UNLOCK_SESSION,
    control::REQ_STOP_PRESENTER,        control::RESP_STOP_PRESENTER_OK, control::RESP_START_PRESENTER_OK,
    control::RESP_START_PRESENTER_FAIL,
};

constexpr std::array kCommandsWithParticipant = {
    control::REQ_DISCONNECT_VIEWER,
    control::NOTIFY_SWITCH_ORGANIZER,
    control::REQ_START_PRESENTER,
};

template <typename Table>
bool contains(const Table& table, unsigned char command)
{
    return std::find(table.begin(), table.end(), command) != table.end();
}

/// An optional minus sign and one to ten digits.
bool isDecimal(QByteArrayView text)
{
    const QByteArrayView digits = text.startsWith('-') ? text.sliced(1) : text;
    return !digits.isEmpty() && digits.size() <= 10 &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool SessionCommand::isSessionCommand(unsigned char command)
{
    return contains(kCommandsWithoutParticipant, command) || hasParticipant(command);
}

bool SessionCommand::hasParticipant(unsigned char command)
{
    return contains(kCommandsWithParticipant, command);
}

void SessionCommand::write(PData& out, unsigned char command, int participant)
{
    out.append(command);
    if (hasParticipant(command))
        out.append(Convert::int2str(participant));
}

std::optional<SessionCommand> SessionCommand::read(ByteReader in)
{
    SessionCommand result;
    result.command = in.readUint8();
    if (!in.ok() || !isSessionCommand(result.command))
        return std::nullopt;
    if (hasParticipant(result.command)) {
        const QByteArrayView text = in.readText();
        if (!in.ok() || !isDecimal(text))
            return std::nullopt;
        result.participant = Convert::str2int(String(text));
    }
    if (!in.atEnd())
        return std::nullopt;
    return result;
}

} // namespace session::communicator::channel
