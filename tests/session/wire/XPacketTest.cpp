/*
 * Checks packet framing in both directions against a reference peer, over socket pairs and over
 * in-memory streams. A packet is an 8-byte header followed by a payload, which may be compressed,
 * enciphered or preceded by a plain prefix. Receiver joins a socket pair to a packet reader, and
 * the rawPacket helpers build headers that a correct writer would not send. Many tests end by
 * reading one more ordinary packet, which succeeds only if the refused one left the stream at a
 * packet boundary. Partial reads are kept inside the packet object, so an interrupted read is
 * resumed by calling it again.
 */
#include "session/wire/XPacket.h"

#include "ReferencePeer.h"
#include "SocketPair.h"
#include "base/InputStream.h"
#include "base/OutputStream.h"
#include "session/wire/XPacketZipAes.h"

#include <gmock/gmock.h>

#include <deque>

using reference::Bytes;
using reference::Compression;

namespace {

using Method = XPacketFilterZipAes::CompressionMethod;

ByteArray toArray(const Bytes& bytes)
{
    return {bytes.data(), static_cast<int>(bytes.size())};
}

Bytes toBytes(const ByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

const Bytes kKey = reference::randomBytes(32, 7);

/// A packet reader on our end of a socket pair, keyed like the peer.
struct Receiver {
    explicit Receiver(bool keyed = true)
    {
        // The limit turns missing bytes into a TimeoutException, so a framing mistake fails the
        // test rather than hanging it.
        packet.setTimeout(5000);
        if (keyed)
            packet.zipAes().setKey(toArray(kKey));
    }

    Bytes read()
    {
        ByteArray message;
        packet.read(message);
        return toBytes(message);
    }

    // The sockets must be declared first: packet is built from their descriptor, and it is
    // destroyed before they are closed.
    SocketPair sockets;
    XPacketZipAes packet{sockets.ours()};
};

/// A raw packet, header fields as given.
Bytes rawPacket(std::uint32_t length, std::uint8_t flags, std::uint16_t prefix, const Bytes& payload, char start = '#')
{
    // The header is the start character, four length bytes, the flags and two prefix bytes, high
    // byte first. The length is taken as given, so it may disagree with the payload.
    Bytes packet{static_cast<std::uint8_t>(start),        static_cast<std::uint8_t>(length >> 24),
                 static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 8),
                 static_cast<std::uint8_t>(length),       flags,
                 static_cast<std::uint8_t>(prefix >> 8),  static_cast<std::uint8_t>(prefix)};
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

// The well-formed case: the length matches the payload and there is no plain prefix.
Bytes rawPacket(std::uint8_t flags, const Bytes& payload)
{
    return rawPacket(static_cast<std::uint32_t>(payload.size()), flags, 0, payload);
}

Bytes concat(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes withFlags(Bytes packet, std::uint8_t flags)
{
    // Byte 5 holds the flags. The bits are added, so the cipher bit and padding count already
    // there survive.
    packet[5] |= flags;
    return packet;
}

/// Hands out the bytes given to it a few at a time; when it has none, it times out until it is ended.
class TrickleInput : public InputStream {
public:
    void give(const Bytes& bytes, std::size_t step)
    {
        // Splits the bytes into chunks of step, the last one shorter: 12 bytes with step 5 become
        // 5, 5 and 2. The step must not be zero, or the loop would not advance.
        for (std::size_t i = 0; i < bytes.size(); i += step)
            m_chunks.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(i),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(std::min(i + step, bytes.size())));
    }
    void end() { m_ended = true; }

    using InputStream::read;
    // A reader that falls back to single bytes fails loudly here.
    int read(int) override { throw std::logic_error("packets are read in blocks"); }
    int read(unsigned char* buffer, int size, int) override
    {
        // Chunks still queued are handed out first; the end of the stream shows only once they are
        // used up.
        if (m_chunks.empty()) {
            if (m_ended)
                return -1;
            throw TimeoutException();
        }
        Bytes& chunk = m_chunks.front();
        // One call serves at most one chunk, even if more was asked for, which forces the reader
        // to cope with short reads. The unread rest of the chunk stays at the front.
        const auto count = std::min(chunk.size(), static_cast<std::size_t>(size));
        std::copy_n(chunk.begin(), count, buffer);
        chunk.erase(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
        if (chunk.empty())
            m_chunks.pop_front();
        return static_cast<int>(count);
    }
    int available() override { return m_chunks.empty() ? 0 : static_cast<int>(m_chunks.front().size()); }

private:
    std::deque<Bytes> m_chunks;
    bool m_ended = false;
};

class CollectingOutput : public OutputStream {
public:
    void write(unsigned char byte) override { bytes.push_back(byte); }
    void write(const unsigned char* data, int length) override { bytes.insert(bytes.end(), data, data + length); }

    Bytes bytes;
};

const Bytes kFollowing = reference::compressibleBytes(100);

/// After a refused packet the stream goes on: the next packet is read as usual.
void expectNextPacketIsRead(Receiver& receiver)
{
    // The packet is compressed but not enciphered, so receivers with and without a key can both
    // read it.
    receiver.sockets.peerWrite(reference::writePacket(kFollowing, {Compression::Lzo, {}, 0}));
    EXPECT_EQ(receiver.read(), kFollowing);
}

} // namespace

TEST(XPacket, WritesPacketsThatAnotherPeerReads)
{
    struct Case {
        int method;
        Bytes message;
        std::uint8_t compression;
    };
    const Bytes compressible = reference::compressibleBytes(5000);
    const Bytes incompressible = reference::randomBytes(3000, 1);
    // ZipMax marks its output as compressed even for random data and a single byte, while
    // ZipDefault and Lzo leave random data as it is. Method 7 is not a known one and compresses
    // nothing, and Lzo leaves 16 or 17 equal bytes alone.
    const Case cases[] = {
        {Method::ZipNone, compressible, 0},
        {Method::ZipFast, compressible, 0x40},
        {Method::ZipMax, compressible, 0x40},
        {Method::ZipDefault, compressible, 0x40},
        {Method::Lzo, compressible, 0x20},
        {Method::ZipDefault, incompressible, 0},
        {Method::Lzo, incompressible, 0},
        {Method::ZipMax, incompressible, 0x40},
        {Method::ZipMax, {0x2A}, 0x40},
        {7, compressible, 0},
        {Method::Lzo, Bytes(16, 0x11), 0},
        {Method::Lzo, Bytes(17, 0x11), 0},
        // Long enough to be deflated in pieces on several threads.
        {Method::ZipDefault, reference::compressibleBytes(400000), 0x40},
        {Method::ZipDefault, reference::randomBytes(300000, 4), 0},
    };
    for (const bool keyed : {false, true}) {
        for (const std::uint16_t prefix : {0, 1}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "method " << c.method << ", " << c.message.size() << " bytes, keyed "
                                                << keyed << ", prefix " << prefix);
                XPacketZipAes packet;
                packet.zipAes().setCompressionMethod(c.method);
                if (keyed)
                    packet.zipAes().setKey(toArray(kKey));
                packet.setPlainPrefixLength(prefix);
                ByteArray built;
                packet.prepareSendBuffer(c.message.data(), static_cast<int>(c.message.size()), built);

                // The reference reader gets the key in the unkeyed rounds too; the flags tell it
                // whether to use it.
                const auto read = reference::readPacket(toBytes(built), kKey);
                ASSERT_TRUE(read.has_value());
                EXPECT_EQ(read->message, c.message);
                EXPECT_EQ(read->plainPrefix, prefix);
                // With the one-byte message and a prefix of 1, nothing is left after the prefix,
                // so neither compression nor cipher is applied.
                const std::uint8_t compression = prefix < c.message.size() ? c.compression : 0;
                EXPECT_EQ(read->flags & 0x60, compression);
                EXPECT_EQ((read->flags & 0x80) != 0, keyed && prefix < c.message.size());
                if (c.message.size() > 1 && compression == 0 && !keyed) {
                    EXPECT_EQ(read->flags, 0); // travels as it stands
                }
            }
        }
    }

