#include "controller/ColorRecord.h"

#include "session/wire/ByteReader.h"

namespace controller {

QByteArray ColorRecord::toBytes() const
{
    QByteArray bytes(kSize, '\0');
    const auto id = static_cast<quint32>(participantId);
    bytes[0] = static_cast<char>(id >> 24);
    bytes[1] = static_cast<char>(id >> 16);
    bytes[2] = static_cast<char>(id >> 8);
    bytes[3] = static_cast<char>(id);
    bytes[4] = static_cast<char>(color.red());
    bytes[5] = static_cast<char>(color.green());
    bytes[6] = static_cast<char>(color.blue());
    return bytes;
}

std::optional<ColorRecord> ColorRecord::fromBytes(QByteArrayView payload)
{
    ByteReader in(payload);
    ColorRecord record;
    record.participantId = static_cast<int>(in.readUint32());
    const int red = in.readUint8();
    const int green = in.readUint8();
    const int blue = in.readUint8();
    if (!in.ok())
        return std::nullopt;
    record.color = QColor(red, green, blue);
    return record;
}

} // namespace controller
