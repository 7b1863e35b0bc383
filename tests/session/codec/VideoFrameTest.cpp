/*
 * Tests VideoFrame as an owner of pixels and its static functions on plain buffers: copying,
 * drawing, resampling, colour reduction and text. Many expectations are written as small pictures
 * or short lists of words, while the larger resampling tests compare with a second calculation or
 * with another function of the class. Resamplers run through one helper that marks the target
 * first, so any untouched pixel fails the comparison. Several tests reuse one frame, so their
 * steps depend on the order in which they stand.
 */
#include "session/codec/VideoFrame.h"

#include "session/codec/BitmapFont.h"
#include "session/codec/FramePictures.h"
#include "session/codec/VideoFrameException.h"

#include <gmock/gmock.h>

#include <set>

using namespace test::pictures;
using testing::Each;
using testing::ElementsAre;

namespace {

// The vector dies when this returns, so every test that uses the result also relies on setPixels
// copying.
VideoFrame fromPixels(std::vector<unsigned int> pixels, int width, int height)
{
    VideoFrame frame;
    frame.setPixels(pixels.data(), width, height);
    return frame;
}

std::vector<unsigned int> pixelsOf(const VideoFrame& frame)
{
    return {frame.pixels(), frame.pixels() + frame.pixelCount()};
}

/// The target of one static resampling call, filled with a mark first so that untouched pixels show.
using Resampler = void (*)(const unsigned int*, int, int, unsigned int*, int, int);
std::vector<unsigned int> resample(Resampler resampler, const std::vector<unsigned int>& source, int sourceWidth,
                                   int sourceHeight, int targetWidth, int targetHeight)
{
    std::vector<unsigned int> target(static_cast<std::size_t>(targetWidth) * targetHeight, 0xDEADBEEF);
    resampler(source.data(), sourceWidth, sourceHeight, target.data(), targetWidth, targetHeight);
    return target;
}

// Fixes the last argument of zoom to true, which gives it the signature that Resampler needs.
void smoothZoom(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
                int targetHeight)
{
    VideoFrame::zoom(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, true);
}

} // namespace

TEST(VideoFrame, CopiesOwnTheirPixelsAndMovesLeaveTheSourceEmpty)
{
    VideoFrame original = fromPixels({1, 2, 3, 4, 5, 6}, 3, 2);
    VideoFrame copy = original;
    // Writing to the copy must not reach the original, whose first pixel is checked next.
    copy.pixels()[0] = 9;
    EXPECT_EQ(original.pixels()[0], 1u);
    EXPECT_EQ(copy.width(), 3);
    EXPECT_EQ(copy.height(), 2);
    EXPECT_THAT(pixelsOf(copy), ElementsAre(9, 2, 3, 4, 5, 6));

    VideoFrame assigned;
    assigned = original;
    EXPECT_NE(assigned.pixels(), original.pixels());
    EXPECT_EQ(pixelsOf(assigned), pixelsOf(original));

    // The move must hand over the pixels and leave 0 × 0 behind, so that size and pixel count
    // still agree in the source.
    VideoFrame moved = std::move(assigned);
    EXPECT_EQ(pixelsOf(moved), pixelsOf(original));
    EXPECT_EQ(assigned.width(), 0); // NOLINT(bugprone-use-after-move): a moved-from frame is empty
    EXPECT_EQ(assigned.height(), 0);
    EXPECT_EQ(assigned.pixelCount(), 0);
}

TEST(VideoFrame, SetSizeZeroesOnlyWhenTheSizeChanges)
{
    VideoFrame frame = fromPixels({1, 2, 3, 4}, 2, 2);
    // Setting the size it already has keeps the pixels, so a caller who wants an empty picture has
    // to clear it.
    frame.setSize(2, 2);
    EXPECT_THAT(pixelsOf(frame), ElementsAre(1, 2, 3, 4));
    // Four pixels become three, and none of the old values may show through.
    frame.setSize(3, 1);
    EXPECT_THAT(pixelsOf(frame), ElementsAre(0, 0, 0));
    // A negative side is ignored without an exception: size and pixels stay as they were.
    frame.setSize(-1, 5);
    EXPECT_EQ(frame.width(), 3);
    EXPECT_EQ(frame.height(), 1);
    EXPECT_EQ(frame.pixelCount(), 3);
}

