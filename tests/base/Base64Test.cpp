/*
 * Tests the Base64 functions that work on whole buffers: encoding and decoding between raw bytes,
 * C strings, ByteArray and String, and the size and group helpers beneath them. Expected values
 * come from the RFC examples and from Qt's own encoder. Outputs often start with old contents,
 * because each call has to replace them and not append.
 */
#include "base/Base64.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <string>

using testing::ElementsAre;

namespace {

// Built from pointer and count, so NUL bytes in the array are kept.
std::string text(const ByteArray& bytes)
{
    return {reinterpret_cast<const char*>(bytes.items()), static_cast<std::size_t>(bytes.count())};
}

ByteArray bytes(std::string_view text)
{
    return {reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())};
}

struct Vector {
    std::string_view plain;
    std::string_view encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

} // namespace

// Runs each example through every combination of input and output type. The same two outputs are
// reused throughout, so each call also has to clear the result of the one before, including when
// the new result is empty.
TEST(Base64, EveryFormMatchesTheRfcVectors)
{
    for (const auto& [plain, encoded] : kRfcVectors) {
        SCOPED_TRACE(std::string(plain));
        // A string_view need not end in NUL, so the C-string forms get a copy that does.
        const std::string plainText(plain);
        const auto* plainBytes = reinterpret_cast<const unsigned char*>(plain.data());
        const int plainCount = static_cast<int>(plain.size());

        String out("stale");
        Base64::encode(plainBytes, plainCount, out);
        EXPECT_EQ(out.view(), encoded);
        Base64::encode(plainText.c_str(), out);
        EXPECT_EQ(out.view(), encoded);
        Base64::encode(bytes(plain), out);
        EXPECT_EQ(out.view(), encoded);

        ByteArray outBytes = bytes("stale");
        Base64::encode(plainBytes, plainCount, outBytes);
        EXPECT_EQ(text(outBytes), encoded);
        Base64::encode(plainText.c_str(), outBytes);
        EXPECT_EQ(text(outBytes), encoded);
        Base64::encode(bytes(plain), outBytes);
        EXPECT_EQ(text(outBytes), encoded);

        const std::string encodedText(encoded);
        const auto* encodedBytes = reinterpret_cast<const unsigned char*>(encoded.data());
        const int encodedCount = static_cast<int>(encoded.size());
        Base64::decode(encodedText.c_str(), outBytes);
        EXPECT_EQ(text(outBytes), plain);
        Base64::decode(encodedBytes, encodedCount, outBytes);
        EXPECT_EQ(text(outBytes), plain);
        Base64::decode(bytes(encoded), outBytes);
        EXPECT_EQ(text(outBytes), plain);
        Base64::decode(encodedText.c_str(), out);
        EXPECT_EQ(out.view(), plain);
        Base64::decode(encodedBytes, encodedCount, out);
        EXPECT_EQ(out.view(), plain);
        Base64::decode(bytes(encoded), out);
        EXPECT_EQ(out.view(), plain);
    }
}

// The seed is fixed, so a failing length repeats. Lengths from 0 to 199 go through all three
// remainders modulo 3, and so through both kinds of padding and none.
TEST(Base64, AgreesWithQtOnEveryByteAndLength)
{
    QRandomGenerator random(1321);
    for (int length = 0; length < 200; ++length) {
        QByteArray plain(length, Qt::Uninitialized);
        for (char& byte : plain)
            byte = static_cast<char>(random.bounded(256));
        SCOPED_TRACE(length);

        String encoded;
        Base64::encode(reinterpret_cast<const unsigned char*>(plain.constData()), length, encoded);
        // An assertion, not an expectation: decoding a text that is already wrong would add
        // nothing.
        ASSERT_EQ(encoded.toByteArray(), plain.toBase64());
        EXPECT_EQ(encoded.length(), Base64::encodeSize(length, 0));

        String decoded;
        Base64::decode(encoded.c_str(), decoded);
        EXPECT_EQ(decoded.toByteArray(), plain); // NUL bytes included
    }
}

TEST(Base64, DecodingIsLenient)
{
    // In "Zg=xZm9v" the first group gives one byte, "f", because its third character is "=", and
    // reading goes on to "foo". The first case does stop, since there the "=" stands in fourth
    // place.
    const struct {
        std::string_view encoded;
        std::string_view plain;
    } cases[] = {
        {"Zm9vYg==Zm9v", "foob"},                                           // stops after the group that ends in "="
        {"Zg=xZm9v", "ffoo"},                                               // only a "=" in fourth place stops it
        {"Zm9vY", "foo"},                                                   // a lone last character is ignored
        {"Zm9vYm", "foo"},        {"Zm9", ""}, {"\xDA\xED\xB9\xF6", "foo"}, // "Zm9v" with the high bits set
    };
    for (const auto& [encoded, plain] : cases) {
        ByteArray out;
        Base64::decode(std::string(encoded).c_str(), out);
        EXPECT_EQ(text(out), plain) << encoded;
    }
}

