#include "net/TunnelRecord.h"

#include <QtEndian>

#include <gmock/gmock.h>

namespace {

QByteArray header(std::uint8_t type, std::int32_t id, quint32 length)
{
    QByteArray bytes(9, '\0');
    bytes[0] = static_cast<char>(type);
    qToBigEndian(static_cast<quint32>(id), bytes.data() + 1);
    qToBigEndian(length, bytes.data() + 5);
    return bytes;
}

TEST(TunnelRecord, WritesAndReadsTheRecordsOfABody)
{
    QByteArray body;
    TunnelRecord{TunnelRecord::kData, 7, "hello"}.appendTo(body);
    TunnelRecord{TunnelRecord::kData, 0x7FFFFFFF, {}}.appendTo(body);
    TunnelRecord{TunnelRecord::kClose, 7, {}}.appendTo(body);
    EXPECT_EQ(body.left(14), header(1, 7, 5) + "hello");
    EXPECT_EQ(body.size(), 14 + 9 + 9);

    const auto records = TunnelRecord::readAll(body);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 3);
    EXPECT_EQ((*records)[0].data, "hello");
    EXPECT_EQ((*records)[1].tunnelId, 0x7FFFFFFF);
    EXPECT_EQ((*records)[2].type, TunnelRecord::kClose);
    EXPECT_TRUE(TunnelRecord::readAll({})->isEmpty());
}

TEST(TunnelRecord, RefusesABodyWithARecordThatDoesNotFit)
{
    const QByteArray malformed[] = {
        header(1, 7, 5).left(8),
        header(1, 7, 5) + "hell",
        header(1, 7, 0x80000000u) + "x",
        header(0, 1, 0) + header(1, 2, 1),
    };
    for (const QByteArray& body : malformed)
        EXPECT_FALSE(TunnelRecord::readAll(body).has_value()) << body.toHex().data();
}

} // namespace
