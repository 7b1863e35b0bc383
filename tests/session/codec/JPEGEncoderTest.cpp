/*
 * Pins the encoder's output from three sides: exact bytes for small inputs, the fields of the
 * header segments, and the picture that a stock JPEG reader gets back. `raw` gives the
 * entropy-coded data with its end marker, and one test shows that a full file is its headers
 * followed by just those bytes. An encoder keeps its scale factor from call to call, so tests that
 * reuse one also check that nothing else of an earlier picture shows in the output. The last test
 * holds sizes and digests, so that a change in the bytes of small boxes is noticed.
 */
#include "session/codec/JPEGEncoder.h"

#include "session/codec/CodecTestSupport.h"
#include "session/codec/JPEGTables.h"
#include "session/codec/StockJpeg.h"
#include "session/codec/TestPictures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

using test::bytesOf;
using test::segmentPayload;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// A checkerboard of black and white, whose last zigzag coefficient is far from 0.
test::Pixels checkerboard(int width, int height)
{
    test::Pixels pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = (x + y) % 2 == 0 ? 0xFFFFFF : 0x000000;
    return pixels;
}

/// The byte of a DQT table entry at natural position (row, column).
int entry(const std::vector<unsigned char>& table, int row, int column)
{
    // Byte 0 of a table is its precision and number, so the entries start at index 1, in zigzag
    // order. Row 1, column 0 is natural position 8, the third in zigzag order, and is read from
    // `table[3]`.
    const auto& order = jpeg::kZigzagToNatural;
    return table[1 + (std::find(order.begin(), order.end(), row * 8 + column) - order.begin())];
}

std::vector<unsigned char> raw(JPEGEncoder& encoder, const test::Pixels& pixels, int width, int height)
{
    ByteArray out;
    encoder.encodeRaw(pixels.data(), width, height, out);
    return bytesOf(out);
}

} // namespace

TEST(JPEGEncoder, FlatBlocksGiveHandWrittenBytes)
{
    struct Case {
        std::uint32_t grey;
        std::vector<unsigned char> bytes;
    };
    // Grey 0xB0 lies 48 above the middle level 128. The DC of a flat block is 8 times its level,
    // here 384, and the default table's first entry, 4, turns that into the 96 below. The final
    // 0xFF 0xD9 is the end marker.
    const Case cases[] = {
        // Y: DC category 0 (00) and EOB (1010); Cb and Cr: category 0 (00) and EOB (00). 14 bits, two fill bits.
        {0x808080, {0x28, 0x03, 0xFF, 0xD9}},
        // Y: DC 96 is category 7 (11110), then 1100000 and EOB; 24 bits end on a byte, so a whole fill byte follows.
        {0xB0B0B0, {0xF6, 0x0A, 0x00, 0xFF, 0x00, 0xFF, 0xD9}},
    };
    JPEGEncoder encoder;
    for (const Case& c : cases)
        EXPECT_EQ(raw(encoder, test::Pixels(64, c.grey), 8, 8), c.bytes) << std::hex << c.grey;
}