TEST(VideoFrame, SizesThatOverflowThrowAndLeaveTheFrameAlone)
{
    VideoFrame frame = fromPixels({1, 2}, 2, 1);
    const unsigned int pixel = 7;
    // 70000 × 70000 is 4,900,000,000, beyond 32 bits even unsigned; a wrapped product would be
    // 605,032,704 and look like a valid size.
    EXPECT_THROW(frame.setSize(70000, 70000), VideoFrameException);
    // The source is a single pixel, so the size has to be rejected before anything is read from
    // it.
    EXPECT_THROW(frame.setPixels(&pixel, 70000, 70000), VideoFrameException);
    EXPECT_THROW(frame.stretchPixels(70000, 70000), VideoFrameException);
    EXPECT_THAT(pixelsOf(frame), ElementsAre(1, 2));

    // A null source or a negative side does nothing, in contrast to the overflow above, which
    // throws.
    frame.setPixels(nullptr, 1, 1);
    frame.setPixels(&pixel, -1, 1);
    frame.stretchPixels(-4, 4);
    EXPECT_THAT(pixelsOf(frame), ElementsAre(1, 2));
    try {
        frame.setSize(INT32_MAX, 2);
        FAIL() << "no exception";
    } catch (const Exception& exception) {
        // Caught through the base class, the exception still names its own type as the sender.
        EXPECT_EQ(exception.getErrorSender(), "VideoFrameException");
    }
}

TEST(VideoFrame, ImportClearsAndExportSetsTheTopByte)
{
    // The first pixel is black with a full top byte, so it shows that only this byte changes on
    // import.
    const std::vector<unsigned int> grab = {0xFF000000, 0xFF123456};
    VideoFrame frame;
    frame.importRgb32(grab.data(), 2, 1);
    EXPECT_THAT(pixelsOf(frame), ElementsAre(0x000000, 0x123456));
    std::vector<unsigned int> image(2);
    // Writes width × height words, so the target must already hold two. With the top bytes set
    // again it equals the grab.
    frame.exportRgb32(image.data());
    EXPECT_EQ(image, grab);
}

TEST(VideoFrame, CopyClipsOnBothSides)
{
    const std::vector<unsigned int> box = noise(16, 16);
    VideoFrame screen = blank(32, 16);
    // The target corner lies at x = -4, so the first four source columns fall outside. The other
    // twelve land in columns 0 to 11, where column x shows source column x + 4.
    VideoFrame::copy(screen.pixels(), 32, 16, box.data(), 16, 16, -4, 0, 16, 16, 0, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(screen.pixels()[y * 32 + x], x < 12 ? box[y * 16 + x + 4] : 0u) << x << "," << y;
    }

    // A source corner left of and above the source moves the target corner instead.
    VideoFrame small = blank(4, 4);
    // The source corner (-1, -2) moves the target corner to (1, 2), so box[0] lands at 2 × 4 + 1
    // and the pixel at (0, 0) stays untouched.
    VideoFrame::copy(small.pixels(), 4, 4, box.data(), 16, 16, 0, 0, 4, 4, -1, -2);
    EXPECT_EQ(small.pixels()[2 * 4 + 1], box[0]);
    EXPECT_EQ(small.pixels()[0], 0u);
    // The far corner is clipped by the target.
    VideoFrame::copy(small.pixels(), 4, 4, box.data(), 16, 16, 3, 3, 16, 16, 5, 5);
    EXPECT_EQ(small.pixels()[15], box[5 * 16 + 5]);
}

