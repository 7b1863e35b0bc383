/*
 * Checks that ByteReader takes fields off the front of a buffer in order, and that one failed read
 * spoils all later ones. Callers can therefore read a whole message and ask ok() once at the end.
 */
#include "session/wire/ByteReader.h"

#include <gmock/gmock.h>

TEST(ByteReader, ReadsBigEndianFieldsAndTexts)
{
    const ByteArray bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 'a', 'b', 0, 0, 0xFE};
    ByteReader in(bytes);
    EXPECT_EQ(in.readUint8(), 0x01);
    EXPECT_EQ(in.readUint16(), 0x0203);
    EXPECT_EQ(in.readUint32(), 0x04050607U);
    EXPECT_EQ(in.readText(), "ab");
    // The second NUL directly follows the first text's, so it closes an empty text, which is not
    // an error.
    EXPECT_EQ(in.readText(), "");
    EXPECT_EQ(in.remaining(), 1);
    const auto rest = in.readRest();
    ASSERT_EQ(rest.size(), 1U);
    EXPECT_EQ(rest[0], 0xFE);
    EXPECT_TRUE(in.atEnd());
    // Using up the buffer exactly is no failure; only reading beyond it is.
    EXPECT_TRUE(in.ok());
}

TEST(ByteReader, FailsForGoodAtTheFirstReadPastTheEnd)
{
    struct Case {
        const char* what;
        bool (*read)(ByteReader&);
    };
    const Case cases[] = {
        {"number", [](ByteReader& in) { return in.readUint32() == 0; }},
        {"bytes", [](ByteReader& in) { return in.readBytes(4).empty(); }},
        {"negative count", [](ByteReader& in) { return in.readBytes(-1).empty(); }},
        {"text without NUL", [](ByteReader& in) { return in.readText().isEmpty(); }},
    };
    const ByteArray bytes{'x', 'y', 'z'};
    for (const Case& c : cases) {
        ByteReader in(bytes);
        EXPECT_TRUE(c.read(in)) << c.what;
        EXPECT_FALSE(in.ok()) << c.what;
        // All three bytes were there for this read, yet it gives 0 because the failure sticks.
        EXPECT_EQ(in.readUint8(), 0) << c.what << ": later reads fail too";
        EXPECT_TRUE(in.readRest().empty()) << c.what;
    }

    // A null pointer counts as no data, whatever length comes with it.
    ByteReader empty(nullptr, 5);
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(empty.readUint16(), 0);
    EXPECT_FALSE(empty.ok());
}
