/*
 * Pins the byte layout of the viewer's messages against literal bytes, both those it writes and
 * those it reads. Numbers are big-endian, and a party id travels as decimal text closed by a NUL.
 * Each reader is also given a message that is too short and must return nothing instead of a
 * partly filled result.
 */
#include "session/viewer/ViewerMessages.h"

#include "ViewerDoubles.h"
#include "session/wire/MessageIds.h"

#include <gmock/gmock.h>

namespace {

using namespace session::view;
namespace control = session::communicator::channel::control;

TEST(ViewerMessagesTest, RemoteInputKeepsEveryEventInOrder)
{
    RemoteInput input;
    input.partyId = 42;
    input.events = {
        {RemoteInputEvent::MouseMove, 0, {1919, 1079}, 0},
        {RemoteInputEvent::MouseDown, RemoteInputEvent::LeftButton | RemoteInputEvent::ShiftHeld, {5, 6}, 0},
        {RemoteInputEvent::Wheel, 0, {5, 6}, -3},
        {RemoteInputEvent::KeyDown, RemoteInputEvent::ControlHeld, {}, 0x41},
    };
    const auto message = input.toMessage();
    const QByteArray bytes = test::bytesOf(*message);
    // The literal is split after the escape because 4 and 2 are hex digits and would otherwise be
    // read as part of it.
    EXPECT_EQ(bytes.left(4), QByteArray("\x18"
                                        "42\0",
                                        4));
    // Four bytes of header, the id byte and "42" with its NUL, then 8 bytes for each of the 4
    // events, 36 in all.
    EXPECT_EQ(bytes.size(), 4 + 4 * 8);
    // Type 1, no flags, x 1919 as 07 7F, y 1079 as 04 37, and a last 16-bit value of 0.
    EXPECT_EQ(bytes.mid(4, 8), QByteArray("\x01\x00\x07\x7F\x04\x37\x00\x00", 8));

    const auto read = RemoteInput::read(*message);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->partyId, 42);
    // The wheel event's -3 shows that the last value keeps its sign on the way.
    EXPECT_EQ(read->events, input.events);
    // A cut event is refused whole.
    EXPECT_FALSE(RemoteInput::read(*test::messageOf(bytes.chopped(1))));
}

TEST(ViewerMessagesTest, ReadsWhatThePresenterSends)
{
    // After the id byte come x as 01 02, which is 258, y as 00 10, which is 16, and four bytes of
    // cursor id, 256.
    const auto mouse = MouseInfo::read(*test::messageOf(QByteArray("\x0B\x01\x02\x00\x10\x00\x00\x01\x00", 9)));
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->position, QPoint(258, 16));
    EXPECT_EQ(mouse->cursorId, 256U);
    EXPECT_FALSE(MouseInfo::read(*test::messageOf(QByteArray("\x0B\x01\x02\x00", 4))));

    // id 7, type 1, 2 x 1 pixels, hot spot (1, 0), then the two words.
    const QByteArray cursor("\x00\x00\x00\x07\x01\x00\x02\x00\x01\x00\x01\x00\x00"
                            "\xFF\x10\x20\x30\x80\x00\x00\x00",
                            21);
    const auto shape = CursorShape::read(cursor);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->id, 7U);
    EXPECT_EQ(shape->hotSpot, QPoint(1, 0));
    EXPECT_EQ(shape->image.size(), QSize(2, 1));
    // The first word, FF 10 20 30, is alpha, red, green and blue, the order of QImage's ARGB
    // value.
    EXPECT_EQ(shape->image.pixel(0, 0), 0xFF102030U);
    EXPECT_FALSE(CursorShape::read(cursor.chopped(1)));
    EXPECT_EQ(CursorShape::requestPayload(7), QByteArray("\x00\x00\x00\x07", 4));

    const auto grant = PartyNotice::read(*test::messageOf(QByteArray("\x16"
                                                                     "12\0",
                                                                     4)));
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->command, control::REQ_START_REMOTE_CONTROL);
    EXPECT_EQ(grant->partyId, 12);
    EXPECT_FALSE(PartyNotice::read(*test::messageOf(QByteArray("\x16"
                                                               "12",
                                                               3))));

    // The party id text "3" and its NUL, then x 640 as 02 80 and y 2 as 00 02.
    EXPECT_EQ(test::bytesOf(*ViewerClick{3, {640, 2}}.toMessage()), QByteArray("\x42"
                                                                               "3\0\x02\x80\x00\x02",
                                                                               7));
}

} // namespace
