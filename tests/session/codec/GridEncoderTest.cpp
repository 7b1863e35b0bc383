#include "session/codec/GridEncoder.h"

#include "session/codec/BoxStream.h"
#include "session/codec/BoxStreamReader.h"
#include "session/codec/BoxTestSupport.h"
#include "session/codec/TestPictures.h"

#include <QImage>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using namespace test::boxes;
using session::view::decoder::GridDecoder;
using session::view::encoder::GridEncoder;

namespace {

/// A presenter and a viewer joined by the stream: each frame goes through encoder and decoder.
struct Link {
    explicit Link(int width, int height)
        : streams(encoder)
        , screen(decoder)
    {
        encoder.setScreenDimension(width, height);
        decodeHeader(decoder, width, height, encoder.jpegScaleFactor());
    }

    /// Sends the frame; answers the boxes the viewer received.
    int send(const VideoFrame& frame)
    {
        const int before = screen.boxes;
        encoder.encode(frame, 0, 0, frame.width(), frame.height());
        for (const Bytes& chunk : streams.streams.back())
            decodeBytes(decoder, chunk);
        return screen.boxes - before;
    }

    GridEncoder encoder;
    EncodedStreams streams;
    GridDecoder decoder;
    DecodedScreen screen;
};

/// Boxes of 1 to 16 colours each, drawn from a colour set of their own; some boxes repeat their left neighbour.
VideoFrame fewColours(int width, int height, std::uint64_t seed)
{
    test::Random random(seed);
    const int columns = (width + 15) / 16;
    const int rows = (height + 15) / 16;
    struct Set {
        std::vector<std::uint32_t> colours;
        std::uint32_t pattern = 0;
    };
    std::vector<Set> sets(static_cast<std::size_t>(columns) * rows);
    for (std::size_t box = 0; box < sets.size(); ++box) {
        if (box > 0 && random.below(4) == 0) {
            sets[box] = sets[box - 1];
            continue;
        }
        const int count = 1 + random.below(16);
        for (int i = 0; i < count; ++i)
            sets[box].colours.push_back(random.next() & 0xFFFFFF);
        sets[box].pattern = random.next();
    }
    return frameOf(width, height, [&](int x, int y) {
        const Set& set = sets[static_cast<std::size_t>(y / 16 * columns + x / 16)];
        const std::uint32_t hash = (static_cast<std::uint32_t>(x % 16 * 31 + y % 16 * 17) ^ set.pattern) * 2654435761u;
        return set.colours[(hash >> 16) % set.colours.size()];
    });
}

/// The opcodes of a stream's box operations, with how often each occurs.
std::map<int, int> boxOpcodes(const Bytes& stream)
{
    std::map<int, int> opcodes;
    BoxStreamReader reader(stream.data(), static_cast<int>(stream.size()));
    BoxOperation operation;
    while (reader.next(operation))
        if (operation.opcode != boxstream::OP_RESET && operation.opcode != boxstream::OP_STREAM_START &&
            operation.opcode != boxstream::OP_SKIP && operation.opcode != boxstream::OP_SKIP_MUL &&
            operation.opcode != boxstream::OP_SKIP_MUL_EXT)
            ++opcodes[operation.opcode];
    return opcodes;
}

VideoFrame photoFrame(int width, int height, std::uint64_t seed = 1)
{
    const test::Pixels photo = test::photoLike(width, height, seed);
    VideoFrame frame;
    frame.setPixels(photo.data(), width, height);
    return frame;
}

} // namespace

TEST(GridEncoder, AnUnchangedFrameCostsEightBytes)
{
    for (const bool buildUp : {false, true}) {
        Link link(200, 120);
        link.encoder.setBuildUp(buildUp);
        const VideoFrame frame = photoFrame(200, 120);
        EXPECT_EQ(link.send(frame), 13 * 8);
        EXPECT_EQ(link.send(frame), 0);
        EXPECT_EQ(link.streams.last(), (Bytes{201, std::uint8_t(buildUp), 200, 200, 200, 200, 200, 200}));
    }
}

TEST(GridEncoder, OneChangedPixelCostsOneBox)
{
    Link link(200, 120);
    VideoFrame frame = photoFrame(200, 120);
    link.send(frame);
    frame.pixels()[117 * 200 + 199] ^= 0x010000;
    EXPECT_EQ(link.send(frame), 1);
    EXPECT_EQ(boxOpcodes(link.streams.last()), (std::map<int, int>{{boxstream::OP_X_COLORS_JPEG, 1}}));

    frame.clear(0x336699);
    link.send(frame);
    frame.pixels()[5 * 200 + 40] = 0x000000;
    EXPECT_EQ(link.send(frame), 1);
    EXPECT_EQ(boxOpcodes(link.streams.last()), (std::map<int, int>{{boxstream::OP_2_COLORS, 1}}));
    EXPECT_EQ(link.screen.colours(), coloursOf(frame));
}