    // A plain XPacket has no filter: its output is the header with zero flags and the untouched
    // message.
    XPacket unfiltered;
    const Bytes message = reference::compressibleBytes(300);
    ByteArray built;
    unfiltered.prepareSendBuffer(message.data(), static_cast<int>(message.size()), built);
    EXPECT_EQ(toBytes(built), rawPacket(0, message));
    // Null data empties the buffer, which still held the previous packet, whatever length is
    // claimed.
    unfiltered.prepareSendBuffer(nullptr, 5, built);
    EXPECT_TRUE(built.isEmpty());
}

TEST(XPacket, ReadsPacketsThatAnotherPeerWrites)
{
    const Bytes messages[] = {reference::compressibleBytes(5000), reference::randomBytes(3000, 2), Bytes(17, 0x11),
                              Bytes(16, 0x22)};
    // One receiver reads all the packets in turn, so a byte too many or too few taken for one
    // would upset the next. It has a key throughout and must still accept packets that are not
    // enciphered.
    Receiver receiver;
    for (const Compression compression : {Compression::None, Compression::Zlib, Compression::Lzo}) {
        for (const bool keyed : {false, true}) {
            for (const std::uint16_t prefix : {0, 1}) {
                for (const Bytes& message : messages) {
                    SCOPED_TRACE(testing::Message() << "compression " << static_cast<int>(compression) << ", keyed "
                                                    << keyed << ", prefix " << prefix << ", " << message.size());
                    receiver.sockets.peerWrite(
                        reference::writePacket(message, {compression, keyed ? kKey : Bytes{}, prefix}));
                    EXPECT_EQ(receiver.read(), message);
                }
            }
        }
    }
}

