#include "session/codec/BoxStream.h"

#include "session/codec/BoxStreamReader.h"
#include "session/codec/BoxStreamWriter.h"
#include "session/codec/BoxTestSupport.h"
#include "session/codec/JPEGDecoder.h"
#include "session/codec/JPEGEncoder.h"
#include "session/codec/TestPictures.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>

using namespace test::boxes;
using session::view::decoder::GridDecoder;
using session::view::encoder::GridEncoder;

namespace {

// The streams below are written out from the format itself, byte by byte, so that a fault which the encoder and
// the decoder share (a mirrored bit order, say) still shows.

const Bytes kStart = {201, 0};
const Bytes kReset = {200};

Bytes rgb(std::uint32_t colour)
{
    return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour)};
}

/// `size` bytes of index bits, 0 but for the bytes given.
Bytes bits(int size, std::initializer_list<std::pair<int, std::uint8_t>> set = {})
{
    Bytes out(static_cast<std::size_t>(size), 0);
    for (const auto& [at, value] : set)
        out[static_cast<std::size_t>(at)] = value;
    return out;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes repeat(const Bytes& part, int times)
{
    Bytes out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

constexpr std::uint32_t A = 0x102030;
constexpr std::uint32_t B = 0xA0B0C0;
constexpr std::uint32_t C = 0x405060;
constexpr std::uint32_t D = 0xF0E0D0;
constexpr std::uint32_t E = 0x0A0B0C;
constexpr std::uint32_t F = 0x7F8081;
constexpr std::uint32_t G = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

/// Distinct colours for the larger palettes.
constexpr std::uint32_t colour(int i)
{
    return 0x204060 + static_cast<std::uint32_t>(i) * 0x0B0907;
}

/// The position of a pixel inside its box, in raster order.
int inBox(int x, int y)
{
    return y % 16 * 16 + x % 16;
}

Bytes encodeOne(const VideoFrame& frame)
{
    GridEncoder encoder;
    EncodedStreams streams(encoder);
    encoder.setScreenDimension(frame.width(), frame.height());
    encoder.encode(frame, 0, 0, frame.width(), frame.height());
    return streams.last();
}

/// The picture that a fresh decoder makes of the streams.
std::vector<std::uint32_t> decodeAll(int width, int height, std::initializer_list<Bytes> streams)
{
    GridDecoder decoder;
    DecodedScreen screen(decoder);
    decodeHeader(decoder, width, height);
    for (const Bytes& stream : streams)
        decodeBytes(decoder, stream);
    return screen.colours();
}

struct FrameCase {
    std::string name;
    int width;
    int height;
    std::function<std::uint32_t(int x, int y)> colour;
    Bytes stream;
};

} // namespace

TEST(BoxStream, HandWrittenStreamsMatchInBothDirections)
{
    const FrameCase cases[] = {
        {"a black box needs no palette", 16, 16, [](int, int) { return kBlack; },
         cat({kStart, kReset, {21}, repeat(kReset, 5)})},
        {"2_COLORS fills each byte from bit 0", 16, 16,
         [](int x, int y) {
             const int k = inBox(x, y);
             return k == 1 || k == 8 || k == 255 ? B : A;
         },
         cat({kStart,
              kReset,
              kReset,
              {2},
              rgb(A),
              rgb(B),
              bits(32, {{0, 0x02}, {1, 0x01}, {31, 0x80}}),
              repeat(kReset, 4)})},
        {"4_COLORS writes each index MSB first; three colours send a black fourth and reuse it", 48, 16,
         [](int x, int y) {
             const int k = inBox(x, y);
             if (x < 16)
                 return k < 4 ? std::array{A, B, C, D}[k] : A;
             return k < 3 ? std::array{E, F, G}[k] : E;
         },
         cat({kStart,
              kReset,
              kReset,
              kReset,
              {3},
              rgb(A),
              rgb(B),
              rgb(C),
              rgb(D),
              bits(64, {{0, 0xD8}}),
              {3},
              rgb(E),
              rgb(F),
              rgb(G),
              rgb(kBlack),
              bits(64, {{0, 0x18}}),
              {23},
              bits(64, {{0, 0x18}}),
              repeat(kReset, 3)})},
        {"8_COLORS lets an index span two bytes", 16, 16,
         [](int x, int y) {
             const int k = inBox(x, y);
             return k < 5 ? colour(k) : k == 10 ? colour(5) : colour(0);
         },
         cat({kStart,
              repeat(kReset, 4),
              {4},
              rgb(colour(0)),
              rgb(colour(1)),
              rgb(colour(2)),
              rgb(colour(3)),
              rgb(colour(4)),
              rgb(colour(5)),
              rgb(kBlack),
              rgb(kBlack),
              bits(96, {{0, 0xA0}, {1, 0x1C}, {3, 0x40}, {4, 0x01}}),
              kReset,
              kReset})},
        {"16_COLORS mirrors each nibble", 16, 16,
         [](int x, int y) {
             const int k = inBox(x, y);
             return k < 9 ? colour(k) : colour(0);
         },
         [] {
             Bytes palette;
             for (int i = 0; i < 16; ++i)
                 palette = cat({palette, rgb(i < 9 ? colour(i) : kBlack)});
             return cat({kStart,
                         repeat(kReset, 5),
                         {5},
                         palette,
                         bits(128, {{0, 0x80}, {1, 0xC4}, {2, 0xA2}, {3, 0xE6}, {4, 0x01}}),
                         kReset});
         }()},
        {"a run of 2 black boxes", 32, 16, [](int, int) { return kBlack; },
         cat({kStart, kReset, {42, 2}, repeat(kReset, 5)})},
        {"a run of 255 boxes", 255 * 16, 16, [](int, int) { return A; },
         cat({kStart, kReset, {41}, rgb(A), {0xFF}, repeat(kReset, 5)})},
        {"a run of 256 boxes takes two count bytes", 256 * 16, 16, [](int, int) { return A; },
         cat({kStart, kReset, {43}, rgb(A), {0x01, 0x00}, repeat(kReset, 5)})},
        {"a run of 300 boxes", 300 * 16, 16, [](int, int) { return A; },
         cat({kStart, kReset, {43}, rgb(A), {0x01, 0x2C}, repeat(kReset, 5)})},
        {"a run of 256 black boxes", 256 * 16, 16, [](int, int) { return kBlack; },
         cat({kStart, kReset, {44, 0x01, 0x00}, repeat(kReset, 5)})},
        {"the palette survives a reset", 32, 16, [](int x, int y) { return x >= 16 && inBox(x, y) == 5 ? kBlack : A; },
         cat({kStart, kReset, {1}, rgb(A), kReset, {0}, {22}, bits(32, {{0, 0x20}}), repeat(kReset, 4)})},
        {"edge boxes pad with their first colour", 20, 20, [](int x, int y) { return x == 17 && y == 17 ? B : A; },
         cat({kStart,
              kReset,
              {41},
              rgb(A),
              {3},
              kReset,
              {20, 3},
              {2},
              rgb(A),
              rgb(B),
              bits(32, {{2, 0x02}}),
              repeat(kReset, 4)})},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const VideoFrame frame = frameOf(c.width, c.height, c.colour);
        EXPECT_EQ(encodeOne(frame), c.stream);
        EXPECT_EQ(decodeAll(c.width, c.height, {c.stream}), coloursOf(frame));
    }
}

TEST(BoxStream, SkipsCoverTheBoxesBetweenAndEndRuns)
{
    // 516 boxes in one row. The first stream is one run; the second carries four changed boxes of one colour, with
    // skips of 255, 256 and 1 between them. A skip ends a run, so each box after one goes as 1_COLORS_NOPAL.
    constexpr int kBoxes = 516;
    const VideoFrame background = uniformFrame(kBoxes * 16, 16, A);
    const VideoFrame changed = frameOf(kBoxes * 16, 16, [](int x, int) {
        const int box = x / 16;
        return box == 0 || box == 256 || box == 513 || box == 515 ? B : A;
    });
    const Bytes first = cat({kStart, kReset, {43}, rgb(A), {0x02, 0x04}, repeat(kReset, 5)});
    const Bytes second =
        cat({kStart, kReset, {1}, rgb(B), {20, 0xFF}, {21}, {40, 0x01, 0x00}, {21}, {0}, {21}, repeat(kReset, 5)});

    GridEncoder encoder;
    EncodedStreams streams(encoder);
    encoder.setScreenDimension(background.width(), 16);
    encoder.encode(background, 0, 0, background.width(), 16);
    encoder.encode(changed, 0, 0, changed.width(), 16);
    ASSERT_EQ(streams.streams.size(), 2u);
    EXPECT_EQ(streams.streams[0].front(), first);
    EXPECT_EQ(streams.streams[1].front(), second);
    EXPECT_EQ(decodeAll(changed.width(), 16, {first, second}), coloursOf(changed));
}

TEST(BoxStream, WriterGrowsSkipsAndRunsAtTheirLimits)
{
    const auto written = [](const std::function<void(BoxStreamWriter&)>& write) {
        BoxStreamWriter writer;
        write(writer);
        return Bytes(writer.data(), writer.data() + writer.size());
    };
    struct Case {
        std::string name;
        std::function<void(BoxStreamWriter&)> write;
        Bytes bytes;
    };
    const Case cases[] = {
        {"one box", [](BoxStreamWriter& w) { w.writeSkip(1); }, {0}},
        {"a skip after a skip", [](BoxStreamWriter& w) { w.writeSkip(1), w.writeSkip(1); }, {20, 2}},
        {"255", [](BoxStreamWriter& w) { w.writeSkip(255); }, {20, 255}},
        {"a short skip that outgrows its byte",
         [](BoxStreamWriter& w) { w.writeSkip(200), w.writeSkip(100); },
         {40, 0x01, 0x2C}},
        {"418, as at the start of a chunk", [](BoxStreamWriter& w) { w.writeSkip(418); }, {40, 0x01, 0xA2}},
        {"65535", [](BoxStreamWriter& w) { w.writeSkip(65535); }, {40, 0xFF, 0xFF}},
        {"65536 continues in a second skip", [](BoxStreamWriter& w) { w.writeSkip(65536); }, {40, 0xFF, 0xFF, 0}},
        {"a long skip that cannot grow",
         [](BoxStreamWriter& w) { w.writeSkip(65000), w.writeSkip(1000); },
         {40, 0xFD, 0xE8, 40, 0x03, 0xE8}},
        {"nothing after endOpcode extends",
         [](BoxStreamWriter& w) { w.writeSkip(3), w.endOpcode(), w.writeSkip(2); },
         {20, 3, 20, 2}},
        {"a run ends at 65534 and the next box starts another",
         [](BoxStreamWriter& w) {
             w.writeStreamStart(false);
             for (int i = 0; i < 65536; ++i)
                 w.writeOneColour(A);
         },
         cat({kStart, {43}, rgb(A), {0xFF, 0xFE}, {42, 2}})},
        {"a new colour ends a run",
         [](BoxStreamWriter& w) { w.writeOneColour(A), w.writeOneColour(A), w.writeOneColour(B); },
         cat({{41}, rgb(A), {2}, {1}, rgb(B)})},
        {"a palette box ends a run",
         [](BoxStreamWriter& w) {
             const std::uint32_t palette[2] = {A, B};
             const Bytes indexBits = bits(32);
             w.writeOneColour(A);
             w.writePaletteBox(palette, 2, indexBits.data());
             w.writeOneColour(A);
         },
         cat({{1}, rgb(A), {2}, rgb(A), rgb(B), bits(32), {21}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.write), c.bytes);
    }
}

TEST(BoxStream, RawBoxesAndUnknownOpcodesDecode)
{
    // A raw box (opcode 7), which the encoder never writes, then a byte 13 and other bytes without meaning.
    const VideoFrame frame = frameOf(16, 16, [](int x, int y) { return colour(x * 16 + y); });
    Bytes raw;
    for (int k = 0; k < 256; ++k)
        raw = cat({raw, rgb(frame.pixels()[k])});
    const Bytes stream = cat({kStart, {13, 8, 19, 26, 39, 45, 199, 202, 255}, {7}, raw, repeat(kReset, 6)});
    EXPECT_EQ(decodeAll(16, 16, {stream}), coloursOf(frame));
}

TEST(BoxStream, JpegBoxesCarryTheEncodersRawData)
{
    // An edge box of many colours: its padding repeats the top-left pixel before it goes to the JPEG coder.
    const test::Pixels photo = test::photoLike(24, 10);
    const VideoFrame frame = frameOf(24, 10, [&](int x, int y) { return photo[static_cast<std::size_t>(y * 24 + x)]; });
    std::vector<std::uint32_t> padded(256, frame.pixels()[0]);
    for (int y = 0; y < 10; ++y)
        std::copy_n(frame.pixels() + y * 24, 16, padded.data() + y * 16);
    JPEGEncoder jpeg;
    ByteArray data;
    jpeg.encodeRaw(padded.data(), 16, 16, data);
    const auto length = static_cast<std::uint16_t>(data.count());

    const Bytes stream = encodeOne(frame);
    const Bytes opening = cat(
        {kStart, repeat(kReset, 6), {6}, {static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)}});
    ASSERT_GT(stream.size(), opening.size() + length);
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<long>(opening.size())), opening);
    EXPECT_EQ(Bytes(stream.begin() + static_cast<long>(opening.size()),
                    stream.begin() + static_cast<long>(opening.size() + length)),
              Bytes(data.begin(), data.end()));
    // Two JPEG boxes follow each other directly: the second is the right-hand edge box.
    EXPECT_EQ(stream[opening.size() + length], 6);

    // The viewer shows what the JPEG decoder makes of the data, which is close to the frame.
    JPEGDecoder decoder;
    Array<std::uint32_t> box;
    decoder.decodeRaw(data.items(), data.count(), box);
    const auto picture = decodeAll(24, 10, {stream});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(picture[static_cast<std::size_t>(y * 24 + x)], box[y * 16 + x] & 0xFFFFFF) << x << ", " << y;
    EXPECT_LE(test::meanChannelDifference(picture.data(), coloursOf(frame).data(), picture.size()), 4.0);
}

