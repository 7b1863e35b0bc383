/*
 * Runs the pixel scalers on small pictures whose results can be worked out by hand, then on random
 * sizes to catch stray reads and writes. The scalers take their arguments in differing orders, so
 * small adapters bring them to one function type, and a shared helper runs them into a target
 * filled with a marker value. A pixel that still holds the marker afterwards was not written,
 * which tells a scaler that declined a size from one that did its work. The position maps behind
 * the shrinker and the enlarger are checked both on their own and through whole pictures.
 */
#include "session/codec/ImageScaling.h"

#include "session/codec/FramePictures.h"
#include "session/codec/ImageDrawing.h"
#include "session/codec/ImageEnlarger.h"
#include "session/codec/ImageShrinker.h"
#include "session/codec/VideoFrame.h"

#include <gmock/gmock.h>

#include <random>

using namespace test::pictures;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr unsigned int UNTOUCHED = 0xDEADBEEF;

// `n` is the source length and `m` the number of target positions. The map starts out empty, so
// the fill function has to size it as well. The result holds one source index per target position:
// 2 onto 4 gives 0, 0, 1, 1.
std::vector<int> steps(void (*fill)(int, int, Array<int, int>&), int n, int m)
{
    Array<int, int> map;
    fill(n, m, map);
    return {map.begin(), map.end()};
}

using Scaler = void (*)(const unsigned int*, int, int, unsigned int*, int, int);

std::vector<unsigned int> scale(Scaler scaler, const std::vector<unsigned int>& source, int sourceWidth,
                                int sourceHeight, int targetWidth, int targetHeight)
{
    // The vector has exactly the size of the target, with no slack, so a write past the last pixel
    // leaves the allocation and a sanitizer can report it.
    std::vector<unsigned int> target(static_cast<std::size_t>(targetWidth) * targetHeight, UNTOUCHED);
    scaler(source.data(), sourceWidth, sourceHeight, target.data(), targetWidth, targetHeight);
    return target;
}

// `ScaleRect` wants the target before the source, the reverse of `Scaler`. Both are pixel
// pointers, but only the source is const, so the order here has to follow the callee.
void scaleRect(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
               int targetHeight)
{
    ImageScaling::ScaleRect(target, source, sourceWidth, sourceHeight, targetWidth, targetHeight);
}

// A line scaler knows widths only, so both heights are dropped. Use this with pictures one row
// high: in a taller target the rows after the first would keep the marker.
void scaleLineAvg(const unsigned int* source, int sourceWidth, int, unsigned int* target, int targetWidth, int)
{
    ImageScaling::ScaleLineAvg(source, sourceWidth, target, targetWidth);
}

// Also for single rows. Unlike `ScaleLineAvg`, `ScaleLine` takes the target first and then the two
// widths side by side, source before target.
void scaleLine(const unsigned int* source, int sourceWidth, int, unsigned int* target, int targetWidth, int)
{
    ImageScaling::ScaleLine(target, source, sourceWidth, targetWidth);
}

