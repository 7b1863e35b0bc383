#include "session/wire/ServerNotice.h"

#include "base/Convert.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"

#include <algorithm>

namespace session::communicator::channel {

namespace {

/// The next text up to its NUL, or up to the end when the NUL is missing.
QByteArrayView readTextOrRest(ByteReader& in)
{
    if (!in.ok() || in.atEnd())
        return {};
    const std::span<const unsigned char> rest = in.readRest();
    const auto nul = std::find(rest.begin(), rest.end(), 0);
    const auto length = static_cast<qsizetype>(nul - rest.begin());
    // Put back what follows the NUL: the reader is cheap to rebuild over the same bytes.
    const qsizetype consumed = std::min<qsizetype>(length + 1, static_cast<qsizetype>(rest.size()));
    in = ByteReader(rest.subspan(static_cast<std::size_t>(consumed)));
    return {reinterpret_cast<const char*>(rest.data()), length};
}

} // namespace

bool ServerNotice::hasName(unsigned char command)
{
    return command >= control::NOTIFY_PARTICIPANT_JOINED && command <= control::NOTIFY_PARTICIPANT_RECONNECTED;
}

bool ServerNotice::hasFeatures(unsigned char command)
{
    return command == control::NOTIFY_PARTICIPANT_JOINED || command == control::NOTIFY_PARTICIPANT_RECONNECTED;
}

ServerNotice ServerNotice::read(ByteReader in)
{
    ServerNotice notice;
    notice.command = in.atEnd() ? 0 : in.readUint8();
    notice.flags = in.atEnd() ? 0 : in.readUint8();
    notice.number = Convert::str2int(String(readTextOrRest(in)));
    if (hasName(notice.command))
        notice.name = tools::Text::decode(String(readTextOrRest(in)));
    if (hasFeatures(notice.command))
        notice.features = readTextOrRest(in).toByteArray();
    return notice;
}

QByteArray ServerNotice::toBytes() const
{
    QByteArray bytes;
    bytes.append(char(command));
    bytes.append(char(flags));
    bytes.append(QByteArray::number(number));
    bytes.append('\0');
    if (hasName(command)) {
        bytes.append(tools::Text::encode(name).toLatin1());
        bytes.append('\0');
    }
    if (hasFeatures(command)) {
        bytes.append(features);
        bytes.append('\0');
    }
    return bytes;
}

} // namespace session::communicator::channel
