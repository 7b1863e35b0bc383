#include "session/communicator/RecordUnitHeader.h"

#include <QtEndian>

#include <algorithm>

namespace session::communicator::recorder {

namespace {

constexpr int kValueOffset = 4;
constexpr int kTimeOffset = 8;
constexpr int kLengthOffset = 16;

} // namespace

void RecordUnitHeader::composeHeaderData(ByteArray& out) const
{
    out.setCount(kSize);
    unsigned char* bytes = out.items();
    std::fill_n(bytes, kSize, 0);
    bytes[0] = type;
    qToLittleEndian<quint16>(value, bytes + kValueOffset);
    qToLittleEndian<qint64>(time, bytes + kTimeOffset);
    qToLittleEndian<qint64>(length, bytes + kLengthOffset);
}

} // namespace session::communicator::recorder
