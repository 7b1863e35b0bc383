/*
 * Checks how PData builds a byte buffer from texts, raw bytes and single bytes, and how it copies
 * one. Texts gain a closing NUL even when null, while raw bytes gain nothing. Copies must not
 * share later changes with their source.
 */
#include "session/wire/PData.h"

#include <gmock/gmock.h>

using session::communicator::channel::PData;
using testing::ElementsAre;

namespace {

std::vector<unsigned char> bytesOf(const PData& message)
{
    return {message.bytes().begin(), message.bytes().end()};
}

} // namespace

TEST(PData, AppendsTextsWithOneNul)
{
    PData message(static_cast<unsigned char>(40));
    message.append(QString());
    message.append(String());
    message.append(static_cast<const char*>(nullptr));
    // A null source with length 3 adds nothing, and neither does length 0 below, so only the three
    // null texts leave a 0 each after the 40.
    message.append(static_cast<const unsigned char*>(nullptr), 3);
    const unsigned char raw[] = {9, 8};
    message.append(raw, 0);
    EXPECT_THAT(bytesOf(message), ElementsAre(40, 0, 0, 0));

    // This clears the buffer; it is not a query like isEmpty().
    message.empty();
    message.append("12");
    message.append(QString::fromUtf8("\u00e9"));
    message.append(raw, 2);
    message.append(static_cast<unsigned char>(0xFF));
    EXPECT_THAT(bytesOf(message), ElementsAre('1', '2', 0, 0xC3, 0xA9, 0, 9, 8, 0xFF));
}

TEST(PData, CopiesBytesAndTreatsMissingSourcesAsEmpty)
{
    const unsigned char raw[] = {1, 2, 3};
    EXPECT_TRUE(PData(raw, 0).isEmpty());
    EXPECT_TRUE(PData(nullptr, 5).isEmpty());
    EXPECT_TRUE(PData(static_cast<const PData*>(nullptr)).isEmpty());

    PData original(raw, 3);
    PData copy(&original);
    PData assigned;
    assigned = original;
    // Appending after both copies were taken shows that they hold bytes of their own.
    original.append(static_cast<unsigned char>(4));
    EXPECT_THAT(bytesOf(copy), ElementsAre(1, 2, 3));
    EXPECT_THAT(bytesOf(assigned), ElementsAre(1, 2, 3));
    assigned = assigned;
    EXPECT_EQ(assigned.length(), 3);
}
