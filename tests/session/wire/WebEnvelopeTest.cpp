/*
 * Checks WebEnvelope against an independent construction of the same format with OpenSSL. An
 * envelope is a 4-byte big-endian plain length followed by the text, zero-padded to 16-byte blocks
 * and enciphered with AES-256-ECB. The helpers convert between the byte array types, derive the
 * key and build expected envelopes, which the tests compare with sealed output or feed to open,
 * intact and damaged.
 */
#include "session/wire/WebEnvelope.h"

#include <QByteArray>
#include <QtEndian>

#include <gmock/gmock.h>

#include <memory>

#include <openssl/evp.h>

namespace {

QByteArray bytesOf(const ByteArray& array)
{
    return {reinterpret_cast<const char*>(array.items()), array.count()};
}

ByteArray arrayOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size())};
}

/// AES-256-ECB through OpenSSL, on whole blocks.
QByteArray openssl(const QByteArray& key, const QByteArray& data, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      nullptr, encrypt ? 1 : 0);
    // With padding on, OpenSSL would add a block of its own, and the sealed sizes would no longer
    // match; the caller pads with zeros instead.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // EVP_CipherUpdate may need up to one block more room than its input; the surplus is cut off
    // below.
    QByteArray out(data.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                     reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    out.truncate(written + last);
    return out;
}

QByteArray md5(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), static_cast<std::size_t>(data.size()), digest, &length, EVP_md5(), nullptr);
    return {reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)};
}

/// An envelope as the protocol describes it, built with OpenSSL.
QByteArray envelope(const QByteArray& key, const QByteArray& plain, quint32 claimedLength)
{
    // Data that already ends on a block boundary gets no padding, and empty data stays empty. The
    // claimed length is separate so that a test can make it disagree with the data.
    QByteArray padded = plain;
    if (padded.size() % 16 != 0)
        padded.append(16 - padded.size() % 16, '\0');
    QByteArray bytes(4, '\0');
    qToBigEndian(claimedLength, bytes.data());
    return bytes + openssl(key, padded, true);
}

const QByteArray kRandomKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray kSecret = "3B18BEC8670730AF0C19198C4915DAD0EFF1B81B72B66B0DF2518710F33953ED";

QByteArray exchangeKey()
{
    // Each 16-byte half is joined to the secret by a colon and digested; the two 16-byte digests
    // form the 32-byte key.
    return md5(kRandomKey.left(16) + ':' + kSecret) + md5(kRandomKey.mid(16) + ':' + kSecret);
}

TEST(WebEnvelope, TheKeyIsTwoDigestsOverTheHalvesOfTheRandomKey)
{
    EXPECT_EQ(bytesOf(WebEnvelope::makeKey(arrayOf(kRandomKey), String(kSecret.constData()))), exchangeKey());
}

TEST(WebEnvelope, SealsTheLengthAndZeroPaddedBlocks)
{
    const QByteArray key = exchangeKey();
    // The lengths lie on both sides of a block boundary: 16 gives 4 + 16 = 20 bytes and 17 gives 4
    // + 32 = 36.
    for (const int length : {0, 5, 15, 16, 17, 1000}) {
        const QByteArray plain(length, 'x');
        const QByteArray sealed = bytesOf(WebEnvelope::seal(arrayOf(key), arrayOf(plain)));
        EXPECT_EQ(sealed, envelope(key, plain, static_cast<quint32>(length))) << length;
        EXPECT_EQ(sealed.size(), 4 + (length + 15) / 16 * 16) << length;
    }
    // A key of the wrong size gives an empty result rather than an exception.
    EXPECT_TRUE(WebEnvelope::seal(arrayOf(key.left(16)), arrayOf("abc")).isEmpty());
}

TEST(WebEnvelope, OpensWhatTheProtocolWritesAndRefusesEverythingElse)
{
    const QByteArray key = exchangeKey();
    const QByteArray plain = "<xml>\n\t<cmd>reservations</cmd>\n</xml>\n";
    const auto opened = WebEnvelope::open(arrayOf(key), arrayOf(envelope(key, plain, plain.size())));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(bytesOf(*opened), plain);
    // An empty message is a valid result, distinct from a refusal, so has_value is what tells them
    // apart.
    EXPECT_TRUE(WebEnvelope::open(arrayOf(key), arrayOf(envelope(key, {}, 0))).has_value());

    QByteArray wrongKey = key;
    wrongKey[0] = static_cast<char>(wrongKey[0] ^ 1);
    const QByteArray good = envelope(key, plain, plain.size());
    // The text is 38 bytes, so a good envelope has 4 + 48 bytes. A claimed 22 needs two blocks
    // where three are present. With the wrong key, the 10 padding bytes decipher to noise.
    const QByteArray refused[] = {
        QByteArray(),
        good.left(3),
        good.left(good.size() - 1),                // not whole blocks
        good + QByteArray(16, '\0'),               // a block more than the length needs
        envelope(key, plain, plain.size() - 16),   // a block fewer
        envelope(key, plain, 0xFFFFFFFFu).left(4), // a length that wraps when rounded up
        envelope(wrongKey, plain, plain.size()),   // padding that is not zero
    };
    for (const QByteArray& bytes : refused)
        EXPECT_FALSE(WebEnvelope::open(arrayOf(key), arrayOf(bytes)).has_value()) << bytes.toHex().left(40).data();
    // A key one byte short is refused even though the envelope itself is good.
    EXPECT_FALSE(WebEnvelope::open(arrayOf(key.left(31)), arrayOf(good)).has_value());
}

TEST(WebEnvelope, APlainAnswerStartsWithAnAngleBracket)
{
    EXPECT_TRUE(WebEnvelope::isPlainText(reinterpret_cast<const unsigned char*>("<xml/>"), 6));
    EXPECT_FALSE(WebEnvelope::isPlainText(reinterpret_cast<const unsigned char*>("\0\0\0\5"), 4));
    EXPECT_FALSE(WebEnvelope::isPlainText(nullptr, 0));
}

} // namespace
