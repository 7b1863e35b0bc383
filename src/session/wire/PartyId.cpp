#include "session/wire/PartyId.h"

#include <algorithm>
#include <charconv>

namespace session::communicator::channel {

namespace {

constexpr qsizetype kMaxDigits = 9;

} // namespace

int PartyId::read(ByteReader& in)
{
    const QByteArrayView text = in.readText();
    if (!in.ok())
        return 0;
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    int id = 0;
    if (text.isEmpty() || text.size() > kMaxDigits || !digits ||
        std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) {
        in.fail();
        return 0;
    }
    return id;
}

void PartyId::append(QByteArray& out, int id)
{
    out.append(QByteArray::number(id));
    out.append('\0');
}

} // namespace session::communicator::channel