TEST(VideoFrame, CopyThrowsOnlyForANegativeWidth)
{
    const std::vector<unsigned int> box(16 * 16, 5);
    VideoFrame screen = blank(8, 8);
    try {
        VideoFrame::copy(screen.pixels(), 8, 8, box.data(), 16, 16, 0, 0, -1, 4, 0, 0);
        FAIL() << "no exception";
    } catch (const VideoFrameException& exception) {
        // Without further details the class name serves as both sender and message, the reason is
        // empty and the code is 0.
        EXPECT_EQ(exception.getErrorSender(), "VideoFrameException");
        EXPECT_EQ(exception.getErrorMessage(), "VideoFrameException");
        EXPECT_TRUE(exception.getReason().isEmpty());
        EXPECT_EQ(exception.getCode(), 0);
    }
    // Column 8 is the first one outside a target 8 wide: nothing is left to copy, and that is no
    // error. The next two calls have a source without columns or rows.
    EXPECT_NO_THROW(VideoFrame::copy(screen.pixels(), 8, 8, box.data(), 16, 16, 8, 0, 4, 4, 0, 0));
    EXPECT_NO_THROW(VideoFrame::copy(screen.pixels(), 8, 8, box.data(), 0, 16, 0, 0, 4, 4, 0, 0));
    EXPECT_NO_THROW(VideoFrame::copy(screen.pixels(), 8, 8, box.data(), 16, 0, 0, 0, 4, 4, 0, 0));
    // Covers the call that threw as well: it must not have written anything before throwing.
    EXPECT_THAT(pixelsOf(screen), Each(0u));
}

TEST(VideoFrame, FlipsAndPixelAccess)
{
    std::vector<unsigned int> pixels = {1, 2, 3, 4, 5, 6};
    // Flipping the y axis swaps whole rows; flipping the x axis then reverses each row. Together
    // they turn the picture by 180 degrees.
    VideoFrame::flipYAxis(pixels.data(), 3, 2);
    EXPECT_THAT(pixels, ElementsAre(4, 5, 6, 1, 2, 3));
    VideoFrame::flipXAxis(pixels.data(), 3, 2);
    EXPECT_THAT(pixels, ElementsAre(6, 5, 4, 3, 2, 1));
    // A side of zero leaves the buffer alone.
    VideoFrame::flipYAxis(pixels.data(), 0, 2);
    VideoFrame::flipXAxis(pixels.data(), 3, 0);
    EXPECT_THAT(pixels, ElementsAre(6, 5, 4, 3, 2, 1));

    // Column 2 of row 1 is index 1 × 3 + 2 = 5, the last value.
    EXPECT_EQ(VideoFrame::getPixel(pixels.data(), 3, 2, 2, 1), 1u);
    EXPECT_EQ(VideoFrame::getPixel(pixels.data(), 3, 2, -1, 0), 0u);
    // Index 3 would lie inside the buffer but belongs to the next row, so each coordinate needs
    // its own check.
    EXPECT_EQ(VideoFrame::getPixel(pixels.data(), 3, 2, 3, 0), 0u);
    // Row 2 does not exist; without the check this would write to index 6, just past the end.
    VideoFrame::setPixel(pixels.data(), 3, 2, 0, 2, 9);
    VideoFrame::setPixel(pixels.data(), 3, 2, 1, 0, 9);
    EXPECT_THAT(pixels, ElementsAre(6, 9, 4, 3, 2, 1));
}