TEST(JPEGEncoder, ScaleFactorScalesTheStandardTablesLinearly)
{
    const auto luminance = [](JPEGEncoder& encoder) {
        ByteArray file;
        const test::Pixels grey(64, 0x808080);
        encoder.encode(grey.data(), 8, 8, file);
        const auto dqt = segmentPayload(bytesOf(file), 0xDB);
        // Both quantisation tables share one segment: two times one head byte and 64 entries make
        // 130. The second table therefore starts at byte 65 and its first entry is byte 66.
        EXPECT_EQ(dqt.size(), 130u);
        EXPECT_EQ(dqt[0], 0);
        EXPECT_EQ(dqt[65], 1);
        return dqt;
    };

    JPEGEncoder encoder;
    EXPECT_EQ(encoder.scaleFactor(), JPEGEncoder::kDefaultScaleFactor);
    auto table = luminance(encoder);
    std::vector<int> row;
    for (int column = 0; column < 8; ++column)
        row.push_back(entry(table, 0, column));
    // A factor of 26 gives this row when rounding to the nearest: 61 × 26 / 100 = 15.86 becomes
    // 16, and 40 × 26 / 100 = 10.4 becomes 10.
    EXPECT_THAT(row, ElementsAre(4, 3, 3, 4, 6, 10, 13, 16));

    encoder.setScaleFactor(255);
    table = luminance(encoder);
    EXPECT_EQ(entry(table, 7, 7), 252) << "99 × 255 / 100";
    EXPECT_EQ(entry(table, 6, 5), 255) << "121 × 255 / 100, clamped";

    encoder.setScaleFactor(100);
    table = luminance(encoder);
    EXPECT_EQ(table[1], 16);
    EXPECT_EQ(table[66], 17);
    // Factor 0 scales the entries to 0, which nothing can be divided by, so they have to be held
    // at 1.
    encoder.setScaleFactor(0);
    table = luminance(encoder);
    EXPECT_THAT(std::vector<int>(table.begin() + 1, table.begin() + 65), testing::Each(1));

    // Back at the default, the tables and so the data are those of a new encoder.
    encoder.setScaleFactor(JPEGEncoder::kDefaultScaleFactor);
    JPEGEncoder fresh;
    const test::Pixels photo = test::photoLike(16, 16);
    EXPECT_EQ(raw(encoder, photo, 16, 16), raw(fresh, photo, 16, 16));
}

TEST(JPEGEncoder, FullModeWritesTheJfifSegmentsAroundTheRawData)
{
    const test::Pixels pixels = test::sharpPattern(17, 9);
    JPEGEncoder encoder;
    ByteArray file;
    encoder.encode(pixels.data(), 17, 9, file, "made here");
    const auto bytes = bytesOf(file);

    ASSERT_GE(bytes.size(), 20u);
    EXPECT_THAT(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 20),
                ElementsAre(0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0));
    const auto comment = segmentPayload(bytes, 0xFE);
    EXPECT_EQ(std::string(comment.begin(), comment.end()), "made here");
    // Height 9 stands before width 17. Sampling 0x11 in all three components means chrominance at
    // full resolution, and components 2 and 3 share quantisation table 1.
    EXPECT_THAT(segmentPayload(bytes, 0xC0), ElementsAre(8, 0, 9, 0, 17, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1));
    // All four Huffman tables in one segment, each with a head byte and 16 counts: two DC tables
    // with 12 symbols (58 bytes) and two AC tables with 162 (358 bytes).
    EXPECT_EQ(segmentPayload(bytes, 0xC4).size(), 416u);
    EXPECT_THAT(segmentPayload(bytes, 0xDA), ElementsAre(3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0));

    // Skips the two marker bytes, then 12 bytes of segment: the length field of 2 and the 10 bytes
    // of payload checked above. The raw data brings its end marker along, so the comparison runs
    // to the end of the file.
    const long scan = test::findSegment(bytes, 0xDA) + 2 + 12;
    const auto data = raw(encoder, pixels, 17, 9);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + scan, bytes.end()), data);

    ByteArray plain;
    encoder.encode(pixels.data(), 17, 9, plain);
    EXPECT_EQ(test::findSegment(bytesOf(plain), 0xFE), -1) << "no comment, no COM segment";
}

TEST(JPEGEncoder, StockReaderOpensFullModeFiles)
{
    struct Case {
        const char* name;
        test::Pixels pixels;
        int width;
        int height;
        int maxDifference;
    };
    const Case cases[] = {
        {"photograph", test::photoLike(100, 75), 100, 75, 40},
        {"strokes", test::sharpPattern(64, 48), 64, 48, 80},
        // The last zigzag coefficient of every block is not 0, so no block ends with EOB.
        {"checkerboard", checkerboard(24, 8), 24, 8, 48},
    };
    JPEGEncoder encoder;
    for (const Case& c : cases) {
        ByteArray file;
        encoder.encode(c.pixels.data(), c.width, c.height, file);
        const auto picture = test::stockDecode(bytesOf(file));
        ASSERT_TRUE(picture.has_value()) << c.name;
        // A reader can get over damaged entropy data and still return a picture, so getting one
        // proves little unless the warnings are 0 too.
        EXPECT_EQ(picture->warnings, 0) << c.name;
        ASSERT_EQ(picture->width, c.width);
        ASSERT_EQ(picture->height, c.height);
        const std::size_t count = c.pixels.size();
        EXPECT_LE(test::maxChannelDifference(picture->pixels.data(), c.pixels.data(), count), c.maxDifference)
            << c.name;
        EXPECT_LT(test::meanChannelDifference(picture->pixels.data(), c.pixels.data(), count), 6.0) << c.name;
    }
}