TEST(GridEncoder, BoxesOfUpToSixteenColoursArrivePixelExact)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {16, 16}, {17, 33}, {100, 50}, {250, 130}, {1920, 24}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Link link(width, height);
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const VideoFrame frame = fewColours(width, height, seed);
            link.send(frame);
            EXPECT_EQ(link.screen.colours(), coloursOf(frame));
        }
        EXPECT_EQ(link.streams.streams.size(), 3u);
    }
}

TEST(GridEncoder, ChoosesTheSmallestFormForTheColours)
{
    // One box per colour count: 1, 2, 3, 4, 5, 8, 9, 16 and 17 colours.
    const int counts[] = {1, 2, 3, 4, 5, 8, 9, 16, 17};
    const VideoFrame frame = frameOf(16 * 9, 16, [&](int x, int y) {
        const int count = counts[x / 16];
        return static_cast<std::uint32_t>(((y * 16 + x % 16) % count) * 0x0F0E0D + 0x010203);
    });
    Link link(frame.width(), 16);
    link.send(frame);
    using namespace boxstream;
    EXPECT_EQ(boxOpcodes(link.streams.last()), (std::map<int, int>{{OP_1_COLOR, 1},
                                                                   {OP_2_COLORS, 1},
                                                                   {OP_4_COLORS, 2},
                                                                   {OP_8_COLORS, 2},
                                                                   {OP_16_COLORS, 2},
                                                                   {OP_X_COLORS_JPEG, 1}}));
    const auto colours = link.screen.colours();
    const auto expected = coloursOf(frame);
    for (int y = 0; y < 16; ++y)
        EXPECT_TRUE(std::equal(colours.begin() + y * frame.width(), colours.begin() + y * frame.width() + 128,
                               expected.begin() + y * frame.width()));
}

TEST(GridEncoder, AnAllBlackScreenFromX11Arrives)
{
    // An X11 grab sets the top byte; converted at the border, black is no longer the mark of a box never sent.
    QImage grab(70, 40, QImage::Format_RGB32);
    grab.fill(Qt::black);
    VideoFrame frame;
    frame.importRgb32(reinterpret_cast<const unsigned int*>(grab.constBits()), grab.width(), grab.height());

    Link link(70, 40);
    EXPECT_EQ(link.send(frame), 15);
    EXPECT_EQ(link.screen.colours(), coloursOf(frame));
    EXPECT_EQ(link.streams.last(), (Bytes{201, 0, 200, 42, 15, 200, 200, 200, 200, 200}));

    // After a new size, black boxes go again.
    link.encoder.setScreenDimension(70, 40);
    EXPECT_EQ(link.send(frame), 15);
}

TEST(GridEncoder, ALateViewerGetsTheWholePicture)
{
    Link link(300, 200);
    VideoFrame frame = fewColours(300, 200, 4);
    link.send(frame);
    VideoFrame::bar(frame.pixels(), 300, 200, 40, 40, 90, 70, 0x000000);
    link.send(frame);

    // The presenter answers the late viewer's request with a header and clears what was sent.
    GridDecoder late;
    DecodedScreen lateScreen(late);
    decodeHeader(late, 300, 200, link.encoder.jpegScaleFactor());
    link.encoder.clearScreen();
    EXPECT_EQ(link.send(frame), 19 * 13);
    decodeBytes(late, link.streams.last());
    EXPECT_EQ(lateScreen.colours(), coloursOf(frame));
    EXPECT_EQ(link.screen.colours(), coloursOf(frame));
}

TEST(GridEncoder, ChunksDecodeLikeTheWholeStream)
{
    // Palette boxes above, JPEG boxes below, so that chunks end in several passes.
    const VideoFrame photo = photoFrame(640, 480, 3);
    const VideoFrame palettes = fewColours(640, 480, 5);
    VideoFrame frame = photo;
    VideoFrame::copy(frame.pixels(), 640, 480, palettes.pixels(), 640, 480, 0, 0, 640, 200, 0, 0);

    Link whole(640, 480);
    whole.send(frame);
    ASSERT_EQ(whole.streams.streams.back().size(), 1u);

    // Without build-up the stream leaves whole, however large.
    EXPECT_GT(whole.streams.streams.back().front().size(), 32u * 1024u);
    EXPECT_EQ(whole.streams.streams.back().front()[1], 0);

    Link chunked(640, 480);
    chunked.encoder.setBuildUp(true);
    chunked.send(frame);
    const auto& chunks = chunked.streams.streams.back();
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks[0][1], 1);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        SCOPED_TRACE(i);
        if (i + 1 < chunks.size()) {
            EXPECT_GE(chunks[i].size(), 20000u);
        }
        const bool startsStream = chunks[i][0] == boxstream::OP_STREAM_START;
        EXPECT_EQ(startsStream, i == 0);
        if (i > 0) {
            EXPECT_THAT(chunks[i][0],
                        testing::AnyOf(boxstream::OP_SKIP, boxstream::OP_SKIP_MUL, boxstream::OP_SKIP_MUL_EXT));
        }
    }
    // Build-up chunks are painted one by one.
    EXPECT_EQ(chunked.screen.passes, static_cast<int>(chunks.size()));
    EXPECT_EQ(chunked.screen.boxes, whole.screen.boxes);
    EXPECT_EQ(chunked.screen.colours(), whole.screen.colours());
}

