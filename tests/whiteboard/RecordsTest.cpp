/*
 * Pins the byte format of whiteboard records in both directions: objects are serialized and
 * compared with hand-written bytes, and the same bytes go through WhiteboardRecord::read and are
 * checked field by field. The helpers at the top carry each test: recordOf turns an object into
 * bytes, readBack turns bytes into an object or null, and shapeRecord and concat build input.
 * Integers are four bytes, most significant first, and negatives are two's complement. Later tests
 * cover the optional halving of coordinates and the inputs for which read must return null. The
 * tests share no state, so they can run in any order.
 */
#include "whiteboard/GFreeHand.h"
#include "whiteboard/GLine.h"
#include "whiteboard/GPointer.h"
#include "whiteboard/GRectangle.h"
#include "whiteboard/GTextViewer.h"
#include "whiteboard/WhiteboardRecord.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const ByteArray& array)
{
    // The braces select the iterator-range constructor, giving a byte-for-byte copy; as a vector
    // it can be compared with the literal arrays, and gtest prints its content on a mismatch.
    return {array.begin(), array.end()};
}

Bytes recordOf(const GObject& object)
{
    ByteArray bytes;
    object.serialize(bytes);
    return bytesOf(bytes);
}

std::unique_ptr<GObject> readBack(const Bytes& bytes, bool halve = false)
{
    // The size passed is exactly the vector's length, so a record one byte short or long reaches
    // read as such. The caller owns the result and must check it for null before use.
    return WhiteboardRecord::read(bytes.data(), static_cast<int>(bytes.size()), halve);
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// A shape record of the given type: start (-2, 0x000A0B0C), end (300, 40), pen width 3, colour (1, 2, 3, 254).
Bytes shapeRecord(unsigned char type)
{
    // Ten integers at offsets 0 to 36: type, start x, start y, end x, end y, pen width, red,
    // green, blue, alpha. Other tests patch fields by these offsets, so the order must stay. For
    // example, -2 is FF FF FF FE at offset 4, and 300 is 0x012C, hence 01 2C at the end of the
    // field at 12.
    return {0x00, 0x00, 0x00, type, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x0A, 0x0B, 0x0C, 0x00, 0x00,
            0x01, 0x2C, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01,
            0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFE};
}

} // namespace

TEST(WhiteboardRecords, LineIsTheFortyBytesOfItsExampleAndReadsBack)
{
    GLine line;
    line.setStartPoint({10, 20});
    line.setEndPoint({300, 40});
    line.setPenWidth(3);
    line.setColor(QColor(255, 0, 0));
    const Bytes expected{0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00,
                         0x01, 0x2C, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFF,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF};
    EXPECT_EQ(recordOf(line), expected);

    const auto object = readBack(expected);
    ASSERT_NE(object, nullptr);
    // Equal field values would not show which class was built, so the cast checks the concrete
    // type behind the GObject pointer.
    EXPECT_NE(dynamic_cast<GLine*>(object.get()), nullptr);
    EXPECT_EQ(object->startPoint(), QPoint(10, 20));
    EXPECT_EQ(object->endPoint(), QPoint(300, 40));
    EXPECT_EQ(object->penWidth(), 3);
    EXPECT_EQ(object->color(), QColor(255, 0, 0));
}

TEST(WhiteboardRecords, EveryShapeTypeReadsAndWritesTheSameBytes)
{
    // Type 2 is left out because a freehand record has a point count and a variable length instead
    // of the fixed 40 bytes; it has its own test below.
    for (const unsigned char type : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
        const Bytes record = shapeRecord(type);
        const auto object = readBack(record);
        ASSERT_NE(object, nullptr) << int(type);
        EXPECT_EQ(object->typeId(), type);
        EXPECT_EQ(object->startPoint(), QPoint(-2, 0x000A0B0C)) << int(type);
        EXPECT_EQ(object->endPoint(), QPoint(300, 40)) << int(type);
        EXPECT_EQ(object->penWidth(), 3) << int(type) << ": filled arrows carry the width too";
        EXPECT_EQ(object->color(), QColor(1, 2, 3, 254)) << int(type);
        EXPECT_EQ(recordOf(*object), record) << int(type);
    }
}

TEST(WhiteboardRecords, FreeHandStrokesAndTheEraserTravelAsTypeTwo)
{
    GFreeHand stroke;
    stroke.setStartPoint({5, 6});
    // Repeats the start point on purpose: the three setter calls must leave two points, (5, 6) and
    // (-1, 258), so the count field in the expected bytes is 2.
    stroke.setEndPoint({5, 6});
    stroke.setEndPoint({-1, 258});
    stroke.setPenWidth(11);
    stroke.setColor(QColor(0x10, 0x20, 0x30));
    // Layout: type, count n, n pairs of x and y, pen width, then red, green, blue, alpha. That is
    // 28 + 8n bytes, so 44 for these two points.
    const Bytes expected{0, 0, 0, 2, 0, 0,    0, 2, 0, 0,    0, 5, 0, 0,    0, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,
                         1, 2, 0, 0, 0, 0x0B, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0,    0x30, 0,    0,    0, 0xFF};
    EXPECT_EQ(recordOf(stroke), expected);
    const auto object = readBack(expected);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<GFreeHand&>(*object).points(), QVector<QPoint>({{5, 6}, {-1, 258}}));
    EXPECT_EQ(recordOf(*object), expected);

    GFreeHand eraser;
    eraser.setColor(Qt::transparent);
    eraser.setPenWidth(1);
    const Bytes erasing{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(recordOf(eraser), erasing) << "an empty stroke is 28 bytes with n = 0";
    const auto read = readBack(erasing);
    ASSERT_NE(read, nullptr);
    // The record has type 2 just like a pen stroke, so the eraser is recognised by its colour
    // alone; the zero alpha has to survive the round trip.
    EXPECT_TRUE(GObject::isErasing(read->color()));
}