TEST(JPEGEncoder, RawBoxBehindTheStandardHeadersIsAStockFile)
{
    // The stock encoder's headers carry its own copy of the standard tables. The raw data behind them must read as
    // the same picture as our whole file, which carries ours.
    for (const unsigned char scale : {26, 77}) {
        JPEGEncoder encoder;
        encoder.setScaleFactor(scale);
        for (const auto& box : {test::photoLike(16, 16, 3), test::sharpPattern(16, 16, 4)}) {
            // Raw data does not tell which tables it was made with. The headers need the encoder's
            // own scale factor, or the reader would multiply the coefficients by the wrong steps.
            std::vector<unsigned char> file = test::stockHeadersFor16x16(scale);
            ASSERT_FALSE(file.empty());
            const auto data = raw(encoder, box, 16, 16);
            file.insert(file.end(), data.begin(), data.end());
            const auto picture = test::stockDecode(file);
            ASSERT_TRUE(picture.has_value());
            EXPECT_EQ(picture->warnings, 0) << int{scale};

            ByteArray ours;
            encoder.encode(box.data(), 16, 16, ours);
            const auto reference = test::stockDecode(bytesOf(ours));
            ASSERT_TRUE(reference.has_value());
            EXPECT_EQ(picture->pixels, reference->pixels) << int{scale};
            EXPECT_LT(test::meanChannelDifference(picture->pixels.data(), box.data(), box.size()), 12.0) << int{scale};
        }
    }
}

TEST(JPEGEncoder, BlocksPastTheEdgeRepeatTheLastColumnAndRow)
{
    const test::Pixels pixels = test::photoLike(17, 9);
    // The same picture widened to 3 × 2 whole blocks by hand.
    test::Pixels padded(24 * 16);
    // Coordinates past the picture fall back to its last column, 16, and last row, 8: (20, 12)
    // takes the pixel at (16, 8). Raw data carries no size, so the two calls can give equal bytes.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            padded[y * 24 + x] = pixels[std::min(y, 8) * 17 + std::min(x, 16)];
    JPEGEncoder encoder;
    EXPECT_EQ(raw(encoder, pixels, 17, 9), raw(encoder, padded, 24, 16));
}

TEST(JPEGEncoder, RawDataHoldsNoMarkerButItsEnding)
{
    test::Random random(5);
    test::Pixels noise(40 * 24);
    for (auto& pixel : noise)
        pixel = random.next() & 0xFFFFFF;
    JPEGEncoder encoder;
    encoder.setScaleFactor(0); // the finest tables give the most data, and many 0xFF bytes
    for (const auto& pixels : {noise, test::photoLike(40, 24), test::sharpPattern(40, 24)}) {
        const auto data = raw(encoder, pixels, 40, 24);
        ASSERT_GE(data.size(), 2u);
        EXPECT_THAT(std::vector<unsigned char>(data.end() - 2, data.end()), ElementsAre(0xFF, 0xD9));
        // The loop stops short of the two bytes of the end marker. `++i` steps onto the stuffed 0,
        // so that the next round goes on behind it.
        for (std::size_t i = 0; i + 2 < data.size(); ++i)
            if (data[i] == 0xFF) {
                ASSERT_EQ(data[++i], 0x00) << "at " << i;
            }
    }
}