TEST(VideoFrame, BarClampsIntoTheBuffer)
{
    VideoFrame frame = blank(5, 4);
    // The corners come in reverse order and both count as inside: columns 1 to 3, rows 1 to 2.
    VideoFrame::bar(frame.pixels(), 5, 4, 3, 2, 1, 1, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", ".###.", ".###.", "....."));

    frame.clear(PAPER);
    // Clamping is not clipping: both x values become 0, so a bar entirely left of the picture
    // still draws column 0. The rows 1 to 99 become 1 to 3.
    VideoFrame::bar(frame.pixels(), 5, 4, -9, 1, -3, 99, INK);
    EXPECT_THAT(inkRows(frame), ElementsAre(".....", "#....", "#....", "#...."));

    // A null buffer and a width of zero both draw nothing.
    VideoFrame::bar(nullptr, 5, 4, 0, 0, 1, 1, INK);
    VideoFrame::bar(frame.pixels(), 0, 4, 0, 0, 1, 1, INK);
}

TEST(VideoFrame, FilledCirclesHaveTheirSpans)
{
    VideoFrame frame = blank(9, 9);
    // A radius of 3 covers seven rows with spans of 3, 5, 7, 7, 7, 5 and 3 pixels.
    frame.circle(frame.pixels(), 9, 9, 4, 4, 3, INK, true);
    EXPECT_THAT(inkRows(frame), ElementsAre(".........", "...###...", "..#####..", ".#######.", ".#######.",
                                            ".#######.", "..#####..", "...###...", "........."));
    frame.clear(PAPER);
    VideoFrame::circle(frame.pixels(), 9, 9, 4, 4, 2, INK, true);
    EXPECT_THAT(inkRows(frame), ElementsAre(".........", ".........", "...###...", "..#####..", "..#####..",
                                            "..#####..", "...###...", ".........", "........."));
    frame.clear(PAPER);
    // Radius 0 draws nothing, not even the centre.
    VideoFrame::circle(frame.pixels(), 9, 9, 4, 4, 0, INK, true);
    EXPECT_THAT(pixelsOf(frame), Each(PAPER));
}

TEST(VideoFrame, AnOutlineEndsAtItsFirstPointOutside)
{
    VideoFrame frame = blank(7, 9);
    // The centre is at column 2 and the radius is 3, so the leftmost point falls on column -1.
    // Only the top point in row 1 and the bottom point in row 7 are drawn before that.
    VideoFrame::circle(frame.pixels(), 7, 9, 2, 4, 3, INK, false);
    // The first step plots (cx, cy - r), (cx, cy - r), (cx, cy + r), (cx, cy + r) and then (cx - r, cy): outside.
    EXPECT_THAT(inkRows(frame), ElementsAre(".......", "..#....", ".......", ".......", ".......", ".......", ".......",
                                            "..#....", "......."));
}

TEST(VideoFrame, StretchChoosesHalvingAtFiftyPercent)
{
    const std::vector<unsigned int> source = noise(100, 100);
    const std::vector<unsigned int> half = resample(&VideoFrame::stretchPixels, source, 100, 100, 50, 50);
    // Averages two pixels channel by channel and drops the fraction; the top byte of the result is
    // 0.
    const auto floorAverage = [](unsigned int a, unsigned int b) {
        unsigned int result = 0;
        for (int shift = 0; shift < 24; shift += 8)
            result |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
        return result;
    };
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            const auto at = [&](int dx, int dy) { return source[(2 * y + dy) * 100 + 2 * x + dx]; };
            // Each row's pair is averaged first and then the two results, with a fraction dropped
            // each time. That can differ from the mean of four: 1, 2 over 0, 1 gives 1 and 0, then
            // 0, while 4 / 4 is 1.
            const unsigned int expected =
                floorAverage(floorAverage(at(0, 0), at(1, 0)), floorAverage(at(0, 1), at(1, 1)));
            ASSERT_EQ(half[y * 50 + x], expected) << x << "," << y;
        }
    }
}