void shrinkWithMaps(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                    int targetWidth, int targetHeight)
{
    // A new shrinker for each call means that maps built for an earlier size cannot influence the
    // result. Reusing one object is tested in `MapsServeWholePictures`.
    ImageShrinker().shrink(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
}

void enlargeWithMaps(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target,
                     int targetWidth, int targetHeight)
{
    ImageEnlarger().enlarge(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
}

void stretch(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
             int targetHeight)
{
    VideoFrame::stretchPixels(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
}

void nearestZoom(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
                 int targetHeight)
{
    VideoFrame::zoom(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight, false);
}

} // namespace

TEST(ImageScaling, BresenhamMapsDistributeThePositions)
{
    // Nine onto three does not give the plain multiples 0, 3, 6: the last index is 7. A change to
    // the rounding in `fillSteps` would therefore pick other pixels even where the sizes divide
    // evenly.
    EXPECT_THAT(steps(&ImageShrinker::fillSteps, 9, 3), ElementsAre(0, 3, 7));
    EXPECT_THAT(steps(&ImageShrinker::fillSteps, 4, 2), ElementsAre(0, 2));
    EXPECT_THAT(steps(&ImageShrinker::fillSteps, 5, 5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(steps(&ImageEnlarger::fillSteps, 2, 4), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(steps(&ImageEnlarger::fillSteps, 3, 3), ElementsAre(0, 1, 2));
    // No target positions must give an empty map, so a zero count has to be handled before
    // anything is divided by it or stored.
    EXPECT_TRUE(steps(&ImageShrinker::fillSteps, 4, 0).empty());
}

TEST(ImageScaling, MapsServeWholePictures)
{
    // clang-format off
    const std::vector<unsigned int> source = {
        1,  2,  3,  4,
        5,  6,  7,  8,
        9, 10, 11, 12,
       13, 14, 15, 16,
    };
    // clang-format on
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsF, source, 4, 4, 2, 2), ElementsAre(1, 3, 9, 11));
    // Only the width grows here, so each pixel is doubled within its row and the two rows stay as
    // they are.
    EXPECT_THAT(scale(&ImageScaling::enlargePixels, {1, 2, 3, 4}, 2, 2, 4, 2), ElementsAre(1, 1, 2, 2, 3, 3, 4, 4));

    ImageShrinker shrinker;
    shrinker.initializeSteps(4, 4, 2, 2);
    // Row steps are offsets into the pixel array, not row numbers: 4 rows onto 2 pick rows 0 and
    // 2, and times the source width of 4 that is 0 and 8.
    EXPECT_THAT(std::vector<int>(shrinker.rowSteps().begin(), shrinker.rowSteps().end()), ElementsAre(0, 8));
    VideoFrame frame;
    frame.setPixels(source.data(), 4, 4);
    // The target frame carries the wanted size into `shrink`, so it needs its dimensions before
    // the call.
    VideoFrame target = blank(2, 2);
    shrinker.shrink(frame, target);
    EXPECT_THAT(std::vector<unsigned int>(target.pixels(), target.pixels() + 4), ElementsAre(1, 3, 9, 11));
    // A new target width alone rebuilds the maps.
    target = blank(1, 2);
    shrinker.shrink(frame, target);
    // One column is left, so the picks are column 0 of rows 0 and 2, which hold 1 and 9. Maps kept
    // from the 2 x 2 target would not describe this width.
    EXPECT_THAT(std::vector<unsigned int>(target.pixels(), target.pixels() + 2), ElementsAre(1, 9));

    ImageEnlarger enlarger;
    VideoFrame large = blank(8, 8);
    enlarger.enlarge(frame, large);
    // The two opposite corners are enough to show that the maps run from the first source pixel to
    // the last: index 63 is the end of the 8 x 8 target and must show source pixel 16.
    EXPECT_EQ(large.pixels()[0], 1u);
    EXPECT_EQ(large.pixels()[63], 16u);
}

TEST(ImageScaling, ShrinkFastTakesTheSizeEvenWhenItIsTheSame)
{
    VideoFrame frame;
    const std::vector<unsigned int> source = noise(6, 4);
    frame.setPixels(source.data(), 6, 4);
    // Asking for the present size must leave the pixels as they were.
    ImageScaling::shrinkFast(frame, 6, 4);
    EXPECT_EQ(std::vector<unsigned int>(frame.pixels(), frame.pixels() + frame.pixelCount()), source);
    ImageScaling::shrinkFast(frame, 3, 2);
    EXPECT_EQ(frame.width(), 3);
    EXPECT_EQ(frame.height(), 2);
    EXPECT_EQ(frame.pixels()[0], source[0]);
    // A negative width is refused without touching the frame, which keeps the width of 3 from the
    // call before.
    ImageScaling::shrinkFast(frame, -1, 2);
    EXPECT_EQ(frame.width(), 3);
}

TEST(ImageScaling, RunningAveragesWeighTheLaterPixelAsMuchAsTheEarlierOnes)
{
    // The mean of 0x00 and 0xFF is 127.5 and is cut down to 0x7F, not rounded up.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsMediumQ, {0x000000, 0x0000FF}, 2, 1, 1, 1), ElementsAre(0x00007F));
    // Three in one: ((0x10 + 0x30) / 2 + 0x90) / 2 = 0x58.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsMediumQ, {0xFF000010, 0x30, 0x90}, 3, 1, 1, 1), ElementsAre(0x58));
    // The top byte of the first pixel, 0xFF, does not reach the result: only the colour channels
    // are averaged and the top byte comes out as 0.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsM, {0xFF000010, 0x30, 0x90}, 3, 1, 1, 1), ElementsAre(0x58));
    // The block is read row by row and halved at each pixel: (0x10 + 0x30) / 2 = 0x20, (0x20 +
    // 0x50) / 2 = 0x38, (0x38 + 0x70) / 2 = 0x54. A true mean would be 0x40, and going down the
    // columns first would give 0x50.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsM, {0x10, 0x30, 0x50, 0x70}, 2, 2, 1, 1), ElementsAre(0x54));
    // Top-left samples of each block.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsQF, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 4, 3, 2, 1),
                ElementsAre(1, 3));
}

TEST(ImageScaling, AreaMeansUseTheWidthRatioBothWays)
{
    // Blocks of columns 0 to 2, 3 to 4, 5 to 6 and 7.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsQ, {0, 3, 6, 10, 20, 1, 3, 100}, 8, 1, 4, 1),
                ElementsAre(3, 15, 2, 100));
    // Channels are averaged apart, with no carry between them: 0x10 and 0x30 give 0x20, 0x20 and
    // 0x50 give 0x38, 0x30 and 0x70 give 0x50.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsQ, {0x102030, 0x305070}, 2, 1, 1, 1), ElementsAre(0x203850));
    // With an equal or a larger target width `shrinkPixelsQ` writes nothing, not even a copy, so a
    // caller has to deal with these sizes itself.
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsQ, {1, 2, 3, 4}, 4, 1, 4, 1), Each(UNTOUCHED));
    EXPECT_THAT(scale(&ImageScaling::shrinkPixelsQ, {1, 2}, 2, 1, 3, 1), Each(UNTOUCHED));
}

