#include "whiteboard/WhiteboardRecord.h"

#include "session/wire/ByteReader.h"
#include "whiteboard/GEllipse.h"
#include "whiteboard/GFLeftArrow.h"
#include "whiteboard/GFRightArrow.h"
#include "whiteboard/GFilledEllipse.h"
#include "whiteboard/GFilledRectangle.h"
#include "whiteboard/GFreeHand.h"
#include "whiteboard/GLine.h"
#include "whiteboard/GPointer.h"
#include "whiteboard/GRectangle.h"
#include "whiteboard/GTextViewer.h"

namespace {

std::unique_ptr<GObject> makeObject(GObjectType type)
{
    switch (type) {
    case GObjectType::Line:
        return std::make_unique<GLine>();
    case GObjectType::FreeHand:
        return std::make_unique<GFreeHand>();
    case GObjectType::Rectangle:
        return std::make_unique<GRectangle>();
    case GObjectType::FilledRectangle:
        return std::make_unique<GFilledRectangle>();
    case GObjectType::Ellipse:
        return std::make_unique<GEllipse>();
    case GObjectType::FilledEllipse:
        return std::make_unique<GFilledEllipse>();
    case GObjectType::RightArrow:
        return std::make_unique<GRightArrow>();
    case GObjectType::LeftArrow:
        return std::make_unique<GLeftArrow>();
    case GObjectType::FilledRightArrow:
        return std::make_unique<GFRightArrow>();
    case GObjectType::FilledLeftArrow:
        return std::make_unique<GFLeftArrow>();
    case GObjectType::Pointer:
    case GObjectType::RemovePointer:
        return std::make_unique<GPointer>();
    case GObjectType::TextViewer:
        return std::make_unique<GTextViewer>();
    case GObjectType::None:
    case GObjectType::Eraser:
    case GObjectType::EraseAll:
    case GObjectType::Text:
        break;
    }
    return nullptr;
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
