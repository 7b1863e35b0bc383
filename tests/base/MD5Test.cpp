/*
 * Checks MD5 against published digests and against Qt's own implementation. The one-call forms run
 * over a fixed table, while the object form is driven through update, finalize and init to pin
 * down how input may be split and when a digest may change. Results are compared as hex text, as
 * Base64 or as raw bytes turned into hex.
 */
#include "base/MD5.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <string>

namespace {

struct Vector {
    const char* message;
    std::string_view digest;
};

// RFC 1321, appendix A.5.
constexpr Vector kRfcSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

const unsigned char* bytesOf(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

std::string hexOf(const ByteArray& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.items()), bytes.count()).toHex().toStdString();
}

} // namespace

// Each message goes in as C text, as a pointer with a length and as an array, and the digest comes
// out as a returned string, in a caller's string and in a caller's byte array. All nine
// combinations must agree.
TEST(MD5, EveryInputFormMatchesTheRfcSuite)
{
    for (const auto& [message, digest] : kRfcSuite) {
        SCOPED_TRACE(message);
        const int length = static_cast<int>(std::strlen(message));
        const ByteArray array(bytesOf(message), length);

        EXPECT_EQ(MD5::calculate(message, true).view(), digest);
        EXPECT_EQ(MD5::calculate(bytesOf(message), length, true).view(), digest);
        EXPECT_EQ(MD5::calculate(array, true).view(), digest);

        // The old content shows that the result replaces the string and isn't appended to it.
        String text("stale");
        MD5::calculate(message, text, true);
        EXPECT_EQ(text.view(), digest);
        MD5::calculate(array, text, true);
        EXPECT_EQ(text.view(), digest);
        MD5::calculate(bytesOf(message), length, text, true);
        EXPECT_EQ(text.view(), digest);

        // The same array is reused for three calls, so a call that appended its 16 bytes would
        // give a longer hex text and fail.
        ByteArray bytes;
        MD5::calculate(message, bytes);
        EXPECT_EQ(hexOf(bytes), digest);
        MD5::calculate(array, bytes);
        EXPECT_EQ(hexOf(bytes), digest);
        MD5::calculate(bytesOf(message), length, bytes);
        EXPECT_EQ(hexOf(bytes), digest);
    }
}

// MD5 works on 64-byte blocks, so the risk lies in input that ends inside a block or spans
// several. Lengths run from 0 to 294 in steps of 7; at length 0 no update takes place and the
// digest is that of empty input.
TEST(MD5, PiecesOfAnySizeGiveTheDigestOfTheWhole)
{
    // The fixed seed gives the same messages and the same cuts on every run, so a failure can be
    // repeated.
    QRandomGenerator random(1321);
    for (int length = 0; length < 300; length += 7) {
        QByteArray message(length, Qt::Uninitialized);
        for (char& byte : message)
            byte = static_cast<char>(random.bounded(256));
        SCOPED_TRACE(length);

        MD5 md5;
        for (int done = 0; done < length;) {
            // The upper bound is exclusive, so a piece has 1 to 129 bytes: from part of a block to
            // more than two blocks. The minimum trims the last piece to what is left.
            const int piece = std::min(length - done, static_cast<int>(random.bounded(1, 130)));
            md5.update(bytesOf(message.constData()) + done, piece);
            done += piece;
        }
        md5.finalize();
        EXPECT_EQ(md5.getDigestAsciiHex().toByteArray(),
                  QCryptographicHash::hash(message, QCryptographicHash::Md5).toHex());
    }
}

TEST(MD5, TextUpToItsNulMatchesItsExplicitLength)
{
    const char* text = "message digest";
    MD5 whole;
    // A length of -1 means the text up to its NUL.
    whole.update(text, -1);
    whole.finalize();
    MD5 counted;
    counted.update(text, static_cast<int>(std::strlen(text)));
    counted.finalize();
    EXPECT_EQ(whole.digest(), counted.digest());

    MD5 part;
    // An explicit length wins over the NUL: 7 takes just "message" out of "message digest".
    part.update(text, 7);
    part.finalize();
    EXPECT_EQ(part.getDigestAsciiHex(), MD5::calculate("message", true));
}

TEST(MD5, FinalizedDigestStaysUntilInit)
{
    MD5 md5;
    // Before finalize the digest reads as 16 zero bytes, hence 32 zero digits.
    EXPECT_EQ(md5.getDigestAsciiHex().toStdString(), std::string(32, '0'));
    md5.update("abc", -1);
    md5.finalize();
    // Input after finalize is ignored, and so is the second finalize: the digest is still that of
    // "abc". Only init makes the object ready for another message.
    md5.update("more", -1);
    md5.finalize();
    EXPECT_EQ(md5.getDigestAsciiHex().view(), "900150983cd24fb0d6963f7d28e17f72");

    md5.init();
    md5.update("a", -1);
    md5.finalize();
    EXPECT_EQ(md5.getDigestAsciiHex().view(), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(MD5, Base64Form)
{
    const String text = MD5::calculate("abc", false);
    // 16 bytes are five groups of three and one byte over, which gives 24 characters ending in two
    // padding signs.
    EXPECT_EQ(text.view(), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(text.toByteArray(), QByteArray::fromHex("900150983cd24fb0d6963f7d28e17f72").toBase64());
}

TEST(MD5, DigestBytesFillOnlyTheFirstSixteenElements)
{
    ByteArray out;
    out.setCount(20);
    // The filler shows which elements are written: the first 16 become the digest, and the last
    // four stay 0xEE, the eight trailing e digits below.
    std::fill(out.begin(), out.end(), 0xEE);
    MD5::calculate("abc", out);
    ASSERT_EQ(out.count(), 20);
    EXPECT_EQ(hexOf(out), "900150983cd24fb0d6963f7d28e17f72eeeeeeee");
}
