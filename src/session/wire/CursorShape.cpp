#include "session/wire/CursorShape.h"

#include "session/wire/WireNumbers.h"

namespace session::communicator::channel {

std::optional<CursorShape> CursorShape::read(ByteReader in)
{
    CursorShape shape;
    shape.cursorId = in.readUint32();
    shape.type = in.readUint8();
    shape.width = in.readUint16();
    shape.height = in.readUint16();
    shape.hotX = in.readUint16();
    shape.hotY = in.readUint16();
    const bool sizesFit = shape.width >= 1 && shape.width <= kMaxSide && shape.height >= 1 &&
                          shape.height <= kMaxSide && shape.hotX < shape.width && shape.hotY < shape.height;
    if (!in.ok() || !sizesFit || shape.type != kTypeArgb || in.remaining() != shape.width * shape.height * 4)
        return std::nullopt;
    shape.pixels.resize(static_cast<qsizetype>(shape.width) * shape.height);
    for (std::uint32_t& pixel : shape.pixels)
        pixel = in.readUint32();
    return shape;
}

QByteArray CursorShape::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(13 + pixels.size() * 4);
    wire::appendUint32(bytes, cursorId);
    bytes.append(char(type));
    wire::appendUint16(bytes, wire::clampUint16(width));
    wire::appendUint16(bytes, wire::clampUint16(height));
    wire::appendUint16(bytes, wire::clampUint16(hotX));
    wire::appendUint16(bytes, wire::clampUint16(hotY));
    for (const std::uint32_t pixel : pixels)
        wire::appendUint32(bytes, pixel);
    return bytes;
}

std::optional<std::uint32_t> CursorShape::readRequest(ByteReader in)
{
    const std::uint32_t id = in.readUint32();
    if (!in.ok())
        return std::nullopt;
    return id;
}

QByteArray CursorShape::requestBytes(std::uint32_t cursorId)
{
    QByteArray bytes;
    wire::appendUint32(bytes, cursorId);
    return bytes;
}

} // namespace session::communicator::channel