TEST(VideoFrame, StretchChoosesTheBoxAverageBelowSixtyPercentAndTheZoomFromIt)
{
    const std::vector<unsigned int> source = noise(100, 100);
    const auto stretched = [&](int width, int height) {
        return resample(&VideoFrame::stretchPixels, source, 100, 100, width, height);
    };
    // 59 of 100 is still below the limit, so the result must be that of shrinkPixels.
    EXPECT_EQ(stretched(59, 59), resample(&VideoFrame::shrinkPixels, source, 100, 100, 59, 59));
    // The two methods must disagree on this source, otherwise the line above could not tell which
    // one was chosen.
    EXPECT_NE(stretched(59, 59), resample(&smoothZoom, source, 100, 100, 59, 59));
    // Fifty percent of the width without the height halved is no halving.
    EXPECT_EQ(stretched(50, 40), resample(&VideoFrame::shrinkPixels, source, 100, 100, 50, 40));
    // From exactly 60 percent on, the smooth zoom takes over.
    EXPECT_EQ(stretched(60, 60), resample(&smoothZoom, source, 100, 100, 60, 60));
    EXPECT_NE(stretched(60, 60), resample(&VideoFrame::shrinkPixels, source, 100, 100, 60, 60));
    // Growing in one direction and shrinking mildly in the other also goes to the zoom.
    EXPECT_EQ(stretched(150, 80), resample(&smoothZoom, source, 100, 100, 150, 80));
    // An unchanged size has to be a plain copy. The bilinear zoom would not give one, because its
    // steps stop short of the last source pixel.
    EXPECT_EQ(stretched(100, 100), source);
}

TEST(VideoFrame, BoxAverageTruncatesTheMeanOfEachBlock)
{
    // Blue values 1, 2 / 2, 2 in the top-left block; the other blocks are uniform.
    const std::vector<unsigned int> source = {1, 2, 9, 9, 2, 2, 9, 9, 4, 4, 0xFF, 0xFF, 4, 4, 0xFF, 0xFF};
    // (1 + 2 + 2 + 2) / 4 = 1.75 becomes 1.
    EXPECT_THAT(resample(&VideoFrame::shrinkPixels, source, 4, 4, 2, 2), ElementsAre(1, 9, 4, 0xFF));

    // Three columns shrink to two as blocks of two and one.
    const std::vector<unsigned int> rows = {10, 20, 31, 30, 40, 50};
    // The block of two columns gives (10 + 20 + 30 + 40) / 4 = 25; the block of one gives (31 +
    // 50) / 2 = 40.5, cut to 40.
    EXPECT_THAT(resample(&VideoFrame::shrinkPixels, rows, 3, 2, 2, 1), ElementsAre(25, 40));
    // Whole channels, with bits 24 to 31 cleared.
    const std::vector<unsigned int> colours = {0xFF102030, 0x00305070};
    // Channel by channel: (0x10 + 0x30) / 2 = 0x20, (0x20 + 0x50) / 2 = 0x38 and (0x30 + 0x70) / 2
    // = 0x50.
    EXPECT_THAT(resample(&VideoFrame::shrinkPixels, colours, 2, 1, 1, 1), ElementsAre(0x203850));
}

TEST(VideoFrame, BilinearZoomInterpolatesInFixedPoint)
{
    // Steps of a quarter; the shifts round towards minus infinity, also for falling values.
    EXPECT_THAT(resample(&smoothZoom, {0x000000, 0x0000FF}, 2, 1, 4, 1), ElementsAre(0, 63, 127, 191));
    // At a quarter the change is -63.75, which the shift rounds to -64 and so gives 191; rounding
    // towards zero would give 192.
    EXPECT_THAT(resample(&smoothZoom, {0x0000FF, 0x000000}, 2, 1, 4, 1), ElementsAre(255, 191, 127, 63));
    // The same values in a single column, so here only the vertical step works.
    EXPECT_THAT(resample(&smoothZoom, {0x0000FF, 0x000000}, 1, 2, 1, 4), ElementsAre(255, 191, 127, 63));
    // Even at equal size the step is (2 - 1) / 2, so the second column and row lie halfway between
    // source pixels and 0x700000 is not reached.
    EXPECT_THAT(resample(&smoothZoom, {0x100000, 0x300000, 0x500000, 0x700000}, 2, 2, 2, 2),
                ElementsAre(0x100000, 0x200000, 0x300000, 0x400000));

    // One colour stays one colour, without the top byte; a source of one pixel reads no neighbour outside itself.
    EXPECT_THAT(resample(&smoothZoom, std::vector<unsigned int>(9, 0xFF123456), 3, 3, 7, 5), Each(0x123456u));
    // With one source pixel both steps are 0, so every target pixel shows that pixel.
    EXPECT_THAT(resample(&smoothZoom, {0xFF123456}, 1, 1, 3, 2), Each(0x123456u));
    EXPECT_THAT(resample(&smoothZoom, {0x10, 0x30}, 1, 2, 3, 2), ElementsAre(0x10, 0x10, 0x10, 0x20, 0x20, 0x20));
}

