#pragma once

#include "base/Array.h"
#include "whiteboard/GObject.h"

#include <memory>

/// The entry to a record that a viewer sent: which type it is, and the object it describes.
///
/// The records themselves are written and read by the object classes; this picks the class.
class WhiteboardRecord {
public:
    /// The type id at the front of a record, or `GObjectType::None` for fewer than 4 bytes or an unknown id.
    static GObjectType typeOf(const unsigned char* bytes, int length);

    /// The object of a shape (1, 3 to 10), free-hand (2), pointer (11 and 16) or text (15) record, or null when
    /// the record has another type or does not hold together. Erase-all records carry no object.
    static std::unique_ptr<GObject> read(const unsigned char* bytes, int length, bool halve);

    /// The 4 bytes that erase the presenter's whole drawing.
    static ByteArray eraseAll();
    /// The 16 bytes that withdraw a viewer's laser pointer.
    static ByteArray removePointer();
};