TEST(GridEncoder, UpdateRectanglesLimitTheBoxesExamined)
{
    Link link(64, 64);
    VideoFrame frame = uniformFrame(64, 64, 0x808080);
    link.send(frame);
    frame.pixels()[0] = 0x112233;
    frame.pixels()[63 * 64 + 63] = 0x445566;

    link.encoder.setUpdates({QRect(0, 0, 1, 1)});
    EXPECT_EQ(link.send(frame), 1);
    // Rectangles are clipped to the area; what they miss waits for a look at the whole screen.
    link.encoder.setUpdates({QRect(-50, -50, 60, 60), QRect(60, 20, 100, 10)});
    EXPECT_EQ(link.send(frame), 0);
    link.encoder.setUpdates({QRect(62, 62, 100, 100)});
    EXPECT_EQ(link.send(frame), 1);
    EXPECT_EQ(link.screen.colours(), coloursOf(frame));

    frame.pixels()[30 * 64 + 30] = 0;
    link.encoder.setUpdates({});
    EXPECT_EQ(link.send(frame), 1);
}

TEST(GridEncoder, EmitsOnlyTheStartWithoutAScreenSize)
{
    GridEncoder encoder;
    EncodedStreams streams(encoder);
    const VideoFrame frame = uniformFrame(32, 32, 0x123456);
    EXPECT_TRUE(encoder.isFirstPass());
    encoder.encode(frame, 0, 0, 32, 32);
    encoder.setScreenDimension(32, 32);
    EXPECT_FALSE(encoder.isFirstPass());
    EXPECT_TRUE(encoder.checkDimension(32, 32));
    EXPECT_FALSE(encoder.checkDimension(32, 16));
    encoder.encode(frame, 0, 0, 0, 32);
    encoder.reset();
    EXPECT_TRUE(encoder.isFirstPass());
    encoder.encode(frame, 0, 0, 32, 32);
    EXPECT_EQ(streams.starts, 3);
    EXPECT_TRUE(streams.streams.empty());
    EXPECT_EQ(encoder.getID(), 3);
    EXPECT_EQ(encoder.jpegScaleFactor(), 26);
}

TEST(GridEncoder, GivingBackTheBuffersOnAStillScreenChangesNoStream)
{
    // A photograph, then a change to part of it with few colours: palette boxes that rely on what the reader
    // already holds, and JPEG boxes.
    const VideoFrame first = photoFrame(640, 360, 3);
    VideoFrame second = photoFrame(640, 360, 4);
    const VideoFrame colours = fewColours(640, 180, 5);
    VideoFrame::copy(second.pixels(), 640, 360, colours.pixels(), 640, 180, 0, 0, 640, 180, 0, 0);

    std::vector<std::vector<Bytes>> results;
    for (const bool release : {false, true}) {
        GridEncoder encoder;
        encoder.setCodingThreads(4);
        EncodedStreams streams(encoder);
        encoder.setScreenDimension(640, 360);
        encoder.encode(first, 0, 0, 640, 360);
        if (release)
            encoder.releaseBuffers();
        encoder.encode(second, 0, 0, 640, 360);
        results.push_back(streams.streams.back());
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST(GridEncoder, ThreadsDoNotChangeTheStream)
{
    const test::Pixels text = test::sharpPattern(1280, 720, 2);
    VideoFrame frame = photoFrame(1280, 720, 2);
    VideoFrame::copy(frame.pixels(), 1280, 720, text.data(), 1280, 720, 0, 0, 1280, 360, 0, 0);

    std::vector<std::vector<Bytes>> results;
    for (const int threads : {1, 4}) {
        for (const bool buildUp : {false, true}) {
            GridEncoder encoder;
            encoder.setCodingThreads(threads);
            encoder.setBuildUp(buildUp);
            EncodedStreams streams(encoder);
            encoder.setScreenDimension(1280, 720);
            encoder.encode(frame, 0, 0, 1280, 720);
            results.push_back(streams.streams.back());
        }
    }
    EXPECT_EQ(results[0], results[2]);
    EXPECT_EQ(results[1], results[3]);
    EXPECT_GT(results[1].size(), 1u);
}