// The casts choose the C-string overload, which a bare nullptr would leave ambiguous. Both outputs
// are filled again before the encoding half, as decoding has already emptied them.
TEST(Base64, NullTextsGiveEmptyOutputs)
{
    ByteArray outBytes = bytes("stale");
    String out("stale");
    Base64::decode(static_cast<const char*>(nullptr), outBytes);
    Base64::decode(static_cast<const char*>(nullptr), out);
    EXPECT_EQ(outBytes.count(), 0);
    EXPECT_TRUE(out.isEmpty());

    outBytes = bytes("stale");
    out = "stale";
    Base64::encode(static_cast<const char*>(nullptr), outBytes);
    Base64::encode(static_cast<const char*>(nullptr), out);
    EXPECT_EQ(outBytes.count(), 0);
    EXPECT_TRUE(out.isEmpty());
}

TEST(Base64, InputInsideTheOutputIsReadBeforeTheOutputChanges)
{
    ByteArray array = bytes("foobar");
    // Encoding grows 6 bytes to 8, so writing from the front would overwrite "oba" before it was
    // read.
    Base64::encode(array, array);
    EXPECT_EQ(text(array), "Zm9vYmFy");
    Base64::decode(array, array);
    EXPECT_EQ(text(array), "foobar");

    String string("Zm9vYmFy");
    // The input is given as a bare pointer into the output, so the function cannot tell from its
    // argument types that the two are one object.
    Base64::decode(reinterpret_cast<const unsigned char*>(string.data()), string.length(), string);
    EXPECT_EQ(string.view(), "foobar");
}

TEST(Base64, Sizes)
{
    EXPECT_EQ(Base64::encodeSize(0, 0), 0);
    EXPECT_EQ(Base64::encodeSize(5, 0), 8);
    // 5 and 6 bytes both take two groups of four, the first of them with padding.
    EXPECT_EQ(Base64::encodeSize(6, 0), 8);
    EXPECT_EQ(Base64::encodeSize(6, 4), 12); // room for a line end after each whole 4 characters
    // Seven bytes make 12 characters, and the line ends add 4, the same as for 6 bytes: the padded
    // last group adds no further room.
    EXPECT_EQ(Base64::encodeSize(7, 4), 16);
    // Only whole groups count, so the three characters after the first group add nothing.
    EXPECT_EQ(Base64::decodeSize(7, 0), 3);
    EXPECT_EQ(Base64::decodeSize(8, 0), 6);
    EXPECT_EQ(Base64::decodeSize(8, 76), 6);
}

TEST(Base64, GroupOperations)
{
    const unsigned char plain[] = {'f', 'o', 'o'};
    std::array<unsigned char, 4> group{'.', '.', '.', '.'};
    // A count outside 1 to 3 leaves the group as it was, which the dots show.
    Base64::encode3to4(plain, 0, group.data());
    Base64::encode3to4(plain, 4, group.data());
    EXPECT_THAT(group, ElementsAre('.', '.', '.', '.'));
    // With a count of 2 the third input byte is left out, and "=" fills its place.
    Base64::encode3to4(plain, 2, group.data());
    EXPECT_THAT(group, ElementsAre('Z', 'm', '8', '='));

    std::array<unsigned char, 3> out{};
    // The result is the number of bytes decoded: three less one for each "=".
    EXPECT_EQ(Base64::decode4to3(reinterpret_cast<const unsigned char*>("Zg=="), out.data()), 1);
    EXPECT_EQ(Base64::decode4to3(reinterpret_cast<const unsigned char*>("Zm8="), out.data()), 2);
    EXPECT_EQ(Base64::decode4to3(reinterpret_cast<const unsigned char*>("Zm9v"), out.data()), 3);
    EXPECT_THAT(out, ElementsAre('f', 'o', 'o'));
}

TEST(Base64, BufferEncodingWritesOnlyWhatFits)
{
    const auto* plain = reinterpret_cast<const unsigned char*>("foobar");
    std::array<unsigned char, 12> out{};
    out.fill('.');
    // Room for 7 holds one whole group, so 4 characters are written and the other three places
    // stay untouched; a group is not split.
    Base64::encode(plain, 6, out.data(), 7);
    EXPECT_EQ(std::string(out.begin(), out.end()), "Zm9v........");
    // The first four bytes, "foob", give 8 characters. The dot after them shows that no NUL is
    // added to end the text.
    Base64::encode(plain, 4, out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(std::string(out.begin(), out.end()), "Zm9vYg==....");
}
