#include "session/codec/GridDecoder.h"

#include "session/codec/BoxCache.h"
#include "session/codec/BoxTestSupport.h"
#include "session/codec/TestPictures.h"

#include <gmock/gmock.h>

#include <tuple>

using namespace test::boxes;
using session::view::decoder::BoxCache;
using session::view::decoder::GridDecoder;
using session::view::decoder::IDecoderListener;
using session::view::encoder::GridEncoder;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// Every signal of a decoder, in order.
class SignalLog : public IDecoderListener {
public:
    struct Placed {
        int x, y, width, height;
        const VideoFrame* frame;
        std::uint32_t firstPixel;
        bool operator==(const std::tuple<int, int, int, int>& place) const
        {
            return std::tie(x, y, width, height) == place;
        }
        friend void PrintTo(const Placed& placed, std::ostream* out)
        {
            *out << "(" << placed.x << ", " << placed.y << ", " << placed.width << ", " << placed.height << ")";
        }
    };

    explicit SignalLog(GridDecoder& decoder) { decoder.connectListener(this); }

    void onScreenDimension(int width, int height) override { dimensions.emplace_back(width, height); }
    void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) override
    {
        placed.push_back({x, y, width, height, &box, box.pixels()[0]});
    }
    void onDecodePassCompleted() override { ++passes; }
    void onDecodeCompleted() override {}

    std::vector<std::pair<int, int>> dimensions;
    std::vector<Placed> placed;
    int passes = 0;
};

std::tuple<int, int, int, int> at(int x, int y, int width = 16, int height = 16)
{
    return {x, y, width, height};
}

} // namespace

TEST(GridDecoder, IgnoresStreamsBeforeAHeader)
{
    GridDecoder decoder;
    SignalLog log(decoder);
    decodeBytes(decoder, {201, 1, 21, 200});
    EXPECT_TRUE(log.placed.empty());
    EXPECT_EQ(log.passes, 0);
    EXPECT_TRUE(log.dimensions.empty());
}

TEST(GridDecoder, PlacesRunsOnTheGrid)
{
    // 8 columns, 3 rows; the last column is 4 pixels wide and the last row 8 pixels high.
    GridDecoder decoder;
    SignalLog log(decoder);
    // The listener takes boxes by a call; the signal still reaches anyone else, and nobody gets a box twice.
    std::vector<std::tuple<int, int, int, int>> signalled;
    QObject::connect(&decoder, &GridDecoder::boxDecoded, [&](const VideoFrame&, int x, int y, int width, int height) {
        signalled.emplace_back(x, y, width, height);
    });
    decodeHeader(decoder, 7 * 16 + 4, 2 * 16 + 8);
    ASSERT_THAT(log.dimensions, ElementsAre(std::pair{116, 40}));

    decodeBytes(decoder, {201, 0, 200, 20, 10, 41, 1, 2, 3, 5, 21});
    ASSERT_EQ(log.placed.size(), 6u);
    EXPECT_THAT(log.placed, ElementsAreArray(signalled));
    EXPECT_THAT(log.placed, ElementsAre(at(32, 16), at(48, 16), at(64, 16), at(80, 16), at(96, 16), at(112, 16, 4)));
    for (const auto& placed : log.placed) {
        EXPECT_EQ(placed.frame, log.placed.front().frame) << "a run hands out one frame";
        EXPECT_EQ(placed.firstPixel, 0xFF010203u);
    }

    // Counts of 0 and 1 place one box; a run is cut at the end of the grid.
    log.placed.clear();
    decodeBytes(decoder, {42, 0, 43, 1, 2, 3, 0, 1, 20, 17, 44, 0xFF, 0xFF});
    EXPECT_THAT(log.placed, ElementsAre(at(0, 0), at(16, 0), at(48, 32, 16, 8), at(64, 32, 16, 8), at(80, 32, 16, 8),
                                        at(96, 32, 16, 8), at(112, 32, 4, 8)));
    EXPECT_EQ(log.passes, 0);
}