TEST(ImageScaling, LineScalersStepThroughTheSource)
{
    // Target position i reads source index i * 5 / 2, rounded down: 0 and 2, which hold 1 and 3.
    EXPECT_THAT(scale(&scaleLine, {1, 2, 3, 4, 5}, 5, 1, 2, 1), ElementsAre(1, 3));
    // The same rule when enlarging: i * 2 / 5 gives 0, 0, 0, 1, 1.
    EXPECT_THAT(scale(&scaleLine, {1, 2}, 2, 1, 5, 1), ElementsAre(1, 1, 1, 2, 2));
    EXPECT_THAT(scale(&scaleRect, {1, 2, 3, 4}, 2, 2, 2, 4), ElementsAre(1, 2, 1, 2, 3, 4, 3, 4));
    // Rows and columns follow the same rule, so 3 onto 2 takes indices 0 and 1 and the last row
    // and column are never read.
    EXPECT_THAT(scale(&scaleRect, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 3, 2, 2), ElementsAre(1, 2, 4, 5));

    // Two words onto four: two averaged or copied words, then two copies of the last source word reached.
    EXPECT_THAT(scale(&scaleLineAvg, {0x10, 0x30}, 2, 1, 4, 1), ElementsAre(0x10, 0x20, 0x30, 0x30));
    // When shrinking, the averaging scaler picks single words, here indices 0 and 2, and mixes
    // nothing.
    EXPECT_THAT(scale(&scaleLineAvg, {0x10, 0x30, 0x50, 0x70}, 4, 1, 2, 1), ElementsAre(0x10, 0x50));
    // Between rows the average works as it does between columns: (0x00 + 0xFE) / 2 = 0x7F, and the
    // last row reached is then repeated.
    EXPECT_THAT(scale(&ImageScaling::ScaleRectAvg, {0x00, 0xFE}, 1, 2, 1, 4), ElementsAre(0x00, 0x7F, 0xFE, 0xFE));
    // Averaged words keep the AND of the two top bytes.
    EXPECT_THAT(scale(&scaleLineAvg, {0xFF000010, 0x0F000030}, 2, 1, 4, 1),
                ElementsAre(0xFF000010, 0x0F000020, 0x0F000030, 0x0F000030));
}

