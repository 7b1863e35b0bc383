#include "session/codec/ScreenHeader.h"

#include <QtEndian>

QByteArray ScreenHeader::toBytes() const
{
    QByteArray bytes(kSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    qToBigEndian(static_cast<quint16>(width), out);
    qToBigEndian(static_cast<quint16>(height), out + 2);
    out[4] = scaleFactor;
    out[5] = zoomPercent;
    return bytes;
}

std::optional<ScreenHeader> ScreenHeader::fromBytes(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    ScreenHeader header;
    header.width = qFromBigEndian<quint16>(in);
    header.height = qFromBigEndian<quint16>(in + 2);
    header.scaleFactor = in[4];
    header.zoomPercent = in[5];
    return header;
}
