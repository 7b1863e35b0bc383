/*
 * Checks how ServerNotice is written to bytes and read back. A notice is a command byte, a flags
 * byte and then NUL-terminated parts: a decimal number, a name with four hex digits per UTF-16
 * unit, and features. The command decides which parts are written.
 */
#include "session/wire/ServerNotice.h"

#include <gmock/gmock.h>

namespace {

using session::communicator::channel::ServerNotice;

ServerNotice readBytes(const QByteArray& bytes)
{
    return ServerNotice::read(ByteReader(QByteArrayView(bytes)));
}

TEST(ServerNoticeTest, EachCommandCarriesItsParts)
{
    ServerNotice joined{60, ServerNotice::kNotifyFlag, 17, QStringLiteral("Zoë"), "<f/>"};
    // The literal is split because an escape would otherwise swallow the digits that follow it.
    // The length is explicit since the parts hold NULs: 2 + 3 + 13 + 5 = 23.
    EXPECT_EQ(joined.toBytes(), QByteArray("\x3c\x80"
                                           "17\0"
                                           "005A006F00EB\0"
                                           "<f/>\0",
                                           23));
    ServerNotice left{61, 0, 17, QStringLiteral("Zoë"), "ignored"};
    // Command 61 writes no features, which leaves 2 + 3 + 13 = 18 bytes.
    EXPECT_EQ(left.toBytes(), QByteArray("\x3d\x00"
                                         "17\0"
                                         "005A006F00EB\0",
                                         18));
    ServerNotice expiry{68, 2, 300, {}, {}};
    EXPECT_EQ(expiry.toBytes(), QByteArray("\x44\x02"
                                           "300\0",
                                           6));

    // left is kept out of the round trip: its features are not written, so they could not come
    // back equal.
    for (const ServerNotice& notice : {joined, expiry}) {
        const ServerNotice read = readBytes(notice.toBytes());
        EXPECT_EQ(read.command, notice.command);
        EXPECT_EQ(read.flags, notice.flags);
        EXPECT_EQ(read.number, notice.number);
        EXPECT_EQ(read.name, notice.name);
        EXPECT_EQ(read.features, notice.features);
    }
}

TEST(ServerNoticeTest, FlagsGiveNotifyRoleAndExpiryKind)
{
    EXPECT_TRUE(readBytes("\x3c\x80").notify());
    // The length is explicit because converting the bare literal would stop at the zero flags
    // byte.
    EXPECT_FALSE(readBytes(QByteArray("\x3c\x00", 2)).notify());
    EXPECT_TRUE(readBytes("\x40\x01").roleFlag());
    // The higher bit wins: flags 3 gives kind 2, not 1.
    const std::pair<char, int> kinds[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (const auto& [flags, kind] : kinds)
        EXPECT_EQ(readBytes(QByteArray(1, 68) + flags).expireType(), kind) << int(flags);
}

TEST(ServerNoticeTest, ShortNoticesReadWhatTheyHold)
{
    const ServerNotice alone = readBytes(QByteArray(1, 60));
    EXPECT_EQ(alone.flags, 0);
    EXPECT_EQ(alone.number, 0);
    EXPECT_TRUE(alone.name.isEmpty());
    EXPECT_TRUE(alone.features.isEmpty());

    const ServerNotice unterminated = readBytes(QByteArray("\x3f\x80"
                                                           "5\0"
                                                           "0041\0"
                                                           "<f",
                                                           12));
    EXPECT_EQ(unterminated.number, 5);
    EXPECT_EQ(unterminated.name, QStringLiteral("A"));
    EXPECT_EQ(unterminated.features, "<f");

    EXPECT_EQ(readBytes({}).command, 0);
}

} // namespace