// The buffers are real and hold four pixels, so a scaler that ignored a zero size would show up as
// an overwritten marker. Zero is tried as source width, source height, target width and target
// height.
TEST(ImageScaling, EmptySizesTouchNothing)
{
    const std::vector<unsigned int> source = {1, 2, 3, 4};
    std::vector<unsigned int> target(4, UNTOUCHED);
    ImageScaling::ScaleLine(target.data(), source.data(), 0, 4);
    ImageScaling::ScaleLineAvg(source.data(), 0, target.data(), 4);
    ImageScaling::ScaleLineAvg(source.data(), 4, target.data(), 0);
    ImageScaling::ScaleRect(target.data(), source.data(), 2, 2, 2, 0);
    ImageScaling::ScaleRect(target.data(), source.data(), 2, 0, 2, 2);
    ImageScaling::ScaleRectAvg(source.data(), 2, 2, target.data(), 0, 2);
    ImageScaling::ScaleRectAvg(source.data(), 0, 2, target.data(), 2, 2);
    ImageScaling::shrinkPixelsM(source.data(), 2, 2, target.data(), 2, 0);
    ImageScaling::shrinkPixelsQF(source.data(), 2, 2, target.data(), 0, 2);
    EXPECT_THAT(target, Each(UNTOUCHED));
}

TEST(ImageScaling, NoScalerReachesOutsideItsBuffersAtAnySize)
{
    // Each scaler fills a target of exactly the size it is given; the sanitizer build catches any step outside, and
    // the mark shows where a scaler that should cover its target left a pixel out.
    struct Family {
        const char* name;
        Scaler scaler;
        // Whether the target must be filled when neither side grows. It is false for
        // `shrinkPixelsQ`, which leaves the target alone at equal widths.
        bool coversReductions;
        // The same for sizes where neither side shrinks.
        bool coversEnlargements;
    };
    const Family families[] = {
        {"stretchPixels", &stretch, true, true},
        {"zoom", &nearestZoom, true, true},
        {"shrinkPixels", &VideoFrame::shrinkPixels, true, false},
        {"shrinkPixelsF", &ImageScaling::shrinkPixelsF, true, true},
        {"enlargePixels", &ImageScaling::enlargePixels, true, true},
        {"shrinkPixelsMediumQ", &ImageScaling::shrinkPixelsMediumQ, true, false},
        {"shrinkPixelsM", &ImageScaling::shrinkPixelsM, true, false},
        {"shrinkPixelsQ", &ImageScaling::shrinkPixelsQ, false, false},
        {"shrinkPixelsQF", &ImageScaling::shrinkPixelsQF, true, false},
        {"ScaleRect", &scaleRect, true, true},
        {"ScaleRectAvg", &ImageScaling::ScaleRectAvg, true, true},
        {"ImageShrinker", &shrinkWithMaps, true, true},
        {"ImageEnlarger", &enlargeWithMaps, true, true},
    };
    // The fixed seed repeats the same sizes on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> size(1, 37);
    for (int round = 0; round < 300; ++round) {
        const int sourceWidth = size(random);
        const int sourceHeight = size(random);
        const int targetWidth = size(random);
        const int targetHeight = size(random);
        const std::vector<unsigned int> source = noise(sourceWidth, sourceHeight, round);
        // Equal sizes count as both a reduction and an enlargement. A target that is narrower but
        // taller, or the reverse, is neither: the scalers still run on it for the bounds check,
        // but full coverage is not asked of them.
        const bool reduction = targetWidth <= sourceWidth && targetHeight <= sourceHeight;
        const bool enlargement = targetWidth >= sourceWidth && targetHeight >= sourceHeight;
        for (const Family& family : families) {
            const std::vector<unsigned int> target =
                scale(family.scaler, source, sourceWidth, sourceHeight, targetWidth, targetHeight);
            if ((reduction && family.coversReductions) || (enlargement && family.coversEnlargements)) {
                ASSERT_EQ(std::count(target.begin(), target.end(), UNTOUCHED), 0)
                    << family.name << " " << sourceWidth << "x" << sourceHeight << " to " << targetWidth << "x"
                    << targetHeight;
            }
        }
    }
}
