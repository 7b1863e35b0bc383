/*
 * Checks the filter that compresses and enciphers packet payloads, using a reference
 * implementation for test data, keys and compressed streams. Encoding returns a flags byte that
 * decoding needs: 0x80 for the cipher, 0x40 for zlib, 0x20 for LZO, and the padding count in the
 * low five bits. Sending compresses first and enciphers second, so a relay can undo and renew the
 * cipher without touching the compression. The tests also cover the refusals and the bound on
 * decompressed size.
 */
#include "session/wire/XPacketFilterZipAes.h"

#include "ReferencePeer.h"

#include <gmock/gmock.h>

using reference::Bytes;

namespace {

ByteArray toArray(const Bytes& bytes)
{
    return {bytes.data(), static_cast<int>(bytes.size())};
}

Bytes toBytes(const ByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// What encoding yields apart from the bytes themselves: the flags and the output length, padding
// included.
struct Encoded {
    unsigned char flags;
    int length;
};

Encoded encode(XPacketFilterZipAes& filter, const Bytes& message)
{
    ByteArray out;
    const unsigned char flags = filter.encode(message.data(), static_cast<int>(message.size()), out);
    return {flags, out.count()};
}

} // namespace

TEST(XPacketFilterZipAes, PadsTheLastBlockAndCountsThePadding)
{
    XPacketFilterZipAes filter;
    filter.setCompressionMethod(XPacketFilterZipAes::ZipDefault);
    filter.setKey(toArray(reference::randomBytes(32, 5)));
    // Random data does not shrink, so it is sent uncompressed and the lengths below depend on the
    // padding alone.
    const Bytes incompressible = reference::randomBytes(1000, 6);
    struct Case {
        Bytes message;
        unsigned char flags;
        int length;
    };
    // 17 bytes need 15 more to fill two blocks, and 1000 need 8 to reach 1008. A full block gets
    // no padding.
    const Case cases[] = {
        {reference::randomBytes(16, 1), 0x80, 16},
        {reference::randomBytes(17, 1), 0x80 | 15, 32},
        {incompressible, 0x80 | 8, 1008},
    };
    for (const Case& c : cases) {
        const Encoded encoded = encode(filter, c.message);
        EXPECT_EQ(encoded.flags, c.flags) << c.message.size();
        EXPECT_EQ(encoded.length, c.length) << c.message.size();
    }

    const Encoded compressed = encode(filter, reference::compressibleBytes(1000));
    // The mask leaves out the padding count, which depends on the compressed size; what remains is
    // cipher plus zlib.
    EXPECT_EQ(compressed.flags & 0xE0, 0xC0);
    EXPECT_EQ(compressed.length % 16, 0);

    // The key stays set, yet switching the cipher off is enough to send plain data without flags.
    filter.setAesEnabled(false);
    EXPECT_EQ(encode(filter, incompressible).flags, 0);
}

TEST(XPacketFilterZipAes, SendsInTheClearUntilKeyedAndRefusesCipherWithoutKey)
{
    XPacketFilterZipAes filter;
    // The cipher is enabled from the start but does nothing until there is a key, which is why the
    // flags below lack 0x80.
    EXPECT_TRUE(filter.isAesEnabled());
    EXPECT_EQ(filter.getCompressionMethod(), XPacketFilterZipAes::Lzo);
    EXPECT_EQ(encode(filter, reference::randomBytes(40, 9)).flags, 0);
    EXPECT_EQ(encode(filter, reference::compressibleBytes(400)).flags, 0x20);

    const Bytes block(16, 9);
    ByteArray out;
    // A payload marked as enciphered fails without a key instead of being passed on as it is.
    EXPECT_FALSE(filter.decode(block.data(), 16, out, 0x80));
    EXPECT_TRUE(filter.decode(block.data(), 16, out, 0x1F)); // without a method bit the count means nothing
    EXPECT_EQ(toBytes(out), block);
    // Null or empty input is refused even when no flag asks for any work.
    EXPECT_FALSE(filter.decode(nullptr, 16, out, 0));
    EXPECT_FALSE(filter.decode(block.data(), 0, out, 0));
}

TEST(XPacketFilterZipAes, DerivesTheChannelKeyFromTwoDigests)
{
    const Bytes material = reference::randomBytes(40, 8);
    struct Case {
        std::size_t materialLength;
        const char* text;
    };
    // The lengths include no material, exactly 16 and 32 bytes, one in between and one beyond.
    const Case cases[] = {{0, ""}, {0, "secret"}, {16, "ABC"}, {20, "ABC"}, {32, "9F2C"}, {40, "9F2C"}};
    for (const Case& c : cases) {
        const Bytes used(material.begin(), material.begin() + static_cast<std::ptrdiff_t>(c.materialLength));
        const ByteArray key = XPacketFilterZipAes::makeChannelKey(toArray(used), String(c.text));
        EXPECT_EQ(toBytes(key), reference::channelKey(used, c.text)) << c.materialLength << " " << c.text;
    }

    const ByteArray empty = XPacketFilterZipAes::makeChannelKey({}, String());
    // A default array and String still give a full 32-byte key, made of two equal halves.
    ASSERT_EQ(empty.count(), 32);
    EXPECT_TRUE(std::equal(empty.begin(), empty.begin() + 16, empty.begin() + 16));
}

TEST(XPacketFilterZipAes, ARelayForwardsTheCompressedFormUnderAnotherKey)
{
    XPacketFilterZipAes sender;
    XPacketFilterZipAes relayIn;
    XPacketFilterZipAes relayOut;
    XPacketFilterZipAes receiver;
    const ByteArray firstKey = toArray(reference::randomBytes(32, 7));
    const ByteArray secondKey = toArray(reference::randomBytes(32, 8));
    sender.setKey(firstKey);
    relayIn.setKey(firstKey);
    relayOut.setKey(secondKey);
    receiver.setKey(secondKey);

    // The method is set on the sender alone; the receiver learns it from the flags.
    for (const int method : {XPacketFilterZipAes::ZipDefault, XPacketFilterZipAes::Lzo}) {
        SCOPED_TRACE(method);
        sender.setCompressionMethod(method);
        for (const Bytes& message : {reference::compressibleBytes(5000), reference::randomBytes(777, 9)}) {
            ByteArray wire;
            const unsigned char flags = sender.encode(message.data(), static_cast<int>(message.size()), wire);
            // encipher reports the cipher bit and padding only, so the relay has to carry the
            // compression bits over itself, or the receiver would hand out compressed data.
            const unsigned char compression = flags & (XPacket::FlagZlib | XPacket::FlagLzo);

            ByteArray compressed;
            // decipher removes the cipher and padding but leaves the data compressed.
            ASSERT_TRUE(relayIn.decipher(wire.items(), wire.count(), compressed, flags));
            ByteArray forwarded;
            const unsigned char forwardedFlags =
                compression | relayOut.encipher(compressed.items(), compressed.count(), forwarded);
            EXPECT_EQ(forwardedFlags & XPacket::FilterMask, flags & XPacket::FilterMask);

            ByteArray received;
            ASSERT_TRUE(receiver.decode(forwarded.items(), forwarded.count(), received, forwardedFlags));
            EXPECT_EQ(toBytes(received), message);
        }
    }
    ByteArray out;
    const unsigned char block[16] = {};
    // Both compression bits at once are refused, even though decipher does not decompress.
    EXPECT_FALSE(relayIn.decipher(block, 16, out, XPacket::FlagAes | XPacket::FlagZlib | XPacket::FlagLzo));
    EXPECT_FALSE(XPacketFilterZipAes().decipher(block, 16, out, XPacket::FlagAes)) << "no key";
}

TEST(XPacketFilterZipAes, DecompressesNoFurtherThanItsOwnersBound)
{
    constexpr int bound = 64 * 1024;
    // Captureless lambdas convert to the function pointer, which lets both methods share one
    // table.
    const struct {
        unsigned char flag;
        Bytes (*zeros)(std::size_t);
    } methods[] = {
        {XPacket::FlagZlib, [](std::size_t count) { return reference::zlibOfZeros(count); }},
        {XPacket::FlagLzo, [](std::size_t count) { return reference::lzoOfZeros(count); }},
    };
    for (const auto& method : methods) {
        SCOPED_TRACE(int(method.flag));
        XPacketFilterZipAes filter;
        filter.setMaxDecodedLength(bound);
        ByteArray out;
        // Data that unpacks to exactly the bound is still accepted.
        const Bytes whole = method.zeros(bound);
        ASSERT_TRUE(filter.decode(whole.data(), static_cast<int>(whole.size()), out, method.flag));
        EXPECT_EQ(out.count(), bound);
        // One byte more, or a megabyte: refused, and the output never grew far past the bound.
        for (const std::size_t count : {std::size_t(bound) + 1, std::size_t(1) << 20}) {
            const Bytes past = method.zeros(count);
            EXPECT_THROW(filter.decode(past.data(), static_cast<int>(past.size()), out, method.flag),
                         XPacket::FormatException);
            // The output held a full result before, so it must be emptied on refusal. The capacity
            // limit of 131072 shows that decompression stopped early rather than after unpacking
            // the whole megabyte.
            EXPECT_EQ(out.count(), 0);
            EXPECT_LT(out.capacity(), 2 * bound);
        }
    }
}
