/*
 * Turns a viewer's laser-pointer position into a fixed 16-byte record and back; painting is left
 * empty, and both directions must keep the same field order.
 */
#include "whiteboard/GPointer.h"

#include "session/wire/ByteReader.h"

namespace {

/// Type id, position and sender id.
constexpr int kPointerRecordSize = 16;

} // namespace

GPointer::GPointer()
    : GObject(GObjectType::Pointer)
{
}

GPointer::~GPointer() = default;

void GPointer::draw(QPainter& /*painter*/, bool /*live*/) {}

void GPointer::serialize(ByteArray& bytes) const
{
    bytes.clear();
    appendInt32(bytes, m_typeId);
    appendPoint(bytes, m_startPoint);
    appendInt32(bytes, m_senderId);
}

bool GPointer::deserialize(const unsigned char* bytes, int length, bool halve)
{
    // The layout has no optional part, so 15 or 17 bytes are refused before a field is read.
    if (length != kPointerRecordSize)
        return false;
    ByteReader reader(bytes, length);
    const int type = byteArrToInt32(reader);
    const QPoint position = readCoordinates(reader, halve);
    const int senderId = byteArrToInt32(reader);
    if (!reader.ok() ||
        (type != static_cast<int>(GObjectType::Pointer) && type != static_cast<int>(GObjectType::RemovePointer)))
        return false;
    // Assigned only after all checks, so a refused record leaves the object as it was.
    m_typeId = type;
    m_startPoint = position;
    m_senderId = senderId;
    return true;
}

void GPointer::correctPresenterScale(int percent)
{
    m_startPoint = {unzoomed(m_startPoint.x(), percent), unzoomed(m_startPoint.y(), percent)};
}