TEST(XPacket, CarriesMegabytesBothWays)
{
    const Bytes pictures = reference::randomBytes(3 << 20, 3);
    const Bytes text = reference::compressibleBytes(5 << 20);
    Receiver receiver;
    for (const Bytes* message : {&pictures, &text}) {
        // Megabytes do not fit in the socket buffers. Writing them on this thread before reading
        // would block for good.
        receiver.sockets.peerWriteInBackground(reference::writePacket(*message, {Compression::Zlib, kKey, 0}));
        EXPECT_EQ(receiver.read(), *message);
    }

    receiver.packet.zipAes().setCompressionMethod(Method::ZipDefault);
    for (const Bytes* message : {&pictures, &text}) {
        // Sending blocks as well until the peer reads, so it runs on its own thread, joined at the
        // end of each round.
        std::jthread sender(
            [&receiver, message] { receiver.packet.send(message->data(), static_cast<int>(message->size())); });
        const auto read = reference::readPacket(receiver.sockets.peerReadPacket(), kKey);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->message, *message);
    }
}

TEST(XPacket, ReassemblesAPacketThatArrivesOneByteAtATime)
{
    const Bytes message = reference::compressibleBytes(700);
    const Bytes packet = reference::writePacket(message, {Compression::Lzo, kKey, 1});
    Receiver receiver;
    // With no waiting, a read throws as soon as the bytes run out, which lets one thread play both
    // sides.
    receiver.packet.setTimeout(0);
    ByteArray read;
    // Stops one byte short, since the last byte completes the packet. Each failed read must keep
    // what it has taken so far, in the header as well as in the payload.
    for (std::size_t i = 0; i + 1 < packet.size(); ++i) {
        receiver.sockets.peerWrite({packet[i]});
        EXPECT_THROW(receiver.packet.read(read), TimeoutException) << "after byte " << i;
    }
    receiver.sockets.peerWrite({packet.back()});
    receiver.packet.read(read);
    EXPECT_EQ(toBytes(read), message);

    // Three header bytes, then the rest: the header is completed by the next call.
    receiver.sockets.peerWrite(Bytes(packet.begin(), packet.begin() + 3));
    EXPECT_THROW(receiver.packet.read(read), TimeoutException);
    receiver.sockets.peerWrite(Bytes(packet.begin() + 3, packet.end()));
    receiver.packet.setTimeout(5000);
    receiver.packet.read(read);
    EXPECT_EQ(toBytes(read), message);
}