TEST(BoxStream, ReaderStopsAtCutOffOperands)
{
    const Bytes whole =
        cat({{0, 20, 7, 40, 1, 2, 41}, rgb(A), {9}, {2}, rgb(A), rgb(B), bits(32), {6, 0, 2, 0xFF, 0xD9}});
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        BoxStreamReader reader(whole.data(), static_cast<int>(cut));
        BoxOperation operation;
        std::vector<std::pair<int, int>> read;
        while (reader.next(operation))
            read.emplace_back(operation.opcode, operation.count);
        const std::set<std::size_t> boundaries = {0, 1, 3, 6, 11, 50, 55};
        EXPECT_EQ(reader.isTruncated(), boundaries.count(cut) == 0);
        EXPECT_EQ(reader.position(), static_cast<int>(*std::prev(boundaries.upper_bound(cut))));
        if (cut == whole.size()) {
            EXPECT_FALSE(reader.isTruncated());
            EXPECT_EQ(read, (std::vector<std::pair<int, int>>{{0, 1}, {20, 7}, {40, 258}, {41, 9}, {2, 1}, {6, 1}}));
        }
    }

    // A JPEG box of no data cannot be decoded and counts as cut off.
    const Bytes empty = {6, 0, 0, 200};
    BoxStreamReader reader(empty.data(), static_cast<int>(empty.size()));
    BoxOperation operation;
    EXPECT_FALSE(reader.next(operation));
    EXPECT_TRUE(reader.isTruncated());
}

TEST(BoxStream, ScreenHeaderIsSixBigEndianBytes)
{
    const ScreenHeader header{1920, 1080, 26, 100};
    const QByteArray bytes = header.toBytes();
    EXPECT_EQ(bytes, QByteArray::fromHex("07800438"
                                         "1a64"));
    EXPECT_EQ(ScreenHeader::fromBytes(bytes), header);
    EXPECT_EQ(ScreenHeader::fromBytes(bytes.left(5)), std::nullopt);
}