TEST(GridDecoder, HeadersResetThePaletteAndReportNewSizesOnly)
{
    GridDecoder decoder;
    SignalLog log(decoder);
    decodeHeader(decoder, 32, 16);
    decodeBytes(decoder, {1, 9, 9, 9, 21});
    decodeHeader(decoder, 32, 16);
    decodeBytes(decoder, {21});
    EXPECT_EQ(log.dimensions.size(), 1u);
    ASSERT_EQ(log.placed.size(), 3u);
    EXPECT_EQ(log.placed[1].firstPixel, 0xFF090909u);
    EXPECT_EQ(log.placed[2].firstPixel, 0xFF000000u);

    decodeHeader(decoder, 48, 16);
    EXPECT_THAT(log.dimensions, ElementsAre(std::pair{32, 16}, std::pair{48, 16}));
}

TEST(GridDecoder, BuildUpModeReportsEveryChunk)
{
    GridDecoder decoder;
    SignalLog log(decoder);
    decodeHeader(decoder, 16, 16);
    decodeBytes(decoder, {201, 1, 200, 200, 200});
    decodeBytes(decoder, {200, 200, 200});
    EXPECT_TRUE(log.placed.empty());
    EXPECT_EQ(log.passes, 2);
    EXPECT_TRUE(decoder.isBuildUp());

    decoder.setBuildUp(false);
    decodeBytes(decoder, {200});
    EXPECT_EQ(log.passes, 2);
}

TEST(GridDecoder, RefusesAbsurdOrShortHeaders)
{
    GridDecoder decoder;
    SignalLog log(decoder);
    decodeHeader(decoder, 65535, 65535);
    decodeHeader(decoder, 16384, 16385);
    const unsigned char shortHeader[] = {0, 16, 0};
    decoder.decodeScreen(shortHeader, sizeof shortHeader);
    decodeBytes(decoder, {21});
    EXPECT_TRUE(log.dimensions.empty());
    EXPECT_TRUE(log.placed.empty());

    decodeHeader(decoder, 16, 16);
    decodeHeader(decoder, 65535, 65535);
    decodeBytes(decoder, {21});
    EXPECT_TRUE(log.placed.empty()) << "a refused header drops the screen before it";
}

TEST(GridDecoder, StopsAtTheEndOfTheGrid)
{
    GridDecoder decoder;
    SignalLog log(decoder);
    decodeHeader(decoder, 32, 32);
    // A skip far past the grid, then boxes that would lie outside it; a reset does not bring them back.
    decodeBytes(decoder, {40, 0xFF, 0xFF, 21, 200, 21});
    EXPECT_TRUE(log.placed.empty());
    decodeBytes(decoder, {20, 3, 21, 21});
    EXPECT_THAT(log.placed, ElementsAre(at(16, 16)));
}

TEST(GridDecoder, DamagedStreamsLeaveTheNextScreenIntact)
{
    // Random bytes, and every cut of a real stream, then a header and a whole stream: the picture comes out right.
    // Enough JPEG boxes on the right to be decoded on several threads.
    constexpr int kWidth = 200;
    constexpr int kHeight = 120;
    const test::Pixels photo = test::photoLike(kWidth, kHeight);
    const VideoFrame frame = frameOf(kWidth, kHeight, [&](int x, int y) {
        const std::uint32_t pixel = photo[static_cast<std::size_t>(y * kWidth + x)];
        return x < kWidth / 2 ? pixel & 0xC0C0C0 : pixel;
    });
    GridEncoder encoder;
    EncodedStreams streams(encoder);
    encoder.setScreenDimension(kWidth, kHeight);
    encoder.encode(frame, 0, 0, kWidth, kHeight);
    const Bytes whole = streams.last();

    GridDecoder reference;
    reference.setDecodingThreads(1);
    DecodedScreen expected(reference);
    decodeHeader(reference, kWidth, kHeight);
    decodeBytes(reference, whole);

    GridDecoder decoder;
    decoder.setDecodingThreads(4, 32);
    DecodedScreen screen(decoder);
    decodeHeader(decoder, kWidth, kHeight);
    test::Random random(7);
    for (int round = 0; round < 300; ++round) {
        Bytes noise(static_cast<std::size_t>(1 + random.below(3000)));
        for (std::uint8_t& byte : noise)
            byte = static_cast<std::uint8_t>(random.below(256));
        // Some rounds start like a real stream, so that the noise reaches the box opcodes' operands.
        if (round % 2 == 0)
            noise.insert(noise.begin(), whole.begin(), whole.begin() + random.below(static_cast<int>(whole.size())));
        decodeBytes(decoder, noise);
    }
    for (std::size_t cut = 1; cut < whole.size(); cut += 7)
        decoder.decode(whole.data(), static_cast<int>(cut));

    decodeHeader(decoder, kWidth, kHeight);
    decodeBytes(decoder, whole);
    EXPECT_EQ(screen.colours(), expected.colours());
    const auto colours = screen.colours();
    EXPECT_LE(test::meanChannelDifference(colours.data(), coloursOf(frame).data(), colours.size()), 3.0);
}