TEST(VideoFrame, BilinearZoomMatchesThePlainWalkAtAnySize)
{
    // The zoom as a plain walk over step tables, one target pixel at a time: the optimised zoom must agree with it.
    const auto reference = [](const std::vector<unsigned int>& source, int sw, int sh, int dw, int dh) {
        // Steps are in 1/65536 of a source pixel. Counting from sw - 1 keeps x at sw - 2 or less,
        // so the neighbour x + 1 exists; this walk therefore needs sources of at least 2 × 2.
        const long long stepX = (sw - 1LL) * 65536 / dw;
        const long long stepY = (sh - 1LL) * 65536 / dh;
        std::vector<unsigned int> target;
        for (int i = 0; i < dh; ++i) {
            const int y = static_cast<int>(i * stepY >> 16);
            const int fy = static_cast<int>(i * stepY & 0xFFFF);
            for (int j = 0; j < dw; ++j) {
                const int x = static_cast<int>(j * stepX >> 16);
                const int fx = static_cast<int>(j * stepX & 0xFFFF);
                const auto at = [&](int dx, int dy, int shift) {
                    return static_cast<int>(source[(y + dy) * sw + x + dx] >> shift & 0xFF);
                };
                unsigned int word = 0;
                for (const int shift : {16, 8, 0}) {
                    // Both rows are interpolated across first and the two results then downwards.
                    // The order matters, as each shift drops a fraction.
                    const int top = at(0, 0, shift) + ((fx * (at(1, 0, shift) - at(0, 0, shift))) >> 16);
                    const int bottom = at(0, 1, shift) + ((fx * (at(1, 1, shift) - at(0, 1, shift))) >> 16);
                    word |= static_cast<unsigned int>(top + ((fy * (bottom - top)) >> 16)) << shift;
                }
                target.push_back(word);
            }
        }
        return target;
    };
    // Enlarging, shrinking, a target one pixel smaller, a tenfold enlargement, and a width that
    // shrinks while the height grows.
    const int sizes[][4] = {{13, 9, 29, 17}, {40, 30, 27, 21}, {40, 30, 39, 29}, {7, 5, 70, 50}, {64, 48, 16, 80}};
    for (const auto& size : sizes) {
        const std::vector<unsigned int> source = noise(size[0], size[1], static_cast<unsigned int>(size[2]));
        EXPECT_EQ(resample(&smoothZoom, source, size[0], size[1], size[2], size[3]),
                  reference(source, size[0], size[1], size[2], size[3]))
            << size[0] << "x" << size[1] << " to " << size[2] << "x" << size[3];
    }
}

TEST(VideoFrame, NearestZoomMovesWholeWords)
{
    // The lambda captures nothing, so it converts to the plain function pointer that resample
    // takes.
    const auto nearest = [](const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                            int targetWidth, int targetHeight) {
        VideoFrame::zoom(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, false);
    };
    // Each source pixel appears twice, and the top byte 0xFF survives, unlike in the bilinear
    // zoom.
    EXPECT_THAT(resample(nearest, {0xFF000001, 2, 3}, 3, 1, 6, 1), ElementsAre(0xFF000001, 0xFF000001, 2, 2, 3, 3));
    // At half the width, the columns 0, 2 and 4 are picked and the ones between are dropped
    // without averaging.
    EXPECT_THAT(resample(nearest, {1, 2, 3, 4, 5, 6}, 6, 1, 3, 1), ElementsAre(1, 3, 5));
}

