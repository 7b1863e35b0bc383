/*
 * Checks the bytes of the screen, mouse, cursor and remote control messages against literal
 * expectations, then feeds them back to the readers. Nearly every test pairs a written message
 * with altered input that the reader must refuse, such as a missing last byte or a wrong command.
 * Numbers in binary fields go highest byte first, while party ids travel as NUL-ended decimal
 * text. The tests share only the two helpers below and keep no state between them.
 */
#include "session/wire/BareMessage.h"
#include "session/wire/CursorShape.h"
#include "session/wire/MessageIds.h"
#include "session/wire/MouseInfo.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ScreenPause.h"
#include "session/wire/ScreenRequest.h"
#include "session/wire/ScreenResponse.h"
#include "session/wire/ViewerClick.h"

#include <gmock/gmock.h>

namespace {

using namespace session::communicator::channel;

// The view borrows the array. A temporary passed here lives until the end of the full expression,
// so the read has to happen in that same expression.
ByteReader over(const QByteArray& bytes)
{
    return ByteReader(QByteArrayView(bytes));
}

// Taking ints lets command constants, characters and values above 127 stand in one list without
// narrowing errors; 226 is stored as the byte E2.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

TEST(ScreenMessagesTest, ScreenRequestsAndResponsesCarryTheSequence)
{
    const ScreenRequest full{screen::REQ_FULL_SCREEN, 7};
    EXPECT_EQ(full.toBytes(), bytes({226, 7}));
    // The third byte, 99, is ignored, and 200 must come back as 200 rather than as a negative
    // char.
    const auto read = ScreenRequest::read(over(bytes({227, 200, 99})));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->command, screen::REQ_SCREEN_UPDATES);
    EXPECT_EQ(read->sequence, 200);
    // A command without its sequence is refused, and so is 233, which is a response command.
    EXPECT_FALSE(ScreenRequest::read(over(bytes({226}))));
    EXPECT_FALSE(ScreenRequest::read(over(bytes({233, 1}))));

    // The 7 is the sequence of the request, sent back as the echo right after the command; the
    // payload follows unchanged and without a length.
    const QByteArray info =
        ScreenResponse::toBytes(screen::RESP_SCREEN_INFO, 7, QByteArrayView("\x07\x80\x04\x38\x1a\x64", 6));
    EXPECT_EQ(info, bytes({233, 7, 0x07, 0x80, 0x04, 0x38, 26, 100}));
    const auto response = ScreenResponse::read(over(info));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->echo, 7);
    EXPECT_EQ(response->payload, QByteArrayView("\x07\x80\x04\x38\x1a\x64", 6));
    // An empty payload is enough for each command of the range. A missing echo is not accepted,
    // nor is 238, the command that ScreenPause uses.
    for (int command = screen::RESP_SCREEN_INFO; command <= screen::RESP_SCREEN_DATA_END; ++command)
        EXPECT_TRUE(ScreenResponse::read(over(bytes({command, 0}))));
    EXPECT_FALSE(ScreenResponse::read(over(bytes({237}))));
    EXPECT_FALSE(ScreenResponse::read(over(bytes({238, 0}))));
}