TEST(GridDecoder, DebugColourisationTintsByKind)
{
    GridDecoder decoder;
    SignalLog log(decoder);
    decodeHeader(decoder, 64, 16);
    decoder.enableDebugBoxColorization(true);
    Bytes twoColours = {2, 0, 0, 0x10, 0, 0, 0x20};
    twoColours.resize(twoColours.size() + 32, 0);
    decodeBytes(decoder, twoColours);
    decodeBytes(decoder, {0, 1, 0, 0, 0x30});
    decoder.enableDebugBoxColorization(false);
    decodeBytes(decoder, {20, 2, 1, 0, 0, 0x40});
    ASSERT_EQ(log.placed.size(), 3u);
    EXPECT_EQ(log.placed[0].firstPixel, 0xFF00FF10u);
    EXPECT_EQ(log.placed[1].firstPixel, 0xFFFF0030u);
    EXPECT_EQ(log.placed[2].firstPixel, 0xFF000040u);
}

TEST(GridDecoder, DebugOutlineMarksTheCornersInTheOpcodesColour)
{
    GridDecoder decoder;
    DecodedScreen screen(decoder);
    decodeHeader(decoder, 64, 16);
    decoder.enableDebugBoxOutline(true);
    // One colour; two colours with their palette, which also marks the centre, and without it; a run of one box.
    Bytes stream = {1, 0x10, 0x20, 0x30, 2, 0x10, 0x20, 0x30, 0, 0, 0};
    stream.resize(stream.size() + 32, 0);
    stream.push_back(22);
    stream.resize(stream.size() + 32, 0);
    stream.insert(stream.end(), {42, 1});
    decodeBytes(decoder, stream);

    const std::uint32_t marks[] = {0x00FF00, 0x00A0A0, 0x00A0A0, 0xA0A0A0};
    const auto expected = [&](int x, int y) {
        const int box = x / 16;
        const int column = x % 16;
        const int nearColumn = std::min(column, 15 - column);
        const int nearRow = std::min(y, 15 - y);
        const bool corner = (nearRow == 0 && nearColumn <= 2) || (nearColumn == 0 && nearRow <= 2);
        const bool centre = box == 1 && (column == 7 || column == 9) && (y == 7 || y == 9);
        return corner || centre ? marks[box] : 0x102030u;
    };
    const auto colours = screen.colours();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(colours[static_cast<std::size_t>(y * 64 + x)], expected(x, y)) << x << ", " << y;
}

TEST(BoxCache, ReplacesTheColourWithTheFewestHits)
{
    BoxCache cache;
    cache.allocate(BoxCache::kDefaultSlots);
    std::vector<const VideoFrame*> frames(21);
    for (std::uint32_t colour = 1; colour <= 20; ++colour)
        frames[colour] = &cache.lookup(colour);
    for (std::uint32_t colour = 1; colour <= 20; ++colour) {
        if (colour != 7) {
            EXPECT_EQ(&cache.lookup(colour), frames[colour]);
        }
    }

    const VideoFrame& replaced = cache.lookup(21);
    EXPECT_EQ(&replaced, frames[7]);
    EXPECT_EQ(replaced.width(), 16);
    EXPECT_EQ(replaced.height(), 16);
    EXPECT_EQ(replaced.pixels()[255], 21u);
    // The new entry has no hits, so it is the first to go.
    EXPECT_EQ(&cache.lookup(22), frames[7]);
    // With one hit everywhere, the first slot goes.
    cache.lookup(22);
    EXPECT_EQ(&cache.lookup(23), frames[1]);
    EXPECT_EQ(cache.size(), BoxCache::kDefaultSlots);
}