TEST(WhiteboardRecords, PointerRemovePointerAndEraseAll)
{
    GPointer pointer;
    pointer.setStartPoint({0x0102, -3});
    pointer.setSenderId(0x01020304);
    // Sixteen bytes: type, x, y and sender id. The id's four bytes all differ, so a wrong byte
    // order would show; -3 is FF FF FF FD.
    const Bytes expected{0, 0, 0, 11, 0, 0, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFD, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(recordOf(pointer), expected);
    const auto read = readBack(expected);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->startPoint(), QPoint(0x0102, -3));
    EXPECT_EQ(static_cast<GPointer&>(*read).senderId(), 0x01020304);

    const Bytes remove{0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bytesOf(WhiteboardRecord::removePointer()), remove);
    const auto removed = readBack(remove);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->typeId(), 16);

    const Bytes eraseAll{0, 0, 0, 13};
    EXPECT_EQ(bytesOf(WhiteboardRecord::eraseAll()), eraseAll);
    // Since read returns null here just as for a malformed record, typeOf is what tells a valid
    // erase-all from a dropped one.
    EXPECT_EQ(WhiteboardRecord::typeOf(eraseAll.data(), 4), GObjectType::EraseAll);
    EXPECT_EQ(readBack(eraseAll), nullptr) << "no object stands behind erase all";
}

TEST(WhiteboardRecords, TextPixelsTravelBlueGreenRedAlphaAndStraight)
{
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixelColor(0, 0, QColor(0x11, 0x22, 0x33, 0xFF));
    image.setPixelColor(1, 0, QColor(0xFF, 0x80, 0x00, 0x80)); // stored premultiplied, sent straight
    GTextViewer text;
    text.setTextImage(image);
    text.setStartPoint({7, 0x0100});
    text.setColor(QColor(9, 8, 7));
    const Bytes header{0, 0, 0, 15, 0, 0, 0, 7, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0,
                       0, 1, 0, 0,  0, 9, 0, 0, 0, 8, 0, 0, 0, 7, 0, 0, 0, 0xFF};
    const Bytes record = recordOf(text);
    // Must stop the test on failure, because the slices below index up to byte 40. The header is
    // nine integers, 36 bytes, and the 2 x 1 image adds four bytes per pixel.
    ASSERT_EQ(record.size(), 36U + 8U);
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 36), header);
    EXPECT_EQ(Bytes(record.begin() + 36, record.begin() + 40), Bytes({0x33, 0x22, 0x11, 0xFF}));
    const Bytes second(record.begin() + 40, record.end());
    EXPECT_EQ(second[3], 0x80);
    EXPECT_EQ(second[2], 0xFF) << "red straight, not the premultiplied 0x80";
    // Premultiplying rounds: green 0x80 at alpha 0x80 is stored as about 64, and dividing the
    // alpha out again gives 127 or 128. Red 0xFF comes back exactly, so it needs no tolerance.
    EXPECT_NEAR(second[1], 0x80, 1);
    EXPECT_EQ(second[0], 0x00);

    const auto read = readBack(record);
    ASSERT_NE(read, nullptr);
    const QImage& back = static_cast<GTextViewer&>(*read).image();
    ASSERT_EQ(back.size(), QSize(2, 1));
    EXPECT_EQ(back.pixel(0, 0), qRgba(0x11, 0x22, 0x33, 0xFF));
    EXPECT_EQ(qAlpha(back.pixel(1, 0)), 0x80);
    EXPECT_EQ(qRed(back.pixel(1, 0)), 0xFF);
    EXPECT_EQ(read->startPoint(), QPoint(7, 0x0100));
    EXPECT_EQ(read->color(), QColor(9, 8, 7));
    EXPECT_EQ(recordOf(*read), record);
}