TEST(JPEGEncoder, NothingCarriesOverFromOneImageToTheNext)
{
    // The colour is not grey, so the DC values of all three components differ from 0. A DC
    // prediction left over from the picture in between would change the first coded difference and
    // with it the bytes.
    const test::Pixels flat(256, 0x336699);
    JPEGEncoder encoder;
    const auto first = raw(encoder, flat, 16, 16);
    raw(encoder, test::photoLike(16, 16), 16, 16);
    EXPECT_EQ(raw(encoder, flat, 16, 16), first);

    // A box inside a wider picture codes as the same box on its own.
    const test::Pixels screen = test::sharpPattern(64, 32);
    test::Pixels box(256);
    for (int y = 0; y < 16; ++y)
        std::copy_n(screen.data() + (y + 16) * 64 + 32, 16, box.data() + y * 16);
    ByteArray fromScreen;
    encoder.encodeRaw(ConstPixelSpan{screen.data() + 16 * 64 + 32, 16, 16, 64}, fromScreen);
    ByteArray prepared;
    // `prepare` has to come first, since it takes the size that the `encodeRaw` below is not
    // given. 768 is 16 × 16 pixels at 3 bytes each.
    encoder.prepare(16, 16, prepared);
    EXPECT_GE(prepared.capacity(), 768);
    encoder.encodeRaw(box.data(), prepared);
    EXPECT_EQ(bytesOf(fromScreen), bytesOf(prepared));
}

TEST(JPEGEncoder, RefusesSizesThatAFileCannotHold)
{
    JPEGEncoder encoder;
    ByteArray out;
    const test::Pixels pixel(1, 0);
    // A frame header holds width and height in 16 bits, so nothing above 65535 fits. `pixel` is a
    // single pixel, so the refusal has to come before a 70000 pixel row is read.
    for (const auto& [width, height] : {std::pair{0, 1}, std::pair{1, -4}, std::pair{70000, 1}}) {
        try {
            encoder.encode(pixel.data(), width, height, out);
            ADD_FAILURE() << width << " x " << height;
        } catch (const JPEGEncoder::EncoderException& exception) {
            EXPECT_EQ(exception.getErrorSender(), "EncoderException");
            EXPECT_EQ(exception.getErrorMessage(), "Image size not supported.");
        }
    }
    // Raw mode accepts the empty size that full mode refuses. With no pixel to read, null will do,
    // and the 0xFF 0x00 is a whole fill byte with its stuffing.
    encoder.encodeRaw(nullptr, 0, 0, out);
    EXPECT_THAT(out, ElementsAre(0xFF, 0x00, 0xFF, 0xD9)) << "an empty image is only the ending";
}

// A page of real text as a font rasterizer draws it (kept as a file, so the fonts of the machine do not matter): the
// raw boxes that code it must stay byte for byte what viewers and recordings have always read.
TEST(JPEGEncoder, BoxesOfAPageOfTextKeepTheirBytes)
{
    int width = 0;
    int height = 0;
    const test::Pixels page = test::loadPicture(NEVARO_CODEC_DATA_DIR "/text-page.png", width, height);
    ASSERT_EQ(width, 256);
    ASSERT_EQ(height, 128);

    struct Case {
        unsigned char scale;
        std::size_t bytes;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {JPEGEncoder::kDefaultScaleFactor, 16709, 0x0EE6B1451020B75Cu},
        {77, 10994, 0xFC0128517FF64561u},
        {0, 34937, 0x6FBB0740EC67274Du},
    };
    for (const Case& expected : cases) {
        JPEGEncoder encoder;
        encoder.setScaleFactor(expected.scale);
        ByteArray out;
        std::size_t bytes = 0;
        // Each call below goes on from the digest so far, so the final value depends on the bytes
        // of all 128 boxes and on their order, left to right and then down.
        std::uint64_t digest = test::digest(nullptr, 0);
        for (int top = 0; top < height; top += 16)
            for (int left = 0; left < width; left += 16) {
                encoder.encodeRaw(ConstPixelSpan{page.data() + top * width + left, 16, 16, width}, out);
                bytes += static_cast<std::size_t>(out.count());
                digest = test::digest(out.items(), static_cast<std::size_t>(out.count()), digest);
            }
        EXPECT_EQ(bytes, expected.bytes) << "scale " << int{expected.scale};
        EXPECT_EQ(digest, expected.digest) << "scale " << int{expected.scale} << std::hex << " digest 0x" << digest;
    }
}