TEST(ScreenMessagesTest, PauseCarriesReasonAndHexText)
{
    const ScreenPause pause{3, screen::PAUSE_MANUAL, QStringLiteral("Né")};
    const QByteArray written = pause.toBytes();
    // After command, echo and reason, each character is four hex digits: N is 004E and é is 00E9.
    // With the closing NUL that makes 3 + 8 + 1 = 12 bytes.
    EXPECT_EQ(written, QByteArray("\xee\x03\x30"
                                  "004E00E9\0",
                                  12));
    const auto read = ScreenPause::read(over(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->echo, 3);
    EXPECT_EQ(read->reason, screen::PAUSE_MANUAL);
    EXPECT_EQ(read->text, QStringLiteral("Né"));

    // An empty text is valid as long as its NUL is there.
    EXPECT_TRUE(ScreenPause::read(over(bytes({238, 0, 50, 0}))));
    // In turn: no text at all, a text without its NUL, three digits instead of four, and
    // characters that are not hex digits.
    for (const QByteArray& bad : {bytes({238, 0, 50}),
                                  QByteArray("\xee\x00\x30"
                                             "004E",
                                             7),
                                  QByteArray("\xee\x00\x30"
                                             "04E\0",
                                             7),
                                  QByteArray("\xee\x00\x30"
                                             "zz4E\0",
                                             8)})
        EXPECT_FALSE(ScreenPause::read(over(bad))) << bad.toHex().toStdString();
}

TEST(ScreenMessagesTest, BareMessagesAreTheirCommand)
{
    for (const unsigned char command : {control::REQ_MOUSE_INFO, control::NOTIFY_PRESENTER_MOUSE_READY,
                                        control::REQ_STOP_REMOTE_CONTROL, control::REQ_FLUSH, control::RESP_FLUSH}) {
        EXPECT_EQ(BareMessage::toBytes(command), bytes({command}));
        EXPECT_TRUE(BareMessage::is(over(BareMessage::toBytes(command)), command));
    }
    // Only the first byte is compared, so further bytes do no harm, while an empty message matches
    // no command.
    EXPECT_TRUE(BareMessage::is(over(bytes({screen::RESP_SCREEN_RESET, 1})), screen::RESP_SCREEN_RESET));
    EXPECT_FALSE(BareMessage::is(over(QByteArray()), screen::RESP_SCREEN_RESET));
    EXPECT_FALSE(BareMessage::is(over(bytes({240})), screen::RESP_SCREEN_FLUSH));
}

TEST(ScreenMessagesTest, MouseInfoAndCursorShapes)
{
    const MouseInfo info{1919, 1079, 0xA1B2C3D4};
    // 1919 is 07 7F and 1079 is 04 37; the last field takes four bytes, which makes nine in all,
    // so the first eight are refused below.
    EXPECT_EQ(info.toBytes(), bytes({11, 0x07, 0x7F, 0x04, 0x37, 0xA1, 0xB2, 0xC3, 0xD4}));
    EXPECT_EQ(MouseInfo::read(over(info.toBytes())), info);
    EXPECT_FALSE(MouseInfo::read(over(info.toBytes().first(8))));

    CursorShape shape;
    shape.cursorId = 42;
    shape.width = 2;
    shape.height = 1;
    shape.hotX = 1;
    shape.pixels = {0xFF000000, 0x80FFFFFF};
    const QByteArray written = shape.toBytes();
    // The id takes four bytes, and after a single byte come width, height and hot spot with two
    // each. The pixels follow with four bytes each, so this 2 by 1 shape takes 13 + 8 = 21 bytes.
    EXPECT_EQ(written, bytes({0, 0, 0, 42, 0, 0, 2, 0, 1, 0, 1, 0, 0, 0xFF, 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(CursorShape::read(over(written)), shape);
    // The same shape makes the same bytes, whenever it is written.
    EXPECT_EQ(CursorShape(shape).toBytes(), written);

    // The pixel data must fit width times height exactly: one byte less or one more is refused.
    EXPECT_FALSE(CursorShape::read(over(written.first(written.size() - 1))));
    EXPECT_FALSE(CursorShape::read(over(written + '\0')));
    CursorShape badHotSpot = shape;
    // The hot spot has to lie inside the shape, so with width 2 only columns 0 and 1 are valid.
    // toBytes still writes the bad value, which leaves the check to read.
    badHotSpot.hotX = 2;
    EXPECT_FALSE(CursorShape::read(over(badHotSpot.toBytes())));
    // A huge announced size must not be trusted for an allocation.
    EXPECT_FALSE(CursorShape::read(over(bytes({0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}))));

    // A request is the bare four-byte id, so three bytes are refused.
    EXPECT_EQ(CursorShape::requestBytes(42), bytes({0, 0, 0, 42}));
    EXPECT_EQ(CursorShape::readRequest(over(CursorShape::requestBytes(42))), 42u);
    EXPECT_FALSE(CursorShape::readRequest(over(bytes({0, 0, 42}))));
}

TEST(ScreenMessagesTest, RemoteControlEvents)
{
    RemoteControlEvents message;
    message.partyId = 12;
    message.events = {{RemoteControlEvents::MouseMove, 0, 100, 200, 0},
                      {RemoteControlEvents::KeyDown, RemoteControlEvents::kShift, 0, 0, 0x41},
                      {RemoteControlEvents::Wheel, RemoteControlEvents::kHorizontal, 5, 6, -2}};
    const QByteArray written = message.toBytes();
    // The command and "12" with its NUL take four bytes, then each event takes eight: kind,
    // modifiers, x, y and value. 100 is 00 64, and the wheel's -2 is FF FE in two's complement, so
    // the total is 4 + 3 * 8 = 28.
    EXPECT_EQ(written, QByteArray("\x18"
                                  "12\0"
                                  "\x01\x00\x00\x64\x00\xc8\x00\x00"
                                  "\x09\x01\x00\x00\x00\x00\x00\x41"
                                  "\x08\x10\x00\x05\x00\x06\xff\xfe",
                                  28));
    const auto read = RemoteControlEvents::read(over(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->partyId, 12);
    EXPECT_EQ(read->events, message.events);

    QByteArray unknownKind = written;
    // Index 12 is the kind of the second event, after the four leading bytes and one event of
    // eight. One unknown kind refuses the whole message, including its valid events.
    unknownKind[4 + 8] = char(11);
    // The other cases are a cut last event, a message with no events, a party id that is not a
    // number, and one that is left out.
    for (const QByteArray& bad : {written.first(written.size() - 1), written.first(4), unknownKind,
                                  QByteArray("\x18"
                                             "x2\0"
                                             "\x01\x00\x00\x64\x00\xc8\x00\x00",
                                             12),
                                  QByteArray("\x18"
                                             "\x01\x00\x00\x64\x00\xc8\x00\x00",
                                             9)})
        EXPECT_FALSE(RemoteControlEvents::read(over(bad))) << bad.toHex().toStdString();
    RemoteControlEvents flood;
    // fill also resizes the list, so this message carries one event more than kMaxEvents.
    flood.events.fill({}, RemoteControlEvents::kMaxEvents + 1);
    EXPECT_FALSE(RemoteControlEvents::read(over(flood.toBytes())));
}

TEST(ScreenMessagesTest, PartyMessagesAndViewerClicks)
{
    for (const unsigned char command : {control::REQ_START_REMOTE_CONTROL, control::REQ_ASK_REMOTE_CONTROL,
                                        control::RESP_REMOTE_CONTROL_DENIED, control::NOTIFY_REMOTE_CONTROL_STOPPED}) {
        const PartyMessage message{command, 305};
        // The id is written as digits, so 305 takes three bytes and a NUL.
        EXPECT_EQ(message.toBytes(), bytes({command, '3', '0', '5', 0}));
        const auto read = PartyMessage::read(over(message.toBytes()));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->command, command);
        EXPECT_EQ(read->partyId, 305);
    }
    // The stop request is a bare message and is refused here even with a well-formed id. The lines
    // after it drop the NUL, leave the number empty and make it negative.
    EXPECT_FALSE(PartyMessage::read(over(bytes({control::REQ_STOP_REMOTE_CONTROL, '1', 0}))));
    EXPECT_FALSE(PartyMessage::read(over(bytes({control::REQ_ASK_REMOTE_CONTROL, '1'}))));
    EXPECT_FALSE(PartyMessage::read(over(bytes({control::REQ_ASK_REMOTE_CONTROL, 0}))));
    EXPECT_FALSE(PartyMessage::read(over(bytes({control::REQ_ASK_REMOTE_CONTROL, '-', '1', 0}))));
    // Ten digits are refused, although 1234567890 would still fit a 32-bit int.
    EXPECT_FALSE(PartyMessage::read(over(QByteArray("\x1a"
                                                    "1234567890\0",
                                                    12))));

    const ViewerClick click{9, 640, 480};
    // The party id is text, but the position is binary: 640 is 02 80 and 480 is 01 E0. That makes
    // seven bytes, so the first six lack half of the last number.
    EXPECT_EQ(click.toBytes(), bytes({66, '9', 0, 0x02, 0x80, 0x01, 0xE0}));
    EXPECT_EQ(ViewerClick::read(over(click.toBytes())), click);
    EXPECT_FALSE(ViewerClick::read(over(click.toBytes().first(6))));
}

} // namespace