TEST(WhiteboardRecords, HalvingTouchesCoordinatesAndPenWidthOnly)
{
    Bytes line = shapeRecord(1);
    // Patches the lowest byte of start x, turning -2 into -3. An odd negative shows the rounding:
    // halving goes toward zero and gives -1, where an arithmetic shift would give -2.
    line[7] = 0xFD; // start x -3
    line[23] = 7;   // pen width 7
    line[39] = 0xFF;
    const auto shape = readBack(line, true);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->startPoint(), QPoint(-1, 0x000A0B0C / 2));
    EXPECT_EQ(shape->endPoint(), QPoint(150, 20));
    EXPECT_EQ(shape->penWidth(), 3);
    EXPECT_EQ(shape->color(), QColor(1, 2, 3, 255));

    const Bytes pointer{0, 0, 0, 11, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0, 5};
    const auto halvedPointer = readBack(pointer, true);
    ASSERT_NE(halvedPointer, nullptr);
    EXPECT_EQ(halvedPointer->startPoint(), QPoint(3, 4));
    // The sender id follows the coordinates directly but is an identity, not a length: 5 must stay
    // 5 while (7, 9) becomes (3, 4).
    EXPECT_EQ(static_cast<GPointer&>(*halvedPointer).senderId(), 5);

    const Bytes text = concat({{0, 0, 0, 15, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 1},
                               {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
                               {1, 2, 3, 4, 5, 6, 7, 8}});
    const auto halvedText = readBack(text, true);
    ASSERT_NE(halvedText, nullptr);
    EXPECT_EQ(halvedText->startPoint(), QPoint(4, 4));
    // Width and height describe the pixel data that follows, so they stay 2 x 1 although the start
    // point goes from (9, 9) to (4, 4).
    EXPECT_EQ(static_cast<GTextViewer&>(*halvedText).image().size(), QSize(2, 1));
}

TEST(WhiteboardRecords, ShortLyingAndHostileRecordsAreDropped)
{
    // Takes the bytes by value, so each case alters its own copy and the base record stays intact
    // for the next one. The four bytes from offset on must lie within the record.
    const auto withInt = [](Bytes bytes, std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
        return bytes;
    };
    const Bytes line = shapeRecord(1);
    const Bytes stroke{0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0,
                       0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4};
    const Bytes text = concat({{0, 0, 0, 15, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
                               {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
                               {1, 2, 3, 4}});
    // The unmodified stroke and text must be accepted first; otherwise the cases below could
    // return null for a reason other than the field they change.
    ASSERT_NE(readBack(stroke), nullptr);
    ASSERT_NE(readBack(text), nullptr);
    const Bytes pointer{0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Lengths must match exactly in both directions: a count of 2 needs 44 bytes where the stroke
    // has 36, and a count of 1 with an extra point leaves 8 bytes over. The wrapping cases choose
    // sizes that become 0 in 32-bit arithmetic: 0x20000000 points of 8 bytes, or 0x8000 x 0x8000
    // pixels of 4 bytes, are both 2^32.
    const Case cases[] = {
        {"empty", {}},
        {"three bytes", {0, 0, 0}},
        {"type alone", {0, 0, 0, 1}},
        {"truncated shape", Bytes(line.begin(), line.end() - 1)},
        {"shape with a byte too many", concat({line, {0}})},
        {"truncated pointer", Bytes(pointer.begin(), pointer.end() - 1)},
        {"pen width negative", withInt(line, 20, 0xFFFFFFFF)},
        {"pen width huge", withInt(line, 20, 100000)},
        {"coordinate huge", withInt(line, 12, 0x7FFFFFFF)},
        {"coordinate most negative", withInt(line, 4, 0x80000000)},
        {"red above 255", withInt(line, 24, 256)},
        {"alpha negative", withInt(line, 36, 0xFFFFFFFF)},
        {"stroke count too large", withInt(stroke, 4, 2)},
        {"stroke count too small", withInt(concat({stroke, {0, 0, 0, 9, 0, 0, 0, 9}}), 4, 1)},
        {"stroke count negative", withInt(stroke, 4, 0xFFFFFFFF)},
        {"stroke count that wraps 32 bits", withInt(stroke, 4, 0x20000000)},
        {"stroke count largest", withInt(stroke, 4, 0x7FFFFFFF)},
        {"truncated stroke", Bytes(stroke.begin(), stroke.end() - 4)},
        {"stroke colour out of range", withInt(stroke, 32, 1000)},
        {"text width too large", withInt(text, 12, 2)},
        {"text width zero", withInt(withInt(text, 12, 0), 16, 0)},
        {"text width negative", withInt(text, 12, 0xFFFFFFFF)},
        {"text size that wraps 32 bits", withInt(withInt(text, 12, 0x8000), 16, 0x8000)},
        {"text sides at the limit without pixels", withInt(withInt(text, 12, 16384), 16, 16384)},
        {"text truncated", Bytes(text.begin(), text.end() - 1)},
        {"text colour out of range", withInt(text, 20, 0x100)},
        {"pointer of a shape's size", withInt(line, 0, 11)},
        {"type 0", withInt(line, 0, 0)},
        {"eraser tool id", withInt(line, 0, 12)},
        {"presenter text", withInt(line, 0, 14)},
        {"type 17", withInt(line, 0, 17)},
        {"type negative", withInt(line, 0, 0xFFFFFFFF)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBack(c.bytes), nullptr) << c.what;
    // The length 40 would be valid for a shape, so only the null pointer itself can lead to the
    // rejection.
    EXPECT_EQ(WhiteboardRecord::read(nullptr, 40, false), nullptr);
    EXPECT_EQ(WhiteboardRecord::typeOf(nullptr, 4), GObjectType::None);
}
