#include "net/TunnelRecord.h"

#include "session/wire/ByteReader.h"

#include <climits>

namespace {

void appendBigEndian(QByteArray& body, std::uint32_t value)
{
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                          static_cast<char>(value)};
    body.append(bytes, sizeof bytes);
}

} // namespace

void TunnelRecord::appendTo(QByteArray& body) const
{
    body.append(static_cast<char>(type));
    appendBigEndian(body, static_cast<std::uint32_t>(tunnelId));
    appendBigEndian(body, static_cast<std::uint32_t>(data.size()));
    body.append(data);
}

std::optional<TunnelRecord> TunnelRecord::read(ByteReader& reader)
{
    TunnelRecord record;
    record.type = reader.readUint8();
    record.tunnelId = static_cast<std::int32_t>(reader.readUint32());
    const std::uint32_t length = reader.readUint32();
    if (length > static_cast<std::uint32_t>(INT_MAX))
        reader.fail();
    const auto data = reader.readBytes(static_cast<int>(length & INT_MAX));
    if (!reader.ok())
        return std::nullopt;
    record.data = QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    return record;
}

std::optional<QList<TunnelRecord>> TunnelRecord::readAll(QByteArrayView body)
{
    ByteReader reader(body);
    QList<TunnelRecord> records;
    while (!reader.atEnd()) {
        auto record = read(reader);
        if (!record)
            return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}