TEST(VideoFrame, StretchingTheFrameTakesTheNewSize)
{
    VideoFrame frame = fromPixels(noise(8, 6), 8, 6);
    // Kept because stretching replaces the frame's own pixels, while the comparison below still
    // needs the source.
    const std::vector<unsigned int> before = pixelsOf(frame);
    frame.stretchPixels(8, 6);
    EXPECT_EQ(pixelsOf(frame), before);

    frame.stretchPixels(4, 3);
    EXPECT_EQ(frame.width(), 4);
    EXPECT_EQ(frame.height(), 3);
    EXPECT_EQ(pixelsOf(frame), resample(&VideoFrame::stretchPixels, before, 8, 6, 4, 3));

    // Zero is accepted as a size and empties the frame, whereas a negative side is ignored.
    frame.stretchPixels(0, 5);
    EXPECT_EQ(frame.width(), 0);
    EXPECT_EQ(frame.height(), 5);
    EXPECT_EQ(frame.pixelCount(), 0);
    // An empty frame has nothing to sample, so the new pixels must be 0.
    frame.stretchPixels(2, 2);
    EXPECT_THAT(pixelsOf(frame), Each(0u));
}

TEST(VideoFrame, StretchingBetweenSteadySizesReusesTheBuffers)
{
    VideoFrame frame = fromPixels(noise(64, 48), 64, 48);
    std::set<const unsigned int*> buffers;
    for (int round = 0; round < 6; ++round) {
        // Even rounds go to 32 × 24 and odd ones back to 64 × 48, so from the second round on both
        // sizes have been seen.
        frame.stretchPixels(round % 2 ? 64 : 32, round % 2 ? 48 : 24);
        // Collects addresses only: a fresh allocation at another address in any round would add a
        // third entry.
        buffers.insert(frame.pixels());
    }
    // The pixel and the scratch buffer trade places; neither is allocated again.
    EXPECT_EQ(buffers.size(), 2u);
}

TEST(VideoFrame, ShrinkHalfDropsTheOddRowAndColumn)
{
    // clang-format off
    VideoFrame frame = fromPixels({0x10, 0x30, 0xFF, 0xFF, 0xFF,
                                   0x20, 0x40, 0xFF, 0xFF, 0xFF,
                                   0x77, 0x77, 0x77, 0x77, 0x77}, 5, 3);
    // clang-format on
    frame.shrinkHalf();
    // 5 / 2 = 2 and 3 / 2 = 1: the fifth column and the row of 0x77 take no part in the averages.
    EXPECT_EQ(frame.width(), 2);
    EXPECT_EQ(frame.height(), 1);
    // (0x10 + 0x30) / 2 = 0x20, (0x20 + 0x40) / 2 = 0x30, then (0x20 + 0x30) / 2 = 0x28.
    EXPECT_THAT(pixelsOf(frame), ElementsAre(0x28, 0xFF));

    VideoFrame line = fromPixels({1, 2, 3, 4, 5}, 5, 1);
    line.shrinkHalf();
    EXPECT_EQ(line.width(), 2);
    // A single row halves to none, which leaves a frame 2 wide without any pixels.
    EXPECT_EQ(line.height(), 0);
    EXPECT_EQ(line.pixelCount(), 0);
}

