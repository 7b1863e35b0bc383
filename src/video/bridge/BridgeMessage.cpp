#include "video/bridge/BridgeMessage.h"

#include <QtEndian>

#include <algorithm>

namespace video::bridge::command {

namespace {

constexpr int ChecksummedLength = 6;

} // namespace

quint16 BridgeMessage::twoBytesToUInt16(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return 0;
    return qFromLittleEndian<quint16>(bytes.data());
}

QByteArray BridgeMessage::UInt16To2Bytes(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

quint16 BridgeMessage::headerChecksum(QByteArrayView header)
{
    return qChecksum(header.first(std::min<qsizetype>(header.size(), ChecksummedLength)), Qt::ChecksumIso3309);
}

} // namespace video::bridge::command