TEST(XPacket, RefusesHeadersThatLoseTheFraming)
{
    // In order: a wrong start character, two lengths that are negative as a signed 32-bit number,
    // and one just above the limit.
    const Bytes refused[] = {
        rawPacket(4, 0, 0, {}, '$'),
        rawPacket(0x80000000U, 0, 0, {}),
        rawPacket(0xFFFFFFFFU, 0, 0, {}),
        rawPacket(XPacket::kMaxLength + 1U, 0, 0, {}),
    };
    for (const Bytes& header : refused) {
        Receiver receiver;
        receiver.sockets.peerWrite(header);
        EXPECT_THROW(receiver.read(), XPacket::FormatException);
        // The refused headers had no payload behind them, so the next packet follows directly and
        // the reader must drop the header alone.
        expectNextPacketIsRead(receiver);
    }

    Receiver receiver;
    receiver.packet.setTimeout(0);
    receiver.sockets.peerWrite(rawPacket(XPacket::kMaxLength, 0, 0, {1, 2, 3}));
    EXPECT_THROW(receiver.read(), TimeoutException); // the largest length is allowed; the payload is awaited
}

TEST(XPacket, RefusesPayloadsThatTheFilterCannotHaveMade)
{
    const Bytes block(16, 0x33);
    struct Case {
        const char* what;
        Bytes packet;
        bool keyed;
    };
    // The cipher works on 16-byte blocks, so the payload must be a multiple of 16 and the padding
    // count at most 15; 0x90 claims 16 and 0x9F claims 31. A prefix has to leave something to
    // decipher, which 16 of 16 bytes does not.
    const Case cases[] = {
        {"both compressions", rawPacket(0x60, block), true},
        {"both compressions enciphered", rawPacket(0xE0, block), true},
        {"part of a block", rawPacket(0x80, Bytes(17, 1)), true},
        {"padding of a whole block", rawPacket(0x90, block), true},
        {"padding of 31", rawPacket(0x9F, Bytes(32, 1)), true},
        {"enciphered without a key", rawPacket(0x80, block), false},
        {"prefix beyond the payload", rawPacket(16, 0x80, 17, block), true},
        {"nothing after the prefix", rawPacket(16, 0x80, 16, block), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Receiver receiver(c.keyed);
        receiver.sockets.peerWrite(c.packet);
        EXPECT_THROW(receiver.read(), XPacket::FormatException);
        // Unlike a bad header, these packets have a believable length, so their payload must be
        // consumed before the refusal for the stream to stay in step.
        expectNextPacketIsRead(receiver);
    }

    SocketPair sockets;
    // A packet without a filter cannot undo compression, so it refuses the flag instead of
    // returning compressed bytes.
    XPacket unfiltered(sockets.ours());
    sockets.peerWrite(reference::writePacket(block, {Compression::Zlib, {}, 0}));
    ByteArray message;
    EXPECT_THROW(unfiltered.read(message), XPacket::FormatException);
}

TEST(XPacket, CorruptCompressedDataGivesThePrefixAlone)
{
    const Bytes valid = reference::writePacket(reference::compressibleBytes(4000), {Compression::Zlib, {}, 0});
    // Skips the 8 header bytes and drops the last 20, leaving a zlib stream that starts well and
    // breaks off.
    const Bytes truncatedZlib(valid.begin() + 8, valid.end() - 20);
    const Bytes garbage = reference::randomBytes(64, 4);
    struct Case {
        const char* what;
        Bytes packet;
        Bytes message;
    };
    // The length 65 covers one prefix byte and 64 bytes of garbage. The last packet is enciphered
    // properly and only then marked as zlib, so deciphering succeeds and decompression is what
    // fails.
    const Case cases[] = {
        {"zlib garbage", rawPacket(0x40, garbage), {}},
        {"cut zlib", rawPacket(0x40, truncatedZlib), {}},
        {"LZO garbage", rawPacket(0x20, garbage), {}},
        {"LZO garbage after a prefix", rawPacket(65, 0x20, 1, concat({0x07}, garbage)), {0x07}},
        {"enciphered zlib garbage", withFlags(reference::writePacket(garbage, {Compression::None, kKey, 0}), 0x40), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Receiver receiver;
        receiver.sockets.peerWrite(c.packet);
        // Damaged compressed data raises no exception here: the read returns the plain prefix, or
        // nothing if there is none.
        EXPECT_EQ(receiver.read(), c.message);
        expectNextPacketIsRead(receiver);
    }
}

TEST(XPacket, RefusesDataThatDecompressesPastTheLimit)
{
    // One byte over the limit is enough. Unlike damaged data, a result that is too large is an
    // error to the caller.
    const std::uint64_t tooMuch = XPacket::kMaxLength + 1ULL;
    const Bytes zlibBomb = reference::zlibOfZeros(tooMuch);
    const Bytes lzoBomb = reference::lzoOfZeros(tooMuch);
    for (const Bytes* packet : {&zlibBomb, &lzoBomb}) {
        Receiver receiver;
        // The payload length is within the limit, so the excess shows only while decompressing.
        // Writing in the background keeps a large payload from blocking this thread.
        receiver.sockets.peerWriteInBackground(rawPacket(packet == &zlibBomb ? 0x40 : 0x20, *packet));
        EXPECT_THROW(receiver.read(), XPacket::FormatException);
        expectNextPacketIsRead(receiver);
    }
}

TEST(XPacket, EmptyPacketsTimeOutsAndLostConnections)
{
    Receiver receiver;
    receiver.sockets.peerWrite(rawPacket(0, 0, 0, {}));
    // The cipher flag on an empty payload is accepted, though there is no block to decipher.
    receiver.sockets.peerWrite(rawPacket(0, 0x80, 0, {}));
    EXPECT_THAT(receiver.read(), testing::IsEmpty());
    EXPECT_THAT(receiver.read(), testing::IsEmpty());

    receiver.packet.setTimeout(20);
    // A silent but open connection times out, while a closed one is reported as lost. The order
    // matters, because the peer's end cannot be reopened.
    EXPECT_THROW(receiver.read(), TimeoutException);
    receiver.sockets.closePeer();
    EXPECT_THROW(receiver.read(), NoConnectionException);

    XPacket unconnected;
    ByteArray message;
    EXPECT_THROW(unconnected.read(message), SocketException);
    // Sending without a socket fails even when there are no bytes to send.
    EXPECT_THROW(unconnected.send(message.items(), 0), SocketException);
}

TEST(XPacket, WorksOnStreamsWhereThereIsNoSocket)
{
    XPacketZipAes packet;
    packet.zipAes().setKey(toArray(kKey));
    const Bytes message = reference::compressibleBytes(3000);

    CollectingOutput output;
    // With a stream set, the packet needs no socket for this direction; input is set separately
    // below.
    packet.setOutput(&output);
    packet.send(message.data(), static_cast<int>(message.size()));
    const auto written = reference::readPacket(output.bytes, kKey);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->message, message);

    TrickleInput input;
    packet.setInput(&input);
    packet.setTimeout(0);
    const Bytes packed = reference::writePacket(message, {Compression::Zlib, kKey, 0});
    const auto half = packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2);
    ByteArray read;
    // The steps of 5 and 7 match neither the 8-byte header nor the 16-byte blocks, so reads end in
    // the middle of both. The first half is kept across the timeout and completed by the second.
    input.give(Bytes(packed.begin(), half), 5);
    EXPECT_THROW(packet.read(read), TimeoutException);
    input.give(Bytes(half, packed.end()), 7);
    packet.read(read);
    EXPECT_EQ(toBytes(read), message);

    // From here the stream returns -1 instead of timing out, and the packet must report that as an
    // IOException.
    input.end();
    EXPECT_THROW(packet.read(read), IOException);
}
