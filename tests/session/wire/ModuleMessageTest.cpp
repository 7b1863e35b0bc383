/*
 * Checks the byte layout of ModuleMessage, a round trip through write and read, and the input that
 * read must refuse. Messages are built in a PData, then compared as hex or read back through its
 * reader. Sender and recipients travel as NUL-ended decimal text, an empty text closes the
 * recipient list, and the payload takes the rest.
 */
#include "session/wire/ModuleMessage.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::channel::ModuleMessage;
using session::communicator::channel::PData;
using testing::ElementsAre;
using testing::IsEmpty;

QByteArray bytesOf(const PData& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.data()), message.length());
}

TEST(ModuleMessageTest, WritesTheLayoutOfTheExample)
{
    PData message;
    // Id 61 is 3d, sender 12 is 31 32 00, recipients 5 and 7 are 35 00 37 00, the next 00 closes
    // the list, and AB follows without a NUL.
    ModuleMessage::write(message, 61, 12, {5, 7}, "AB");
    EXPECT_EQ(bytesOf(message).toHex(' '), "28 3d 31 32 00 35 00 37 00 00 41 42");

    PData noRecipients;
    ModuleMessage::write(noRecipients, 23, 12, {}, {});
    EXPECT_EQ(bytesOf(noRecipients).toHex(' '), "28 17 31 32 00 00");
}

TEST(ModuleMessageTest, ReadsWhatItWrites)
{
    PData message;
    // Id 230 would turn negative in a signed char. The explicit length 9 keeps the NULs at both
    // ends of the payload.
    ModuleMessage::write(message, 230, 3, {9, 10, 11}, QByteArrayView("\0payload\0", 9));
    const std::optional<ModuleMessage> read = ModuleMessage::read(message.reader());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 230);
    EXPECT_EQ(read->sender, 3);
    EXPECT_THAT(read->recipients, ElementsAre(9, 10, 11));
    EXPECT_EQ(read->payload, QByteArrayView("\0payload\0", 9));
}

TEST(ModuleMessageTest, RefusesWhatIsNotAWholeModuleMessage)
{
    // All but the last case stop before the NUL that closes the list; the last is whole but has
    // another first byte. The literals are split because a hex escape would swallow the digits
    // after it.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\x28", 1),
        QByteArray("\x28\x3d", 2),
        QByteArray("\x28\x3d"
                   "12",
                   4),
        QByteArray("\x28\x3d"
                   "12\0",
                   5),
        QByteArray("\x28\x3d"
                   "12\0"
                   "5\0",
                   7),
        QByteArray("\x01\x3d"
                   "12\0\0",
                   6),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(ModuleMessage::read(ByteReader(QByteArrayView(bytes)))) << bytes.toHex(' ').toStdString();

    const QByteArray empty("\x28\x3d"
                           "12\0\0",
                           6);
    const std::optional<ModuleMessage> read = ModuleMessage::read(ByteReader(QByteArrayView(empty)));
    ASSERT_TRUE(read);
    EXPECT_THAT(read->recipients, IsEmpty());
    EXPECT_TRUE(read->payload.isEmpty());
}

} // namespace
