#include "whiteboard/WhiteboardRecord.h"

#include "session/wire/ByteReader.h"
#include "whiteboard/GPointer.h"
#include "whiteboard/GTextViewer.h"
#include "whiteboard/Shapes.h"

namespace {

std::unique_ptr<GObject> makeObject(GObjectType type)
{
    switch (type) {
    case GObjectType::Pointer:
    case GObjectType::RemovePointer:
        return std::make_unique<GPointer>();
    case GObjectType::TextViewer:
        return std::make_unique<GTextViewer>();
    default:
        return makeShape(type);
    }
}

} // namespace

GObjectType WhiteboardRecord::typeOf(const unsigned char* bytes, int length)
{
    ByteReader reader(bytes, length);
    const int type = GObject::byteArrToInt32(reader);
    if (!reader.ok() || type < static_cast<int>(GObjectType::Line) ||
        type > static_cast<int>(GObjectType::RemovePointer))
        return GObjectType::None;
    return static_cast<GObjectType>(type);
}

std::unique_ptr<GObject> WhiteboardRecord::read(const unsigned char* bytes, int length, bool halve)
{
    std::unique_ptr<GObject> object = makeObject(typeOf(bytes, length));
    if (object == nullptr || !object->deserialize(bytes, length, halve))
        return nullptr;
    return object;
}

ByteArray WhiteboardRecord::eraseAll()
{
    return GObject::int32ToByteArr(static_cast<int>(GObjectType::EraseAll));
}

ByteArray WhiteboardRecord::removePointer()
{
    GPointer pointer;
    pointer.setTypeId(static_cast<int>(GObjectType::RemovePointer));
    ByteArray bytes;
    pointer.serialize(bytes);
    return bytes;
}