TEST(VideoFrame, ColourReductionsFillTheDroppedBitsWithOnes)
{
    struct Case {
        void (*reduce)(unsigned int*, int, int);
        unsigned int pixel;
        unsigned int expected;
    };
    // The 15, 12 and 9 bit forms keep 5, 4 and 3 high bits of a channel and set the rest: 0x12
    // becomes 0x17, 0x1F and 0x1F. Only the zero pixel separates the last two, as 0x0F and 0x1F.
    // Gray repeats its four bits, so level 8 is 0x88.
    const Case cases[] = {
        {&VideoFrame::makeGray16Levels, 0x808080, 0x888888},
        {&VideoFrame::makeGray16Levels, 0xFF2F0000, 0x000000},
        {&VideoFrame::makeGray16Levels, 0xFFFFFF, 0xFFFFFF},
        {&VideoFrame::decreaseColors15bit, 0, 0x070707},
        {&VideoFrame::decreaseColors15bit, 0xFFFFFFFF, 0xFFFFFF},
        {&VideoFrame::decreaseColors15bit, 0x123456, 0x173757},
        {&VideoFrame::decreaseColors12bit, 0, 0x0F0F0F},
        {&VideoFrame::decreaseColors12bit, 0x123456, 0x1F3F5F},
        {&VideoFrame::decreaseColors9bit, 0, 0x1F1F1F},
        {&VideoFrame::decreaseColors9bit, 0xFF123456, 0x1F3F5F},
    };
    for (const Case& c : cases) {
        // The functions change pixels in place, so each case works on a copy treated as a picture
        // of 1 × 1.
        unsigned int pixel = c.pixel;
        c.reduce(&pixel, 1, 1);
        EXPECT_EQ(pixel, c.expected) << std::hex << c.pixel;
    }
}

TEST(VideoFrame, TextAdvancesByCellsAndSkipsBytesWithoutGlyphs)
{
    VideoFrame frame = blank(40, 40);
    // At size 1 a glyph's cell is 8 × 8, so this one covers columns 1 to 8 and rows 2 to 9. The
    // last of these rows is blank.
    frame.drawText(1, 2, "A", INK, 1);
    const std::vector<std::string> rows = inkRows(frame);
    EXPECT_EQ(rows[2].substr(1, 8), "...##...");
    EXPECT_EQ(rows[3].substr(1, 8), "..#..#..");
    EXPECT_EQ(rows[6].substr(1, 8), ".######.");
    EXPECT_EQ(rows[8].substr(1, 8), ".#....#.");
    EXPECT_EQ(rows[9], std::string(40, '.'));

    // A line feed returns to x and moves down 9 x size; a byte of 0xE9 takes no room.
    VideoFrame expected = blank(40, 40);
    // At size 2 a cell is 16 wide and a line is 9 × 2 = 18 high. C stands at x = 16, directly
    // after B, because the two bytes between them take no room.
    BitmapFont::paint(expected.pixels(), 40, 40, 0, 0, 'A', INK, 2);
    BitmapFont::paint(expected.pixels(), 40, 40, 0, 18, 'B', INK, 2);
    BitmapFont::paint(expected.pixels(), 40, 40, 16, 18, 'C', INK, 2);
    frame.clear(PAPER);
    // The literal is split because C is also a hexadecimal digit and would otherwise be read as
    // part of the escape before it.
    frame.drawText(0, 0,
                   "A\nB\xE9\x01"
                   "C",
                   INK, 2);
    EXPECT_EQ(inkRows(frame), inkRows(expected));
}

TEST(VideoFrame, TextBeyondTheEdgeIsClampedOntoIt)
{
    VideoFrame frame = blank(10, 4);
    // Column 20 lies beyond the 10 columns, so the stroke is pressed onto column 9 instead of
    // vanishing.
    frame.drawText(20, 0, "|", INK, 1);
    EXPECT_THAT(inkRows(frame), ElementsAre(".........#", ".........#", ".........#", ".........#"));
    // Null text draws nothing.
    frame.drawText(0, 0, nullptr, INK, 1);
    VideoFrame empty;
    // An empty frame has no edge to clamp onto, so nothing may be written.
    empty.drawText(0, 0, "text", INK, 1);
}
