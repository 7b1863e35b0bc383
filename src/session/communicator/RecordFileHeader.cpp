#include "session/communicator/RecordFileHeader.h"

#include <QtEndian>

#include <algorithm>

namespace session::communicator::recorder {

namespace {

constexpr int kLastTimeOffset = 8;
constexpr int kKeyOffset = 16;

} // namespace

void RecordFileHeader::setKey(std::string_view text)
{
    key.fill('\0');
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kKeySize - 1), key.begin());
}

void RecordFileHeader::composeHeaderData(ByteArray& out) const
{
    out.setCount(kSize);
    unsigned char* bytes = out.items();
    qToLittleEndian<quint64>(marker, bytes);
    qToLittleEndian<qint64>(lastTime, bytes + kLastTimeOffset);
    std::copy(key.begin(), key.end(), bytes + kKeyOffset);
}

} // namespace session::communicator::recorder
